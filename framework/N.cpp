/*
 * Defines the current level and the 15 by 5 level table, and clears both.
 */
#include "framework/N.h"

namespace N {

tNivel Nivel;
std::array<std::array<tNivel, 5>, 15> Niveles;

void Reiniciar() {
    Nivel = tNivel{};
    for (auto& episodio : Niveles)
        for (auto& nivel : episodio) nivel = tNivel{};
}

}  // namespace N
