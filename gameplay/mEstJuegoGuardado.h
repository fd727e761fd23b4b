// The game-saved notice (state 45000): tells the player by name that the game is saved;
// its "OK" goes where J::EstadoRetorno says. It saves nothing itself, and when the last
// write of Players.dat failed it says that the game is not saved.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace mEstJuegoGuardado {

// The eight lines the notice shows, top to bottom (the second is the player's name).
std::array<std::string, 8> Lineas();

// The four procedures of every screen: one logic step, one drawing pass, and the
// screen's own button update and drawing (called only by the two above).
void Procesar();
void Dibujar();
void ActualizarBotones();
void DibujarBotones();

// Restores the module's start values (tests start from here).
void Reiniciar();

}  // namespace mEstJuegoGuardado
