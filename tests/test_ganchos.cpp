// The game hooks: the input actions of the game, the debug keys, the frame-rate
// watchdog, the state table and the per-pass drawing (cursor, corners, overlay).
#include <gtest/gtest.h>

#include <vector>

#include "app/RegistroEstados.h"
#include "app/mKRUS.h"
#include "engine/frmKRSEWindow.h"
#include "engine/mKRIM.h"
#include "engine/mKRIN.h"
#include "engine/mKRSE.h"
#include "framework/J.h"
#include "framework/N.h"
#include "framework/SFs.h"
#include "platform/Random.h"
#include "tests/fakes/HeadlessHost.h"

namespace {

constexpr uint16_t kRojo = 0xF800;
constexpr uint16_t kVerde = 0x07E0;
constexpr int32_t kSinPantalla = 303;  // a code with no screen behind it

class Ganchos : public ::testing::Test {
protected:
    void SetUp() override {
        fakes::InstalarHeadless();
        mKRSE::Reiniciar();
        mKRIM::Reiniciar();
        mKRIN::Reiniciar();
        J::Reiniciar();
        N::Reiniciar();
        SFs::Reiniciar();
        mKRUS::Reiniciar();
        frmKRSEWindow::Reiniciar();
        fakes::Pantalla().MostrarVentanaRender(false);
        mKRIN::InicializarEntrada();
        mKRSE::InicializarDirectDraw();
        Ir(kSinPantalla);
    }

    // Switches to a state at once (one step).
    static void Ir(int32_t estado) {
        mKRSE::CambiarEstado(estado, 0);
        mKRSE::PasoLogico();
    }

    // A cursor image: 7 x 7 red, hot-spot (3, 3).
    static void HacerCursor() {
        mKRIM::CrearImagenVacia(SFs::Cursor, 7, 7, 255, 0, 255, 3, 3);
        SFs::Cursor.Superficie->Rellenar(nullptr, kRojo);
    }
    static uint16_t Pixel(int x, int y) { return mKRSE::BackBuffer.Superficie->Pixel(x, y); }
    static void LimpiarBackBuffer() { mKRSE::BackBuffer.Superficie->Rellenar(nullptr, 0); }
};

// ---- Input actions ------------------------------------------------------------

TEST_F(Ganchos, LasAccionesRepitenSegunLaTablaDelJuego) {
    struct Caso {
        int accion;
        int tecla;
        int boton;
        std::vector<int> pasos;  // steps (1-based) in which it fires within 60 held steps
    };
    const std::vector<Caso> casos = {
        {mKRUS::ACC_ENTER, 13, 0, {1, 52}},
        {mKRUS::ACC_ARRIBA, 38, 0, {1, 17, 33, 49}},
        {mKRUS::ACC_IZQ_LENTO, 0, 1, {1, 22, 43}},
        {mKRUS::ACC_DERECHO, 0, 2, {1, 12, 23, 34, 45, 56}},
    };
    for (const Caso& c : casos) {
        mKRIN::InicializarEntrada();
        if (c.tecla) mKRSE::Teclas[c.tecla] = 1;
        if (c.boton) mKRSE::Raton[c.boton] = 1;
        std::vector<int> disparos;
        for (int paso = 1; paso <= 60; ++paso) {
            mKRSE::PasoLogico();
            if (mKRSE::Acciones[c.accion].Activa) disparos.push_back(paso);
        }
        EXPECT_EQ(disparos, c.pasos) << "action " << c.accion;
    }
}

// ---- Debug keys -----------------------------------------------------------------

TEST_F(Ganchos, F1MantenidaConmutaLaCapaUnaVezYLuegoCada16Pasos) {
    mKRSE::ModoDebug = VERDADERO;
    mKRSE::Teclas[112] = 1;
    std::vector<int> cambios;
    Boolean antes = J::MostrarDepuracion;
    for (int paso = 1; paso <= 40; ++paso) {
        mKRSE::PasoLogico();
        if (J::MostrarDepuracion != antes) cambios.push_back(paso);
        antes = J::MostrarDepuracion;
    }
    EXPECT_EQ(cambios, (std::vector<int>{1, 17, 33}));
}

TEST_F(Ganchos, SinModoDepuracionF1YF2NoHacenNada) {
    mKRSE::Teclas[112] = 1;
    mKRSE::Teclas[113] = 1;
    for (int paso = 0; paso < 20; ++paso) mKRSE::PasoLogico();
    EXPECT_EQ(J::MostrarDepuracion, FALSO);
    EXPECT_EQ(mKRSE::EstadoActual, kSinPantalla);
    EXPECT_EQ(mKRSE::CuentaCambio, -1);
}

TEST_F(Ganchos, F2AbreElEstadoDeDepuracionRecordandoElDeVuelta) {
    mKRSE::ModoDebug = VERDADERO;
    mKRSE::Teclas[113] = 2;  // pressed and released between two steps
    mKRSE::PasoLogico();
    EXPECT_EQ(J::EstadoRetorno, kSinPantalla);
    EXPECT_EQ(mKRSE::EstadoFuturo, EST_DEBUG);
    EXPECT_EQ(mKRSE::CuentaCambio, 0);
    mKRSE::PasoLogico();
    EXPECT_EQ(mKRSE::EstadoActual, EST_DEBUG);

    // Already in the debug state: F2 asks for nothing.
    mKRSE::Teclas[113] = 1;
    for (int paso = 0; paso < 3; ++paso) mKRSE::PasoLogico();
    EXPECT_EQ(J::EstadoRetorno, kSinPantalla);
    EXPECT_EQ(mKRSE::EstadoActual, EST_DEBUG);
    EXPECT_NE(mKRSE::EstadoFuturo, EST_DEBUG);
}

// ---- Developer buttons -------------------------------------------------------------

TEST_F(Ganchos, LosBotonesDeDesarrolloSiguenALaCapaSoloEnVentana) {
    using namespace frmKRSEWindow;
    plat::ControlSuperpuesto* cinco[] = {&Command1, &Command2, &Command3, &Command7, &Command4};
    auto todos = [&](Boolean v) {
        for (auto* c : cinco)
            if (c->Visible != v) return false;
        return true;
    };
    for (auto* c : cinco) c->Visible = VERDADERO;
    Command6.Visible = VERDADERO;

    // Full screen: nothing touches them.
    mKRSE::ModoVideo = 4;
    mKRUS::ActualizarEstado();
    EXPECT_TRUE(todos(VERDADERO));

    // In the window they are hidden from the first step and show with the overlay.
    mKRSE::ModoVideo = 1;
    mKRUS::ActualizarEstado();
    EXPECT_TRUE(todos(FALSO));
    J::MostrarDepuracion = VERDADERO;
    mKRUS::ActualizarEstado();
    EXPECT_TRUE(todos(VERDADERO));
    J::MostrarDepuracion = FALSO;
    mKRUS::ActualizarEstado();
    EXPECT_TRUE(todos(FALSO));
    EXPECT_EQ(Command6.Visible, VERDADERO);
}

// ---- Frame-rate watchdog ------------------------------------------------------------

TEST_F(Ganchos, ElVigilanteApagaLosEfectosConLaMuestra24YNoLosDevuelve) {
    // The steps that take a sample are those whose draw is below 1/25.
    const double semilla = 4242.0;
    plat::Randomize(semilla);
    std::vector<int> muestras;
    for (int paso = 1; muestras.size() < 24; ++paso)
        if (vb::Int(plat::Rnd() * 25.0f) == 0) muestras.push_back(paso);

    plat::Randomize(semilla);
    J::EfectosActivos = VERDADERO;
    J::HistorialFPS.fill(200);
    mKRSE::FPS = 5;
    // (23 x 5 + 2 x 200) / 25 = 20.6 still keeps them; the 24th sample makes 14.8.
    for (int paso = 1; paso < muestras[23]; ++paso) mKRUS::ActualizarEstado();
    EXPECT_EQ(J::EfectosActivos, VERDADERO);
    EXPECT_EQ(J::HistorialFPS[0], 5);
    EXPECT_EQ(J::HistorialFPS[22], 5);
    EXPECT_EQ(J::HistorialFPS[23], 200);
    mKRUS::ActualizarEstado();
    EXPECT_EQ(J::EfectosActivos, FALSO);

    // Once off, a fast machine does not get them back, and no more samples are taken.
    mKRSE::FPS = 300;
    for (int paso = 0; paso < 500; ++paso) mKRUS::ActualizarEstado();
    EXPECT_EQ(J::EfectosActivos, FALSO);
    EXPECT_EQ(J::HistorialFPS[0], 5);
}

// ---- State table ----------------------------------------------------------------------

TEST_F(Ganchos, LaTablaTieneCadaCodigoYNingunOtro) {
    const std::vector<int32_t> codigos = {1000,  2000,  3000,  5000,  6000,  7000,  8000,  9000,
                                          10000, 11000, 12000, 14000, 15000, 16000, 18000, 19000,
                                          20000, 21000, 22000, 23000, 24000, 30000, 31000, 40000,
                                          41000, 42000, 43000, 44000, 45000, 46000, 50000};
    ASSERT_EQ(RegistroEstados::NumEstados(), static_cast<int32_t>(codigos.size()));
    for (size_t i = 0; i < codigos.size(); ++i) {
        EXPECT_EQ(RegistroEstados::Tabla()[i].Codigo, codigos[i]);
        EXPECT_EQ(RegistroEstados::Buscar(codigos[i]), &RegistroEstados::Tabla()[i]);
    }
    for (int32_t otro : {0, -1, 999, 4000, 50001}) EXPECT_EQ(RegistroEstados::Buscar(otro), nullptr);
}

// ---- Drawing ---------------------------------------------------------------------------

TEST_F(Ganchos, ElCursorSigueAlPunteroSalvoEnLosEstados0Y50000) {
    HacerCursor();
    mKRSE::RatonX() = 100;
    mKRSE::RatonY() = 200;
    LimpiarBackBuffer();
    mKRUS::DibujarEstado();
    EXPECT_EQ(Pixel(97, 197), kRojo);
    EXPECT_EQ(Pixel(103, 203), kRojo);
    EXPECT_NE(Pixel(104, 204), kRojo);

    for (int32_t estado : {0, EST_CARGANDO_DATOS_BASICOS}) {
        mKRSE::EstadoActual = estado;
        LimpiarBackBuffer();
        mKRUS::DibujarEstado();
        EXPECT_NE(Pixel(100, 200), kRojo) << "state " << estado;
    }
}

TEST_F(Ganchos, UnCodigoDesconocidoSigueDibujandoCursorYCapa) {
    HacerCursor();
    Ir(12345);
    mKRSE::RatonX() = 50;
    mKRSE::RatonY() = 60;
    J::MostrarDepuracion = VERDADERO;
    LimpiarBackBuffer();
    mKRUS::ActualizarEstado();
    mKRUS::DibujarEstado();
    EXPECT_EQ(Pixel(50, 60), kRojo);
    EXPECT_EQ(mKRSE::CursorWindows, VERDADERO);
    EXPECT_EQ(mKRSE::LineasDepuracion[0], "KRSE v05.11.11");
}

TEST_F(Ganchos, LasEsquinasSoloEnPantallaCompleta) {
    for (auto& e : SFs::Esquinas) {
        mKRIM::CrearImagenVacia(e, 10, 10, 255, 0, 255, 0, 0);
        e.Superficie->Rellenar(nullptr, kVerde);
    }
    for (int32_t modo : {1, 3, 4}) {
        mKRSE::ModoVideo = modo;
        LimpiarBackBuffer();
        mKRUS::DibujarEstado();
        const bool esperado = modo != 1;
        for (auto [x, y] : {std::pair{0, 0}, std::pair{799, 0}, std::pair{799, 599}, std::pair{0, 599},
                            std::pair{790, 590}})
            EXPECT_EQ(Pixel(x, y) == kVerde, esperado) << "mode " << modo << " at " << x << "," << y;
    }
}

TEST_F(Ganchos, LasLineasDeDepuracionDescribenElMotor) {
    mKRSE::FPS = 57;
    mKRSE::Raton = {0, 1, 2, 0, -10, 300};
    mKRSE::AppActiva = VERDADERO;
    J::JugadorActual.Id = 3;
    J::JugadorActual.Nombre = vb::Fijo("ANA", 15);
    J::Dificultad = 1;
    J::OlaActual = 4;
    N::Nivel.NumOlaMax = 9;
    mKRUS::DibujarEstado();
    const auto& l = mKRSE::LineasDepuracion;
    EXPECT_EQ(l[0], "KRSE v05.11.11");
    EXPECT_EQ(l[1], "FPS: 57");
    EXPECT_EQ(l[2], "800x600");
    EXPECT_EQ(l[3].rfind("Total Mem: ", 0), 0u);
    EXPECT_EQ(l[4].rfind("Free Mem: ", 0), 0u);
    EXPECT_EQ(l[5], "Rat\xF3n: ( 1,2,0 ) ( -10 , 300 )");
    EXPECT_EQ(l[6], "FormularioEsActivo: True");
    EXPECT_EQ(l[7], "Id:3 (ANA            ) Dif:1/2 Ola:4/9");
    EXPECT_EQ(l[8], "");
    EXPECT_EQ(l[9], "");
    // The system cursor shows everywhere only while the overlay is on.
    EXPECT_EQ(mKRSE::CursorWindows, FALSO);
    J::MostrarDepuracion = VERDADERO;
    mKRUS::DibujarEstado();
    EXPECT_EQ(mKRSE::CursorWindows, VERDADERO);
    J::MostrarDepuracion = FALSO;
    mKRUS::DibujarEstado();
    EXPECT_EQ(mKRSE::CursorWindows, FALSO);
}

}  // namespace
