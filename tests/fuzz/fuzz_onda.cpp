// A sound file as the game loads it: the size its chunks are judged by before the mixer
// decodes it. Whatever the judgement lets in, the real mixer (on the dummy driver)
// decodes within that estimate and within 8 MB; whatever the judgement reads as a wave
// within that bound the real mixer loads, and nothing else.
#include <cstdio>
#include <cstdlib>

#include "platform/sdl/AudioSDL.h"
#include "tests/fuzz/Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
    static platsdl::SonidoSDL* sonido = [] {
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        auto* d = new platsdl::SonidoSDL;
        if (!d->Abrir()) std::abort();
        return d;
    }();
    const std::string ruta = fuzz::Escribir(fakes::CarpetaTemporal() + "Data/Sound/Button_On.vks", datos, largo);
    const int64_t estimado = platsdl::LongitudDecodificada(ruta);
    const int32_t s = sonido->Cargar(ruta);
    const uint64_t hecho = sonido->BytesDecodificados();
    sonido->Liberar(s);
    const bool dentro = estimado >= 0 && estimado <= 8 * 1024 * 1024;
    if ((s != 0) != dentro || hecho > static_cast<uint64_t>(dentro ? estimado : 0)) {
        std::fprintf(stderr, "a sound judged at %lld bytes decoded %s to %llu\n", static_cast<long long>(estimado),
                     s ? "loaded" : "refused", static_cast<unsigned long long>(hecho));
        std::abort();
    }
    return 0;
}

std::vector<std::vector<uint8_t>> fuzz::Semillas() { return fuzz::Enviados("Data/Sound", ".vks"); }
