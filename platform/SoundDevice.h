// The sound-effect device: short wave files in buffers, each buffer playing on
// its own voice with its own volume, pan and frequency.
//
// Buffers are handles (0 = none). Units: volume in hundredths of a decibel
// (-10000 silent to 0 full), pan in hundredths of a decibel of attenuation of the
// opposite side (-10000 left only to 10000 right only), frequency in Hz.
#pragma once

#include <cstdint>
#include <string>

namespace plat {

class SoundDevice {
public:
    virtual ~SoundDevice() = default;
    // Opens the device; false when there is none (the game then runs silent).
    virtual bool Abrir() = 0;
    virtual void Cerrar() = 0;
    // A silent buffer that reports "not playing".
    virtual int32_t CrearVacio() = 0;
    // A buffer with the wave file's sound; 0 when the file is missing or unreadable.
    virtual int32_t Cargar(const std::string& ruta) = 0;
    // A new buffer sharing the sound of `buffer`, with its own voice (0 for none).
    virtual int32_t Duplicar(int32_t buffer) = 0;
    virtual void Liberar(int32_t buffer) = 0;
    virtual void PonerVolumen(int32_t buffer, int32_t centesimasDb) = 0;
    virtual void PonerPan(int32_t buffer, int32_t pan) = 0;
    virtual void PonerFrecuencia(int32_t buffer, int32_t hz) = 0;
    virtual void Reproducir(int32_t buffer, bool bucle) = 0;
    virtual void Parar(int32_t buffer) = 0;
    virtual void PonerPosicion(int32_t buffer, int32_t posicion) = 0;
    virtual bool Sonando(int32_t buffer) = 0;
};

}  // namespace plat
