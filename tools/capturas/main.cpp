// Screenshots of play without a display.
//
//   fennowick_capturas <build folder> <output folder> [episode level difficulty]
//
// Loads the build's generated data through the two loading screens, prepares the
// level (episode 0, level 0, Normal unless given), lets the test player play it with
// the mouse and saves the back buffer:
//   playing.bmp         mid-level: fairies walking, one under the pointer, a pair met;
//   playing-clock.bmp   the same frame as the full-screen modes draw it (with the clock);
//   playing-debug.bmp   the same frame with the debug figures;
//   playing-blink.bmp   the same frame with the visual effects off (blinks, no fades);
//   princess.bmp        a princess walking in the middle of the screen, under the pointer;
//   star.bmp            a bonus star out at the top of the screen (drawn as it stands
//                       once fully out: the test player catches stars at once);
//   star-appearing.bmp  the same star half-way through its fade-in;
//   banner.bmp          the bonus banner after a star was caught;
//   slow.bmp            the slow-down of a caught star at work;
//   speed.bmp           speed mode held (Ctrl) for a while (speed-not-held.bmp when
//                       the game did not take it);
//   goal.bmp            the first frame with the water goal reached;
//   level-finished.bmp  two seconds into the end screen the level asked for.
// A moment that never comes in the level leaves its picture out.
//
//   fennowick_capturas <build folder> <output folder> --screens
//
// Shoots every screen instead, each a while after it was entered, as <code>-<name>.bmp
// (the state code in five digits; three profiles exist, the first one current; the
// shipped high-score table; the encyclopedia on a level that has a page), then play on the
// first level with one, two and four paths (play-<n>-paths.bmp), with the pause and
// in-game menus over it; and the start-up choice window (video-mode.bmp) as the real
// display draws it, on SDL's video driver that needs no screen.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/frmKRSEWindow.h"
#include "engine/frmModoVideo.h"
#include "gameplay/mEstJugando.h"
#include "gameplay/mEstOrlipedia.h"
#include "framework/XF.h"
#include "platform/sdl/PantallaSDL.h"
#include "tests/ApoyoPantallas.h"
#include "tests/bot/Bot.h"

namespace {

namespace fs = std::filesystem;

// The back buffer as a 24-bit BMP, each 5- or 6-bit channel widened to 8 bits.
bool GuardarBMP(const std::string& ruta) {
    const plat::Superficie* s = mKRSE::BackBuffer.Superficie.get();
    if (!s) return false;
    const int32_t w = s->Ancho(), h = s->Alto(), fila = (w * 3 + 3) / 4 * 4;
    std::vector<uint8_t> b(54 + static_cast<size_t>(fila) * h, 0);
    auto u32 = [&](size_t o, uint32_t v) {
        for (int i = 0; i < 4; ++i) b[o + i] = static_cast<uint8_t>(v >> (8 * i));
    };
    b[0] = 'B';
    b[1] = 'M';
    u32(2, static_cast<uint32_t>(b.size()));
    u32(10, 54);
    u32(14, 40);
    u32(18, static_cast<uint32_t>(w));
    u32(22, static_cast<uint32_t>(h));
    b[26] = 1;
    b[28] = 24;
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) {
            const uint16_t p = s->Pixel(x, y);
            const uint32_t r = p >> 11, g = (p >> 5) & 63, bl = p & 31;
            uint8_t* d = &b[54 + static_cast<size_t>(h - 1 - y) * fila + x * 3];
            d[0] = static_cast<uint8_t>((bl << 3) | (bl >> 2));
            d[1] = static_cast<uint8_t>((g << 2) | (g >> 4));
            d[2] = static_cast<uint8_t>((r << 3) | (r >> 2));
        }
    std::ofstream f(ruta, std::ios::binary);
    f.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    return static_cast<bool>(f);
}

// One pass of the main loop that is due every 20 ms: its step, the frame count (the
// effects stay on only at a sound frame rate) and the drawing.
void Dibujar() {
    mKRSE::ContarFPS();
    mKRIM::DibujarFrame();
}

void Paso() {
    fakes::Reloj().Avanzar(20);
    mKRSE::PasoLogico();
    Dibujar();
}

bool Esperar(int32_t estado, int limite) {
    for (int i = 0; i < limite && mKRSE::EstadoActual != estado; ++i) Paso();
    return mKRSE::EstadoActual == estado;
}

// The moment worth a picture: a right-hand fairy under the pointer, a matched pair
// rising with its reward, and at least four fairies walking.
bool MomentoDeJuego() {
    bool resaltada = false, pareja = false;
    int caminando = 0;
    for (int s = 0; s <= 1; ++s)
        for (int c = 0; c <= 3; ++c)
            for (int h = 0; h <= 4; ++h) {
                const tHada& f = J::Hadas[s][c][h];
                if (f.Activa != VERDADERO) continue;
                if (s == 1 && f.Resaltada != 0 && f.Estado == -1 && f.X > 420 && f.X < 760) resaltada = true;
                if (f.Estado >= 10 && f.Estado <= 40 && f.Cara == 1) pareja = true;
                if (f.Estado == -1 && f.X > 0 && f.X < 800) ++caminando;
            }
    return resaltada && pareja && caminando >= 4;
}

// A walking princess in the middle of the screen (side, path, slot), or false.
bool PrincesaEnMedio(int& s, int& c, int& h) {
    for (s = 1; s >= 0; --s)
        for (c = 0; c <= 3; ++c)
            for (h = 0; h <= 4; ++h) {
                const tHada& f = J::Hadas[s][c][h];
                if (f.Activa == VERDADERO && f.Princesa == 1 && f.Estado == -1 && f.X > 150 && f.X < 650) return true;
            }
    return false;
}

void Apuntar(float x, float y) {
    const RECT r = plat::S().pantalla->RectRenderEnPantalla();
    fakes::Pantalla().PonerPuntero(r.Left + vb::CLng(x), r.Top + vb::CLng(y));
}

// The pointer rests on a walking princess while the princess picture is still to take.
bool SenalarPrincesa() {
    int s = 0, c = 0, h = 0;
    if (!PrincesaEnMedio(s, c, h)) return false;
    const tHada& f = J::Hadas[s][c][h];
    Apuntar(f.X + (s == 0 ? 5.0f : -5.0f), f.Y - 30);
    return true;
}

// While a matched pair rises, the pointer rests on a right-hand fairy walking in the
// middle of the screen, as a player's hand would between two clicks.
void Senalar() {
    bool pareja = false;
    for (int c = 0; c <= 3; ++c)
        if (J::Hadas[0][c][0].Activa == VERDADERO && J::Hadas[0][c][0].Estado >= 15 && J::Hadas[0][c][0].Cara == 1)
            pareja = true;
    if (!pareja) return;
    for (int c = 0; c <= 3; ++c)
        for (int h = 1; h <= 4; ++h) {
            const tHada& f = J::Hadas[1][c][h];
            if (f.Activa != VERDADERO || f.Estado != -1 || f.X < 480 || f.X > 700) continue;
            Apuntar(f.X - 5, f.Y - 30);
            return;
        }
}

int Fallar(const std::string& texto) {
    std::fprintf(stderr, "fennowick_capturas: %s\n", texto.c_str());
    return 1;
}

// A state code in five digits, so the pictures list in the order of the codes.
std::string Codigo(int32_t estado) {
    char texto[16];
    std::snprintf(texto, sizeof texto, "%05d", static_cast<int>(estado));
    return texto;
}

// The level whose encyclopedia page is shot (episode, level): it must have one.
constexpr int16_t kPaginaOrlipedia[2] = {0, 0};

// The choice window as the start-up shows it on a desktop of 1024 x 768, drawn by the real
// display into its window's own pixels.
bool GuardarEleccion(const fs::path& ruta) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    bool hecha = false;
    {
        platsdl::PantallaSDL pantalla;
        plat::Display* const antes = plat::S().pantalla;
        plat::S().pantalla = &pantalla;
        frmModoVideo::Form_Load();
        plat::S().pantalla = antes;
        for (uint32_t id = 1; id < 8 && !hecha; ++id)
            if (SDL_Window* v = SDL_GetWindowFromID(id); v && (SDL_GetWindowFlags(v) & SDL_WINDOW_SHOWN))
                if (SDL_Surface* s = SDL_GetWindowSurface(v)) hecha = SDL_SaveBMP(s, ruta.c_str()) == 0;
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return hecha;
}

// Every screen a while after it was entered, then play on levels of 1, 2 and 4 paths.
void Pantallas(const fs::path& salida) {
    if (GuardarEleccion(salida / "video-mode.bmp")) std::printf("video-mode\n");
    apoyo::PonerPerfil(2, "LUCY", 9, 3, 2345670, 2);
    apoyo::PonerPerfil(1, "TOM", 0, 0);
    apoyo::PonerPerfil(0, "ANA", 3, 2, 123450, 1);
    J::Dificultad = 1;
    J::Episodio = 3;
    J::Nivel = 2;
    auto guardar = [&](const std::string& nombre) {
        if (GuardarBMP((salida / (nombre + ".bmp")).string())) std::printf("%s\n", nombre.c_str());
    };
    struct Toma {
        int32_t estado;
        const char* nombre;
        int pasos;
    };
    static constexpr Toma kTomas[] = {
        {EST_INTRO_QUENORLI, "intro-maker", 300}, {EST_INTRO_KESTOVARLUN, "intro-designer", 60},
        {EST_CARGANDO_DATOS, "loading", 40},      {EST_MENU_PRINCIPAL, "main-menu", 60},
        {EST_CAMBIO_USUARIO, "profiles", 60},     {EST_CAMBIO_USUARIO_NUEVO, "profile-new", 60},
        {EST_CAMBIO_USUARIO_BORRAR, "profile-delete", 60}, {EST_CAMBIO_USUARIO_ACEPTAR, "profile-accept", 60},
        {EST_CAMBIO_USUARIO_LISTA_LLENA, "profile-list-full", 60}, {EST_NUEVO_JUEGO_CARGAR_JUEGO, "new-or-load", 60},
        {EST_DIFICULTAD, "difficulty", 60},       {EST_AYUDA, "help", 60},
        {EST_CREDITOS, "credits", 300},           {EST_SALIR, "exit", 60},
        {EST_PUNTUACIONES_MAXIMAS, "high-scores", 60}, {EST_HABLANOS, "talk-to-us", 60},
        {EST_OPCIONES, "options", 60},            {EST_MAPA_PROGRESO, "map", 60},
        {EST_ORLIPEDIA, "encyclopedia", 60},      {EST_INTERNET_WEB, "internet-web", 60},
        {EST_INTERNET_TALK, "internet-talk", 60}, {EST_FINAL_NIVEL, "level-finished", 150}, {EST_REPITE_NIVEL, "level-lost", 150},
        {EST_FINAL_JUEGO, "game-finished", 150},  {EST_JUEGO_GUARDADO, "game-saved", 60},
    };
    for (const Toma& t : kTomas) {
        // The encyclopedia shows a page only before the levels that have one: it is shot on
        // the first level's, the story of the fairies (the progress stays as it is for the rest).
        const int16_t episodio = J::Episodio, nivel = J::Nivel;
        if (t.estado == EST_ORLIPEDIA) {
            J::Episodio = kPaginaOrlipedia[0];
            J::Nivel = kPaginaOrlipedia[1];
        }
        mKRSE::CambiarEstado(t.estado, 0);
        Esperar(t.estado, 5);
        for (int i = 0; i < t.pasos && mKRSE::EstadoActual == t.estado; ++i) Paso();
        guardar(Codigo(t.estado) + "-" + t.nombre);
        J::Episodio = episodio;
        J::Nivel = nivel;
    }
    for (int caminos : {1, 2, 4})
        for (int16_t n = 0; n < 75; ++n) {
            J::Episodio = static_cast<int16_t>(n / 5);
            J::Nivel = static_cast<int16_t>(n % 5);
            XF::CargarNivelActual(J::Episodio, J::Nivel);
            int activos = 0;
            for (const tCamino& c : N::Nivel.matCaminos) activos += c.Activo != FALSO;
            if (activos != caminos) continue;
            mKRSE::CambiarEstado(EST_JUGANDO, 0);
            Esperar(EST_JUGANDO, 5);
            bot::Jugador jugador;
            for (int i = 0; i < 700 && mKRSE::EstadoActual == EST_JUGANDO; ++i) {
                jugador.Paso();
                Dibujar();
            }
            guardar("play-" + std::to_string(caminos) + "-paths-E" + std::to_string(n / 5) + "L" +
                    std::to_string(n % 5));
            if (caminos == 2)
                for (auto [estado, nombre] : {std::pair{EST_JUEGO_PAUSADO, "paused"}, {EST_MENU_MINI, "game-menu"}}) {
                    mKRSE::CambiarEstado(estado, 0);
                    for (int i = 0; i < 40; ++i) Paso();
                    guardar(Codigo(estado) + "-" + nombre);
                    mKRSE::CambiarEstado(EST_JUGANDO, 0);
                    Esperar(EST_JUGANDO, 5);
                }
            break;
        }
}

}  // namespace

int main(int argc, char** argv) {
    const bool pantallas = argc == 4 && std::string(argv[3]) == "--screens";
    if (argc != 3 && argc != 6 && !pantallas) {
        std::fprintf(stderr, "usage: %s <build folder> <output folder> [episode level difficulty | --screens]\n",
                     argv[0]);
        return 2;
    }
    const fs::path origen = fs::path(argv[1]) / "Data";
    const fs::path salida = argv[2];
    const int16_t episodio = static_cast<int16_t>(argc == 6 ? std::atoi(argv[3]) : 0);
    const int16_t nivel = static_cast<int16_t>(argc == 6 ? std::atoi(argv[4]) : 0);
    const int16_t dificultad = static_cast<int16_t>(argc == 6 ? std::atoi(argv[5]) : 1);
    if (!fs::exists(origen / "Levels" / "E00L00.lvl")) return Fallar("no generated data in " + origen.string());
    fs::create_directories(salida);

    // The game as it starts, its data linked under the headless program folder.
    apoyo::ReiniciarTodo();
    // The shipped settings and first high-score table, as a new player's game finds them.
    if (!limpio::CarpetaConDatos(argv[1])) return Fallar("no generated data in " + origen.string());
    frmKRSEWindow::Reiniciar();
    frmKRSEWindow::Cargar();
    fakes::Reloj().FijarTick(1000);
    mKRSE::PrepararBucle();
    if (!Esperar(EST_INTRO_QUENORLI, 3000)) return Fallar("the start-up loading did not finish");
    mKRSE::CambiarEstado(EST_CARGANDO_DATOS, 0);
    Paso();
    for (int i = 0; i < 3000 && J::BotonesCargandoDatos[0].Habilitado == FALSO; ++i) Paso();
    if (J::BotonesCargandoDatos[0].Habilitado == FALSO) return Fallar("the game-data loading did not finish");
    if (pantallas) {
        if (!mEstOrlipedia::TienePagina(kPaginaOrlipedia[0], kPaginaOrlipedia[1]))
            return Fallar("the level chosen for the encyclopedia shot has no page");
        Pantallas(salida);
        return 0;
    }

    // A player in the middle of a game, sent into the level as the map sends her.
    J::JugadorActual.Id = 0;
    J::JugadorActual.EnUso = VERDADERO;
    J::JugadorActual.Nombre = vb::Fijo("ANA", 15);
    J::Dificultad = dificultad;
    J::Episodio = episodio;
    J::Nivel = nivel;
    XF::CargarNivelActual(J::Episodio, J::Nivel);
    mKRSE::CambiarEstado(EST_JUGANDO, 0);
    bot::Jugador jugador;
    auto guardar = [&](const char* nombre, int paso) {
        if (GuardarBMP((salida / nombre).string()))
            std::printf("%s at step %d, pointer at (%d, %d), effects %s\n", nombre, paso, mKRSE::RatonX(),
                        mKRSE::RatonY(), J::EfectosActivos ? "on" : "off");
    };
    // The same moment drawn once more with one setting changed, then as it was.
    auto variante = [&](const char* nombre, int paso, int32_t modo, Boolean depuracion, Boolean efectos) {
        const int32_t modoAntes = mKRSE::ModoVideo;
        const Boolean depAntes = J::MostrarDepuracion, efAntes = J::EfectosActivos;
        mKRSE::ModoVideo = modo;
        J::MostrarDepuracion = depuracion;
        J::EfectosActivos = efectos;
        mEstJugando::Dibujar();
        guardar(nombre, paso);
        mKRSE::ModoVideo = modoAntes;
        J::MostrarDepuracion = depAntes;
        J::EfectosActivos = efAntes;
        Dibujar();
    };
    bool jugando = false, princesa = false, estrella = false, banda = false, lento = false, rapido = false,
         meta = false;
    int rapidoDesde = -1;
    jugador.Paso();
    for (int i = 0; i < 200000 && mKRSE::EstadoActual == EST_JUGANDO; ++i) {
        const bool haciaPrincesa = !princesa && SenalarPrincesa();
        if (!haciaPrincesa) Senalar();
        // Speed mode: Ctrl held for 60 steps once the first picture is taken.
        if (jugando && rapidoDesde < 0) rapidoDesde = i;
        mKRSE::Teclas[17] = (rapidoDesde >= 0 && i - rapidoDesde < 60) ? 1 : 0;
        jugador.Paso();
        Dibujar();
        if (!jugando && MomentoDeJuego()) {
            jugando = true;
            guardar("playing.bmp", i);
            variante("playing-clock.bmp", i, 3, FALSO, J::EfectosActivos);
            variante("playing-debug.bmp", i, mKRSE::ModoVideo, VERDADERO, J::EfectosActivos);
            variante("playing-blink.bmp", i, mKRSE::ModoVideo, FALSO, FALSO);
        }
        int s = 0, c = 0, h = 0;
        if (!princesa && PrincesaEnMedio(s, c, h) && J::Hadas[s][c][h].Resaltada != 0) {
            princesa = true;
            guardar("princess.bmp", i);
        }
        if (!estrella && J::TiempoEstrella >= 1 && J::TiempoEstrella <= 400) {
            // The test player catches a star at once: the picture shows it as it stands
            // once it has come out fully, and half-way through its fade-in.
            estrella = true;
            const int16_t t = J::TiempoEstrella;
            for (auto [nombre, tiempo] : {std::pair{"star.bmp", int16_t{200}}, {"star-appearing.bmp", int16_t{50}}}) {
                J::TiempoEstrella = tiempo;
                mEstJugando::Dibujar();
                guardar(nombre, i);
            }
            J::TiempoEstrella = t;
            Dibujar();
        }
        if (!banda && J::TiempoMensajeBonus == 100) {
            banda = true;
            guardar("banner.bmp", i);
        }
        if (!lento && J::TiempoLento == 300) {
            lento = true;
            guardar("slow.bmp", i);
        }
        if (!meta && J::ObjetivoCumplido != 0) {
            meta = true;
            guardar("goal.bmp", i);
        }
        if (!rapido && rapidoDesde >= 0 && i - rapidoDesde == 40) {
            rapido = true;
            guardar(J::TurboActivo ? "speed.bmp" : "speed-not-held.bmp", i);
        }
    }
    mKRSE::Teclas[17] = 0;
    if (!jugando) GuardarBMP((salida / "playing.bmp").string());
    const int32_t final = mKRSE::EstadoActual;
    for (int i = 0; i < 100; ++i) Paso();
    GuardarBMP((salida / "level-finished.bmp").string());
    std::printf("end screen %d: %d pairs, %d mismatched, water %d of %d\n", final, J::ParejasHechas,
                J::ParejasIncorrectas, J::AguaConseguida, N::Nivel.UnidadesAguaLlenarBotella);
    return 0;
}
