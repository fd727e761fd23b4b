// The quit confirmation (state 10000): "Yes" ends the program, "No" returns to the
// screen held in J::EstadoRetorno.
#pragma once

#include <cstdint>

namespace mEstSalir {


// The four procedures of every screen: one logic step, one drawing pass, and the
// screen's own button update and drawing (called only by the two above).
void Procesar();
void Dibujar();
void ActualizarBotones();
void DibujarBotones();

// Restores the module's start values (tests start from here).
void Reiniciar();

}  // namespace mEstSalir
