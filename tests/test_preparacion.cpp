// Level preparation: queues, counts, the water need by difficulty, colour counts
// below one, and every draw in its order from the seed.
#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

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

TEST_F(Preparacion, ColasYAguaDeLasOlasConPrincesasYNadaPasadoElMaximo) {
    prueba::Preparar(prueba::NivelDePrueba(1, 3, 1));
    EXPECT_EQ(std::tuple(ContarActivas(0, 0, 0), ContarActivas(0, 1, 0), ContarActivas(0, 0, 1), J::AguaPosible,
                         XV::AguaPosibleTotal), std::tuple(4, 4, 0, 10, 10));
    int princesas[2] = {};
    for (int i = 0; i < 4; ++i)
        for (int lado : {0, 1}) princesas[lado] += J::HadasEnCola[0][lado][0][i].Princesa;
    const tHada &a = J::HadasEnCola[0][0][0][3], &b = J::HadasEnCola[0][1][0][3];
    EXPECT_EQ(std::tuple(a.X, b.X, a.Estado, a.Caja, b.Caja, princesas[0], princesas[1], J::SiguienteHada[0][0][0]),
              std::tuple(-100.0f, 899.0f, -1, RECT{-25, -80, 35, 0}, RECT{-35, -80, 25, 0}, 1, 1, 0));
    // Waves past the last one stay empty.
    tNivel n = prueba::NivelDePrueba(3, 2, 0);
    n.matOlas[5].matCaminos_NumParHadasNormales[0] = 7;  // beyond the last wave
    prueba::Preparar(n);
    EXPECT_EQ(std::tuple(ContarActivas(2, 0, 0), ContarActivas(3, 0, 0), ContarActivas(5, 1, 0), J::AguaPosible),
              std::tuple(2, 0, 0, 12));
}

TEST_F(Preparacion, ContadoresYPuntuacionDeRepeticion) {
    J::Diamantes = 5000;
    J::Dificultad = 1;
    J::OlaActual = 7;
    J::ParejasIncorrectas = 4;
    J::AcumuladorTurbo = 0.5f;
    prueba::Preparar(prueba::NivelDePrueba(1, 1, 0));
    // The repeat score has no floor; the speed-mode remainder is carried over.
    EXPECT_EQ(std::tuple(J::DiamantesMostrados, J::DiamantesInicioNivel, J::OlaActual, J::ParejasIncorrectas),
              std::tuple(5000, 5000 - 20000, 0, 0));
    EXPECT_EQ(std::tuple(J::TiempoEstrella, J::TiempoLento, J::AcumuladorTurbo, N::Nivel.NumEpisodio,
                         N::Nivel.NumNivel), std::tuple(-1, -1, 0.5f, 1, 2));
}

TEST_F(Preparacion, AguaNecesariaPorDificultadRedondeaAlParYElPrimerNivelVaMasRapido) {
    struct Caso { int16_t dif, u, esperado; };
    for (Caso c : {Caso{0, 100, 70}, Caso{1, 100, 85}, Caso{2, 100, 100}, Caso{0, 5, 4}, Caso{1, 10, 8},
                   Caso{0, 15, 10}, Caso{0, 0, 0}, Caso{1, 0, 0}, Caso{2, 0, 0}}) {
        J::Dificultad = c.dif;
        tNivel n = prueba::NivelDePrueba(1, 1, 0);
        n.UnidadesAguaLlenarBotella = c.u;
        prueba::Preparar(n);
        EXPECT_EQ(N::Nivel.UnidadesAguaLlenarBotella, c.esperado) << c.dif << " " << c.u;
        EXPECT_EQ(N::Niveles[1][2].UnidadesAguaLlenarBotella, c.u);  // the table keeps the stored need
    }
    // The first level goes faster at every difficulty.
    for (int16_t dif = 0; dif <= 2; ++dif) {
        J::Dificultad = dif;
        prueba::Preparar(prueba::NivelDePrueba(1, 1, 0), 0, 0);
        EXPECT_FLOAT_EQ(J::FactorVelocidadNivel, 1.5f);
        prueba::Preparar(prueba::NivelDePrueba(1, 1, 0), 0, 1);
        EXPECT_FLOAT_EQ(J::FactorVelocidadNivel, 1.0f);
    }
}

TEST_F(Preparacion, MenosDeUnColorSePreparaComoUnoYLasBlancasEmparejanConCualquiera) {
    prueba::Preparar(prueba::NivelDePrueba(1, 20, 0, 0));
    for (int i = 0; i < 20; ++i) {
        const tHada& a = J::HadasEnCola[0][0][0][i];
        const tHada& b = J::HadasEnCola[0][1][0][i];
        EXPECT_TRUE(a.Color == 0 || a.Color == 1);
        EXPECT_EQ(b.Color, 1 - a.Color);
    }
    // White fairies pair with any colour.
    tNivel n = prueba::NivelDePrueba(1, 50, 0);
    n.matOlas[0].ProbHadaBlanca = 1.0f;  // Rnd <= 1 always: every fairy white
    prueba::Preparar(n);
    for (int i = 0; i < 50; ++i)
        EXPECT_TRUE(J::HadasEnCola[0][0][0][i].Color == -1 && J::HadasEnCola[0][1][0][i].Color == -1) << i;
}

// The draws in their order, pair by pair (side 0: colour, white, speed; side 1: colour,
// drawn again while it equals her partner's, white, speed), then the princesses of side 0
// and of side 1; wave by wave, path by path. Seed 2024 draws, in units of 2^-24:
//   2336087 14984217 3625000 | 11085250 1312533 11147539 | 10076867 4382254 15901661 |
//   15094053 10032808 4253978 | 9993159 | 13337270 | 15428337 11113868 3301009 |
//   15669839 11757267 13700613 4107112 | 8935449.
// Four colours: a colour is floor(4r), white when r <= 0.3, a speed (r/2 + 1) times the
// wave's (2, then 1.25) in single precision, a princess's slot floor(2r). Wave 0, path 0:
// pair 0 is colour 0 (4r = 0.56), not white (0.89), 2.2160668 | 2 (2.64), white (0.078),
// -2.6644452; pair 1 is 2 (2.40) white (0.26), 2.9478128 | 3 (3.60), not white, -2.2535567;
// the princesses in slot 1 (2r = 1.19) and slot 1 (1.59). Wave 1, path 3: 3 (3.68), not
// white, 1.3729721 | 3 again (3.74), so 2 (2.80), not white, -1.4030018. Nothing else draws.
TEST_F(Preparacion, CadaTiradaEnSuOrdenYEnPrecisionSimple) {
    tNivel n = prueba::NivelDePrueba(2, 0, 0, 3);
    for (auto& o : n.matOlas) o.ProbHadaBlanca = 0.3f;
    n.matOlas[0].matCaminos_NumParHadasNormales[0] = n.matOlas[0].matCaminos_NumParHadasPrincesa[0] = 1;
    n.matOlas[1].matCaminos_NumParHadasNormales[3] = 1;
    n.matOlas[1].VelMediaHada = 1.25f;
    plat::Randomize(2024);
    ASSERT_EQ(plat::Rnd(), 2336087 / 16777216.0f) << "the generator changed: work the figures out again";
    plat::Randomize(2024);
    prueba::Preparar(n);
    EXPECT_EQ(plat::Rnd(), 8935449 / 16777216.0f);
    const auto hada = [](int w, int lado, int c, int i) {
        const tHada& h = J::HadasEnCola[w][lado][c][i];
        return std::tuple(h.Color, h.Velocidad, h.Princesa);
    };
    EXPECT_EQ(std::tuple(hada(0, 0, 0, 0), hada(0, 1, 0, 0), hada(0, 0, 0, 1), hada(0, 1, 0, 1)),
              std::tuple(std::tuple(0, 2.2160668f, 0), std::tuple(-1, -2.6644452f, 0), std::tuple(-1, 2.9478128f, 1),
                         std::tuple(3, -2.2535567f, 1)));
    EXPECT_EQ(std::tuple(hada(1, 0, 3, 0), hada(1, 1, 3, 0), J::HadasEnCola[1][0][3][1].Activa),
              std::tuple(std::tuple(3, 1.3729721f, 0), std::tuple(2, -1.4030018f, 0), FALSO));

    // A choice among n is a Single product floored: a draw that lies a hair below 5/6
    // times 6 rounds to 5.0 in single precision, so the fairy takes colour 5, not 4.
    constexpr double kSemilla = 47133118;  // its first draw is 13981013 / 2^24
    plat::Randomize(kSemilla);
    const float r = plat::Rnd();
    ASSERT_EQ(r, 13981013.0f / 16777216.0f) << "the generator changed: find a seed whose first draw is this one";
    ASSERT_EQ(std::floor(static_cast<double>(r) * 6), 4.0);
    plat::Randomize(kSemilla);
    prueba::Preparar(prueba::NivelDePrueba(1, 1, 0, 5));
    EXPECT_EQ(J::HadasEnCola[0][0][0][0].Color, 5);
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
    EXPECT_TRUE(N::Nivel.NumOlaMax <= 9 && N::Nivel.NumColorMax <= 6 && N::Nivel.NumColorMax >= 1);
}

// The background takes the episode's ground from y 100 down, over what it held, then the
// decorations and the tiles of both sides of each path in play.
TEST_F(Preparacion, ElFondoLlevaElSueloDelEpisodioLosDecoradosYLasBaldosasDeAmbosLados) {
    for (tImagen* i : {&SFs::BGTiles[5], &SFs::BGObjects[199]})
        mKRIM::CrearImagenVacia(*i, 4, 4, -1, -1, -1, 0, 0), i->Superficie->Rellenar(nullptr, 0xFFFF);
    mKRIM::CrearImagenVacia(SFs::FondoNivel, 800, 540, -1, -1, -1, 0, 0);
    tNivel n = prueba::NivelDePrueba(1, 1, 0);
    n.matDecoradoFijo_ArchivoID[0] = 199, n.matDecoradoFijo_X[0] = 10, n.matDecoradoFijo_Y[0] = 20;
    for (int lado : {0, 1}) n.matBaldosas_ArchivoID[0][lado][19] = n.matBaldosas_ArchivoID[1][lado][19] = 5;
    n.matBaldosas_X[0][1][19] = 100, n.matBaldosas_X[1][0][19] = 200;
    n.matBaldosas_Y[0][0][19] = n.matBaldosas_Y[0][1][19] = n.matBaldosas_Y[1][0][19] = 400;
    const auto pixel = [](int x, int y) { return SFs::FondoNivel.Superficie->Pixel(x, y); };
    for (const auto& [e, r, g, b] : {std::tuple(0, 239, 215, 115), std::tuple(11, 57, 211, 148), std::tuple(12, 222, 227, 255)}) {
        prueba::Preparar(n, static_cast<int16_t>(e), 3);
        const uint16_t suelo = static_cast<uint16_t>(mKRIM::RGBAPixel(r, g, b));
        EXPECT_EQ(std::tuple(pixel(5, 99), pixel(5, 100), pixel(11, 21), pixel(700, 500)), std::tuple(0, suelo, 0xFFFF, suelo));
        // Half a white tile on each side of path 0; path 1 is not in play.
        EXPECT_EQ(std::tuple(pixel(1, 401) != suelo && pixel(1, 401) != 0xFFFF, pixel(101, 401), pixel(201, 401)),
                  std::tuple(true, pixel(1, 401), suelo)) << e;
    }
}

}  // namespace
