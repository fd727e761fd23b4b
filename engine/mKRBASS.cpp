#include "engine/mKRBASS.h"

#include <cmath>

#include "engine/mKRBASSBASE.h"
#include "engine/mKRSE.h"
#include "platform/Files.h"
#include "platform/MusicDevice.h"
#include "platform/Plataforma.h"

namespace mKRBASS {

std::vector<tCanal> Canales;
int16_t NumCanales = 0;
int16_t Volumen = 100;

namespace {

plat::MusicDevice* Dispositivo() { return mKRSE::AudioDisponible ? plat::S().musica : nullptr; }

}  // namespace

void Inicializar(int16_t numCanales) {
    Volumen = 100;
    NumCanales = numCanales < 0 ? 0 : numCanales;
    Canales.assign(static_cast<size_t>(NumCanales), tCanal{});
    plat::MusicDevice* d = Dispositivo();
    if (!d) return;
    // The library is part of the program, so its version always matches; without a
    // usable output device the music is simply silent.
    if (d->Version() != mKRBASSBASE::MakeLong(2, 1)) return;
    d->Iniciar();
}

void Reproducir(const std::string& fichero, int16_t tipo, int16_t canal, tEnteroRef refVolumen, tEnteroRef refPan,
                tEnteroRef refFrecuencia, int16_t bucle) {
    plat::MusicDevice* d = Dispositivo();
    if (!d) return;
    int16_t& volumen = refVolumen.Valor();
    int16_t& pan = refPan.Valor();
    int16_t& frecuencia = refFrecuencia.Valor();
    mKRUT::LimitarReproduccion(volumen, pan, frecuencia);
    const bool hayCanal = canal >= 0 && canal < static_cast<int16_t>(Canales.size());
    if (hayCanal) {
        tCanal& c = Canales[static_cast<size_t>(canal)];
        c.Fichero = fichero;
        c.Tipo = tipo;
        c.Volumen = volumen;
        c.Frecuencia = frecuencia;
        c.Pan = pan;
        c.Bucle = bucle;
    }
    pan = static_cast<int16_t>(-pan);  // the library's sides are the other way round
    if (!hayCanal) return;  // no such slot: nothing plays
    tCanal& c = Canales[static_cast<size_t>(canal)];
    // A link to a device or a pipe would be read for ever: it is a missing file here.
    const bool cargable = plat::EsArchivoCargable(fichero, TAMANO_MAXIMO_MUSICA);
    if (tipo == TIPO_STREAM) {
        if (c.Handle) d->LiberarStream(c.Handle);
        c.Handle = cargable ? d->CrearStream(fichero) : 0;
    } else if (tipo == TIPO_MODULO) {
        if (c.Handle) d->LiberarModulo(c.Handle);
        c.Handle = cargable ? d->CargarModulo(fichero) : 0;
    }
    // A missing file gives handle 0: the slot stays silent.
    if (c.Handle == 0) return;
    int32_t f = static_cast<int32_t>(
        std::nearbyint(static_cast<double>(frecuencia) * d->FrecuenciaPropia(c.Handle) / 100.0));
    f = f < 100 ? 100 : (f > 100000 ? 100000 : f);
    d->PonerAtributos(c.Handle, f, volumen, pan);
    if (bucle == -1) d->PonerBucle(c.Handle, true);
    d->Reproducir(c.Handle, true);
}

void FijarVolumen(tEnteroRef refVolumen) {
    plat::MusicDevice* d = Dispositivo();
    if (!d) return;
    int16_t& volumen = refVolumen.Valor();
    mKRUT::Limitar(volumen, 0, 100);
    // In the background the music stays silent: the volume set is the one the focus brings back.
    if (VolumenGuardado != -1) {
        VolumenGuardado = volumen;
        return;
    }
    Volumen = volumen;
    d->PonerVolumenGlobal(plat::VOLUMEN_GLOBAL_MODULOS, volumen);
    d->PonerVolumenGlobal(plat::VOLUMEN_GLOBAL_STREAMS, volumen);
    d->PonerVolumenGlobal(plat::VOLUMEN_GLOBAL_MUESTRAS, volumen);
}

void Finalizar() {
    if (plat::MusicDevice* d = Dispositivo()) d->Finalizar();
}

void Reiniciar() {
    Canales.clear();
    NumCanales = 0;
    Volumen = 100;
}

}  // namespace mKRBASS
