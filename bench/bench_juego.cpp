// Play's costs: one logic step of the busiest level, one drawn frame of the playing
// screen against a plain copy of the back buffer, and preparing the largest level.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "framework/SFs.h"
#include "tests/ayuda_juego.h"

namespace {

// Turns on all four paths at a flat height of 150 + 100 × path (150, 250, 350, 450). It also gives
// every wave 60 normal and 22 princess pairs on each path.
tNivel NivelLleno() {
    tNivel n = prueba::NivelDePrueba(10, 60, 22, 6);
    for (int c = 0; c < 4; ++c) {
        n.matCaminos[c].Activo = VERDADERO;
        n.matCaminos[c].matYPorX.fill(static_cast<int16_t>(150 + 100 * c));
        for (auto& o : n.matOlas) {
            o.matCaminos_NumParHadasNormales[c] = 60;
            o.matCaminos_NumParHadasPrincesa[c] = 22;
        }
    }
    // Moving decoration IDs run from 1 to 10 in every layer. These match the BGObjects images 1 to
    // 10 that Imagenes creates, so the drawn frame has an image for each of the 50 objects.
    for (int k = 0; k < 10; ++k)
        for (int s = 0; s < 5; ++s) n.matDecoradoMovil_ArchivoID[s][k] = static_cast<int16_t>(1 + k);
    return n;
}

// Every slot busy, a pair meeting on each path, a star out, speed mode and slow-down on.
void Llenar() {
    // Five slots per side and path makes 2 × 4 × 5 = 40 fairies. Side 0 stands at x = 365, 305,
    // 245, 185, 125 and side 1 at 435, 495, 555, 615, 675. Slot 0 of each side is therefore the
    // pair nearest the middle, 70 apart around x = 400.
    for (int s = 0; s < 2; ++s)
        for (int c = 0; c < 4; ++c)
            for (int h = 0; h < 5; ++h) {
                tHada& f = prueba::Poner(s, c, h, s == 0 ? 365.0f - 60 * h : 435.0f + 60 * h, 2, h == 0);
                // Y equals the height NivelLleno gave that path's matYPorX, so each fairy sits on
                // its own path.
                f.Y = static_cast<float>(150 + 100 * c);
                if (h == 0 && c % 2 == 0) f.Estado = 30;
            }
    J::TiempoEstrella = 200;
    J::EstrellaTipoBonus = 12;
    J::TiempoLento = 400;
    J::FactorTurbo = 10.0f;
    J::MuestraPareja = VERDADERO;
}

void Imagenes() {
    // The back buffer is 800 × 600, the same pixel count as the two buffers of
    // BM_Memcpy_BackBuffer, so one drawn frame can be set against one plain copy.
    mKRIM::CrearImagenVacia(mKRSE::BackBuffer, 800, 600, -1, -1, -1, 0, 0);
    mKRIM::CrearImagenVacia(SFs::FondoNivel, 800, 540, 255, 0, 255, 0, 0);
    for (auto* set : {&SFs::Fairy, &SFs::FairyHappy, &SFs::FairySad})
        for (auto& lado : *set)
            for (auto& img : lado) mKRIM::CrearImagenVacia(img, 60, 80, 255, 0, 255, 25, 79);
    for (auto* set : {&SFs::Crown, &SFs::FairySelected, &SFs::CrownSelected})
        for (auto& img : *set) mKRIM::CrearImagenVacia(img, 26, 20, 255, 0, 255, 0, 19);
    for (int i = 1; i <= 10; ++i) mKRIM::CrearImagenVacia(SFs::BGObjects[i], 120, 60, 255, 0, 255, 0, 0);
    for (auto* img : {&SFs::GameGUI_BarUp, &SFs::GameGUI_Back})
        mKRIM::CrearImagenVacia(*img, 800, 80, 255, 0, 255, 0, 0);
    for (auto* img : {&SFs::GameGUI_RainbowOn, &SFs::GameGUI_RainbowOff, &SFs::GameGUI_ScoreBackOn,
                      &SFs::GameGUI_ScoreBackOff})
        mKRIM::CrearImagenVacia(*img, 150, 40, 255, 0, 255, 0, 0);
    for (auto* img : {&SFs::GameGUI_MagicWaterOn, &SFs::GameGUI_MagicWaterOff, &SFs::GameGUI_GoalCompleted})
        mKRIM::CrearImagenVacia(*img, 220, 40, 255, 0, 255, 0, 0);
    mKRIM::CrearImagenVacia(SFs::BonusStarDiamond2, 53, 55, 255, 0, 255, 26, 27);
    mKRIM::CrearImagenVacia(SFs::LineaBlanca, 1, 17, 255, 0, 255, 0, 0);
    mKRIM::CrearImagenVacia(SFs::BandaMensajeBonus, 600, 20, 255, 0, 255, 300, 0);
}

void BM_LogicStep_Busiest(benchmark::State& state) {
    prueba::Arrancar();
    prueba::Preparar(NivelLleno());
    // Every wave gets a new-fairy chance of 1.0. Together with the slot freed in each iteration,
    // this keeps the timed step from depending on the random draw for an entry.
    for (auto& o : N::Nivel.matOlas) o.ProbNuevaHada = 1.0f;
    prueba::Entrar(EST_JUGANDO);
    for (auto _ : state) {
        // The board is refilled outside the timed part because a step changes the fairies and the
        // play globals. Without the refill, later iterations would time a board already moved by
        // earlier ones.
        state.PauseTiming();
        Llenar();
        J::Hadas[0][1][4].Activa = FALSO;  // room for an entry
        state.ResumeTiming();
        prueba::Paso();
    }
}
BENCHMARK(BM_LogicStep_Busiest);

// The scene is built once, so each iteration times only mEstJugando::Dibujar over the same state.
// Imagenes runs first so the SFs images the frame draws exist at their sizes.
void BM_PlayFrame_Busiest(benchmark::State& state) {
    prueba::Arrancar();
    Imagenes();
    prueba::Preparar(NivelLleno());
    Llenar();
    J::TiempoMensajeBonus = 100;
    J::TipoMensajeBonus = 12;
    for (auto _ : state) mEstJugando::Dibujar();
}
BENCHMARK(BM_PlayFrame_Busiest);

void BM_Memcpy_BackBuffer(benchmark::State& state) {
    // 800 × 600 16-bit pixels is 960,000 bytes per copy.
    std::vector<uint16_t> a(800 * 600, 1), b(800 * 600);
    for (auto _ : state) {
        std::memcpy(b.data(), a.data(), a.size() * sizeof(uint16_t));
        // Nothing reads b, so without these two calls the optimizer could drop the copy.
        benchmark::DoNotOptimize(b.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Memcpy_BackBuffer);

void BM_PrepareLevel_Hardest(benchmark::State& state) {
    prueba::Arrancar();
    const tNivel n = NivelLleno();  // 10 waves x 4 paths x 82 pairs = 3280 pairs
    N::Niveles[1][2] = n;
    // Each iteration sets J::Episodio to 1 and J::Nivel to 2 and loads that slot, which is the
    // copy stored in N::Niveles[1][2] just above.
    for (auto _ : state) XF::CargarNivelActual(J::Episodio = 1, J::Nivel = 2);
}
BENCHMARK(BM_PrepareLevel_Hardest);

}  // namespace
