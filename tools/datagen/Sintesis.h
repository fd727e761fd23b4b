// A small additive synthesiser for the sound effects and the two tunes.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace dg {

struct Pista {
    int frecuencia;
    std::vector<float> m;
    bool circular = false;  // notes running past the end continue from the start (loops)

    Pista(int fs, double segundos) : frecuencia(fs), m(static_cast<size_t>(fs * segundos + 0.5), 0.f) {}

    void Sumar(long i, double v) {
        if (circular) {
            long n = static_cast<long>(m.size());
            i = ((i % n) + n) % n;
        } else if (i < 0 || i >= static_cast<long>(m.size())) {
            return;
        }
        m.at(static_cast<size_t>(i)) += static_cast<float>(v);  // checked: a slip stops the build
    }
};

inline double Nota(double midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// A bell or chime: inharmonic partials with exponential decays.
inline void Campana(Pista& p, double t0, double f, double dur, double amp, double brillo = 1.0) {
    const double parciales[4][3] = {{1.0, 1.0, 1.0}, {2.0, 0.5, 1.6}, {3.01, 0.25 * brillo, 2.6}, {4.2, 0.12 * brillo, 4.0}};
    long i0 = std::lround(t0 * p.frecuencia);
    long n = std::lround(dur * p.frecuencia);
    for (long k = 0; k < n; ++k) {
        double t = static_cast<double>(k) / p.frecuencia;
        double ataque = std::min(1.0, t / 0.004);
        double cola = k > n - 200 ? (n - k) / 200.0 : 1.0;  // never cut a note off with a click
        double v = 0;
        for (const auto& q : parciales) {
            if (f * q[0] > p.frecuencia * 0.45) continue;
            v += q[1] * std::exp(-t * q[2] * 3.2 / dur) * std::sin(2 * M_PI * f * q[0] * t);
        }
        p.Sumar(i0 + k, amp * ataque * cola * v);
    }
}

// A soft tone with attack and release: sine plus a little second and third harmonic.
inline void Tono(Pista& p, double t0, double f, double dur, double amp, double ataque = 0.01, double suelta = 0.08,
                 double armonicos = 0.25, double vibrato = 0.0) {
    long i0 = std::lround(t0 * p.frecuencia);
    long n = std::lround((dur + suelta) * p.frecuencia);
    double fase = 0;
    for (long k = 0; k < n; ++k) {
        double t = static_cast<double>(k) / p.frecuencia;
        double env = t < ataque ? t / ataque : t < dur ? 1.0 : std::max(0.0, 1.0 - (t - dur) / suelta);
        double fi = f * (1 + vibrato * std::sin(2 * M_PI * 5.5 * t));
        fase += 2 * M_PI * fi / p.frecuencia;
        double v = std::sin(fase) + armonicos * 0.5 * std::sin(2 * fase) + armonicos * 0.25 * std::sin(3 * fase);
        p.Sumar(i0 + k, amp * env * v);
    }
}

// A tone whose pitch glides from f0 to f1 (blips, pops, womps).
inline void Barrido(Pista& p, double t0, double f0, double f1, double dur, double amp, double decaimiento = 4.0) {
    long i0 = std::lround(t0 * p.frecuencia);
    long n = std::lround(dur * p.frecuencia);
    double fase = 0;
    for (long k = 0; k < n; ++k) {
        double t = static_cast<double>(k) / p.frecuencia;
        double x = t / dur;
        double f = f0 * std::pow(f1 / f0, x);
        fase += 2 * M_PI * f / p.frecuencia;
        double env = std::min(1.0, t / 0.003) * std::exp(-x * decaimiento) * (1 - x);
        p.Sumar(i0 + k, amp * env * (std::sin(fase) + 0.2 * std::sin(2 * fase)));
    }
}

// Soft filtered noise (shakers, whooshes). brillo 0..1 sets the filter.
inline void Ruido(Pista& p, double t0, double dur, double amp, double brillo, uint32_t semilla, bool subida = false) {
    long i0 = std::lround(t0 * p.frecuencia);
    long n = std::lround(dur * p.frecuencia);
    uint32_t s = semilla * 747796405u + 2891336453u;
    double y = 0, y2 = 0;
    for (long k = 0; k < n; ++k) {
        s = s * 1664525u + 1013904223u;
        double r = ((s >> 8) / 8388608.0) - 1.0;
        double x = static_cast<double>(k) / n;
        double a = subida ? std::sin(M_PI * x) : std::exp(-x * 6) * std::min(1.0, k / 20.0);
        double c = brillo * (subida ? (0.3 + 0.7 * x) : 1.0);
        y += c * (r - y);
        y2 += c * (y - y2);
        p.Sumar(i0 + k, amp * a * (y - y2 * 0.5));
    }
}

// Scales a track so its loudest sample is `pico`.
inline void Normalizar(Pista& p, double pico) {
    float m = 0;
    for (float v : p.m) m = std::max(m, std::abs(v));
    if (m <= 0) return;
    for (float& v : p.m) v = static_cast<float>(v * pico / m);
}

}  // namespace dg
