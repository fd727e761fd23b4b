// Engine utilities and framework helpers: INI rules, ranges, rectangles and
// angles; panels from piece quarters, the display-mode test and random picks.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <tuple>

#include "engine/mKRIM.h"
#include "engine/mKRSE.h"
#include "engine/mKRUT.h"
#include "framework/SFs.h"
#include "framework/XF.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "tests/Bytes.h"
#include "tests/fakes/HeadlessHost.h"

namespace {

class Utilidades : public ::testing::Test {
protected:
    void SetUp() override {
        fakes::InstalarHeadless();
        ini = fakes::CarpetaTemporal() + "Game.ini";
    }
    void Escribir(const std::string& texto) { std::ofstream(ini, std::ios::binary) << texto; }
    std::string Leer() { const auto b = bytes::Leer(ini); return {b.begin(), b.end()}; }
    std::string ini;
};

TEST_F(Utilidades, IniReadsAbsentFileAbsentKeyLongValuesFoldersAndGarbageAndKeepsBlankLines) {
    EXPECT_EQ(mKRUT::LeerINI(ini, "Audio", "FXVolume"), "");
    Escribir("[Game]\r\nName = Fennowick \r\nEmpty=\r\nQuoted=\"\"\r\nOne='x'\r\nOdd=\"y'\r\nLone=\"\r\n[Audio]\r\nfxvolume=\"37\"\r\n"
             "Long=" + std::string(300, 'x') + "\r\n");
    // The last: a key of another section is not found.
    const std::tuple<const char*, const char*, std::string> claves[] = {
        {"Game", "Name", "Fennowick"},   {"Game", "Empty", ""},           {"Game", "Quoted", ""},
        {"Game", "One", "x"},            {"Game", "Odd", "\"y'"},        {"Game", "Lone", "\""},
        {"audio", "FXVolume", "37"},
        {"Audio", "MusicVolume", "0"},   {"Player", "LastPlayerId", "0"}, {"Audio", "Long", std::string(254, 'x')},
        {"Audio", "Name", "0"}};
    for (const auto& [seccion, clave, valor] : claves) EXPECT_EQ(mKRUT::LeerINI(ini, seccion, clave), valor) << clave;

    ini = fakes::CarpetaTemporal() + "Carpeta.ini";
    // A folder named as the settings file reads as a missing file and is never written over.
    ASSERT_TRUE(plat::CrearCarpeta(ini));
    EXPECT_EQ(mKRUT::LeerINI(ini, "Audio", "FXVolume"), "");
    mKRUT::EscribirINI(ini, "Audio", "FXVolume", "37");
    EXPECT_TRUE(plat::ExisteCarpeta(ini));
    EXPECT_FALSE(plat::LeerArchivo(ini, 1).has_value());

    // Bytes that are no INI at all: the keys read as absent, and a write adds its section.
    ini = fakes::CarpetaTemporal() + "Basura.ini";
    std::string basura;
    for (int i = 0; i < 4000; ++i) basura += static_cast<char>(i % 50 == 0 ? '=' : 128 + (i * 37) % 128);
    Escribir(basura + "\n[Audio\nFXVolume\n");
    EXPECT_EQ(mKRUT::LeerINI(ini, "Audio", "MusicVolume"), "0");
    mKRUT::EscribirINI(ini, "Audio", "MusicVolume", "9");
    EXPECT_EQ(mKRUT::LeerINI(ini, "Audio", "MusicVolume"), "9");
    EXPECT_EQ(Leer().substr(0, basura.size()), basura);

    // Blank lines at the end of a section or of the file survive every write.
    ini = fakes::CarpetaTemporal() + "Blancos.ini";
    Escribir("[A]\nx=1\n\n[B]\ny=2\n\n");
    mKRUT::EscribirINI(ini, "B", "y", "3");
    mKRUT::EscribirINI(ini, "B", "y", "4");
    EXPECT_EQ(Leer(), "[A]\nx=1\n\n[B]\ny=4\n\n");
}

TEST_F(Utilidades, IniWriteReplacesInPlaceAppendsRemovesMakesTheFileAndKeepsItsLineEndings) {
    Escribir("; settings\n[Game]\nName=Fennowick\n\n[Audio]\nFXVolume=50\nMusicVolume=60\n");
    mKRUT::EscribirINI(ini, "Audio", "FXVolume", "37");
    EXPECT_EQ(Leer(), "; settings\n[Game]\nName=Fennowick\n\n[Audio]\nFXVolume=37\nMusicVolume=60\n");
    mKRUT::EscribirINI(ini, "Game", "Version", "1.0");
    EXPECT_EQ(Leer(), "; settings\n[Game]\nName=Fennowick\nVersion=1.0\n\n[Audio]\nFXVolume=37\nMusicVolume=60\n");
    mKRUT::EscribirINI(ini, "Player", "LastPlayerId", "3");
    EXPECT_EQ(mKRUT::LeerINI(ini, "Player", "LastPlayerId"), "3");
    mKRUT::EscribirINI(ini, "Audio", "FXVolume", std::nullopt);
    EXPECT_EQ(mKRUT::LeerINI(ini, "Audio", "FXVolume"), "0");
    EXPECT_EQ(mKRUT::LeerINI(ini, "Audio", "MusicVolume"), "60");
    // An empty value is a value, not a removal.
    mKRUT::EscribirINI(ini, "Game", "Name", "");
    EXPECT_EQ(mKRUT::LeerINI(ini, "Game", "Name"), "");
    EXPECT_NE(Leer().find("Name=\n"), std::string::npos);
    // A missing file is made; a file's own line endings are kept.
    ini = fakes::CarpetaTemporal() + "Nuevo.ini";
    mKRUT::EscribirINI(ini, "VideoMode", "LastVideoModeId", "1");
    EXPECT_EQ(Leer(), "[VideoMode]\nLastVideoModeId=1\n");
    Escribir("[A]\r\nx=1\r\n");
    mKRUT::EscribirINI(ini, "A", "y", "2");
    EXPECT_EQ(Leer(), "[A]\r\nx=1\r\ny=2\r\n");
    // Removing from an absent file makes no file; writing into a missing folder fails quietly.
    const std::string otro = fakes::CarpetaTemporal() + "otro.ini";
    mKRUT::EscribirINI(otro, "A", "x", std::nullopt);
    EXPECT_EQ(mKRUT::LeerINI(otro, "A", "x"), "");
    mKRUT::EscribirINI(fakes::CarpetaTemporal() + "no/such/dir.ini", "A", "x", "1");
}

TEST(Rangos, EndsCountOnlyWhenAskedAndAnglesNormaliseAndMoveAlongADirection) {
    // {value, low, high, low end counts, high end counts, inside}
    const int32_t casos[][6] = {{5, 5, 10, 0, -1, 0}, {5, 5, 10, -1, 0, -1}, {10, 5, 10, 0, -1, -1},
                                {7, 5, 10, 0, 0, -1},  {7, 10, 5, -1, -1, 0}, {10, 10, 5, 1, 0, -1}};
    for (const auto& c : casos)
        EXPECT_EQ(mKRUT::EstaEntreLong(c[0], c[1], c[2], static_cast<Boolean>(c[3]), static_cast<Boolean>(c[4])), c[5])
            << c[0] << " in " << c[1] << ".." << c[2];
    EXPECT_EQ(std::tuple(mKRUT::EstaEntreSingle(0.5f, 0.0f, 1.0f, FALSO, FALSO),
                         mKRUT::EstaEntreSingle(1.0f, 0.0f, 1.0f, FALSO, FALSO)), std::tuple(VERDADERO, FALSO));
    using mKRUT::PuntoEnRectangulo;
    EXPECT_EQ(std::tuple(PuntoEnRectangulo(110, 50, 10, 50, 100, 0), PuntoEnRectangulo(110.5f, 50, 10, 50, 100, 0),
                         PuntoEnRectangulo(375, 0, 375, 0, 50, 50)), std::tuple(VERDADERO, FALSO, VERDADERO));
    // Angles normalise into [0, 360) and move a point along a direction.
    for (auto [a, n] : {std::pair{725.25f, 5.25f}, {360.0f, 0.0f}, {-90.0f, 270.0f}, {-0.5f, 359.5f}, {-360.0f, 360.0f},
                        {40000.5f, 40.5f}})
        EXPECT_FLOAT_EQ(mKRUT::NormalizarAngulo(a), n) << a;
    EXPECT_FLOAT_EQ(mKRUT::GradosARadianes(180), 3.14159265f);
    for (const auto& [grados, y] : {std::tuple{90.0f, 110.0f}, std::tuple{-90.0f, 90.0f}}) {
        const tPunto q = mKRUT::CalcularPuntoPolar(100, 100, grados, 10);
        EXPECT_TRUE(std::abs(q.X - 100) < 1e-4 && std::abs(q.Y - y) < 1e-4) << grados << ": " << q.X << "," << q.Y;
    }
}

class Paneles : public Utilidades {
protected:
    void SetUp() override {
        Utilidades::SetUp();
        mKRSE::Reiniciar();
        mKRIM::CrearImagenVacia(mKRSE::BackBuffer, 800, 600, -1, -1, -1, 0, 0);
        // Piece (t, c, l) holds the value 1 + t + 3c + 9l in every pixel, but for
        // its four corner pixels, which mark the corner: 100 + corner number.
        for (int t = 0; t < 3; ++t)
            for (int c = 0; c < 3; ++c)
                for (int l = 0; l < 2; ++l) {
                    tImagen& im = SFs::PiezasPanel[t][c][l];
                    mKRIM::CrearImagenVacia(im, 500, 400, 255, 0, 255, 0, 0);
                    im.Superficie->Rellenar(nullptr, static_cast<uint16_t>(1 + t + 3 * c + 9 * l));
                    im.Superficie->Pixel(0, 0) = 100;
                    im.Superficie->Pixel(499, 0) = 101;
                    im.Superficie->Pixel(499, 399) = 102;
                    im.Superficie->Pixel(0, 399) = 103;
                }
    }
    uint16_t P(int x, int y) { return mKRSE::BackBuffer.Superficie->Pixel(x, y); }
};

TEST_F(Paneles, QuartersLandOnTheirCornersFromTheirOwnPiecesAndOddSizesLoseAPixel) {
    XF::DibujarPanel(mKRSE::BackBuffer, 250, 460, 300, 100, 0, 1, 2, 0, 1, 1);
    EXPECT_EQ(std::tuple(P(250, 460), P(549, 460), P(549, 559), P(250, 559)), std::tuple(100, 101, 102, 103));
    EXPECT_EQ(P(300, 480), 1 + 0 + 3 + 9);   // top-left quarter: tipo 0
    EXPECT_EQ(P(450, 480), 1 + 1 + 3 + 9);   // top-right: tipo 1, from x = 400
    EXPECT_EQ(P(399, 480), 1 + 0 + 3 + 9);
    EXPECT_EQ(P(450, 520), 1 + 2 + 3 + 9);   // bottom-right: tipo 2, from y = 510
    EXPECT_EQ(P(450, 509), 1 + 1 + 3 + 9);
    EXPECT_EQ(std::tuple(P(249, 480), P(550, 480), P(300, 560)), std::tuple(0, 0, 0));  // nothing outside

    // Odd sizes lose a pixel; the largest panel draws whole pieces.
    SetUp();
    XF::DibujarPanel(mKRSE::BackBuffer, 0, 0, 301, 101, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(std::tuple(P(299, 99), P(300, 50), P(50, 100)), std::tuple(102, 0, 0));

    SetUp();
    tImagen grande;
    mKRIM::CrearImagenVacia(grande, 1000, 800, -1, -1, -1, 0, 0);
    XF::DibujarPanel(grande, 0, 0, 1000, 800, 0, 1, 2, 0, 0, 0);
    const plat::Superficie& g = *grande.Superficie;
    EXPECT_EQ(std::tuple(g.Pixel(0, 0), g.Pixel(499, 0), g.Pixel(500, 0), g.Pixel(999, 799)),
              std::tuple(100, 101, 100, 102));

    // The white piece for every quarter.
    SetUp();
    mKRIM::CrearImagenVacia(SFs::Button_White[0], 500, 400, 255, 0, 255, 0, 0);
    SFs::Button_White[0].Superficie->Rellenar(nullptr, 7);
    XF::DibujarRecuadro(mKRSE::BackBuffer, 10, 10, 40, 20);
    EXPECT_EQ(std::tuple(P(10, 10), P(49, 29), P(50, 29)), std::tuple(7, 7, 0));
}

TEST_F(Utilidades, DisplayModeTestComparesSizeAndDepthExactly) {
    fakes::Pantalla().FijarModos({{1024, 768, 16}, {800, 600, 32}, {800, 600, 24}});
    EXPECT_EQ(std::tuple(XF::ModoDeVideoDisponible(800, 600, 16), XF::ModoDeVideoDisponible(800, 600, 24)),
              std::tuple(FALSO, VERDADERO));
    for (auto [modos, hay] : {std::pair{std::vector<plat::ModoPantalla>{{640, 480, 16}, {800, 600, 16}}, VERDADERO}, {{}, FALSO}}) {
        fakes::Pantalla().FijarModos(modos);
        EXPECT_EQ(XF::ModoDeVideoDisponible(800, 600, 16), hay) << modos.size();
    }
}

TEST_F(Utilidades, RandomPickIsUniformAndEmptyGivesZero) {
    plat::Randomize(12345);
    std::map<int16_t, int> veces;
    for (int i = 0; i < 3000; ++i) ++veces[XF::ElementoAleatorio({5, 7, 9})];
    ASSERT_EQ(veces.size(), 3u);
    for (auto& [v, n] : veces) EXPECT_NEAR(n, 1000, 120) << v;
    EXPECT_EQ(XF::ElementoAleatorio(std::span<const int16_t>{}), 0);
    // Every call takes one draw, a one-element list too.
    plat::Randomize(7);
    XF::ElementoAleatorio({4});
    const float segundo = plat::Rnd();
    plat::Randomize(7);
    plat::Rnd();
    EXPECT_EQ(plat::Rnd(), segundo);
}

TEST_F(Utilidades, TheHeadlessProgramFolderGoesWhenItsProcessEnds) {
    int tubo[2];
    ASSERT_EQ(::pipe(tubo), 0);
    const pid_t hijo = ::fork();
    if (hijo == 0) {  // a test process of its own, with a file in its folder
        fakes::InstalarHeadless();
        const std::string carpeta = fakes::CarpetaTemporal();
        std::ofstream(carpeta + "Game.ini") << "[Game]\n";
        const bool escrito = ::write(tubo[1], carpeta.data(), carpeta.size()) == static_cast<ssize_t>(carpeta.size());
        std::exit(escrito ? 0 : 1);
    }
    ::close(tubo[1]);
    char ruta[512] = {};
    const ssize_t leidos = ::read(tubo[0], ruta, sizeof ruta - 1);
    ::close(tubo[0]);
    int estado = -1;
    ASSERT_EQ(::waitpid(hijo, &estado, 0), hijo);
    ASSERT_GT(leidos, 0);
    EXPECT_EQ(estado, 0);
    EXPECT_FALSE(std::filesystem::exists(ruta)) << ruta;
    EXPECT_TRUE(std::filesystem::exists(fakes::CarpetaTemporal()));  // this process's folder stays
}

}  // namespace
