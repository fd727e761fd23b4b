// The screens that interrupt or end a level (level lost, pause, in-game menu, game
// saved), each returning by J::EstadoRetorno.
#include <gtest/gtest.h>

#include <tuple>

#include "tests/ApoyoPantallas.h"

using namespace apoyo;

namespace {

class Ruta : public ::testing::Test {
protected:
    void SetUp() override { Preparar(); }

    // A lost level as play leaves it: the position still names it, the score is reduced.
    void PerderNivel(int16_t episodio, int16_t nivel, int32_t diamantes, int16_t dificultad) {
        J::Episodio = episodio;
        J::Nivel = nivel;
        J::EpisodioTerminado = episodio;
        J::NivelTerminado = nivel;
        J::Diamantes = diamantes;
        J::Dificultad = dificultad;
        J::ParejasIncorrectas = 7;
        Entrar(EST_REPITE_NIVEL);
    }
};

// ---- Level lost -----------------------------------------------------------------

TEST_F(Ruta, TrasPerderIrAlMenuGuardaLaPuntuacionReducidaSalvoEnElPrimerNivel) {
    PonerPerfil(3, "BEA", 5, 4, 1234, 0);
    PonerPerfil(1, "ANA", 2, 1, 90000, 1);  // the current profile
    PerderNivel(2, 3, 40000, 1);
    EXPECT_EQ(DestinoDe(J::BotonesRepiteNivel[1]), EST_JUEGO_GUARDADO);
    EXPECT_EQ(std::tuple(J::EstadoRetorno, J::Diamantes), std::tuple(EST_REPITE_NIVEL, 40000));  // no second penalty
    const auto disco = PerfilesEnDisco();
    EXPECT_EQ(std::tuple(disco[1].Episodio, disco[1].Nivel, disco[1].Diamantes, disco[1].Dificultad, disco[3].Diamantes,
                         J::Jugadores[1].Nivel), std::tuple(2, 3, 40000, 1, 1234, 3));
    // Only the very first level is spared: the first level of a later episode and a later level
    // of the first episode save.
    for (auto [episodio, nivel] : {std::pair<int16_t, int16_t>(3, 0), std::pair<int16_t, int16_t>(0, 3)}) {
        PerderNivel(episodio, nivel, 30000, 1);
        EXPECT_EQ(DestinoDe(J::BotonesRepiteNivel[1]), EST_JUEGO_GUARDADO);
        EXPECT_EQ(std::tuple(PerfilesEnDisco()[1].Episodio, PerfilesEnDisco()[1].Nivel), std::tuple(episodio, nivel));
    }

    // On the first level "Go to main menu" saves nothing and leaves the return state alone.
    SetUp();
    PonerPerfil(0, "ANA");
    J::EstadoRetorno = 555;
    PerderNivel(0, 0, -10000, 0);
    EXPECT_EQ(DestinoDe(J::BotonesRepiteNivel[1]), EST_MENU_PRINCIPAL);
    EXPECT_EQ(J::EstadoRetorno, 555);
    EXPECT_FALSE(plat::ExisteArchivo(FicheroJugadores()));
    // "Repeat level" returns to the map at the same level, writing nothing either.
    PerderNivel(1, 2, 5000, 2);
    EXPECT_EQ(DestinoDe(J::BotonesRepiteNivel[0]), EST_MAPA_PROGRESO);
    EXPECT_EQ(std::tuple(plat::ExisteArchivo(FicheroJugadores()), J::Episodio, J::Nivel), std::tuple(false, 1, 2));
}

// ---- Pause ----------------------------------------------------------------------

TEST_F(Ruta, LaPausaNoTerminaAlRecuperarElFoco) {
    fakes::Pantalla().FijarActiva(false);
    Entrar(EST_JUEGO_PAUSADO);
    Paso(10);
    fakes::Pantalla().FijarActiva(true);
    Paso(50);
    EXPECT_EQ(std::tuple(mKRSE::EstadoActual, mKRSE::CuentaCambio), std::tuple(EST_JUEGO_PAUSADO, -1));
    EXPECT_EQ(DestinoDe(J::BotonesJuegoPausado[0]), EST_JUGANDO);
}

// ---- In-game menu ---------------------------------------------------------------

TEST_F(Ruta, ElMenuDeJuegoLlevaAlJuegoALasOpcionesALaAyudaYAlMenuSinGuardar) {
    // Options and help come back to the in-game menu; back to play needs no return.
    const struct {
        int boton;
        int32_t destino, retorno;
    } casos[] = {{0, EST_JUGANDO, 0}, {1, EST_OPCIONES, EST_MENU_MINI}, {2, EST_AYUDA, EST_MENU_MINI}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.boton);
        J::EstadoRetorno = 0;
        Entrar(EST_MENU_MINI);
        EXPECT_EQ(DestinoDe(J::BotonesMenuMini[c.boton]), c.destino);
        EXPECT_EQ(J::EstadoRetorno, c.retorno);
    }
    // "Main menu" goes through the game-saved notice but saves nothing.
    PonerPerfil(0, "ANA", 1, 2, 3000, 1);
    J::Episodio = 1;
    J::Nivel = 2;
    J::Diamantes = 99999;  // won in the level being left: not saved
    Entrar(EST_MENU_MINI);
    EXPECT_EQ(DestinoDe(J::BotonesMenuMini[3]), EST_JUEGO_GUARDADO);
    EXPECT_EQ(J::EstadoRetorno, EST_MENU_MINI);
    EXPECT_TRUE(PasosHasta(EST_JUEGO_GUARDADO, 20));
    EXPECT_EQ(DestinoDe(J::BotonesJuegoGuardado[0]), EST_MENU_PRINCIPAL);
    EXPECT_FALSE(plat::ExisteArchivo(FicheroJugadores()));
    EXPECT_EQ(J::JugadorActual.Diamantes, 3000);

    // On the first level there is no notice and the return state is left alone.
    J::Episodio = 0;
    J::Nivel = 0;
    J::EstadoRetorno = 0;
    Entrar(EST_MENU_MINI);
    EXPECT_EQ(DestinoDe(J::BotonesMenuMini[3]), EST_MENU_PRINCIPAL);
    EXPECT_EQ(J::EstadoRetorno, 0);
}

// ---- Game saved -----------------------------------------------------------------

TEST_F(Ruta, ElAvisoDePartidaGuardadaVaDondeDiceElEstadoDeRetorno) {
    PonerPerfil(0, "ANA");
    // Play's "Quit!" goes on to the quit screen, which then returns to play.
    const auto [hecho, esperado] = DestinosSegunRetorno(EST_JUEGO_GUARDADO, J::BotonesJuegoGuardado[0],
        {{EST_MENU_MINI, EST_MENU_PRINCIPAL}, {EST_REPITE_NIVEL, EST_MENU_PRINCIPAL},
         {EST_FINAL_NIVEL, EST_MENU_PRINCIPAL}, {EST_JUGANDO, EST_SALIR}});
    EXPECT_EQ(hecho, esperado);
    // Any other value: "OK" does nothing and the notice stays.
    J::EstadoRetorno = EST_JUEGO_GUARDADO;
    Entrar(EST_JUEGO_GUARDADO);
    Clic(J::BotonesJuegoGuardado[0]);
    EXPECT_EQ(mKRSE::CuentaCambio, -1);
}

}  // namespace
