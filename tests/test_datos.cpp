// The generated game data: every file the game loads exists after the build, with the sizes,
// colour keys, marker colours and formats the game relies on. Files are read with plain C++.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <string>
#include <vector>

#include <unistd.h>

#include "framework/J.h"
#include "framework/N.h"
#include "framework/mEstCargandoDatos.h"
#include "tests/Bytes.h"
#include "tests/fakes/HeadlessHost.h"

namespace fs = std::filesystem;

namespace {

struct RGB {
    uint8_t r, g, b;
    bool operator==(const RGB&) const = default;
};
const RGB kClave{255, 0, 255};

uint16_t Pack(RGB c) { return static_cast<uint16_t>(((c.r >> 3) << 11) | ((c.g >> 2) << 5) | (c.b >> 3)); }

using bytes::Leer;
using bytes::U16;
using bytes::U32;

struct Bmp {
    int w = 0, h = 0;
    std::vector<RGB> px;
    RGB At(int x, int y) const { return px[static_cast<size_t>(y) * w + x]; }
    bool Tiene(RGB c) const { return std::find(px.begin(), px.end(), c) != px.end(); }
};

// A 24-bit uncompressed BMP, bottom-up or top-down, whose header's sizes agree with its data.
std::optional<Bmp> LeerBmp(const fs::path& p) {
    std::vector<uint8_t> v = Leer(p);
    if (v.size() < 54 || v[0] != 'B' || v[1] != 'M') return std::nullopt;
    if (U16(v, 28) != 24 || U32(v, 30) != 0) return std::nullopt;
    Bmp b;
    b.w = static_cast<int32_t>(U32(v, 18));
    int32_t h = static_cast<int32_t>(U32(v, 22));
    b.h = h < 0 ? -h : h;
    size_t datos = U32(v, 10), fila = (b.w * 3 + 3) & ~3u;
    if (datos + fila * b.h != v.size() || U32(v, 2) != v.size() || U32(v, 34) != fila * b.h) return std::nullopt;
    b.px.resize(static_cast<size_t>(b.w) * b.h);
    for (int y = 0; y < b.h; ++y) {
        size_t o = datos + fila * (h < 0 ? y : b.h - 1 - y);
        for (int x = 0; x < b.w; ++x, o += 3) b.px[static_cast<size_t>(y) * b.w + x] = {v[o + 2], v[o + 1], v[o]};
    }
    return b;
}

struct Wav {
    int formato = 0, canales = 0, frecuencia = 0, bits = 0;
    std::vector<uint8_t> datos;
};

// A header that disagrees with its data (the RIFF size, the byte rate, the block align, a data
// chunk that does not end the file with its pad byte) reads as no sound at all.
std::optional<Wav> LeerWav(const fs::path& p) {
    std::vector<uint8_t> v = Leer(p);
    if (v.size() < 44 || std::string(v.begin(), v.begin() + 4) != "RIFF" ||
        std::string(v.begin() + 8, v.begin() + 12) != "WAVE" || U32(v, 4) != v.size() - 8)
        return std::nullopt;
    Wav w;
    for (size_t o = 12; o + 8 <= v.size();) {
        std::string id(v.begin() + o, v.begin() + o + 4);
        size_t n = U32(v, o + 4);
        if (o + 8 + n > v.size()) return std::nullopt;
        if (id == "fmt ") {
            w.formato = U16(v, o + 8);
            w.canales = U16(v, o + 10);
            w.frecuencia = static_cast<int>(U32(v, o + 12));
            w.bits = U16(v, o + 22);
            const uint32_t bloque = w.canales * w.bits / 8;
            if (U32(v, o + 16) != w.frecuencia * bloque || U16(v, o + 20) != bloque) return std::nullopt;
        } else if (id == "data") {
            if (o + 8 + n + (n & 1) != v.size()) return std::nullopt;
            w.datos.assign(v.begin() + o + 8, v.begin() + o + 8 + n);
        }
        o += 8 + n + (n & 1);
    }
    return w;
}

class Datos : public ::testing::Test {
protected:
    void SetUp() override {
        const char* raiz = std::getenv("FENNOWICK_DATA");
        if (!raiz || !fs::exists(fs::path(raiz) / "Data" / "Image")) GTEST_SKIP() << "no generated data";
        raiz_ = raiz;
    }
    fs::path Ruta(const std::string& rel) const { return raiz_ / "Data" / rel; }
    Bmp Imagen(const std::string& rel) const {
        std::optional<Bmp> b = LeerBmp(Ruta(rel));
        EXPECT_TRUE(b.has_value()) << rel << " is missing or not a 24-bit BMP";
        return b.value_or(Bmp{});
    }
    fs::path raiz_;
};

const std::vector<RGB> kPrimarios = {kClave, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {0, 0, 0}};

// No pixel may pack to the key or a pure colour unless it is exactly one of `permitidos`.
void SinColoresCercanos(const Bmp& b, const std::string& nombre, const std::vector<RGB>& permitidos) {
    int malos = 0;
    for (const RGB& p : b.px) {
        bool exacto = p == kClave;
        for (const RGB& a : permitidos) exacto = exacto || p == a;
        if (exacto) continue;
        for (const RGB& f : kPrimarios)
            if (Pack(p) == Pack(f)) ++malos;
        for (const RGB& a : permitidos)
            if (Pack(p) == Pack(a)) ++malos;
    }
    EXPECT_EQ(malos, 0) << nombre << " has pixels that the 16-bit display reads as the key or a marker";
}

struct Pieza {
    std::string ruta;
    int w, h;
    bool clave;        // loaded with the magenta key
    bool bordeClave;   // some key shows (pictures that are not opaque all over)
    std::vector<RGB> marcas = {};  // recolour marks it carries, and nothing near them
};

const std::vector<Pieza> kInterfaz = {
    {"GUI/Button_White_Back.vki", 500, 400, true, true}, {"GUI/Cursor.vki", 20, 24, true, true},
    {"GUI/GameGUI_RoundedCorner.vki", 10, 10, true, true}, {"GUI/LogoBack.vki", 400, 300, true, false},
    {"GUI/IntroWhiteBarUp.vki", 800, 30, false, false}, {"GUI/IntroWhiteBarDown.vki", 800, 30, false, false},
    {"GUI/IntroWeb.vki", 200, 27, false, false}, {"GUI/IntroCopyright.vki", 200, 27, false, false},
    {"GUI/IntroButtonNormal.vki", 80, 28, false, false}, {"GUI/IntroButtonOver.vki", 80, 28, false, false},
    {"GUI/GameGUI_Back.vki", 800, 80, true, true}, {"GUI/GameGUI_BarUp.vki", 800, 40, true, true},
    {"GUI/GameGUI_RainbowOn.vki", 150, 40, true, true}, {"GUI/GameGUI_RainbowOff.vki", 150, 40, true, true},
    {"GUI/GameGUI_MagicWaterOn.vki", 220, 40, true, true}, {"GUI/GameGUI_MagicWaterOff.vki", 220, 40, true, true},
    {"GUI/GameGUI_GoalCompleted.vki", 220, 40, true, true}, {"GUI/GameGUI_ScoreBackOff.vki", 150, 40, true, true},
    {"GUI/GameGUI_ScoreBackOn.vki", 150, 40, true, true}, {"GUI/Map.vki", 800, 600, true, false},
    {"GUI/MapDotBig.vki", 15, 15, true, true}, {"GUI/MapDotSmall.vki", 9, 9, true, true},
    {"GUI/MapDotBigDone.vki", 15, 15, true, true}, {"GUI/MapDotSmallDone.vki", 9, 9, true, true},
    {"GUI/LevelRepeat.vki", 600, 200, true, true}, {"GUI/LevelFinished.vki", 600, 200, true, true},
    {"GUI/CreditsWhiteLines.vki", 800, 40, true, true}, {"Game/Crown.vki", 27, 25, true, true},
    {"Game/FairySelected.vki", 66, 86, true, true}, {"Game/CrownSelected.vki", 33, 31, true, true},
    {"Game/Fairy.vki", 60, 80, true, true, {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}}},
    {"Game/FairyHappy.vki", 60, 80, true, true, {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}}},
    {"Game/FairySad.vki", 60, 80, true, true, {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}}},
    {"GUI/Star.vki", 53, 55, true, true, {{0, 0, 0}}}, {"Game/BonusStarSlow.vki", 53, 55, true, true},
    {"Game/BonusStarWhite.vki", 53, 55, true, true}, {"Game/BonusStarDiamond1.vki", 53, 55, true, true},
    {"Game/BonusStarDiamond2.vki", 53, 55, true, true}, {"Game/BonusStarDiamond3.vki", 53, 55, true, true},
    {"GUI/HelpScreen_Mouse.vki", 0, 0, true, false, {{0, 255, 0}, {0, 128, 0}, {255, 0, 0}, {128, 0, 0}}},
};

TEST_F(Datos, InterfacePicturesHaveTheirSizesAndKeys) {
    std::vector<Pieza> todas = kInterfaz;
    for (int t = 0; t < 3; ++t)
        for (int c = 0; c < 3; ++c)
            for (int l = 0; l < 2; ++l)
                todas.push_back({"GUI/Button_T" + std::to_string(t) + "C" + std::to_string(c) + "L" + std::to_string(l) +
                                 ".vki", 500, 400, true, true});
    // Every tile the built levels lay (160 numbers from byte 35,054 of each), and the first and
    // last stones of the first and last of the eight designs.
    std::set<int> tiles = {11, 17, 81, 87};
    for (const auto& e : fs::directory_iterator(Ruta("Levels"))) {
        if (e.path().extension() != ".lvl") continue;
        const std::vector<uint8_t> v = Leer(e.path());
        ASSERT_EQ(v.size(), 36014u) << e.path();
        for (size_t k = 0; k < 160; ++k) tiles.insert(bytes::I16(v, 35054 + 2 * k));
    }
    for (int t : tiles) todas.push_back({"Game/BGTiles/" + std::to_string(t) + ".vki", 50, 40, true, false});
    for (const char* n : {"LogoTitle", "MainTitle", "IntroQuenorli", "IntroPresents", "IntroKestoVarlun",
                          "IntroCreatedBy", "IntroSquareBlue", "IntroSquareGreen", "QuenorliGreeting", "FairyQueen",
                          "HelpScreen_WayBack", "Button_White_Triangle"})
        todas.push_back({std::string("GUI/") + n + ".vki", 0, 0, true, true});
    for (const Pieza& p : todas) {
        SCOPED_TRACE(p.ruta);
        Bmp b = Imagen("Image/" + p.ruta);
        if (p.w) { EXPECT_EQ(std::pair(b.w, b.h), std::pair(p.w, p.h)); }
        if (!p.clave) { EXPECT_FALSE(b.Tiene(kClave)) << "drawn without a key"; }
        if (p.bordeClave) { EXPECT_TRUE(b.Tiene(kClave)) << "should have transparent parts"; }
        for (const RGB& m : p.marcas) EXPECT_TRUE(b.Tiene(m)) << "a recolour mark is missing";
        SinColoresCercanos(b, p.ruta, p.marcas);
    }
    // The play screen's sky starts at row 20 over black: the top bar covers every pixel above it.
    Bmp barra = Imagen("Image/GUI/GameGUI_BarUp.vki");
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < barra.w; ++x) ASSERT_FALSE(barra.At(x, y) == kClave) << "see-through at " << x << "," << y;
}

TEST_F(Datos, PanelPiecesKeepTheirCornersRoundTheirMiddleSolidAndJoinWithoutASeam) {
    Bmp b = Imagen("Image/GUI/Button_T0C1L1.vki"), lit = Imagen("Image/GUI/Button_T0C1L0.vki");
    ASSERT_EQ(b.w, 500);
    for (auto [x, y] : {std::pair{0, 0}, {499, 0}, {0, 399}, {499, 399}}) EXPECT_EQ(b.At(x, y), kClave);
    auto luz = [](RGB c) { return c.r + c.g + c.b; };
    EXPECT_GT(luz(lit.At(250, 200)), luz(b.At(250, 200))) << "the lit piece is lighter";
    // A panel of any size joins column w - 1 to 500 - w and row h - 1 to 400 - h: every piece
    // mirrors itself about its middle lines (top and bottom differ only in their outer 10 rows).
    std::vector<std::string> piezas = {"White_Back"};
    for (int k = 0; k < 18; ++k) piezas.push_back(std::string("T") + "012"[k / 6] + "C" + "012"[k / 2 % 3] + "L" + "01"[k % 2]);
    for (const std::string& n : piezas) {
        Bmp p = Imagen("Image/GUI/Button_" + n + ".vki");
        int juntas = 0;
        for (int y = 0; y < 400; ++y)
            for (int x = 0; x < 500; ++x)
                juntas += p.At(x, y) != p.At(499 - x, y) || (y >= 10 && y < 390 && p.At(x, y) != p.At(x, 399 - y));
        EXPECT_EQ(juntas, 0) << n << ": " << (p.At(250, 200) == kClave ? "hollow middle" : "pixels off the mirror");
    }
    // The screen corner is opaque outside its rounding and clear inside.
    Bmp esquina = Imagen("Image/GUI/GameGUI_RoundedCorner.vki");
    EXPECT_NE(esquina.At(0, 0), kClave);
    EXPECT_EQ(esquina.At(9, 9), kClave);
    // The speech-bubble tail has its base along the top row.
    Bmp cola = Imagen("Image/GUI/Button_White_Triangle.vki");
    EXPECT_EQ(cola.At(cola.w / 2, 0), (RGB{255, 255, 255}));
}

// The ink of one 10 x 10 cell of the font sheet.
struct Tinta {
    std::array<std::array<bool, 10>, 10> px{};
    int n = 0, x0 = 10, x1 = -1, y0 = 10, y1 = -1;
};

Tinta Celda(const Bmp& f, int code) {
    Tinta t;
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            if (f.At((code % 16) * 10 + x, (code / 16) * 10 + y) != kClave) {
                t.px[y][x] = true;
                ++t.n;
                t.x0 = std::min(t.x0, x), t.x1 = std::max(t.x1, x), t.y0 = std::min(t.y0, y), t.y1 = std::max(t.y1, y);
            }
    return t;
}

// Every code the game's texts and typed names show, in Windows-1252.
std::string CodigosUsados() {
    std::string r;
    for (int c = 33; c <= 126; ++c) r += static_cast<char>(c);
    return r + "\xE1\xE9\xED\xF3\xFA\xF1\xD1\xFC\xDC\xC1\xC9\xCD\xD3\xDA\xE0\xE8\xE7\xC7\xA1\xBF\xA9";
}

TEST_F(Datos, FontGlyphsArePureBlackInsideTheirCellsOnOneBaselineAndAllTellApart) {
    Bmp f = Imagen("Image/GUI/FontMain_10x10x16.vki");
    ASSERT_EQ(f.w, 160);
    ASSERT_EQ(f.h, 160);
    for (const RGB& p : f.px) ASSERT_TRUE(p == kClave || p == (RGB{0, 0, 0}));
    for (int blanco : {0, 32, 0xA0}) EXPECT_EQ(Celda(f, blanco).n, 0) << "code " << blanco << " is blank";
    for (unsigned char c : CodigosUsados()) {
        Tinta t = Celda(f, c);
        EXPECT_GT(t.n, 2) << "no glyph for code " << int(c);
        // Column 0 stays blank, so even at the game's tightest spacing (0) a glyph never runs
        // into its neighbour.
        EXPECT_GE(t.x0, 1) << "code " << int(c);
        EXPECT_LE(t.x1, 9) << "code " << int(c);
    }
    // Capitals and digits share one cap height and sit on one baseline, accented capitals too
    // (squeezed under their mark); lower case letters share an x-height; descenders hang below
    // the baseline but stay in the cell.
    struct Linea { const char* letras; int arriba, abajo; };
    for (const Linea& l : {Linea{"ABCDEFGHIJKLMNOPRSTUVWXYZ0123456789bdhkl\xC1\xC9\xCD\xD3\xDA\xD1\xDC", 0, 7},
                           Linea{"acemnorsuvwxz", 2, 7}, Linea{"gjpqy\xC7", -1, 9}})
        for (const char* c = l.letras; *c; ++c) {
            SCOPED_TRACE(*c);
            Tinta t = Celda(f, static_cast<unsigned char>(*c));
            if (l.arriba >= 0) { EXPECT_EQ(t.y0, l.arriba); }
            EXPECT_EQ(t.y1, l.abajo);
        }
    // Letters use the width of the cell so words do not fall apart at the game's spacing.
    for (char c : std::string("ABCDEFGHKMNOPQRSUVWXYZabcdeghkmnopqsuvwxyz0234567689")) {
        Tinta t = Celda(f, static_cast<unsigned char>(c));
        EXPECT_GE(t.x1 - t.x0 + 1, 7) << c;
    }
    // Upright strokes are two pixels wide: the left stem of these letters fills columns 1-2
    // on every row between the top and the bottom of its body.
    for (char c : std::string("BDEFHKLNPR")) {
        Tinta t = Celda(f, static_cast<unsigned char>(c));
        for (int y = 1; y < 7; ++y) EXPECT_TRUE(t.px[y][1] && t.px[y][2]) << c << " row " << y;
    }
    // Every glyph can be told apart.
    std::map<std::array<std::array<bool, 10>, 10>, int> vistos;
    for (unsigned char c : CodigosUsados()) {
        auto [it, nuevo] = vistos.emplace(Celda(f, c).px, c);
        EXPECT_TRUE(nuevo) << "codes " << it->second << " and " << int(c) << " look the same";
    }
    // An accented lower case letter is its base letter with a mark on the two top rows.
    const std::string base = "aeiounu", acentuada = "\xE1\xE9\xED\xF3\xFA\xF1\xFC";
    for (size_t i = 0; i < base.size(); ++i) {
        Tinta b = Celda(f, static_cast<unsigned char>(base[i]));
        Tinta a = Celda(f, static_cast<unsigned char>(acentuada[i]));
        EXPECT_LE(a.y0, 1) << "mark of code " << int(static_cast<unsigned char>(acentuada[i]));
        if (base[i] == 'i') continue;  // the accented i's drop their dot
        for (int y = 2; y < 10; ++y) EXPECT_EQ(a.px[y], b.px[y]) << base[i] << " row " << y;
    }
}

// (The fairies', stars' and help mouse's recolour marks are checked with the interface pictures.)
TEST_F(Datos, FairiesStandOnTheirHotSpotAndStarsAreSolidThere) {
    for (const char* n : {"Fairy", "FairyHappy", "FairySad"}) {
        Bmp b = Imagen(std::string("Image/Game/") + n + ".vki");
        // She stands on the bottom row near her hot-spot x 25, inside her hit box.
        bool pies = false;
        for (int x = 18; x <= 34; ++x) pies = pies || b.At(x, 79) != kClave;
        EXPECT_TRUE(pies) << n;
    }
    // The three moods differ only in the face: the happy one alone opens a dark red mouth, the
    // sad one alone sheds a light blue tear.
    Bmp a = Imagen("Image/Game/Fairy.vki"), h = Imagen("Image/Game/FairyHappy.vki"), t = Imagen("Image/Game/FairySad.vki");
    int distintos = 0;
    for (size_t i = 0; i < a.px.size(); ++i) distintos += !(a.px[i] == h.px[i]);
    EXPECT_GT(distintos, 5);
    EXPECT_LT(distintos, 200);
    auto cara = [](const Bmp& b) {
        int boca = 0, lagrima = 0;
        for (int y = 10; y < 32; ++y)
            for (int x = 28; x < 48; ++x) {
                RGB c = b.At(x, y);
                boca += c.r > 120 && c.g < 60 && c.b < 80;
                lagrima += c.b > 200 && c.g > c.r + 20;
            }
        return std::pair(boca > 8, lagrima > 1);
    };
    EXPECT_EQ(std::tuple(cara(a), cara(h), cara(t)),
              std::tuple(std::pair(false, false), std::pair(true, false), std::pair(false, true)));
    EXPECT_EQ(Imagen("Image/GUI/Star.vki").At(26, 27), (RGB{0, 0, 0})) << "the star's body is pure black at its hot-spot";
    for (const char* n : {"BonusStarSlow", "BonusStarWhite", "BonusStarDiamond1", "BonusStarDiamond2", "BonusStarDiamond3"})
        EXPECT_NE(Imagen(std::string("Image/Game/") + n + ".vki").At(26, 27), kClave) << n;
}

const std::vector<int> kMoviles = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 21, 22, 23, 24, 25, 26,
                                   27, 28, 29, 30, 31, 32, 33, 34, 35, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50,
                                   51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70,
                                   71, 72, 73, 74, 75, 76, 81, 82, 83, 84, 85, 86, 87, 88, 89, 90, 91, 92, 93, 95};

std::string Deco(int id) {
    char b[40];
    std::snprintf(b, sizeof b, "Image/Game/BGObjects/%03d.vki", id);
    return b;
}

// Art pixels on the border rows and columns of a picture (a straight cut where the border
// crosses the drawing).
int ArteEnElBorde(const Bmp& b, bool tambienAbajo) {
    int n = 0;
    for (int x = 0; x < b.w; ++x) n += (b.At(x, 0) != kClave) + (tambienAbajo && b.At(x, b.h - 1) != kClave);
    for (int y = 0; y < b.h; ++y) n += (b.At(0, y) != kClave) + (b.At(b.w - 1, y) != kClave);
    return n;
}

TEST_F(Datos, PicturesAreWholeInsideTheirBordersWithNoLoosePixels) {
    // Title pictures, clouds and figures float free: nothing may touch any edge.
    for (const char* n : {"GUI/MainTitle", "GUI/LogoTitle", "GUI/LevelRepeat", "GUI/LevelFinished", "GUI/FairyQueen",
                          "GUI/IntroQuenorli", "GUI/IntroPresents", "GUI/IntroKestoVarlun", "GUI/IntroCreatedBy",
                          "GUI/Star", "Game/BonusStarSlow", "Game/Crown", "Game/BGObjects/121",
                          "Game/BGObjects/122", "Game/BGObjects/123", "Game/BGObjects/124", "Game/BGObjects/125"}) {
        Bmp b = Imagen(std::string("Image/") + n + ".vki");
        EXPECT_EQ(ArteEnElBorde(b, true), 0) << n << " is cut by its border";
    }
    // Things standing on a path (the moving decorations too, below) may rest on the bottom row,
    // but are never cut at the sides or top.
    for (int id : {126, 127, 128, 129, 132, 133, 134}) EXPECT_EQ(ArteEnElBorde(Imagen(Deco(id)), false), 0) << Deco(id);

    // No keyed picture has single pixels floating in the key.
    int revisadas = 0;
    for (const auto& e : fs::recursive_directory_iterator(raiz_ / "Data" / "Image")) {
        if (e.path().extension() != ".vki") continue;
        std::optional<Bmp> b = LeerBmp(e.path());
        ASSERT_TRUE(b) << e.path();
        if (!b->Tiene(kClave)) continue;
        ++revisadas;
        int sueltos = 0;
        for (int y = 0; y < b->h; ++y)
            for (int x = 0; x < b->w; ++x) {
                if (b->At(x, y) == kClave) continue;
                int vecinos = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        int X = x + dx, Y = y + dy;
                        vecinos += (dx || dy) && X >= 0 && Y >= 0 && X < b->w && Y < b->h && b->At(X, Y) != kClave;
                    }
                sueltos += vecinos == 0;
            }
        EXPECT_EQ(sueltos, 0) << e.path().filename() << " has single pixels floating in the key";
    }
    EXPECT_GT(revisadas, 200);
}

TEST_F(Datos, DecorationsTilesAndTheSkyFitWhatTheLevelGeneratorsNeed) {
    Bmp cero = Imagen(Deco(0));
    for (const RGB& p : cero.px) ASSERT_EQ(p, kClave) << "decoration 000 must draw nothing";
    for (int id : kMoviles) {
        Bmp b = Imagen(Deco(id));
        EXPECT_LE(b.w, 221) << "moving decoration " << id << " is too wide for the path table";
        EXPECT_TRUE(b.Tiene(kClave)) << id;
        EXPECT_EQ(ArteEnElBorde(b, false), 0) << Deco(id) << " is cut by its border";
        SinColoresCercanos(b, Deco(id), {});
    }
    for (int id : {106, 107, 108, 109, 110, 111, 112, 113, 130, 131}) EXPECT_GE(Imagen(Deco(id)).w, 1590) << id;
    for (int id : {101, 102, 103, 104, 105}) EXPECT_GE(Imagen(Deco(id)).w, 800) << id;
    // The sky glow fades without a rim.
    Bmp cielo = Imagen(Deco(101));
    for (int y : {10, 30, 60}) {
        int salto = 0;
        for (int x = 1; x < std::min(cielo.w, 400); ++x) {
            RGB a = cielo.At(x - 1, y), b = cielo.At(x, y);
            salto = std::max({salto, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
        }
        EXPECT_LE(salto, 8) << "row " << y << " of the sky has a hard edge";
    }
    // A strip that stands on the ground ends in that ground's colour (no seam).
    Bmp campo = Imagen(Deco(109));
    EXPECT_EQ(campo.At(700, campo.h - 1), (RGB{57, 211, 148}));
    // The tile marker (the tiles are checked with the interface pictures).
    Bmp marca = Imagen("Image/Game/BGTiles/01.vki");
    EXPECT_EQ(std::pair(marca.w, marca.h), std::pair(28, 40));
}

// The game loads every built level without a box: each is whole and in range. A loading
// from a folder without level files gives no box either and leaves every level as it was.
TEST_F(Datos, TheBuiltLevelsLoadWithNoBox) {
    fakes::InstalarHeadless();
    J::RutaNiveles = Ruta("Levels").string() + "/";
    mEstCargandoDatos::CargarNiveles();
    const std::string nombre = N::Niveles[3][2].NombreNivel;
    J::RutaNiveles = fakes::CarpetaTemporal();
    mEstCargandoDatos::CargarNiveles();
    EXPECT_TRUE(fakes::Dialogos().Mostrados().empty()) << fakes::Dialogos().UltimoTexto();
    EXPECT_EQ(std::tuple(N::Niveles[3][2].NombreNivel, nombre[0] != '\0'), std::tuple(nombre, true));
}

TEST_F(Datos, SoundsAreEightBitMonoAtTheSharedRateAndTheMenuTuneLoopsSmoothly) {
    std::vector<std::string> sonidos = {"Sound/GUI/Button_On.vks",      "Sound/GUI/Button_Click.vks",
                                        "Sound/Game/Fairy_Blip.vks",    "Sound/Game/FairyNotClick.vks",
                                        "Sound/Game/BonusOut.vks",      "Sound/Game/BonusGot.vks",
                                        "Sound/Game/GoalCompleted.vks"};
    for (int i = 1; i <= 20; ++i)
        for (const char* n : {"Good", "Bad"})
            sonidos.push_back(std::string("Sound/Game/Fairy") + n + (i < 10 ? "0" : "") + std::to_string(i) + ".vks");
    std::set<std::string> distintos;
    for (const std::string& s : sonidos) {
        std::optional<Wav> w = LeerWav(Ruta(s));
        ASSERT_TRUE(w.has_value()) << s;
        EXPECT_EQ(std::tuple(w->formato, w->canales, w->bits, w->frecuencia), std::tuple(1, 1, 8, 11025)) << s;
        ASSERT_GT(w->datos.size(), 300u) << s;
        uint8_t lo = 255, hi = 0;
        for (uint8_t m : w->datos) { lo = std::min(lo, m); hi = std::max(hi, m); }
        EXPECT_GT(lo, 5) << s << " clips";
        EXPECT_LT(hi, 250) << s << " clips";
        EXPECT_GT(hi - lo, 60) << s << " is too quiet";
        distintos.emplace(w->datos.begin(), w->datos.end());
    }
    EXPECT_EQ(distintos.size(), sonidos.size()) << "every sound is its own";

    // Music streams 16-bit mono; the menu tune loops smoothly and the jingle ends in silence.
    std::optional<Wav> menu = LeerWav(Ruta("Music/GUI/Main.vkm"));
    std::optional<Wav> intro = LeerWav(Ruta("Music/GUI/Quenorli.vkm"));
    ASSERT_TRUE(menu && intro);
    for (const Wav* w : {&*menu, &*intro}) EXPECT_EQ(std::tuple(w->formato, w->canales, w->bits), std::tuple(1, 1, 16));
    double segMenu = menu->datos.size() / 2.0 / menu->frecuencia;
    double segIntro = intro->datos.size() / 2.0 / intro->frecuencia;
    EXPECT_GE(segMenu, 30.0);
    EXPECT_GE(segIntro, 15.0);
    EXPECT_LE(segIntro, 25.0);
    auto muestra = [](const Wav& w, size_t i) { return static_cast<int16_t>(U16(w.datos, i * 2)); };
    size_t n = menu->datos.size() / 2;
    EXPECT_LT(std::abs(muestra(*menu, n - 1) - muestra(*menu, 0)), 2500) << "the loop point clicks";
    EXPECT_LT(std::abs(static_cast<int>(muestra(*intro, intro->datos.size() / 2 - 1))), 200) << "the jingle ends in silence";
    EXPECT_TRUE(fs::is_directory(raiz_ / "Data" / "Music" / "Game"));
    EXPECT_TRUE(fs::is_directory(raiz_ / "NivelesTemp"));
}

TEST_F(Datos, ShippedSettingsNameTheGameAndTurnTheSoundOn) {
    std::vector<uint8_t> v = Leer(raiz_ / "Original" / "Save" / "Game.ini");
    std::string ini(v.begin(), v.end());
    for (const char* k : {"[Game]", "Name=Fennowick", "Version=", "[VideoMode]", "LastVideoModeId=0", "[Player]",
                          "LastPlayerId=0", "[Audio]", "FXVolume=100", "MusicVolume=100"})
        EXPECT_NE(ini.find(k), std::string::npos) << k;
}

// Into a folder where an older build left files: a whole run removes what it no longer makes, a
// run of one theme removes nothing (and cuts its sheet into review pages), and neither generator
// touches the other's files, nor what a player or a designer made: the settings and the table
// in Data/Save, the levels in NivelesTemp (the raw ones are put there only where none are),
// links to files and folders outside the build, and the levels of a folder that Data/Levels
// links to. All of it lives in the headless host's folder, which goes whatever the outcome.
TEST_F(Datos, TheGeneratorsGiveTheSameBytesEveryRunAndLeaveNothingOld) {
    fs::path gen = raiz_ / "tools" / "datagen" / "fennowick_datagen";
    fs::path niveles = raiz_ / "tools" / "levelbuilder" / "fennowick_levelbuilder";
    if (!fs::exists(gen) || !fs::exists(niveles)) GTEST_SKIP() << "generators not built here";
    fakes::InstalarHeadless();
    const fs::path propia = fakes::CarpetaTemporal(), otra = propia / "obra", fuera = propia / "fuera";
    const std::vector<std::string> viejos = {"Image/GUI/Old.vki", "Sound/Game/Old.vks.tmp", "Image/Old/x.vki",
                                             "Levels/E15L00.lvl", "Levels/Old.lvl.tmp", "Save/Players.dat"};
    std::map<fs::path, std::string> propios;  // made by a player or a designer: kept byte for byte
    auto poner = [&](const fs::path& p, const std::string& texto, bool propio = true) {
        fs::create_directories(p.parent_path());
        std::ofstream(p) << texto;
        if (propio) propios[p] = texto;
    };
    for (const std::string& v : viejos) poner(otra / "Data" / v, "old", false);
    poner(otra / "Data" / "Save" / "HighScores.dat", "mine");
    for (const char* n : {"NivelBase.lvl", "E01L00.lvl", "Mine.lvl"}) poner(otra / "NivelesTemp" / n, n);
    for (const char* n : {"Nota.txt", "Carpeta/x.vki", "Cursor.vki", "Niveles/Mine.lvl", "Niveles/E01L00.lvl"})
        poner(fuera / n, n);
    const std::map<std::string, std::string> enlaces = {{"Nota.txt", "Nota.txt"}, {"Extra", "Carpeta"},
                                                        {"Image/GUI/Cursor.vki", "Cursor.vki"}};
    for (const auto& [enlace, a] : enlaces)
        fs::create_directories((otra / "Data" / enlace).parent_path()), fs::create_symlink(fuera / a, otra / "Data" / enlace);
    auto correr = [&](const fs::path& programa, const std::string& argumentos) {
        return std::system(("\"" + programa.string() + "\" " + argumentos + " > /dev/null").c_str());
    };
    auto quedan = [&] {
        std::string r;
        for (const std::string& v : viejos) r += fs::exists(otra / "Data" / v) ? "1" : "0";
        return r + (fs::exists(otra / "Data" / "Image" / "Old") ? "1" : "0");
    };
    auto cambiados = [&] {
        std::string r;
        for (const auto& [p, t] : propios)
            if (Leer(p) != std::vector<uint8_t>(t.begin(), t.end())) r += p.lexically_relative(otra.parent_path()).string() + " ";
        for (const auto& [enlace, a] : enlaces) r += fs::is_symlink(otra / "Data" / enlace) ? "" : enlace + " (the link) ";
        return r;
    };
    ASSERT_EQ(correr(gen, "\"" + otra.string() + "\" --only settings --pages \"" + (otra / "hojas").string() + "\""), 0);
    EXPECT_EQ(std::tuple(quedan(), fs::exists(otra / "hojas" / "hoja-00-1.png")), std::tuple("1111111", true));
    EXPECT_EQ(Leer(otra / "Data" / "Save" / "Game.ini"), Leer(otra / "Original" / "Save" / "Game.ini"));
    poner(otra / "Data" / "Save" / "Game.ini", "[Audio]\nFXVolume=55\nMusicVolume=44\n");
    ASSERT_EQ(correr(gen, "\"" + otra.string() + "\""), 0);
    EXPECT_EQ(quedan(), "0001110");
    ASSERT_EQ(correr(niveles, "\"" + (otra / "Data" / "Levels").string() + "\""), 0);
    EXPECT_EQ(quedan(), "0000010");
    EXPECT_EQ(Leer(otra / "NivelesTemp" / "E00L00.lvl"), Leer(otra / "Original" / "NivelesTemp" / "E00L00.lvl"));
    int comparados = 0;
    for (const char* arbol : {"Data", "Original"})
        for (const auto& e : fs::recursive_directory_iterator(otra / arbol)) {
            fs::path rel = fs::relative(e.path(), otra);
            if (e.is_symlink() || !e.is_regular_file() || rel.parent_path() == "Data/Save" || propios.count(e.path()))
                continue;
            ASSERT_TRUE(fs::exists(raiz_ / rel)) << rel;
            EXPECT_EQ(Leer(e.path()), Leer(raiz_ / rel)) << rel << " differs between two runs";
            ++comparados;
        }
    EXPECT_GT(comparados, 250 + 75 + 78);
    // Data/Levels a link to a designer's folder: the builder replaces and removes nothing there,
    // and it fills no folder of the editor's.
    fs::remove_all(otra / "Data" / "Levels");
    fs::create_directory_symlink(fuera / "Niveles", otra / "Data" / "Levels");
    ASSERT_EQ(correr(niveles, "\"" + (otra / "Data" / "Levels").string() + "\" 20050101 \"" + otra.string() + "\""), 0);
    EXPECT_NE(correr(niveles, "\"" + (otra / "NivelesTemp").string() + "\" 1 \"" + otra.string() + "\" 2> /dev/null"), 0);
    EXPECT_EQ(cambiados(), "");
}

}  // namespace
