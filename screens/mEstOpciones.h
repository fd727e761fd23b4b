// The options screen (state 14000): the sound-effect and music volumes, each with a
// slider that follows the pointer while the left button is held on it and "-" / "+"
// buttons that step it by 5. Every change applies at once and is written to Game.ini.
#pragma once

#include <cstdint>

namespace mEstOpciones {

// The four procedures of every screen: one logic step, one drawing pass, and the
// screen's own button update and drawing (called only by the two above).
void Procesar();
void Dibujar();
void ActualizarBotones();
void DibujarBotones();

// Restores the module's start values (tests start from here).
void Reiniciar();

}  // namespace mEstOpciones
