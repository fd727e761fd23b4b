// A sound file as the game loads it: the size its chunks are judged by before the mixer
// decodes it. Whatever the judgement lets in, the real mixer (on the dummy driver)
// decodes within that estimate and within 8 MB; whatever the judgement reads as a wave
// within that bound the real mixer loads, and nothing else.
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/sdl/AudioSDL.h"
#include "tests/fuzz/Fuzz.h"
#include "tests/Ondas.h"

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

// The shipped sounds, and made waves of every kind the loader decodes, each also with its
// format cut short or one field of it off, so both ways of every check are tried.
std::vector<std::vector<uint8_t>> fuzz::Semillas() {
    std::vector<std::vector<uint8_t>> s = fuzz::Enviados("Data/Sound", ".vks");
    const auto onda = [&s](const std::string& f, size_t n) {  // an odd format chunk padded
        const std::string o = ondas::Riff(ondas::Trozo("fmt ", f + std::string(f.size() % 2, '\0'), f.size()) + ondas::Datos(n));
        s.emplace_back(o.begin(), o.end());
    };
    for (const ondas::Tipo& t : ondas::Validos()) {
        const std::string& f = t.formato;
        onda(f, t.datos);
        for (size_t corte : std::initializer_list<size_t>{14, 16, 18, 20, 22, 39, f.size() - 1})
            if (corte < f.size()) onda(f.substr(0, corte), t.datos);
        for (size_t o = 2; o + 2 <= f.size(); o += 2) {
            const uint32_t era = static_cast<uint8_t>(f[o]) | static_cast<uint8_t>(f[o + 1]) << 8;
            for (uint32_t v : {0u, 1u, 2u, 3u, 9u, 0xFFFFu, era - 1, era + 1}) onda(std::string(f).replace(o, 2, ondas::Le(v, 2)), t.datos);
        }
    }
    return s;
}
