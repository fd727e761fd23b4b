// The screens that interrupt or end a level (level lost, pause, in-game menu, game
// saved) and the roads through the shared screens that return by J::EstadoRetorno.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "framework/mEstCargandoDatos.h"
#include "tests/ApoyoPantallas.h"
#include "tests/bot/Bot.h"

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

TEST_F(Ruta, IrAlMenuTrasPerderGuardaElNivelPerdidoYLaPuntuacionReducida) {
    PonerPerfil(3, "BEA", 5, 4, 1234, 0);
    PonerPerfil(1, "ANA", 2, 1, 90000, 1);  // the current profile
    PerderNivel(2, 3, 40000, 1);
    EXPECT_EQ(DestinoDe(J::BotonesRepiteNivel[1]), EST_JUEGO_GUARDADO);
    EXPECT_EQ(J::EstadoRetorno, EST_REPITE_NIVEL);
    EXPECT_EQ(J::Diamantes, 40000);  // the penalty is not taken twice
    const auto disco = PerfilesEnDisco();
    EXPECT_EQ(disco[1].Episodio, 2);
    EXPECT_EQ(disco[1].Nivel, 3);
    EXPECT_EQ(disco[1].Diamantes, 40000);
    EXPECT_EQ(disco[1].Dificultad, 1);
    EXPECT_EQ(disco[3].Diamantes, 1234);
    EXPECT_EQ(J::Jugadores[1].Nivel, 3);
}

TEST_F(Ruta, EnElPrimerNivelIrAlMenuNoGuardaNada) {
    PonerPerfil(0, "ANA");
    J::EstadoRetorno = 555;
    PerderNivel(0, 0, -10000, 0);
    EXPECT_EQ(DestinoDe(J::BotonesRepiteNivel[1]), EST_MENU_PRINCIPAL);
    EXPECT_EQ(J::EstadoRetorno, 555);
    EXPECT_FALSE(plat::ExisteArchivo(FicheroJugadores()));
}

TEST_F(Ruta, RepetirNivelVuelveAlMapaSinEscribir) {
    PonerPerfil(0, "ANA");
    PerderNivel(1, 2, 5000, 2);
    EXPECT_EQ(DestinoDe(J::BotonesRepiteNivel[0]), EST_MAPA_PROGRESO);
    EXPECT_FALSE(plat::ExisteArchivo(FicheroJugadores()));
    EXPECT_EQ(J::Episodio, 1);
    EXPECT_EQ(J::Nivel, 2);
}

// ---- Pause ----------------------------------------------------------------------

TEST_F(Ruta, LaPausaNoTerminaAlRecuperarElFoco) {
    fakes::Pantalla().FijarActiva(false);
    Entrar(EST_JUEGO_PAUSADO);
    Paso(10);
    fakes::Pantalla().FijarActiva(true);
    Paso(50);
    EXPECT_EQ(mKRSE::EstadoActual, EST_JUEGO_PAUSADO);
    EXPECT_EQ(mKRSE::CuentaCambio, -1);
    EXPECT_EQ(DestinoDe(J::BotonesJuegoPausado[0]), EST_JUGANDO);
}

// ---- In-game menu ---------------------------------------------------------------

TEST_F(Ruta, ElMenuDeJuegoLlevaAlJuegoALasOpcionesYALaAyuda) {
    const std::pair<int, int32_t> casos[] = {{1, EST_OPCIONES}, {2, EST_AYUDA}};
    for (const auto& [boton, destino] : casos) {
        J::EstadoRetorno = 0;
        Entrar(EST_MENU_MINI);
        EXPECT_EQ(DestinoDe(J::BotonesMenuMini[boton]), destino);
        EXPECT_EQ(J::EstadoRetorno, EST_MENU_MINI);
    }
    J::EstadoRetorno = 0;
    Entrar(EST_MENU_MINI);
    EXPECT_EQ(DestinoDe(J::BotonesMenuMini[0]), EST_JUGANDO);
    EXPECT_EQ(J::EstadoRetorno, 0);
}

TEST_F(Ruta, MenuPrincipalDesdeElJuegoNoGuardaNada) {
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
    for (int32_t r : {EST_MENU_MINI, EST_REPITE_NIVEL, EST_FINAL_NIVEL}) {
        J::EstadoRetorno = r;
        Entrar(EST_JUEGO_GUARDADO);
        EXPECT_EQ(DestinoDe(J::BotonesJuegoGuardado[0]), EST_MENU_PRINCIPAL) << r;
        EXPECT_EQ(J::EstadoRetorno, r);
    }
    J::EstadoRetorno = EST_JUGANDO;
    Entrar(EST_JUEGO_GUARDADO);
    EXPECT_EQ(DestinoDe(J::BotonesJuegoGuardado[0]), EST_SALIR);
    EXPECT_EQ(J::EstadoRetorno, EST_JUGANDO);
    // Any other value: "OK" does nothing and the notice stays.
    J::EstadoRetorno = EST_JUEGO_GUARDADO;
    Entrar(EST_JUEGO_GUARDADO);
    Clic(J::BotonesJuegoGuardado[0]);
    EXPECT_EQ(mKRSE::CuentaCambio, -1);
}

// ---- Roads through the shared screens -------------------------------------------

TEST_F(Ruta, QuitarDesdeElJuegoPasaPorElAvisoYNoVuelveAlJuego) {
    PonerPerfil(0, "ANA");
    J::EstadoRetorno = EST_JUGANDO;  // play's "Quit!" with progress
    Entrar(EST_JUEGO_GUARDADO);
    Clic(J::BotonesJuegoGuardado[0]);
    ASSERT_TRUE(PasosHasta(EST_SALIR, 20));
    EXPECT_EQ(DestinoDe(J::BotonesSalir[1]), EST_JUGANDO);
}

// ---- The whole road, headless -----------------------------------------------------

// The game as a person starts it: the build's generated data (pictures, sounds, music,
// levels) under the program folder, an empty save folder, the render window loaded so
// clicks and typed keys arrive as window events, the clock moving 20 ms a step.
class Camino : public ::testing::Test {
protected:
    void SetUp() override {
        ReiniciarTodo();
        const char* datos = std::getenv("FENNOWICK_DATA");
        namespace fs = std::filesystem;
        const fs::path origen = fs::path(datos ? datos : "") / "Data";
        if (!datos || !fs::exists(origen / "Levels" / "E00L00.lvl"))
            GTEST_SKIP() << "the generated data (with the level files) is not there";
        const fs::path destino = fs::path(fakes::CarpetaTemporal()) / "Data";
        fs::create_directories(destino / "Save");
        for (const char* d : {"Image", "Sound", "Music", "Levels"})
            if (fs::exists(origen / d)) fs::create_directory_symlink(fs::absolute(origen / d), destino / d);
        fs::copy_file(origen / "Save" / "Game.ini", destino / "Save" / "Game.ini");
        fakes::Reloj().FijarTick(1000);
        frmKRSEWindow::Reiniciar();
        frmKRSEWindow::Cargar();  // asks for the start-up loading state
        mKRSE::PrepararBucle();
    }
    void TearDown() override { frmKRSEWindow::Reiniciar(); }

    static void Avanzar(int n = 1) {
        for (int i = 0; i < n; ++i) {
            fakes::Pantalla().DoEvents();
            fakes::Reloj().Avanzar(20);
            Paso();
        }
    }
    static bool Esperar(int32_t estado, int limite = 3000) {
        for (int i = 0; i < limite && mKRSE::EstadoActual != estado; ++i) Avanzar();
        return mKRSE::EstadoActual == estado;
    }
    // A button clicked the way a person clicks it: pointer there, button down, up.
    static void Pulsar(const clsBoton& b) {
        Puntero(b.X, b.Y);
        fakes::Pantalla().Raton(1, true, b.X, b.Y);
        Avanzar();
        fakes::Pantalla().Raton(1, false, b.X, b.Y);
        Avanzar();
    }
    static void Escribir(const std::string& texto) {
        for (char c : texto) fakes::Pantalla().Caracter(c);
        Avanzar();
    }
};

TEST_F(Camino, DeLasIntrosAlPrimerNivelYVueltaAContinuar) {
    ASSERT_TRUE(Esperar(EST_INTRO_QUENORLI));
    Avanzar(30);
    Pulsar(J::BotonesIntroQuenorli[0]);
    ASSERT_TRUE(Esperar(EST_INTRO_KESTOVARLUN, 25));
    Pulsar(J::BotonesIntroKestoVarlun[0]);
    ASSERT_TRUE(Esperar(EST_CARGANDO_DATOS, 25));
    for (int i = 0; i < 300 && J::BotonesCargandoDatos[0].Habilitado == FALSO; ++i) Avanzar();
    Pulsar(J::BotonesCargandoDatos[0]);
    // No profile yet: the new-profile dialog.
    ASSERT_TRUE(Esperar(EST_CAMBIO_USUARIO_NUEVO, 25));
    Escribir("ana");
    Pulsar(J::BotonesCambioUsuarioNuevo[0]);
    ASSERT_TRUE(Esperar(EST_MENU_PRINCIPAL, 25));
    Pulsar(J::BotonesMenuPrincipal[0]);
    ASSERT_TRUE(Esperar(EST_DIFICULTAD, 25));
    Pulsar(J::BotonesDificultad[0]);
    ASSERT_TRUE(Esperar(EST_AYUDA, 25));
    Pulsar(J::BotonesAyuda[0]);
    ASSERT_TRUE(Esperar(EST_MAPA_PROGRESO, 25));
    Avanzar(5);
    Pulsar(J::BotonesMapaProgreso[0]);
    Avanzar(25);
    if (mKRSE::EstadoActual == EST_ORLIPEDIA) {
        Pulsar(J::BotonesOrlipedia[0]);
        ASSERT_TRUE(Esperar(EST_JUGANDO, 25));
    }
    ASSERT_EQ(mKRSE::EstadoActual, EST_JUGANDO);
    ASSERT_EQ(bot::Jugador().Jugar().Final, EST_FINAL_NIVEL);
    ASSERT_TRUE(Esperar(EST_FINAL_NIVEL, 100));
    Pulsar(J::BotonesFinalNivel[1]);
    ASSERT_TRUE(Esperar(EST_JUEGO_GUARDADO, 25));
    Pulsar(J::BotonesJuegoGuardado[0]);
    ASSERT_TRUE(Esperar(EST_MENU_PRINCIPAL, 25));

    const tJugador r = PerfilesEnDisco()[0];
    EXPECT_EQ(r.EnUso, VERDADERO);
    EXPECT_EQ(r.Nombre, "ANA            ");
    EXPECT_EQ(r.Episodio, 0);
    EXPECT_EQ(r.Nivel, 1);
    EXPECT_EQ(mKRUT::LeerINI(FicheroAjustes(), "Player", "LastPlayerId"), "0");

    // The next start: the same files, everything else from the beginning.
    J::Reiniciar();
    mKRSE::CambiarEstado(EST_CARGANDO_DATOS_BASICOS, 0);
    ASSERT_TRUE(Esperar(EST_INTRO_QUENORLI));
    mKRSE::CambiarEstado(EST_CARGANDO_DATOS, 0);
    ASSERT_TRUE(Esperar(EST_CARGANDO_DATOS, 2));
    for (int i = 0; i < 300 && J::BotonesCargandoDatos[0].Habilitado == FALSO; ++i) Avanzar();
    Pulsar(J::BotonesCargandoDatos[0]);
    ASSERT_TRUE(Esperar(EST_MENU_PRINCIPAL, 25));
    Pulsar(J::BotonesMenuPrincipal[0]);
    ASSERT_TRUE(Esperar(EST_NUEVO_JUEGO_CARGAR_JUEGO, 25));
    Pulsar(J::BotonesNuevoJuegoCargarJuego[0]);
    ASSERT_TRUE(Esperar(EST_MAPA_PROGRESO, 25));
    EXPECT_EQ(J::Episodio, 0);
    EXPECT_EQ(J::Nivel, 1);
}

}  // namespace
