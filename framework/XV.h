// Statistics of the last played level: written by play, read by the design log.
// All zero at start-up; play and level loading add to them, the developer tools reset them.
#pragma once

#include <cstdint>

namespace XV {

// ---- gameplay block (statistics of play) -----------------------------------
extern int16_t AguaPosibleTotal;   // water the level can give, set by every level load
extern int16_t ParejasIncorrectas; // +1 per wrong pair
extern int32_t Segundos;           // +1 per logic step of play
extern int32_t PuntosHadas;        // diamonds of correct pairs
extern int32_t PuntosBonus;        // diamonds of bonus stars
extern int32_t PuntosTurbo;        // diamonds of speed mode
// ---- end of gameplay block --------------------------------------------------

void Reiniciar();

}  // namespace XV
