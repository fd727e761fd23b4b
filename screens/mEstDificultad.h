// The difficulty choice (state 7000): Casual, Normal or Expert, then the help page, whose
// "OK" leads on to the progress map.
#pragma once

#include <cstdint>

namespace mEstDificultad {


// The four procedures of every screen: one logic step, one drawing pass, and the
// screen's own button update and drawing (called only by the two above).
void Procesar();
void Dibujar();
void ActualizarBotones();
void DibujarBotones();

// Restores the module's start values (tests start from here).
void Reiniciar();

}  // namespace mEstDificultad
