// Sound effects: wave files loaded into buffers once and played through a pool
// of slots, each play a copy with its own volume, pan and frequency, under one
// master effects volume. Every procedure does nothing without a sound device
// (mKRSE::AudioDisponible).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/mKRUT.h"
#include "platform/Basico.h"

// A sound buffer: a handle on the sound device, 0 = none.
using tBufferSonido = int32_t;

struct tCanalSonido {
    tBufferSonido Buffer = 0;
    int16_t Volumen = 0;
    int16_t Pan = 0;
    int16_t Frecuencia = 0;
};

// The shared buffer description and wave format every buffer is made with.
struct tDescripcionBuffer {
    int32_t lFlags = 0;
    int32_t lBufferBytes = 0;
    int32_t lReserved = 0;
};
struct tFormatoOnda {
    int16_t nFormatTag = 0;
    int16_t nChannels = 0;
    int32_t lSamplesPerSec = 0;
    int32_t lAvgBytesPerSec = 0;
    int16_t nBlockAlign = 0;
    int16_t nBitsPerSample = 0;
    int16_t nSize = 0;
    int32_t lExtra = 0;
};

namespace mKRSO {

extern Boolean DS;                            // the sound device is open
extern tDescripcionBuffer DescripcionBuffer;
extern tFormatoOnda FormatoOnda;
extern int16_t Volumen;                       // master effects volume 0 to 100
extern int16_t NumCanales;
extern std::vector<tCanalSonido> Canales;     // slots 0 to NumCanales - 1

// Opens the sound device and fills the shared description and format; false
// (and nothing filled) when there is no device. The engine's sound set-up calls
// it and keeps the result in mKRSE::AudioDisponible.
Boolean AbrirDispositivo();
void CerrarDispositivo();

void CrearCanales(int16_t n);
// The largest sound file handed to the device: the game's longest effect is under
// 20 KB, and the mixer may keep an effect at 16 times its file's size.
constexpr uint64_t TAMANO_MAXIMO_SONIDO = 4u << 20;
// sonido = a buffer from the wave file; 0, so that the sound stays silent, when the
// file is missing or is no regular file of at most TAMANO_MAXIMO_SONIDO bytes.
void CargarSonido(tBufferSonido& sonido, const std::string& fichero);
// Volume, pan and frequency are clamped in the caller's variables.
void ReproducirSonido(tBufferSonido sonido, tEnteroRef volumen, tEnteroRef pan, tEnteroRef frecuencia);
void VolumenSonido(tEnteroRef volumen);

// The decibel rule: volume v under master m in hundredths of a decibel.
int32_t Decibelios(int16_t volumen, int16_t maestro);
// The frequency rule: percent of the shared format's rate, in Hz, 100 to 100000.
int32_t Hercios(int16_t frecuencia);

// Buffer operations for owners of their own buffer (the on-screen buttons).
// Each does nothing without audio or for buffer 0.
tBufferSonido CrearBufferVacio();
tBufferSonido DuplicarBuffer(tBufferSonido sonido);
void LiberarBuffer(tBufferSonido& buffer);
void PonerVolumenBuffer(tBufferSonido buffer, int32_t centesimasDb);
void PonerPanBuffer(tBufferSonido buffer, int32_t pan);
void PonerFrecuenciaBuffer(tBufferSonido buffer, int32_t hz);
void ReproducirBuffer(tBufferSonido buffer);
void PararBuffer(tBufferSonido buffer);
void PonerPosicionBuffer(tBufferSonido buffer, int32_t posicion);
// 1 while playing, 0 otherwise.
int32_t EstadoBuffer(tBufferSonido buffer);

void Reiniciar();

}  // namespace mKRSO
