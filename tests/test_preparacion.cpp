// Level preparation: queues, counts, the water need by difficulty, colour counts
// below one, and the same draws from the same seed.
#include <gtest/gtest.h>

#include "tests/ayuda_juego.h"

namespace {

class Preparacion : public ::testing::Test {
protected:
    void SetUp() override { prueba::Arrancar(); }
};

int ContarActivas(int w, int lado, int c) {
    int n = 0;
    for (const auto& h : J::HadasEnCola[w][lado][c]) n += h.Activa == VERDADERO;
    return n;
}

TEST_F(Preparacion, ColasYAguaDeUnaOlaConPrincesas) {
    prueba::Preparar(prueba::NivelDePrueba(1, 3, 1));
    EXPECT_EQ(ContarActivas(0, 0, 0), 4);
    EXPECT_EQ(ContarActivas(0, 1, 0), 4);
    EXPECT_EQ(ContarActivas(0, 0, 1), 0);
    EXPECT_EQ(J::AguaPosible, 10);
    EXPECT_EQ(XV::AguaPosibleTotal, 10);
    int princesas0 = 0, princesas1 = 0;
    for (int i = 0; i < 4; ++i) {
        const tHada& a = J::HadasEnCola[0][0][0][i];
        const tHada& b = J::HadasEnCola[0][1][0][i];
        princesas0 += a.Princesa;
        princesas1 += b.Princesa;
        EXPECT_FLOAT_EQ(a.X, -100.0f);
        EXPECT_FLOAT_EQ(b.X, 899.0f);
        EXPECT_GE(a.Velocidad, 2.0f);
        EXPECT_LT(a.Velocidad, 3.0f);
        EXPECT_LE(b.Velocidad, -2.0f);
        EXPECT_EQ(a.Estado, -1);
        EXPECT_EQ(a.Caja, (RECT{-25, -80, 35, 0}));
        EXPECT_EQ(b.Caja, (RECT{-35, -80, 25, 0}));
        // No white fairies here, so a pair never starts matched.
        EXPECT_NE(a.Color, b.Color);
        EXPECT_GE(b.Color, 0);
        EXPECT_LE(b.Color, 3);
    }
    EXPECT_EQ(princesas0, 1);
    EXPECT_EQ(princesas1, 1);
    EXPECT_EQ(J::SiguienteHada[0][0][0], 0);
}

TEST_F(Preparacion, OlasPasadasDelMaximoQuedanVacias) {
    tNivel n = prueba::NivelDePrueba(3, 2, 0);
    n.matOlas[5].matCaminos_NumParHadasNormales[0] = 7;  // beyond the last wave
    prueba::Preparar(n);
    EXPECT_EQ(ContarActivas(2, 0, 0), 2);
    EXPECT_EQ(ContarActivas(3, 0, 0), 0);
    EXPECT_EQ(ContarActivas(5, 1, 0), 0);
    EXPECT_EQ(J::AguaPosible, 12);
}

TEST_F(Preparacion, ContadoresYPuntuacionDeRepeticion) {
    J::Diamantes = 5000;
    J::Dificultad = 1;
    J::OlaActual = 7;
    J::ParejasIncorrectas = 4;
    J::AcumuladorTurbo = 0.5f;
    prueba::Preparar(prueba::NivelDePrueba(1, 1, 0));
    EXPECT_EQ(J::DiamantesMostrados, 5000);
    EXPECT_EQ(J::DiamantesInicioNivel, 5000 - 20000);  // no floor
    EXPECT_EQ(J::OlaActual, 0);
    EXPECT_EQ(J::ParejasIncorrectas, 0);
    EXPECT_EQ(J::TiempoEstrella, -1);
    EXPECT_EQ(J::TiempoLento, -1);
    EXPECT_FLOAT_EQ(J::AcumuladorTurbo, 0.5f);  // carried over
    EXPECT_EQ(N::Nivel.NumEpisodio, 1);
    EXPECT_EQ(N::Nivel.NumNivel, 2);
}

TEST_F(Preparacion, AguaNecesariaPorDificultadRedondeaAlPar) {
    struct Caso { int16_t dif, u, esperado; };
    for (Caso c : {Caso{0, 100, 70}, Caso{1, 100, 85}, Caso{2, 100, 100}, Caso{0, 5, 4}, Caso{1, 10, 8},
                   Caso{0, 15, 10}}) {
        J::Dificultad = c.dif;
        tNivel n = prueba::NivelDePrueba(1, 1, 0);
        n.UnidadesAguaLlenarBotella = c.u;
        prueba::Preparar(n);
        EXPECT_EQ(N::Nivel.UnidadesAguaLlenarBotella, c.esperado) << c.dif << " " << c.u;
        EXPECT_EQ(N::Niveles[1][2].UnidadesAguaLlenarBotella, c.u);  // the table keeps the stored need
    }
}

TEST_F(Preparacion, ElPrimerNivelVaMasRapidoEnCadaDificultad) {
    for (int16_t dif = 0; dif <= 2; ++dif) {
        J::Dificultad = dif;
        prueba::Preparar(prueba::NivelDePrueba(1, 1, 0), 0, 0);
        EXPECT_FLOAT_EQ(J::FactorVelocidadNivel, 1.5f);
        prueba::Preparar(prueba::NivelDePrueba(1, 1, 0), 0, 1);
        EXPECT_FLOAT_EQ(J::FactorVelocidadNivel, 1.0f);
    }
}

TEST_F(Preparacion, MenosDeUnColorSePreparaComoUno) {
    prueba::Preparar(prueba::NivelDePrueba(1, 20, 0, 0));
    for (int i = 0; i < 20; ++i) {
        const tHada& a = J::HadasEnCola[0][0][0][i];
        const tHada& b = J::HadasEnCola[0][1][0][i];
        EXPECT_TRUE(a.Color == 0 || a.Color == 1);
        EXPECT_EQ(b.Color, 1 - a.Color);
    }
}

TEST_F(Preparacion, BlancasEmparejanConCualquierColor) {
    tNivel n = prueba::NivelDePrueba(1, 50, 0);
    n.matOlas[0].ProbHadaBlanca = 1.0f;  // Rnd <= 1 always: every fairy white
    prueba::Preparar(n);
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(J::HadasEnCola[0][0][0][i].Color, -1);
        EXPECT_EQ(J::HadasEnCola[0][1][0][i].Color, -1);
    }
}

TEST_F(Preparacion, LaMismaSemillaDaLasMismasColas) {
    tNivel n = prueba::NivelDePrueba(2, 30, 5, 6);
    n.matOlas[1].ProbHadaBlanca = 0.2f;
    plat::Randomize(77);
    prueba::Preparar(n);
    const auto primera = J::HadasEnCola;
    plat::Randomize(77);
    prueba::Preparar(n);
    for (int w = 0; w < 2; ++w)
        for (int s = 0; s < 2; ++s)
            for (int i = 0; i < 35; ++i) {
                EXPECT_EQ(J::HadasEnCola[w][s][0][i].Color, primera[w][s][0][i].Color);
                EXPECT_EQ(J::HadasEnCola[w][s][0][i].Princesa, primera[w][s][0][i].Princesa);
                EXPECT_FLOAT_EQ(J::HadasEnCola[w][s][0][i].Velocidad, primera[w][s][0][i].Velocidad);
            }
    // The first draw of the sequence is the first fairy's colour.
    plat::Randomize(77);
    const int esperado = static_cast<int>(plat::Rnd() * 7);
    plat::Randomize(77);
    prueba::Preparar(n);
    EXPECT_EQ(J::HadasEnCola[0][0][0][0].Color, esperado);
}

TEST_F(Preparacion, UnNivelVacioOFueraDeRangoNoRompeNada) {
    tNivel n;  // all zero, as a missing level file reads
    prueba::Preparar(n, 14, 4);
    EXPECT_EQ(J::AguaPosible, 0);
    tNivel malo = prueba::NivelDePrueba(1, 2, 0);
    malo.NumOlaMax = 40;
    malo.NumColorMax = 30;
    malo.matDecoradoFijo_ArchivoID[3] = 900;
    malo.matBaldosas_ArchivoID[0][0][0] = -5;
    malo.matCaminos[0].PuntoEncuentroX = 5000;
    prueba::Preparar(malo);
    EXPECT_LE(N::Nivel.NumOlaMax, 9);
    EXPECT_LE(N::Nivel.NumColorMax, 6);
    EXPECT_GE(N::Nivel.NumColorMax, 1);
}

}  // namespace
