// A seeded random player let loose on the whole game, from the start-up loading state
// with the build's data: pointer moves, clicks and held buttons of all three mouse
// buttons, keys and typed characters, focus lost and given back, any answer to any
// dialog, sometimes debug mode (and then F1 and F2), and now and then a fresh start of
// the program on the save folder it left. The game must never crash, never stand in a
// state the state table does not know, and every save file it writes must read back
// as written, at its size.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "app/RegistroEstados.h"
#include "editor/frmMenuDelEditor.h"
#include "editor/mVentanasEditor.h"
#include "engine/frmModoVideo.h"
#include "gameplay/mEstFinalJuego.h"
#include "gameplay/mEstFinalNivel.h"
#include "gameplay/mEstJuegoGuardado.h"
#include "gameplay/mEstJuegoPausado.h"
#include "gameplay/mEstJugando.h"
#include "gameplay/mEstMapaProgreso.h"
#include "gameplay/mEstMenuMini.h"
#include "gameplay/mEstOrlipedia.h"
#include "gameplay/mEstRepiteNivel.h"
#include "screens/mEstCambioUsuario.h"
#include "screens/mEstCambioUsuarioAceptar.h"
#include "screens/mEstCambioUsuarioBorrar.h"
#include "screens/mEstCambioUsuarioListaLlena.h"
#include "screens/mEstCambioUsuarioNuevo.h"
#include "screens/mEstCreditos.h"
#include "screens/mEstDebug.h"
#include "screens/mEstDificultad.h"
#include "screens/mEstHablanos.h"
#include "screens/mEstInternetTalk.h"
#include "screens/mEstInternetWeb.h"
#include "screens/mEstMenuPrincipal.h"
#include "screens/mEstNuevoJuegoCargarJuego.h"
#include "screens/mEstOpciones.h"
#include "screens/mEstPuntuacionesMaximas.h"
#include "screens/mEstSalir.h"
#include "tests/ApoyoPantallas.h"
#include "tests/fakes/FakeEditorUI.h"

using namespace apoyo;

namespace {

namespace fs = std::filesystem;

constexpr int kPasos = 60000;
constexpr int kCadaDibujo = 250;

// Answers every box the game shows the way a hurried player would: OK, Yes or No at
// random, and for input boxes a cancel, the default, or anything typed at all. The
// debug prompt gets the right code when the player asked for it.
class DialogosAlAzar : public plat::Dialogs {
public:
    explicit DialogosAlAzar(std::mt19937& azar) : azar_(azar) {}

    bool CodigoPedido = false;
    int Cajas = 0;

protected:
    plat::RespuestaMensaje Mensaje(const std::string&, plat::BotonesMensaje botones, plat::IconoMensaje,
                                   const std::string&) override {
        ++Cajas;
        if (botones == plat::BotonesMensaje::Aceptar) return plat::RespuestaMensaje::Aceptar;
        return Tirada(2) ? plat::RespuestaMensaje::Si : plat::RespuestaMensaje::No;
    }
    std::optional<std::string> Entrada(const std::string&, const std::string&,
                                       const std::string& porDefecto) override {
        ++Cajas;
        if (CodigoPedido) {
            CodigoPedido = false;
            const plat::FechaHora hoy = fakes::Reloj().LocalNow();
            return mKRSE::CodigoDepuracion(hoy.Dia, hoy.Mes);
        }
        switch (Tirada(4)) {
            case 0: return std::nullopt;
            case 1: return porDefecto;
            case 2: return std::to_string(static_cast<int>(Tirada(40000)) - 20000);
            default: {
                std::string s(Tirada(40), ' ');
                for (char& c : s) c = static_cast<char>(1 + Tirada(255));
                return s;
            }
        }
    }

private:
    uint32_t Tirada(uint32_t n) { return std::uniform_int_distribution<uint32_t>(0, n - 1)(azar_); }
    std::mt19937& azar_;
};

// The buttons of the screen a state shows, so that some clicks land where a person aims.
std::span<clsBoton> BotonesDe(int32_t estado) {
    const std::pair<int32_t, std::span<clsBoton>> tabla[] = {
        {EST_INTRO_QUENORLI, J::BotonesIntroQuenorli}, {EST_INTRO_KESTOVARLUN, J::BotonesIntroKestoVarlun},
        {EST_MENU_PRINCIPAL, J::BotonesMenuPrincipal}, {EST_CAMBIO_USUARIO, J::BotonesCambioUsuario},
        {EST_NUEVO_JUEGO_CARGAR_JUEGO, J::BotonesNuevoJuegoCargarJuego}, {EST_DIFICULTAD, J::BotonesDificultad},
        {EST_AYUDA, J::BotonesAyuda}, {EST_CREDITOS, J::BotonesCreditos}, {EST_SALIR, J::BotonesSalir},
        {EST_PUNTUACIONES_MAXIMAS, J::BotonesPuntuacionesMaximas}, {EST_HABLANOS, J::BotonesHablanos},
        {EST_OPCIONES, J::BotonesOpciones}, {EST_MAPA_PROGRESO, J::BotonesMapaProgreso},
        {EST_ORLIPEDIA, J::BotonesOrlipedia}, {EST_INTERNET_WEB, J::BotonesInternetWeb},
        {EST_INTERNET_TALK, J::BotonesInternetTalk}, {EST_JUGANDO, J::BotonesJugando},
        {EST_FINAL_NIVEL, J::BotonesFinalNivel}, {EST_FINAL_JUEGO, J::BotonesFinalJuego},
        {EST_REPITE_NIVEL, J::BotonesRepiteNivel}, {EST_CARGANDO_DATOS, J::BotonesCargandoDatos},
        {EST_DEBUG, J::BotonesDebug}, {EST_EDITOR, J::BotonesEditor},
        {EST_CAMBIO_USUARIO_NUEVO, J::BotonesCambioUsuarioNuevo},
        {EST_CAMBIO_USUARIO_BORRAR, J::BotonesCambioUsuarioBorrar},
        {EST_CAMBIO_USUARIO_ACEPTAR, J::BotonesCambioUsuarioAceptar}, {EST_JUEGO_PAUSADO, J::BotonesJuegoPausado},
        {EST_MENU_MINI, J::BotonesMenuMini}, {EST_JUEGO_GUARDADO, J::BotonesJuegoGuardado},
        {EST_CAMBIO_USUARIO_LISTA_LLENA, J::BotonesCambioUsuarioListaLlena}};
    for (const auto& [e, botones] : tabla)
        if (e == estado) return botones;
    return {};
}

// Every module back to its start values, as a new run of the program finds them.
void ReiniciarModulos() {
    ReiniciarTodo();
    for (void (*reiniciar)() : {&frmModoVideo::Reiniciar, &mEstMenuPrincipal::Reiniciar, &mEstCambioUsuario::Reiniciar,
                                &mEstCambioUsuarioNuevo::Reiniciar, &mEstCambioUsuarioBorrar::Reiniciar,
                                &mEstCambioUsuarioAceptar::Reiniciar, &mEstCambioUsuarioListaLlena::Reiniciar,
                                &mEstNuevoJuegoCargarJuego::Reiniciar, &mEstDificultad::Reiniciar, &mEstCreditos::Reiniciar,
                                &mEstSalir::Reiniciar, &mEstPuntuacionesMaximas::Reiniciar, &mEstHablanos::Reiniciar,
                                &mEstOpciones::Reiniciar, &mEstInternetWeb::Reiniciar, &mEstInternetTalk::Reiniciar,
                                &mEstDebug::Reiniciar, &mEstMapaProgreso::Reiniciar, &mEstOrlipedia::Reiniciar,
                                &mEstJugando::Reiniciar, &mEstFinalNivel::Reiniciar, &mEstFinalJuego::Reiniciar,
                                &mEstRepiteNivel::Reiniciar, &mEstJuegoPausado::Reiniciar, &mEstMenuMini::Reiniciar,
                                &mEstJuegoGuardado::Reiniciar, &mVentanasEditor::Reiniciar, &mEditor::Reiniciar})
        reiniciar();
}

// The bytes of a file, or nothing when it is not there.
std::optional<std::vector<uint8_t>> Contenido(const fs::path& p) {
    if (!fs::exists(p)) return std::nullopt;
    return LeerFichero(p.string());
}

bool Legible(const std::string& nombre) {
    for (unsigned char c : nombre)
        if ((c > 0 && c < 32) || c == 127) return false;
    return true;
}

class Mono : public ::testing::TestWithParam<uint32_t> {
protected:
    void SetUp() override {
        const char* datos = std::getenv("FENNOWICK_DATA");
        origen_ = fs::path(datos ? datos : "") / "Data";
        if (!datos || !fs::exists(origen_ / "Levels" / "E14L04.lvl"))
            GTEST_SKIP() << "the generated data (with the level files) is not there";
        for (const char* f : {"Game.ini", "HighScores.dat"})  // as shipped, not as a player left them
            guardado_[f] = LeerFichero((fs::path(datos) / "Original" / "Save" / f).string());
        Arrancar();
    }
    void TearDown() override { frmKRSEWindow::Reiniciar(); }

    // A new run of the program: the program folder with the build's pictures, sounds and
    // music, its own copy of the levels (the editor may write them) and the save folder
    // as the last run left it; the render window loaded at the start-up loading state.
    void Arrancar() {
        ReiniciarModulos();
        plat::S().dialogos = &dialogos_;
        const fs::path destino = fs::path(fakes::CarpetaTemporal()) / "Data";
        fs::create_directories(destino / "Save");
        for (const char* d : {"Image", "Sound", "Music"})
            fs::create_directory_symlink(fs::absolute(origen_ / d), destino / d);
        fs::copy(origen_ / "Levels", destino / "Levels", fs::copy_options::recursive);
        for (const auto& [nombre, b] : guardado_) bytes::Escribir(destino / "Save" / nombre, b);
        carpetaGuardado_ = destino / "Save";
        fakes::Reloj().FijarTick(tick_);
        fakes::Reloj().FijarFechaHora({2024, 3, 9});
        frmKRSEWindow::Reiniciar();
        // The program's start: the editor's windows and the render window's developer buttons.
        mVentanasEditor::Instalar();
        frmKRSEWindow::Cargar();
        mKRSE::PrepararBucle();
        ++arranques_;
    }

    // The save folder kept for the next run.
    void GuardarCarpeta() {
        guardado_.clear();
        for (const char* f : {"Game.ini", "Players.dat", "HighScores.dat"})
            if (auto b = Contenido(carpetaGuardado_ / f)) guardado_[f] = *b;
    }

    // The save files as the game left them: at their sizes, and read back by the game's
    // own readers to exactly what the bytes hold.
    void ComprobarGuardado(const char* cuando) {
        SCOPED_TRACE(cuando);
        // The readers look in the game's save folder, which the loading state may not have set yet.
        const std::string ruta = J::RutaGuardado;
        J::RutaGuardado = carpetaGuardado_.string() + "/";
        ComprobarFicheros();
        J::RutaGuardado = ruta;
    }
    void ComprobarFicheros() {
        if (auto b = Contenido(carpetaGuardado_ / "Players.dat")) {
            ASSERT_TRUE(b->size() == 290u || (b->empty() && !tuvoPerfiles_)) << "Players.dat has " << b->size();
            if (!b->empty()) {
                tuvoPerfiles_ = true;
                const auto leidos = PerfilesEnDisco();
                for (int s = 0; s < 10; ++s) {
                    const tRegistro r = RegistroDe(*b, s);
                    const tJugador& j = leidos[static_cast<size_t>(s)];
                    ASSERT_TRUE(r.EnUso == VERDADERO || r.EnUso == FALSO) << "slot " << s;
                    ASSERT_TRUE(Legible(r.Nombre)) << "slot " << s;
                    EXPECT_EQ(j.EnUso, r.EnUso) << "slot " << s << ": the profiles do not read back";
                    if (r.EnUso == FALSO) continue;
                    EXPECT_EQ(r.Id, s);
                    EXPECT_EQ(std::tuple(vb::Fijo(j.Nombre, 15), j.Dificultad, j.Episodio, j.Nivel, j.Diamantes),
                              std::tuple(r.Nombre, r.Dificultad, r.Episodio, r.Nivel, r.Diamantes))
                        << "slot " << s;
                }
            }
        }
        if (auto b = Contenido(carpetaGuardado_ / "HighScores.dat")) {
            ASSERT_EQ(b->size(), 297u);
            const auto enMemoria = J::Puntuaciones;
            XF::CargarPuntuaciones();
            const auto leidas = J::Puntuaciones;
            J::Puntuaciones = enMemoria;
            for (int i = 0; i <= 10; ++i) {
                const size_t o = 27 * static_cast<size_t>(i);
                const std::string nombre(b->begin() + static_cast<long>(o) + 2, b->begin() + static_cast<long>(o) + 17);
                const tPuntuacion& p = leidas[static_cast<size_t>(i)];
                SCOPED_TRACE("row " + std::to_string(i));
                EXPECT_TRUE(Entero16(*b, o) == i && Legible(nombre) && Entero32(*b, o + 17) >= 0);
                EXPECT_EQ(std::tuple(vb::Fijo(p.Nombre, 15), p.Puntos), std::tuple(nombre, Entero32(*b, o + 17)));
            }
        }
        const std::string ini = (carpetaGuardado_ / "Game.ini").string();
        auto entero = [&](const char* seccion, const char* clave, int minimo, int maximo) {
            const std::string v = mKRUT::LeerINI(ini, seccion, clave);
            if (v.empty()) return;
            char* fin = nullptr;
            const long n = std::strtol(v.c_str(), &fin, 10);
            EXPECT_TRUE(*fin == '\0' && n >= minimo && n <= maximo) << seccion << "/" << clave << " = \"" << v << '"';
        };
        entero("Audio", "FXVolume", 0, 100);
        entero("Audio", "MusicVolume", 0, 100);
        entero("Player", "LastPlayerId", 0, 9);
        entero("VideoMode", "LastVideoModeId", 0, 1);
    }

    fs::path origen_, carpetaGuardado_;
    std::map<std::string, std::vector<uint8_t>> guardado_;
    std::mt19937 azar_{GetParam()};
    DialogosAlAzar dialogos_{azar_};
    // Near the end of the tick counter's range, so it wraps during the run.
    uint32_t tick_ = 0xFFFFFFFFu - 150000u;
    int arranques_ = 0;
    bool tuvoPerfiles_ = false;
};

TEST_P(Mono, UnJugadorAlAzarNoRompeNadaNiLosFicheros) {
    auto tirada = [&](uint32_t n) { return std::uniform_int_distribution<uint32_t>(0, n - 1)(azar_); };
    auto tecla = [&](int32_t codigo, bool abajo) { fakes::Pantalla().Tecla(codigo, abajo, 0); };
    const int32_t kTeclas[] = {27, 13, 37, 38, 39, 40, 32, 17, 16, 8, 9, 18, 65, 66, 71, 80, 85, 90};
    const int32_t kBotones[] = {plat::BOTON_IZQUIERDO, plat::BOTON_DERECHO, plat::BOTON_CENTRAL};

    int32_t x = 400, y = 300;
    std::vector<int32_t> botonesAbajo, teclasAbajo;
    int sinFoco = 0, depuraciones = 0, capa = 0;
    Boolean depurando = FALSO;
    int32_t estadoAnterior = -1;
    std::map<int32_t, int> visitas;
    std::map<std::string, fs::file_time_type> fechas;

    for (int paso = 0; paso < kPasos; ++paso) {
        // ---- what the player does before this step ----
        const uint32_t que = tirada(100);
        if (que < 30) {
            x += static_cast<int32_t>(tirada(81)) - 40;
            y += static_cast<int32_t>(tirada(81)) - 40;
        } else if (que < 36) {
            x = static_cast<int32_t>(tirada(900)) - 50;
            y = static_cast<int32_t>(tirada(700)) - 50;
        } else if (que < 44) {
            // aim at one of the screen's buttons
            const auto botones = BotonesDe(mKRSE::EstadoActual);
            if (!botones.empty()) {
                const clsBoton& b = botones[tirada(static_cast<uint32_t>(botones.size()))];
                x = b.X + static_cast<int32_t>(tirada(21)) - 10;
                y = b.Y + static_cast<int32_t>(tirada(21)) - 10;
            }
        } else if (que < 56) {
            const int32_t b = kBotones[tirada(10) < 7 ? 0 : 1 + tirada(2)];
            const auto abajo = std::find(botonesAbajo.begin(), botonesAbajo.end(), b);
            if (abajo == botonesAbajo.end()) {
                fakes::Pantalla().Raton(b, true, x, y);
                if (tirada(4) == 0)
                    botonesAbajo.push_back(b);  // held for a while
                else
                    fakes::Pantalla().Raton(b, false, x, y);
            } else {
                fakes::Pantalla().Raton(b, false, x, y);
                botonesAbajo.erase(abajo);
            }
        } else if (que < 66) {
            const int32_t t = kTeclas[tirada(std::size(kTeclas))];
            const auto abajo = std::find(teclasAbajo.begin(), teclasAbajo.end(), t);
            if (abajo != teclasAbajo.end()) {
                tecla(t, false);
                teclasAbajo.erase(abajo);
            } else {
                tecla(t, true);
                if (tirada(3) == 0)
                    teclasAbajo.push_back(t);
                else
                    tecla(t, false);
            }
        } else if (que < 72) {
            const uint32_t c = tirada(10);
            fakes::Pantalla().Caracter(c == 0 ? 8 : c < 7 ? static_cast<int32_t>('A' + tirada(26)) : 32 + tirada(224));
        } else if (que == 72 && tirada(8) == 0) {
            sinFoco = 5 + static_cast<int>(tirada(60));
            fakes::Pantalla().FijarActiva(false);
        } else if (que == 73 && tirada(20) == 0) {
            // the debug chord, its code typed in; then F1 and F2 mean something
            dialogos_.CodigoPedido = tirada(3) != 0;
            for (int32_t t : {17, 16, 66, 85, 71}) tecla(t, true);
            for (int32_t t : {17, 16, 66, 85, 71}) teclasAbajo.push_back(t);
        } else if (que == 74 && mKRSE::ModoDebug != FALSO) {
            const int32_t f = tirada(2) ? 112 : 113;
            tecla(f, true);
            tecla(f, false);
        } else if (que == 75 && (J::MostrarDepuracion != FALSO || tirada(4) == 0)) {
            fakes::Pantalla().PulsarControl(static_cast<int32_t>(tirada(12)));
        } else if (que == 76 && tirada(10) == 0) {
            fakes::Pantalla().PedirCierre();
        } else if (que < 80) {
            // in the editor, a designer's action on any control of an open window
            fakes::FakeEditorUI& ui = fakes::VentanasEditor();
            const int32_t id = tirada(2) ? mVentanasEditor::ID_EDITOR : mVentanasEditor::ID_MINI_EDITOR;
            const plat::VentanaEditor* v = ui.Ventana(id);
            if (v && tirada(200) == 0) {
                ui.CerrarConCaja(id);
            } else if (v && !v->Controles.empty()) {
                const plat::ControlEditor c = v->Controles[tirada(static_cast<uint32_t>(v->Controles.size()))];
                using T = plat::ControlEditor::Tipo;
                switch (c.Clase) {
                    case T::Boton: ui.Pulsar(id, c.Nombre); break;
                    case T::CajaTexto: {
                        const uint32_t k = tirada(4);
                        std::string t = k == 0 ? "" : k == 1 ? std::to_string(static_cast<int>(tirada(2000)) - 1000)
                                               : k == 2 ? std::to_string(tirada(100000)) + "." + std::to_string(tirada(100))
                                                        : std::string(tirada(12), static_cast<char>(33 + tirada(200)));
                        ui.Escribir(id, c.Nombre, t);
                        break;
                    }
                    case T::Casilla: ui.Marcar(id, c.Nombre, tirada(2) != 0); break;
                    case T::Lista:
                    case T::ListaArchivos: {
                        const int32_t n = c.Elementos ? static_cast<int32_t>(c.Elementos->size()) : 0;
                        ui.Elegir(id, c.Nombre, static_cast<int16_t>(static_cast<int32_t>(tirada(static_cast<uint32_t>(n + 2))) - 1));
                        break;
                    }
                    default: break;
                }
            }
        } else if (que < 88 && !teclasAbajo.empty()) {
            tecla(teclasAbajo.back(), false);
            teclasAbajo.pop_back();
        }
        if (sinFoco > 0 && --sinFoco == 0) fakes::Pantalla().FijarActiva(true);
        Puntero(x, y);

        // ---- one logic step as the main loop runs it ----
        fakes::Pantalla().DoEvents();
        fakes::Reloj().Avanzar(20);
        tick_ += 20;
        mKRSE::PasoLogico();
        const int32_t estado = mKRSE::EstadoActual;
        ASSERT_NE(RegistroEstados::Buscar(estado), nullptr) << "step " << paso << ": state " << estado;
        if (J::MostrarDepuracion) ++capa;
        if (mKRSE::ModoDebug != depurando) depuraciones += (depurando = mKRSE::ModoDebug) != FALSO;
        if (estado != estadoAnterior) {
            ++visitas[estado];
            estadoAnterior = estado;
        }
        if (paso % kCadaDibujo == 0 || mKRSE::FramesEnEstado == 2) mKRIM::DibujarFrame();

        // ---- the save files, whenever the game has written one ----
        bool escrito = false;
        for (const char* f : {"Game.ini", "Players.dat", "HighScores.dat"}) {
            std::error_code ec;
            const auto t = fs::last_write_time(carpetaGuardado_ / f, ec);
            if (ec) continue;
            if (fechas[f] != t) escrito = true;
            fechas[f] = t;
        }
        if (escrito || paso % 1000 == 0) {
            ASSERT_NO_FATAL_FAILURE(ComprobarGuardado("after a write"));
        }
        if (HasFailure()) return;

        // ---- the program ended (the quit screen), or the player starts it again ----
        if (fakes::VecesSalida() > 0 || (paso % 9000 == 8999)) {
            GuardarCarpeta();
            botonesAbajo.clear();
            teclasAbajo.clear();
            sinFoco = 0;
            Arrancar();
            fechas.clear();
            estadoAnterior = -1;
            ASSERT_NO_FATAL_FAILURE(ComprobarGuardado("at a new start"));
        }
    }
    ASSERT_NO_FATAL_FAILURE(ComprobarGuardado("at the end"));

    std::printf("seed %u: %d runs, %d dialog boxes, debug mode %d times (overlay %d steps), states (entries):",
                GetParam(), arranques_, dialogos_.Cajas, depuraciones, capa);
    for (const auto& [e, n] : visitas) std::printf(" %d (%d)", static_cast<int>(e), n);
    std::printf("\n");
    EXPECT_GE(visitas.size(), 8u) << "the player hardly left the first screens";
}

INSTANTIATE_TEST_SUITE_P(Semillas, Mono, ::testing::Values(20240309u, 7u, 4242u));

}  // namespace
