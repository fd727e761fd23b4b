// The main menu (state 3000): greets the current profile and leads to play, help, options,
// high scores, talk to us, the web-page notice, credits, quit and the profile list.
#pragma once

#include <cstdint>

namespace mEstMenuPrincipal {


// The four procedures of every screen: one logic step, one drawing pass, and the
// screen's own button update and drawing (called only by the two above).
void Procesar();
void Dibujar();
void ActualizarBotones();
void DibujarBotones();

// Restores the module's start values (tests start from here).
void Reiniciar();

}  // namespace mEstMenuPrincipal
