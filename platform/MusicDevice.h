// The music device: music files played as streams or as module music on
// handles, with per-handle frequency, volume and pan, looping, and global volumes.
#pragma once

#include <cstdint>
#include <string>

namespace plat {

// Kinds of the global volumes.
constexpr int32_t VOLUMEN_GLOBAL_MUESTRAS = 4;
constexpr int32_t VOLUMEN_GLOBAL_STREAMS = 5;
constexpr int32_t VOLUMEN_GLOBAL_MODULOS = 6;

class MusicDevice {
public:
    virtual ~MusicDevice() = default;
    // The library version word (2 in the low word, 1 in the high word).
    virtual int32_t Version() = 0;
    // Starts the output; false when there is no usable device.
    virtual bool Iniciar() = 0;
    // A handle for the file as a stream or as module music; 0 on failure.
    virtual int32_t CrearStream(const std::string& ruta) = 0;
    virtual int32_t CargarModulo(const std::string& ruta) = 0;
    virtual void LiberarStream(int32_t handle) = 0;
    virtual void LiberarModulo(int32_t handle) = 0;
    // The handle's own sample rate in Hz (0 for an unknown handle).
    virtual int32_t FrecuenciaPropia(int32_t handle) = 0;
    // Frequency in Hz, volume 0 to 100, pan -100 (left) to 100 (right).
    virtual void PonerAtributos(int32_t handle, int32_t hz, int32_t volumen, int32_t pan) = 0;
    virtual void PonerBucle(int32_t handle, bool bucle) = 0;
    virtual void Reproducir(int32_t handle, bool reiniciar) = 0;
    // A global volume 0 to 100 of one kind (VOLUMEN_GLOBAL_*).
    virtual void PonerVolumenGlobal(int32_t tipo, int32_t volumen) = 0;
    virtual void Finalizar() = 0;
};

}  // namespace plat
