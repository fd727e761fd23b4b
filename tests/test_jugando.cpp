// The playing state step by step: the end of a level both ways, the early loss, a
// pass resumed during its countdown, speed mode and its reward, bonus stars, the
// score roll, focus loss and the two buttons.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "tests/ayuda_juego.h"

namespace {

class Jugando : public ::testing::Test {
protected:
    void SetUp() override { prueba::Arrancar(); }

    // A level of `olas` waves of 4 pairs on path 0 where nothing enters by itself, on
    // the hardest difficulty (its need stays the stored 10).
    void EmpezarNivel(int16_t olas = 3, int16_t episodio = 1, int16_t nivel = 2) {
        J::Dificultad = 2;
        tNivel n = prueba::NivelDePrueba(olas, 4, 0);
        for (auto& o : n.matOlas) o.ProbNuevaHada = 0.0f;
        prueba::Preparar(n, episodio, nivel);
        prueba::Apuntar(400, 300);
        prueba::Entrar(EST_JUGANDO);
        ASSERT_EQ(mKRSE::EstadoActual, EST_JUGANDO);
    }
    // One step after the given water and pairs (and water still possible, `posible` >= 0).
    static void Tras(int16_t agua, int16_t parejas, int16_t posible = -1) {
        J::AguaConseguida = agua;
        J::ParejasHechas = parejas;
        if (posible >= 0) J::AguaPosible = posible;
        prueba::Paso();
    }
};

TEST_F(Jugando, LasOlasAvanzanYElNivelSePasaHastaElUltimoDelJuego) {
    EmpezarNivel();
    const auto ola = [](int16_t parejas) { return Tras(10, parejas), J::OlaActual; };
    EXPECT_EQ((std::vector<int>{ola(4), ola(8), mKRSE::CuentaCambio}), (std::vector<int>{1, 2, -1}));
    Tras(10, 12);
    EXPECT_EQ(std::tuple(J::OlaActual, mKRSE::EstadoFuturo, mKRSE::CuentaCambio), std::tuple(3, EST_FINAL_NIVEL, 75));
    EXPECT_EQ(std::tuple(J::EpisodioTerminado, J::NivelTerminado, J::Nivel), std::tuple(1, 2, 3));
    // Play goes on during the countdown, then the end screen comes.
    prueba::Pasos(74);
    EXPECT_EQ(mKRSE::EstadoActual, EST_JUGANDO);
    prueba::Paso();
    EXPECT_EQ(mKRSE::EstadoActual, EST_FINAL_NIVEL);
    // The last level of an episode leads to the next episode; the last of the game to its end.
    SetUp();
    EmpezarNivel(1, 3, 4);
    Tras(10, 4);
    EXPECT_EQ(std::tuple(J::Episodio, J::Nivel, mKRSE::EstadoFuturo), std::tuple(4, 0, EST_FINAL_NIVEL));
    SetUp();
    EmpezarNivel(1, 14, 4);
    Tras(10, 4);
    EXPECT_EQ(mKRSE::EstadoFuturo, EST_FINAL_JUEGO);
}

TEST_F(Jugando, SinAguaSuficienteSeRepiteConPenalizacionYSePierdeAntesConDiezDeMargen) {
    J::Diamantes = 25000;
    EmpezarNivel(1);
    J::Diamantes = 26000;
    Tras(9, 4);
    EXPECT_EQ(std::tuple(mKRSE::EstadoFuturo, mKRSE::CuentaCambio), std::tuple(EST_REPITE_NIVEL, 75));
    // The diamonds restored to 25000 - 30000, then raised to 0.
    EXPECT_EQ(std::tuple(J::Diamantes, J::OlaActual, J::Episodio, J::Nivel), std::tuple(0, 0, 1, 2));
    // Lost early once what can still come, with a margin of ten, cannot fill the bottle.
    SetUp();
    EmpezarNivel();
    N::Nivel.UnidadesAguaLlenarBotella = 70;
    Tras(20, 0, 40);  // 50 short, 40 + 10 still to come: goes on
    EXPECT_EQ(mKRSE::CuentaCambio, -1);
    Tras(20, 0, 39);  // 11 short of what can come
    EXPECT_EQ(std::tuple(mKRSE::EstadoFuturo, mKRSE::CuentaCambio), std::tuple(EST_REPITE_NIVEL, 75));
}

TEST_F(Jugando, VolverDuranteLaCuentaPideElMismoFinalSinAvanzarOtraVezYJuzgaDeNuevoUnaPerdida) {
    EmpezarNivel(1);
    Tras(10, 4);
    ASSERT_EQ(std::tuple(mKRSE::EstadoFuturo, J::Nivel), std::tuple(EST_FINAL_NIVEL, 3));
    // The window loses the focus: the pause replaces the pending end screen.
    fakes::Pantalla().FijarActiva(false);
    prueba::Paso();
    EXPECT_EQ(mKRSE::EstadoFuturo, EST_JUEGO_PAUSADO);
    fakes::Pantalla().FijarActiva(true);
    prueba::Paso();
    EXPECT_EQ(mKRSE::EstadoActual, EST_JUEGO_PAUSADO);
    prueba::Entrar(EST_JUGANDO);
    // The level advanced once.
    EXPECT_EQ(std::tuple(mKRSE::EstadoFuturo, mKRSE::CuentaCambio, J::Nivel, J::NivelTerminado),
              std::tuple(EST_FINAL_NIVEL, 75, 3, 2));

    // A lost level is judged again when play resumes from the menu Esc opens at once:
    // diamonds won during the countdown are taken back again and the same screen is asked for.
    SetUp();
    J::Diamantes = 50000;
    EmpezarNivel();
    N::Nivel.UnidadesAguaLlenarBotella = 70;
    Tras(20, 0, 30);
    ASSERT_EQ(std::tuple(mKRSE::EstadoFuturo, J::Diamantes), std::tuple(EST_REPITE_NIVEL, 20000));
    J::Diamantes += 600;  // a match during the countdown
    mKRSE::Teclas[27] = 1;
    prueba::Paso();
    mKRSE::Teclas[27] = 0;
    ASSERT_EQ(std::tuple(mKRSE::EstadoFuturo, mKRSE::CuentaCambio), std::tuple(EST_MENU_MINI, 0));
    prueba::Paso();
    ASSERT_EQ(mKRSE::EstadoActual, EST_MENU_MINI);
    prueba::Entrar(EST_JUGANDO);
    EXPECT_EQ(std::tuple(mKRSE::EstadoFuturo, mKRSE::CuentaCambio, J::Diamantes, J::Nivel, J::NivelTerminado),
              std::tuple(EST_REPITE_NIVEL, 75, 20000, 2, 2));
}

std::vector<int> PasosConPremio(int16_t dificultad, int pasos, int32_t premio) {
    prueba::Arrancar();
    J::Dificultad = dificultad;
    tNivel n = prueba::NivelDePrueba(3, 4, 0);
    for (auto& o : n.matOlas) o.ProbNuevaHada = 0.0f;
    prueba::Preparar(n);
    prueba::Entrar(EST_JUGANDO);
    std::vector<int> premios;
    mKRSE::Teclas[17] = 1;  // Ctrl held
    int32_t antes = J::Diamantes;
    for (int i = 1; i <= pasos; ++i) {
        prueba::Paso();
        EXPECT_EQ(std::tuple(J::TurboActivo, J::FactorTurbo), std::tuple(VERDADERO, 10.0f));
        if (J::Diamantes != antes) {
            EXPECT_EQ(J::Diamantes - antes, premio);
            premios.push_back(i);
        }
        antes = J::Diamantes;
    }
    return premios;
}

TEST_F(Jugando, PremioDelModoRapidoEnPrecisionSimple) {
    // The first step of play is the entry step, so speed mode steps count from the next.
    EXPECT_EQ(PasosConPremio(0, 30, 10), (std::vector<int>{10, 20, 30}));
    EXPECT_EQ(PasosConPremio(1, 20, 20), (std::vector<int>{5, 10, 15, 20}));
    EXPECT_EQ(PasosConPremio(2, 20, 30), (std::vector<int>{4, 7, 10, 14, 17, 20}));
    EXPECT_EQ(XV::PuntosTurbo, 180);
    mKRSE::Teclas[17] = 0;
    prueba::Paso();
    EXPECT_EQ(std::tuple(J::TurboActivo, J::FactorTurbo), std::tuple(FALSO, 1.0f));
}

class Estrellas : public Jugando {
protected:
    void Estrella(int16_t tipo, int16_t dificultad = 0) {
        J::Dificultad = dificultad;
        tNivel n = prueba::NivelDePrueba(2, 4, 0);
        for (auto& o : n.matOlas) o.ProbNuevaHada = 0.0f;
        n.matOlas[0].matBonus_numparejashechas[4] = 0;  // the last of a wave's five stars
        n.matOlas[0].matBonus_tipobonus[4] = tipo;
        prueba::Preparar(n);
        prueba::Apuntar(700, 300);
        prueba::Entrar(EST_JUGANDO);  // the star comes out on this step
    }
    void Recoger() {
        prueba::Clic(400, 25);
        prueba::Apuntar(700, 300);
    }
};

TEST_F(Estrellas, SaleRecogidaDaDiamantesYNoVuelveYSinRecogerSeVaALos500YVuelveASalir) {
    Estrella(12, 1);
    EXPECT_EQ(std::tuple(J::TiempoEstrella, J::EstrellaBonus, J::EstrellaTipoBonus), std::tuple(1, 4, 12));
    Recoger();
    EXPECT_EQ(std::tuple(J::Diamantes, XV::PuntosBonus, J::TiempoEstrella), std::tuple(10000, 10000, 401));
    EXPECT_EQ(std::tuple(J::MensajeBonusActivo, J::TiempoMensajeBonus, J::TipoMensajeBonus,
                         N::Nivel.matOlas[0].matBonus_numparejashechas[4]), std::tuple(VERDADERO, 199, 12, -1));
    prueba::Pasos(98);
    EXPECT_EQ(J::TiempoEstrella, 499);
    prueba::Pasos(201);
    Recoger();  // a click where it was, with no star out
    // A collected star never comes back.
    EXPECT_EQ(std::tuple(J::TiempoEstrella, J::MensajeBonusActivo, J::TiempoMensajeBonus, J::Diamantes),
              std::tuple(-1, FALSO, -1, 10000));

    // Not collected, a star leaves at 500 and comes out again while its count still matches.
    SetUp();
    Estrella(11);
    prueba::Pasos(498);
    EXPECT_EQ(J::TiempoEstrella, 499);
    prueba::Paso();
    EXPECT_EQ(J::TiempoEstrella, -1);
    prueba::Paso();
    EXPECT_EQ(J::TiempoEstrella, 1);  // its count still matches
    // A click after the first 400 steps of a star does nothing.
    prueba::Pasos(400);
    Recoger();
    EXPECT_EQ(J::Diamantes, 0);
}

TEST_F(Estrellas, LentitudYHadasBlancas) {
    Estrella(1);
    Recoger();
    EXPECT_EQ(std::tuple(J::TiempoLento, J::FactorLento), std::tuple(499, 0.2f));  // the collecting step: 1st of 500
    prueba::Pasos(499);
    EXPECT_EQ(J::TiempoLento, 0);
    prueba::Paso();
    EXPECT_EQ(std::tuple(J::TiempoLento, J::FactorLento), std::tuple(-1, 1.0f));

    SetUp();
    Estrella(2);
    prueba::Poner(1, 2, 0, 600, 3);
    Recoger();
    prueba::CadaHada([](tHada& h) { EXPECT_EQ(h.Color, -1); });
}

TEST_F(Jugando, ElMarcadorRuedaHaciaLaPuntuacion) {
    EmpezarNivel();
    J::Diamantes = 13001;
    std::vector<int32_t> vistos;
    for (int i = 0; i < 500 && J::DiamantesMostrados != J::Diamantes; ++i) {
        prueba::Paso();
        vistos.push_back(J::DiamantesMostrados);
    }
    ASSERT_GE(vistos.size(), 5u);
    // At 8000 the gap is 5001: one more step of 2000, then steps of 100, then of 10 from a gap
    // of 500; a last step of 10 would leave 9 too many: it snaps.
    EXPECT_EQ(std::tuple(vistos[0], vistos[3], vistos[4], vistos[5], vistos[29], vistos[30], vistos[vistos.size() - 2],
                         vistos.back()),
              std::tuple(2000, 8000, 10000, 10100, 12500, 12600, 12990, 13001));
}

TEST_F(Jugando, SalirVaALaPreguntaOAlAvisoDeGuardado) {
    // On the very first level there is nothing to save: the quit question; the first level
    // of a later episode and a later level of the first episode have progress to save.
    for (auto [episodio, nivel] : {std::pair<int16_t, int16_t>{0, 0}, {1, 0}, {0, 1}, {2, 1}}) {
        SetUp();
        EmpezarNivel(3, episodio, nivel);
        prueba::Clic(755, 570);
        EXPECT_EQ(std::tuple(mKRSE::EstadoFuturo, mKRSE::CuentaCambio, J::EstadoRetorno),
                  std::tuple(episodio + nivel == 0 ? EST_SALIR : EST_JUEGO_GUARDADO, 20, EST_JUGANDO))
            << episodio << "/" << nivel;
    }
}

}  // namespace
