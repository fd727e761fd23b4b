#include "engine/mKRMU.h"

#include "engine/mKRSE.h"
#include "engine/mKRSO.h"

namespace mKRMU {

int16_t Volumen = 0;
tMusicaActual MusicaActual;
int32_t VolumenMaestro = 0;

void InicializarMusica() {
    if (!mKRSE::AudioDisponible) return;
    Volumen = 100;
    MusicaActual.Segmento = 0;
}

void VolumenMusica(tEnteroRef refVolumen) {
    if (!mKRSE::AudioDisponible) return;
    int16_t& volumen = refVolumen.Valor();
    mKRUT::Limitar(volumen, 0, 100);
    // In the background the music stays silent: the volume set is the one the focus brings back.
    if (VolumenGuardado != -1) {
        VolumenGuardado = volumen;
        return;
    }
    // The performance plays nothing: its master level is kept for the record only.
    VolumenMaestro = mKRSO::Decibelios(MusicaActual.Volumen, volumen);
    Volumen = volumen;
}

void Reiniciar() {
    Volumen = 0;
    MusicaActual = tMusicaActual{};
    VolumenMaestro = 0;
}

}  // namespace mKRMU
