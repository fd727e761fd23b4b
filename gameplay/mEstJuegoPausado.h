// The pause screen (state 43000): opened by play whenever the render window loses the
// focus; only "Resume game" ends it.
#pragma once

#include <cstdint>

namespace mEstJuegoPausado {


// The four procedures of every screen: one logic step, one drawing pass, and the
// screen's own button update and drawing (called only by the two above).
void Procesar();
void Dibujar();
void ActualizarBotones();
void DibujarBotones();

// Restores the module's start values (tests start from here).
void Reiniciar();

}  // namespace mEstJuegoPausado
