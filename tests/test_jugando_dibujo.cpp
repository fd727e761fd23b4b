// The playing screen as drawn, on the pixels of the back buffer with the generated
// pictures: a princess's crown is worn on her head, on both sides of the path; the
// bonus banner reads in full below the top bar while it holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/Files.h"
#include "tests/ayuda_juego.h"

namespace {

constexpr int ANCHO = 800, ALTO = 600;

class DibujoJugando : public ::testing::Test {
protected:
    void SetUp() override {
        const char* datos = std::getenv("FENNOWICK_DATA");
        prueba::Arrancar();
        if (!limpio::CarpetaConDatos(datos ? datos : "")) GTEST_SKIP() << "no generated data";
        // The start-up loading (fonts, panel pieces), then the pictures of play.
        mKRSE::CambiarEstado(EST_CARGANDO_DATOS_BASICOS, 0);
        for (int i = 0; i < 300 && mKRSE::EstadoActual != EST_INTRO_QUENORLI; ++i) mKRSE::PasoLogico();
        ASSERT_EQ(mKRSE::EstadoActual, EST_INTRO_QUENORLI);
        for (int16_t paso : {30, 35, 50}) {  // the interface, the fairies, the crowns and the banner
            mEstCargandoDatos::Paso = paso;
            mEstCargandoDatos::CargarDatos();
        }
        J::MuestraPareja = FALSO;
    }

    // What `dibujar` draws on a black back buffer.
    template <class F>
    static std::vector<uint16_t> Pixeles(F dibujar) {
        mKRIM::CrearImagenVacia(mKRSE::BackBuffer, ANCHO, ALTO, -1, -1, -1, 0, 0);
        dibujar();
        std::vector<uint16_t> p(static_cast<size_t>(ANCHO) * ALTO);
        for (int y = 0; y < ALTO; ++y)
            for (int x = 0; x < ANCHO; ++x) p[static_cast<size_t>(y) * ANCHO + x] = mKRSE::BackBuffer.Superficie->Pixel(x, y);
        return p;
    }
    static std::vector<uint16_t> Hadas() { return Pixeles(mEstJugando::DibujarHadas); }
};

TEST_F(DibujoJugando, LaCoronaDescansaSobreElPeloDeLaPrincesa) {
    for (int lado = 0; lado <= 1; ++lado) {
        SCOPED_TRACE(lado == 0 ? "coming from the left" : "coming from the right (mirrored)");
        prueba::CadaHada([](tHada& h) { h.Activa = FALSO; });
        tHada& hada = prueba::Poner(lado, 0, 0, 400, -1);
        const std::vector<uint16_t> normal = Hadas();
        hada.Princesa = 1;
        const std::vector<uint16_t> princesa = Hadas();

        // Per column: the lowest pixel of the crown (what the princess adds) and the
        // highest of the fairy herself.
        std::vector<int> fondoCorona(ANCHO, -1), cimaHada(ANCHO, ALTO);
        int banda = -1;
        for (int y = 0; y < ALTO; ++y)
            for (int x = 0; x < ANCHO; ++x) {
                const size_t i = static_cast<size_t>(y) * ANCHO + x;
                if (princesa[i] != normal[i]) fondoCorona[x] = y, banda = std::max(banda, y);
                if (normal[i] != 0 && cimaHada[x] == ALTO) cimaHada[x] = y;
            }
        ASSERT_GE(banda, 0) << "no crown drawn";
        EXPECT_LT(banda, 300 - 60) << "the crown is not above her head";
        // Along the crown's band, her hair is right under it or covered by it.
        int columnas = 0, cubiertas = 0;
        for (int x = 0; x < ANCHO; ++x) {
            if (fondoCorona[x] != banda) continue;
            ++columnas;
            EXPECT_LE(cimaHada[x] - banda, 3) << "the crown floats above column " << x;
            cubiertas += cimaHada[x] <= banda;
        }
        EXPECT_GE(columnas, 8);
        EXPECT_GE(cubiertas * 2, columnas) << "the band rests on her hair in too few columns";
    }
}

TEST_F(DibujoJugando, LaBandaDeBonusSeLeeEnteraBajoLaBarraSuperior) {
    auto bandaYBarra = [] {
        mEstJugando::DibujarMensajeBonus();
        mEstJugando::DibujarInterfaz();
    };
    J::TipoMensajeBonus = 13;
    J::TiempoMensajeBonus = -1;
    const std::vector<uint16_t> sin = Pixeles(bandaYBarra);
    J::TiempoMensajeBonus = 100;  // holding at rows 20 to 39
    const std::vector<uint16_t> con = Pixeles(bandaYBarra);
    int vistos = 0, total = 0;
    for (int y = 20; y < 40; ++y)
        for (int x = 100; x < 700; ++x, ++total) vistos += con[static_cast<size_t>(y) * ANCHO + x] != sin[static_cast<size_t>(y) * ANCHO + x];
    EXPECT_GE(vistos * 10, total * 8) << vistos << " of the banner's " << total << " pixels show";
}

// A digest of the playing screen in the cases drawn apart: a matched pair with its numbers
// beside a walking princess, the water bottle nearly empty and full, the star held and
// blinking out, the last with the debug overlay. When a change is meant, the failure shows
// the new digests to paste.
TEST_F(DibujoJugando, LaPantallaDeJuegoSeDibujaComoSiempre) {
    for (int16_t paso : {40, 55, 65}) mEstCargandoDatos::Paso = paso, mEstCargandoDatos::CargarDatos();
    N::Nivel = prueba::NivelDePrueba(1, 4, 0);
    N::Nivel.UnidadesAguaLlenarBotella = 20;
    N::Nivel.matCaminos[0].matVertices[3].X = 700;  // a last stretch of path for the overlay to draw
    prueba::CadaHada([](tHada& h) { h.Activa = FALSO; });
    J::EfectosActivos = 0, J::EstrellaTipoBonus = 1;
    std::string digestos;
    for (auto [agua, estrella] : {std::pair(1, -1), std::pair(20, 400), std::pair(0, 460), std::pair(0, 410)}) {
        prueba::Poner(0, 1, 0, 365, 2).Cara = 1, prueba::Poner(1, 1, 0, 435, 2).Cara = 1;
        J::Hadas[0][1][0].Estado = J::Hadas[1][1][0].Estado = 20;
        prueba::Poner(1, 2, 0, 600, 1, 1);
        J::AguaConseguida = static_cast<int16_t>(agua), J::TiempoEstrella = static_cast<int16_t>(estrella);
        J::MostrarDepuracion = estrella == 410 ? VERDADERO : FALSO;
        uint32_t h = 2166136261u;
        for (uint16_t p : Pixeles(mEstJugando::Dibujar)) h = (h ^ p) * 16777619u;
        digestos += std::to_string(h) + " ";
    }
    EXPECT_EQ(digestos, "3807666520 1784705432 952255742 108616787 ");
}

}  // namespace
