// A sound device that plays nothing and remembers every value it was sent.
// A buffer plays from Reproducir until the test ends it (Terminar) or it is
// stopped; a wave file loads when the mixer would open it (SeAbre).
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/SoundDevice.h"

namespace fakes {

// What the mixer opens: anything the path names but a folder (a device or a pipe too).
inline bool SeAbre(const std::string& ruta) {
    std::error_code e;
    return std::filesystem::exists(ruta, e) && !std::filesystem::is_directory(ruta, e);
}

class FakeSoundDevice : public plat::SoundDevice {
public:
    struct Buffer {
        int32_t Sonido = 0;      // the loaded buffer it was duplicated from (itself for a loaded one)
        std::string Ruta;        // file of a loaded buffer
        int32_t Volumen = 0;     // last values received
        int32_t Pan = 0;
        int32_t Hercios = 0;
        int32_t Posicion = 0;
        bool Sonando = false;
        bool Bucle = false;
        bool Liberado = false;
        int32_t Reproducciones = 0;
    };

    bool Abrir() override;
    void Cerrar() override { abierto_ = false; }
    int32_t CrearVacio() override;
    int32_t Cargar(const std::string& ruta) override;
    int32_t Duplicar(int32_t buffer) override;
    void Liberar(int32_t buffer) override;
    void PonerVolumen(int32_t buffer, int32_t centesimasDb) override;
    void PonerPan(int32_t buffer, int32_t pan) override;
    void PonerFrecuencia(int32_t buffer, int32_t hz) override;
    void Reproducir(int32_t buffer, bool bucle) override;
    void Parar(int32_t buffer) override;
    void PonerPosicion(int32_t buffer, int32_t posicion) override;
    bool Sonando(int32_t buffer) override;

    // Test controls.
    bool HayDispositivo = true;  // what Abrir answers
    bool Abierto() const { return abierto_; }
    void Terminar(int32_t buffer);  // the buffer's sound ends
    void TerminarTodos();
    // The buffer's record (a blank one for an unknown id).
    const Buffer& Datos(int32_t buffer) const;
    bool Existe(int32_t buffer) const { return buffers_.count(buffer) != 0; }
    // Buffers currently playing.
    int32_t Sonandos() const;
    void Reiniciar();

private:
    bool abierto_ = false;
    int32_t siguiente_ = 1;
    std::map<int32_t, Buffer> buffers_;
};

}  // namespace fakes
