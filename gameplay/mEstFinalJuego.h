// The game-finished screen (state 22000): the score enters the high-score table when
// it reaches the tenth row, the saved game of the profile is cleared, and the closing
// story is shown over the rising stars. "visit the web" opens the web-page notice,
// "continue" the high-score table.
#pragma once

#include <cstdint>

namespace mEstFinalJuego {

// True once this finished game's score has been offered to the table; coming back
// from the web-page notice does not enter it a second time. Cleared when a level is
// started from the progress map and when play asks for this screen.
extern bool PuntuacionRegistrada;

void Procesar();
void Dibujar();
void ActualizarBotones();
void DibujarBotones();

// Enters J::Diamantes into J::Puntuaciones when it reaches row 9, sorts, renumbers,
// sets J::FilaPuntuacionNueva and writes HighScores.dat.
void RegistrarPuntuacion();

void Reiniciar();

}  // namespace mEstFinalJuego
