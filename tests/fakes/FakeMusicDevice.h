// A music device that plays nothing and remembers every call it received.
// A file loads when the mixer would open it (SeAbre); every handle's own rate is
// 44100 Hz unless a test says otherwise.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/MusicDevice.h"

namespace fakes {

class FakeMusicDevice : public plat::MusicDevice {
public:
    struct Musica {
        std::string Ruta;
        int32_t Tipo = 0;  // 1 stream, 2 module
        int32_t FrecuenciaPropia = 44100;
        int32_t Hercios = 0, Volumen = -1, Pan = 0;
        bool Bucle = false;
        int32_t Reproducciones = 0;
        bool Liberada = false;
    };
    // A release call: which kind of release and on which handle.
    struct Liberacion {
        int32_t Tipo;  // 1 stream release, 2 module release
        int32_t Handle;
    };

    int32_t Version() override { return 65538; }
    bool Iniciar() override { iniciada_ = HayDispositivo; return iniciada_; }
    int32_t CrearStream(const std::string& ruta) override { return Crear(ruta, 1); }
    int32_t CargarModulo(const std::string& ruta) override { return Crear(ruta, 2); }
    void LiberarStream(int32_t handle) override;
    void LiberarModulo(int32_t handle) override;
    int32_t FrecuenciaPropia(int32_t handle) override;
    void PonerAtributos(int32_t handle, int32_t hz, int32_t volumen, int32_t pan) override;
    void PonerBucle(int32_t handle, bool bucle) override;
    void Reproducir(int32_t handle, bool reiniciar) override;
    void PonerVolumenGlobal(int32_t tipo, int32_t volumen) override { globales_[tipo] = volumen; }
    void Finalizar() override { finalizada_ = true; }

    // Test controls and records.
    bool HayDispositivo = true;
    bool Iniciada() const { return iniciada_; }
    bool Finalizada() const { return finalizada_; }
    const Musica& Datos(int32_t handle) const;
    Musica& Editar(int32_t handle) { return musicas_[handle]; }
    const std::vector<Liberacion>& Liberaciones() const { return liberaciones_; }
    // The global volume of a kind (-1 never set).
    int32_t VolumenGlobal(int32_t tipo) const;
    void Reiniciar();

private:
    int32_t Crear(const std::string& ruta, int32_t tipo);
    bool iniciada_ = false, finalizada_ = false;
    int32_t siguiente_ = 1;
    std::map<int32_t, Musica> musicas_;
    std::vector<Liberacion> liberaciones_;
    std::map<int32_t, int32_t> globales_;
};

}  // namespace fakes
