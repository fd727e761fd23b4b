// The in-game menu (state 44000): back to the level, options, help, or the main menu.
#pragma once

#include <cstdint>

namespace mEstMenuMini {


// The four procedures of every screen: one logic step, one drawing pass, and the
// screen's own button update and drawing (called only by the two above).
void Procesar();
void Dibujar();
void ActualizarBotones();
void DibujarBotones();

// Restores the module's start values (tests start from here).
void Reiniciar();

}  // namespace mEstMenuMini
