#include "engine/mKRMU.h"

#include <cmath>

#include "engine/mKRSE.h"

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
    if (volumen < 0) volumen = 0;
    if (volumen > 100) volumen = 100;
    // The performance plays nothing: its master level is kept for the record only.
    const int16_t producto = static_cast<int16_t>(MusicaActual.Volumen * volumen);
    VolumenMaestro = static_cast<int32_t>(std::nearbyint((producto / 100.0) * 100.0 - 10000.0));
    Volumen = volumen;
}

void Reiniciar() {
    Volumen = 0;
    MusicaActual = tMusicaActual{};
    VolumenMaestro = 0;
}

}  // namespace mKRMU
