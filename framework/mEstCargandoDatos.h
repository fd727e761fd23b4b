// The game-data loading state (24000), entered once after the intros: over its
// first 99 logic steps it loads the 75 levels, the images of play, the map, the
// end screens and the help pages, the map dots and the sounds of play, with a
// progress bar; then it offers "PLAY!", which leads to the new-profile screen when
// no profile is in use and to the main menu otherwise.
#pragma once

#include <cstdint>

namespace mEstCargandoDatos {

// The loading step: 1 on the state's first step, one more per step, at most 100.
extern int16_t Paso;

void Procesar();
void Dibujar();
void ActualizarBotones();
void DibujarBotones();

// The batch of the current Paso (25 to 75 in steps of 5 but 80 to 90, then 95, 99).
void CargarDatos();
// Fills J::PosicionesMapa with the 75 dots of the progress map.
void InicializarPosicionesMapa();
// The 75 level files of J::RutaNiveles into N::Niveles (a missing file leaves its slot).
void CargarNiveles();

void Reiniciar();

}  // namespace mEstCargandoDatos
