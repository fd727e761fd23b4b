/*
 * Keeps a record per buffer id in buffers_ instead of playing sound. CrearVacio, Cargar and
 * Duplicar share one counter starting at 1, so 0 is left for refusals. A duplicate copies its
 * source's Sonido and Ruta but none of its playback values. A released buffer keeps its record and
 * refuses Reproducir and Duplicar, but the other setters still change it.
 */
#include "tests/fakes/FakeSoundDevice.h"

#include "platform/Files.h"

namespace fakes {

bool FakeSoundDevice::Abrir() {
    abierto_ = HayDispositivo;
    return abierto_;
}

int32_t FakeSoundDevice::CrearVacio() {
    buffers_[siguiente_] = Buffer{};
    return siguiente_++;
}

int32_t FakeSoundDevice::Cargar(const std::string& ruta) {
    // Only a path SeAbre accepts loads; a refused one takes no id.
    if (!SeAbre(plat::RutaNativa(ruta))) return 0;
    Buffer b;
    b.Ruta = ruta;
    // A loaded buffer names itself as its source: the first load gets id 1 and Sonido 1, and a
    // Duplicar of it gets id 2, also with Sonido 1.
    b.Sonido = siguiente_;
    buffers_[siguiente_] = b;
    return siguiente_++;
}

int32_t FakeSoundDevice::Duplicar(int32_t buffer) {
    auto it = buffers_.find(buffer);
    if (it == buffers_.end() || it->second.Liberado) return 0;
    Buffer b;
    b.Sonido = it->second.Sonido;
    b.Ruta = it->second.Ruta;
    buffers_[siguiente_] = b;
    return siguiente_++;
}

void FakeSoundDevice::Liberar(int32_t buffer) {
    auto it = buffers_.find(buffer);
    if (it == buffers_.end()) return;
    it->second.Liberado = true;
    // Releasing also stops the buffer, so Sonandos no longer counts it.
    it->second.Sonando = false;
}

void FakeSoundDevice::PonerVolumen(int32_t buffer, int32_t v) {
    if (auto it = buffers_.find(buffer); it != buffers_.end()) it->second.Volumen = v;
}
void FakeSoundDevice::PonerPan(int32_t buffer, int32_t p) {
    if (auto it = buffers_.find(buffer); it != buffers_.end()) it->second.Pan = p;
}
void FakeSoundDevice::PonerFrecuencia(int32_t buffer, int32_t hz) {
    if (auto it = buffers_.find(buffer); it != buffers_.end()) it->second.Hercios = hz;
}
void FakeSoundDevice::Reproducir(int32_t buffer, bool bucle) {
    auto it = buffers_.find(buffer);
    if (it == buffers_.end() || it->second.Liberado) return;
    it->second.Sonando = true;
    it->second.Bucle = bucle;
    ++it->second.Reproducciones;
}
void FakeSoundDevice::Parar(int32_t buffer) {
    if (auto it = buffers_.find(buffer); it != buffers_.end()) it->second.Sonando = false;
}
void FakeSoundDevice::PonerPosicion(int32_t buffer, int32_t posicion) {
    if (auto it = buffers_.find(buffer); it != buffers_.end()) it->second.Posicion = posicion;
}
bool FakeSoundDevice::Sonando(int32_t buffer) {
    auto it = buffers_.find(buffer);
    return it != buffers_.end() && it->second.Sonando;
}

// The test's way to end a sound: the same as Parar, so Bucle and Reproducciones keep their values.
void FakeSoundDevice::Terminar(int32_t buffer) { Parar(buffer); }
void FakeSoundDevice::TerminarTodos() {
    for (auto& [id, b] : buffers_) b.Sonando = false;
}

const FakeSoundDevice::Buffer& FakeSoundDevice::Datos(int32_t buffer) const {
    static const Buffer vacio;
    auto it = buffers_.find(buffer);
    return it == buffers_.end() ? vacio : it->second;
}

int32_t FakeSoundDevice::Sonandos() const {
    int32_t n = 0;
    for (const auto& [id, b] : buffers_) n += b.Sonando ? 1 : 0;
    return n;
}

void FakeSoundDevice::Reiniciar() {
    HayDispositivo = true;
    abierto_ = false;
    siguiente_ = 1;
    buffers_.clear();
}

}  // namespace fakes
