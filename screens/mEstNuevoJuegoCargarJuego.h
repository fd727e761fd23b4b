// The continue-or-new-game question (state 6000): resume the profile's saved game on the
// progress map, or start a new one at the difficulty choice.
#pragma once

#include <cstdint>

namespace mEstNuevoJuegoCargarJuego {


// The four procedures of every screen: one logic step, one drawing pass, and the
// screen's own button update and drawing (called only by the two above).
void Procesar();
void Dibujar();
void ActualizarBotones();
void DibujarBotones();

// Restores the module's start values (tests start from here).
void Reiniciar();

}  // namespace mEstNuevoJuegoCargarJuego
