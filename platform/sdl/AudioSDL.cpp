#include "platform/sdl/AudioSDL.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "platform/Files.h"
#include "platform/sdl/OndaRIFF.h"

namespace platsdl {

namespace {
constexpr int FRECUENCIA_SALIDA = 44100;
constexpr int32_t FRECUENCIA_BASE = 11025;  // the rate every effect is made at
bool mezcladorAbierto = false;
bool mezcladorIntentado = false;
// The sound files already reported as unusable: each is reported once, however many
// buttons load it.
std::set<std::string> avisados;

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
    // Owned by the mixer's own release (Mix_FreeChunk frees both allocations).
    c->allocated = 1;
    c->abuf = datos;
    c->alen = hecho;
    c->volume = MIX_MAX_VOLUME;
    return c;
}

// ---- The mix --------------------------------------------------------------------------
// Every volume reaches the samples as a float gain, and every change of one is ramped.
// The mixer's own volumes have 128 steps (-50 dB and below would round to silence) and
// change at once, once per audio callback, which clicks. So the mixer plays the music
// alone, at full volume, and the post-mix hook scales it by the music's gain and adds
// the effects, which it plays itself from their chunks, each voice with its own gains.

// A gain goes from full to silence (or back) in 5 ms, a smaller change in less.
constexpr double SEGUNDOS_RAMPA = 0.005;
// The voices that can sound at once, those fading out included.
constexpr int VOCES = 256;

struct Voz {
    const Mix_Chunk* chunk = nullptr;  // null: a free voice
    int32_t dueno = 0;                 // the buffer it plays for; 0 once let go, fading out
    uint32_t pos = 0;                  // samples already played
    bool bucle = false;
    float ganancia[2] = {}, objetivo[2] = {};  // left and right
};

// The sum of loud voices can pass full scale (two match sounds over the tune do): a
// look-ahead peak limiter brings it under, as game mixers do, where a clamp would clip.
// Below full scale it leaves every sample as it is, so each level stays the game's.
// The output runs a few milliseconds behind the mix; the gain starts down that much
// before a sample that would clip, so it reaches the level that sample needs by then
// (attack). It then holds for two periods of the lowest note the game plays (the menu
// tune's bass goes down to E1, 41 Hz), and each crest that would pass full scale at
// most 2 dB less than the one it was brought down for holds it again: it never follows
// a low note's own crests, and a steady loud stretch comes out at one gain, quieter but
// not distorted. After the hold it rises back slowly (release).
constexpr double SEGUNDOS_ADELANTO = 0.002;  // look-ahead and attack
constexpr double SEGUNDOS_ESPERA = 0.050;    // hold
constexpr double DB_RETORNO = 40;            // release, in decibels a second
constexpr float HOLGURA = 1.2589f;           // the 2 dB a crest may be under the held one
// Where a sum over full scale is brought: 0.1 dB under it.
constexpr float TECHO = 32400;
constexpr int MAX_ADELANTO = 512;  // frames: the look-ahead at up to 256 kHz
constexpr int MAX_CANALES = 8;

class Limitador {
public:
    void Preparar(int hercios, int canales) {
        *this = Limitador{};
        adelanto_ = std::clamp(static_cast<int>(std::lround(SEGUNDOS_ADELANTO * hercios)), 1, MAX_ADELANTO);
        espera_ = std::max(adelanto_, static_cast<int>(std::lround(SEGUNDOS_ESPERA * hercios)));
        subida_ = static_cast<float>(std::pow(10.0, DB_RETORNO / 20 / hercios));
        canales_ = canales;
        std::fill(caja_, caja_ + MAX_ADELANTO, 1.0f);
        unos_ = adelanto_;
        suma_ = adelanto_;
    }
    // Limits `tramas` frames of `x` in place: each frame given comes out a look-ahead
    // later, with the gain it needs.
    void Procesar(float* x, int tramas) {
        for (int t = 0; t < tramas; ++t, x += canales_) {
            float alto = 0, bajo = 0;
            for (int c = 0; c < canales_; ++c) alto = std::max(alto, x[c]), bajo = std::min(bajo, x[c]);
            const bool pasa = alto > 32767.0f || bajo < -32768.0f;
            float g = 1;
            if (pasa || unos_ < adelanto_ || envolvente_ < 1) g = Ganancia(pasa ? TECHO / std::max(alto, -bajo) : 1.0f);
            float* r = retraso_ + pos_ * canales_;
            for (int c = 0; c < canales_; ++c) std::swap(r[c], x[c]), x[c] *= g;
            pos_ = pos_ + 1 == adelanto_ ? 0 : pos_ + 1;
        }
    }

private:
    // The gain for the frame leaving now, given the gain `r` the frame entering needs.
    float Ganancia(float r) {
        // It falls to what the frame needs at once and holds that; a frame it need not
        // fall for holds it too, when close, and at least while it is in the look-ahead.
        if (r < 1) {
            quedan_ = std::max(quedan_, r <= envolvente_ * HOLGURA ? espera_ : adelanto_);
            envolvente_ = std::min(envolvente_, r);
        } else if (quedan_ > 0) {
            --quedan_;
        } else {
            envolvente_ = std::min(1.0f, envolvente_ * subida_);
        }
        // It is averaged over the look-ahead: the fall becomes a ramp that ends at the
        // frame needing it, and the gain is never above any need it covers.
        float& viejo = caja_[pos_];
        unos_ += (envolvente_ >= 1) - (viejo >= 1);
        suma_ += static_cast<double>(envolvente_) - viejo;
        viejo = envolvente_;
        if (unos_ == adelanto_) suma_ = adelanto_;
        return static_cast<float>(suma_ / adelanto_);
    }
    int adelanto_ = 1, espera_ = 1, canales_ = 2, pos_ = 0;
    float subida_ = 1;
    float retraso_[MAX_ADELANTO * MAX_CANALES] = {};
    int quedan_ = 0;  // frames the gain still holds
    float envolvente_ = 1;
    float caja_[MAX_ADELANTO] = {};  // the last look-ahead's gains before averaging
    double suma_ = 1;
    int unos_ = 1;  // how many of them are 1
};

// Shared with the audio thread: every field is read and written under `cerrojo`.
struct Mezcla {
    SDL_mutex* cerrojo = nullptr;
    Voz voces[VOCES];
    float musica = 0, objetivoMusica = 1;
    float paso = 1;  // the most a gain moves in one frame
    Limitador limitador;
    uint32_t vueltas = 0;  // the post-mix hook's calls so far
};
// Never freed: the audio thread may run until the process ends.
Mezcla* mezcla = nullptr;

class Bajo {
public:
    Bajo() { SDL_LockMutex(mezcla->cerrojo); }
    ~Bajo() { SDL_UnlockMutex(mezcla->cerrojo); }
    Bajo(const Bajo&) = delete;
    Bajo& operator=(const Bajo&) = delete;
};

float Acercar(float g, float objetivo, float paso) {
    return g < objetivo ? std::min(g + paso, objetivo) : std::max(g - paso, objetivo);
}

// Adds up to `tramas` frames of the voice to `suma`; frees the voice at its end, or
// once it is let go and silent.
void SumarVoz(Voz& v, float* suma, int tramas, int canales, float paso) {
    const auto* muestras = reinterpret_cast<const Sint16*>(v.chunk->abuf);
    const uint32_t total = v.chunk->alen / (2 * canales) * canales;
    for (int t = 0; t < tramas; ++t) {
        if (v.pos >= total) {
            if (!v.bucle || total == 0) {
                v.chunk = nullptr;
                return;
            }
            v.pos = 0;
        }
        v.ganancia[0] = Acercar(v.ganancia[0], v.objetivo[0], paso);
        v.ganancia[1] = Acercar(v.ganancia[1], v.objetivo[1], paso);
        for (int c = 0; c < canales; ++c) suma[t * canales + c] += muestras[v.pos + c] * v.ganancia[c & 1];
        v.pos += canales;
    }
    if (v.dueno == 0 && v.ganancia[0] == 0 && v.ganancia[1] == 0) v.chunk = nullptr;
}

// The post-mix hook: the stream holds the music alone.
void SDLCALL Mezclar(void*, Uint8* flujo, int largo) {
    const int canales = salida.canales;
    if (salida.muestra != AUDIO_S16SYS || canales > MAX_CANALES) return;
    constexpr int BLOQUE = 256;
    float suma[BLOQUE * 8];
    auto* s = reinterpret_cast<Sint16*>(flujo);
    const int tramas = largo / (2 * canales);
    Bajo bajo;
    Mezcla& m = *mezcla;
    for (int hecho = 0; hecho < tramas; hecho += BLOQUE, s += BLOQUE * canales) {
        const int n = std::min(BLOQUE, tramas - hecho);
        for (int t = 0; t < n; ++t) {
            m.musica = Acercar(m.musica, m.objetivoMusica, m.paso);
            for (int c = 0; c < canales; ++c) suma[t * canales + c] = s[t * canales + c] * m.musica;
        }
        for (Voz& v : m.voces)
            if (v.chunk) SumarVoz(v, suma, n, canales, m.paso);
        m.limitador.Procesar(suma, n);
        for (int i = 0; i < n * canales; ++i)
            s[i] = static_cast<Sint16>(std::lrint(std::clamp(suma[i], -32768.0f, 32767.0f)));
    }
    ++m.vueltas;
}

bool PrepararMezcla() {
    if (!mezcla) {
        SDL_mutex* cerrojo = SDL_CreateMutex();
        if (!cerrojo) return false;
        mezcla = new Mezcla;
        mezcla->cerrojo = cerrojo;
    }
    {
        Bajo bajo;
        mezcla->paso = static_cast<float>(1.0 / (SEGUNDOS_RAMPA * salida.hercios));
        mezcla->limitador.Preparar(salida.hercios, salida.canales);
    }
    Mix_VolumeMusic(MIX_MAX_VOLUME);
    Mix_SetPostMix(Mezclar, nullptr);
    return true;
}

// A volume in hundredths of a decibel and a pan as the left and right gains.
void Ganancias(int32_t volumen, int32_t pan, float g[2]) {
    const auto lineal = [](int32_t centesimas) {
        return centesimas <= -10000 ? 0.0f : static_cast<float>(std::pow(10.0, std::min(centesimas, 0) / 2000.0));
    };
    // The side opposite the pan is attenuated by |pan| / 100 dB; a mono output has no sides.
    const bool lados = salida.canales > 1;
    g[0] = lineal(volumen) * (lados && pan > 0 ? lineal(-pan) : 1);
    g[1] = lineal(volumen) * (lados && pan < 0 ? lineal(pan) : 1);
}

// Starts `chunk` for buffer `dueno` at its gains at once: a sound's start is its own.
// With every voice taken, one fading out gives way, or else the first one.
void EmpezarVoz(const Mix_Chunk* chunk, int32_t dueno, bool bucle, const float g[2]) {
    Bajo bajo;
    Voz* libre = nullptr;
    for (Voz& v : mezcla->voces)
        if (!v.chunk || (v.dueno == 0 && !libre)) {
            libre = &v;
            if (!v.chunk) break;
        }
    Voz& v = libre ? *libre : mezcla->voces[0];
    v = Voz{chunk, dueno, 0, bucle, {g[0], g[1]}, {g[0], g[1]}};
}

// Lets the voice of buffer `dueno` go: it fades out, and reads as not playing.
void SoltarVoz(int32_t dueno) {
    Bajo bajo;
    for (Voz& v : mezcla->voces)
        if (v.chunk && v.dueno == dueno) v = Voz{v.chunk, 0, v.pos, v.bucle, {v.ganancia[0], v.ganancia[1]}, {}};
}

void GananciasVoz(int32_t dueno, const float g[2]) {
    Bajo bajo;
    for (Voz& v : mezcla->voces)
        if (v.chunk && v.dueno == dueno) std::copy(g, g + 2, v.objetivo);
}

bool VozSonando(int32_t dueno) {
    Bajo bajo;
    for (const Voz& v : mezcla->voces)
        if (v.chunk && v.dueno == dueno) return true;
    return false;
}

// True when a buffer plays `chunk` (a voice fading out does not count).
bool ChunkSonando(const Mix_Chunk* chunk) {
    Bajo bajo;
    for (const Voz& v : mezcla->voces)
        if (v.chunk == chunk && v.dueno != 0) return true;
    return false;
}

// Stops every voice reading `chunk` at once (null: every voice), before it is freed.
void CortarVoces(const Mix_Chunk* chunk) {
    if (!mezcla) return;
    Bajo bajo;
    for (Voz& v : mezcla->voces)
        if (!chunk || v.chunk == chunk) v.chunk = nullptr;
}

void ObjetivoMusica(float g) {
    if (!mezcla) return;
    Bajo bajo;
    mezcla->objetivoMusica = g;
}

// Waits until `hecho` holds (read under the lock), or until 0.2 s after `inicio`: a
// device that has stopped taking sound is not waited for.
template <typename F>
void EsperarA(Uint32 inicio, F hecho) {
    for (; SDL_GetTicks() - inicio < 200; SDL_Delay(1)) {
        Bajo bajo;
        if (hecho()) return;
    }
}

// Waits for the post-mix hook to run once more: what it had taken in by now, the
// look-ahead's last frames included, has then gone to the device.
void EsperarVuelta(Uint32 inicio) {
    uint32_t vuelta;
    {
        Bajo bajo;
        vuelta = mezcla->vueltas;
    }
    EsperarA(inicio, [vuelta] { return mezcla->vueltas != vuelta; });
}

// Ramps whatever music plays down to silence and stops it, so the next tune starts
// from silence. Waits for the audio thread to have played the ramp out, at most 0.2 s;
// at the end (`final`) for its look-ahead to have gone out too.
void CallarMusica(bool final = false) {
    if (!mezcla) return;
    if (Mix_PlayingMusic()) {
        const Uint32 inicio = SDL_GetTicks();
        ObjetivoMusica(0);
        EsperarA(inicio, [] { return mezcla->musica == 0; });
        if (final) EsperarVuelta(inicio);
    }
    Mix_HaltMusic();
    Bajo bajo;
    mezcla->objetivoMusica = mezcla->musica = 0;
}

// Ramps every sound still sounding down to silence, as the music at the end, and
// waits for that to have gone out (at most 0.2 s); then nothing plays.
void CallarVoces() {
    if (!mezcla) return;
    const Uint32 inicio = SDL_GetTicks();
    bool alguna = false;
    {
        Bajo bajo;
        for (Voz& v : mezcla->voces)
            if (v.chunk) v.dueno = 0, v.objetivo[0] = v.objetivo[1] = 0, alguna = true;
    }
    if (alguna) {
        EsperarA(inicio, [] {
            return std::none_of(mezcla->voces, mezcla->voces + VOCES, [](const Voz& v) { return v.chunk != nullptr; });
        });
        EsperarVuelta(inicio);
    }
    CortarVoces(nullptr);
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
    if (mezcladorAbierto && !PrepararMezcla()) {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        mezcladorAbierto = false;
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
        for (const Copia& c : copias) Libre(c.chunk);
        if (original) Libre(original);
    }
    static void Libre(Mix_Chunk* c) {
        CortarVoces(c);
        Mix_FreeChunk(c);
    }
};

SonidoSDL::~SonidoSDL() { Cerrar(); }

bool SonidoSDL::Abrir() {
    abierto_ = AbrirMezclador();
    return abierto_;
}

void SonidoSDL::Cerrar() {
    if (!abierto_) return;
    CallarVoces();
    buffers_.clear();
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
        if (avisados.insert(ruta).second)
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
    // What it plays fades out; a sound freed with it is cut.
    if (abierto_) SoltarVoz(buffer);
    buffers_.erase(it);
}

void SonidoSDL::PonerVolumen(int32_t buffer, int32_t v) {
    auto it = buffers_.find(buffer);
    if (it == buffers_.end()) return;
    it->second.volumen = v;
    Aplicar(buffer, it->second);
}

void SonidoSDL::PonerPan(int32_t buffer, int32_t pan) {
    auto it = buffers_.find(buffer);
    if (it == buffers_.end()) return;
    it->second.pan = pan;
    Aplicar(buffer, it->second);
}

void SonidoSDL::Aplicar(int32_t buffer, const Buffer& b) {
    if (!abierto_) return;
    float g[2];
    Ganancias(b.volumen, b.pan, g);
    GananciasVoz(buffer, g);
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

void SonidoSDL::Podar(Onda& o, const Mix_Chunk* guardar) {
    // The copies of the rates played longest ago go first; one that a buffer
    // still plays stays until a later play finds it silent (one only fading out
    // is cut, so the copies held stay bounded).
    while (o.copias.size() > static_cast<size_t>(COPIAS_POR_SONIDO)) {
        auto viejo = o.copias.end();
        for (auto it = o.copias.begin(); it != o.copias.end(); ++it)
            if (it->chunk != guardar && (viejo == o.copias.end() || it->uso < viejo->uso) && !ChunkSonando(it->chunk))
                viejo = it;
        if (viejo == o.copias.end()) return;
        Onda::Libre(viejo->chunk);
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

void SonidoSDL::Reproducir(int32_t buffer, bool bucle) {
    auto it = buffers_.find(buffer);
    if (it == buffers_.end() || !abierto_) return;
    Buffer& b = it->second;
    Mix_Chunk* c = ChunkPara(b);
    if (!c) return;
    // A play still sounding fades out under the new one.
    SoltarVoz(buffer);
    float g[2];
    Ganancias(b.volumen, b.pan, g);
    EmpezarVoz(c, buffer, bucle, g);
}

void SonidoSDL::Parar(int32_t buffer) {
    if (abierto_) SoltarVoz(buffer);
}

void SonidoSDL::PonerPosicion(int32_t, int32_t) {
    // Every play starts from the beginning of the sound.
}

bool SonidoSDL::Sonando(int32_t buffer) {
    return abierto_ && buffer != 0 && VozSonando(buffer);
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
        CallarMusica();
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
    // A tune replaced or restarted fades out first; the new one rises from silence.
    CallarMusica();
    sonando_ = handle;
    Mix_PlayMusic(it->second.musica, it->second.bucle ? -1 : 1);
    AplicarVolumen();
}

void MusicaSDL::PonerVolumenGlobal(int32_t tipo, int32_t volumen) {
    if (tipo != plat::VOLUMEN_GLOBAL_STREAMS && tipo != plat::VOLUMEN_GLOBAL_MODULOS) return;
    global_ = volumen;
    AplicarVolumen();
}

void MusicaSDL::AplicarVolumen() {
    auto it = piezas_.find(sonando_);
    const int32_t propio = it == piezas_.end() ? 100 : it->second.volumen;
    ObjetivoMusica(static_cast<float>(propio * global_) / 10000);
}

void MusicaSDL::Finalizar() {
    if (!mezcladorAbierto) return;
    CallarMusica(true);
    for (auto& [h, p] : piezas_) Mix_FreeMusic(p.musica);
    piezas_.clear();
    sonando_ = 0;
}

}  // namespace platsdl
