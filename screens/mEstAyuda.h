// The help page (state 8000): three paragraphs, each with a small timed demonstration, the
// fairy queen and one "OK" that goes where the opener's return state says.
#pragma once

#include <cstdint>

namespace mEstAyuda {

// The demonstration clock: 0 after the first step's set-up, then one per step; it runs
// 1 to 300 after entry and then -50 to 300 over and over.
extern int16_t ContadorDemo;

// The four procedures of every screen: one logic step, one drawing pass, and the
// screen's own button update and drawing (called only by the two above).
void Procesar();
void Dibujar();
void ActualizarBotones();
void DibujarBotones();

// Restores the module's start values (tests start from here).
void Reiniciar();

}  // namespace mEstAyuda
