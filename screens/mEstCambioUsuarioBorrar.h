// The delete-profile confirmation (state 41000): "Yes" frees the slot of the profile
// list's selected row (only its in-use flag) and rewrites Players.dat; both answers
// return to the profile list.
#pragma once

#include <cstdint>

namespace mEstCambioUsuarioBorrar {

// The four procedures of every screen: one logic step, one drawing pass, and the
// screen's own button update and drawing (called only by the two above).
void Procesar();
void Dibujar();
void ActualizarBotones();
void DibujarBotones();

// Restores the module's start values (tests start from here).
void Reiniciar();

}  // namespace mEstCambioUsuarioBorrar
