// The start-up loading state (50000), the first state of a run: over its first 99
// logic steps it sets the folders, volumes, game name and window caption, the
// palette and every screen's buttons, and loads the main font, the interface
// images, the button prototypes, the profiles and the high scores, one batch at
// fixed steps, while a progress line grows. Then it hands over to the maker's intro.
#pragma once

#include <cstdint>

namespace mEstCargandoDatosBasicos {

// The loading step: 1 on the state's first step, one more per step, at most 100.
extern int16_t Paso;

void Procesar();
void Dibujar();
// The state has no buttons: both do nothing.
void ActualizarBotones();
void DibujarBotones();

// The batch of the current Paso (25, 35, 40, 45, 55, 70, 75, 80, 99; others do nothing).
void CargarDatosBasicos();
// Fills the palette J::ColorHada, J::ColorHadaClaro, J::ColorHadaOscuro, J::ColorGUI.
void InicializarColores();
// Creates and places every screen's buttons.
void InicializarBotones();
// Sets the eight data folders of J from the program folder.
void InicializarRutas();

void Reiniciar();

}  // namespace mEstCargandoDatosBasicos
