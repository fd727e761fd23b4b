/*
 * A PCG generator whose state persists for the whole run; Rnd and Randomize both advance it
 * through Siguiente.
 */
#include "platform/Random.h"

#include <cstring>

namespace plat {

namespace {

constexpr uint64_t kMultiplicador = 6364136223846793005ULL;
constexpr uint64_t kIncremento = 1442695040888963407ULL;
constexpr uint64_t kEstadoInicial = 0x853c49e6748fea9bULL;

uint64_t estado = kEstadoInicial;

uint32_t Siguiente() {
    uint64_t viejo = estado;
    estado = viejo * kMultiplicador + kIncremento;
    uint32_t xorshift = static_cast<uint32_t>(((viejo >> 18u) ^ viejo) >> 27u);
    uint32_t rot = static_cast<uint32_t>(viejo >> 59u);
    // The output comes from the old state. The `& 31` turns a rotation of 0 into a shift by 0,
    // avoiding a 32-bit shift by 32.
    return (xorshift >> rot) | (xorshift << ((32u - rot) & 31u));
}

}  // namespace

float Rnd() {
    // The top 24 of 32 bits are scaled by 2^-24, so the largest result is (2^24 - 1) / 2^24, below
    // 1.
    return static_cast<float>(Siguiente() >> 8) * (1.0f / 16777216.0f);
}

void Randomize(double seed) {
    uint64_t bits = 0;
    // The seed's raw bits are used, so 0.0 and -0.0 give different sequences.
    std::memcpy(&bits, &seed, sizeof bits);
    // Seeding as the reference PCG does: start from 0, step, add the seed, step.
    estado = 0;
    Siguiente();
    estado += bits ^ kEstadoInicial;
    Siguiente();
}

void ReiniciarRandom() { estado = kEstadoInicial; }

}  // namespace plat
