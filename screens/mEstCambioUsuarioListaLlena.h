// The profile-list-full notice (state 46000): "New" on the profile list with all ten
// slots in use shows it; "OK" returns to the list.
#pragma once

#include <cstdint>

namespace mEstCambioUsuarioListaLlena {

// The four procedures of every screen: one logic step, one drawing pass, and the
// screen's own button update and drawing (called only by the two above).
void Procesar();
void Dibujar();
void ActualizarBotones();
void DibujarBotones();

// Restores the module's start values (tests start from here).
void Reiniciar();

}  // namespace mEstCambioUsuarioListaLlena
