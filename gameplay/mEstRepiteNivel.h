// The level-lost screen (state 23000): tells the player the level must be played again,
// shows the diamond penalty play has already taken, and offers to repeat the level or to
// save and go to the main menu. Grey stars fall over a grey picture.
#pragma once

#include <cstdint>

namespace mEstRepiteNivel {


// The four procedures of every screen: one logic step, one drawing pass, and the
// screen's own button update and drawing (called only by the two above).
void Procesar();
void Dibujar();
void ActualizarBotones();
void DibujarBotones();

// Restores the module's start values (tests start from here).
void Reiniciar();

}  // namespace mEstRepiteNivel
