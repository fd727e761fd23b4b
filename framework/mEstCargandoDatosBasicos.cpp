/*
 * Drives the first state of a run one batch per logic step: Procesar sets Paso to 1 on entry, runs
 * the batch for the current Paso through CargarDatosBasicos, then counts Paso up to a cap of 100.
 * Dibujar turns Paso into the width of the orange progress bar. The batches depend on their order:
 * Ajustes at step 25 sets the folders through InicializarRutas, and every later batch builds its
 * file names from those folders. Game.ini values reach the game through EnteroDeTexto, which turns
 * settings text into whole numbers or nothing.
 */
#include "framework/mEstCargandoDatosBasicos.h"

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/mKRBASS.h"
#include "engine/mKRIM.h"
#include "engine/mKRIN.h"
#include "engine/mKRSE.h"
#include "engine/mKRSO.h"
#include "engine/mKRUT.h"
#include "framework/J.h"
#include "framework/MarcoPantalla.h"
#include "framework/SFs.h"
#include "framework/SPs.h"
#include "framework/XF.h"
#include "platform/Clock.h"
#include "platform/Display.h"
#include "platform/Files.h"
#include "platform/Plataforma.h"
#include "platform/Random.h"

namespace mEstCargandoDatosBasicos {

int16_t Paso = 0;

namespace {

// A settings value as a whole number, rounded half to even; nothing when the text
// is not a number or leaves the 16-bit range.
std::optional<int16_t> EnteroDeTexto(const std::string& texto) {
    // Leading blanks are skipped first, so an all-blank value counts as no number rather than
    // reaching strtod.
    const char* inicio = texto.c_str();
    while (*inicio == ' ' || *inicio == '\t') ++inicio;
    if (*inicio == '\0') return std::nullopt;
    char* fin = nullptr;
    double v = std::strtod(inicio, &fin);
    while (*fin == ' ' || *fin == '\t' || *fin == '\r' || *fin == '\n') ++fin;
    if (*fin != '\0' || !std::isfinite(v)) return std::nullopt;
    // With the default rounding mode this rounds halves to even: 2.5 gives 2 and 3.5 gives 4.
    v = std::nearbyint(v);
    // The range is tested after rounding, so 32767.4 becomes 32767 and passes, while 32767.6
    // becomes 32768 and is refused.
    if (v < -32768.0 || v > 32767.0) return std::nullopt;
    return static_cast<int16_t>(v);
}

// Built from J::RutaGuardado on every call, so it names the right file only after InicializarRutas
// has run.
std::string IniJuego() { return J::RutaGuardado + "Game.ini"; }

// A volume of Game.ini; a value that is not a number plays at full volume.
int16_t LeerVolumen(const std::string& clave) {
    // Text such as "loud" gives 100, and "55.5" gives 56. No range is enforced here, so "150" is
    // passed on as 150.
    return EnteroDeTexto(mKRUT::LeerINI(IniJuego(), "Audio", clave)).value_or(100);
}

void Ajustes() {
    // The random generator is seeded from the time of day only when a clock exists.
    if (plat::S().reloj) plat::Randomize(plat::S().reloj->SecondsSinceMidnight());
    J::MostrarDepuracion = FALSO;
    // Runs before everything below, because the temporary-file folders and Game.ini are all built
    // from these paths.
    InicializarRutas();
    // Saves killed half-way leave their temporary behind in every folder the game and
    // the editor write; only one copy of the game runs, so none is being written now.
    plat::BorrarTemporales(J::RutaGuardado, {"Players.dat", "HighScores.dat", "Game.ini"});
    plat::BorrarTemporales(J::RutaNiveles, {".lvl"});
    plat::BorrarTemporales(plat::CarpetaPrograma() + "NivelesTemp/", {".lvl"});
    plat::BorrarTemporales(plat::CarpetaPrograma(), {"LogNivelesDise\xF1o.ini"});
    // The effects volume goes to the sound module and the music volume goes to the music module,
    // each read independently.
    int16_t fx = LeerVolumen("FXVolume");
    mKRSO::VolumenSonido(fx);
    int16_t musica = LeerVolumen("MusicVolume");
    mKRBASS::FijarVolumen(musica);
    J::NombreJuego = mKRUT::LeerINI(IniJuego(), "Game", "Name");
    J::VersionJuego = mKRUT::LeerINI(IniJuego(), "Game", "Version");
    // The caption is kept on the form in every case, but it is pushed to the window title only
    // when a display exists.
    mKRSE::Formulario.Caption = J::NombreJuego + " - A game by QUENORLI!";
    if (plat::S().pantalla) plat::S().pantalla->FijarTitulo(mKRSE::Formulario.Caption);
    InicializarColores();
    InicializarBotones();
    J::EfectosActivos = VERDADERO;
    // Every slot of the frame-rate history starts at 200.
    J::HistorialFPS.fill(200);
}

void PiezasPanel() {
    // Loads 3 × 3 × 2 = 18 panel pieces, with the indices spelled into the file name: t=1, c=2,
    // l=0 loads Button_T1C2L0.vki.
    for (int t = 0; t < 3; ++t)
        for (int c = 0; c < 3; ++c)
            for (int l = 0; l < 2; ++l)
                mKRIM::CargarImagen(SFs::PiezasPanel[t][c][l],
                                    J::RutaImagenesGUI + "Button_T" + std::to_string(t) + "C" + std::to_string(c) +
                                        "L" + std::to_string(l) + ".vki",
                                    255, 0, 255, 0, 0);
}

// With conClave the three colour arguments are 255, 0 and 255. Without it all three are -1. The
// hot spot defaults to 0,0.
void Gui(tImagen& imagen, const char* fichero, int32_t hotX = 0, int32_t hotY = 0, bool conClave = true) {
    const int16_t k = conClave ? 0 : -1;
    mKRIM::CargarImagen(imagen, J::RutaImagenesGUI + fichero, conClave ? 255 : -1, k, conClave ? 255 : -1, hotX,
                        hotY);
}

void FuenteYMarcos() {
    mKRIM::CargarFuente(SFs::FuentePrincipal, J::RutaImagenesGUI + "FontMain_10x10x16.vki", 10, 10, 16, 255, 0, 255);
    // The cursor image is given a hot spot of 3,3.
    Gui(SFs::Cursor, "Cursor.vki", 3, 3);
    Gui(SFs::Esquinas[0], "GameGUI_RoundedCorner.vki");
    // Corners 1 to 3 are copies of corner 0, each flipped by its row of giros; corner 2, for
    // example, uses both flips.
    const Boolean giros[3][2] = {{VERDADERO, FALSO}, {VERDADERO, VERDADERO}, {FALSO, VERDADERO}};
    for (int i = 1; i <= 3; ++i) {
        // The copy has to come before the flip, so that corner 0 itself stays as it was loaded.
        mKRIM::DuplicarImagen(SFs::Esquinas[0], SFs::Esquinas[i]);
        mKRIM::VoltearImagen(SFs::Esquinas[i], giros[i - 1][0], giros[i - 1][1], VERDADERO);
    }
    Gui(SFs::Button_White[0], "Button_White_Back.vki");
    // Slots 1 to 4 load the same triangle. Slot 1 stays as loaded, slot 2 is flipped, slot 3 is
    // rotated 270, and slot 4 is rotated 270 and then flipped.
    for (int i = 1; i <= 4; ++i) Gui(SFs::Button_White[i], "Button_White_Triangle.vki");
    mKRIM::VoltearImagen(SFs::Button_White[2], VERDADERO, FALSO, VERDADERO);
    mKRIM::RotarImagen(SFs::Button_White[3], 270, VERDADERO);
    mKRIM::RotarImagen(SFs::Button_White[4], 270, VERDADERO);
    mKRIM::VoltearImagen(SFs::Button_White[4], VERDADERO, FALSO, VERDADERO);
}

void Titulos() {
    Gui(SFs::LogoBack, "LogoBack.vki");
    Gui(SFs::LogoTitle, "LogoTitle.vki");
    Gui(SFs::MainTitle, "MainTitle.vki");
}

void Intros() {
    Gui(SFs::IntroWhiteBarUp, "IntroWhiteBarUp.vki", 0, 0, false);
    Gui(SFs::IntroWhiteBarDown, "IntroWhiteBarDown.vki", 0, 0, false);
    Gui(SFs::IntroQuenorli, "IntroQuenorli.vki");
    Gui(SFs::IntroPresents, "IntroPresents.vki");
    Gui(SFs::IntroWeb, "IntroWeb.vki", 0, 0, false);
    Gui(SFs::IntroCopyright, "IntroCopyright.vki", 0, 0, false);
    Gui(SFs::IntroKestoVarlun, "IntroKestoVarlun.vki");
    Gui(SFs::IntroCreatedBy, "IntroCreatedBy.vki");
    Gui(SFs::IntroSquareBlue, "IntroSquareBlue.vki");
    Gui(SFs::IntroSquareGreen, "IntroSquareGreen.vki");
}

void Perfiles() {
    XF::CargarJugadores();
    // The profile used last is current only while its slot is in use: one deleted
    // after it was chosen, or a value that is not a number or names no slot, gives
    // the lowest slot in use (none in use: no current profile). So a deleted profile
    // never comes back and play always saves into a profile that exists.
    const std::optional<int16_t> id = EnteroDeTexto(mKRUT::LeerINI(IniJuego(), "Player", "LastPlayerId"));
    // The range test keeps id within 0 to 9 before it is used to index J::Jugadores.
    if (id && *id >= 0 && *id <= 9 && J::Jugadores[static_cast<size_t>(*id)].EnUso != FALSO) {
        J::JugadorActual = J::Jugadores[static_cast<size_t>(*id)];
        return;
    }
    // Reset first, so that when no slot is in use the current profile is a default tJugador.
    J::JugadorActual = tJugador{};
    // The first slot in use in array order wins.
    for (const tJugador& j : J::Jugadores)
        if (j.EnUso != FALSO) {
            J::JugadorActual = j;
            return;
        }
}

}  // namespace

// Every path ends in '/', so callers append file names directly.
void InicializarRutas() {
    const std::string base = plat::CarpetaPrograma();
    J::RutaImagenesJuego = base + "Data/Image/Game/";
    J::RutaImagenesGUI = base + "Data/Image/GUI/";
    J::RutaGuardado = base + "Data/Save/";
    J::RutaNiveles = base + "Data/Levels/";
    J::RutaSonidosJuego = base + "Data/Sound/Game/";
    J::RutaSonidosGUI = base + "Data/Sound/GUI/";
    J::RutaMusicaJuego = base + "Data/Music/Game/";
    J::RutaMusicaGUI = base + "Data/Music/GUI/";
}

void Procesar() {
    // FramesEnEstado 0 marks the first step in the state. Setting it to 1 keeps this block from
    // running again until the state is entered anew.
    if (mKRSE::FramesEnEstado == 0) {
        mKRIN::PonerRaton(760, 550, FALSO);  // a fixed place of the desktop
        Paso = 1;
        mKRSE::FramesEnEstado = 1;
    }
    // The batch runs before the increment, so Paso 1 loads nothing, and Paso 25 runs Ajustes on
    // the 25th step.
    CargarDatosBasicos();
    Paso = static_cast<int16_t>(Paso + 1);
    // Paso stops at 100: the bar then ends at x 500, even if the state lingers after the change
    // requested at step 99.
    if (Paso > 100) Paso = 100;
    // Runs only while the application is active; in this state it does nothing.
    if (mKRSE::AppActiva) ActualizarBotones();
}

void CargarDatosBasicos() {
    switch (Paso) {
        case 25: Ajustes(); break;
        case 35: PiezasPanel(); break;
        case 40: FuenteYMarcos(); break;
        case 45: Titulos(); break;
        case 55: Intros(); break;
        case 70:
            SPs::CrearPrototiposBotones();
            SPs::CrearPrototipoBotonPerfil();
            SPs::CrearPrototipoBotonIntro();
            break;
        case 75: Perfiles(); break;
        // -1 marks that no row of the high-score table is newly entered, so no row is highlighted
        // as new.
        case 80:
            XF::CargarPuntuaciones();
            J::FilaPuntuacionNueva = -1;
            break;
        case 99: mKRSE::CambiarEstado(EST_INTRO_QUENORLI, 0); break;
        default: break;
    }
}

void Dibujar() {
    tImagen& bb = mKRSE::BackBuffer;
    MarcoPantalla::Relleno(255, 255, 255);
    auto caja = [&](int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t color) {
        mKRIM::DibujarPrimitiva(bb, 3, x1, y1, x2, y2, 0, 0, FALSO, 1, 0, VERDADERO, color);
    };
    // Two full-width lines, each 2 pixels tall, frame the bar: a blue one above and a green one
    // below.
    caja(0, 250, 800, 252, XF::ColorSistema(0, 132, 255));
    caja(0, 348, 800, 350, XF::ColorSistema(0, 214, 107));
    const int32_t naranja = XF::ColorSistema(255, 140, 16);
    // Two 2 by 2 orange marks at x 290 and x 508 show where the bar starts and ends.
    caja(290, 299, 292, 301, naranja);
    caja(508, 299, 510, 301, naranja);
    // The bar grows 2 pixels per step from x 300. At Paso 50 it reaches 400, and at Paso 100 it
    // reaches 500, just short of the end mark.
    caja(300, 299, 300 + 2 * Paso, 301, naranja);
    ActualizarBotones();
    MarcoPantalla::Etiqueta("EstCargandoDatos");
}

void ActualizarBotones() {}
void DibujarBotones() {}

void InicializarColores() {
    // Seven fairy colours, each given as a base, a light and a dark variant at the same index,
    // followed by twelve interface colours.
    J::ColorHada = {{{255, 0, 0}, {255, 156, 0}, {255, 255, 0}, {0, 183, 0}, {0, 223, 223}, {30, 35, 255},
                     {202, 0, 202}}};
    J::ColorHadaClaro = {{{255, 119, 119}, {255, 193, 100}, {255, 255, 168}, {0, 221, 0}, {62, 255, 255},
                          {119, 119, 255}, {232, 0, 232}}};
    J::ColorHadaOscuro = {{{198, 0, 0}, {221, 133, 0}, {240, 210, 0}, {0, 147, 0}, {0, 179, 179}, {0, 0, 183},
                           {149, 0, 149}}};
    J::ColorGUI = {{{0, 130, 255}, {40, 160, 255}, {100, 180, 255}, {140, 200, 255}, {0, 210, 110},
                    {0, 244, 122}, {72, 255, 146}, {166, 255, 202}, {255, 140, 20}, {255, 170, 50},
                    {255, 180, 100}, {255, 200, 130}}};
}

void InicializarBotones() {
    // A fresh button (with its own sound voice), then its place, size and caption.
    auto boton = [](clsBoton& b, int32_t x, int32_t y, int32_t w, int32_t h, const char* texto) {
        b = clsBoton{};
        // Half the width and height are passed as well, for example 40 and 14 for an 80 by 28
        // button.
        b.Inicializar(x, y, w, h, w / 2, h / 2, VERDADERO, VERDADERO, texto, 0, FALSO, 1.0f, 0.0f, 0.2f);
    };
    boton(J::BotonesIntroQuenorli[0], 400, 586, 80, 28, "ok");
    boton(J::BotonesIntroKestoVarlun[0], 400, 586, 80, 28, "ok");

    auto& menu = J::BotonesMenuPrincipal;
    boton(menu[0], 580, 95, 260, 30, "Play!");
    // Index 1 has no button of its own: it exists hidden and disabled, far off the
    // playfield, so it is never drawn, highlighted or pressed.
    boton(menu[1], -10000, -10000, 260, 30, "");
    menu[1].Visible = FALSO;
    menu[1].Habilitado = FALSO;
    boton(menu[2], 580, 205, 260, 30, "How to play");
    boton(menu[3], 580, 245, 260, 30, "Options");
    boton(menu[4], 580, 285, 260, 30, "High Scores");
    boton(menu[5], 580, 355, 260, 30, "Talk To Us");
    boton(menu[6], 580, 395, 260, 30, "More Free Games");
    boton(menu[7], 580, 435, 260, 30, "Credits");
    boton(menu[8], 580, 505, 260, 30, "Quit");
    // Index 9 sits apart from the column at x 580 and has a smaller size.
    boton(menu[9], 290, 460, 206, 26, "cambia usuario");

    boton(J::BotonesCambioUsuario[0], 320, 465, 120, 30, "New");
    boton(J::BotonesCambioUsuario[1], 480, 465, 120, 30, "Delete");
    boton(J::BotonesCambioUsuario[2], 320, 515, 120, 30, "Accept");
    boton(J::BotonesCambioUsuario[3], 480, 515, 120, 30, "Cancel");
    boton(J::BotonesNuevoJuegoCargarJuego[0], 400, 345, 260, 30, "Continue game");
    boton(J::BotonesNuevoJuegoCargarJuego[1], 400, 395, 260, 30, "New Game");
    boton(J::BotonesDificultad[0], 400, 315, 120, 30, "Casual");
    boton(J::BotonesDificultad[1], 400, 365, 120, 30, "Normal");
    boton(J::BotonesDificultad[2], 400, 415, 120, 30, "Expert");
    boton(J::BotonesAyuda[0], 150, 500, 120, 30, "OK");
    boton(J::BotonesCreditos[0], 250, 565, 260, 30, "Back To Menu");
    boton(J::BotonesCreditos[1], 550, 565, 260, 30, J::INVITACION_WEB);
    boton(J::BotonesSalir[0], 400, 330, 120, 30, "Yes");
    boton(J::BotonesSalir[1], 400, 370, 120, 30, "No");
    boton(J::BotonesPuntuacionesMaximas[0], 400, 535, 120, 30, "OK");
    boton(J::BotonesHablanos[0], 400, 495, 260, 30, "Tell something");
    boton(J::BotonesHablanos[1], 400, 545, 260, 30, "Maybe later, thanks");
    boton(J::BotonesOpciones[0], 400, 485, 260, 30, "OK");
    boton(J::BotonesOpciones[1], 240, 250, 40, 40, "-");
    boton(J::BotonesOpciones[2], 560, 250, 40, 40, "+");
    boton(J::BotonesOpciones[3], 240, 360, 40, 40, "-");
    boton(J::BotonesOpciones[4], 560, 360, 40, 40, "+");
    boton(J::BotonesMapaProgreso[0], 725, 565, 70, 40, "Go!");
    boton(J::BotonesOrlipedia[0], 150, 500, 120, 30, "OK");
    boton(J::BotonesInternetWeb[0], 400, 420, 260, 30, "OK, continue");
    boton(J::BotonesInternetWeb[1], 400, 460, 260, 30, "Cancel");
    boton(J::BotonesInternetTalk[0], 400, 420, 260, 30, "OK, continue");
    boton(J::BotonesInternetTalk[1], 400, 460, 260, 30, "Cancel");
    boton(J::BotonesJugando[0], 45, 570, 70, 40, "Menu");
    boton(J::BotonesJugando[1], 755, 570, 70, 40, "Quit!");
    boton(J::BotonesFinalNivel[0], 400, 500, 260, 30, "Start next level");
    boton(J::BotonesFinalNivel[1], 400, 540, 260, 30, "Go to main menu");
    boton(J::BotonesFinalJuego[0], 400, 275, 260, 30, "visit the web");
    boton(J::BotonesFinalJuego[1], 400, 335, 260, 30, "continue");
    boton(J::BotonesRepiteNivel[0], 400, 500, 260, 30, "Repeat level");
    boton(J::BotonesRepiteNivel[1], 400, 540, 260, 30, "Go to main menu");
    boton(J::BotonesCargandoDatos[0], 400, 510, 120, 30, "PLAY!");
    boton(J::BotonesDebug[0], 400, 200, 200, 20, "Volver");
    boton(J::BotonesDebug[1], 400, 225, 200, 20, "Salir");
    boton(J::BotonesDebug[2], 400, 300, 200, 20, "Ir a Jugando");
    boton(J::BotonesEditor[0], 100, 10, 200, 20, "Main menu");
    boton(J::BotonesCambioUsuarioNuevo[0], 400, 465, 120, 30, "Accept");
    boton(J::BotonesCambioUsuarioNuevo[1], 400, 515, 120, 30, "Cancel");
    boton(J::BotonesCambioUsuarioBorrar[0], 400, 465, 120, 30, "Yes");
    boton(J::BotonesCambioUsuarioBorrar[1], 400, 515, 120, 30, "No");
    boton(J::BotonesCambioUsuarioAceptar[0], 400, 490, 120, 30, "OK");
    boton(J::BotonesJuegoPausado[0], 400, 345, 260, 30, "Resume game");
    boton(J::BotonesMenuMini[0], 400, 240, 260, 30, "Return to game");
    boton(J::BotonesMenuMini[1], 400, 280, 260, 30, "Options");
    boton(J::BotonesMenuMini[2], 400, 320, 260, 30, "Help");
    boton(J::BotonesMenuMini[3], 400, 360, 260, 30, "Main menu");
    boton(J::BotonesJuegoGuardado[0], 400, 455, 120, 30, "OK");
    boton(J::BotonesCambioUsuarioListaLlena[0], 400, 490, 120, 30, "OK");
}

// Paso is set to 1 again on the next entry in any case.
void Reiniciar() { Paso = 0; }

}  // namespace mEstCargandoDatosBasicos
