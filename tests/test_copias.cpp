// Copies: the fast keyed copy and the rounding of draw positions, checked against
// the plain pixel-by-pixel rule at every row length and place, so that the vector
// steps and the ends of rows never drop, add or move a pixel; and one running copy
// of the game at a time.
#include <gtest/gtest.h>

#include <memory>
#include <tuple>

#include "engine/mKRIM.h"
#include "engine/mKRSE.h"
#include "platform/Files.h"
#include "platform/sdl/RealesSDL.h"
#include "tests/fakes/HeadlessHost.h"

namespace {

class Copias : public ::testing::Test {
protected:
    void SetUp() override {
        fakes::InstalarHeadless();
        mKRSE::Reiniciar();
        mKRIM::Reiniciar();
    }
};

// A source whose pixels run through values around the key range [bajo, alto].
plat::Superficie Origen(int32_t w, int32_t h, int32_t bajo, int32_t alto) {
    plat::Superficie s(w, h);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) s.Pixel(x, y) = static_cast<uint16_t>(bajo - 2 + (x * 3 + y * 5) % 9);
    s.PonerClave(bajo, alto);
    return s;
}

TEST_F(Copias, KeyedCopyMatchesThePixelRuleAtEveryRowLengthAndPlace) {
    struct Clave { int32_t bajo, alto; };
    for (const Clave k : {Clave{0xF81F, 0xF81F}, Clave{1000, 1003}, Clave{0, 0}}) {
        for (int32_t w = 1; w <= 70; ++w) {
            const plat::Superficie o = Origen(w, 3, k.bajo, k.alto);
            for (int32_t x : {-w + 1, -3, 0, 1, 7, 100 - w, 97}) {
                plat::Superficie d(100, 5);
                for (int32_t i = 0; i < 500; ++i) d.Pixeles()[i] = static_cast<uint16_t>(40000 + i);
                plat::Superficie esperado = d;
                for (int32_t y = 0; y < 3; ++y)
                    for (int32_t i = 0; i < w; ++i) {
                        const int32_t dx = x + i;
                        if (dx >= 0 && dx < 100 && !o.EsClave(o.Pixel(i, y))) esperado.Pixel(dx, y + 1) = o.Pixel(i, y);
                    }
                d.Copiar(RECT{x, 1, x + w, 4}, o, RECT{0, 0, w, 3}, true);
                for (int32_t i = 0; i < 500; ++i)
                    ASSERT_EQ(d.Pixeles()[i], esperado.Pixeles()[i])
                        << "key " << k.bajo << "-" << k.alto << ", width " << w << " at x " << x << ", pixel " << i;
            }
        }
    }
}

TEST_F(Copias, HalfPositionsRoundToEven) {
    // 5 columns, hot-spot 3, scale 0.5: the left edge falls on x - 1.5 and the
    // right edge on x + 1, so 8.5 rounds down to 8 and 9.5 up to 10.
    tImagen im;
    mKRIM::CrearImagenVacia(im, 5, 1, -1, -1, -1, 3, 0);
    im.Superficie->Rellenar(nullptr, 7);
    for (const auto& [x, izquierda, derecha] : {std::tuple{10, 8, 11}, std::tuple{11, 10, 12}}) {
        tImagen d;
        mKRIM::CrearImagenVacia(d, 20, 2, -1, -1, -1, 0, 0);
        mKRIM::DibujarImagen(d, x, 0, RECT{}, im, 0.5f, 1.0f, 1.0f);
        for (int32_t c = 0; c < 20; ++c)
            EXPECT_EQ(d.Superficie->Pixel(c, 0), c >= izquierda && c < derecha ? 7 : 0) << "x " << x << ", column " << c;
    }
}

// The first copy takes its lock before its loading makes the save folder: the
// second still finds it, and once the first has ended a new copy starts.
TEST_F(Copias, TheSecondCopyIsRefusedWhetherOrNotTheSaveFolderWasThere) {
    auto primera = std::make_unique<platsdl::InstanciaReal>();
    EXPECT_FALSE(primera->OtraCopiaEnMarcha());
    ASSERT_TRUE(plat::CrearCarpeta(plat::CarpetaPrograma() + "Data/Save/"));
    platsdl::InstanciaReal segunda, tercera;
    EXPECT_TRUE(segunda.OtraCopiaEnMarcha());
    primera.reset();
    EXPECT_FALSE(tercera.OtraCopiaEnMarcha());
}

}  // namespace
