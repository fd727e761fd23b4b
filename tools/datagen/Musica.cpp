// The two tunes: the menu music (a cheerful loop of 16 bars that joins its end to its
// start without a click) and the maker's intro jingle (about 20 seconds, played once).
// Both are WAV files (PCM, mono, 16-bit, 22,050 Hz) that the music player streams.
#include "Generadores.h"
#include "Sintesis.h"

namespace dg {

namespace {

constexpr int FS = 22050;

struct Acorde {
    int raiz;
    bool menor;
    bool septima = false;
};

struct N {
    int midi;  // 0 = rest
    double tiempos;
};

void Melodia(Pista& p, double t0, double beat, const std::vector<N>& notas, double amp) {
    double t = t0;
    for (const N& n : notas) {
        if (n.midi > 0) {
            Campana(p, t, Nota(n.midi), std::max(0.35, n.tiempos * beat * 1.6), amp, 0.8);
            Tono(p, t, Nota(n.midi), n.tiempos * beat * 0.85, amp * 0.35, 0.01, 0.12, 0.3, 0.003);
        }
        t += n.tiempos * beat;
    }
}

std::vector<int> Notas(const Acorde& a) {
    std::vector<int> v = {a.raiz, a.raiz + (a.menor ? 3 : 4), a.raiz + 7};
    if (a.septima) v.push_back(a.raiz + 10);
    return v;
}

std::vector<float> Menu() {
    const double beat = 0.5;       // 120 beats a minute
    const double compas = 4 * beat;
    const int C = 48, A = 45, F = 41, G = 43, E = 40;
    const std::vector<Acorde> acordes = {
        {C, false}, {A, true}, {F, false}, {G, false}, {C, false}, {A, true}, {F, false}, {G, false},
        {F, false}, {G, false}, {E, true},  {A, true}, {F, false}, {G, false}, {C, false}, {G, false, true}};
    Pista p(FS, compas * acordes.size());
    p.circular = true;
    const std::vector<std::vector<N>> melodia = {
        {{67, .5}, {72, .5}, {76, 1}, {74, .5}, {76, .5}, {79, 1}},
        {{81, 1}, {79, .5}, {76, .5}, {72, 1}, {76, 1}},
        {{77, .5}, {76, .5}, {74, .5}, {72, .5}, {69, 1}, {72, 1}},
        {{74, 1.5}, {71, .5}, {67, 1}, {0, 1}},
        {{67, .5}, {72, .5}, {76, 1}, {74, .5}, {76, .5}, {79, 1}},
        {{81, 1}, {84, .5}, {83, .5}, {81, 1}, {79, 1}},
        {{77, .5}, {81, .5}, {79, .5}, {77, .5}, {76, 1}, {74, 1}},
        {{74, .5}, {76, .5}, {74, .5}, {71, .5}, {72, 2}},
        {{81, 1.5}, {79, .5}, {77, 1}, {81, 1}},
        {{79, 1.5}, {77, .5}, {76, 1}, {74, 1}},
        {{76, 1}, {79, 1}, {83, 1}, {79, 1}},
        {{81, 2}, {76, 1}, {72, 1}},
        {{77, .5}, {79, .5}, {81, 1}, {84, 1}, {81, 1}},
        {{83, .5}, {81, .5}, {79, 1}, {74, 1}, {71, 1}},
        {{72, 1}, {76, 1}, {79, 1}, {76, 1}},
        {{74, 1}, {71, 1}, {67, 1}, {0, 1}},
    };
    for (size_t b = 0; b < acordes.size(); ++b) {
        double t = b * compas;
        std::vector<int> tonos = Notas(acordes[b]);
        // Lead.
        Melodia(p, t, beat, melodia[b], 0.30);
        // Soft pad: the chord an octave up, held through the bar.
        for (int k : tonos) Tono(p, t, Nota(k + 12), compas - 0.05, 0.055, 0.25, 0.3, 0.6, 0.002);
        // Bass: root on the first beat, fifth on the third.
        Tono(p, t, Nota(tonos[0] - 12), beat * 1.4, 0.22, 0.005, 0.15, 0.4);
        Tono(p, t + 2 * beat, Nota(tonos[2] - 12), beat * 1.4, 0.18, 0.005, 0.15, 0.4);
        // Plucked arpeggio in eighths, from the second line of the tune on.
        if (b >= 4)
            for (int i = 0; i < 8; ++i) {
                int k = tonos[(i % 2 == 0 ? i / 2 : (i / 2 + 1)) % tonos.size()] + 24;
                Campana(p, t + i * beat / 2, Nota(k), 0.3, 0.07, 0.4);
            }
        // Light percussion: a soft thump on 1 and 3, a shaker on the off-beats.
        for (int i = 0; i < 4; i += 2) Barrido(p, t + i * beat, 110, 45, 0.16, 0.28, 3);
        for (int i = 0; i < 8; ++i)
            Ruido(p, t + i * beat / 2, 0.07, i % 2 ? 0.07 : 0.035, 0.55, static_cast<uint32_t>(b * 8 + i));
    }
    Normalizar(p, 0.8);
    return p.m;
}

std::vector<float> Jingle() {
    const double dur = 20.0;
    Pista p(FS, dur);
    const std::vector<Acorde> acordes = {{48, false}, {45, true}, {41, false}, {43, false}, {48, false}};
    const double tramo = 3.6;
    for (size_t c = 0; c < acordes.size(); ++c) {
        double t = c * tramo;
        std::vector<int> tonos = Notas(acordes[c]);
        bool ultimo = c + 1 == acordes.size();
        for (int k : tonos) Tono(p, t, Nota(k + 12), ultimo ? 4.5 : tramo, 0.07, 0.6, ultimo ? 2.2 : 0.8, 0.5, 0.003);
        Tono(p, t, Nota(tonos[0] - 12), ultimo ? 4.0 : tramo * 0.9, 0.14, 0.05, 1.0, 0.3);
        // Celesta arpeggio running up two octaves and back.
        const int pasos = ultimo ? 6 : 12;
        for (int i = 0; i < pasos; ++i) {
            int j = i < 6 ? i : 11 - i;
            int k = tonos[j % 3] + 24 + 12 * (j / 3);
            Campana(p, t + i * tramo / 12, Nota(k), 0.9, 0.16, 0.7);
        }
        // Twinkles.
        for (int i = 0; i < 3; ++i) Campana(p, t + 0.4 + i * 1.1, Nota(96 + (i * 5 + c * 2) % 7), 0.5, 0.05, 0.3);
    }
    // A final bell chord.
    for (int k : {72, 76, 79, 84}) Campana(p, 4 * tramo + 1.8, Nota(k), 3.5, 0.12);
    Normalizar(p, 0.75);
    // Fade the last second to silence (checked indices: a slip past the tune stops the build).
    const size_t n = p.m.size(), f = FS;
    for (size_t i = 0; i < f; ++i) p.m.at(n - f + i) *= static_cast<float>(1.0 - static_cast<double>(i) / f);
    return p.m;
}

}  // namespace

void GenerarMusica(Datos& d) {
    d.GuardarMusica("Data/Music/GUI/Main.vkm", Menu(), FS);
    d.GuardarMusica("Data/Music/GUI/Quenorli.vkm", Jingle(), FS);
}

}  // namespace dg
