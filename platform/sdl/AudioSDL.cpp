#include "platform/sdl/AudioSDL.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/Files.h"

namespace platsdl {

namespace {
constexpr int FRECUENCIA_SALIDA = 44100;
constexpr int32_t FRECUENCIA_BASE = 11025;  // the rate every effect is made at
bool mezcladorAbierto = false;
bool mezcladorIntentado = false;

bool IntentarAbrir() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(FRECUENCIA_SALIDA, AUDIO_S16SYS, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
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

// ---- Sound effects ------------------------------------------------------------------

struct SonidoSDL::Onda {
    Mix_Chunk* original = nullptr;
    std::map<int32_t, Mix_Chunk*> porFrecuencia;  // resampled copies, owned
    ~Onda() {
        for (auto& [hz, c] : porFrecuencia) {
            SDL_free(c->abuf);
            delete c;
        }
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
    Mix_Chunk* c = Mix_LoadWAV(plat::RutaNativa(ruta).c_str());
    if (!c) return 0;  // a missing or unreadable file: that sound stays silent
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
    if (b.hercios == FRECUENCIA_BASE) return b.onda->original;
    auto encontrado = b.onda->porFrecuencia.find(b.hercios);
    if (encontrado != b.onda->porFrecuencia.end()) return encontrado->second;
    // The mixer holds the sound at its own output rate: playing it at hz means
    // reading it as if it were recorded at output x hz / base and converting back.
    const int origen = static_cast<int>(static_cast<int64_t>(FRECUENCIA_SALIDA) * b.hercios / FRECUENCIA_BASE);
    SDL_AudioStream* s = SDL_NewAudioStream(AUDIO_S16SYS, 2, origen, AUDIO_S16SYS, 2, FRECUENCIA_SALIDA);
    if (!s) return b.onda->original;
    SDL_AudioStreamPut(s, b.onda->original->abuf, static_cast<int>(b.onda->original->alen));
    SDL_AudioStreamFlush(s);
    const int n = SDL_AudioStreamAvailable(s);
    Uint8* datos = static_cast<Uint8*>(SDL_malloc(n > 0 ? n : 4));
    const int leidos = n > 0 ? SDL_AudioStreamGet(s, datos, n) : 0;
    SDL_FreeAudioStream(s);
    auto* c = new Mix_Chunk{};
    c->allocated = 0;
    c->abuf = datos;
    c->alen = static_cast<Uint32>(leidos > 0 ? leidos : 0);
    c->volume = MIX_MAX_VOLUME;
    b.onda->porFrecuencia[b.hercios] = c;
    return c;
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
