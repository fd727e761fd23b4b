// Drawing costs: keyed and half-opacity image draws and a line of bitmap-font
// text, each beside a plain memcpy of the 800x600x2 back buffer measured in the
// same run (the counter "x_memcpy" is the draw's time in memcpys).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <vector>

#include "engine/mKRIM.h"

namespace {

// How the program was compiled, in the benchmark's context lines.
const bool contexto = [] {
#if defined(__OPTIMIZE__) && defined(NDEBUG)
    benchmark::AddCustomContext("fennowick_build", "optimised, assertions off (Release)");
#elif defined(__OPTIMIZE__)
    benchmark::AddCustomContext("fennowick_build", "optimised with assertions (not Release)");
#else
    benchmark::AddCustomContext("fennowick_build", "NOT optimised: timings are meaningless");
#endif
    return true;
}();

constexpr size_t BYTES_BACKBUFFER = 800 * 600 * 2;

// The time of one back-buffer memcpy, in seconds (best of many).
double SegundosMemcpy() {
    static const double s = [] {
        std::vector<uint16_t> a(800 * 600, 1), b(800 * 600, 2);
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

// Runs the draw for every iteration and reports its time in back-buffer memcpys.
template <typename F>
void Medir(benchmark::State& state, F dibujar) {
    const double memcpy = SegundosMemcpy();
    const auto t0 = std::chrono::steady_clock::now();
    for (auto _ : state) dibujar();
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    if (state.iterations() > 0) state.counters["x_memcpy"] = s / static_cast<double>(state.iterations()) / memcpy;
}

tImagen BackBuffer() {
    tImagen b;
    mKRIM::CrearImagenVacia(b, 800, 600, -1, -1, -1, 0, 0);
    return b;
}

// A sprite keyed on magenta with a third of its pixels keyed, in stripes.
tImagen Sprite(int w, int h) {
    tImagen im;
    mKRIM::CrearImagenVacia(im, w, h, 255, 0, 255, 0, 0);
    const uint16_t clave = static_cast<uint16_t>(mKRIM::RGBAPixel(255, 0, 255));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            im.Superficie->Pixel(x, y) = (x + y) % 3 == 0 ? clave : static_cast<uint16_t>(x * 7 + y * 13 + 1);
    return im;
}

void BM_Memcpy_BackBuffer(benchmark::State& state) {
    std::vector<uint16_t> a(800 * 600, 1), b(800 * 600, 2);
    for (auto _ : state) {
        std::memcpy(b.data(), a.data(), BYTES_BACKBUFFER);
        benchmark::DoNotOptimize(b.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * BYTES_BACKBUFFER);
}
BENCHMARK(BM_Memcpy_BackBuffer);

void BM_KeyedBlit_Ours(benchmark::State& state) {
    tImagen destino = BackBuffer();
    tImagen im = Sprite(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    RECT r{};
    Medir(state, [&] {
        mKRIM::DibujarImagen(destino, 0, 60, r, im, 1.0f, 1.0f, 1.0f);
        benchmark::DoNotOptimize(destino.Superficie->Pixeles());
    });
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * state.range(0) * state.range(1));
}
BENCHMARK(BM_KeyedBlit_Ours)->Args({60, 80})->Args({800, 540})->Args({800, 600});

void BM_AlphaBlit_Ours(benchmark::State& state) {
    tImagen destino = BackBuffer();
    tImagen im = Sprite(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    RECT r{};
    Medir(state, [&] {
        mKRIM::DibujarImagen(destino, 0, 60, r, im, 1.0f, 1.0f, 0.5f);
        benchmark::DoNotOptimize(destino.Superficie->Pixeles());
    });
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * state.range(0) * state.range(1));
}
BENCHMARK(BM_AlphaBlit_Ours)->Args({60, 80})->Args({200, 200})->Args({800, 540});

void BM_FontText_Ours(benchmark::State& state) {
    tImagen destino = BackBuffer();
    tFuente f;
    mKRIM::CrearImagenVacia(f, 160, 160, 255, 0, 255, 0, 0);
    f.Superficie->Rellenar(nullptr, 0xFFFF);
    f.AnchoCelda = 10;
    f.AltoCelda = 10;
    f.CeldasPorFila = 16;
    const std::string linea = "The quick brown fairy jumps over the lazy elf";  // 45 characters
    Medir(state, [&] {
        int32_t x = 400, y = 300;
        mKRIM::DibujarTextoConFuente(destino, linea, x, y, f, 2, 1.0f, 1.0f, 0, 0, 1.0f);
        benchmark::DoNotOptimize(destino.Superficie->Pixeles());
    });
}
BENCHMARK(BM_FontText_Ours);

}  // namespace
