// The audio library wrapper: channel slots each playing one music file (a
// stream or module music) with volume, pan, frequency and looping, one global
// music volume, and release. Every procedure but the table set-up does nothing
// without a sound device (mKRSE::AudioDisponible).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/mKRUT.h"

struct tCanal {
    int32_t Handle = 0;
    std::string Fichero;
    int16_t Tipo = 0;        // 1 stream, 2 module music
    int16_t Volumen = 0;
    int16_t Frecuencia = 0;
    int16_t Pan = 0;
    int16_t Bucle = 0;       // -1 loops
};

namespace mKRBASS {

constexpr int16_t TIPO_STREAM = 1;
constexpr int16_t TIPO_MODULO = 2;

extern std::vector<tCanal> Canales;
extern int16_t NumCanales;
extern int16_t Volumen;

// The largest music file handed to the device (the game's longest tune is 1.4 MB).
constexpr uint64_t TAMANO_MAXIMO_MUSICA = 64u << 20;

void Inicializar(int16_t numCanales);
// A file that is missing or no regular file of at most TAMANO_MAXIMO_MUSICA bytes
// leaves the slot silent. Volume, pan and frequency are clamped in the caller's variables, and the pan
// is negated there too (the library's sides are the other way round).
void Reproducir(const std::string& fichero, int16_t tipo, int16_t canal, tEnteroRef volumen, tEnteroRef pan,
                tEnteroRef frecuencia, int16_t bucle);
// Clamped in the caller's variable. While the render window is inactive (a volume
// kept aside in VolumenGuardado) it only replaces the kept volume.
void FijarVolumen(tEnteroRef volumen);
void Finalizar();

void Reiniciar();

}  // namespace mKRBASS
