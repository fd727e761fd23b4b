// The frame every screen follows, written once.
//
// A screen is a state module (mEst and its name) with four procedures: Procesar (one
// logic step), Dibujar (one drawing pass), ActualizarBotones and DibujarBotones (its
// buttons, called only by the two above). Its logic step does, in this order:
//
//   1. First step (mKRSE::FramesEnEstado = 0): the menu music "Main.vkm" on channel 0
//      (it runs on untouched when it already plays there), the screen's own one-time
//      set-up, then FramesEnEstado := 1.
//   2. Button update: ActualizarBotones, only while the render window is active
//      (mKRSE::AppActiva). While it is not, the buttons keep their last state.
//   3. Button actions: only while no change of screen is pending (mKRSE::CuentaCambio
//      = -1), every pressed button in array order, index 0 first; as a rule an action
//      writes J::EstadoRetorno when it opens a shared screen and asks for the next
//      screen with a delay of 20 steps. A later request in the same step wins.
//
// A press acts in the step of the mouse-down (or of Enter on the highlighted button),
// not on release; during the countdown the same press is seen again but ignored.
//
// Its drawing pass: its own picture, then DibujarBotones, then, only while
// J::MostrarDepuracion is set, its name ("Est" and the screen's name) in red system-font
// text at (400, 10). Nothing is drawn after the name.
//
// With the helpers below a screen that follows the frame exactly reads:
//
//   void Procesar() {
//       MarcoPantalla::Paso(J::BotonesSalir, ActualizarBotones, [](int i) {
//           if (i == 1) MarcoPantalla::IrA(J::EstadoRetorno);
//       });
//   }
//   void Dibujar() {
//       MarcoPantalla::Fondo();
//       MarcoPantalla::Texto("Really quit?", 400, 230);
//       DibujarBotones();
//       MarcoPantalla::Etiqueta("EstSalir");
//   }
//
// The return-state protocol. The shared screens (help, options, quit, the web-page
// notice of the maker's home page, the game-saved notice, the debug state) decide where
// to go from J::EstadoRetorno, which whoever opens them writes in the same step as its
// request (AbrirCompartida). Writers: the debug key F2 (the current state), play's
// "Quit!" (20000), the main menu's help, options, web-page and quit buttons (3000), the
// difficulty buttons (7000), the credits' web button (3000), level finished (21000),
// game finished (22000), level lost (23000), the in-game menu's options, help and main
// menu (44000). Readers: debug "Volver" and quit "No" go to the value itself; help "OK"
// (7000 -> 15000, 44000 -> 44000, else 3000); options "OK" (44000 -> 44000, else 3000);
// web-page "Cancel" (22000 -> 22000, else 3000); game saved "OK" (44000, 23000, 21000 ->
// 3000; 20000 -> 10000; anything else stays). No reader changes the value.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/mKRSE.h"

struct tImagen;

namespace MarcoPantalla {

// The delay of every button transition between screens.
constexpr int32_t RETARDO_CAMBIO = 20;

// ---- The logic step -----------------------------------------------------------

// True in the first step of a screen (mKRSE::FramesEnEstado = 0).
bool EsPrimerPaso();
// The menu music: "Main.vkm" of the menu-music folder, stream, channel 0, volume 100,
// pan 0, frequency 100 %, looped; nothing happens when that file already plays there.
void MusicaMenu();
// Ends the first step's set-up: mKRSE::FramesEnEstado := 1.
void TerminarPrimerPaso();
// Step 1 of the frame: in the first step only, the menu music (when `musica`), then
// `preparar` (when given), then FramesEnEstado := 1. True when it ran.
bool PrimerPaso(bool musica = true, void (*preparar)() = nullptr);
// Step 2: `actualizar` (the screen's ActualizarBotones) only while the window is active.
void ActualizarSiActiva(void (*actualizar)());
// No change of screen is pending (mKRSE::CuentaCambio = -1): buttons may act.
bool SinCambioPendiente();
// Asks for the next screen (mKRSE::CambiarEstado), by default after 20 steps.
void IrA(int32_t estado, int32_t retardo = RETARDO_CAMBIO);
// Opens a shared screen: J::EstadoRetorno := retorno, then IrA(estado).
void AbrirCompartida(int32_t estado, int32_t retorno);

// Step 3: only while no change is pending, accion(i) for every pressed button of the
// array, in index order.
template <class Botones, class Accion>
void Acciones(Botones& botones, Accion&& accion) {
    if (!SinCambioPendiente()) return;
    for (std::size_t i = 0; i < std::size(botones); ++i) {
        if (botones[i].Pulsado) accion(static_cast<int>(i));
    }
}

// The whole logic step of a screen that follows the frame exactly: steps 1 to 3 with
// the menu music and the optional one-time set-up `preparar`.
template <class Botones, class Accion>
void Paso(Botones& botones, void (*actualizar)(), Accion&& accion, void (*preparar)() = nullptr) {
    PrimerPaso(true, preparar);
    ActualizarSiActiva(actualizar);
    Acciones(botones, accion);
}

// ---- The drawing pass ---------------------------------------------------------

// Screen text in the main font, spacing 2, scale 1 by 1, opacity 1, into the back
// buffer. alineacionH 0 centres on x, -1 starts at x; alineacionV 0 centres on y, -1
// puts the top at y.
void Texto(const std::string& texto, int32_t x, int32_t y, int16_t alineacionH = 0, int16_t alineacionV = 0);
// A panel with all four corner kinds 0: colour 0 to 2, light 0 or 1.
void Panel(int32_t x, int32_t y, int32_t ancho, int32_t alto, int16_t color, int32_t luz = 1);
// The backdrop most screens begin with: (-20, -20), 840 by 640, colour 1, light 1.
void Fondo();
// An image drawn whole with its hot-spot at (x, y), scale 1, opacity 1.
void Imagen(tImagen& imagen, int32_t x, int32_t y);
// The whole back buffer filled with one colour (components 0 to 255).
void Relleno(int16_t r, int16_t g, int16_t b);
// The last thing a screen draws: its name at (400, 10) in red, only in debug display
// (the text is made only then).
void Etiqueta(std::string_view nombre);

// The profile panel layout: the backdrop of the profile list, the new-profile dialog
// and the delete confirmation, with the heading at (280, 160) (none when empty, as on
// the two profile notices).
void PanelesPerfil(const std::string& encabezado);
// A profile notice: the profile panels without a heading and the message centred on
// x 400, one line every 20 pixels from y 240.
void AvisoPerfil(std::initializer_list<const char*> lineas);

// A name as shown: leading and trailing blanks (and never-assigned NUL bytes) removed.
std::string SinBlancos(const std::string& texto);

}  // namespace MarcoPantalla
