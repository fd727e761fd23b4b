// The web-page notice (state 18000) shown before the maker's home page is opened:
// "OK, continue" opens the page (and the notice stays), "Cancel" returns to the
// game-finished screen when that opened it, else to the main menu.
#pragma once

#include <cstdint>

namespace mEstInternetWeb {

// The four procedures of every screen: one logic step, one drawing pass, and the
// screen's own button update and drawing (called only by the two above).
void Procesar();
void Dibujar();
void ActualizarBotones();
void DibujarBotones();

// Restores the module's start values (tests start from here).
void Reiniciar();

}  // namespace mEstInternetWeb
