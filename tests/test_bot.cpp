// A careful player plays whole levels through the mouse, from their preparation to
// the end request: a crowded level is passed without a single mismatched pair, while a
// player who never clicks loses early. (The shipped levels are played in the campaign.)
#include <gtest/gtest.h>

#include "engine/frmKRSEWindow.h"
#include "tests/ayuda_juego.h"
#include "tests/bot/Bot.h"

namespace {

class Bot : public ::testing::Test {
protected:
    // A clean game whose render window is loaded, so mouse events reach the game
    // through the window's own handlers.
    void SetUp() override {
        prueba::Arrancar();
        frmKRSEWindow::Reiniciar();
        frmKRSEWindow::Cargar();
        mKRSE::PrepararBucle();
        J::Dificultad = 2;
    }
    void TearDown() override { frmKRSEWindow::Reiniciar(); }

    // Prepares the level at (episode, level) as the progress map does and enters play.
    bot::Resultado Jugar(const tNivel& n, int16_t episodio, int16_t nivel, bool clics = true) {
        N::Niveles[episodio][nivel] = n;
        J::Episodio = episodio;
        J::Nivel = nivel;
        XF::CargarNivelActual(J::Episodio, J::Nivel);
        total_ = J::AguaPosible;
        parejas_ = 0;
        for (int w = 0; w <= N::Nivel.NumOlaMax; ++w)
            for (int c = 0; c <= 3; ++c)
                parejas_ += N::Nivel.matOlas[w].matCaminos_NumParHadasNormales[c] +
                            N::Nivel.matOlas[w].matCaminos_NumParHadasPrincesa[c];
        mKRSE::CambiarEstado(EST_JUGANDO, 0);
        bot::Jugador jugador(clics);
        return jugador.Jugar();
    }
    int16_t total_ = 0;    // the water of every pair of the level
    int32_t parejas_ = 0;  // its pairs
};

// Four crowded paths close together (boxes overlap from path to path), several
// colours, princesses, white fairies, and stars of every kind.
tNivel NivelConcurrido() {
    tNivel n = prueba::NivelDePrueba(3, 6, 2, 6);
    n.UnidadesAguaLlenarBotella = 100;
    for (int c = 0; c <= 3; ++c) {
        n.matCaminos[c].Activo = VERDADERO;
        n.matCaminos[c].PuntoEncuentroX = static_cast<int16_t>(340 + 40 * c);
        for (int x = 0; x < 1000; ++x)
            n.matCaminos[c].matYPorX[x] = static_cast<int16_t>(200 + 60 * c + (x % 300) / 10);
    }
    const int16_t tipos[3][5] = {{1, 11, -1, -1, -1}, {2, 12, -1, -1, -1}, {13, 1, -1, -1, -1}};
    for (int w = 0; w < 3; ++w) {
        tOla& o = n.matOlas[w];
        o.VelMediaHada = 1.5f + 1.0f * w;  // up to five pixels a step in the last wave
        o.ProbNuevaHada = 0.08f;
        o.ProbHadaBlanca = 0.1f;
        for (int c = 0; c <= 3; ++c) {
            o.matCaminos_NumParHadasNormales[c] = 6;
            o.matCaminos_NumParHadasPrincesa[c] = 2;
        }
        for (int b = 0; b < 5; ++b) {
            o.matBonus_numparejashechas[b] = tipos[w][b] < 0 ? int16_t(-1) : static_cast<int16_t>(3 + 10 * b);
            o.matBonus_tipobonus[b] = tipos[w][b] < 0 ? int16_t(0) : tipos[w][b];
        }
    }
    return n;
}

TEST_F(Bot, PassesACrowdedLevelWithoutAMismatchAndCatchesTheStarsWhereANonClickerLoses) {
    const bot::Resultado r = Jugar(NivelConcurrido(), 1, 2);
    EXPECT_EQ(std::tuple(r.Final, r.Parejas, r.Incorrectas, r.Agua), std::tuple(EST_FINAL_NIVEL, parejas_, 0, total_));
    EXPECT_GT(r.Clics, 0);
    EXPECT_GE(r.Estrellas, 4);
    EXPECT_EQ(r.Estrellas, r.EstrellasVistas);
    EXPECT_GT(XV::PuntosBonus, 0);
    // A player who never clicks loses early, before the last pair met.
    SetUp();
    const bot::Resultado nada = Jugar(NivelConcurrido(), 1, 2, false);
    EXPECT_EQ(std::tuple(nada.Final, nada.Clics), std::tuple(EST_REPITE_NIVEL, 0));
    EXPECT_TRUE(nada.Incorrectas > 0 && nada.Parejas < parejas_) << nada.Incorrectas << " " << nada.Parejas;
}

// An all-zero record (a slot whose file is missing) has no pairs and needs no water: it
// ends at once as passed, without a pair played.
TEST_F(Bot, AnEmptyLevelEndsWithoutAPairPlayed) {
    const bot::Resultado r = Jugar(tNivel{}, 1, 2);
    EXPECT_EQ(std::tuple(r.Final, r.Parejas), std::tuple(EST_FINAL_NIVEL, 0));
    EXPECT_LT(r.Pasos, 5);
}

}  // namespace
