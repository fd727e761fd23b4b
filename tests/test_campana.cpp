// A whole game, start to finish, the way a person plays it: the intros, a new profile,
// a difficulty, help, then all 75 levels in order through the progress map, the
// encyclopedia pages, play and the level-finished screen, a save-and-quit in the middle
// with a fresh start that continues the game, and at the end the game-finished screen,
// its high-score entry and the high-score table. Every click and key goes through the
// render window's event handlers; the careful player of tests/bot plays the levels.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <tuple>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "gameplay/mEstFinalJuego.h"
#include "tests/ApoyoPantallas.h"
#include "tests/bot/Bot.h"

using namespace apoyo;

namespace {

namespace fs = std::filesystem;

constexpr int16_t NORMAL = 1;

// The levels that show an encyclopedia page before play.
const std::set<std::pair<int, int>> kConPagina = {
    {0, 0}, {0, 1}, {0, 2}, {0, 4}, {1, 0}, {1, 2}, {1, 3}, {1, 4},  {2, 0},  {2, 1},  {2, 3},
    {3, 3}, {4, 4}, {5, 1}, {5, 3}, {6, 0}, {8, 2}, {9, 0}, {11, 3}, {12, 1}, {13, 2}, {14, 0}};

// What play has awarded so far: pairs, bonus stars and speed mode.
int64_t PremiosDeJuego() { return static_cast<int64_t>(XV::PuntosHadas) + XV::PuntosBonus + XV::PuntosTurbo; }

// One row of the high-score table, as the player sees it.
struct Fila {
    std::string Nombre;
    int32_t Puntos;
    int16_t Anio, Mes, Dia;
    bool operator==(const Fila&) const = default;
};
Fila FilaDe(const tPuntuacion& p) { return {vb::Fijo(p.Nombre, 15), p.Puntos, p.Anio, p.Mes, p.Dia}; }
Fila FilaDe(const std::vector<uint8_t>& b, int i) {
    const size_t o = 27 * static_cast<size_t>(i);
    return {std::string(b.begin() + o + 2, b.begin() + o + 17), Entero32(b, o + 17), Entero16(b, o + 21),
            Entero16(b, o + 23), Entero16(b, o + 25)};
}
std::ostream& operator<<(std::ostream& o, const Fila& f) {
    return o << '"' << f.Nombre << "\" " << f.Puntos << ' ' << f.Anio << '-' << f.Mes << '-' << f.Dia;
}

// The game starts with an empty save folder, or with the one the build ships (its
// settings and a first high-score table to beat).
class Campana : public ::testing::TestWithParam<bool> {
protected:
    // The build's generated data under the program folder, the save folder as chosen;
    // the render window loaded, so the game starts at its start-up loading state.
    void SetUp() override {
        ReiniciarTodo();
        mEstFinalJuego::Reiniciar();
        const char* datos = std::getenv("FENNOWICK_DATA");
        if (!limpio::CarpetaConDatos(datos ? datos : "", GetParam()))
            GTEST_SKIP() << "the generated data (with the level files) is not there";
        fakes::Reloj().FijarTick(1000);
        fakes::Reloj().FijarFechaHora(plat::FechaHora{2024, 5, 17, 0, 0, 0});
        frmKRSEWindow::Reiniciar();
        frmKRSEWindow::Cargar();
        mKRSE::PrepararBucle();
    }
    void TearDown() override { frmKRSEWindow::Reiniciar(); }

    // One logic step as the main loop runs it: window events, 20 ms, the step.
    static void Avanzar(int n = 1) {
        for (int i = 0; i < n; ++i) {
            fakes::Pantalla().DoEvents();
            fakes::Reloj().Avanzar(20);
            mKRSE::PasoLogico();
        }
    }
    // Steps until `estado` is current (at most `limite` steps); the state reached.
    static int32_t Esperar(int32_t estado, int limite = 30) {
        for (int i = 0; i < limite && mKRSE::EstadoActual != estado; ++i) Avanzar();
        return mKRSE::EstadoActual;
    }
    static void Pulsar(const clsBoton& b) {
        Puntero(b.X, b.Y);
        fakes::Pantalla().Raton(plat::BOTON_IZQUIERDO, true, b.X, b.Y);
        Avanzar();
        fakes::Pantalla().Raton(plat::BOTON_IZQUIERDO, false, b.X, b.Y);
        Avanzar();
    }

    // From the start-up loading state through both intros to the game data's "PLAY!".
    static void HastaJugar() {
        ASSERT_EQ(Esperar(EST_INTRO_QUENORLI, 3000), EST_INTRO_QUENORLI);
        Avanzar(30);
        Pulsar(J::BotonesIntroQuenorli[0]);
        ASSERT_EQ(Esperar(EST_INTRO_KESTOVARLUN), EST_INTRO_KESTOVARLUN);
        Pulsar(J::BotonesIntroKestoVarlun[0]);
        ASSERT_EQ(Esperar(EST_CARGANDO_DATOS), EST_CARGANDO_DATOS);
        for (int i = 0; i < 3000 && J::BotonesCargandoDatos[0].Habilitado == FALSO; ++i) Avanzar();
        ASSERT_EQ(J::BotonesCargandoDatos[0].Habilitado, VERDADERO);
        EXPECT_TRUE(fakes::Dialogos().Mostrados().empty()) << fakes::Dialogos().UltimoTexto();
        EXPECT_EQ(SFs::Fairy[1][7].Descripcion.lWidth, SFs::Fairy[0][0].Descripcion.lWidth);  // the mirrored sets
        Pulsar(J::BotonesCargandoDatos[0]);
    }

    // The profile as Players.dat holds it: Ana's, at the difficulty she chose.
    static void PerfilGuardado(int16_t episodio, int16_t nivel, int32_t diamantes) {
        const tRegistro r = RegistroDe(LeerFichero(FicheroJugadores()), 0);
        EXPECT_EQ(std::tuple(r.EnUso, r.Nombre, r.Episodio, r.Nivel, r.Diamantes, r.Dificultad),
                  std::tuple(VERDADERO, "ANA            ", episodio, nivel, diamantes, NORMAL));
    }
};

TEST_P(Campana, LosSetentaYCincoNivelesDeLaPrimeraPantallaALaTablaDePuntuaciones) {
    EXPECT_EQ(mKRSE::EstadoFuturo, EST_CARGANDO_DATOS_BASICOS);
    ASSERT_NO_FATAL_FAILURE(HastaJugar());
    ASSERT_EQ(Esperar(EST_CAMBIO_USUARIO_NUEVO), EST_CAMBIO_USUARIO_NUEVO);
    for (char c : std::string("ana")) fakes::Pantalla().Caracter(c);
    Avanzar();
    Pulsar(J::BotonesCambioUsuarioNuevo[0]);
    ASSERT_EQ(Esperar(EST_MENU_PRINCIPAL), EST_MENU_PRINCIPAL);
    Pulsar(J::BotonesMenuPrincipal[0]);
    ASSERT_EQ(Esperar(EST_DIFICULTAD), EST_DIFICULTAD);
    Pulsar(J::BotonesDificultad[NORMAL]);
    ASSERT_EQ(Esperar(EST_AYUDA), EST_AYUDA);
    Pulsar(J::BotonesAyuda[0]);
    ASSERT_EQ(Esperar(EST_MAPA_PROGRESO), EST_MAPA_PROGRESO);

    int32_t puntos = 0;  // the score as play has awarded it
    int perdidos = 0;
    std::array<Fila, 11> antes{};  // the table before the game's end
    for (int k = 0; k < 75;) {
        const int16_t e = static_cast<int16_t>(k / 5), l = static_cast<int16_t>(k % 5);
        const std::string donde = "episode " + std::to_string(e) + ", level " + std::to_string(l);
        SCOPED_TRACE(donde);

        // The map stands on the level about to be played and has saved it.
        ASSERT_EQ(mKRSE::EstadoActual, EST_MAPA_PROGRESO);
        Avanzar(5);
        mKRIM::DibujarFrame();
        ASSERT_EQ(J::Episodio, e);
        ASSERT_EQ(J::Nivel, l);
        ASSERT_EQ(J::Diamantes, puntos);
        EXPECT_EQ(N::Nivel.NombreNivel, N::Niveles[e][l].NombreNivel);
        PerfilGuardado(e, l, puntos);

        Pulsar(J::BotonesMapaProgreso[0]);
        const bool conPagina = kConPagina.count({e, l}) != 0;
        const int32_t siguiente = conPagina ? EST_ORLIPEDIA : EST_JUGANDO;
        ASSERT_EQ(Esperar(siguiente), siguiente);
        if (conPagina) {
            Avanzar(5);
            Pulsar(J::BotonesOrlipedia[0]);
            ASSERT_EQ(Esperar(EST_JUGANDO), EST_JUGANDO);
        }
        ASSERT_EQ(J::Diamantes, puntos) << "the screens before play changed the score";

        for (int i = 0; i <= 10; ++i) antes[i] = FilaDe(J::Puntuaciones[i]);
        const int64_t premiosAntes = PremiosDeJuego();
        const int16_t agua = J::AguaPosible;  // the water of every pair of the level
        const bot::Resultado r = bot::Jugador().Jugar();
        // Every shipped level can be passed without a mistake or a missed star.
        EXPECT_EQ(r.Incorrectas, 0);
        EXPECT_EQ(r.Estrellas, r.EstrellasVistas) << "a star was missed";
        if (r.Final == EST_REPITE_NIVEL) {
            // A lost level gives back the score it started with and is played again.
            ASSERT_LT(++perdidos, 3) << "the player keeps losing";
            ASSERT_EQ(Esperar(EST_REPITE_NIVEL, 100), EST_REPITE_NIVEL);
            EXPECT_EQ(J::Diamantes, puntos);
            Pulsar(J::BotonesRepiteNivel[0]);
            ASSERT_EQ(Esperar(EST_MAPA_PROGRESO), EST_MAPA_PROGRESO);
            continue;
        }
        const bool ultimo = k == 74;
        ASSERT_EQ(r.Final, ultimo ? EST_FINAL_JUEGO : EST_FINAL_NIVEL) << "water " << r.Agua << " of " << r.Necesaria;
        ASSERT_EQ(Esperar(r.Final, 100), r.Final);
        const int64_t premio = PremiosDeJuego() - premiosAntes;
        EXPECT_GT(premio, 0);
        EXPECT_EQ(r.Agua, agua);
        EXPECT_EQ(static_cast<int64_t>(J::Diamantes) - puntos, premio);
        puntos = J::Diamantes;
        EXPECT_EQ(std::tuple(J::EpisodioTerminado, J::NivelTerminado), std::tuple(e, l));
        ++k;
        if (ultimo) break;
        EXPECT_EQ(std::tuple(J::Episodio, J::Nivel), std::tuple(k / 5, k % 5));

        if (k != 25) {
            Avanzar(5);
            mKRIM::DibujarFrame();
            Pulsar(J::BotonesFinalNivel[0]);
            ASSERT_EQ(Esperar(EST_MAPA_PROGRESO), EST_MAPA_PROGRESO);
            continue;
        }

        // Half way, at an episode's end: save and quit, then start the program again.
        Pulsar(J::BotonesFinalNivel[1]);
        ASSERT_EQ(Esperar(EST_JUEGO_GUARDADO), EST_JUEGO_GUARDADO);
        Pulsar(J::BotonesJuegoGuardado[0]);
        ASSERT_EQ(Esperar(EST_MENU_PRINCIPAL), EST_MENU_PRINCIPAL);
        PerfilGuardado(5, 0, puntos);

        J::Reiniciar();
        N::Reiniciar();
        XV::Reiniciar();
        mEstCargandoDatosBasicos::Reiniciar();
        mEstCargandoDatos::Reiniciar();
        mEstIntroQuenorli::Reiniciar();
        mEstIntroKestoVarlun::Reiniciar();
        mEstFinalJuego::Reiniciar();
        mKRSE::CambiarEstado(EST_CARGANDO_DATOS_BASICOS, 0);
        ASSERT_NO_FATAL_FAILURE(HastaJugar());
        ASSERT_EQ(Esperar(EST_MENU_PRINCIPAL), EST_MENU_PRINCIPAL);
        Pulsar(J::BotonesMenuPrincipal[0]);
        ASSERT_EQ(Esperar(EST_NUEVO_JUEGO_CARGAR_JUEGO), EST_NUEVO_JUEGO_CARGAR_JUEGO);
        Pulsar(J::BotonesNuevoJuegoCargarJuego[0]);
        ASSERT_EQ(Esperar(EST_MAPA_PROGRESO), EST_MAPA_PROGRESO);
        EXPECT_EQ(J::Dificultad, NORMAL);
    }
    EXPECT_EQ(perdidos, 0) << "the careful player lost a level";

    // The game-finished screen: the saved game is cleared, keeping the difficulty, and
    // the score enters the table above every row it beats.
    ASSERT_EQ(mKRSE::EstadoActual, EST_FINAL_JUEGO);
    Avanzar(5);
    mKRIM::DibujarFrame();
    EXPECT_EQ(J::Diamantes, puntos);
    PerfilGuardado(0, 0, 0);

    // Rows of equal score are alike, so their order after the sort does not matter.
    for (int i = 0; i < 9; ++i)
        if (antes[i].Puntos == antes[i + 1].Puntos) {
            ASSERT_EQ(antes[i], antes[i + 1]);
        }
    ASSERT_GE(puntos, antes[9].Puntos) << "the campaign's score does not reach the table";
    int fila = 0;
    while (fila < 10 && antes[fila].Puntos > puntos) ++fila;
    std::vector<Fila> esperada(antes.begin(), antes.begin() + 10);
    esperada.insert(esperada.begin() + fila, Fila{"ANA            ", puntos, 2024, 5, 17});
    EXPECT_EQ(J::FilaPuntuacionNueva, fila);
    const std::vector<uint8_t> tabla = LeerFichero(J::RutaGuardado + "HighScores.dat");
    ASSERT_EQ(tabla.size(), 297u);
    for (int i = 0; i <= 10; ++i) {
        EXPECT_EQ(Entero16(tabla, 27 * i), i);
        EXPECT_EQ(FilaDe(tabla, i), esperada[i]) << "row " << i;
    }

    // To the web-page notice and back: the score is not entered a second time.
    Pulsar(J::BotonesFinalJuego[0]);
    ASSERT_EQ(Esperar(EST_INTERNET_WEB), EST_INTERNET_WEB);
    Pulsar(J::BotonesInternetWeb[1]);
    ASSERT_EQ(Esperar(EST_FINAL_JUEGO), EST_FINAL_JUEGO);
    Avanzar(5);
    EXPECT_EQ(LeerFichero(J::RutaGuardado + "HighScores.dat"), tabla);
    EXPECT_EQ(J::FilaPuntuacionNueva, fila);
    for (int i = 0; i <= 10; ++i) EXPECT_EQ(FilaDe(J::Puntuaciones[i]), esperada[i]) << "row " << i;

    // "continue": the table with the new row marked, then the main menu.
    Pulsar(J::BotonesFinalJuego[1]);
    ASSERT_EQ(Esperar(EST_PUNTUACIONES_MAXIMAS), EST_PUNTUACIONES_MAXIMAS);
    EXPECT_EQ(J::FilaPuntuacionNueva, fila);
    Avanzar(5);
    mKRIM::DibujarFrame();
    Pulsar(J::BotonesPuntuacionesMaximas[0]);
    EXPECT_EQ(J::FilaPuntuacionNueva, -1);
    ASSERT_EQ(Esperar(EST_MENU_PRINCIPAL), EST_MENU_PRINCIPAL);
    EXPECT_EQ(LeerFichero(J::RutaGuardado + "HighScores.dat"), tabla);

    // With the saved game cleared, "Play!" starts a new game from nothing.
    Pulsar(J::BotonesMenuPrincipal[0]);
    EXPECT_EQ(std::tuple(mKRSE::EstadoFuturo, J::Diamantes, J::Episodio, J::Nivel),
              std::tuple(EST_DIFICULTAD, 0, 0, 0));
}

INSTANTIATE_TEST_SUITE_P(Guardado, Campana, ::testing::Values(false, true),
                         [](const auto& i) { return i.param ? std::string("DeSerie") : std::string("Vacio"); });

}  // namespace
