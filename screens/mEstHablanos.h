// The talk-to-us screen (state 12000): an invitation to tell the makers an opinion,
// leading to the feedback-page notice or back to the main menu.
#pragma once

#include <cstdint>

namespace mEstHablanos {

// The four procedures of every screen: one logic step, one drawing pass, and the
// screen's own button update and drawing (called only by the two above).
void Procesar();
void Dibujar();
void ActualizarBotones();
void DibujarBotones();

// Restores the module's start values (tests start from here).
void Reiniciar();

}  // namespace mEstHablanos
