// The screens around a level: the progress map (preparation, saving, encyclopedia
// pairs, marker), the level-finished screen (its two ways on and the star animation)
// and the game-finished screen (high-score entry once, saved game cleared).
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <tuple>

#include "gameplay/mEstJuegoGuardado.h"
#include "tests/ApoyoPantallas.h"
#include "tests/ayuda_juego.h"

namespace {

class Finales : public ::testing::Test {
protected:
    void SetUp() override {
        prueba::Arrancar();
        SFs::Reiniciar();
        mKRUT::Reiniciar();
        apoyo::PonerPerfil(3, "ANA");
    }
    static uintmax_t Tamano(const char* fichero) {
        std::error_code e;
        const uintmax_t n = std::filesystem::file_size(J::RutaGuardado + fichero, e);
        return e ? 0 : n;  // 0 for a file that does not exist
    }
};

TEST_F(Finales, ElMapaPreparaElNivelGuardaElProgresoAunDeUnFicheroDanadoYSuMarcaDaLaVuelta) {
    J::Episodio = 3;
    J::Nivel = 3;
    J::Diamantes = 777;
    J::Dificultad = 1;
    N::Niveles[3][3] = prueba::NivelDePrueba(2, 5, 1);
    prueba::Entrar(EST_MAPA_PROGRESO);
    EXPECT_EQ(std::tuple(J::AguaPosible, N::Nivel.NumEpisodio, J::Jugadores[3].Diamantes, Tamano("Players.dat")),
              std::tuple(2 * (2 * 5 + 4), 3, 777, 290u));
    // "Go!" at (3, 3) leads to its encyclopedia page; a second press changes nothing.
    prueba::Clic(725, 565);
    EXPECT_EQ(std::tuple(mKRSE::EstadoFuturo, mKRSE::CuentaCambio), std::tuple(EST_ORLIPEDIA, 20));
    prueba::Clic(725, 565);
    EXPECT_EQ(mKRSE::CuentaCambio, 19);

    // A saved game from a damaged file that names no level or difficulty of the game is
    // played, and stored, as the nearest one. The map's marker wraps in 51 steps and is
    // not restarted when the map is entered again.
    SetUp();
    J::JugadorActual.Episodio = J::Episodio = 99;
    J::JugadorActual.Nivel = J::Nivel = -3;
    J::JugadorActual.Dificultad = J::Dificultad = 7;
    prueba::Entrar(EST_MAPA_PROGRESO);  // first step: phase 0.4
    EXPECT_EQ(std::tuple(J::Jugadores[3].Episodio, J::Jugadores[3].Nivel, J::Jugadores[3].Dificultad), std::tuple(14, 0, 2));
    prueba::Pasos(49);
    EXPECT_TRUE(J::FaseMarcaMapa > 19.9f && J::FaseMarcaMapa < 20.0f) << J::FaseMarcaMapa;
    prueba::Paso();
    EXPECT_FLOAT_EQ(J::FaseMarcaMapa, 0.0f);
    prueba::Pasos(3);
    const float fase = J::FaseMarcaMapa;
    prueba::Entrar(EST_MAPA_PROGRESO);
    EXPECT_GT(J::FaseMarcaMapa, fase);
}

TEST_F(Finales, LaEnciclopediaLlevaAJugarYSuRelojDaLaVuelta) {
    J::Episodio = 1;
    J::Nivel = 2;
    prueba::Entrar(EST_ORLIPEDIA);
    for (auto [pasos, reloj] : {std::pair{0, 1}, {299, 300}, {1, -50}}) {
        prueba::Pasos(pasos);
        EXPECT_EQ(mEstOrlipedia::ContadorDemo, reloj) << pasos;
    }
    prueba::Clic(150, 500);
    EXPECT_EQ(mKRSE::EstadoFuturo, EST_JUGANDO);
    prueba::Clic(150, 500);  // a second press during the delay asks for nothing more
    EXPECT_EQ(mKRSE::CuentaCambio, 19);
}

// The animated scenes drawn with small solid stand-in pictures (hot-spot at their top
// left), so the back buffer tells where each one went.
class EscenasAnimadas : public Finales {
protected:
    static void Bloque(tImagen& img, uint16_t color, int32_t lado = 4) {
        mKRIM::CrearImagenVacia(img, lado, lado, -1, -1, -1, 0, 0);
        for (int32_t y = 0; y < lado; ++y)
            for (int32_t x = 0; x < lado; ++x) img.Superficie->Pixel(x, y) = color;
    }
    void SetUp() override {
        Finales::SetUp();
        mKRIM::CrearImagenVacia(mKRSE::BackBuffer, 800, 600, -1, -1, -1, 0, 0);
        Bloque(SFs::Cursor, CURSOR);
        Bloque(SFs::FairySelected[0], RESALTE_IZQ, 8);
        Bloque(SFs::FairySelected[1], RESALTE_DER, 8);
    }
    // The page at the given clock, drawn on a cleared back buffer.
    static void DibujarA(int16_t reloj) {
        std::fill_n(mKRSE::BackBuffer.Superficie->Pixeles(), 800 * 600, uint16_t{0});
        mEstOrlipedia::ContadorDemo = reloj;
        mEstOrlipedia::Dibujar();
    }
    static uint16_t En(int32_t x, int32_t y) { return mKRSE::BackBuffer.Superficie->Pixel(x, y); }
    static constexpr uint16_t CURSOR = 0xF800, RESALTE_IZQ = 0x001F, RESALTE_DER = 0x07E0;
};

TEST_F(EscenasAnimadas, LaEscenaDeLaParejaResaltaAmbasHadasEnSusFases) {
    J::Episodio = 2;
    J::Nivel = 1;
    // Origin (400, 300): the pointer on the right-hand fairy at (590, 360), away at (625, 375).
    for (int16_t reloj : {50, 99, 150, 250, 299, 300}) {
        DibujarA(reloj);
        EXPECT_EQ(std::tuple(En(591, 361), En(476, 400), En(596, 400)), std::tuple(CURSOR, RESALTE_IZQ, RESALTE_DER))
            << reloj;
    }
    for (int16_t reloj : {0, 49, 100, 249}) {
        DibujarA(reloj);
        EXPECT_EQ(std::tuple(En(626, 376), En(476, 400)), std::tuple(CURSOR, 0)) << reloj;
    }
    DibujarA(-1);  // between two runs the scene is not drawn
    EXPECT_EQ(std::tuple(En(626, 376), En(591, 361)), std::tuple(0, 0));
}

// "Go to main menu" saves and opens the notice; on a disk that refuses the write, a box
// names the file, the old file stays, and the notice does not claim the game saved.
TEST_F(Finales, NivelTerminadoGuardaYVaAlAvisoQueNoMienteSiFalla) {
    for (const int rechazo : {0, EROFS}) {
        SCOPED_TRACE(rechazo);
        SetUp();
        XF::GuardarJugadores();
        const std::vector<uint8_t> antes = apoyo::LeerFichero(J::RutaGuardado + "Players.dat");
        plat::FijarRechazoDeEscritura([rechazo](const std::string&) { return rechazo; });
        J::Episodio = 4;  // already the next level
        J::Nivel = 0;
        J::Diamantes = 4321;
        J::Dificultad = 2;
        prueba::Entrar(EST_FINAL_NIVEL);
        prueba::Clic(400, 540);
        EXPECT_EQ(std::tuple(mKRSE::EstadoFuturo, J::EstadoRetorno, J::Jugadores[3].Episodio),
                  std::tuple(EST_JUEGO_GUARDADO, EST_FINAL_NIVEL, 4));
        EXPECT_EQ(apoyo::LeerFichero(J::RutaGuardado + "Players.dat") == antes, rechazo != 0);
        EXPECT_EQ(fakes::Dialogos().Mostrados().size(), rechazo != 0 ? 1u : 0u);
        EXPECT_NE(fakes::Dialogos().UltimoTexto().find(rechazo != 0 ? "Players.dat" : ""), std::string::npos);
        EXPECT_EQ(mEstJuegoGuardado::Lineas()[0], rechazo != 0 ? "NOT saved!" : "Game saved");
    }
    plat::FijarRechazoDeEscritura({});
}

TEST_F(Finales, LasEstrellasSalenDeLaCajaVuelvenPorAbajoYSiDanVueltasGuardanSuRumboAcotado) {
    prueba::Entrar(EST_FINAL_NIVEL);
    J::Particulas[0].X = 950;  // outside the box
    J::Particulas[1].X = 900;  // on its edge: inside
    J::Particulas[1].Y = 300;
    const float x1 = J::Particulas[1].X;
    prueba::Paso();
    EXPECT_TRUE(J::Particulas[0].Y > 620.0f && J::Particulas[0].Y < 630.0f) << J::Particulas[0].Y;
    EXPECT_TRUE(J::Particulas[1].X != x1 && J::Particulas[1].Y < 300.0f);  // moving up the screen

    // A star circling inside the box keeps its heading bounded: both stars of the
    // particle fly circles of radius 382 that stay inside it.
    tParticula& p = J::Particulas[0];
    std::tie(p.X, p.Y, p.Velocidad, p.Angulo) = std::tuple(400, 680, 2, 719.9f);  // the same heading as 359.9
    std::tie(p.X2, p.Y2, p.Velocidad2, p.Angulo2) = std::tuple(400, -80, 2, -719.9f);
    prueba::Paso();
    EXPECT_NEAR(p.X, 402.0f, 0.01f);  // moved along its heading first
    EXPECT_NEAR(p.Angulo, 360.2f, 0.001f);
    // A long flight in circles keeps both headings within two turns.
    prueba::Pasos(5000);
    EXPECT_TRUE(p.Angulo >= 360.0f && p.Angulo < 720.0f) << p.Angulo;  // still circling, never restarted
    EXPECT_TRUE(p.Angulo2 <= -360.0f && p.Angulo2 > -720.0f) << p.Angulo2;
}

class FinalJuego : public Finales {
protected:
    void TablaDescendente() {
        for (int i = 0; i <= 10; ++i) {
            J::Puntuaciones[i].Posicion = static_cast<int16_t>(i);
            J::Puntuaciones[i].Nombre = vb::Fijo("OLD" + std::to_string(i), 15);
            J::Puntuaciones[i].Puntos = i < 10 ? 1000 - 100 * i : 0;
        }
    }
};

// A tie with row 9 enters above it, dated and named; a score above the whole table heads
// it; one below its last row is not entered and nothing is written, yet the saved game is
// cleared anyway; an all-zero table takes any.
TEST_F(FinalJuego, PuntuacionesEmpatadaAltaBajaYTablaVacia) {
    struct Caso { bool tabla; int32_t diamantes; int16_t fila; };
    for (Caso c : {Caso{true, 100, 9}, Caso{true, 5000, 0}, Caso{true, 99, -1}, Caso{false, 0, 0}}) {
        SCOPED_TRACE(c.diamantes);
        SetUp();
        if (c.tabla) TablaDescendente();
        J::Diamantes = c.diamantes;
        J::JugadorActual.Episodio = J::Jugadores[3].Episodio = 14;
        fakes::Reloj().FijarFechaHora(plat::FechaHora{2024, 5, 17, 10, 0, 0});
        prueba::Entrar(EST_FINAL_JUEGO);
        EXPECT_EQ(std::tuple(J::FilaPuntuacionNueva, Tamano("HighScores.dat"), J::Jugadores[3].Episodio),
                  std::tuple(c.fila, c.fila < 0 ? 0u : 297u, 0));
        for (int i = 0; i <= 10; ++i) EXPECT_EQ(J::Puntuaciones[i].Posicion, i);
        if (c.fila < 0) continue;
        const tPuntuacion& p = J::Puntuaciones[c.fila];
        EXPECT_EQ(std::tuple(p.Nombre, p.Anio, p.Mes, p.Dia), std::tuple(vb::Fijo("ANA", 15), 2024, 5, 17));
        if (c.fila == 9) { EXPECT_EQ(J::Puntuaciones[10].Nombre, vb::Fijo("OLD9", 15)); }
    }
}

}  // namespace
