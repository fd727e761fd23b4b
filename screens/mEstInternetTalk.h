// The feedback-page notice (state 19000) shown before the feedback page is opened:
// "OK, continue" opens the page (and the notice stays), "Cancel" returns to the main menu.
#pragma once

#include <cstdint>

namespace mEstInternetTalk {

// The four procedures of every screen: one logic step, one drawing pass, and the
// screen's own button update and drawing (called only by the two above).
void Procesar();
void Dibujar();
void ActualizarBotones();
void DibujarBotones();

// Restores the module's start values (tests start from here).
void Reiniciar();

}  // namespace mEstInternetTalk
