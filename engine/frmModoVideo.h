// The video-mode window: the program's first window.
//
// It refuses a second running copy, shows the game's name and version from
// Game.ini, finds out what the display can do, and then either opens the only
// render window that can work, or shows itself (430x430) and lets the player
// choose a window or full screen by double-clicking a picture. The choice is
// written to Game.ini (VideoMode/LastVideoModeId: "0" window, "1" full screen) and
// the picture of the mode used last time carries an orange frame.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/Basico.h"
#include "platform/Display.h"

namespace frmModoVideo {

// ---- Layout (client pixels) ----
constexpr int32_t ANCHO = 430;
constexpr int32_t ALTO = 430;
constexpr uint32_t COLOR_FONDO = 255 + 256 * 192 + 65536 * 128;  // RGB(255, 192, 128)
constexpr uint32_t COLOR_MARCO = 255 + 256 * 128;                // RGB(255, 128, 0)
constexpr RECT picTitulo{64, 16, 64 + 300, 16 + 60};
constexpr RECT picWindow{24, 88, 24 + 170, 88 + 250};
constexpr RECT picFull{240, 88, 240 + 170, 88 + 250};
constexpr RECT picTitleDown{64, 352, 64 + 300, 352 + 60};
// The labels, within picTitleDown.
constexpr RECT lblGameNameRect{16, 16, 16 + 265, 16 + 17};
constexpr RECT lblGameVersionRect{16, 32, 16 + 265, 32 + 17};
// How far the frame lies outside the picture on every side.
constexpr int32_t MARGEN_MARCO = 5;

// ---- State of the window ----
extern std::string lblGameName;     // "[ " name " ]"
extern std::string lblGameVersion;  // "[ " version " ]"
extern RECT Shape1;                 // the orange frame
extern Boolean Visible;

// What the display allows, worked out once at start-up.
struct tCondiciones {
    bool VentanaPosible = false;       // desktop of at least 801x601
    bool ModoDisponible = false;       // the display offers 800x600
    bool EscritorioCompleto = false;   // no such mode, but a desktop of at least 800x600
};
enum class tSalida {
    SinVideo,            // "Oops..." and the end
    Ventana,             // straight to the windowed render window
    PantallaCompleta,    // straight to the full-screen render window
    Elegir,              // the choice window
};
tCondiciones EvaluarPantalla(int32_t anchoEscritorio, int32_t altoEscritorio, Boolean modoDisponible);
tSalida Decidir(const tCondiciones& c);
// The frame around picWindow for exactly "0", around picFull for anything else.
RECT MarcoPara(const std::string& lastVideoModeId);
// The settings file: the save folder of the program folder.
std::string RutaGameIni();

// Opens the chosen render window (true: full screen). By default it runs that
// window's load handler, which never returns; tests install their own.
extern std::function<void(bool)> AbrirVentanaRender;

// ---- Events ----
void Form_Load();
void picWindow_DblClick();
void picFull_DblClick();
// A close request while it waits: the program ends.
void Form_QueryUnload(int16_t& cancel, int16_t unloadMode);
void ProcesarEvento(const plat::Evento& e);

// The program's start: Form_Load, then, while the choice window waits, the
// window system's events (the choice opens a render window, which never returns).
void Ejecutar();

void Reiniciar();

}  // namespace frmModoVideo
