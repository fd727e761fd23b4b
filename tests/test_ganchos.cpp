// The game hooks: input actions, debug keys, developer buttons, the frame-rate
// watchdog, the state table and the per-pass drawing (cursor, corners, overlay).
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

#include "app/RegistroEstados.h"
#include "engine/frmKRSEWindow.h"
#include "platform/Random.h"
#include "tests/fakes/FakeSystemFont.h"
#include "tests/Limpio.h"

namespace {

constexpr uint16_t kRojo = 0xF800;
constexpr int32_t kSinPantalla = 303;  // a code with no screen behind it

class Ganchos : public ::testing::Test {
protected:
    void SetUp() override {
        limpio::Juego();
        frmKRSEWindow::Reiniciar();
        fakes::Pantalla().MostrarVentanaRender(false);
        mKRIN::InicializarEntrada();
        mKRSE::InicializarDirectDraw();
        mKRSE::CambiarEstado(kSinPantalla, 0);
        mKRSE::PasoLogico();
        // A 7 x 7 red cursor with hot-spot (3, 3).
        mKRIM::CrearImagenVacia(SFs::Cursor, 7, 7, 255, 0, 255, 3, 3);
        SFs::Cursor.Superficie->Rellenar(nullptr, kRojo);
    }
    // The steps (1-based, of n) in which `cambia` reports a change.
    template <class F>
    static std::vector<int> PasosEnQue(int n, F cambia) {
        std::vector<int> r;
        for (int paso = 1; paso <= n; ++paso) {
            mKRSE::PasoLogico();
            if (cambia()) r.push_back(paso);
        }
        return r;
    }
    static uint16_t Pixel(int x, int y) { return mKRSE::BackBuffer.Superficie->Pixel(x, y); }
    static void Dibujar() {
        mKRSE::BackBuffer.Superficie->Rellenar(nullptr, 0);
        mKRUS::DibujarEstado();
    }
};

TEST_F(Ganchos, EnterMantenidoPulsaCada51PasosYF1ConmutaLaCapaSoloEnModoDepuracion) {
    // Held, Enter fires every 51 steps, the arrows every 16.
    const std::vector<int> flecha{1, 17, 33, 49, 65, 81, 97};
    for (const auto& [tecla, accion, pasos] : {std::tuple(13, mKRUS::ACC_ENTER, std::vector<int>{1, 52, 103}),
                                               std::tuple(38, mKRUS::ACC_ARRIBA, flecha), std::tuple(40, mKRUS::ACC_ABAJO, flecha)}) {
        mKRIN::InicializarEntrada();
        mKRSE::Teclas[tecla] = 1;
        EXPECT_EQ(PasosEnQue(110, [a = accion] { return mKRSE::Acciones[a].Activa != 0; }), pasos) << tecla;
    }
    // F1 held toggles the overlay every 16 steps, only in debug mode; no mouse button does.
    mKRIN::InicializarEntrada();
    mKRSE::Teclas[112] = 1;
    Boolean antes = J::MostrarDepuracion;
    auto conmuta = [&] { bool c = J::MostrarDepuracion != antes; antes = J::MostrarDepuracion; return c; };
    EXPECT_TRUE(PasosEnQue(20, conmuta).empty());
    mKRSE::ModoDebug = VERDADERO;
    mKRIN::InicializarEntrada();
    mKRSE::Teclas[112] = 1;
    EXPECT_EQ(PasosEnQue(40, conmuta), (std::vector<int>{1, 17, 33}));
    mKRIN::InicializarEntrada();
    mKRSE::Raton = {0, 1, 1, 1};
    EXPECT_TRUE(PasosEnQue(20, conmuta).empty());
}

TEST_F(Ganchos, F2AbreElEstadoDeDepuracionSoloEnModoDepuracionYFueraDeEl) {
    mKRSE::Teclas[113] = 1;
    mKRSE::PasoLogico();
    EXPECT_EQ(mKRSE::CuentaCambio, -1);
    mKRSE::ModoDebug = VERDADERO;
    mKRSE::Teclas[113] = 2;  // pressed and released between two steps
    mKRSE::PasoLogico();  // asked for with no wait: the overlay's counter reads 0
    EXPECT_EQ(std::tuple(J::EstadoRetorno, mKRSE::EstadoFuturo, mKRSE::CuentaCambio), std::tuple(kSinPantalla, EST_DEBUG, 0));
    mKRSE::PasoLogico();
    EXPECT_EQ(mKRSE::EstadoActual, EST_DEBUG);
    mKRSE::Teclas[113] = 1;  // already there: nothing asked for
    for (int paso = 0; paso < 3; ++paso) mKRSE::PasoLogico();
    EXPECT_TRUE(J::EstadoRetorno == kSinPantalla && mKRSE::EstadoFuturo != EST_DEBUG);
}

TEST_F(Ganchos, LaCapaDeDepuracionSusLineasSuCursorYLosBotonesDeDesarrolloEnVentana) {
    using namespace frmKRSEWindow;
    plat::ControlSuperpuesto* cinco[] = {&Command1, &Command2, &Command3, &Command7, &Command4};
    auto todos = [&](Boolean v) { return std::all_of(cinco, cinco + 5, [v](auto* c) { return c->Visible == v; }); };
    for (auto* c : cinco) c->Visible = VERDADERO;
    Command6.Visible = VERDADERO;
    for (int32_t modo : {4, 1}) {
        mKRSE::ModoVideo = modo;
        mKRUS::ActualizarEstado();
        EXPECT_TRUE(todos(modo == 4 ? VERDADERO : FALSO)) << "mode " << modo;
    }
    J::MostrarDepuracion = VERDADERO;
    mKRUS::ActualizarEstado();
    EXPECT_TRUE(todos(VERDADERO) && Command6.Visible == VERDADERO);

    // The overlay's lines, and the system cursor shown with it.
    mKRSE::FPS = 57;
    mKRSE::Raton = {0, 1, 2, 0, -10, 300};
    mKRSE::AppActiva = VERDADERO;
    J::JugadorActual.Id = 3;
    J::JugadorActual.Nombre = vb::Fijo("ANA", 15);
    J::Dificultad = 1;
    J::OlaActual = 4;
    N::Nivel.NumOlaMax = 9;
    mKRSE::LineasDepuracion.fill("of the frame before");
    fakes::Fuente().Reiniciar();
    mKRUS::DibujarEstado();
    const std::vector<std::string> esperadas = {"KRSE v05.11.11", "FPS: 57", "800x600", "Total Mem: 65536KB",
                                                "Free Mem: 63661KB", "Rat\xF3n: ( 1,2,0 ) ( -10 , 300 )",
                                                "FormularioEsActivo: True", "Id:3 (ANA            ) Dif:1/2 Ola:4/9",
                                                "", ""};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(mKRSE::LineasDepuracion[i], esperadas[i]) << "line " << i;
    // Drawn after the states line, each 12 pixels below the one before; the empty ones not at all.
    const auto& d = fakes::Fuente().Dibujados;
    ASSERT_EQ(d.size(), 9u);
    EXPECT_EQ(std::tuple(d[0].Cadena, d[0].X, d[0].Y), std::tuple("Actual: 303 Futuro: 0 Contador: -1", 0, 400));
    for (int i = 0; i < 8; ++i) EXPECT_EQ(std::tuple(d[i + 1].Cadena, d[i + 1].X, d[i + 1].Y), std::tuple(esperadas[i], 2, 12 * i));
    for (Boolean capa : {VERDADERO, FALSO}) {
        J::MostrarDepuracion = capa;
        mKRUS::DibujarEstado();
        EXPECT_EQ(mKRSE::CursorWindows, capa);
    }
}

TEST_F(Ganchos, ElVigilanteApagaLosEfectosConLaMuestra24YNoLosDevuelve) {
    // A step whose draw is below 1/25 takes a sample: of seed 4242's draws, one a step, the
    // 2nd, 95th, 104th ... 408th and 421st are, the 24th sample at step 421.
    plat::Randomize(4242.0);
    mKRSE::FPS = 4;
    // 23 samples of 4 and two of 200 average 19.7, which rounds to 20: not below it; the 24th makes 11.8.
    for (int paso = 1; paso < 421; ++paso) mKRUS::ActualizarEstado();
    EXPECT_EQ(std::tuple(J::EfectosActivos, J::HistorialFPS[22], J::HistorialFPS[23]), std::tuple(VERDADERO, 4, 200));
    mKRUS::ActualizarEstado();
    EXPECT_EQ(J::EfectosActivos, FALSO);
    mKRSE::FPS = 300;  // a machine that recovers does not get them back
    for (int paso = 0; paso < 500; ++paso) mKRUS::ActualizarEstado();
    EXPECT_EQ(std::tuple(J::EfectosActivos, J::HistorialFPS[0]), std::tuple(FALSO, 4));
}

// Every screen's number and the module that runs it; no other number runs any.
TEST_F(Ganchos, LaTablaTieneCadaCodigoYNingunOtro) {
    const std::pair<int32_t, std::string> estados[] = {
        {1000, "IntroQuenorli"}, {2000, "IntroKestoVarlun"}, {3000, "MenuPrincipal"}, {5000, "CambioUsuario"},
        {6000, "NuevoJuegoCargarJuego"}, {7000, "Dificultad"}, {8000, "Ayuda"}, {9000, "Creditos"}, {10000, "Salir"},
        {11000, "PuntuacionesMaximas"}, {12000, "Hablanos"}, {14000, "Opciones"}, {15000, "MapaProgreso"},
        {16000, "Orlipedia"}, {18000, "InternetWeb"}, {19000, "InternetTalk"}, {20000, "Jugando"}, {21000, "FinalNivel"},
        {22000, "FinalJuego"}, {23000, "RepiteNivel"}, {24000, "CargandoDatos"}, {30000, "Debug"}, {31000, "Editor"},
        {40000, "CambioUsuarioNuevo"}, {41000, "CambioUsuarioBorrar"}, {42000, "CambioUsuarioAceptar"},
        {43000, "JuegoPausado"}, {44000, "MenuMini"}, {45000, "JuegoGuardado"}, {46000, "CambioUsuarioListaLlena"},
        {50000, "CargandoDatosBasicos"}};
    ASSERT_EQ(RegistroEstados::NumEstados(), 31);
    for (const auto& [codigo, modulo] : estados) {
        const RegistroEstados::tEstado* e = RegistroEstados::Buscar(codigo);
        EXPECT_EQ(e ? std::tuple(e->Codigo, std::string(e->Nombre)) : std::tuple(0, std::string()),
                  std::tuple(codigo, "mEst" + modulo));
    }
    for (int32_t otro : {0, -1, 999, 4000, 50001}) EXPECT_EQ(RegistroEstados::Buscar(otro), nullptr);
}

TEST_F(Ganchos, ElCursorSalvoEnLosEstados0Y50000YLasEsquinasSoloEnPantallaCompleta) {
    mKRSE::RatonX() = 100;
    mKRSE::RatonY() = 200;
    for (int32_t estado : {kSinPantalla, 12345, 0, EST_CARGANDO_DATOS_BASICOS}) {
        mKRSE::EstadoActual = estado;
        if (!RegistroEstados::Buscar(estado)) mKRUS::ActualizarEstado();  // runs nothing
        Dibujar();
        const bool dibujado = estado != 0 && estado != EST_CARGANDO_DATOS_BASICOS;
        EXPECT_EQ(std::tuple(Pixel(97, 197) == kRojo, Pixel(103, 203) == kRojo, Pixel(104, 204) == kRojo),
                  std::tuple(dibujado, dibujado, false)) << "state " << estado;
    }
    // The screen corners only in full screen.
    mKRSE::EstadoActual = kSinPantalla;
    for (auto& e : SFs::Esquinas) {  // each its own red
        mKRIM::CrearImagenVacia(e, 10, 10, 255, 0, 255, 0, 0);
        e.Superficie->Rellenar(nullptr, static_cast<uint16_t>(kRojo + (&e - SFs::Esquinas.data())));
    }
    mKRSE::RatonX() = 400;
    for (int32_t modo : {1, 3, 4}) {
        mKRSE::ModoVideo = modo;
        Dibujar();
        for (auto [x, y, e] : {std::tuple{0, 0, 0}, std::tuple{9, 9, 0}, std::tuple{790, 0, 1}, std::tuple{799, 9, 1},
                               std::tuple{790, 590, 2}, std::tuple{799, 599, 2}, std::tuple{0, 590, 3}, std::tuple{9, 599, 3}})
            EXPECT_EQ(Pixel(x, y) == kRojo + e, modo != 1) << "mode " << modo << " at " << x << "," << y;
    }
}

}  // namespace
