// The engine core: fixed-step timing, state changes, focus loss, the debug chord,
// the frame counter, start and stop.
#include <gtest/gtest.h>

#include <tuple>
#include <utility>
#include <vector>

#include "tests/Limpio.h"
#include "tests/fakes/FakeMusicDevice.h"
#include "tests/fakes/FakeSoundDevice.h"

namespace {

using Visto = std::pair<int32_t, int32_t>;  // (state, FramesEnEstado) seen by a step
std::vector<Visto> vistos;
int32_t estadoQueEscribeUno = -1;  // a state that sets FramesEnEstado = 1 on its first step

void RegistrarPaso() {
    mKRUS::ActualizarEstado();
    vistos.emplace_back(mKRSE::EstadoActual, mKRSE::FramesEnEstado);
    if (mKRSE::EstadoActual == estadoQueEscribeUno && mKRSE::FramesEnEstado == 0) mKRSE::FramesEnEstado = 1;
}

class Motor : public ::testing::Test {
protected:
    void SetUp() override {
        limpio::Juego();
        mKRSE::Ganchos.ActualizarEstado = &RegistrarPaso;
        vistos.clear();
        estadoQueEscribeUno = -1;
        fakes::Pantalla().MostrarVentanaRender(false);
        mKRIN::InicializarEntrada();
        fakes::Reloj().FijarTick(1000);
        mKRSE::PrepararBucle();
    }
    // Moves the clock and runs the steps that fell due; returns how many ran.
    size_t Avanzar(uint32_t ms) {
        size_t antes = vistos.size();
        fakes::Reloj().Avanzar(ms);
        mKRSE::PasoEngine();
        return vistos.size() - antes;
    }
    void Pasos(int n) {
        for (int i = 0; i < n; ++i) Avanzar(20);
    }
    static size_t Cajas() { return fakes::Dialogos().Mostrados().size(); }
};

// ---- Fixed step -------------------------------------------------------------------

TEST_F(Motor, LasParadasSeRecuperanElRestoSeLlevaYElTickDaLaVuelta) {
    EXPECT_EQ(Avanzar(1000), 50u);  // a 1-second stall
    EXPECT_EQ(Avanzar(39), 1u);     // one step, 19 ms carried
    EXPECT_EQ(Avanzar(1), 1u);
    EXPECT_EQ(Avanzar(19), 0u);
    size_t total = 0;  // 100 passes of 7 ms: exactly 35 steps
    for (int i = 0; i < 100; ++i) total += Avanzar(7);
    EXPECT_EQ(total, 35u);
    // The step that spans the wrap of the tick counter is timed like any other.
    fakes::Reloj().FijarTick(0xFFFFFFF0u);
    mKRSE::PrepararBucle();
    EXPECT_EQ(Avanzar(10), 0u);
    EXPECT_EQ(Avanzar(30), 2u);
    EXPECT_EQ(Avanzar(20), 1u);
    mKRSE::PeriodoPaso = 0;  // no period, no steps
    EXPECT_EQ(Avanzar(100), 0u);
}

// ---- State changes (codes without a screen, so no screen writes FramesEnEstado) ----

TEST_F(Motor, LosRetardos0Y1CambianEnElPasoSiguienteKEnElPasoKYGanaLaUltimaPeticion) {
    for (int32_t retardo : {0, 1}) {
        mKRSE::CambiarEstado(100 + retardo, retardo);
        Pasos(1);
        EXPECT_EQ(vistos.back(), Visto(100 + retardo, 0)) << "delay " << retardo;
        EXPECT_EQ(std::tuple(mKRSE::CuentaCambio, mKRSE::CuentaCambioInicial, mKRSE::EstadoFuturo),
                  std::tuple(-1, -1, 0));
    }
    Pasos(3);
    mKRSE::CambiarEstado(505, 20);
    Pasos(19);
    // The old state keeps running, with its count frozen.
    EXPECT_EQ(std::tuple(mKRSE::EstadoActual, mKRSE::FramesEnEstado, mKRSE::CuentaCambio, mKRSE::CuentaCambioInicial),
              std::tuple(101, 3, 1, 20));
    Pasos(1);
    EXPECT_EQ(vistos.back(), Visto(505, 0));
    // The last request wins, with its own delay.
    vistos.clear();
    mKRSE::CambiarEstado(404, 1);
    mKRSE::CambiarEstado(606, 3);
    Pasos(2);
    EXPECT_EQ(mKRSE::EstadoActual, 505);
    Pasos(4);
    EXPECT_EQ(mKRSE::EstadoActual, 606);
    for (const Visto& v : vistos) EXPECT_NE(v.first, 404);
}

TEST_F(Motor, ElPrimerPasoVeCeroYElSiguienteLoQueElEstadoEscribioMasUno) {
    estadoQueEscribeUno = 707;
    mKRSE::CambiarEstado(707, 0);
    Pasos(3);
    EXPECT_EQ(vistos, (std::vector<Visto>{{707, 0}, {707, 2}, {707, 3}}));
}

// ---- Focus loss ---------------------------------------------------------------------

TEST_F(Motor, ConLaVentanaInactivaTeclasYBotonesLeenArriba) {
    fakes::Pantalla().FijarActiva(false);
    for (int paso = 0; paso < 2; ++paso) {
        mKRSE::Teclas[65] = 1;
        mKRSE::Raton[1] = 1;
        mKRSE::Raton[3] = 2;
        Pasos(1);
        EXPECT_EQ(std::tuple(mKRSE::AppActiva, mKRSE::Teclas[65], mKRSE::Raton[1], mKRSE::Raton[3]),
                  std::tuple(FALSO, 0, 0, 0));
        for (const tAccion& a : mKRSE::Acciones) EXPECT_EQ(a.Activa, 0);
    }
    fakes::Pantalla().FijarActiva(true);
    mKRSE::Teclas[65] = 1;
    Pasos(1);
    EXPECT_EQ(std::tuple(mKRSE::AppActiva, mKRSE::Teclas[65]), std::tuple(VERDADERO, 1));
}

TEST_F(Motor, ConLaVentanaInactivaLaMusicaCallaYVuelveConElFoco) {
    ASSERT_TRUE(plat::S().sonido && plat::S().musica);
    mKRSE::InicializarDirectSound();
    ASSERT_EQ(mKRSE::AudioDisponible, VERDADERO);
    mKRMU::InicializarMusica();
    mKRBASS::Inicializar(8);
    mKRMU::VolumenMusica(70);
    mKRBASS::FijarVolumen(60);
    fakes::Pantalla().FijarActiva(false);
    Pasos(3);
    auto volumenes = [] {
        return std::tuple(mKRMU::Volumen, mKRBASS::Volumen, mKRMU::VolumenGuardado, mKRBASS::VolumenGuardado);
    };
    EXPECT_EQ(volumenes(), std::tuple(0, 0, 70, 60));
    // A volume set in the background (the saved one read at start-up) is the one that
    // comes back, and nothing sounds meanwhile.
    mKRMU::VolumenMusica(50);
    mKRBASS::FijarVolumen(40);
    Pasos(2);
    EXPECT_EQ(volumenes(), std::tuple(0, 0, 50, 40));
    EXPECT_EQ(fakes::Musica().VolumenGlobal(plat::VOLUMEN_GLOBAL_STREAMS), 0);
    fakes::Pantalla().FijarActiva(true);
    Pasos(1);
    EXPECT_EQ(volumenes(), std::tuple(50, 40, -1, -1));
}

// ---- Debug chord ----------------------------------------------------------------------

class Acorde : public Motor {
protected:
    void SetUp() override {
        Motor::SetUp();
        fakes::Reloj().FijarFechaHora({2024, 3, 9, 14});
    }
    static void Pulsar(std::initializer_list<int> teclas) {
        for (int t : teclas) {
            mKRSE::Teclas[t] = 1;
            fakes::Pantalla().FijarPulsado(t, 0, true);
        }
    }
    static bool AcordeLimpio() {
        for (int t : {17, 16, 66, 85, 71})
            if (mKRSE::Teclas[t] != 0) return false;
        return true;
    }
};

TEST_F(Acorde, ConLasCincoTeclasYElCodigoBuenoActivaElModoDepuracion) {
    fakes::Dialogos().EncolarTexto(std::string("KRSE0903"));
    Pulsar({17, 16, 66, 85, 71, 65});
    Pasos(1);
    EXPECT_EQ(mKRSE::ModoDebug, VERDADERO);
    const auto& m = fakes::Dialogos().Mostrados();
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(std::tuple(m[0].EsEntrada, m[0].Titulo, m[0].Texto, m[1].Texto, m[1].Titulo),
              std::tuple(true, "Debug Command", "Debug Command at 2024-03-09 14:00:00.\nEnter Code:",
                         "DebugMode enabled", "Debug"));
    EXPECT_TRUE(AcordeLimpio());
    EXPECT_EQ(mKRSE::Teclas[65], 1);  // other keys are left alone
    Pulsar({17, 16, 66, 85, 71});       // with debug mode on the chord does nothing
    Pasos(1);
    EXPECT_EQ(Cajas(), 2u);
}

TEST_F(Acorde, SinLasCincoTeclasNadaYUnCodigoMaloOCanceladoSoloDiceInvalidCode) {
    Pulsar({17, 16, 66, 85});
    mKRSE::Teclas[71] = 2;  // released, not held
    Pasos(1);
    EXPECT_EQ(Cajas(), 0u);
    fakes::Dialogos().EncolarTexto(std::string("krse0903"));
    fakes::Dialogos().EncolarTexto(std::nullopt);
    for (int intento = 0; intento < 2; ++intento) {
        Pulsar({17, 16, 66, 85, 71});
        Pasos(1);
        EXPECT_EQ(std::tuple(mKRSE::ModoDebug, fakes::Dialogos().UltimoTexto()), std::tuple(FALSO, "Invalid Code!"));
        EXPECT_TRUE(AcordeLimpio());
    }
    EXPECT_EQ(Cajas(), 4u);
}

// ---- Frame counter and presenting ---------------------------------------------------------

TEST_F(Motor, LosFotogramasCuentanPasadasYCadaPasadaPresentaElBackBuffer) {
    mKRSE::InicializarDirectDraw();
    ASSERT_TRUE(mKRSE::BackBuffer.Superficie);
    EXPECT_EQ(std::tuple(mKRSE::BackBuffer.Superficie->Ancho(), mKRSE::BackBuffer.Superficie->Alto()),
              std::tuple(800, 600));
    mKRSE::UltimaMuestraFPS = static_cast<int32_t>(fakes::Reloj().TickMs());
    for (int i = 0; i < 100; ++i) {
        fakes::Reloj().Avanzar(10);
        mKRSE::PasadaBucle();
    }
    EXPECT_EQ(std::tuple(mKRSE::FPS, mKRSE::Frames, vistos.size()), std::tuple(100, 0, 50u));
    mKRSE::BackBuffer.Superficie->Pixel(10, 20) = 0xF800;
    fakes::Pantalla().Tecla(65, true);
    mKRSE::PasadaBucle();  // a pass with no step still presents, and takes the window's events
    EXPECT_EQ(std::tuple(fakes::Pantalla().Presentaciones(), fakes::Pantalla().Pendientes()), std::tuple(101, 0u));
    const auto& cuadro = fakes::Pantalla().UltimoCuadro();
    ASSERT_EQ(cuadro.size(), 800u * 600u);
    EXPECT_EQ(cuadro[20 * 800 + 10], 0xF800);
}

// ---- Start and stop ---------------------------------------------------------------------------

TEST_F(Motor, UnModoImposibleDiceErrorYElArranqueSigueYElMotorTerminaPorLaSalidaConOSinSonido) {
    mKRSE::PantallaCompleta = VERDADERO;  // but the window is not full screen
    fakes::Pantalla().MoverFormulario(0, 0, 640, 480);
    fakes::Pantalla().ColocarRender(RECT{0, 0, 800, 0});  // a picture of no height is no picture
    mKRSE::InicializarEngine();
    ASSERT_EQ(Cajas(), 1u);
    EXPECT_EQ(std::tuple(mKRSE::AnchoPantalla, mKRSE::AltoPantalla), std::tuple(800, 600));
    EXPECT_EQ(fakes::Dialogos().UltimoTexto(), "Error: -2005532082");  // the mode change refused
    EXPECT_TRUE(mKRSE::BackBuffer.Superficie);
    // A possible mode starts without a box, with or without sound, and ends through the exit.
    for (bool conSonido : {true, false}) {
        SetUp();
        if (!conSonido) plat::S().sonido = nullptr;
        fakes::Pantalla().MostrarVentanaRender(true);
        fakes::Pantalla().MoverFormulario(0, 0, 800, 600);
        mKRSE::PantallaCompleta = VERDADERO;
        mKRSE::InicializarEngine();
        EXPECT_EQ(Cajas(), 0u);  // no set-up error
        EXPECT_EQ(std::tuple(mKRSE::AudioDisponible, mKRSO::FormatoOnda.lSamplesPerSec),
                  std::tuple(conSonido ? VERDADERO : FALSO, conSonido ? 11025 : 0));
        EXPECT_EQ(std::tuple(mKRSE::AppActiva, mKRSE::AnchoPantalla, mKRSE::AltoPantalla), std::tuple(VERDADERO, 800, 600));
        EXPECT_EQ(std::tuple(mKRSE::TwipsAPixelesX(1199), mKRSE::PixelesATwipsY(80), fakes::Pantalla().ModoCambiado()),
                  std::tuple(79, 1200, true));
        Pasos(3);
        fakes::Pantalla().MostrarCursor(false);
        fakes::Pantalla().MostrarCursor(false);
        mKRSE::FinalizarEngine();
        EXPECT_EQ(std::tuple(fakes::CodigoSalida(), fakes::VecesSalida(), fakes::Pantalla().ModoCambiado()),
                  std::tuple(std::optional<int>(0), 1, false));
        EXPECT_GE(fakes::Pantalla().CuentaCursor(), 1);
        // The music device is shut, and so is the sound device it played through.
        EXPECT_EQ(std::tuple(fakes::Musica().Finalizada(), fakes::Sonido().Abierto()), std::tuple(conSonido, false));
    }
}

}  // namespace
