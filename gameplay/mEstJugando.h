// The playing screen (state 20000): the level in progress.
//
// Procesar runs one 20 ms step of play: pause on focus loss, the in-game menu, speed
// mode and its reward, the simulation of the fairies (ActualizarJuego), the wave
// advance, the end of the level, the bonus stars and their effects, the slow-down and
// banner timers, the rolling score and the two buttons. Dibujar draws the screen.
// The level itself is prepared beforehand by XF::CargarNivelActual (the progress map
// or the editor's test play); entering this state never prepares it again.
#pragma once

#include <cstdint>

#include "platform/Basico.h"

namespace mEstJugando {

// The state contract.
void Procesar();
void Dibujar();
void ActualizarBotones();
void DibujarBotones();

// One step of the fairies: entry, movement, highlight and clicks, meetings, leaving,
// faces. Called by Procesar once per step.
void ActualizarJuego();

// Parts of Dibujar, in the order it calls them.
void DibujarHadas();
void DibujarMensajeBonus();
void DibujarInterfaz();
// The bars, level name, score plate, rainbow and bottle, as the editor preview shows them too.
void DibujarMarcador();

// The pair count at which the current wave ends (0 once past the last wave).
int32_t ParejasParaCambiarOla();

// The screen keeps its state in J and N; nothing of its own to restore.
void Reiniciar();

}  // namespace mEstJugando
