// The sound-effect and music devices on SDL2_mixer. Both share one mixer output,
// opened on first use; with no usable sound device the dummy driver is used, so
// the game runs silent. The mixer decodes the music; the effects are mixed in, and
// every volume applied, by the game's own post-mix hook, at full resolution and ramped,
// and the sum is limited under full scale.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/MusicDevice.h"
#include "platform/SoundDevice.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace platsdl {

// Opens the mixer output once; true when it is open.
bool AbrirMezclador();

// The most decoded audio one sound may take at the mixer's format: 8 MB, some 47 s
// at 44100 Hz 16-bit stereo (the game's longest sound takes 0.3 MB). A sound that
// would take more is refused before it is decoded; a copy played slower than its
// own rate keeps at most this much of its start.
constexpr uint64_t BYTES_MAXIMOS_SONIDO = 8u << 20;
// The bytes the wave at `ruta` takes once the mixer has loaded it at its format,
// told by its chunks alone (see OndaRIFF.h); -1 when it is no wave the mixer reads.
// A sound loads only when this is at most BYTES_MAXIMOS_SONIDO.
int64_t LongitudDecodificada(const std::string& ruta);
// The resampled copies a sound keeps besides the ones playing: those of the rates
// it played at last.
constexpr int COPIAS_POR_SONIDO = 4;

class SonidoSDL : public plat::SoundDevice {
public:
    ~SonidoSDL() override;
    bool Abrir() override;
    void Cerrar() override;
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

    // The decoded audio held now, in bytes: each loaded sound once, with its copies.
    uint64_t BytesDecodificados() const;

private:
    struct Onda;  // one loaded sound and its copies resampled per rate
    struct Buffer {
        std::shared_ptr<Onda> onda;
        int32_t volumen = 0, pan = 0, hercios = 11025;
    };
    Mix_Chunk* ChunkPara(Buffer& b);
    void Podar(Onda& onda, const Mix_Chunk* guardar);
    // The buffer's volume and pan to what it plays now.
    void Aplicar(int32_t buffer, const Buffer& b);
    bool abierto_ = false;
    int32_t siguiente_ = 1;
    std::map<int32_t, Buffer> buffers_;
};

class MusicaSDL : public plat::MusicDevice {
public:
    ~MusicaSDL() override;
    int32_t Version() override { return 65538; }
    bool Iniciar() override;
    int32_t CrearStream(const std::string& ruta) override { return Cargar(ruta); }
    int32_t CargarModulo(const std::string& ruta) override { return Cargar(ruta); }
    void LiberarStream(int32_t handle) override { Liberar(handle); }
    void LiberarModulo(int32_t handle) override { Liberar(handle); }
    int32_t FrecuenciaPropia(int32_t handle) override;
    void PonerAtributos(int32_t handle, int32_t hz, int32_t volumen, int32_t pan) override;
    void PonerBucle(int32_t handle, bool bucle) override;
    void Reproducir(int32_t handle, bool reiniciar) override;
    void PonerVolumenGlobal(int32_t tipo, int32_t volumen) override;
    void Finalizar() override;

private:
    struct Pieza {
        Mix_Music* musica = nullptr;
        int32_t volumen = 100;
        bool bucle = false;
    };
    int32_t Cargar(const std::string& ruta);
    void Liberar(int32_t handle);
    void AplicarVolumen();
    int32_t siguiente_ = 1;
    std::map<int32_t, Pieza> piezas_;
    int32_t sonando_ = 0;
    int32_t global_ = 100;
};

}  // namespace platsdl
