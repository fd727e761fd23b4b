// Images and drawing: colour packing and keys, loading, the whole-image pixel
// operations, image drawing (hot-spot, scale, clipping, opacity), bitmap-font
// text and primitives, checked on the pixels they leave.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <tuple>
#include <vector>

#include "engine/mKRIM.h"
#include "engine/mKRSE.h"
#include "platform/Files.h"
#include "platform/Plataforma.h"
#include "platform/sdl/DibujoSDL.h"
#include "tests/Bytes.h"
#include "tests/fakes/FakeImageFiles.h"
#include "tests/fakes/FakeSystemFont.h"
#include "tests/fakes/HeadlessHost.h"

namespace {

using RGB = bytes::Rgb;

// A 24-bit bitmap file of w x h pixels, pixel (x, y) = f(x, y).
template <typename F>
std::string EscribirBMP(const std::string& nombre, int w, int h, F f) {
    const std::string ruta = fakes::CarpetaTemporal() + nombre;
    bytes::Escribir(ruta, bytes::Bmp24(w, h, f));
    return ruta;
}

class Imagenes : public ::testing::Test {
protected:
    void SetUp() override {
        fakes::InstalarHeadless();
        mKRSE::Reiniciar();
        mKRIM::Reiniciar();
        mKRIM::CrearImagenVacia(mKRSE::BackBuffer, 800, 600, -1, -1, -1, 0, 0);
    }
    uint16_t P(int x, int y) { return mKRSE::BackBuffer.Superficie->Pixel(x, y); }
    // The rectangle of back-buffer pixels that differ from `fondo` (empty: all zero).
    RECT Cubierto(uint16_t fondo = 0) {
        RECT r{800, 600, 0, 0};
        for (int y = 0; y < 600; ++y)
            for (int x = 0; x < 800; ++x)
                if (P(x, y) != fondo) {
                    r.Left = std::min(r.Left, x); r.Top = std::min(r.Top, y);
                    r.Right = std::max(r.Right, x + 1); r.Bottom = std::max(r.Bottom, y + 1);
                }
        return r.Right == 0 ? RECT{} : r;
    }
    int Cuenta(uint16_t valor) {
        int n = 0;
        for (int y = 0; y < 600; ++y)
            for (int x = 0; x < 800; ++x) n += P(x, y) == valor;
        return n;
    }
    // An image whose pixel (x, y) holds 1 + x + 64 y (never 0, never the key).
    tImagen Numerada(int w, int h, int hx = 0, int hy = 0) {
        tImagen im;
        mKRIM::CrearImagenVacia(im, w, h, -1, -1, -1, hx, hy);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) im.Superficie->Pixel(x, y) = static_cast<uint16_t>(1 + x + 64 * y);
        return im;
    }
};

TEST_F(Imagenes, PackingDropsTheLowBitsOf565AndTheKeyMatchesEveryColourThatPacksToIt) {
    mKRIM::AnalizarFormatoDePixel(mKRSE::BackBuffer);
    EXPECT_EQ(mKRIM::FormatoPixel, (std::array<int32_t, 6>{2048, 8, 32, 4, 1, 8}));
    EXPECT_EQ(std::tuple(mKRIM::RGBAPixel(255, 255, 255), mKRIM::RGBAPixel(200, 100, 50), mKRIM::RGBAPixel(7, 3, 7)),
              std::tuple(65535, 52006, 0));
    // Magenta, a near magenta that packs to the same value, and a plain colour.
    const std::string ruta = EscribirBMP("k.vki", 3, 1, [](int x, int) {
        return x == 0 ? RGB{255, 0, 255} : x == 1 ? RGB{250, 2, 251} : RGB{10, 200, 30};
    });
    tImagen im;
    mKRIM::CargarImagen(im, ruta, 255, 0, 255, 0, 0);
    mKRIM::DibujarImagen(mKRSE::BackBuffer, 10, 10, RECT{}, im, 1, 1, 1);
    EXPECT_EQ(std::tuple(im.Descripcion.lWidth, im.Descripcion.lHeight, P(10, 10), P(11, 10), P(12, 10)),
              std::tuple(3, 1, 0, 0, mKRIM::RGBAPixel(10, 200, 30)));

    // Without a key every pixel is drawn, magenta too.
    tImagen sinClave;
    mKRIM::CargarImagen(sinClave, ruta, 255, -1, 255, 0, 0);
    mKRIM::DibujarImagen(mKRSE::BackBuffer, 10, 20, RECT{}, sinClave, 1, 1, 1);
    EXPECT_EQ(P(10, 20), mKRIM::RGBAPixel(255, 0, 255));
    // A blank image without a key draws its black as well.
    tImagen blanca;
    mKRIM::CrearImagenVacia(blanca, 2, 2, 0, -1, 0, 0, 0);
    mKRSE::BackBuffer.Superficie->Rellenar(nullptr, 0xFFFF);
    mKRIM::DibujarImagen(mKRSE::BackBuffer, 0, 0, RECT{}, blanca, 1, 1, 1);
    EXPECT_EQ(std::tuple(P(1, 1), P(2, 2)), std::tuple(0, 0xFFFF));
}

// The most memory this process has held so far, in kilobytes.
long PicoKB() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

TEST_F(Imagenes, AMissingOrDamagedPictureIsNamedAndEndsTheGameWithoutTakingMemory) {
    // A folder where the picture should be, a file that is no bitmap, 29 bytes of
    // header claiming 3 x 22,369,622 pixels of 32 bits (256 MB) with no pixel data.
    const std::string t = fakes::CarpetaTemporal();
    ASSERT_TRUE(plat::CrearCarpeta(t + "carpeta.vki"));
    std::ofstream(t + "texto.vki") << "BM but not a bitmap";
    std::vector<uint8_t> cabecera{'B', 'M', 29, 0, 0, 0, 0, 0, 0, 0, 26, 0, 0, 0, 40, 0, 0, 0, 3, 0, 0, 0};
    cabecera.insert(cabecera.end(), {0x56, 0x55, 0x55, 0x01, 1, 0, 32});
    bytes::Escribir(t + "enorme.vki", cabecera);
    // A whole picture one pixel wider than the game takes, and 2 MB of run-length data
    // under a header claiming 16384 x 16384 pixels.
    const auto gris = [](int, int) { return RGB{9, 9, 9}; };
    bytes::Escribir(t + "ancho.vki", bytes::Bmp24(plat::LADO_MAXIMO_BMP + 1, 1, gris));
    std::vector<uint8_t> lejos = bytes::Bmp24(1, 1, gris);  // and one claiming 65,537 pixels over a pixel's data
    lejos[20] = 1;
    bytes::Escribir(t + "lejos.vki", lejos);
    std::vector<uint8_t> rle = bytes::Bmp24(1, 1, gris);
    rle.resize(54 + 1024 + (2 << 20), 0);
    for (auto [o, v] : {std::pair{10, 54 + 1024}, {18, 16384}, {22, 16384}, {28, 8}, {30, 1}})
        for (int i = 0; i < 4; ++i) rle[o + i] = static_cast<uint8_t>(v >> (8 * i));
    bytes::Escribir(t + "rle.vki", rle);
    bytes::Escribir(t + "largo.vki", bytes::Bmp24(1, 1, gris));  // 200 MB past a whole picture
    std::filesystem::resize_file(t + "largo.vki", 200u << 20);
    platsdl::ImagenesSDL sdl;
    for (plat::ImageFiles* cargador : std::initializer_list<plat::ImageFiles*>{&fakes::Imagenes(), &sdl}) {
        for (const char* nombre : {"nada.vki", "carpeta.vki", "texto.vki", "enorme.vki", "ancho.vki", "lejos.vki", "rle.vki", "largo.vki"}) {
            plat::S().imagenes = cargador;
            const int antes = fakes::VecesSalida();
            const long pico = PicoKB();
            tImagen im;
            mKRIM::CargarImagen(im, t + nombre, 255, 0, 255, 0, 0);
            EXPECT_LT(PicoKB() - pico, 64 * 1024) << nombre;
            EXPECT_NE(fakes::Dialogos().UltimoTexto().find(nombre), std::string::npos) << nombre;
            EXPECT_EQ(fakes::VecesSalida(), antes + 1) << nombre;
            EXPECT_EQ(im.Descripcion.lWidth, 0) << nombre;
            mKRIM::DibujarImagen(mKRSE::BackBuffer, 10, 10, RECT{}, im, 1, 1, 1);
            mKRIM::DibujarImagen(mKRSE::BackBuffer, 10, 10, RECT{}, im, 1, 1, 0.5f);
        }
        tImagen lado;  // the widest picture taken
        mKRIM::CargarImagen(lado, EscribirBMP("lado.vki", plat::LADO_MAXIMO_BMP, 1, gris), 255, 0, 255, 0, 0);
        EXPECT_EQ(lado.Descripcion.lWidth, plat::LADO_MAXIMO_BMP);
    }
    EXPECT_EQ(Cubierto(), RECT{});
}

TEST_F(Imagenes, TurnsAndMirrorsMovePixelsAndHotSpots) {
    // A 30 x 10 image with hot-spot (5, 2); where its old pixel (0, 0) lands. A turn
    // moves the hot-spot as the pixels; a mirror takes one more off (-1 mirrors
    // across, -2 up and down, -3 both).
    struct Giro { int16_t grados; Boolean fijo; int w, hx, hy, x0, y0; };
    for (const Giro g : {Giro{45, FALSO, 30, 5, 2, 0, 0}, Giro{90, FALSO, 10, 2, 25, 0, 29},
                         Giro{180, FALSO, 30, 25, 8, 29, 9}, Giro{270, FALSO, 10, 8, 5, 9, 0},
                         Giro{90, VERDADERO, 10, 5, 2, 0, 29}, Giro{-1, FALSO, 30, 24, 2, 29, 0},
                         Giro{-2, FALSO, 30, 5, 7, 0, 9}, Giro{-3, VERDADERO, 30, 5, 2, 29, 9}}) {
        SCOPED_TRACE(g.grados);
        tImagen im = Numerada(30, 10, 5, 2);
        if (g.grados >= 0) {
            mKRIM::RotarImagen(im, g.grados, g.fijo);
        } else {
            mKRIM::VoltearImagen(im, g.grados != -2 ? VERDADERO : FALSO, g.grados != -1 ? VERDADERO : FALSO, g.fijo);
        }
        EXPECT_EQ(std::pair(im.Descripcion.lWidth, im.Descripcion.lHeight), std::pair(g.w, 300 / g.w));
        EXPECT_EQ(std::pair(im.HotX, im.HotY), std::pair(g.hx, g.hy));
        EXPECT_EQ(im.Superficie->Pixel(g.x0, g.y0), 1);
    }
    // A quarter turn takes old (x, y) to (y, W - 1 - x): old (29, 9) lands at (9, 0).
    tImagen im = Numerada(30, 10, 5, 2);
    mKRIM::RotarImagen(im, 90, FALSO);
    EXPECT_EQ(im.Superficie->Pixel(9, 0), 1 + 29 + 64 * 9);
}

TEST_F(Imagenes, DuplicateTintAndRecolourKeepTheKeyColourInKeyedPixels) {
    tImagen o;
    mKRIM::CrearImagenVacia(o, 4, 4, 255, 0, 255, 1, 1);
    const uint16_t clave = static_cast<uint16_t>(mKRIM::RGBAPixel(255, 0, 255));
    o.Superficie->Rellenar(nullptr, clave);
    o.Superficie->Pixel(2, 2) = 1234;
    tImagen c;
    mKRIM::DuplicarImagen(o, c);
    EXPECT_EQ(std::tuple(c.HotX, c.Superficie->Pixel(0, 0), c.Superficie->Pixel(2, 2), c.Superficie->ClaveBaja()),
              std::tuple(1, clave, 1234, clave));
    mKRIM::DibujarImagen(mKRSE::BackBuffer, 50, 50, RECT{}, c, 1, 1, 1);
    EXPECT_EQ(Cubierto(), (RECT{51, 51, 52, 52}));  // hot-spot (1, 1): pixel (2, 2) lands at (51, 51)

    // Tint and recolour leave the key alone.
    tImagen im;
    mKRIM::CrearImagenVacia(im, 2, 1, 255, 0, 255, 0, 0);
    im.Superficie->Pixel(0, 0) = clave;
    im.Superficie->Pixel(1, 0) = static_cast<uint16_t>(mKRIM::RGBAPixel(0, 0, 0));
    mKRIM::TenirImagen(im, 255, 255, 255, 0.7f, VERDADERO);
    EXPECT_EQ(im.Superficie->Pixel(0, 0), clave);
    // 0.7 of white over black, each channel rounded and masked: red 21, green 44, blue 21.7 to 22.
    const uint16_t esperado = (21 << 11) | (44 << 5) | 22;
    EXPECT_EQ(im.Superficie->Pixel(1, 0), esperado);

    mKRIM::CambiarColorImagen(im, 255, 0, 255, 0, 255, 0);
    EXPECT_EQ(std::tuple(im.Superficie->Pixel(0, 0), im.Superficie->Pixel(1, 0)),
              std::tuple(mKRIM::RGBAPixel(0, 255, 0), esperado));
}

TEST_F(Imagenes, HotSpotAndScalePlaceTheImageAndClippingAtEveryEdgeKeepsTheSourceMapping) {
    tImagen im = Numerada(20, 10, 10, 5);
    RECT r{};
    mKRIM::DibujarImagen(mKRSE::BackBuffer, 100, 100, r, im, 2, 2, 1);
    EXPECT_EQ(r, (RECT{0, 0, 20, 10}));  // the whole image is written back
    EXPECT_EQ(Cubierto(), (RECT{80, 90, 120, 110}));
    // Stretched: each source pixel covers 2 x 2.
    EXPECT_EQ(std::tuple(P(80, 90), P(81, 91), P(82, 90), P(119, 109)), std::tuple(1, 1, 2, 1 + 19 + 64 * 9));
    // A source rectangle keeps its offset.
    SetUp();
    im.HotX = im.HotY = 0;
    mKRIM::DibujarImagen(mKRSE::BackBuffer, 100, 100, RECT{5, 2, 8, 4}, im, 1, 1, 1);
    EXPECT_EQ(std::tuple(Cubierto(), P(105, 102)), std::tuple(RECT{105, 102, 108, 104}, 1 + 5 + 64 * 2));
    // Only the empty rectangle stands for the whole image: one of no height draws nothing, nor does opacity 0.
    SetUp();
    RECT sinAlto{0, 0, 8, 0};  // a variable, so the overload that writes the whole image back
    mKRIM::DibujarImagen(mKRSE::BackBuffer, 100, 100, sinAlto, im, 1, 1, 1);
    mKRIM::DibujarImagen(mKRSE::BackBuffer, 100, 100, RECT{}, im, 1, 1, 0);
    EXPECT_EQ(Cubierto(), RECT{});

    // Drawn across each edge: the part left, and one source pixel in it.
    struct Caso { int32_t x, y; float alfa; RECT caja; int px, py, valor; };
    for (const Caso& c : {Caso{-15, 0, 1, {0, 0, 5, 10}, 4, 9, 1 + 19 + 64 * 9}, Caso{-15, 0, 1, {0, 0, 5, 10}, 0, 0, 16},
                          Caso{790, 595, 1, {790, 595, 800, 600}, 799, 599, 1 + 9 + 64 * 4},
                          Caso{5, -7, 0.5f, {5, 0, 25, 3}, 0, 0, 0}, Caso{900, 50, 1, {}, 0, 0, 0},
                          Caso{-50, 50, 0.5f, {}, 0, 0, 0}}) {
        SetUp();
        mKRIM::DibujarImagen(mKRSE::BackBuffer, c.x, c.y, RECT{}, im, 1, 1, c.alfa);
        EXPECT_EQ(Cubierto(), c.caja) << c.x << "," << c.y;
        EXPECT_EQ(P(c.px, c.py), c.valor) << c.x << "," << c.y;
    }
}

// Fading sprites use many opacities one after another and back again, unscaled and
// scaled. Per channel R((1 - alfa) d + alfa s) and mask, worked out by hand for white over
// black and black over white-with-blue-1: at 0.5 red 15, green 31, blue 15.5 to 16 (31728)
// and 15, 31, 0.5 to 0 (31712); at 0.25 7, 15, 8 (14824) and 23, 47, 1 (48609); at 0.75
// 23, 47, 23 (48631) and 7, 15, 0 (14816); at 0.08 2, 5, 2 (4258) and 28, 57, 1 (59169).
TEST_F(Imagenes, EveryOpacityFollowsThePerChannelRuleAndLeavesTheKeyOut) {
    tImagen im;  // row 0 white, row 1 black, the key in columns 3 and 17
    mKRIM::CrearImagenVacia(im, 20, 2, 255, 0, 255, 0, 0);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 20; ++x) im.Superficie->Pixel(x, y) = x == 3 || x == 17 ? 0xF81F : y == 0 ? 0xFFFF : 0;
    struct Caso { float alfa; int escala; uint16_t blanco, negro; };
    for (int vuelta = 0; vuelta < 2; ++vuelta) {
        for (const Caso& c : {Caso{0.5f, 1, 31728, 31712}, {0.25f, 1, 14824, 48609}, {0.25f, 2, 14824, 48609},
                              {0.75f, 2, 48631, 14816}, {0.5f, 2, 31728, 31712}, {0.08f, 1, 4258, 59169},
                              {0.0f, 1, 0, 0xFFE1}, {1.0f, 1, 0xFFFF, 0}}) {
            const int e = c.escala;
            for (int y = 0; y < 2 * e; ++y)
                for (int x = 0; x < 20 * e; ++x) mKRSE::BackBuffer.Superficie->Pixel(x, y) = y < e ? 0 : 0xFFE1;
            mKRIM::DibujarImagen(mKRSE::BackBuffer, 0, 0, RECT{}, im, static_cast<float>(e), static_cast<float>(e), c.alfa);
            // Unscaled: either side of the first 16 columns. Doubled, a column takes the source
            // column nearest it, halves to even: 6 and 34 show the key, 5, 7, 33 and 35 do not.
            for (int x : e == 1 ? std::vector{3, 17} : std::vector{6, 34})
                EXPECT_EQ(std::tuple(P(x, 0), P(x, e)), std::tuple(0, 0xFFE1)) << c.alfa << " x" << e << " at " << x;
            for (int x : e == 1 ? std::vector{2, 4, 15, 16, 18, 19} : std::vector{5, 7, 33, 35})
                EXPECT_EQ(std::tuple(P(x, 0), P(x, e)), std::tuple(c.blanco, c.negro)) << c.alfa << " x" << e << " at " << x;
        }
        for (int i = 1; i <= 9; ++i)  // nine more opacities before the same ones again
            mKRIM::DibujarImagen(mKRSE::BackBuffer, 0, 0, RECT{}, im, 1, 1, static_cast<float>(i) / 100.0f);
    }
    for (int16_t k : {0, 255}) {  // a key at either end of the range, black or white, is left out too
        mKRIM::CrearImagenVacia(im, 20, 1, k, k, k, 0, 0);
        im.Superficie->Rellenar(nullptr, static_cast<uint16_t>(mKRIM::RGBAPixel(k, k, k)));
        mKRSE::BackBuffer.Superficie->Rellenar(nullptr, 0xFFE1);
        mKRIM::DibujarImagen(mKRSE::BackBuffer, 0, 0, RECT{}, im, 1, 1, 0.5f);
        EXPECT_EQ(std::tuple(P(2, 0), P(18, 0)), std::tuple(0xFFE1, 0xFFE1)) << k;
    }
}

TEST_F(Imagenes, FontCellsDefaultTo16By16AndTextWidthAndAlignmentsAreWrittenBack) {
    const std::string ruta = EscribirBMP("f.vki", 512, 512, [](int, int) { return RGB{0, 0, 0}; });
    tFuente hoja;
    mKRIM::CargarFuente(hoja, ruta, 0, 0, 0, 255, 0, 255);
    EXPECT_EQ(std::tuple(hoja.AnchoCelda, hoja.AltoCelda, hoja.CeldasPorFila), std::tuple(32, 32, 16));
    mKRIM::CargarFuente(hoja, ruta, 0, 0, 8, 255, 0, 255);
    EXPECT_EQ(std::tuple(hoja.AnchoCelda, hoja.AltoCelda, hoja.CeldasPorFila), std::tuple(0, 0, 8));

    tFuente f;
    mKRIM::CrearImagenVacia(f, 256, 320, 255, 0, 255, 0, 0);
    f.Superficie->Rellenar(nullptr, 0xFFFF);
    f.AnchoCelda = 16;
    f.AltoCelda = 20;
    f.CeldasPorFila = 16;
    int32_t x = 100, y = 300;
    mKRIM::DibujarTextoConFuente(mKRSE::BackBuffer, "AB", x, y, f, 2, 1, 1, 0, 1, 1);
    // 16-pixel cells 18 apart: 83..98 and 101..116.
    EXPECT_EQ(std::tuple(x, y, Cubierto(0), P(99, 285), f.HotX, f.HotY),
              std::tuple(83, 280, RECT{83, 280, 117, 300}, 0, ('B' % 16) * 16, ('B' / 16) * 20));

    for (const auto& [h, v, ex, ey] : {std::tuple{1, 0, 66, 290}, std::tuple{-1, -1, 100, 300}}) {
        x = 100, y = 300;
        mKRIM::DibujarTextoConFuente(mKRSE::BackBuffer, "AB", x, y, f, 2, 1, 1, h, v, 1);
        EXPECT_EQ(std::pair(x, y), std::pair(ex, ey)) << h << "," << v;
    }

    // An empty text has width -espaciado: centring moves x right by one.
    SetUp();
    x = 100; y = 300;
    mKRIM::DibujarTextoConFuente(mKRSE::BackBuffer, "", x, y, f, 2, 1, 1, 0, -1, 1);
    EXPECT_EQ(std::tuple(x, Cubierto()), std::tuple(101, RECT{}));

    // Scaled: 24-pixel cells at R(25.5 x i): 0, 26 (half to even) and 51.
    x = 0; y = 0;
    mKRIM::DibujarTextoConFuente(mKRSE::BackBuffer, "AAA", x, y, f, 1, 1.5f, 1, -1, -1, 1);
    EXPECT_EQ(std::tuple(Cubierto(), P(25, 5), P(26, 5) != 0, P(50, 5)), std::tuple(RECT{0, 0, 75, 20}, 0, true, 0));
}

// The primitives as the game draws them (1 point, 2 line, 3 box, 4 rounded box, 5 circle,
// 6 ellipse): the box they cover, how many pixels, one left empty and one painted.
TEST_F(Imagenes, PrimitivesCoverWhatTheGameAsks) {
    struct Caso {
        int16_t tipo; int32_t x1, y1, x2, y2, radio, pluma; Boolean relleno; RECT caja; int n, vx, vy, lx, ly;
    };
    for (const Caso& c : {
             Caso{3, 10, 20, 30, 40, 0, 1, VERDADERO, {10, 20, 31, 41}, 441, 9, 20, 20, 30},     // outlined box
             Caso{3, 10, 20, 30, 40, 0, 0, VERDADERO, {10, 20, 31, 41}, 441, 9, 20, 20, 30},     // same, no outline
             Caso{3, 10, 20, 30, 40, 0, 1, FALSO, {10, 20, 31, 41}, 80, 20, 30, 10, 30},         // a one-pixel frame
             Caso{3, 10, 20, 30, 40, 0, 3, FALSO, {10, 20, 31, 41}, 216, 13, 30, 12, 30},        // wide pen inside
             Caso{5, 10, 10, 30, 99, 0, 1, VERDADERO, {10, 10, 31, 31}, 349, 10, 10, 20, 20},    // circle: no y2
             Caso{6, 10, 10, 30, 30, 0, 1, VERDADERO, {10, 10, 31, 31}, 349, 10, 10, 20, 20},    // the same ellipse
             Caso{2, 100, 50, 110, 50, 0, 1, FALSO, {100, 50, 111, 52}, 11, 0, 0, 100, 50},      // to (x2, y2)
             Caso{1, 7, 8, 0, 0, 0, 1, FALSO, {7, 8, 8, 9}, 1, 0, 0, 7, 8},                      // a point
             Caso{4, 10, 10, 60, 40, 20, 1, VERDADERO, {10, 10, 61, 41}, 1497, 10, 10, 35, 10}}) { // corners cut
        SetUp();
        mKRIM::DibujarPrimitiva(mKRSE::BackBuffer, c.tipo, c.x1, c.y1, c.x2, c.y2, c.radio, c.radio,
                                c.pluma ? VERDADERO : FALSO, std::max(c.pluma, 1), 0xFFFFFF, c.relleno, 0xFFFFFF);
        SCOPED_TRACE(c.tipo);
        EXPECT_EQ(std::tuple(Cubierto(), Cuenta(0xFFFF), P(c.vx, c.vy), P(c.lx, c.ly)), std::tuple(c.caja, c.n, 0, 0xFFFF));
    }
}

TEST_F(Imagenes, SystemTextGoesToTheFontAndEmptyTextOnlySetsTheColour) {
    mKRIM::DibujarTextoGDI("", 5, 5, 255);
    EXPECT_EQ(std::tuple(fakes::Fuente().Dibujados.size(), mKRSE::BackBuffer.Superficie->ColorTexto()), std::tuple(0u, 255));
    mKRIM::DibujarTextoGDI("Rat\xF3n", 400, 10, 255);
    ASSERT_EQ(fakes::Fuente().Dibujados.size(), 1u);
    EXPECT_EQ(std::tuple(fakes::Fuente().Dibujados[0].Cadena, P(400, 10)), std::tuple("Rat\xF3n", plat::ColorA565(255)));
    // The real font is the size of Arial 10 bold: an overlay line's capitals 9 rows high, 158 pixels of it.
    SetUp();
    platsdl::FuenteSDL().Dibujar(*mKRSE::BackBuffer.Superficie, "FormularioEsActivo: True", 400, 10, 255);
    EXPECT_EQ(Cubierto(), (RECT{401, 13, 559, 22}));
}

}  // namespace
