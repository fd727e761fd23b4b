// The menu screens off the main road: the profile list, the delete confirmation and
// the two profile notices, options, high scores, credits, talk to us and the two
// web-page notices, and the debug state.
#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <tuple>

#include "screens/mEstCreditos.h"
#include "screens/mEstPuntuacionesMaximas.h"
#include "platform/Files.h"
#include "tests/ApoyoPantallas.h"

using namespace apoyo;

namespace {

class Menus : public ::testing::Test {
protected:
    void SetUp() override { Preparar(); }
};

std::string Ajuste(const std::string& seccion, const std::string& clave) {
    return mKRUT::LeerINI(FicheroAjustes(), seccion, clave);
}

// Plain panel pieces: colour 0 red when lit (light 0) and green when not, every other colour blue.
constexpr uint16_t kLuz = 0xF800, kSinLuz = 0x07E0;
void PiezasLisas() {
    for (int t = 0; t < 3; ++t)
        for (int c = 0; c < 3; ++c)
            for (int l = 0; l < 2; ++l) {
                tImagen& pieza = SFs::PiezasPanel[t][c][l];
                mKRIM::CrearImagenVacia(pieza, 500, 400, -1, -1, -1, 0, 0);
                pieza.Superficie->Rellenar(nullptr, c != 0 ? 0x001F : l == 0 ? kLuz : kSinLuz);
            }
}
uint16_t Pixel(int32_t x, int32_t y) { return mKRSE::BackBuffer.Superficie->Pixel(x, y); }

// A click on row i of the profile list: the pick is taken while the button is down.
void ClicFila(int i, int32_t x = 400) { ClicEn(x, 215 + 20 * i); }

// ---- Profile list, delete confirmation, notices ---------------------------------

TEST_F(Menus, LaListaMuestraLosPerfilesEnUsoYSeEligeConElRaton) {
    PonerPerfil(1, "ANA");
    PonerPerfil(4, "BEA");
    PonerPerfil(7, "CID");
    Entrar(EST_CAMBIO_USUARIO);
    EXPECT_EQ(std::tuple(J::OrdenJugadores, J::FilaSeleccionada),
              std::tuple(std::array<int16_t, 10>{1, 4, 7, -1, -1, -1, -1, -1, -1, -1}, -1));
    // Edges of the hit boxes: x 500 still selects, x 501 does not; below the list nothing.
    const auto tras = [](int i, int32_t x = 400) { return ClicFila(i, x), J::FilaSeleccionada; };
    EXPECT_EQ((std::vector<int>{tras(1), tras(2, 500), tras(0, 501), tras(3)}), (std::vector<int>{1, 2, 2, 2}));
    // "Accept" makes the picked profile current and remembers it.
    EXPECT_EQ(DestinoDe(J::BotonesCambioUsuario[2]), EST_MENU_PRINCIPAL);
    EXPECT_EQ(std::tuple(J::JugadorActual.Id, Ajuste("Player", "LastPlayerId")), std::tuple(7, "7"));
    // Its heading, in a font all white, stands at the top of the list's panel.
    PiezasLisas();
    tFuente& f = SFs::FuentePrincipal;
    mKRIM::CrearImagenVacia(f, 160, 160, -1, -1, -1, 0, 0), f.Superficie->Rellenar(nullptr, 0xFFFF);
    f.AnchoCelda = f.AltoCelda = 10, f.CeldasPorFila = 16;
    Entrar(EST_CAMBIO_USUARIO);
    EXPECT_EQ(std::tuple(Pixel(285, 165), Pixel(285, 180)), std::tuple(0xFFFF, 0x001F));
}

// Without a picked row "Delete" does nothing and "Accept" opens its notice; "New" on a
// full list opens the full-list notice; "Cancel" keeps the current profile, or asks for
// a new one when none is in use. The notices' "OK" return to the list and write nothing.
TEST_F(Menus, LosBotonesDeLaListaSinFilaElegidaConLaListaLlenaYSinPerfiles) {
    PonerPerfil(3, "ANA");
    PonerPerfil(1, "BEA");
    Entrar(EST_CAMBIO_USUARIO);
    Clic(J::BotonesCambioUsuario[1]);
    EXPECT_EQ(mKRSE::CuentaCambio, -1);
    EXPECT_EQ(DestinoDe(J::BotonesCambioUsuario[2]), EST_CAMBIO_USUARIO_ACEPTAR);
    ASSERT_TRUE(PasosHasta(EST_CAMBIO_USUARIO_ACEPTAR, 25));
    EXPECT_EQ(DestinoDe(J::BotonesCambioUsuarioAceptar[0]), EST_CAMBIO_USUARIO);
    EXPECT_FALSE(plat::ExisteArchivo(FicheroJugadores()));
    ASSERT_TRUE(PasosHasta(EST_CAMBIO_USUARIO, 25));
    EXPECT_EQ(DestinoDe(J::BotonesCambioUsuario[3]), EST_MENU_PRINCIPAL);
    EXPECT_EQ(std::tuple(J::JugadorActual.Id, Ajuste("Player", "LastPlayerId")), std::tuple(1, ""));

    for (int s = 0; s < 10; ++s) PonerPerfil(s, "P" + std::to_string(s));
    Entrar(EST_CAMBIO_USUARIO);
    EXPECT_EQ(DestinoDe(J::BotonesCambioUsuario[0]), EST_CAMBIO_USUARIO_LISTA_LLENA);
    ASSERT_TRUE(PasosHasta(EST_CAMBIO_USUARIO_LISTA_LLENA, 25));
    EXPECT_EQ(DestinoDe(J::BotonesCambioUsuarioListaLlena[0]), EST_CAMBIO_USUARIO);
    ASSERT_TRUE(PasosHasta(EST_CAMBIO_USUARIO, 25));
    J::Jugadores[0].EnUso = FALSO;  // the first slot is free too
    EXPECT_EQ(DestinoDe(J::BotonesCambioUsuario[0]), EST_CAMBIO_USUARIO_NUEVO);

    for (tJugador& j : J::Jugadores) j.EnUso = FALSO;
    Entrar(EST_CAMBIO_USUARIO);
    EXPECT_EQ(DestinoDe(J::BotonesCambioUsuario[3]), EST_CAMBIO_USUARIO_NUEVO);
}

// "Yes" deletes the slot of the row picked in the list, whatever free slots lie between
// (slots 0, 2, 5 and 7 here): only that slot's in-use flag changes on disk, its name and
// saved game stay. Deleting the current profile leaves it current until the list's
// "Cancel" (start-up picks another one itself, as the loading tests check).
TEST_F(Menus, BorrarSoloLimpiaLaMarcaDeLaFilaElegidaYCancelarReemplazaAlPerfilBorrado) {
    PonerPerfil(2, "BEA", 3, 2, 4500, 1);
    PonerPerfil(5, "CID");
    PonerPerfil(7, "DAN");
    Entrar(EST_CAMBIO_USUARIO_NUEVO);
    Teclear("ana");
    EXPECT_EQ(DestinoDe(J::BotonesCambioUsuarioNuevo[0]), EST_MENU_PRINCIPAL);
    Entrar(EST_CAMBIO_USUARIO);
    ClicFila(1);
    EXPECT_EQ(DestinoDe(J::BotonesCambioUsuario[2]), EST_MENU_PRINCIPAL);
    const auto BorrarFila = [](int fila, int slot) {
        Entrar(EST_CAMBIO_USUARIO);
        ClicFila(fila);
        EXPECT_EQ(DestinoDe(J::BotonesCambioUsuario[1]), EST_CAMBIO_USUARIO_BORRAR);
        ASSERT_TRUE(PasosHasta(EST_CAMBIO_USUARIO_BORRAR, 25));
        std::vector<uint8_t> esperado = LeerFichero(FicheroJugadores());
        esperado.at(29 * slot + 2) = esperado.at(29 * slot + 3) = 0;
        EXPECT_EQ(DestinoDe(J::BotonesCambioUsuarioBorrar[0]), EST_CAMBIO_USUARIO);
        EXPECT_EQ(LeerFichero(FicheroJugadores()), esperado) << "row " << fila << " is slot " << slot;
        ASSERT_TRUE(PasosHasta(EST_CAMBIO_USUARIO, 25));
    };
    BorrarFila(1, 2);
    // The current profile and LastPlayerId are left to the list's "Cancel".
    EXPECT_EQ(std::tuple(J::JugadorActual.Id, Ajuste("Player", "LastPlayerId")), std::tuple(2, "2"));
    EXPECT_EQ(std::tuple(J::OrdenJugadores, J::FilaSeleccionada),
              std::tuple(std::array<int16_t, 10>{0, 5, 7, -1, -1, -1, -1, -1, -1, -1}, -1));
    BorrarFila(1, 5);
    // The list's "Cancel" replaces the deleted current profile by the lowest one in use.
    Entrar(EST_CAMBIO_USUARIO);
    EXPECT_EQ(DestinoDe(J::BotonesCambioUsuario[3]), EST_MENU_PRINCIPAL);
    EXPECT_EQ(std::tuple(J::JugadorActual.Id, Ajuste("Player", "LastPlayerId")), std::tuple(0, "0"));
}

// ---- Options --------------------------------------------------------------------

class Opciones : public Menus {
protected:
    void SetUp() override {
        Menus::SetUp();
        J::EstadoRetorno = EST_MENU_PRINCIPAL;
        Entrar(EST_OPCIONES);
    }
    // A click, then long enough with the button up for the next press to fire the
    // left-button action again (its repeat delay runs on after the release).
    static void Pulsar(const clsBoton& b) {
        Clic(b);
        Paso(25);
    }
};

TEST_F(Opciones, ElDeslizadorSigueAlPunteroYSeGuardaEnCadaPaso) {
    Sostener(301, 250);
    EXPECT_EQ(std::tuple(mKRSO::Volumen, Ajuste("Audio", "FXVolume")), std::tuple(0, "0"));
    const auto tras = [](int x, int y) { return Sostener(x, y), mKRSO::Volumen; };
    EXPECT_EQ((std::vector<int>{tras(302, 250), tras(500, 250)}), (std::vector<int>{1, 100}));
    // Written again in every step with the button down, even without a change.
    mKRUT::EscribirINI(FicheroAjustes(), "Audio", "FXVolume", std::string("7"));
    Sostener(520, 250);
    EXPECT_EQ(std::tuple(mKRSO::Volumen, Ajuste("Audio", "FXVolume")), std::tuple(100, "100"));
    // Off the slider the last value stays; the music slider is independent.
    PiezasLisas();
    EXPECT_EQ(tras(400, 300), 100);
    // The knob, unlit away from the pointer, covers 480 to 520 at 100, the lit track to its left.
    EXPECT_EQ(std::tuple(Pixel(479, 250), Pixel(480, 250), Pixel(519, 250)), std::tuple(kLuz, kSinLuz, kSinLuz));
    Sostener(380, 360);
    EXPECT_EQ(std::tuple(mKRBASS::Volumen, Ajuste("Audio", "MusicVolume"), mKRSO::Volumen), std::tuple(40, "40", 100));
    BotonArriba();  // the pointer alone moves nothing
    Puntero(300, 250);
    Paso();
    EXPECT_EQ(mKRSO::Volumen, 100);
}

TEST_F(Opciones, LosBotonesDePasoLimitanYRepitenAlSostener) {
    const auto& b = J::BotonesOpciones;
    mKRSO::Volumen = 3;
    mKRBASS::Volumen = 98;
    Pulsar(b[1]);
    Pulsar(b[4]);
    EXPECT_EQ(std::tuple(mKRSO::Volumen, mKRBASS::Volumen), std::tuple(0, 100));
    // At the end of its range a press still writes the setting.
    mKRUT::EscribirINI(FicheroAjustes(), "Audio", "FXVolume", std::string("9"));
    Pulsar(b[1]);
    Pulsar(b[4]);
    EXPECT_EQ(std::tuple(mKRSO::Volumen, Ajuste("Audio", "FXVolume"), Ajuste("Audio", "MusicVolume")),
              std::tuple(0, "0", "100"));
    // Held down: at once, then every 21 steps.
    mKRSO::Volumen = 50;
    Sostener(b[2].X, b[2].Y);
    for (auto [pasos, volumen] : {std::pair{0, 55}, {20, 55}, {1, 60}, {21, 65}}) {
        Paso(pasos);
        EXPECT_EQ(mKRSO::Volumen, volumen) << pasos;
    }
    // Enter with the pointer on one presses it too.
    BotonArriba();
    Paso(25);
    Tecla(13);
    EXPECT_EQ(mKRSO::Volumen, 70);
}

// "-" held on a save folder that cannot be written: one box however long it is held (the
// settings writer tells a failure once until a write succeeds, as the file tests check).
TEST_F(Opciones, UnAjusteQueNoSeGuardaSeAvisaUnaVezPorMuchoQueSeSostenga) {
    mKRUT::Reiniciar();
    plat::FijarRechazoDeEscritura([](const std::string&) { return EROFS; });
    for (int i = 0; i < 200; ++i, fakes::Reloj().Avanzar(20)) Sostener(J::BotonesOpciones[1].X, J::BotonesOpciones[1].Y);
    plat::FijarRechazoDeEscritura({});
    ASSERT_EQ(fakes::Dialogos().Mostrados().size(), 1u);
    EXPECT_EQ(fakes::Dialogos().Mostrados()[0].Titulo, "Not saved");
}

// ---- High scores ----------------------------------------------------------------

TEST_F(Menus, LaFechaLlevaElNombreDelMesYLaFilaNuevaSeResaltaHastaPulsarOk) {
    const struct {
        int16_t mes, dia, anio;
        const char* texto;
    } casos[] = {{2, 2, 2222, "February 2, 2222"}, {12, 31, 7, "December 31, 7"}, {0, 5, 2000, ""}, {13, 5, 2000, ""}};
    for (const auto& c : casos) {
        const tPuntuacion p{0, "", 0, c.anio, c.mes, c.dia};
        EXPECT_EQ(mEstPuntuacionesMaximas::TextoFecha(p), c.texto) << c.mes;
    }
    // The new row is lit until "OK" is pressed.
    // An all-zero table (a missing file) draws as well.
    PiezasLisas();
    J::FilaPuntuacionNueva = 3;
    Entrar(EST_PUNTUACIONES_MAXIMAS);
    // Row 3 lit from y 230 to 259, rows 2 and 4 plain.
    EXPECT_EQ(std::tuple(Pixel(75, 230), Pixel(75, 259), Pixel(75, 229), Pixel(75, 260)), std::tuple(kLuz, kLuz, kSinLuz, kSinLuz));
    EXPECT_EQ(std::tuple(DestinoDe(J::BotonesPuntuacionesMaximas[0]), J::FilaPuntuacionNueva),
              std::tuple(EST_MENU_PRINCIPAL, -1));
    EXPECT_EQ(Pixel(75, 235), kSinLuz);
}

// ---- Credits --------------------------------------------------------------------

TEST_F(Menus, LosCreditosCorrenMasRapidoConElBotonDerechoYDanLaVuelta) {
    Entrar(EST_CREDITOS);
    EXPECT_EQ(std::tuple(mEstCreditos::DesplazamientoFondo, mEstCreditos::DesplazamientoTexto), std::tuple(1.0f, -519.0f));
    mKRSE::Raton[2] = 1;
    Paso();
    EXPECT_EQ(mEstCreditos::DesplazamientoTexto, -515.0f);
    mKRSE::Raton[2] = 2;  // released: already back to 1 a step
    Paso();
    EXPECT_EQ(mEstCreditos::DesplazamientoTexto, -514.0f);
    mEstCreditos::DesplazamientoFondo = 157.0f;
    mEstCreditos::DesplazamientoTexto = 1637.0f;
    mKRSE::Raton[2] = 1;
    Paso();
    EXPECT_EQ(std::tuple(mEstCreditos::DesplazamientoFondo, mEstCreditos::DesplazamientoTexto), std::tuple(0.0f, -600.0f));
    mKRSE::Raton[2] = 0;
    // The web button always returns to the main menu through the web-page notice.
    J::EstadoRetorno = EST_FINAL_JUEGO;
    EXPECT_EQ(std::tuple(DestinoDe(J::BotonesCreditos[1]), J::EstadoRetorno), std::tuple(EST_INTERNET_WEB, EST_MENU_PRINCIPAL));
    Entrar(EST_CREDITOS);
    EXPECT_EQ(mEstCreditos::DesplazamientoTexto, -519.0f);
    EXPECT_EQ(DestinoDe(J::BotonesCreditos[0]), EST_MENU_PRINCIPAL);
}

// ---- Talk to us and the web-page notices ----------------------------------------

TEST_F(Menus, CadaPulsacionDeContinuarAbreLaPaginaUnaVez) {
    Entrar(EST_INTERNET_WEB);
    const clsBoton& continuar = J::BotonesInternetWeb[0];
    // Held down for several steps: one page.
    Sostener(continuar.X, continuar.Y, 5);
    EXPECT_EQ(fakes::Consola().Abiertos(), std::vector<std::string>{J::PAGINA_INICIO});
    EXPECT_EQ(std::tuple(mKRSE::EstadoActual, mKRSE::CuentaCambio), std::tuple(EST_INTERNET_WEB, -1));
    Clic(continuar);
    EXPECT_EQ(fakes::Consola().Aperturas(), 2);
    // Enter on the highlighted button is a press too.
    Tecla(40);
    Tecla(13);
    Paso(3);
    EXPECT_EQ(fakes::Consola().Aperturas(), 3);
    // No browser at all changes nothing in the game.
    plat::S().shell = nullptr;
    Clic(continuar);
    EXPECT_EQ(mKRSE::EstadoActual, EST_INTERNET_WEB);
}

TEST_F(Menus, LaPaginaDeOpinionSeAbreDesdeHablanos) {
    Entrar(EST_HABLANOS);
    EXPECT_EQ(DestinoDe(J::BotonesHablanos[1]), EST_MENU_PRINCIPAL);
    Entrar(EST_HABLANOS);
    EXPECT_EQ(DestinoDe(J::BotonesHablanos[0]), EST_INTERNET_TALK);
    ASSERT_TRUE(PasosHasta(EST_INTERNET_TALK, 25));
    Clic(J::BotonesInternetTalk[0]);
    EXPECT_EQ(fakes::Consola().Abiertos(), std::vector<std::string>{J::PAGINA_OPINION});
}

// The buttons whose target hangs on the return state, which they leave as it was:
// options' "OK" goes back to the in-game menu only from it, the web notice's "Cancel"
// to the game's end only from it, and the feedback notice's "Cancel" always to the menu.
TEST_F(Menus, LosBotonesDeVueltaSegunElEstadoDeRetorno) {
    const auto opciones = DestinosSegunRetorno(EST_OPCIONES, J::BotonesOpciones[0],
        {{EST_MENU_MINI, EST_MENU_MINI}, {EST_MENU_PRINCIPAL, EST_MENU_PRINCIPAL},
         {EST_DIFICULTAD, EST_MENU_PRINCIPAL}});
    EXPECT_EQ(opciones.first, opciones.second);
    const auto web = DestinosSegunRetorno(EST_INTERNET_WEB, J::BotonesInternetWeb[1],
        {{EST_FINAL_JUEGO, EST_FINAL_JUEGO}, {EST_MENU_PRINCIPAL, EST_MENU_PRINCIPAL},
         {EST_DIFICULTAD, EST_MENU_PRINCIPAL}, {EST_JUGANDO, EST_MENU_PRINCIPAL},
         {EST_MENU_MINI, EST_MENU_PRINCIPAL}});
    EXPECT_EQ(web.first, web.second);
    const auto opinion = DestinosSegunRetorno(EST_INTERNET_TALK, J::BotonesInternetTalk[1],
        {{EST_FINAL_JUEGO, EST_MENU_PRINCIPAL}, {EST_MENU_PRINCIPAL, EST_MENU_PRINCIPAL}});
    EXPECT_EQ(opinion.first, opinion.second);
}

TEST_F(Menus, APantallaCompletaLaVentanaDejaDeEstarEncimaHastaCancelar) {
    using frmKRSEWindow::TMR_SIEMPRE_VISIBLE;
    auto& d = fakes::Pantalla();
    Entrar(EST_INTERNET_WEB);
    frmKRSEWindow::HabilitarSiempreVisible(VERDADERO);
    // Windowed: only the page opens.
    mKRSE::ModoVideo = 1;
    const int32_t llamadas = d.LlamadasEncima();
    Clic(J::BotonesInternetWeb[0]);
    EXPECT_EQ(std::tuple(d.TemporizadorActivo(TMR_SIEMPRE_VISIBLE), d.LlamadasEncima()), std::tuple(true, llamadas));
    mKRSE::ModoVideo = 3;
    Clic(J::BotonesInternetWeb[0]);
    EXPECT_EQ(std::tuple(d.TemporizadorActivo(TMR_SIEMPRE_VISIBLE), d.LlamadasEncima(), d.Encima()),
              std::tuple(false, llamadas + 1, false));
    Clic(J::BotonesInternetWeb[1]);
    EXPECT_TRUE(d.TemporizadorActivo(TMR_SIEMPRE_VISIBLE));
}

// ---- Debug state ----------------------------------------------------------------

// F2 keeps the screen it left as the return state, even during a change, and the debug
// state's "back" returns to it.
TEST_F(Menus, F2GuardaLaPantallaVolverRegresaAEllaYSalirTermina) {
    mKRSE::ModoDebug = VERDADERO;
    J::EstadoRetorno = EST_MENU_PRINCIPAL;
    Entrar(EST_OPCIONES);
    Tecla(113);
    EXPECT_EQ(J::EstadoRetorno, EST_OPCIONES);
    Paso();
    ASSERT_EQ(mKRSE::EstadoActual, EST_DEBUG);
    EXPECT_EQ(DestinoDe(J::BotonesDebug[0]), EST_OPCIONES);
    ASSERT_TRUE(PasosHasta(EST_OPCIONES, 25));
    // The overwritten return state now sends options' "OK" to the main menu.
    EXPECT_EQ(DestinoDe(J::BotonesOpciones[0]), EST_MENU_PRINCIPAL);

    PonerPerfil(0, "ANA");
    Entrar(EST_MENU_PRINCIPAL);
    Clic(J::BotonesMenuPrincipal[7]);
    ASSERT_EQ(mKRSE::EstadoFuturo, EST_CREDITOS);
    Tecla(113);
    Paso();
    ASSERT_EQ(mKRSE::EstadoActual, EST_DEBUG);
    EXPECT_EQ(DestinoDe(J::BotonesDebug[0]), EST_MENU_PRINCIPAL);
    Entrar(EST_DEBUG);
    EXPECT_EQ(DestinoDe(J::BotonesDebug[2]), EST_JUGANDO);
    // Its buttons are picked with the keyboard too, and "exit" ends the game.
    Entrar(EST_DEBUG);
    Tecla(40);
    Paso();
    EXPECT_EQ(std::tuple(J::BotonesDebug[0].Estado, fakes::VecesSalida()), std::tuple(1, 0));
    Clic(J::BotonesDebug[1]);
    EXPECT_EQ(fakes::VecesSalida(), 1);
}

}  // namespace
