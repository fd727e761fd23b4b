// Drawing costs, in pairs measured in the same run on the same pixels:
//   BM_KeyedBlit_SDL / BM_KeyedBlit_Ours  a colour-keyed draw (SDL_BlitSurface with
//                                         SDL_SetColorKey on RGB565 surfaces, against ours)
//   BM_AlphaBlit_SDL / BM_AlphaBlit_Ours  the same at opacity 0.5 (SDL_SetSurfaceAlphaMod,
//                                         blend mode blend, key left out on both sides)
// each for a 60x80 sprite and the 800x540 background (a third of its pixels keyed),
// plus a 45-character line of bitmap-font text and a plain memcpy of the
// 800x600x2 back buffer, the floor of any full-screen draw.
//
// Counters: "x_memcpy" is a draw's time in back-buffer memcpys; "x_SDL" (on ours)
// is how many times SDL's throughput ours reaches, SDL's side being the one
// measured just before in this run. Before timing, ours is checked pixel for
// pixel: the keyed draw against SDL's result, the half-opacity draw against the
// game's rounding rule worked out pixel by pixel here; a mismatch fails the
// benchmark.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/mKRIM.h"
#include "platform/sdl/BancoSDL.h"

#ifndef FENNOWICK_BUILD_TYPE
#define FENNOWICK_BUILD_TYPE "unknown"
#endif

namespace {

// How the program was compiled, in the benchmark's context lines.
const bool contexto = [] {
    benchmark::AddCustomContext("fennowick_build_type", FENNOWICK_BUILD_TYPE);
#if defined(__OPTIMIZE__) && defined(NDEBUG)
    benchmark::AddCustomContext("fennowick_build", "optimised, assertions off");
#elif defined(__OPTIMIZE__)
    benchmark::AddCustomContext("fennowick_build", "optimised with assertions (not Release)");
#else
    benchmark::AddCustomContext("fennowick_build", "NOT optimised: timings are meaningless");
#endif
    benchmark::AddCustomContext("fennowick_note",
                                "a warning that the library was built as DEBUG is about the installed "
                                "Google Benchmark library, not about this program");
    return true;
}();

constexpr int32_t ANCHO = 800, ALTO = 600;
constexpr size_t BYTES_BACKBUFFER = static_cast<size_t>(ANCHO) * ALTO * 2;
constexpr int32_t X_DIBUJO = 0, Y_DIBUJO = 60;  // where every image is drawn (the background's place)

// The time of one back-buffer memcpy, in seconds (best of many).
double SegundosMemcpy() {
    static const double s = [] {
        std::vector<uint16_t> a(static_cast<size_t>(ANCHO) * ALTO, 1), b(static_cast<size_t>(ANCHO) * ALTO, 2);
        double mejor = 1e9;
        for (int i = 0; i < 200; ++i) {
            const auto t0 = std::chrono::steady_clock::now();
            std::memcpy(b.data(), a.data(), BYTES_BACKBUFFER);
            benchmark::DoNotOptimize(b.data());
            benchmark::ClobberMemory();
            mejor = std::min(mejor, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        }
        return mejor;
    }();
    return s;
}

// Runs the draw every iteration, reports its time in back-buffer memcpys and
// returns its seconds per draw.
template <typename F>
double Medir(benchmark::State& state, F dibujar) {
    const double memcpy = SegundosMemcpy();
    const auto t0 = std::chrono::steady_clock::now();
    for (auto _ : state) dibujar();
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    if (state.iterations() == 0) return 0;
    const double porDibujo = s / static_cast<double>(state.iterations());
    state.counters["x_memcpy"] = porDibujo / memcpy;
    return porDibujo;
}

// SDL's seconds per draw, by pair and size, from the SDL side run just before.
std::map<std::string, double>& TiemposSDL() {
    static std::map<std::string, double> t;
    return t;
}
std::string Clave(const char* par, const benchmark::State& state) {
    return std::string(par) + "/" + std::to_string(state.range(0)) + "x" + std::to_string(state.range(1));
}
void CompararConSDL(benchmark::State& state, const char* par, double nuestros) {
    const auto it = TiemposSDL().find(Clave(par, state));
    if (it != TiemposSDL().end() && nuestros > 0) state.counters["x_SDL"] = it->second / nuestros;
}

// The destination at its start: a back buffer with every pixel different
// enough that a wrong blend or a pixel copied from the wrong place shows.
const tImagen& FondoInicial() {
    static const tImagen b = [] {
        tImagen im;
        mKRIM::CrearImagenVacia(im, ANCHO, ALTO, -1, -1, -1, 0, 0);
        for (int32_t y = 0; y < ALTO; ++y)
            for (int32_t x = 0; x < ANCHO; ++x)
                im.Superficie->Pixel(x, y) = static_cast<uint16_t>(x * 37 + y * 1031 + 5);
        return im;
    }();
    return b;
}

// A fresh destination holding the start pixels.
tImagen NuevoDestino() {
    tImagen d;
    mKRIM::CrearImagenVacia(d, ANCHO, ALTO, -1, -1, -1, 0, 0);
    std::memcpy(d.Superficie->Pixeles(), FondoInicial().Superficie->Pixeles(), BYTES_BACKBUFFER);
    return d;
}

// The image of a size, keyed on magenta with a third of its pixels keyed, in
// diagonal stripes; made once, so both sides of a pair draw the same pixels.
tImagen& Imagen(int32_t w, int32_t h) {
    static std::map<std::pair<int32_t, int32_t>, tImagen> hechas;
    auto it = hechas.find({w, h});
    if (it != hechas.end()) return it->second;
    tImagen im;
    mKRIM::CrearImagenVacia(im, w, h, 255, 0, 255, 0, 0);
    const uint16_t clave = static_cast<uint16_t>(mKRIM::RGBAPixel(255, 0, 255));
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) {
            uint16_t p = static_cast<uint16_t>(x * 7919 + y * 104729 + 1);
            if (p == clave) p ^= 1;
            im.Superficie->Pixel(x, y) = (x + y) % 3 == 0 ? clave : p;
        }
    return hechas.emplace(std::make_pair(w, h), std::move(im)).first->second;
}

tImagen& ImagenDe(const benchmark::State& state) {
    return Imagen(static_cast<int32_t>(state.range(0)), static_cast<int32_t>(state.range(1)));
}

// The half-opacity draw worked out pixel by pixel from the rule: per channel
// with mask m, R((1 - alfa) x (d and m) + alfa x (s and m)) and m, halves to even.
void MitadEsperada(plat::Superficie& destino, const plat::Superficie& imagen, int32_t x0, int32_t y0) {
    const int32_t mascaras[3] = {0xF800, 0x07E0, 0x001F};
    const double alfa = 0.5f, unoMenos = 1.0f - 0.5f;
    for (int32_t y = 0; y < imagen.Alto(); ++y)
        for (int32_t x = 0; x < imagen.Ancho(); ++x) {
            const int32_t s = imagen.Pixel(x, y);
            if (imagen.EsClave(static_cast<uint16_t>(s))) continue;
            const int32_t dx = x0 + x, dy = y0 + y;
            if (dx < 0 || dy < 0 || dx >= destino.Ancho() || dy >= destino.Alto()) continue;
            const int32_t d = destino.Pixel(dx, dy);
            int32_t c = 0;
            for (int32_t m : mascaras)
                c |= static_cast<int32_t>(std::nearbyint(unoMenos * (d & m) + alfa * (s & m))) & m;
            destino.Pixel(dx, dy) = static_cast<uint16_t>(c);
        }
}

// The first pixel where two surfaces differ, or -1.
int64_t PrimeraDiferencia(const plat::Superficie& a, const plat::Superficie& b) {
    const size_t n = static_cast<size_t>(a.Ancho()) * a.Alto();
    for (size_t i = 0; i < n; ++i)
        if (a.Pixeles()[i] != b.Pixeles()[i]) return static_cast<int64_t>(i);
    return -1;
}

void Fallo(benchmark::State& state, const std::string& que, int64_t pixel) {
    const std::string texto = que + " at pixel (" + std::to_string(pixel % ANCHO) + ", " +
                              std::to_string(pixel / ANCHO) + ")";
    state.SkipWithError(texto.c_str());
}

void Elementos(benchmark::State& state) {
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * state.range(0) * state.range(1));
}

// ---- The floor -----------------------------------------------------------------

void BM_Memcpy_BackBuffer(benchmark::State& state) {
    std::vector<uint16_t> a(static_cast<size_t>(ANCHO) * ALTO, 1), b(static_cast<size_t>(ANCHO) * ALTO, 2);
    for (auto _ : state) {
        std::memcpy(b.data(), a.data(), BYTES_BACKBUFFER);
        benchmark::DoNotOptimize(b.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(BYTES_BACKBUFFER));
}
BENCHMARK(BM_Memcpy_BackBuffer);

// ---- Keyed draws ---------------------------------------------------------------

void BM_KeyedBlit_SDL(benchmark::State& state) {
    const tImagen& im = ImagenDe(state);
    platsdl::BlitSDL sdl(*im.Superficie, *FondoInicial().Superficie, platsdl::BlitSDL::Modo::Clave);
    if (!sdl.Listo()) {
        state.SkipWithError(sdl.Error());
        return;
    }
    TiemposSDL()[Clave("keyed", state)] = Medir(state, [&] { sdl.Dibujar(X_DIBUJO, Y_DIBUJO); });
    Elementos(state);
}
BENCHMARK(BM_KeyedBlit_SDL)->Args({60, 80})->Args({800, 540});

void BM_KeyedBlit_Ours(benchmark::State& state) {
    tImagen& im = ImagenDe(state);
    tImagen destino = NuevoDestino();
    // Same pixels as SDL's own keyed blit.
    {
        platsdl::BlitSDL sdl(*im.Superficie, *FondoInicial().Superficie, platsdl::BlitSDL::Modo::Clave);
        sdl.Dibujar(X_DIBUJO, Y_DIBUJO);
        plat::Superficie suyo(ANCHO, ALTO);
        sdl.LeerDestino(suyo);
        mKRIM::DibujarImagen(destino, X_DIBUJO, Y_DIBUJO, RECT{}, im, 1.0f, 1.0f, 1.0f);
        const int64_t p = sdl.Listo() ? PrimeraDiferencia(*destino.Superficie, suyo) : -1;
        if (p >= 0) return Fallo(state, "ours and SDL's keyed draws differ", p);
    }
    RECT r{};
    const double s = Medir(state, [&] {
        mKRIM::DibujarImagen(destino, X_DIBUJO, Y_DIBUJO, r, im, 1.0f, 1.0f, 1.0f);
        benchmark::DoNotOptimize(destino.Superficie->Pixeles());
        benchmark::ClobberMemory();
    });
    CompararConSDL(state, "keyed", s);
    Elementos(state);
}
BENCHMARK(BM_KeyedBlit_Ours)->Args({60, 80})->Args({800, 540});

// ---- Half-opacity draws ----------------------------------------------------------

void BM_AlphaBlit_SDL(benchmark::State& state) {
    const tImagen& im = ImagenDe(state);
    platsdl::BlitSDL sdl(*im.Superficie, *FondoInicial().Superficie, platsdl::BlitSDL::Modo::Alfa, 0.5f);
    if (!sdl.Listo()) {
        state.SkipWithError(sdl.Error());
        return;
    }
    TiemposSDL()[Clave("alpha", state)] = Medir(state, [&] { sdl.Dibujar(X_DIBUJO, Y_DIBUJO); });
    Elementos(state);
}
BENCHMARK(BM_AlphaBlit_SDL)->Args({60, 80})->Args({800, 540});

void BM_AlphaBlit_Ours(benchmark::State& state) {
    tImagen& im = ImagenDe(state);
    tImagen destino = NuevoDestino();
    // Pixel-exact to the rounding rule.
    {
        tImagen esperado = NuevoDestino();
        MitadEsperada(*esperado.Superficie, *im.Superficie, X_DIBUJO, Y_DIBUJO);
        mKRIM::DibujarImagen(destino, X_DIBUJO, Y_DIBUJO, RECT{}, im, 1.0f, 1.0f, 0.5f);
        const int64_t p = PrimeraDiferencia(*destino.Superficie, *esperado.Superficie);
        if (p >= 0) return Fallo(state, "the half-opacity draw breaks the rounding rule", p);
        state.SetLabel("pixel-exact");
    }
    RECT r{};
    const double s = Medir(state, [&] {
        mKRIM::DibujarImagen(destino, X_DIBUJO, Y_DIBUJO, r, im, 1.0f, 1.0f, 0.5f);
        benchmark::DoNotOptimize(destino.Superficie->Pixeles());
        benchmark::ClobberMemory();
    });
    CompararConSDL(state, "alpha", s);
    Elementos(state);
}
BENCHMARK(BM_AlphaBlit_Ours)->Args({60, 80})->Args({800, 540});

// ---- Bitmap-font text --------------------------------------------------------------

void BM_FontText_Ours(benchmark::State& state) {
    tImagen destino = NuevoDestino();
    tFuente f;
    mKRIM::CrearImagenVacia(f, 160, 160, 255, 0, 255, 0, 0);
    const uint16_t clave = static_cast<uint16_t>(mKRIM::RGBAPixel(255, 0, 255));
    // Glyph-like cells: a third of every cell keyed, the rest white.
    for (int32_t y = 0; y < 160; ++y)
        for (int32_t x = 0; x < 160; ++x) f.Superficie->Pixel(x, y) = (x + y) % 3 == 0 ? clave : 0xFFFF;
    f.AnchoCelda = 10;
    f.AltoCelda = 10;
    f.CeldasPorFila = 16;
    const std::string linea = "The quick brown fairy jumps over the lazy elf";  // 45 characters
    Medir(state, [&] {
        int32_t x = 400, y = 300;
        mKRIM::DibujarTextoConFuente(destino, linea, x, y, f, 2, 1.0f, 1.0f, 0, 0, 1.0f);
        benchmark::DoNotOptimize(destino.Superficie->Pixeles());
        benchmark::ClobberMemory();
    });
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(linea.size()));
}
BENCHMARK(BM_FontText_Ours);

}  // namespace
