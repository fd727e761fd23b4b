#include "platform/sdl/AudioSDL.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/Files.h"
#include "platform/sdl/OndaRIFF.h"

namespace platsdl {

namespace {
constexpr int FRECUENCIA_SALIDA = 44100;
constexpr int32_t FRECUENCIA_BASE = 11025;  // the rate every effect is made at
bool mezcladorAbierto = false;
bool mezcladorIntentado = false;

// The format the mixer holds every sound in, as the device gave it.
struct Formato {
    int hercios = FRECUENCIA_SALIDA;
    Uint16 muestra = AUDIO_S16SYS;
    int canales = 2;
    uint32_t BytesTrama() const { return SDL_AUDIO_BITSIZE(muestra) / 8 * canales; }
};
Formato salida;

bool IntentarAbrir() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(FRECUENCIA_SALIDA, AUDIO_S16SYS, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Formato f;
    if (Mix_QuerySpec(&f.hercios, &f.muestra, &f.canales) && f.hercios > 0 && f.canales > 0) salida = f;
    return true;
}

// A copy of `original` (at the mixer's format) that sounds at hz where the
// original sounds at the base rate, made piece by piece and cut at the bound, so a
// sound slowed far down never holds more than BYTES_MAXIMOS_SONIDO; null when the
// mixer cannot convert.
Mix_Chunk* Remuestrear(const Mix_Chunk& original, int32_t hz) {
    // Playing at hz means reading the sound as if it were recorded at
    // output x hz / base and converting that back to the output rate.
    const int origen = static_cast<int>(static_cast<int64_t>(salida.hercios) * hz / FRECUENCIA_BASE);
    SDL_AudioStream* s = SDL_NewAudioStream(salida.muestra, salida.canales, origen, salida.muestra, salida.canales,
                                            salida.hercios);
    if (!s) return nullptr;
    const uint32_t trama = salida.BytesTrama();
    const uint64_t esperado = static_cast<uint64_t>(original.alen) * FRECUENCIA_BASE / hz + 1024 * trama;
    const uint32_t capacidad =
        static_cast<uint32_t>(std::min<uint64_t>(esperado, BYTES_MAXIMOS_SONIDO) / trama * trama);
    auto* datos = static_cast<Uint8*>(SDL_malloc(capacidad));
    auto* c = static_cast<Mix_Chunk*>(SDL_malloc(sizeof(Mix_Chunk)));
    if (!datos || !c) {
        SDL_free(datos);
        SDL_free(c);
        SDL_FreeAudioStream(s);
        return nullptr;
    }
    const uint32_t pieza = 16384 * trama;
    uint32_t dado = 0, hecho = 0;
    while (hecho < capacidad) {
        if (dado < original.alen) {
            const uint32_t n = std::min(pieza, original.alen - dado);
            if (SDL_AudioStreamPut(s, original.abuf + dado, static_cast<int>(n)) != 0) break;
            dado += n;
            if (dado == original.alen) SDL_AudioStreamFlush(s);
        }
        const int leidos = SDL_AudioStreamGet(s, datos + hecho, static_cast<int>(capacidad - hecho));
        if (leidos < 0) break;
        hecho += static_cast<uint32_t>(leidos);
        if (leidos == 0 && dado == original.alen) break;
    }
    SDL_FreeAudioStream(s);
    if (hecho < capacidad)
        if (auto* menos = static_cast<Uint8*>(SDL_realloc(datos, hecho > 0 ? hecho : trama))) datos = menos;
    // Owned by the mixer's own release (Mix_FreeChunk frees both allocations and
    // stops any channel still playing the copy).
    c->allocated = 1;
    c->abuf = datos;
    c->alen = hecho;
    c->volume = MIX_MAX_VOLUME;
    return c;
}
}  // namespace

bool AbrirMezclador() {
    if (mezcladorIntentado) return mezcladorAbierto;
    mezcladorIntentado = true;
    mezcladorAbierto = IntentarAbrir();
    if (!mezcladorAbierto) {
        // No usable sound device: the dummy driver keeps the game running, silent.
        std::fprintf(stderr, "Fennowick: no sound device (%s); playing silent\n", SDL_GetError());
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        mezcladorAbierto = IntentarAbrir();
    }
    return mezcladorAbierto;
}

int64_t LongitudDecodificada(const std::string& ruta) {
    SDL_RWops* rw = SDL_RWFromFile(plat::RutaNativa(ruta).c_str(), "rb");
    const int64_t bytes = rw ? LongitudDecodificada(rw, salida.hercios, salida.BytesTrama()) : -1;
    if (rw) SDL_RWclose(rw);
    return bytes;
}

// ---- Sound effects ------------------------------------------------------------------

struct SonidoSDL::Onda {
    struct Copia {
        int32_t hercios;
        Mix_Chunk* chunk;
        uint64_t uso;  // when it was last asked for: higher is later
    };
    Mix_Chunk* original = nullptr;
    std::vector<Copia> copias;  // resampled copies, owned
    uint64_t usos = 0;
    ~Onda() {
        for (const Copia& c : copias) Mix_FreeChunk(c.chunk);
        if (original) Mix_FreeChunk(original);
    }
};

SonidoSDL::~SonidoSDL() { Cerrar(); }

bool SonidoSDL::Abrir() {
    abierto_ = AbrirMezclador();
    return abierto_;
}

void SonidoSDL::Cerrar() {
    if (!abierto_) return;
    Mix_HaltChannel(-1);
    buffers_.clear();
    duenoCanal_.clear();
    abierto_ = false;
}

int32_t SonidoSDL::CrearVacio() {
    buffers_[siguiente_] = Buffer{};
    return siguiente_++;
}

int32_t SonidoSDL::Cargar(const std::string& ruta) {
    if (!abierto_) return 0;
    SDL_RWops* rw = SDL_RWFromFile(plat::RutaNativa(ruta).c_str(), "rb");
    if (!rw) return 0;  // a missing or unreadable file: that sound stays silent
    // The mixer decodes a sound whole, so its length is judged from the header first:
    // a few kilobytes of compressed silence could decode to gigabytes.
    const int64_t bytes = LongitudDecodificada(rw, salida.hercios, salida.BytesTrama());
    if (bytes < 0 || static_cast<uint64_t>(bytes) > BYTES_MAXIMOS_SONIDO) {
        std::fprintf(stderr, "Fennowick: %s %s; that sound stays silent\n", ruta.c_str(),
                     bytes < 0 ? "is no wave file the game can read" : "is longer than a sound may be");
        SDL_RWclose(rw);
        return 0;
    }
    if (SDL_RWseek(rw, 0, RW_SEEK_SET) != 0) {
        SDL_RWclose(rw);
        return 0;
    }
    Mix_Chunk* c = Mix_LoadWAV_RW(rw, 1);
    if (!c) return 0;
    // The mixer keeps the whole buffer it converted in, up to eight times the sound: only the sound stays.
    if (c->alen > 0)
        if (auto* justo = static_cast<Uint8*>(SDL_realloc(c->abuf, c->alen))) c->abuf = justo;
    Buffer b;
    b.onda = std::make_shared<Onda>();
    b.onda->original = c;
    buffers_[siguiente_] = b;
    return siguiente_++;
}

int32_t SonidoSDL::Duplicar(int32_t buffer) {
    auto it = buffers_.find(buffer);
    if (it == buffers_.end() || !it->second.onda) return 0;
    Buffer b;
    b.onda = it->second.onda;
    buffers_[siguiente_] = b;
    return siguiente_++;
}

void SonidoSDL::Liberar(int32_t buffer) {
    auto it = buffers_.find(buffer);
    if (it == buffers_.end()) return;
    if (it->second.canal >= 0) {
        if (Sonando(buffer)) Mix_HaltChannel(it->second.canal);
        duenoCanal_.erase(it->second.canal);
    }
    buffers_.erase(it);
}

void SonidoSDL::PonerVolumen(int32_t buffer, int32_t v) {
    auto it = buffers_.find(buffer);
    if (it == buffers_.end()) return;
    it->second.volumen = v;
    if (it->second.canal >= 0)
        Mix_Volume(it->second.canal, static_cast<int>(std::lround(MIX_MAX_VOLUME * std::pow(10.0, v / 2000.0))));
}

void SonidoSDL::PonerPan(int32_t buffer, int32_t pan) {
    auto it = buffers_.find(buffer);
    if (it == buffers_.end()) return;
    it->second.pan = pan;
    if (it->second.canal < 0) return;
    // The side opposite the pan is attenuated by |pan| / 100 dB.
    const Uint8 atenuado = static_cast<Uint8>(std::lround(255 * std::pow(10.0, -std::abs(pan) / 2000.0)));
    Mix_SetPanning(it->second.canal, pan > 0 ? atenuado : 255, pan < 0 ? atenuado : 255);
}

void SonidoSDL::PonerFrecuencia(int32_t buffer, int32_t hz) {
    auto it = buffers_.find(buffer);
    if (it != buffers_.end()) it->second.hercios = hz;
}

Mix_Chunk* SonidoSDL::ChunkPara(Buffer& b) {
    if (!b.onda || !b.onda->original) return nullptr;
    Onda& o = *b.onda;
    if (b.hercios == FRECUENCIA_BASE || b.hercios <= 0) return o.original;
    Mix_Chunk* c = nullptr;
    for (Onda::Copia& copia : o.copias)
        if (copia.hercios == b.hercios) {
            copia.uso = ++o.usos;
            c = copia.chunk;
        }
    if (!c) {
        c = Remuestrear(*o.original, b.hercios);
        if (!c) return o.original;
        o.copias.push_back({b.hercios, c, ++o.usos});
    }
    Podar(o, c);
    return c;
}

bool SonidoSDL::EnUso(const Mix_Chunk* c) const {
    for (int i = 0; i < canales_; ++i)
        if (Mix_Playing(i) && Mix_GetChunk(i) == c) return true;
    return false;
}

void SonidoSDL::Podar(Onda& o, const Mix_Chunk* guardar) {
    // The copies of the rates played longest ago go first; one that a channel
    // still plays stays until a later play finds it silent.
    while (o.copias.size() > static_cast<size_t>(COPIAS_POR_SONIDO)) {
        auto viejo = o.copias.end();
        for (auto it = o.copias.begin(); it != o.copias.end(); ++it)
            if (it->chunk != guardar && (viejo == o.copias.end() || it->uso < viejo->uso) && !EnUso(it->chunk))
                viejo = it;
        if (viejo == o.copias.end()) return;
        Mix_FreeChunk(viejo->chunk);
        o.copias.erase(viejo);
    }
}

uint64_t SonidoSDL::BytesDecodificados() const {
    std::vector<const Onda*> contadas;
    uint64_t total = 0;
    for (const auto& [h, b] : buffers_) {
        const Onda* o = b.onda.get();
        if (!o || std::find(contadas.begin(), contadas.end(), o) != contadas.end()) continue;
        contadas.push_back(o);
        if (o->original) total += o->original->alen;
        for (const Onda::Copia& c : o->copias) total += c.chunk->alen;
    }
    return total;
}

int SonidoSDL::CanalLibre() {
    for (int i = 0; i < canales_; ++i)
        if (!duenoCanal_.count(i)) return i;
    canales_ = canales_ == 0 ? 64 : canales_ * 2;
    Mix_AllocateChannels(canales_);
    return CanalLibre();
}

void SonidoSDL::Reproducir(int32_t buffer, bool bucle) {
    auto it = buffers_.find(buffer);
    if (it == buffers_.end() || !abierto_) return;
    Buffer& b = it->second;
    Mix_Chunk* c = ChunkPara(b);
    if (!c) return;
    if (b.canal < 0) {
        b.canal = CanalLibre();
        duenoCanal_[b.canal] = buffer;
    }
    PonerVolumen(buffer, b.volumen);
    PonerPan(buffer, b.pan);
    Mix_PlayChannel(b.canal, c, bucle ? -1 : 0);
    b.sonando = c;
}

void SonidoSDL::Parar(int32_t buffer) {
    auto it = buffers_.find(buffer);
    if (it != buffers_.end() && it->second.canal >= 0 && Sonando(buffer)) Mix_HaltChannel(it->second.canal);
}

void SonidoSDL::PonerPosicion(int32_t, int32_t) {
    // Every play starts from the beginning of the sound.
}

bool SonidoSDL::Sonando(int32_t buffer) {
    auto it = buffers_.find(buffer);
    if (it == buffers_.end() || it->second.canal < 0 || !abierto_) return false;
    return Mix_Playing(it->second.canal) != 0 && Mix_GetChunk(it->second.canal) == it->second.sonando;
}

// ---- Music -------------------------------------------------------------------------

MusicaSDL::~MusicaSDL() { Finalizar(); }

bool MusicaSDL::Iniciar() { return AbrirMezclador(); }

int32_t MusicaSDL::Cargar(const std::string& ruta) {
    if (!AbrirMezclador()) return 0;
    // The format is told by the content (the files carry the game's own extension).
    SDL_RWops* rw = SDL_RWFromFile(plat::RutaNativa(ruta).c_str(), "rb");
    if (!rw) return 0;
    Mix_Music* m = Mix_LoadMUS_RW(rw, 1);
    if (!m) return 0;
    piezas_[siguiente_] = Pieza{m, 100, false};
    return siguiente_++;
}

void MusicaSDL::Liberar(int32_t handle) {
    auto it = piezas_.find(handle);
    if (it == piezas_.end()) return;
    if (sonando_ == handle) {
        Mix_HaltMusic();
        sonando_ = 0;
    }
    Mix_FreeMusic(it->second.musica);
    piezas_.erase(it);
}

int32_t MusicaSDL::FrecuenciaPropia(int32_t handle) { return piezas_.count(handle) ? FRECUENCIA_SALIDA : 0; }

void MusicaSDL::PonerAtributos(int32_t handle, int32_t, int32_t volumen, int32_t) {
    auto it = piezas_.find(handle);
    if (it == piezas_.end()) return;
    it->second.volumen = volumen;
    if (sonando_ == handle) AplicarVolumen();
}

void MusicaSDL::PonerBucle(int32_t handle, bool bucle) {
    if (auto it = piezas_.find(handle); it != piezas_.end()) it->second.bucle = bucle;
}

void MusicaSDL::Reproducir(int32_t handle, bool) {
    auto it = piezas_.find(handle);
    if (it == piezas_.end()) return;
    sonando_ = handle;
    AplicarVolumen();
    Mix_PlayMusic(it->second.musica, it->second.bucle ? -1 : 1);
}

void MusicaSDL::PonerVolumenGlobal(int32_t tipo, int32_t volumen) {
    if (tipo != plat::VOLUMEN_GLOBAL_STREAMS && tipo != plat::VOLUMEN_GLOBAL_MODULOS) return;
    global_ = volumen;
    AplicarVolumen();
}

void MusicaSDL::AplicarVolumen() {
    auto it = piezas_.find(sonando_);
    const int32_t propio = it == piezas_.end() ? 100 : it->second.volumen;
    Mix_VolumeMusic(static_cast<int>(MIX_MAX_VOLUME * propio * global_ / 10000));
}

void MusicaSDL::Finalizar() {
    if (!mezcladorAbierto) return;
    Mix_HaltMusic();
    for (auto& [h, p] : piezas_) Mix_FreeMusic(p.musica);
    piezas_.clear();
    sonando_ = 0;
}

}  // namespace platsdl
