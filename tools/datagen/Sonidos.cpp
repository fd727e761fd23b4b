// The sound effects: PCM, mono, 8-bit, 11,025 Hz (every effect is played at that base rate).
#include "Generadores.h"
#include "Sintesis.h"

#include <cstdio>
#include <string>

namespace dg {

namespace {

constexpr int FS = 11025;
const std::string JUEGO = "Data/Sound/Game/";
const std::string GUI = "Data/Sound/GUI/";

// Notes of a major scale, counted upwards from G4.
double Escala(int n) {
    const int pasos[7] = {0, 2, 4, 5, 7, 9, 11};
    return 67 + 12 * (n / 7) + pasos[n % 7];
}

std::vector<float> Acabar(Pista& p, double pico = 0.8) {
    Normalizar(p, pico);
    return p.m;
}

}  // namespace

void GenerarSonidos(Datos& d) {
    {  // Recolour: a quick rising sparkle.
        Pista p(FS, 0.2);
        Barrido(p, 0, 660, 1320, 0.12, 0.8, 3);
        Campana(p, 0.05, 1760, 0.15, 0.3);
        d.GuardarSonido(JUEGO + "Fairy_Blip.vks", Acabar(p, 0.7));
    }
    {  // Not clickable: a soft wooden tick.
        Pista p(FS, 0.09);
        Barrido(p, 0, 340, 180, 0.08, 0.9, 5);
        Ruido(p, 0, 0.02, 0.2, 0.5, 3);
        d.GuardarSonido(JUEGO + "FairyNotClick.vks", Acabar(p, 0.55));
    }
    char nombre[64];
    for (int n = 1; n <= 20; ++n) {  // A matched pair: a chime, higher for every variant.
        Pista p(FS, 0.6);
        double f = Nota(Escala(n - 1));
        Campana(p, 0, f, 0.55, 0.8);
        Campana(p, 0.07, f * 1.5, 0.45, 0.45);
        Campana(p, 0.12, f * 2, 0.35, 0.2, 0.5);
        std::snprintf(nombre, sizeof nombre, "FairyGood%02d.vks", n);
        d.GuardarSonido(JUEGO + nombre, Acabar(p, 0.75));
    }
    for (int n = 1; n <= 20; ++n) {  // A mismatch: a soft falling "womp", never harsh.
        Pista p(FS, 0.42);
        double f = Nota(50 + n * 0.55);
        double caida = 0.82 + 0.004 * (n % 5);
        Barrido(p, 0, f, f * caida, 0.17, 0.7, 2);
        Barrido(p, 0.16, f * caida, f * 0.6, 0.24, 0.7, 2.5);
        std::snprintf(nombre, sizeof nombre, "FairyBad%02d.vks", n);
        d.GuardarSonido(JUEGO + nombre, Acabar(p, 0.6));
    }
    {  // The bonus star appears: a shimmering rise.
        Pista p(FS, 0.9);
        Ruido(p, 0, 0.6, 0.25, 0.35, 9, true);
        for (int i = 0; i < 8; ++i) Campana(p, 0.05 + i * 0.07, Nota(79 + i * 2 + (i % 2)), 0.3, 0.35, 0.6);
        d.GuardarSonido(JUEGO + "BonusOut.vks", Acabar(p));
    }
    {  // The bonus star collected: a bright arpeggio.
        Pista p(FS, 1.0);
        const int notas[5] = {72, 76, 79, 84, 88};
        for (int i = 0; i < 5; ++i) Campana(p, i * 0.07, Nota(notas[i]), 0.6, 0.6);
        Campana(p, 0.35, Nota(91), 0.6, 0.3);
        d.GuardarSonido(JUEGO + "BonusGot.vks", Acabar(p));
    }
    {  // The water goal reached: a little fanfare.
        Pista p(FS, 1.6);
        const int notas[4] = {67, 72, 76, 79};
        for (int i = 0; i < 3; ++i) Tono(p, i * 0.13, Nota(notas[i]), 0.1, 0.45, 0.005, 0.06, 0.5);
        for (int k : {72, 76, 79, 84}) Tono(p, 0.4, Nota(k), 0.7, 0.3, 0.01, 0.5, 0.5, 0.004);
        Campana(p, 0.4, Nota(96), 0.9, 0.25);
        d.GuardarSonido(JUEGO + "GoalCompleted.vks", Acabar(p));
    }
    {  // Button hover: a tiny glassy tink.
        Pista p(FS, 0.12);
        Campana(p, 0, 1568, 0.11, 0.7, 0.5);
        d.GuardarSonido(GUI + "Button_On.vks", Acabar(p, 0.45));
    }
    {  // Button click: a round pop.
        Pista p(FS, 0.1);
        Barrido(p, 0, 900, 300, 0.07, 0.9, 3);
        Campana(p, 0.01, 1175, 0.08, 0.25);
        d.GuardarSonido(GUI + "Button_Click.vks", Acabar(p, 0.65));
    }
}

}  // namespace dg
