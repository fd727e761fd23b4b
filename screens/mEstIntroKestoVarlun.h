// The designer's intro (state 2000): a still credit picture on the intro background, then
// game-data loading after 501 steps or on "ok".
#pragma once

#include <cstdint>

namespace mEstIntroKestoVarlun {

// Steps shown (0 to 20000).
extern int16_t Contador;

// The four procedures of every screen: one logic step, one drawing pass, and the
// screen's own button update and drawing (called only by the two above).
void Procesar();
void Dibujar();
void ActualizarBotones();
void DibujarBotones();

// Restores the module's start values (tests start from here).
void Reiniciar();

}  // namespace mEstIntroKestoVarlun
