// The render windows and the video-mode window, driven through the fake display.
#include <gtest/gtest.h>

#include <fstream>
#include <tuple>
#include <utility>

#include "engine/frmKRSEFullScreen.h"
#include "engine/frmKRSEWindow.h"
#include "engine/frmModoVideo.h"
#include "engine/mKRSO.h"
#include "engine/mKRUT.h"
#include "platform/Files.h"
#include "tests/Limpio.h"

namespace {

Boolean campoActivo = FALSO;
std::string nombre;

class Ventanas : public ::testing::Test {
protected:
    void SetUp() override {
        limpio::Motor();
        frmKRSEWindow::Reiniciar();
        frmModoVideo::Reiniciar();
        campoActivo = FALSO;
        nombre.clear();
        frmKRSEWindow::CampoNombreActivo = &campoActivo;
        frmKRSEWindow::NombreTecleado = &nombre;
        frmModoVideo::AbrirVentanaRender = [this](bool completa) { abiertas.push_back(completa); };
        plat::CrearCarpeta(plat::CarpetaPrograma() + "Data/Save");
    }
    fakes::FakeDisplay& d = fakes::Pantalla();
    std::vector<bool> abiertas;  // render windows the video-mode window opened

    void Escribir(const std::string& contenido) {
        std::ofstream(frmModoVideo::RutaGameIni()) << contenido;
    }
    std::string Modo() { return mKRUT::LeerINI(frmModoVideo::RutaGameIni(), "VideoMode", "LastVideoModeId"); }
    // The timers' ticks of `ms` milliseconds.
    void Tic(uint32_t ms = 50) {
        fakes::Reloj().Avanzar(ms);
        d.DoEvents();
    }
};

// ---- Start-up of the render windows ----

TEST_F(Ventanas, WindowedStartUpPreparesTheEngine) {
    frmKRSEWindow::Cargar();
    EXPECT_EQ(std::tuple(d.VentanaRenderAbierta(), d.PantallaCompletaAbierta()), std::tuple(true, false));
    EXPECT_EQ(std::tuple(mKRSE::ModoVideo, mKRSE::PantallaCompleta, mKRSE::PeriodoPaso, mKRSO::NumCanales),
              std::tuple(1, FALSO, 20, 32));
    EXPECT_EQ(std::pair(mKRSE::AnchoEscritorio, mKRSE::AltoEscritorio), std::pair(1280, 1024));
    // The start-up loading state comes in the first step.
    EXPECT_EQ(std::pair(mKRSE::EstadoFuturo, mKRSE::CuentaCambio), std::pair(EST_CARGANDO_DATOS_BASICOS, 0));
    EXPECT_TRUE(d.TemporizadorActivo(frmKRSEWindow::TMR_CURSOR_VISIBLE) &&
                d.TemporizadorActivo(frmKRSEWindow::TMR_SIEMPRE_VISIBLE));
    EXPECT_EQ(std::tuple(d.RectRender(), d.Controles().size()), std::tuple(RECT{0, 0, 800, 600}, 8u));
    EXPECT_TRUE(fakes::Dialogos().Mostrados().empty());
}

TEST_F(Ventanas, FullScreenSwitchesTo800x600OnlyWhereA16BitModeIsListed) {
    const struct {
        int32_t ancho, alto;
        std::vector<plat::ModoPantalla> modos;
        int32_t modo;
        RECT formulario, imagen;
    } casos[] = {
        {1280, 1024, {{800, 600, 32}, {800, 600, 16}}, 4, {0, 0, 800, 600}, {0, 0, 800, 600}},
        {1280, 1024, {{800, 600, 32}, {1280, 1024, 32}}, 3, {0, 0, 1280, 1024}, {240, 212, 1040, 812}},
        {1920, 1080, {{800, 600, 24}, {1920, 1080, 24}}, 3, {0, 0, 1920, 1080}, {560, 240, 1360, 840}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.modos.back().Ancho);
        SetUp();
        d.FijarEscritorio(c.ancho, c.alto);
        d.FijarModos(c.modos);
        frmKRSEFullScreen::Cargar();
        // Mode 3 leaves the monitor as it is.
        EXPECT_EQ(std::tuple(mKRSE::ModoVideo, mKRSE::PantallaCompleta, d.ModoCambiado(), mKRSO::NumCanales),
                  std::tuple(c.modo, c.modo == 4 ? VERDADERO : FALSO, c.modo == 4, 32));
        EXPECT_EQ(std::tuple(d.RectFormulario(), d.RectRenderEnPantalla(), d.ColorFondo()),
                  std::tuple(c.formulario, c.imagen, 0u));
        EXPECT_TRUE(d.Controles().empty() && fakes::Dialogos().Mostrados().empty());
    }
}

// ---- Placement ----

TEST_F(Ventanas, WindowModeSizesTheOuterWindowAroundTheClientAreaAndOtherModesAreTold) {
    d.FijarBorde(8, 30);
    d.MostrarVentanaRender(false);
    mKRIM::InicializarFormulario(1, 0, 0, 800, 600, 0, 0, 800, 600);
    EXPECT_EQ(std::tuple(d.RectFormulario(), d.RectCliente(), d.RectVisual()),
              std::tuple(RECT{0, 0, 808, 630}, RECT{0, 0, 800, 600}, RECT{0, 0, 800, 600}));
    // The picture on the screen starts inside the frame.
    EXPECT_EQ(d.RectRenderEnPantalla(), (RECT{4, 26, 804, 626}));
    EXPECT_EQ(mKRSE::Formulario.Width, 808 * 15);  // the engine's record, in twips

    // A full-screen mode in a bordered form, no size, and modes it does not know.
    auto& dialogos = fakes::Dialogos();
    ASSERT_TRUE(dialogos.Mostrados().empty());
    mKRSE::PantallaCompleta = VERDADERO;
    mKRIM::InicializarFormulario(4, 0, 0, 0, 0, 0, 0, 800, 600);
    ASSERT_EQ(dialogos.Mostrados().size(), 2u);
    EXPECT_EQ(dialogos.Mostrados()[0].Texto,
              "Modo de v\xED" "deo no permitido en Formularios con borde. El engine se inicializar\xE1 de manera inestable");
    EXPECT_EQ(dialogos.Mostrados()[1].Texto,
              "Debes especificar ancho y alto del formulario. El engine se inicializar\xE1 de manera inestable");
    EXPECT_EQ(std::tuple(mKRSE::PantallaCompleta, mKRSE::ModoVideo), std::tuple(VERDADERO, 4));  // as it was
    mKRIM::InicializarFormulario(5, 0, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(dialogos.UltimoTexto(), "Modo a\xFAn no soportado. El engine se inicializar\xE1 de manera inestable");
    EXPECT_EQ(mKRSE::ModoVideo, 5);
}

// ---- Input ----

// The tables after a pass and after each of the next steps.
std::vector<std::pair<int32_t, int32_t>> Seguir(fakes::FakeDisplay& d, int tecla, int boton, int pasos) {
    std::vector<std::pair<int32_t, int32_t>> r;
    d.DoEvents();
    for (int i = 0;; ++i) {
        r.emplace_back(mKRSE::Teclas[static_cast<size_t>(tecla)], mKRSE::Raton[static_cast<size_t>(boton)]);
        if (i == pasos) return r;
        mKRSE::PasoLogico();
    }
}

TEST_F(Ventanas, KeysGoIntoTheKeyTableAndAPressActivatesTheWindowBeforeItCounts) {
    frmKRSEWindow::Cargar();
    using V = std::vector<std::pair<int32_t, int32_t>>;
    d.Tecla(65, true);
    d.Tecla(300, true);  // beyond the table: ignored
    EXPECT_EQ(Seguir(d, 65, 1, 1), (V{{1, 0}, {1, 0}}));
    d.Tecla(65, false);
    d.Tecla(300, false);
    d.DoEvents();
    EXPECT_EQ(mKRSE::Teclas[65], 2);
    // A tap and a click quicker than a step, or inside a pass that runs several steps:
    // one step sees them down, the next released.
    mKRSE::PasoLogico();
    d.Tecla(65, true);
    d.Tecla(65, false);
    d.Raton(plat::BOTON_IZQUIERDO, true, 400, 300);
    d.Raton(plat::BOTON_IZQUIERDO, false, 400, 300);
    EXPECT_EQ(Seguir(d, 65, 1, 3), (V{{1, 1}, {1, 1}, {0, 0}, {0, 0}}));
    // A release whose press the game never had (a box closed on it) changes nothing.
    d.Tecla(13, false);
    d.DoEvents();
    EXPECT_EQ(mKRSE::Teclas[13], 0);
    // The steps of an inactive window clear the tables; a press on the picture makes the
    // window active first, so the next step sees the press (the first click counts).
    d.FijarActiva(false);
    mKRSE::PasoLogico();
    EXPECT_EQ(std::pair(mKRSE::AppActiva, mKRSE::Teclas[65]), std::pair(FALSO, 0));
    d.Raton(plat::BOTON_IZQUIERDO, true, 400, 300);
    d.DoEvents();
    mKRSE::PasoLogico();
    EXPECT_EQ(std::pair(mKRSE::AppActiva, mKRSE::Raton[1]), std::pair(VERDADERO, 1));
}

TEST_F(Ventanas, TypedCharactersReachTheNameOnlyWhileTheFieldHasFocus) {
    frmKRSEWindow::Cargar();
    for (bool activo : {false, true}) {
        campoActivo = activo ? VERDADERO : FALSO;
        for (char c : std::string("ab 1!\xF1\rZz09@[`{/:")) d.Caracter(static_cast<unsigned char>(c));
        d.DoEvents();
        EXPECT_EQ(nombre, activo ? "AB 1ZZ09" : "");
    }
    EXPECT_EQ(mKRSE::Teclas['A'], 0);  // typing never touches the key table
}

TEST_F(Ventanas, MouseButtonsOnThePicture) {
    frmKRSEWindow::Cargar();
    d.Raton(plat::BOTON_CENTRAL, true, 400, 300);
    d.Raton(plat::BOTON_X1, true, 400, 300);  // a fourth button does nothing
    d.DoEvents();
    EXPECT_EQ(std::tuple(mKRSE::Raton[3], mKRSE::Raton[1]), std::tuple(1, 0));
    mKRSE::PasoLogico();
    d.Raton(plat::BOTON_CENTRAL, false, 900, 300);  // released outside: still the picture's
    d.Raton(plat::BOTON_DERECHO, true, 10, 10);
    d.DoEvents();
    EXPECT_EQ(std::tuple(mKRSE::Raton[3], mKRSE::Raton[2]), std::tuple(2, 1));
    // Released while a box had the mouse and the keyboard: the tables learn it as the box closes,
    // and what is still held stays down.
    d.Tecla(17, true);
    d.Raton(plat::BOTON_CENTRAL, true, 400, 300);
    d.DoEvents();
    mKRSE::PasoLogico();
    fakes::Dialogos().MientrasAbierta([&] { d.FijarPulsado(17, plat::BOTON_DERECHO, false); });
    plat::S().dialogos->MsgBox("Not saved");
    EXPECT_EQ(std::tuple(mKRSE::Teclas[17], mKRSE::Raton[2], mKRSE::Raton[3]), std::tuple(2, 2, 1));
    mKRSE::PasoLogico();
    fakes::Dialogos().MientrasAbierta([&] { d.FijarPulsado(0, plat::BOTON_DERECHO, true); });
    plat::S().dialogos->InputBox("Enter Code:");  // pressed meanwhile: the box's, not the game's
    EXPECT_EQ(mKRSE::Raton[2], 0);
    d.Raton(plat::BOTON_IZQUIERDO, true, -5, 10);  // not on the picture
    d.Raton(plat::BOTON_IZQUIERDO, false, 10, 10);
    d.DoEvents();
    // Positions come from the input update, not from here.
    EXPECT_EQ(std::tuple(mKRSE::Raton[1], mKRSE::Raton[4]), std::tuple(0, 0));
}

TEST_F(Ventanas, VisibleControlsKeepTheirClicksFromTheGame) {
    frmKRSEWindow::Cargar();
    int clics = 0;
    frmKRSEWindow::Command1_Click = [&] { ++clics; };
    // A click on the control's place, seen by the game as its press goes down: hidden, the
    // click is the game's; shown, the control's.
    const auto clic = [&] {
        d.Raton(plat::BOTON_IZQUIERDO, true, 608, 0);  // its top left pixel
        d.DoEvents();
        const int32_t raton = mKRSE::Raton[1];
        d.Raton(plat::BOTON_IZQUIERDO, false, 608, 0);
        d.PulsarControl(0);
        d.DoEvents();
        mKRSE::Raton[1] = 0;
        return std::pair(raton, clics);
    };
    EXPECT_EQ(clic(), std::pair(1, 0));
    frmKRSEWindow::Command1.Visible = VERDADERO;
    EXPECT_EQ(clic(), std::pair(0, 1));
    // Next to the control (on its left, right and bottom), and just past a shown text box's right
    // edge, the picture answers again; a shown button's top row is the button's.
    frmKRSEWindow::txtTempMapa.Visible = frmKRSEWindow::Command2.Visible = VERDADERO;
    for (const auto& [x, y, juego] : {std::tuple(600, 5, 1), std::tuple(607, 5, 1), std::tuple(649, 5, 1),
                                      std::tuple(620, 17, 1), std::tuple(552, 20, 0), std::tuple(553, 20, 1),
                                      std::tuple(704, 0, 0)}) {
        mKRSE::Raton[1] = 0;
        d.Raton(plat::BOTON_IZQUIERDO, true, x, y);
        d.DoEvents();
        EXPECT_EQ(mKRSE::Raton[1], juego) << x << "," << y;
        d.Raton(plat::BOTON_IZQUIERDO, false, x, y), d.DoEvents();
    }
    // Text boxes keep what was typed into them.
    d.EditarControl(6, "12");
    d.DoEvents();
    EXPECT_EQ(frmKRSEWindow::txtTempMapa.Text, "12");
    // Full screen shows no controls: even a shown one leaves the click to the game.
    SetUp();
    d.FijarModos({{800, 600, 16}});
    frmKRSEFullScreen::Cargar();
    frmKRSEWindow::Command1.Visible = VERDADERO;
    frmKRSEWindow::Command1_Click = [&] { ++clics; };
    EXPECT_EQ(clic(), std::pair(1, 1));  // the one click of the window
}

// ---- Close requests and timers ----

TEST_F(Ventanas, CursorShowsOutsideThePictureAndHidesInside) {
    frmKRSEWindow::Cargar();
    mKRSE::Raton[5] = 600;
    const auto visible = [&](int32_t x) { return mKRSE::Raton[4] = x, Tic(), d.CursorVisible(); };
    EXPECT_EQ((std::pair{visible(800), visible(801)}), std::pair(false, true));  // the edges count as inside
    const int antes = d.CuentaCursor();
    Tic();
    EXPECT_EQ(std::pair(antes >= 1, d.CuentaCursor()), std::pair(true, antes + 1));  // a tick moves it a step at least
    visible(0);
    EXPECT_LT(d.CuentaCursor(), 0);
    EXPECT_TRUE(visible(-1));
    for (int32_t y : {601, -1}) EXPECT_TRUE((mKRSE::Raton[5] = y, visible(400))) << y;  // below or above the picture
    mKRSE::CursorWindows = VERDADERO;
    EXPECT_TRUE(visible(400));
}

// The window refuses to close and never keeps itself on top; full screen ends the game
// on a close request and keeps on top while active.
TEST_F(Ventanas, WindowedRefusesToCloseFullScreenEndsTheGameAndKeepsOnTopWhileActive) {
    frmKRSEWindow::Cargar();
    d.PedirCierre();
    d.DoEvents();
    Tic();
    int16_t cancel = 0;
    frmKRSEWindow::Form_QueryUnload(cancel, 0);
    EXPECT_EQ(std::tuple(fakes::VecesSalida(), cancel, d.LlamadasEncima()), std::tuple(0, 1, 0));

    SetUp();
    frmKRSEFullScreen::Cargar();
    for (Boolean activa : {VERDADERO, FALSO}) {
        mKRSE::AppActiva = activa;
        Tic();
        EXPECT_EQ(d.Encima(), activa == VERDADERO);
    }
    // Stopped around a web page: no calls until it runs again.
    frmKRSEFullScreen::HabilitarSiempreVisible(FALSO);
    int llamadas = d.LlamadasEncima();
    Tic(200);
    EXPECT_EQ(d.LlamadasEncima(), llamadas);
    d.PedirCierre();
    d.DoEvents();
    EXPECT_EQ(fakes::VecesSalida(), 1);
}

// ---- The video-mode window ----

TEST_F(Ventanas, ModeDecisionFromTheDesktopAndTheFrameOfTheLastMode) {
    using frmModoVideo::Decidir;
    using S = frmModoVideo::tSalida;
    const std::tuple<int32_t, int32_t, Boolean, S> casos[] = {
        {800, 600, VERDADERO, S::PantallaCompleta}, {800, 600, FALSO, S::PantallaCompleta},
        {801, 601, FALSO, S::Elegir}, {801, 601, VERDADERO, S::Elegir}, {801, 600, FALSO, S::PantallaCompleta},
        {799, 600, FALSO, S::SinVideo}, {640, 480, VERDADERO, S::PantallaCompleta}};
    for (auto [w, h, mas, s] : casos) EXPECT_EQ(Decidir(frmModoVideo::EvaluarPantalla(w, h, mas)), s) << w << mas;
    EXPECT_EQ(Decidir({true, false, false}), S::Ventana);
    // The frame goes around the window picture only for exactly "0".
    EXPECT_EQ(frmModoVideo::MarcoPara("0"), (RECT{19, 83, 199, 343}));
    for (const char* v : {"1", "", "00", " 0", "x"}) EXPECT_EQ(frmModoVideo::MarcoPara(v), (RECT{235, 83, 415, 343})) << v;
}

TEST_F(Ventanas, ChoiceWindowWithoutGameIni) {
    frmModoVideo::Form_Load();
    ASSERT_TRUE(d.VentanaModoVisible());
    EXPECT_EQ(std::tuple(d.VentanaModo().Nombre, d.VentanaModo().RectMarco, d.VentanaModo().Titulo),
              std::tuple("[  ]", frmModoVideo::MarcoPara("1"), "Video Mode"));
    const plat::DescripcionVentanaModo& m = d.VentanaModo();
    EXPECT_EQ(std::tuple(m.Ancho, m.Alto, m.ColorFondo, m.ColorMarco), std::tuple(430, 430, 0x80C0FFu, 0x0080FFu));
    EXPECT_EQ(std::tuple(m.RectTitulo, m.RectVentana, m.RectCompleta, m.RectBarra, m.RectNombre, m.RectVersion),
              std::tuple(RECT{64, 16, 364, 76}, RECT{24, 88, 194, 338}, RECT{240, 88, 410, 338}, RECT{64, 352, 364, 412},
                         RECT{80, 368, 345, 385}, RECT{80, 384, 345, 401}));
    EXPECT_TRUE(abiertas.empty());
    d.DobleClic(10, 10);  // on no picture
    d.DoEvents();
    EXPECT_TRUE(abiertas.empty());
    d.DobleClic(100, 200);  // the window picture
    d.DoEvents();
    EXPECT_EQ(std::tuple(abiertas, d.VentanaModoVisible(), Modo()), std::tuple(std::vector<bool>{false}, false, "0"));
    d.DobleClic(300, 200);  // once chosen, the window hears no more
    d.DoEvents();
    EXPECT_EQ(abiertas, std::vector<bool>{false});
}

TEST_F(Ventanas, ChoiceWindowReadsNameVersionAndLastMode) {
    Escribir("[Game]\nName=Fennowick\n\n[VideoMode]\nLastVideoModeId=0\n");
    frmModoVideo::Form_Load();
    // A missing key reads "0".
    EXPECT_EQ(std::tuple(frmModoVideo::lblGameName, frmModoVideo::lblGameVersion, frmModoVideo::Shape1),
              std::tuple("[ Fennowick ]", "[ 0 ]", frmModoVideo::MarcoPara("0")));
    d.DobleClic(300, 200);  // the full-screen picture
    d.DoEvents();
    EXPECT_EQ(std::tuple(abiertas, Modo()), std::tuple(std::vector<bool>{true}, "1"));
    // A garbled last mode frames full screen.
    SetUp();
    Escribir("[VideoMode]\nLastVideoModeId=\x01\xFFzz\n");
    frmModoVideo::Form_Load();
    EXPECT_EQ(frmModoVideo::Shape1, frmModoVideo::MarcoPara("1"));
}

TEST_F(Ventanas, OnlyOnePossibleModeOpensAtOnceAndClosingTheChoiceEndsTheWait) {
    d.FijarEscritorio(800, 600);
    frmModoVideo::Form_Load();
    EXPECT_EQ(std::tuple(abiertas, d.VecesVentanaModo(), Modo()), std::tuple(std::vector<bool>{true}, 0, "1"));

    // Closing the choice window ends the wait (the fake exit does not end the process).
    SetUp();
    abiertas.clear();
    d.PedirCierre(plat::Ventana::ModoVideo);
    frmModoVideo::Ejecutar();
    EXPECT_EQ(std::tuple(fakes::VecesSalida(), abiertas.empty()), std::tuple(1, true));
}

TEST_F(Ventanas, NoUsableDisplayOrASecondCopyEndsTheProgramWithOneBox) {
    const struct {
        bool otraCopia;
        const char *texto, *titulo;
        plat::IconoMensaje icono;
    } casos[] = {{false, "Oops, i can't inicialize video. Sorry.", "Critical Error!", plat::IconoMensaje::Critico},
                 {true, "This game is already running", "Already running", plat::IconoMensaje::Exclamacion}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.titulo);
        SetUp();
        abiertas.clear();
        d.FijarEscritorio(640, 480);
        d.FijarModos({{640, 480, 32}});
        fakes::Instancia().FijarOtraCopia(c.otraCopia);
        frmModoVideo::Ejecutar();
        ASSERT_EQ(fakes::Dialogos().Mostrados().size(), 1u);
        const auto& m = fakes::Dialogos().Mostrados()[0];
        EXPECT_EQ(std::tuple(m.Texto, m.Titulo, m.Icono), std::tuple(c.texto, c.titulo, c.icono));
        EXPECT_EQ(std::tuple(fakes::VecesSalida(), d.VentanaModoVisible(), abiertas.empty()),
                  std::tuple(1, false, true));
    }
    EXPECT_FALSE(plat::ExisteArchivo(frmModoVideo::RutaGameIni()));
}

}  // namespace
