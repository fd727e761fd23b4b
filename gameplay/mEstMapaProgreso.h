// The progress map (state 15000), shown before every level: prepares the level at the
// game position, saves the progress into the current profile and Players.dat, shows the
// 75 level dots with the passed ones marked and the current one ringed, and leads to
// play or, before some levels, to their encyclopedia page first.
#pragma once

#include <cstdint>

namespace mEstMapaProgreso {

void Procesar();
void Dibujar();
void ActualizarBotones();
void DibujarBotones();
// "Go!" was pressed: ask for play, or for the encyclopedia page of this level.
void Continuar();

// True when (episode, level) has an encyclopedia page shown before it.
bool TienePaginaEnciclopedia(int32_t episodio, int32_t nivel);

void Reiniciar();

}  // namespace mEstMapaProgreso
