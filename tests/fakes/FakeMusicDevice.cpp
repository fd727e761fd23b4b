/*
 * Records what the game asks of its music device, without playing anything. Crear hands out
 * handles from a counter that starts at 1, and only for paths SeAbre accepts, so 0 marks a refused
 * load. Each handle's record lives in musicas_. The setters and Reproducir change a record only
 * for a known handle, and Datos answers a blank record for any other.
 */
#include "tests/fakes/FakeMusicDevice.h"

#include "platform/Files.h"
#include "tests/fakes/FakeSoundDevice.h"

namespace fakes {

int32_t FakeMusicDevice::Crear(const std::string& ruta, int32_t tipo) {
    // A refused path takes no handle: a missing file followed by an existing one gives the
    // existing one handle 1.
    if (!SeAbre(plat::RutaNativa(ruta))) return 0;
    Musica m;
    m.Ruta = ruta;
    m.Tipo = tipo;
    musicas_[siguiente_] = m;
    return siguiente_++;
}

void FakeMusicDevice::LiberarStream(int32_t handle) {
    // Logged even for an unknown handle; a known record stays, marked Liberada, so tests can still
    // read it afterwards.
    liberaciones_.push_back({1, handle});
    if (auto it = musicas_.find(handle); it != musicas_.end()) it->second.Liberada = true;
}

void FakeMusicDevice::LiberarModulo(int32_t handle) {
    liberaciones_.push_back({2, handle});
    if (auto it = musicas_.find(handle); it != musicas_.end()) it->second.Liberada = true;
}

int32_t FakeMusicDevice::FrecuenciaPropia(int32_t handle) {
    auto it = musicas_.find(handle);
    // An unknown handle reports 0, not the record's default of 44100.
    return it == musicas_.end() ? 0 : it->second.FrecuenciaPropia;
}

void FakeMusicDevice::PonerAtributos(int32_t handle, int32_t hz, int32_t volumen, int32_t pan) {
    auto it = musicas_.find(handle);
    if (it == musicas_.end()) return;
    it->second.Hercios = hz;
    it->second.Volumen = volumen;
    it->second.Pan = pan;
}

void FakeMusicDevice::PonerBucle(int32_t handle, bool bucle) {
    if (auto it = musicas_.find(handle); it != musicas_.end()) it->second.Bucle = bucle;
}

void FakeMusicDevice::Reproducir(int32_t handle, bool) {
    if (auto it = musicas_.find(handle); it != musicas_.end()) ++it->second.Reproducciones;
}

const FakeMusicDevice::Musica& FakeMusicDevice::Datos(int32_t handle) const {
    static const Musica vacia;
    auto it = musicas_.find(handle);
    return it == musicas_.end() ? vacia : it->second;
}

int32_t FakeMusicDevice::VolumenGlobal(int32_t tipo) const {
    auto it = globales_.find(tipo);
    return it == globales_.end() ? -1 : it->second;
}

void FakeMusicDevice::Reiniciar() {
    HayDispositivo = true;
    iniciada_ = finalizada_ = false;
    siguiente_ = 1;
    musicas_.clear();
    liberaciones_.clear();
    globales_.clear();
}

}  // namespace fakes
