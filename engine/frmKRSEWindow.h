// The windowed render window, and the handlers it shares with the full-screen one.
//
// Its load handler starts the whole engine and enters the main loop, which never
// returns. Afterwards the window only delivers input: key-down/up into
// mKRSE::Teclas, typed characters into the profile name being entered, mouse
// buttons on the render picture into mKRSE::Raton; it runs two 50 ms timers
// (system cursor visibility, keep-on-top) and answers close requests (the
// windowed one refuses to close).
//
// It carries the developer controls, drawn over the picture while visible. The
// engine's dispatcher sets the Visible flags; the click handlers are hooks the
// level editor installs. A click on a visible control never reaches mKRSE::Raton.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/Basico.h"
#include "platform/Display.h"

namespace frmKRSEWindow {

// Ids of the two timers on the display.
constexpr int32_t TMR_CURSOR_VISIBLE = 1;
constexpr int32_t TMR_SIEMPRE_VISIBLE = 2;
constexpr uint32_t INTERVALO_TIMERS = 50;

// ---- Developer controls (positions in pixels of the picture) ----
extern plat::ControlSuperpuesto Command1;  // "Editor"
extern plat::ControlSuperpuesto Command2;  // "MuestraPareja"
extern plat::ControlSuperpuesto Command3;  // "ir a nivel"
extern plat::ControlSuperpuesto Command4;  // "Simula Fin Nivel"
extern plat::ControlSuperpuesto Command6;  // "borrar"
extern plat::ControlSuperpuesto Command7;  // "LogNivelesDiseño"
extern plat::ControlSuperpuesto txtTempMapa;
extern plat::ControlSuperpuesto ttt;

// Click handlers of the buttons (empty: a click does nothing).
extern std::function<void()> Command1_Click;
extern std::function<void()> Command2_Click;
extern std::function<void()> Command3_Click;
extern std::function<void()> Command4_Click;
extern std::function<void()> Command6_Click;
extern std::function<void()> Command7_Click;

// The profile name being typed, which the typed-character handler edits: the
// game's own fields (the name field has the focus; the name so far). The game
// connects them at start-up; while they are not connected typing changes nothing.
extern Boolean* CampoNombreActivo;
extern std::string* NombreTecleado;

// Whether the display offers a mode of exactly that width, height and bits per
// pixel. The game installs its own test; this is the engine's default.
extern std::function<Boolean(int32_t, int32_t, int32_t)> ModoDeVideoDisponible;

// ---- The window's events ----
// Start-up and the main loop: never returns.
[[noreturn]] void Form_Load();
// Start-up without the main loop (everything Form_Load does before entering it).
void Cargar();
void Form_KeyDown(int32_t keyCode, int32_t shift);
void Form_KeyUp(int32_t keyCode, int32_t shift);
void Form_KeyPress(int32_t& keyAscii);
void picRender_MouseDown(int32_t button, int32_t shift, float x, float y);
void picRender_MouseUp(int32_t button, int32_t shift, float x, float y);
// Refuses to close: cancel = 1.
void Form_QueryUnload(int16_t& cancel, int16_t unloadMode);
void tmrCursorVisible_Timer();
void tmrSiempreVisible_Timer();
// Starts or stops the keep-on-top timer (the web-page screens stop it while a page opens).
void HabilitarSiempreVisible(Boolean habilitado);

// ---- Shared with the full-screen window ----
// The start-up of either render window, before the main loop.
void CargarVentana(bool pantallaCompleta);
// Routes one display event to the handlers of the render window in use.
void ProcesarEvento(const plat::Evento& e);
// Whether the render window in use is the full-screen one.
bool EsPantallaCompleta();

// Start values: controls hidden, no hooks, no window loaded.
void Reiniciar();

}  // namespace frmKRSEWindow
