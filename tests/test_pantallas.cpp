// The screens on the way from start to play: the frame they share, the intros, the
// main menu, the new-profile dialog, continue-or-new-game, difficulty, help and quit.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <tuple>

#include "gameplay/mEstOrlipedia.h"
#include "tests/ApoyoPantallas.h"

using namespace apoyo;

namespace {

class Pantallas : public ::testing::Test {
protected:
    void SetUp() override { Preparar(); }
};

// ---- The frame ------------------------------------------------------------------

TEST_F(Pantallas, UnBotonActuaEnElPasoDelClicNoDuranteElCambioYSoloConLaVentanaActiva) {
    PonerPerfil(0, "ANA");
    Entrar(EST_MENU_PRINCIPAL);
    const clsBoton& opciones = J::BotonesMenuPrincipal[3];
    Sostener(opciones.X, opciones.Y);
    // The press acts while the button is still held.
    EXPECT_EQ(std::tuple(mKRSE::EstadoFuturo, mKRSE::CuentaCambio), std::tuple(EST_OPCIONES, 20));
    // Holding it, then pressing another button during the countdown, changes nothing.
    Paso(5);
    const clsBoton& creditos = J::BotonesMenuPrincipal[7];
    Puntero(creditos.X, creditos.Y);
    Paso(5);
    EXPECT_EQ(mKRSE::EstadoFuturo, EST_OPCIONES);
    BotonArriba();
    Paso(9);
    EXPECT_EQ(mKRSE::EstadoActual, EST_MENU_PRINCIPAL);
    Paso();
    EXPECT_EQ(mKRSE::EstadoActual, EST_OPCIONES);

    // The buttons are updated only while the window is active.
    J::EstadoRetorno = EST_MENU_PRINCIPAL;
    Entrar(EST_SALIR);
    Paso();
    fakes::Pantalla().FijarActiva(false);
    const clsBoton& no = J::BotonesSalir[1];
    Sostener(no.X, no.Y, 3);
    EXPECT_EQ(std::tuple(no.Estado, mKRSE::CuentaCambio), std::tuple(0, -1));
    // Back in focus, the same button responds.
    fakes::Pantalla().FijarActiva(true);
    Sostener(no.X, no.Y);
    EXPECT_EQ(mKRSE::EstadoFuturo, EST_MENU_PRINCIPAL);
}

// ---- Intros ---------------------------------------------------------------------

TEST_F(Pantallas, CadaIntroDura501PasosSinEntradaYElOkLaAbrevia) {
    // The steps in which `estado` is current, counting the one that just made it current.
    auto pasosEn = [](int32_t estado) {
        int n = 1;
        for (Paso(); mKRSE::EstadoActual == estado && n < 1000; Paso()) ++n;
        return n;
    };
    Entrar(EST_INTRO_QUENORLI);
    for (auto [intro, siguiente] : {std::pair{EST_INTRO_QUENORLI, EST_INTRO_KESTOVARLUN}, {EST_INTRO_KESTOVARLUN, EST_CARGANDO_DATOS}}) {
        const int pasos = pasosEn(intro);
        EXPECT_EQ(std::tuple(pasos, mKRSE::EstadoActual), std::tuple(501, siguiente));
    }
    // The counters run on without the focus; "OK" leads on 20 steps later.
    Entrar(EST_INTRO_QUENORLI);
    Paso(10);
    EXPECT_EQ(std::tuple(mEstIntroQuenorli::Contador, mEstIntroQuenorli::Desplazamiento), std::tuple(11, 11));
    fakes::Pantalla().FijarActiva(false);
    Paso(189);
    EXPECT_EQ(mEstIntroQuenorli::Desplazamiento, 0);  // wrapped after 199
    fakes::Pantalla().FijarActiva(true);
    EXPECT_EQ(DestinoDe(J::BotonesIntroQuenorli[0]), EST_INTRO_KESTOVARLUN);
    EXPECT_FALSE(PasosHasta(EST_INTRO_KESTOVARLUN, 18));
    Paso();
    EXPECT_EQ(std::tuple(mKRSE::EstadoActual, mEstIntroKestoVarlun::Contador), std::tuple(EST_INTRO_KESTOVARLUN, 1));
    // A late "OK" at counter 492: the counter passing 500 asks with delay 0 and replaces it.
    Paso(490);
    Clic(J::BotonesIntroKestoVarlun[0]);
    Paso(9);
    EXPECT_EQ(mKRSE::EstadoActual, EST_CARGANDO_DATOS);
}

// ---- Main menu ------------------------------------------------------------------

TEST_F(Pantallas, JugarEmpiezaUnJuegoNuevoOPreguntaSiContinuarYCadaBotonLlevaASuPantalla) {
    PonerPerfil(2, "ANA", 0, 1, 5000);
    J::Diamantes = 123;
    Entrar(EST_MENU_PRINCIPAL);
    EXPECT_EQ(DestinoDe(J::BotonesMenuPrincipal[0]), EST_NUEVO_JUEGO_CARGAR_JUEGO);
    EXPECT_EQ(J::Diamantes, 123);
    // A game saved at episode 0, level 0 is no saved game.
    PonerPerfil(2, "ANA", 0, 0, 5000);
    J::Episodio = 4;
    J::Nivel = 3;
    Entrar(EST_MENU_PRINCIPAL);
    EXPECT_EQ(DestinoDe(J::BotonesMenuPrincipal[0]), EST_DIFICULTAD);
    EXPECT_EQ(J::Episodio + J::Nivel + J::Diamantes, 0);
    // Every other button leads to its screen; the shared ones set the return state.
    struct {
        int boton;
        int32_t destino;
        bool compartida;
    } const casos[] = {{2, EST_AYUDA, true},         {3, EST_OPCIONES, true},      {4, EST_PUNTUACIONES_MAXIMAS, false},
                       {5, EST_HABLANOS, false},     {6, EST_INTERNET_WEB, true},  {7, EST_CREDITOS, false},
                       {8, EST_SALIR, true},         {9, EST_CAMBIO_USUARIO, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.boton);
        J::EstadoRetorno = 0;
        Entrar(EST_MENU_PRINCIPAL);
        EXPECT_EQ(DestinoDe(J::BotonesMenuPrincipal[c.boton]), c.destino);
        EXPECT_EQ(J::EstadoRetorno, c.compartida ? EST_MENU_PRINCIPAL : 0);
    }
}

// The web button's caption fits it: cells of 10 pixels 2 apart, with room for the panel's frame on both sides.
TEST_F(Pantallas, ElTextoDelBotonWebDeLosCreditosCabeEnElBoton) {
    const clsBoton& web = J::BotonesCreditos[1];
    EXPECT_LE(12 * static_cast<int32_t>(web.Id.size()) - 2, web.W - 2 * 8) << web.Id;
}

// ---- New profile ----------------------------------------------------------------

TEST_F(Pantallas, LaEntradaDelNombreFiltraCortaA15YSoloEscribeConElCampoActivo) {
    Entrar(EST_CAMBIO_USUARIO_NUEVO);
    Paso();
    Teclear("Za9 x");
    EXPECT_EQ(J::NombreTecleado, "ZA9 X");
    for (int32_t c : {46, 45, 13, 27, 9, 0xE9}) Teclear(c);  // . - Enter Esc Tab e-acute
    EXPECT_EQ(J::NombreTecleado, "ZA9 X");
    Teclear("klmnopqrstuvwxyz");
    Paso();
    EXPECT_EQ(J::NombreTecleado, "ZA9 XKLMNOPQRST");
    for (auto [borrados, nombre] : {std::pair{1, "ZA9 XKLMNOPQRS"}, {20, ""}}) {
        for (int i = 0; i < borrados; ++i) Teclear(8);
        EXPECT_EQ(J::NombreTecleado, nombre) << borrados;
    }
    // A click outside takes the focus from the field, one inside gives it back.
    EXPECT_EQ(J::CampoNombreActivo, VERDADERO);
    Sostener(100, 100);
    BotonArriba();
    Teclear('a');
    EXPECT_EQ(J::NombreTecleado, "");
    Puntero(500, 350);  // the field's bottom-right corner belongs to it
    BotonAbajo();
    Paso();
    BotonArriba();
    Teclear('a');
    EXPECT_EQ(J::NombreTecleado, "A");
}

TEST_F(Pantallas, UnPerfilNuevoOcupaElHuecoMasBajoYSeGuardaPeroNoSinNombre) {
    // With no profile at all an empty name is refused and "Cancel" is not offered.
    Entrar(EST_CAMBIO_USUARIO_NUEVO);
    Clic(J::BotonesCambioUsuarioNuevo[0]);
    EXPECT_EQ(std::tuple(mKRSE::CuentaCambio, J::BotonesCambioUsuarioNuevo[1].Habilitado), std::tuple(-1, FALSO));
    Clic(J::BotonesCambioUsuarioNuevo[1]);
    EXPECT_EQ(mKRSE::CuentaCambio, -1);
    EXPECT_FALSE(plat::ExisteArchivo(FicheroJugadores()));

    PonerPerfil(0, "ANA", 2, 3, 900, 2);
    PonerPerfil(2, "BEA");
    Entrar(EST_CAMBIO_USUARIO_NUEVO);
    Paso();
    EXPECT_EQ(J::BotonesCambioUsuarioNuevo[1].Habilitado, VERDADERO);
    Teclear("zoe");
    // Held down through the countdown, "Accept" creates one profile only.
    const clsBoton& aceptar = J::BotonesCambioUsuarioNuevo[0];
    Sostener(aceptar.X, aceptar.Y, 25);
    BotonArriba();
    EXPECT_EQ(std::tuple(mKRSE::EstadoActual, J::JugadorActual.Id, J::JugadorActual.Nombre, J::Jugadores[3].EnUso,
                         mKRUT::LeerINI(FicheroAjustes(), "Player", "LastPlayerId")),
              std::tuple(EST_MENU_PRINCIPAL, 1, "ZOE            ", FALSO, "1"));

    const tJugador z = PerfilesEnDisco()[1], a = PerfilesEnDisco()[0];
    EXPECT_EQ(std::tuple(z.Id, z.EnUso, z.Nombre), std::tuple(1, VERDADERO, "ZOE            "));
    // The other profiles are written as they are.
    EXPECT_EQ(std::tuple(z.Dificultad + z.Episodio + z.Nivel + z.Diamantes, a.Diamantes), std::tuple(0, 900));
}

// ---- Continue or new game, difficulty -------------------------------------------

TEST_F(Pantallas, ContinuarCopiaLaPartidaJuegoNuevoSoloBorraLaPosicionYCadaDificultadSeEscribe) {
    PonerPerfil(4, "ANA", 3, 2, 150000, 2);
    Entrar(EST_NUEVO_JUEGO_CARGAR_JUEGO);
    EXPECT_EQ(DestinoDe(J::BotonesNuevoJuegoCargarJuego[0]), EST_MAPA_PROGRESO);
    EXPECT_EQ(std::tuple(J::Episodio, J::Nivel, J::Diamantes, J::Dificultad), std::tuple(3, 2, 150000, 2));
    Entrar(EST_NUEVO_JUEGO_CARGAR_JUEGO);
    EXPECT_EQ(DestinoDe(J::BotonesNuevoJuegoCargarJuego[1]), EST_DIFICULTAD);
    EXPECT_EQ(std::tuple(J::Episodio + J::Nivel + J::Diamantes, J::Dificultad, J::Jugadores[4].Episodio),
              std::tuple(0, 2, 3));
    // Each difficulty writes its index and opens help.
    for (int i = 0; i < 3; ++i) {
        J::EstadoRetorno = 0;
        Entrar(EST_DIFICULTAD);
        EXPECT_EQ(DestinoDe(J::BotonesDificultad[i]), EST_AYUDA);
        EXPECT_EQ(std::tuple(J::Dificultad, J::EstadoRetorno), std::tuple(i, EST_DIFICULTAD));
    }
}

// ---- Help -----------------------------------------------------------------------

TEST_F(Pantallas, ElOkDeLaAyudaVaDondeDiceElEstadoDeRetornoYSuRelojDaLaVuelta) {
    const auto [hecho, esperado] = DestinosSegunRetorno(EST_AYUDA, J::BotonesAyuda[0],
        {{EST_DIFICULTAD, EST_MAPA_PROGRESO}, {EST_MENU_MINI, EST_MENU_MINI},
         {EST_MENU_PRINCIPAL, EST_MENU_PRINCIPAL}, {0, EST_MENU_PRINCIPAL},
         {EST_FINAL_NIVEL, EST_MENU_PRINCIPAL}});
    EXPECT_EQ(hecho, esperado);
    // Its demo clock starts at 1 and wraps to -50.
    Entrar(EST_AYUDA);
    for (auto [pasos, reloj] : {std::pair{0, 1}, {299, 300}, {1, -50}, {351, -50}}) {
        Paso(pasos);
        EXPECT_EQ(mEstAyuda::ContadorDemo, reloj) << pasos;
        if (reloj == 300) fakes::Pantalla().FijarActiva(false);  // it runs on without the focus
    }
}

// ---- Quit -----------------------------------------------------------------------

TEST_F(Pantallas, SiTerminaEnElMismoPasoYNoVuelveAlEstadoDeRetorno) {
    J::EstadoRetorno = EST_JUGANDO;
    Entrar(EST_SALIR);
    EXPECT_EQ(DestinoDe(J::BotonesSalir[1]), EST_JUGANDO);
    Clic(J::BotonesSalir[0]);  // ignored during the countdown
    EXPECT_EQ(fakes::VecesSalida(), 0);
    Entrar(EST_SALIR);
    Sostener(J::BotonesSalir[0].X, J::BotonesSalir[0].Y);
    EXPECT_EQ(fakes::VecesSalida(), 1);
}

// ---- Every screen as drawn ------------------------------------------------------

// A digest of each screen's frames with the generated pictures, the debug label on: at its
// first step and after 40, 120, 230 and 2030 (every encyclopedia page too). A change of layout,
// text, picture or timing changes it; when the change is meant, the failure shows the new
// digests to paste.
TEST_F(Pantallas, CadaPantallaSeDibujaComoSiempre) {
    const char* datos = std::getenv("FENNOWICK_DATA");
    if (!limpio::CarpetaConDatos(datos ? datos : "")) GTEST_SKIP() << "no data";
    Entrar(EST_CARGANDO_DATOS_BASICOS);
    ASSERT_TRUE(PasosHasta(EST_INTRO_QUENORLI, 300));
    for (mEstCargandoDatos::Paso = 25; mEstCargandoDatos::Paso <= 95; mEstCargandoDatos::Paso += 5)
        mEstCargandoDatos::CargarDatos();
    J::RutaGuardado = fakes::CarpetaTemporal();
    J::MostrarDepuracion = VERDADERO;
    std::string digestos;
    auto Cuadros = [&](int32_t estado, int32_t clicX = 0, int32_t clicY = 0) {
        PonerPerfil(0, "ANA", 2, 3, 12345, 1);
        J::EstadoRetorno = EST_MENU_PRINCIPAL;
        Entrar(estado);
        if (clicX > 0) PonerPerfil(1, "BEA"), ClicEn(clicX, clicY);  // a second row picked, a field left
        uint32_t h = 2166136261u;
        for (int hasta : {0, 40, 120, 230, 800, 1300, 1650, 2030}) {
            for (int i = mKRSE::FramesEnEstado; i < hasta; ++i) mKRSE::PasoLogico();
            Paso();
            const plat::Superficie& s = *mKRSE::BackBuffer.Superficie;
            for (int32_t i = 0; i < s.Ancho() * s.Alto(); ++i) h = (h ^ s.Pixeles()[i]) * 16777619u;
        }
        char texto[12];
        std::snprintf(texto, sizeof texto, "%08x ", h);
        digestos += texto;
    };
    for (int32_t e : {1000, 2000, 3000, 5000, 6000, 7000, 8000, 9000, 10000, 11000, 12000, 14000, 18000, 19000, 21000,
                      22000, 23000, 30000, 40000, 41000, 42000, 43000, 44000, 45000, 46000})
        Cuadros(e);
    for (J::Episodio = 0; J::Episodio < 15; ++J::Episodio)
        for (J::Nivel = 0; J::Nivel < 5; ++J::Nivel)
            if (mEstOrlipedia::TienePagina(J::Episodio, J::Nivel)) Cuadros(EST_ORLIPEDIA);
    Cuadros(EST_CAMBIO_USUARIO, 400, 235);
    Cuadros(EST_CAMBIO_USUARIO_NUEVO, 20, 20);
    Cuadros(EST_CREDITOS);  // a second visit starts afresh
    EXPECT_EQ(digestos,
              "10b7d58e a0f2c945 ebaed365 07279555 4a93ee05 b9a7a915 68c2615b 31cbc5cd c6818165 aabe4a35 496d8585 "
              "5ccd1205 46c20d15 b4863485 9ab070e4 c128ec7a 04a7c58a dbf46fa5 cf486da5 f509dbd5 dcb17dc5 cbc4d785 "
              "386bdc65 6fbe24a5 55b34fc5 2160fb95 b00f1e85 7bc0d785 042610e5 2f2f9fe5 98512c5e 930f01e5 452fb655 "
              "4724ef45 92afea9d 6bf8aec5 21774b25 151ab625 c62fc405 3fb0f805 470a2b45 e628f4b5 a67b7da5 6dbab065 "
              "a43629e5 533d9345 1f276ca5 75ddf555 5f0a08b5 3c590a0b ");
}

}  // namespace
