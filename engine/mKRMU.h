// The music master volume. Music itself plays through the audio library wrapper
// (mKRBASS); this module keeps the engine's own music volume.
#pragma once

#include <cstdint>

#include "engine/mKRUT.h"

namespace mKRMU {

// The current-music record: no segment ever plays; its volume is never set.
struct tMusicaActual {
    int32_t Segmento = 0;
    int16_t Volumen = 0;
};

extern int16_t Volumen;           // 0 to 100
extern tMusicaActual MusicaActual;
extern int32_t VolumenMaestro;    // the last master level set, in hundredths of a decibel

void InicializarMusica();
// Clamped in the caller's variable. While the render window is inactive (a volume
// kept aside in VolumenGuardado) it only replaces the kept volume.
void VolumenMusica(tEnteroRef volumen);

void Reiniciar();

}  // namespace mKRMU
