/*
 * Defines the six play statistics declared in XV.h, each starting at zero; Reiniciar sets all six
 * back to zero.
 */
#include "framework/XV.h"

namespace XV {

int16_t AguaPosibleTotal = 0;
int16_t ParejasIncorrectas = 0;
int32_t Segundos = 0;
int32_t PuntosHadas = 0;
int32_t PuntosBonus = 0;
int32_t PuntosTurbo = 0;

void Reiniciar() {
    AguaPosibleTotal = 0;
    ParejasIncorrectas = 0;
    Segundos = 0;
    PuntosHadas = 0;
    PuntosBonus = 0;
    PuntosTurbo = 0;
}

}  // namespace XV
