// The profile list (state 5000): lists the profiles in use, lets the player pick one
// with the mouse and offers "New", "Delete", "Accept" and "Cancel".
#pragma once

#include <cstdint>

namespace mEstCambioUsuario {

// The four procedures of every screen: one logic step, one drawing pass, and the
// screen's own button update and drawing (called only by the two above).
void Procesar();
void Dibujar();
void ActualizarBotones();
void DibujarBotones();

// Restores the module's start values (tests start from here).
void Reiniciar();

}  // namespace mEstCambioUsuario
