// The developer screen (state 30000), opened by F2 in debug mode: back to the screen
// it came from, end the program, or go to play. Flat boxes and system-font captions;
// its buttons neither animate nor sound.
#pragma once

#include <cstdint>

namespace mEstDebug {

// The four procedures of every screen: one logic step, one drawing pass, and the
// screen's own button update and drawing (called only by the two above).
void Procesar();
void Dibujar();
void ActualizarBotones();
void DibujarBotones();

// Restores the module's start values (tests start from here).
void Reiniciar();

}  // namespace mEstDebug
