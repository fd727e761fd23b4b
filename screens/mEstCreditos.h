// The credits (state 9000): an endless scroll of logos and credit lines between a
// fixed banner and bottom bar, with side columns running up; the right mouse button
// held makes both four times as fast.
#pragma once

#include <cstdint>

namespace mEstCreditos {

// Upward shift of the side columns (wraps above 159 to 0) and of the scrolling
// credits layer (starts at -520, wraps above 1640 to -600), in pixels.
extern float DesplazamientoFondo;
extern float DesplazamientoTexto;

// The four procedures of every screen: one logic step, one drawing pass, and the
// screen's own button update and drawing (called only by the two above).
void Procesar();
void Dibujar();
void ActualizarBotones();
void DibujarBotones();

// Restores the module's start values (tests start from here).
void Reiniciar();

}  // namespace mEstCreditos
