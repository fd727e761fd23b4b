// Input actions: repeat timing, a click between two steps, keys and buttons
// together, and the pointer in picture pixels (outside it too, and after a
// warp the window system refused); the keys a box counts while keys held as it
// opened are still down; what the X server's answers say of buttons and keys; the panels' work area and
// the frame's watch; on an X server, a refused request, the covered game and its frame; full screen's mode;
// the choice window drawn again once its picture is lost.
#include <X11/Xatom.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/mKRIN.h"
#include "engine/mKRSE.h"
#include "platform/Plataforma.h"
#include "platform/TecladoCaja.h"
#include "platform/sdl/Eventos.h"
#include "platform/sdl/LlamadasX.h"
#include "platform/sdl/PantallaSDL.h"
#include "tests/fakes/HeadlessHost.h"
#include "tests/XvfbPropio.h"

namespace {

class Entrada : public ::testing::Test {
protected:
    void SetUp() override {
        fakes::InstalarHeadless();
        mKRSE::Reiniciar();
        mKRIN::Reiniciar();
        mKRSE::Ganchos.ActualizarAccionesJuego = nullptr;
        mKRSE::Ganchos.DefinirAccionesJuego = nullptr;
        mKRIN::InicializarEntrada();
    }
    // Steps (1-based) in which action 0 fired while key k was held for n steps.
    std::vector<int> Mantener(int16_t k, int n) {
        std::vector<int> r;
        mKRSE::Teclas[k] = 1;
        for (int i = 1; i <= n; ++i) {
            mKRIN::ActualizarEntrada();
            if (mKRSE::Acciones[0].Activa == -1) r.push_back(i);
        }
        return r;
    }
};

TEST_F(Entrada, RepeatDelayCountsStepsAfterFiring) {
    mKRIN::DefinirAccion(mKRSE::Acciones[0], 40, 0, 15);
    EXPECT_EQ(Mantener(40, 40), (std::vector<int>{1, 17, 33}));
    SetUp();
    mKRIN::DefinirAccion(mKRSE::Acciones[0], 40, 0, 0);
    EXPECT_EQ(Mantener(40, 3), (std::vector<int>{1, 2, 3}));

    // Let go and pressed again during the countdown: it still waits.
    SetUp();
    mKRIN::DefinirAccion(mKRSE::Acciones[0], 13, 0, 5);
    EXPECT_EQ(Mantener(13, 1), (std::vector<int>{1}));
    mKRSE::Teclas[13] = 2;
    mKRIN::ActualizarEntrada();
    EXPECT_EQ(mKRSE::Teclas[13], 0);
    EXPECT_EQ(Mantener(13, 6), (std::vector<int>{5}));
}

TEST_F(Entrada, AClickBetweenStepsOrAKeyOrAButtonFires) {
    for (int b = 1; b <= 3; ++b) {  // left, right, middle
        mKRIN::DefinirAccion(mKRSE::Acciones[6], 0, b, 0);
        mKRSE::Raton[b] = 2;  // down and up before the step
        mKRIN::ActualizarEntrada();
        EXPECT_EQ(std::tuple(mKRSE::Acciones[6].Activa, mKRSE::Raton[b]), std::tuple(-1, 0)) << b;
        mKRIN::ActualizarEntrada();
        EXPECT_EQ(mKRSE::Acciones[6].Activa, 0) << b;
    }

    mKRIN::DefinirAccion(mKRSE::Acciones[5], 32, 3, 0);
    mKRSE::Raton[3] = 1;
    mKRIN::ActualizarEntrada();
    EXPECT_EQ(mKRSE::Acciones[5].Activa, -1);
    mKRSE::Raton[3] = 0;
    mKRSE::Teclas[32] = 1;
    mKRIN::ActualizarEntrada();
    EXPECT_EQ(mKRSE::Acciones[5].Activa, -1);
    mKRSE::Teclas[32] = 0;
    mKRIN::ActualizarEntrada();
    EXPECT_EQ(mKRSE::Acciones[5].Activa, 0);
    // A key code outside the table never fires.
    mKRIN::DefinirAccion(mKRSE::Acciones[4], 300, 9, 0);
    mKRIN::ActualizarEntrada();
    EXPECT_EQ(mKRSE::Acciones[4].Activa, 0);
    // A held key the game cleared (focus lost, the debug chord) stays quiet when it is let go.
    mKRIN::DefinirAccion(mKRSE::Acciones[3], 40, 0, 0);
    mKRIN::PulsarTecla(40), mKRIN::ActualizarEntrada(), mKRSE::Teclas[40] = 0, mKRIN::SoltarTecla(40);
    mKRIN::ActualizarEntrada();
    EXPECT_EQ(std::tuple(mKRSE::Acciones[3].Activa, mKRSE::Teclas[40]), std::tuple(0, 0));
}

// A display whose window system refuses to move the pointer.
class PantallaSinSalto : public fakes::FakeDisplay {
public:
    void PonerPuntero(int32_t, int32_t) override {}
    void Mover(int32_t x, int32_t y) { fakes::FakeDisplay::PonerPuntero(x, y); }
};

TEST_F(Entrada, PointerIsInPicturePixelsEvenOutsideItOrAfterARefusedWarp) {
    const RECT r = fakes::Pantalla().RectRenderEnPantalla();
    fakes::Pantalla().PonerPuntero(r.Left - 10, r.Top + 20);
    mKRIN::ActualizarEntrada();
    EXPECT_EQ(std::tuple(mKRSE::RatonX(), mKRSE::RatonY(), mKRSE::RectVentana), std::tuple(-10, 20, r));

    mKRIN::PonerRaton(0, 0, VERDADERO);
    mKRIN::ActualizarEntrada();
    EXPECT_EQ(std::tuple(mKRSE::RatonX(), mKRSE::RatonY()), std::tuple(0, 0));
    mKRIN::PonerRaton(r.Left + 5, r.Top + 6, FALSO);
    mKRIN::ActualizarEntrada();
    EXPECT_EQ(std::tuple(mKRSE::RatonX(), mKRSE::RatonY()), std::tuple(5, 6));

    // A window system that refuses the warp: the game's pointer moves until the real one does.
    PantallaSinSalto pantalla;
    plat::S().pantalla = &pantalla;
    pantalla.Mover(r.Left + 1, r.Top + 1);
    mKRIN::PonerRaton(300, 200, VERDADERO);
    mKRIN::ActualizarEntrada();
    EXPECT_EQ(std::tuple(mKRSE::RatonX(), mKRSE::RatonY()), std::tuple(300, 200));
    mKRIN::ActualizarEntrada();
    EXPECT_EQ(mKRSE::RatonX(), 300);
    pantalla.Mover(r.Left + 50, r.Top + 60);
    mKRIN::ActualizarEntrada();
    EXPECT_EQ(std::tuple(mKRSE::RatonX(), mKRSE::RatonY()), std::tuple(50, 60));
    plat::S().pantalla = &fakes::Pantalla();
}

// Space and G held as a Yes/No box opens: their presses (auto-repeats, or what looks
// like a fresh press once the box has the keyboard) and what they type count only
// after their release, wherever the release went; Enter counts at once.
TEST(TeclasDeCaja, KeysHeldAsTheBoxOpensCountOnlyAfterTheirRelease) {
    using T = plat::TecladoCaja::Tecla;
    constexpr int kEspacio = 44, kG = 10, kIntro = 40;
    plat::TeclasRetenidas retenidas({kEspacio, kG});
    plat::TecladoCaja teclado = plat::TecladoDe(plat::BotonesMensaje::SiNoObligatorio);
    // The button a press of key `tecla` standing for `t` presses, and whether what it types counts.
    auto pulsar = [&](int tecla, T t) {
        const int boton = retenidas.Pulsar(tecla) ? teclado.Pulsar(t) : plat::TecladoCaja::NINGUNO;
        return std::pair(boton, retenidas.Caracter());
    };
    const auto nada = std::pair(plat::TecladoCaja::NINGUNO, false);
    EXPECT_EQ(pulsar(kEspacio, T::Espacio), nada);
    EXPECT_EQ(pulsar(kEspacio, T::Espacio), nada);
    EXPECT_EQ(pulsar(kIntro, T::Tab), std::pair(plat::TecladoCaja::NINGUNO, true));  // a fresh key moves the focus
    EXPECT_EQ(std::pair(retenidas.Soltar(kEspacio), retenidas.Soltar(kIntro)), std::pair(false, true));
    EXPECT_EQ(pulsar(kEspacio, T::Espacio), std::pair(1, true));

    // G let go over another window: the devices' word releases it; a key they still hold stays held.
    EXPECT_EQ(pulsar(kG, T::Si), nada);
    retenidas = plat::TeclasRetenidas({kEspacio, kG});
    retenidas.Quedan([&](int t) { return t == kEspacio; });
    EXPECT_EQ(std::pair(retenidas.Retenida(kG), retenidas.Retenida(kEspacio)), std::pair(false, true));
    EXPECT_EQ(pulsar(kG, T::Si), std::pair(0, true));
}

// The X server's pointer mask read as SDL's buttons, the buttons SDL must let go
// once the focus or the pointer comes back, and the X symbols the held-keys table
// asks the server for (the keypad's among them, whatever the layout).
TEST(EntradaX, ServerButtonsAndKeySymbols) {
    constexpr unsigned kIzquierdoX = 1u << 8, kCentralX = 1u << 9, kDerechoX = 1u << 10, kRuedaX = 1u << 11;
    const uint32_t l = SDL_BUTTON_LMASK, m = SDL_BUTTON_MMASK, r = SDL_BUTTON_RMASK;
    for (const auto& [mascara, botones] : std::vector<std::pair<unsigned, uint32_t>>{
             {kIzquierdoX, l}, {kCentralX, m}, {kDerechoX, r}, {kIzquierdoX | kDerechoX | 1u, l | r}, {kRuedaX, 0}})
        EXPECT_EQ(platsdl::BotonesDeMascaraX(mascara), botones) << mascara;
    // Let go elsewhere: released; still held (the focus came back under a held button): kept.
    EXPECT_EQ(platsdl::BotonesQueSoltar(l | r, r), l);
    EXPECT_EQ(platsdl::BotonesQueSoltar(l | m, l | m), 0u);
    EXPECT_EQ(platsdl::BotonesQueSoltar(SDL_BUTTON_X1MASK, 0), 0u);
    for (const auto& [tecla, simbolo] : std::vector<std::pair<SDL_Keycode, uint32_t>>{
             {SDLK_KP_0, 0xFFB0}, {SDLK_KP_1, 0xFFB1}, {SDLK_KP_9, 0xFFB9}, {SDLK_KP_ENTER, 0xFF8D},
             {SDLK_KP_PERIOD, 0xFFAE}, {SDLK_g, 'g'}, {SDLK_RETURN, 0xFF0D}, {SDLK_LEFT, 0xFF51},
             {SDLK_F1, 0xFFBE}, {SDLK_F13, 0xFFCA}, {0x43F, 0x100043F}, {SDLK_UNKNOWN, 0}})
        EXPECT_EQ(platsdl::SimboloX(tecla), simbolo) << tecla;
}

// The work area a manager that publishes none leaves between its panels: each edge's own
// reserve taken off; the whole screen where the panels would leave no row or column. The frame
// is watched until it has held still, framed where it was asked, over 1.5 s of looks; a window
// not yet where it was asked, until 20 s after its placement.
TEST(EntradaX, TheFrameKeepsToTheAreaThePanelsLeaveUntilItHoldsStillInPlace) {
    using A = std::array<long, 4>;
    EXPECT_EQ(platsdl::AreaSinPaneles(1024, 768, {10, 20, 30, 40}), (A{10, 30, 994, 698}));
    EXPECT_EQ(platsdl::AreaSinPaneles(1024, 768, {0, 0, 400, 367}), (A{0, 400, 1024, 1}));
    EXPECT_EQ(platsdl::AreaSinPaneles(1024, 768, {0, 0, 400, 368}), (A{0, 0, 1024, 768}));
    EXPECT_EQ(platsdl::AreaSinPaneles(1024, 768, {1000, 24, 0, 0}), (A{0, 0, 1024, 768}));
    const platsdl::VistaDelMarco q{true, true}, f{true};
    auto miradas = [](std::initializer_list<std::pair<const platsdl::VistaDelMarco*, uint32_t>> serie) {
        platsdl::VigiaDelMarco vigia;
        vigia.Colocada(0, 0, 60000);  // placed a minute into the run
        std::string r;
        for (const auto& [vista, t] : serie) r += vigia.Seguir(*vista, 60000 + t) ? '1' : '0';
        return r;
    };
    EXPECT_EQ(miradas({{&q, 100}, {&q, 1500}, {&q, 1600}}), "110");
    EXPECT_EQ(miradas({{&f, 100}, {&f, 10000}, {&f, 19900}, {&f, 20000}}), "1110");
}

// On an X server of its own: a trapped request that the server refuses, the first of its trap,
// makes the trap say so and goes no further (Xlib's own handler would end the game), while the
// refusal of a request outside a trap still reaches the handler that was there. Stacked as made: a
// window below the game over its corner does not cover it, one on top of the stack does. The game in
// a frame on the last of two desktops, whose work area starts 40 rows down, is asked 40 rows lower.
TEST(EntradaX, ARefusedFirstRequestStaysInItsTrapOnlyAWindowAboveCoversAndTheFrameKeepsToItsDesktop) {
    const std::shared_ptr<void> fin = XvfbPropio();
    ASSERT_TRUE(fin) << "Xvfb did not start";
    SDL_Window* v = SDL_InitSubSystem(SDL_INIT_VIDEO) ? nullptr : SDL_CreateWindow("", 0, 0, 8, 8, SDL_WINDOW_HIDDEN);
    Display* d = nullptr;
    Window w = 0, m = 0;
    const platsdl::LlamadasX* x = platsdl::X();
    ASSERT_TRUE(v && x && platsdl::VentanaX(v, d, w)) << SDL_GetError();
    SDL_DestroyWindow(v);  // its number now names no window
    // With the server watched, refusals outside a trap cost only their requests, each kind told once.
    static bool perdida = false;
    platsdl::VigilarServidorX([](bool) { perdida = true; });
    testing::internal::CaptureStderr();
    XWindowAttributes atributos;
    x->atributos(d, w, &atributos), x->atributos(d, w, &atributos);
    const std::string dicho = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::tuple(perdida, dicho.find("X server refused") != std::string::npos,
                         std::count(dicho.begin(), dicho.end(), '\n')),
              std::tuple(false, true, 1)) << dicho;
    void* const libreria = SDL_LoadObject("libX11.so.6");
    using Poner = XErrorHandler (*)(XErrorHandler);
    const auto poner = reinterpret_cast<Poner>(SDL_LoadFunction(libreria, "XSetErrorHandler"));
    static int llegados = 0;
    poner([](Display*, XErrorEvent*) { return ++llegados, 0; });
    const unsigned char letra = 'x';
    const bool limpio =
        platsdl::SinErroresX(d, [&] { x->cambiar(d, w, XA_WM_NAME, XA_STRING, 8, PropModeReplace, &letra, 1); });
    const int dentro = llegados;
    XWindowAttributes a;
    const Status fuera = x->atributos(d, w, &a);
    EXPECT_EQ(std::tuple(limpio, dentro, fuera, llegados), std::tuple(false, 0, 0, 1));
    SDL_Window* marco = SDL_CreateWindow("", 0, 0, 40, 40, SDL_WINDOW_SHOWN);  // the game's frame later
    SDL_Window* juego = SDL_CreateWindow("", 0, 0, 100, 100, SDL_WINDOW_SHOWN);
    const bool debajo = platsdl::TapadaPorOtra(juego);
    SDL_CreateWindow("", 90, 90, 20, 20, SDL_WINDOW_SHOWN);
    EXPECT_EQ(std::pair(debajo, platsdl::TapadaPorOtra(juego)), std::pair(false, true));
    ASSERT_TRUE(platsdl::VentanaX(juego, d, w) && platsdl::VentanaX(marco, d, m));
    const auto reparentar = reinterpret_cast<int (*)(Display*, Window, Window, int, int)>(
        SDL_LoadFunction(libreria, "XReparentWindow"));
    const long areas[9] = {0, 0, 1280, 1024, 0, 40, 1280, 984, 1};  // two desktops', the second shown
    reparentar(d, w, m, 10, 10);
    for (const char* p : {"_NET_WORKAREA", "_NET_CURRENT_DESKTOP"})
        x->cambiar(d, x->raiz(d), x->atomo(d, p, False), XA_CARDINAL, 32, PropModeReplace,
                   reinterpret_cast<const unsigned char*>(areas + (p[5] == 'W' ? 0 : 8)), p[5] == 'W' ? 8 : 1);
    const platsdl::VistaDelMarco r = platsdl::MarcoEnAreaDeTrabajo(juego, 10, 10);
    EXPECT_EQ(std::tuple(r.enmarcada, r.enSuSitio, r.movida, r.pedidoX, r.pedidoY),
              std::tuple(true, true, true, 10, 50));
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Full screen takes the listed mode of its size at its depth, else the first of its size.
TEST(EntradaX, FullScreenTakesTheListedModeOfItsSizeAtItsDepth) {
    using L = std::vector<plat::ModoPantalla>;
    EXPECT_EQ(platsdl::ModoDeLaLista(L{{800, 600, 32}, {800, 600, 16}, {800, 600, 24}}, 800, 600, 16), 1);
    EXPECT_EQ(platsdl::ModoDeLaLista(L{{640, 480, 16}, {800, 600, 32}, {800, 600, 24}}, 800, 600, 16), 1);
    EXPECT_EQ(platsdl::ModoDeLaLista(L{{800, 480, 16}, {640, 600, 16}}, 800, 600, 16), -1);
}

// The choice window, on SDL's video driver without a screen, is drawn again at the next events
// once the window system says its picture was lost, not only at its redraw every half second
// (a busy machine may reach that first: then the test cannot tell).
TEST(VentanaDeModo, IsDrawnAgainOnceItsPictureIsLost) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    platsdl::PantallaSDL p;
    plat::DescripcionVentanaModo d;
    d.Ancho = 300;  // with no pictures given, nothing is drawn near its top right corner but the background
    d.Alto = 60;
    d.ColorFondo = 0xFF;  // red
    p.MostrarVentanaModo(d);
    SDL_Window* v = nullptr;
    for (uint32_t id = 1; id < 8 && !v; ++id) v = SDL_GetWindowFromID(id);
    SDL_Surface* s = v ? SDL_GetWindowSurface(v) : nullptr;
    ASSERT_TRUE(s) << SDL_GetError();
    const auto rojo = [s] { return static_cast<const uint32_t*>(s->pixels)[299] == SDL_MapRGB(s->format, 255, 0, 0); };
    const bool dibujada = rojo();
    SDL_FillRect(s, nullptr, 0);
    SDL_Event e{};
    e.window.type = SDL_WINDOWEVENT;
    e.window.windowID = SDL_GetWindowID(v);
    e.window.event = SDL_WINDOWEVENT_EXPOSED;
    SDL_PushEvent(&e);
    p.DoEvents();
    EXPECT_EQ(std::pair(dibujada, rojo()), std::pair(true, true));
    p.Cerrar();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
