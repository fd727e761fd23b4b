/*
 * Wraps the platform sound device for the engine: opening and closing it, a pool of channel
 * buffers that each sound is copied into to play, and conversion of the game's 0 to 100 volumes
 * and percent frequencies into device units. The channel and buffer calls go through Dispositivo,
 * so they do nothing while mKRSE::AudioDisponible is false. CrearCanales must run before
 * ReproducirSonido can play anything, and the master Volumen set there or by VolumenSonido scales
 * every channel's own volume.
 */
#include "engine/mKRSO.h"

#include <cmath>

#include "engine/mKRSE.h"
#include "platform/Files.h"
#include "platform/Plataforma.h"
#include "platform/SoundDevice.h"

namespace mKRSO {

Boolean DS = FALSO;
tDescripcionBuffer DescripcionBuffer;
tFormatoOnda FormatoOnda;
int16_t Volumen = 0;
int16_t NumCanales = 0;
std::vector<tCanalSonido> Canales;

namespace {

// Null while the device is not open, which turns every wrapper below into a no-op.
plat::SoundDevice* Dispositivo() { return mKRSE::AudioDisponible ? plat::S().sonido : nullptr; }

int32_t R(double v) { return static_cast<int32_t>(std::nearbyint(v)); }

}  // namespace

Boolean AbrirDispositivo() {
    DS = FALSO;
    if (!plat::S().sonido || !plat::S().sonido->Abrir()) return FALSO;
    DS = VERDADERO;
    DescripcionBuffer = {224, 11488, 0};
    FormatoOnda = {1, 1, 11025, 11025, 1, 8, 0, 0};
    return VERDADERO;
}

void CerrarDispositivo() {
    if (DS && plat::S().sonido) plat::S().sonido->Cerrar();
    DS = FALSO;
}

// Returns hundredths of a decibel, the product less 10000: volume 100 at master 100 gives 0, 50 at
// 100 gives -5000, and a zero on either side gives -10000.
int32_t Decibelios(int16_t volumen, int16_t maestro) {
    const int16_t producto = static_cast<int16_t>(volumen * maestro);
    return R((producto / 100.0) * 100.0 - 10000.0);
}

// A percent of the wave format's sample rate, held between 100 and 100000 Hz: with 11025 samples
// per second, 100 gives 11025 and 200 gives 22050.
int32_t Hercios(int16_t frecuencia) {
    const int32_t f = R(static_cast<double>(frecuencia) * FormatoOnda.lSamplesPerSec / 100.0);
    return f < 100 ? 100 : (f > 100000 ? 100000 : f);
}

void CrearCanales(int16_t n) {
    plat::SoundDevice* d = Dispositivo();
    if (!d) return;
    // Each new pool starts at full master volume.
    Volumen = 100;
    // A negative count leaves the pool empty.
    NumCanales = n < 0 ? 0 : n;
    // The old pool's buffers are freed before the pool is rebuilt, so none is left behind.
    for (tCanalSonido& c : Canales)
        if (c.Buffer) d->Liberar(c.Buffer);
    Canales.assign(static_cast<size_t>(NumCanales), tCanalSonido{});
    for (tCanalSonido& c : Canales) c.Buffer = d->CrearVacio();
}

void CargarSonido(tBufferSonido& sonido, const std::string& fichero) {
    plat::SoundDevice* d = Dispositivo();
    if (!d) return;
    // A missing or unreadable file gives no buffer: that sound stays silent. So does a
    // link to a device or a pipe, which the device would read for ever.
    sonido = plat::EsArchivoCargable(fichero, TAMANO_MAXIMO_SONIDO) ? d->Cargar(fichero) : 0;
}

void ReproducirSonido(tBufferSonido sonido, tEnteroRef refVolumen, tEnteroRef refPan, tEnteroRef refFrecuencia) {
    plat::SoundDevice* d = Dispositivo();
    if (!d) return;
    int16_t& volumen = refVolumen.Valor();
    int16_t& pan = refPan.Valor();
    int16_t& frecuencia = refFrecuencia.Valor();
    // The caller's variables are clamped even when the pool is empty and nothing plays.
    mKRUT::LimitarReproduccion(volumen, pan, frecuencia);
    if (Canales.empty()) return;
    // The first slot that is not playing; with every slot busy, the first one is cut off.
    size_t slot = 0;
    for (size_t i = 0; i < Canales.size(); ++i)
        if (!d->Sonando(Canales[i].Buffer)) {
            slot = i;
            break;
        }
    tCanalSonido& c = Canales[slot];
    // The old buffer is freed only after the copy is made, so the slot always holds a handle.
    const tBufferSonido anterior = c.Buffer;
    c.Buffer = d->Duplicar(sonido);
    if (anterior) d->Liberar(anterior);
    d->PonerVolumen(c.Buffer, Decibelios(volumen, Volumen));
    d->PonerPan(c.Buffer, pan * 100);
    d->PonerFrecuencia(c.Buffer, Hercios(frecuencia));
    d->Reproducir(c.Buffer, false);
    // Kept so that VolumenSonido can recompute this channel under a new master.
    c.Volumen = volumen;
    c.Pan = pan;
    c.Frecuencia = frecuencia;
}

void VolumenSonido(tEnteroRef refVolumen) {
    plat::SoundDevice* d = Dispositivo();
    if (!d) return;
    int16_t& volumen = refVolumen.Valor();
    mKRUT::Limitar(volumen, 0, 100);
    // Each channel keeps its own volume and only the master changes.
    for (const tCanalSonido& c : Canales) d->PonerVolumen(c.Buffer, Decibelios(c.Volumen, volumen));
    Volumen = volumen;
}

tBufferSonido CrearBufferVacio() {
    plat::SoundDevice* d = Dispositivo();
    return d ? d->CrearVacio() : 0;
}

tBufferSonido DuplicarBuffer(tBufferSonido sonido) {
    plat::SoundDevice* d = Dispositivo();
    return d && sonido ? d->Duplicar(sonido) : 0;
}

// The caller's handle is zeroed even without a device, so a second release frees nothing.
void LiberarBuffer(tBufferSonido& buffer) {
    plat::SoundDevice* d = Dispositivo();
    if (d && buffer) d->Liberar(buffer);
    buffer = 0;
}

void PonerVolumenBuffer(tBufferSonido buffer, int32_t centesimasDb) {
    if (plat::SoundDevice* d = Dispositivo(); d && buffer) d->PonerVolumen(buffer, centesimasDb);
}

void PonerPanBuffer(tBufferSonido buffer, int32_t pan) {
    if (plat::SoundDevice* d = Dispositivo(); d && buffer) d->PonerPan(buffer, pan);
}

void PonerFrecuenciaBuffer(tBufferSonido buffer, int32_t hz) {
    if (plat::SoundDevice* d = Dispositivo(); d && buffer) d->PonerFrecuencia(buffer, hz);
}

void ReproducirBuffer(tBufferSonido buffer) {
    if (plat::SoundDevice* d = Dispositivo(); d && buffer) d->Reproducir(buffer, false);
}

void PararBuffer(tBufferSonido buffer) {
    if (plat::SoundDevice* d = Dispositivo(); d && buffer) d->Parar(buffer);
}

void PonerPosicionBuffer(tBufferSonido buffer, int32_t posicion) {
    if (plat::SoundDevice* d = Dispositivo(); d && buffer) d->PonerPosicion(buffer, posicion);
}

int32_t EstadoBuffer(tBufferSonido buffer) {
    plat::SoundDevice* d = Dispositivo();
    return d && buffer && d->Sonando(buffer) ? 1 : 0;
}

// Leaves the device itself untouched.
void Reiniciar() {
    DS = FALSO;
    DescripcionBuffer = {};
    FormatoOnda = {};
    Volumen = 0;
    NumCanales = 0;
    Canales.clear();
}

}  // namespace mKRSO
