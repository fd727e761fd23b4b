// The engine core: start, the endless main loop with its fixed 20 ms logic step,
// the numbered state machine, the frame counter, the engine stop, the debug key
// chord, unit and rectangle routines, and the set-up and release of the display,
// the sound device and the music master volume.
//
// Every module of the game includes this header: it also holds the state codes.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/Basico.h"

// Defined with the image routines (engine/mKRIM.h) and the input routines
// (engine/mKRIN.h); include those headers to use the fields of these records.
struct tImagen;
struct tAccion;

// ---- State codes: every screen of the game is a numbered state -------------
// Reachable both as mKRSE::EST_JUGANDO and as plain EST_JUGANDO.
#define KRSE_ESTADOS(X) \
    X(EST_INTRO_QUENORLI, 1000) \
    X(EST_INTRO_KESTOVARLUN, 2000) \
    X(EST_MENU_PRINCIPAL, 3000) \
    X(EST_CAMBIO_USUARIO, 5000) \
    X(EST_NUEVO_JUEGO_CARGAR_JUEGO, 6000) \
    X(EST_DIFICULTAD, 7000) \
    X(EST_AYUDA, 8000) \
    X(EST_CREDITOS, 9000) \
    X(EST_SALIR, 10000) \
    X(EST_PUNTUACIONES_MAXIMAS, 11000) \
    X(EST_HABLANOS, 12000) \
    X(EST_OPCIONES, 14000) \
    X(EST_MAPA_PROGRESO, 15000) \
    X(EST_ORLIPEDIA, 16000) \
    X(EST_INTERNET_WEB, 18000) \
    X(EST_INTERNET_TALK, 19000) \
    X(EST_JUGANDO, 20000) \
    X(EST_FINAL_NIVEL, 21000) \
    X(EST_FINAL_JUEGO, 22000) \
    X(EST_REPITE_NIVEL, 23000) \
    X(EST_CARGANDO_DATOS, 24000) \
    X(EST_DEBUG, 30000) \
    X(EST_EDITOR, 31000) \
    X(EST_CAMBIO_USUARIO_NUEVO, 40000) \
    X(EST_CAMBIO_USUARIO_BORRAR, 41000) \
    X(EST_CAMBIO_USUARIO_ACEPTAR, 42000) \
    X(EST_JUEGO_PAUSADO, 43000) \
    X(EST_MENU_MINI, 44000) \
    X(EST_JUEGO_GUARDADO, 45000) \
    X(EST_CAMBIO_USUARIO_LISTA_LLENA, 46000) \
    X(EST_CARGANDO_DATOS_BASICOS, 50000) \
    /* end */

namespace mKRSE {
#define KRSE_DEFINIR_ESTADO(nombre, valor) constexpr int32_t nombre = valor;
KRSE_ESTADOS(KRSE_DEFINIR_ESTADO)
#undef KRSE_DEFINIR_ESTADO
}  // namespace mKRSE
#define KRSE_USAR_ESTADO(nombre, valor) using mKRSE::nombre;
KRSE_ESTADOS(KRSE_USAR_ESTADO)
#undef KRSE_USAR_ESTADO

// The saved volumes while the render window is inactive (-1 = nothing saved):
// the music volume of mKRMU and the audio-library volume of mKRBASS. The step
// routine of the engine core saves and restores them; a volume set while one is
// saved replaces the saved one and leaves the music silent.
namespace mKRMU {
extern int16_t VolumenGuardado;
}
namespace mKRBASS {
extern int16_t VolumenGuardado;
}

namespace mKRSE {

// A form or picture box of the render window as the window system keeps it:
// place and size in twips, the caption (forms only) and whether it is shown.
struct tVentana {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Width = 0;
    int32_t Height = 0;
    std::string Caption;
    Boolean Visible = FALSO;
};

// The game hooks: app/ installs them (mKRUS), the engine calls them.
// The engine never includes a header of the game; it reaches it only here.
struct tGanchos {
    void (*ActualizarEstado)() = nullptr;         // once per logic step
    void (*DibujarEstado)() = nullptr;            // once per pass, from mKRIM::DibujarFrame
    void (*DefinirAccionesJuego)() = nullptr;     // from mKRIN::InicializarEntrada
    void (*ActualizarAccionesJuego)() = nullptr;  // from mKRIN::ActualizarEntrada
    void (*VentanasHerramienta)() = nullptr;      // once per pass, after the events: the editor windows
};
extern tGanchos Ganchos;

// ---- State machine ----------------------------------------------------------
extern int32_t EstadoActual;         // current state code; 0 before the first step
extern int32_t EstadoFuturo;         // state asked for by the last CambiarEstado; 0 after the switch
extern int32_t CuentaCambio;         // steps left before the switch; -1 = nothing pending
extern int32_t CuentaCambioInicial;  // delay of the pending request; -1 after the switch
extern int32_t FramesEnEstado;       // steps completed in the current state; 0 on its first step

// ---- Timing and counters (milliseconds of the tick count) -------------------
extern int32_t PeriodoPaso;       // length of a logic step (20)
extern int32_t UltimoPaso;        // tick at which the last counted step began
extern int32_t Frames;            // passes since the last sample
extern int32_t FPS;               // passes in the last full sample
extern int32_t UltimaMuestraFPS;  // tick of the last sample

// ---- Flags ------------------------------------------------------------------
extern Boolean AppActiva;         // the render window is the active window
extern Boolean ModoDebug;         // debug mode: only the debug key chord sets it
extern Boolean AudioDisponible;   // the sound device opened; all audio is silent without it
extern Boolean PantallaCompleta;  // video mode 4: the display runs at the window's size
extern Boolean CursorWindows;     // show the system cursor everywhere (debug overlay on)

extern std::string Version;       // "05.11.11"

// ---- Window and geometry (pixels unless stated) -----------------------------
extern tVentana Formulario;     // the render window in use (twips)
extern tVentana ControlVisual;  // its picture picVisual (twips)
extern tVentana ControlRender;  // its picture picRender (twips)
extern RECT RectFormulario;
extern int32_t AnchoModo, AltoModo;
extern RECT RectVisual;
extern int32_t AnchoVisual, AltoVisual;
extern RECT RectRender;
extern int32_t AnchoPantalla, AltoPantalla;  // back-buffer size, 800 by 600
extern RECT RectVentana;                     // on-screen rectangle of picRender, refreshed every pass
extern int32_t AnchoEscritorio, AltoEscritorio, BitsEscritorio;
extern int32_t ModoVideo;                    // 1 window, 3 full screen on the desktop, 4 full screen 800x600
extern int32_t TwipsPorPixelX, TwipsPorPixelY;  // the display's whole twips per pixel (15 at 96 dpi)

// ---- Input tables (states: 0 up, 1 down, 2 released since the last step) ----
extern std::array<int32_t, 256> Teclas;   // by virtual-key code
extern std::array<int32_t, 6> Raton;      // 1 left, 2 right, 3 middle; 4, 5 pointer x, y
inline int32_t& RatonX() { return Raton[4]; }
inline int32_t& RatonY() { return Raton[5]; }
extern std::array<tAccion, 11> Acciones;  // the game's input actions (app/mKRUS)

// ---- Surfaces ---------------------------------------------------------------
extern tImagen Primaria;    // the screen
extern tImagen BackBuffer;  // the 800x600 RGB565 image every drawing call targets

// ---- Debug overlay ----------------------------------------------------------
extern std::array<std::string, 10> LineasDepuracion;

// ---- Procedures -------------------------------------------------------------
int32_t TwipsAPixelesX(int32_t valor);
int32_t TwipsAPixelesY(int32_t valor);
int32_t PixelesATwipsX(int32_t valor);
int32_t PixelesATwipsY(int32_t valor);
RECT CrearRect(int32_t izquierda, int32_t arriba, int32_t derecha, int32_t abajo);

// Asks for the next screen: it takes effect `frames` steps later (0 and 1 both
// mean the next step). A second call before the switch replaces the first.
void CambiarEstado(int32_t estado, int32_t frames);

void ContarFPS();
void InicializarEngine();
[[noreturn]] void BuclePrincipal();
void PasoEngine();

// Ends the program through plat::S().salir. Under the headless host salir only
// records the call, so this returns there.
void FinalizarEngine();

// Display, sound device and music master volume: set-up and release.
void InicializarDirectDraw();
void FinalizarDirectDraw();
void InicializarDirectSound();
void FinalizarDirectSound();
void InicializarDirectMusic();
void FinalizarDirectMusic();

// One logic step without the clock: focus, inactive-window clearing and volumes,
// the pending state change, input, the debug chord and the state's update.
void PasoLogico();
// What the main loop does before its first pass: key and mouse tables cleared, clock read.
void PrepararBucle();
// One pass of the main loop: the steps due, the frame count, drawing, presenting, events.
void PasadaBucle();

// The debug code the chord asks for, for the given day of the month and month.
std::string CodigoDepuracion(int dia, int mes);

// Restores every variable above to its start value (the hooks are kept).
void Reiniciar();

}  // namespace mKRSE
