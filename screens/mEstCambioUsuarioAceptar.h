// The no-profile-selected notice (state 42000): "Accept" on the profile list with no
// row selected shows it; "OK" returns to the list.
#pragma once

#include <cstdint>

namespace mEstCambioUsuarioAceptar {

// The four procedures of every screen: one logic step, one drawing pass, and the
// screen's own button update and drawing (called only by the two above).
void Procesar();
void Dibujar();
void ActualizarBotones();
void DibujarBotones();

// Restores the module's start values (tests start from here).
void Reiniciar();

}  // namespace mEstCambioUsuarioAceptar
