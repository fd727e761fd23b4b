// The maker's logo intro (state 1000): intro music, the logo over a tiled background with
// two columns of squares scrolling upwards; it passes to the designer's intro after 501 steps or on "ok".
#pragma once

#include <cstdint>

namespace mEstIntroQuenorli {

// Steps shown (0 to 20000) and the scroll offset of the squares (0 to 199).
extern int16_t Contador;
extern int16_t Desplazamiento;

// The four procedures of every screen: one logic step, one drawing pass, and the
// screen's own button update and drawing (called only by the two above).
void Procesar();
void Dibujar();
void ActualizarBotones();
void DibujarBotones();

// Restores the module's start values (tests start from here).
void Reiniciar();

}  // namespace mEstIntroQuenorli
