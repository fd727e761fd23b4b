// On-screen buttons: the mouse test, keyboard selection, the shared button routines
// (animation frames and their sounds) and the button table of the screens.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <tuple>
#include <vector>

#include "framework/XF.h"
#include "framework/clsBoton.h"
#include "tests/fakes/FakeSoundDevice.h"
#include "tests/Limpio.h"

namespace {

class Boton : public ::testing::Test {
protected:
    void SetUp() override {
        limpio::Juego();
        mKRSE::AudioDisponible = mKRSO::AbrirDispositivo();
        mKRSO::Volumen = 100;
        // The two button sounds, so the prototypes load them.
        const std::string carpeta = fakes::CarpetaTemporal() + "Data/Sound/GUI/";
        std::filesystem::create_directories(carpeta);
        std::ofstream(carpeta + "Button_On.vks") << "on";
        std::ofstream(carpeta + "Button_Click.vks") << "click";
        J::RutaSonidosGUI = carpeta;
        SPs::CrearPrototiposBotones();
        mKRSE::Raton = {};
    }

    static void Puntero(int32_t x, int32_t y) {
        mKRSE::RatonX() = x;
        mKRSE::RatonY() = y;
    }

    // One logic step of the shared routine; the input actions fire only in the step asked for.
    static void Paso(std::span<clsBoton> botones, tPrototipoBoton& p = SPs::Prototipos[3]) {
        XF::ActualizarBotonesDe(botones, p);
        for (auto& a : mKRSE::Acciones) a.Activa = 0;
    }

    // How many times the loaded sound was played, through any copy of it.
    static int Reproducciones(tBufferSonido sonido) {
        int n = 0;
        for (int32_t id = 1; id < 5000; ++id)
            if (fakes::Sonido().Existe(id) && id != sonido && fakes::Sonido().Datos(id).Sonido == sonido)
                n += fakes::Sonido().Datos(id).Reproducciones;
        return n;
    }
    // The frame the button shows after each of n steps.
    static std::vector<int> Cuadros(std::span<clsBoton> b, int n) {
        std::vector<int> r;
        for (int i = 0; i < n; ++i) {
            Paso(b);
            r.push_back(vb::Int(b[0].AnimPaso));
        }
        return r;
    }
    static int Hover() { return Reproducciones(SPs::Prototipos[3].Sonidos[1]); }
    static int Click() { return Reproducciones(SPs::Prototipos[3].Sonidos[2]); }

    static clsBoton Nuevo(int32_t x, int32_t y, int32_t w = 120, int32_t h = 30) {
        clsBoton b;
        b.Inicializar(x, y, w, h, w / 2, h / 2, VERDADERO, VERDADERO, "PLAY!", 0, FALSO, 1.0f, 0.0f, 0.2f);
        return b;
    }
};

TEST_F(Boton, LosCuatroBordesPertenecenAlBotonYSePulsaMientrasSeMantieneSiEsUsable) {
    clsBoton b = Nuevo(400, 510);
    const int32_t puntos[][3] = {{340, 495, 1}, {460, 525, 1}, {460, 495, 1}, {340, 525, 1}, {400, 510, 1},
                                 {339, 510, 0}, {461, 510, 0}, {400, 494, 0}, {400, 526, 0}};
    for (const auto& p : puntos) {
        Puntero(p[0], p[1]);
        b.ComprobarEstado();
        EXPECT_EQ(b.Estado, p[2]) << p[0] << "," << p[1];
    }
    // Pressed while the left button is held over it, and only when it can be used.
    Puntero(400, 510);
    mKRSE::Raton[1] = 1;
    for (int i = 0; i < 5; ++i) {
        b.ComprobarEstado();
        EXPECT_EQ(std::tuple(b.Estado, b.Pulsado), std::tuple(2, VERDADERO));
    }
    mKRSE::Raton[1] = 2;  // released since the last step
    b.ComprobarEstado();
    EXPECT_EQ(std::tuple(b.Estado, b.Pulsado), std::tuple(1, FALSO));

    mKRSE::Raton[1] = 1;
    b.Habilitado = FALSO;
    b.ComprobarEstado();
    EXPECT_EQ(std::tuple(b.Estado, b.Pulsado), std::tuple(2, FALSO));
    b.Habilitado = VERDADERO;
    b.Visible = FALSO;
    b.ComprobarEstado();
    EXPECT_EQ(b.Pulsado, FALSO);
}

TEST_F(Boton, SeleccionConTecladoEnvuelveYSaltaLosNoUsables) {
    std::vector<clsBoton> b{Nuevo(400, 100), Nuevo(400, 200), Nuevo(400, 300), Nuevo(400, 400)};
    auto seleccionado = [&] { return mKRSE::BuscarBotonSeleccionado(b); };

    mKRSE::MoverSeleccion(b, VERDADERO);
    EXPECT_EQ(seleccionado(), 0);
    // The pointer is carried 10 pixels inside the bottom-right corner.
    mKRIN::ActualizarEntrada();
    EXPECT_EQ(std::tuple(mKRSE::RatonX(), mKRSE::RatonY()), std::tuple(450, 105));

    for (auto& x : b) x.Estado = 0;
    mKRSE::MoverSeleccion(b, FALSO);
    EXPECT_EQ(seleccionado(), 3);

    // Forward from the first reaches the second, from the second-to-last the last, and
    // from the last wraps to the first; a disabled button is skipped.
    for (int desde : {0, 2}) {
        for (auto& x : b) x.Estado = 0;
        b[desde].Estado = 1;
        mKRSE::MoverSeleccion(b, VERDADERO);
        b[desde].Estado = 0;
        EXPECT_EQ(seleccionado(), desde + 1);
    }
    b[0].Habilitado = FALSO;
    mKRSE::MoverSeleccion(b, VERDADERO);
    b[3].Estado = 0;
    EXPECT_EQ(seleccionado(), 1);
    b[2].Visible = FALSO;
    mKRSE::MoverSeleccion(b, VERDADERO);
    b[1].Estado = 0;
    EXPECT_EQ(seleccionado(), 3);

    // Only one usable button: it is highlighted again.
    b[3].Habilitado = FALSO;
    for (auto& x : b) x.Estado = 0;
    b[1].Estado = 1;
    mKRSE::MoverSeleccion(b, VERDADERO);
    EXPECT_EQ(seleccionado(), 1);
    // With the first usable again, the move wraps to it.
    b[0].Habilitado = VERDADERO;
    mKRSE::MoverSeleccion(b, VERDADERO);
    b[1].Estado = 0;
    EXPECT_EQ(seleccionado(), 0);

    // A highlighted button that cannot be used is not the selection.
    for (auto& x : b) x.Estado = 0;
    b[3].Estado = 1;
    EXPECT_EQ(seleccionado(), -1);
    // The keyboard's highlight and press skip a hidden button when asked to check, not otherwise.
    b[2].Selecciona(VERDADERO, FALSO), b[2].Pulsa(VERDADERO, FALSO);
    EXPECT_EQ(std::tuple(b[2].Estado, b[2].Pulsado), std::tuple(0, FALSO));
    b[2].Pulsa(FALSO, FALSO);
    EXPECT_EQ(std::tuple(b[2].Estado, b[2].Pulsado), std::tuple(2, VERDADERO));
    std::vector<clsBoton> vacio;
    EXPECT_EQ(mKRSE::BuscarBotonSeleccionado(vacio), -1);
    mKRSE::MoverSeleccion(vacio, VERDADERO);
}

// Frames 1-2 at rest, 11-12 highlighted (its sound once), 21-22 pressed (the click about
// every ten steps while held); a press whose pointer leaves plays out and the button rests.
TEST_F(Boton, CuadrosYSonidosDelReposoElResalteYLaPulsacion) {
    std::vector<clsBoton> b{Nuevo(400, 510)};
    Puntero(0, 0);
    EXPECT_EQ(Cuadros(b, 13), (std::vector<int>{1, 1, 1, 1, 2, 2, 2, 2, 2, 1, 1, 1, 1}));  // five steps each, looping

    b[0].AnimPaso = 1.6f;
    Puntero(400, 510);
    Paso(b);
    EXPECT_EQ(std::tuple(b[0].AnimPaso, Hover()), std::tuple(11.0f, 1));
    for (int i = 0; i < 60; ++i) {
        Paso(b);
        ASSERT_TRUE(b[0].AnimPaso >= 11.0f && b[0].AnimPaso < 13.0f) << b[0].AnimPaso;
    }
    // Staying highlighted plays nothing more; the highlight played at full volume, centred, at its own pitch.
    const auto& d = fakes::Sonido().Datos(b[0].Buffer());
    EXPECT_EQ(std::tuple(Hover(), Click(), d.Volumen, d.Pan, d.Hercios), std::tuple(1, 0, 0, 0, 11025));

    mKRSE::Raton[1] = 1;
    Paso(b);
    EXPECT_EQ(std::tuple(b[0].AnimPaso, Click()), std::tuple(21.0f, 1));
    for (int i = 0; i < 30; ++i) Paso(b);
    const int clics = Click();
    EXPECT_TRUE(clics >= 3 && clics <= 4) << clics;
    mKRSE::Raton[1] = 0;  // released: back to the highlight without its sound
    for (int i = 0; i < 30; ++i) Paso(b);
    EXPECT_EQ(std::tuple(Click(), Hover(), vb::Int(b[0].AnimPaso)), std::tuple(clics, 1, 12));

    // At rest, pressed in the step the pointer arrives, then released away from it.
    Puntero(0, 0);
    Paso(b);
    Puntero(400, 510);
    mKRSE::Raton[1] = 1;
    Paso(b);
    ASSERT_FLOAT_EQ(b[0].AnimPaso, 21.0f);
    mKRSE::Raton[1] = 0;
    Puntero(0, 0);
    EXPECT_EQ(std::tuple(Cuadros(b, 10), Hover()), std::tuple(std::vector<int>{21, 21, 21, 21, 22, 22, 22, 22, 22, 1}, 1));
}

TEST_F(Boton, EnterPulsaElResaltadoYArribaAbajoEnUnPaso) {
    std::vector<clsBoton> b{Nuevo(400, 100), Nuevo(400, 200), Nuevo(400, 300)};
    Puntero(0, 0);
    mKRSE::Acciones[4].Activa = -1;
    Paso(b);
    for (auto& x : b) EXPECT_EQ(x.Pulsado, FALSO);

    // Down then Up in the same step: forward to 0, then back from there to 2, where
    // the pointer now rests, so from the next step only 2 stays highlighted.
    mKRSE::Acciones[3].Activa = -1;
    mKRSE::Acciones[2].Activa = -1;
    Paso(b);
    EXPECT_EQ(b[2].Estado, 1);
    mKRIN::ActualizarEntrada();
    Paso(b);
    EXPECT_EQ(std::tuple(mKRSE::BuscarBotonSeleccionado(b), b[0].Estado), std::tuple(2, 0));

    mKRSE::Acciones[3].Activa = -1;
    Paso(b);
    mKRIN::ActualizarEntrada();
    Paso(b);
    EXPECT_EQ(mKRSE::BuscarBotonSeleccionado(b), 0);
    mKRSE::Acciones[4].Activa = -1;
    Paso(b);
    EXPECT_EQ(std::tuple(b[0].Pulsado, b[0].AnimPaso), std::tuple(VERDADERO, 21.0f));  // with the mouse button up
}

TEST_F(Boton, UnBotonInhabilitadoNiSeAnimaNiSeDibuja) {
    mKRSE::AnchoPantalla = 800;
    mKRSE::AltoPantalla = 600;
    mKRIM::CrearImagenVacia(mKRSE::BackBuffer, 800, 600, -1, -1, -1, 0, 0);
    // A plain white normal image, so a drawn button shows.
    tImagen& normal = SPs::Prototipos[3].Imagenes[1];
    mKRIM::CrearImagenVacia(normal, 120, 30, -1, -1, -1, 60, 15);
    mKRIM::DibujarPrimitiva(normal, 3, 0, 0, 120, 30, 0, 0, FALSO, 1, 0, VERDADERO, 0xFFFFFF);
    std::vector<clsBoton> b{Nuevo(400, 300)};
    b[0].AnimPaso = 1.4f;
    b[0].Habilitado = FALSO;
    Puntero(400, 300);
    for (int i = 0; i < 10; ++i) Paso(b);
    EXPECT_FLOAT_EQ(b[0].AnimPaso, 1.4f);
    XF::DibujarBotonesDe(b, SPs::Prototipos[3], false);
    EXPECT_EQ(mKRSE::BackBuffer.Superficie->Pixel(400, 300), 0);
    b[0].Habilitado = VERDADERO;
    XF::DibujarBotonesDe(b, SPs::Prototipos[3], false);
    EXPECT_NE(mKRSE::BackBuffer.Superficie->Pixel(400, 300), 0);
    Paso(b);
    EXPECT_FLOAT_EQ(b[0].AnimPaso, 11.0f);  // resumes from where it stood
}

TEST_F(Boton, SonidoDelBotonSeAcotaYSigueAlVolumenMaestro) {
    clsBoton b;
    int16_t v = 150, pan = -300, f = 100;
    b.SoPlayBoton(SPs::Prototipos[0].Sonidos[1], v, pan, f);
    EXPECT_EQ(std::tuple(v, pan), std::tuple(100, -100));
    const auto& d = fakes::Sonido().Datos(b.Buffer());
    EXPECT_EQ(std::tuple(d.Volumen, d.Pan, d.Hercios, d.Sonando), std::tuple(0, -10000, 11025, true));
    const int32_t primera = b.Buffer();  // each play a new copy, the last one let go: hovering piles none up
    mKRSO::Volumen = 50;
    b.SoPlayBoton(SPs::Prototipos[0].Sonidos[1], 100, 0, 100);
    EXPECT_EQ(std::tuple(fakes::Sonido().Datos(b.Buffer()).Volumen, b.Buffer() != primera, d.Liberado),
              std::tuple(-5000, true, true));
    b.SoStopBoton();
    EXPECT_FALSE(fakes::Sonido().Datos(b.Buffer()).Sonando);

    // Two buttons play and stop independently.
    clsBoton otro;
    otro.SoPlayBoton(SPs::Prototipos[0].Sonidos[2], 100, 0, 100);
    b.SoPlayBoton(SPs::Prototipos[0].Sonidos[1], 100, 0, 100);
    otro.SoStopBoton();
    EXPECT_TRUE(fakes::Sonido().Datos(b.Buffer()).Sonando);

    // Without audio nothing plays.
    mKRSE::AudioDisponible = FALSO;
    clsBoton mudo;
    mudo.SoPlayBoton(SPs::Prototipos[0].Sonidos[1], 100, 0, 100);
    EXPECT_EQ(mudo.Buffer(), 0);
}

TEST_F(Boton, TablaDeBotonesDeLasPantallas) {
    mEstCargandoDatosBasicos::InicializarBotones();
    const clsBoton& jugar = J::BotonesCargandoDatos[0];
    EXPECT_EQ(std::tuple(jugar.Id, jugar.AnimVel), std::tuple("PLAY!", 0.2f));
    EXPECT_EQ((RECT{jugar.X - jugar.CentroX, jugar.Y - jugar.CentroY, jugar.X - jugar.CentroX + jugar.W,
                    jugar.Y - jugar.CentroY + jugar.H}), (RECT{340, 495, 460, 525}));

    auto& menu = J::BotonesMenuPrincipal;
    for (int i : {0, 2, 3, 4, 5, 6, 7, 8}) EXPECT_EQ(std::tuple(menu[i].W, menu[i].H), std::tuple(260, 30)) << i;
    // The main menu's index 1 is hidden and disabled, so the keyboard goes round it, and
    // the mouse never highlights or presses it anywhere on the screen.
    EXPECT_EQ(std::tuple(menu[1].Visible, menu[1].Habilitado), std::tuple(FALSO, FALSO));
    mKRSE::Raton[1] = 1;
    for (int x = -100; x < 900; x += 50)
        for (int y = -100; y < 700; y += 50) {
            Puntero(x, y);
            menu[1].ComprobarEstado();
            ASSERT_EQ(std::tuple(menu[1].Pulsado, menu[1].Estado), std::tuple(FALSO, 0)) << x << "," << y;
        }
}

}  // namespace
