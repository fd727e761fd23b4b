// The simulation of one step: entry, recolouring with both buttons, the refusal on
// the left side, one highlight per step, meetings and their rewards, leaving, faces.
#include <gtest/gtest.h>

#include <tuple>

#include "tests/ayuda_juego.h"

namespace {

using prueba::Poner;

class Simulacion : public ::testing::Test {
protected:
    void SetUp() override {
        prueba::Arrancar();
        N::Nivel = prueba::NivelDePrueba(1, 4, 0);
        N::Nivel.matOlas[0].ProbNuevaHada = 0.0f;  // nothing enters unless a test wants it
        prueba::CadaHada([](tHada& h) { h.Activa = FALSO, h.Estado = -1, h.X = -20000; });
    }
    // One step with the pointer at (x, y) and the given buttons firing.
    void Paso(float x, float y, bool izquierdo = false, bool derecho = false) {
        mKRSE::RatonX() = static_cast<int32_t>(x);
        mKRSE::RatonY() = static_cast<int32_t>(y);
        mKRSE::Acciones[6].Activa = izquierdo ? -1 : 0;
        mKRSE::Acciones[7].Activa = derecho ? -1 : 0;
        mEstJugando::ActualizarJuego();
    }
};

TEST_F(Simulacion, LosClicsDanLaVueltaALosColoresSalvoABlancasEncontradasOALaIzquierda) {
    tHada& h = Poner(1, 0, 0, 600, 1);
    Paso(590, 260, false, true);
    EXPECT_EQ(std::tuple(h.Color, h.Resaltada), std::tuple(0, VERDADERO));  // one down
    Paso(590, 260, false, true);
    EXPECT_EQ(h.Color, 3);  // below 0 back to the highest
    Paso(590, 260, true);
    EXPECT_EQ(h.Color, 0);  // past colour 3 (the highest) back to 0
    Paso(590, 260, true, true);  // both in one step: back where she was
    EXPECT_EQ(h.Color, 0);
    Paso(100, 100, true);  // pointer elsewhere
    EXPECT_EQ(std::tuple(h.Color, h.Resaltada), std::tuple(0, FALSO));
    // White fairies, those already met and those on the left side keep their colour.
    tHada& blanca = Poner(1, 0, 0, 600, -1);
    Paso(590, 260, true);
    EXPECT_EQ(std::tuple(blanca.Color, blanca.Resaltada), std::tuple(-1, VERDADERO));
    tHada& encontrada = Poner(1, 1, 0, 600, 2);
    encontrada.Estado = 30;
    blanca.Activa = FALSO;
    Paso(590, 260, true);
    EXPECT_EQ(encontrada.Color, 2);
    tHada& izquierda = Poner(0, 2, 0, 200, 1);
    Paso(210, 260, true);
    EXPECT_EQ(std::tuple(izquierda.Color, izquierda.Resaltada), std::tuple(1, VERDADERO));
}

TEST_F(Simulacion, SoloUnaHadaResaltadaPorPaso) {
    // Boxes overlapping under the pointer: side 0 beats side 1, a higher path beats a lower one.
    tHada& derecha = Poner(1, 3, 0, 300, 1);
    tHada& izqBaja = Poner(0, 1, 0, 290, 1);
    tHada& izqAlta = Poner(0, 2, 0, 290, 1);
    Paso(300, 260, false, true);
    // The click went to the side-0 fairy.
    EXPECT_EQ(std::tuple(izqAlta.Resaltada, izqBaja.Resaltada, derecha.Resaltada, derecha.Color),
              std::tuple(VERDADERO, FALSO, FALSO, 1));
    int resaltadas = 0;
    prueba::CadaHada([&](tHada& h) { resaltadas += h.Resaltada != 0; });
    EXPECT_EQ(resaltadas, 1);
}

// A pair that matches earns by difficulty and princesses; one that does not only counts
// against (a princess pair still takes its 3 units of what can come).
TEST_F(Simulacion, PremioDeParejasPorDificultadYPrincesas) {
    struct Caso { int16_t dif, princesaA, princesaB, colorB; int32_t diamantes; int16_t agua, gasto; };
    for (Caso c : {Caso{0, 0, 0, 2, 200, 2, 2}, Caso{1, 0, 0, 2, 400, 2, 2}, Caso{2, 0, 0, 2, 600, 2, 2},
                   Caso{0, 1, 1, 2, 400, 4, 4}, Caso{2, 1, 0, 2, 900, 3, 3}, Caso{0, 1, 0, 3, 0, 0, 3}}) {
        SCOPED_TRACE(testing::Message() << "difficulty " << c.dif << ", colour " << c.colorB);
        SetUp();
        J::Dificultad = c.dif;
        J::AguaPosible = 10;
        Poner(0, 1, 0, 365, 2, c.princesaA);
        Poner(1, 1, 0, 435, c.colorB, c.princesaB);
        Paso(0, 0);
        const bool iguales = c.colorB == 2;
        EXPECT_EQ(std::tuple(J::Diamantes, XV::PuntosHadas, J::AguaConseguida, J::AguaPosible),
                  std::tuple(c.diamantes, c.diamantes, c.agua, 10 - c.gasto));
        // Every meeting counts; the state is 50 at the meeting, counted down in the same step.
        EXPECT_EQ(std::tuple(J::ParejasHechas, J::ParejasIncorrectas, XV::ParejasIncorrectas, J::Hadas[0][1][0].Estado,
                             J::Hadas[iguales ? 0 : 1][1][0].Cara),
                  std::tuple(1, iguales ? 0 : 1, iguales ? 0 : 1, 49, iguales ? 1 : -1));
    }
}

TEST_F(Simulacion, DosBlancasEmparejanYNadieAdelantaSuParada) {
    J::FactorTurbo = 10.0f;
    Poner(0, 0, 0, 360, -1);
    Poner(1, 0, 0, 440, -1);
    Paso(0, 0);
    EXPECT_EQ(std::tuple(J::Hadas[0][0][0].X, J::Hadas[1][0][0].X, J::AguaConseguida), std::tuple(365.0f, 435.0f, 2));
}

// The front pair of a path shows its faces from 200 pixels apart, met or not.
TEST_F(Simulacion, LasCarasSeVenDesdeDoscientosPixeles) {
    for (auto [c, xb, colorB] : {std::tuple(0, 500, 2), std::tuple(1, 500, 1), std::tuple(2, 501, 1)}) {
        Poner(0, c, 0, 300, 1).Velocidad = 0;
        Poner(1, c, 0, static_cast<float>(xb), static_cast<int16_t>(colorB)).Velocidad = 0;
    }
    Paso(0, 0);
    EXPECT_EQ(std::tuple(J::Hadas[0][0][0].Cara, J::Hadas[1][0][0].Cara, J::Hadas[0][1][0].Cara, J::Hadas[1][1][0].Cara,
                         J::Hadas[0][2][0].Cara, J::Hadas[1][2][0].Cara, J::ParejasHechas), std::tuple(-1, -1, 1, 1, 0, 0, 0));
}

TEST_F(Simulacion, LaParejaSeVaAlPaso49YLaFilaAvanza) {
    Poner(0, 0, 0, 365, 1);
    Poner(1, 0, 0, 435, 1);
    Poner(0, 0, 1, 305, 4);
    Paso(0, 0);  // meeting step
    for (int i = 0; i < 48; ++i) Paso(0, 0);
    EXPECT_EQ(std::tuple(J::Hadas[0][0][0].Estado, J::Hadas[0][0][0].Color), std::tuple(1, 1));
    Paso(0, 0);  // the 49th step after the meeting: gone
    EXPECT_EQ(std::tuple(J::Hadas[0][0][0].Color, J::Hadas[0][0][0].Activa, J::Hadas[0][0][1].Activa,
                         J::Hadas[1][0][0].Activa, J::Hadas[1][0][4].X),
              std::tuple(4, VERDADERO, FALSO, FALSO, 28000.0f));
}

// Each step reseeds from the time of day, then draws: entry or not, side, start path.
// Every path from the start path to 3 that can take a fairy gets one; the paths below
// it only when none of those could.
TEST_F(Simulacion, LaEntradaSigueLasTiradasDelPaso) {
    tNivel n = prueba::NivelDePrueba(1, 0, 0);
    for (int c = 0; c < 4; ++c) n.matOlas[0].matCaminos_NumParHadasNormales[c] = 40;
    n.matOlas[0].ProbNuevaHada = 0.6f;
    prueba::Preparar(n);
    int eventos = 0, servidosBajos = 0;
    for (int paso = 0; paso < 60; ++paso) {
        fakes::Reloj().Avanzar(20);
        const auto antes = J::SiguienteHada[0];
        std::array<std::array<bool, 4>, 2> cabe{};
        for (int s = 0; s < 2; ++s)
            for (int c = 0; c < 4; ++c)
                for (const tHada& h : J::Hadas[s][c]) cabe[s][c] = cabe[s][c] || h.Activa == 0;
        plat::Randomize(plat::S().reloj->SecondsSinceMidnight());
        std::array<std::array<int, 4>, 2> esperado{};
        if (plat::Rnd() <= 0.6f) {
            ++eventos;
            const int s = static_cast<int>(plat::Rnd() * 2.0f);
            const int p0 = static_cast<int>(plat::Rnd() * 4.0f);
            bool servido = false;
            for (int c = p0; c < 4; ++c)
                if (cabe[s][c]) esperado[s][c] = 1, servido = true;
            if (!servido)
                for (int c = 0; c < p0; ++c)
                    if (cabe[s][c]) esperado[s][c] = 1, ++servidosBajos;
        }
        Paso(0, 0);
        for (int s = 0; s < 2; ++s)
            for (int c = 0; c < 4; ++c) EXPECT_EQ(J::SiguienteHada[0][s][c] - antes[s][c], esperado[s][c]) << paso;
    }
    EXPECT_GT(eventos, 20);
    EXPECT_GT(servidosBajos, 0);  // lines filled up: the lower paths were served
}

TEST_F(Simulacion, EntranHadasDeLaColaYLaPuntuacionNoBajaDeCero) {
    prueba::Preparar(prueba::NivelDePrueba(1, 3, 0));
    J::Diamantes = -500;
    Paso(0, 0);
    EXPECT_EQ(J::Diamantes, 0);
    const int entradas = J::SiguienteHada[0][0][0] + J::SiguienteHada[0][1][0];
    EXPECT_EQ(entradas, 1);  // one path can take one: only path 0 has fairies
    for (int i = 0; i < 40; ++i) Paso(0, 0);
    EXPECT_TRUE(J::SiguienteHada[0][0][0] <= 3 && J::SiguienteHada[0][1][0] <= 3);
    // The line keeps its spacing.
    const auto& linea = J::Hadas[0][0];
    for (int h = 1; h < 5; ++h)
        if (linea[h].Activa == VERDADERO) {
            EXPECT_LE(linea[h].X, linea[h - 1].X - 60.0f);
        }
}

}  // namespace
