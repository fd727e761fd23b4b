// The game hooks: where the engine meets the game. The eleven input actions,
// the per-step update dispatch (state logic, debug keys, developer buttons,
// frame-rate watchdog) and the per-pass draw dispatch (state, cursor, screen
// corners, debug overlay).
#pragma once

#include <cstdint>

namespace mKRUS {

// Input actions of the game, elements of mKRSE::Acciones.
constexpr int ACC_F2 = 0;            // debug state (debug mode only)
constexpr int ACC_F1 = 1;            // debug overlay toggle (debug mode only)
constexpr int ACC_ARRIBA = 2;        // move the button selection back
constexpr int ACC_ABAJO = 3;         // move the button selection forward
constexpr int ACC_ENTER = 4;         // press the selected button
constexpr int ACC_IZQ_LENTO = 5;     // left button, slow repeat
constexpr int ACC_IZQ_RAPIDO = 6;    // left button, fast repeat
constexpr int ACC_DERECHO = 7;       // right button
constexpr int ACC_ESPACIO = 8;       // speed mode (Space or middle button)
constexpr int ACC_CTRL = 9;          // speed mode (Ctrl)
constexpr int ACC_ESC = 10;          // in-game menu

void DefinirAccionesJuego();
void ActualizarAccionesJuego();
void ActualizarEstado();
void DibujarEstado();

// Installs the four procedures above as the engine's hooks (mKRSE::Ganchos).
void InstalarGanchos();

// The module keeps no state of its own: this (re)installs the hooks.
void Reiniciar();

}  // namespace mKRUS
