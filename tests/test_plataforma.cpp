// The platform layer's own behaviour: random numbers, timers, paths and files.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "platform/Display.h"
#include "platform/Files.h"
#include "platform/Plataforma.h"
#include "platform/Random.h"
#include "platform/Texto.h"
#include "tests/fakes/HeadlessHost.h"

namespace {

namespace fs = std::filesystem;

class Plataforma : public ::testing::Test {
protected:
    void SetUp() override { fakes::InstalarHeadless(); }
};

TEST_F(Plataforma, RandomSequenceIsDeterminedBySeed) {
    plat::Randomize(12345.5);
    std::vector<float> a;
    for (int i = 0; i < 100; ++i) a.push_back(plat::Rnd());
    plat::Randomize(12345.5);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(a[i], plat::Rnd()) << i;

    plat::Randomize(12345.50001);
    int iguales = 0;
    for (int i = 0; i < 100; ++i) iguales += (a[i] == plat::Rnd());
    EXPECT_LT(iguales, 5);

    // A fresh host starts the sequence the program starts with.
    plat::ReiniciarRandom();
    float primero = plat::Rnd();
    fakes::InstalarHeadless();
    EXPECT_EQ(primero, plat::Rnd());

    // Values stay in [0, 1) and spread evenly.
    plat::Randomize(0.0);
    double suma = 0;
    int bajos = 0;
    for (int i = 0; i < 20000; ++i) {
        float r = plat::Rnd();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
        // Multiples of 2^-24: Int(r * n) is exact for the game's small n.
        EXPECT_EQ(r * 16777216.0f, std::floor(r * 16777216.0f));
        suma += r;
        bajos += r < 0.04f;  // one in 25
    }
    EXPECT_NEAR(suma / 20000, 0.5, 0.01);
    EXPECT_NEAR(bajos / 20000.0, 0.04, 0.006);
}

TEST_F(Plataforma, TimersFireOncePerCallAndSurviveTheTickWrap) {
    plat::Temporizadores t;
    t.Iniciar(7, 50, 0xFFFFFFF0u);
    EXPECT_TRUE(t.Vencidos(0xFFFFFFF0u + 49).empty());
    auto v = t.Vencidos(0xFFFFFFF0u + 50);  // wrapped past zero
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0], 7);
    // A long stall gives one event, not a burst.
    EXPECT_EQ(t.Vencidos(0x00001000u).size(), 1u);
    EXPECT_TRUE(t.Vencidos(0x00001001u).empty());
    t.Detener(7);
    EXPECT_FALSE(t.Activo(7));
    EXPECT_TRUE(t.Vencidos(0x00009000u).empty());
}

TEST_F(Plataforma, SystemNamesCrossTheGameUnchanged) {
    EXPECT_EQ(plat::RutaNativa("C:\\x\\\\Data\\Save\\Game.ini"), "C:/x/Data/Save/Game.ini");
    // The game's own texts become UTF-8 where they meet a path, and only there.
    EXPECT_EQ(plat::RutaNativa("LogNivelesDise\xF1o.ini"), "LogNivelesDise\xC3\xB1o.ini");
    EXPECT_EQ(plat::Utf8AWin1252("\xE2\x82\xAC \xC3\xB1 \xE4\xB8\x80"), "\x80 \xF1 ?");
    // A name of the system, whatever its bytes, comes back from the game as it was and
    // is shown as the system shows it; letters Windows-1252 has read as the game's own.
    EXPECT_EQ(plat::TextoDeNombre("Ca\xC3\xB1" "a dir"), "Ca\xF1" "a dir");
    struct Caso { std::string nombre, visto; };
    for (const Caso& c : std::vector<Caso>{
             {"Ca\xC3\xB1" "a dir/Nivel\xC3\xB3.lvl", "Ca\xC3\xB1" "a dir/Nivel\xC3\xB3.lvl"},
             {"\xE6\x97\xA5\xE6\x9C\xAC.lvl", "\xE6\x97\xA5\xE6\x9C\xAC.lvl"},  // Japanese
             {"\xE0\xA4\xB9\xE0\xA4\xBF \xEF\xBC\xA1", "\xE0\xA4\xB9\xE0\xA4\xBF \xEF\xBC\xA1"},  // Hindi, a full-width A
             {"\xF0\x9F\x8C\xB8 \xE2\x82\xAC \xC2\x80", "\xF0\x9F\x8C\xB8 \xE2\x82\xAC \xC2\x80"},
             {"a\\b \xC2\x81" "000041", "a\\b \xC2\x81" "000041"},  // a backslash, the carrying byte
             {"caf\xE9 \xC0\xAF \xED\xA0\x80", "caf\xEF\xBF\xBD \xEF\xBF\xBD\xEF\xBF\xBD \xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
         }) {
        const std::string texto = plat::TextoDeNombre(c.nombre);
        EXPECT_EQ(std::tuple(plat::RutaNativa(texto), plat::Win1252AUtf8(texto)), std::tuple(c.nombre, c.visto));
    }
}

TEST_F(Plataforma, SafeWritesReplaceWholeFilesOrNothingAndNamesMatchExactly) {
    // With no folder fixed the program's folder is the executable's, ready for a name.
    plat::ReiniciarCarpetaPrograma();
    EXPECT_TRUE(plat::ExisteArchivo(plat::CarpetaPrograma() + fs::read_symlink("/proc/self/exe").filename().string()));
    fakes::InstalarHeadless();
    std::string base = plat::CarpetaPrograma();
    ASSERT_TRUE(plat::CrearCarpeta(base + "Data\\Save\\"));
    std::string ruta = base + "Data\\Save\\Players.dat";
    ASSERT_TRUE(plat::EscribirArchivoSeguro(ruta, {1, 2, 3}));
    ASSERT_TRUE(plat::EscribirArchivoSeguro(ruta, {9, 8}));
    EXPECT_EQ(plat::LeerArchivo(ruta, 16), (std::vector<uint8_t>{9, 8}));
    // No temporary file is left behind.
    EXPECT_EQ(plat::ListarArchivos(base + "Data/Save"), (std::vector<std::string>{"Players.dat"}));
    // A write into a missing folder makes the folder first.
    EXPECT_TRUE(plat::EscribirArchivoSeguro(base + "Nope/x.dat", {1}));
    EXPECT_EQ(plat::LeerArchivo(base + "Nope/x.dat", 16), (std::vector<uint8_t>{1}));

    // Names match exactly; lists filter by extension whatever its case.
    std::ofstream(base + "E00L00.lvl") << "a";
    std::ofstream(base + "E00L01.LVL") << "b";
    std::ofstream(base + "notas.txt") << "c";
    EXPECT_TRUE(plat::ExisteArchivo(base + "E00L00.lvl"));
    EXPECT_FALSE(plat::ExisteArchivo(base + "e00l00.lvl"));
    EXPECT_FALSE(plat::ExisteArchivo(base));  // a folder is not a file
    EXPECT_EQ(plat::ListarArchivos(base, ".lvl"), (std::vector<std::string>{"E00L00.lvl", "E00L01.LVL"}));
    EXPECT_TRUE(plat::ListarArchivos(base + "missing", ".lvl").empty());
}

// The picture in a window the window manager gave another size: where it shows, and
// the picture pixel under a window pixel.
TEST_F(Plataforma, ThePictureShowsWholeInAWindowOfAnySize) {
    const RECT imagen{0, 0, 800, 600};
    const plat::Encaje igual = plat::Encajar(800, 600, 800, 600, imagen);
    EXPECT_EQ(igual.EnVentana(imagen), (RECT{0, 0, 800, 600}));
    EXPECT_EQ(igual.ClienteX(-10), -10);
    // Larger (matchbox): centred, pixel for pixel.
    const plat::Encaje mayor = plat::Encajar(1272, 1000, 800, 600, imagen);
    EXPECT_EQ(mayor.EnVentana(imagen), (RECT{236, 200, 1036, 800}));
    EXPECT_EQ(mayor.ClienteX(236), 0);
    EXPECT_EQ(mayor.ClienteY(199), -1);
    EXPECT_EQ(mayor.VentanaY(599), 799);
    // Smaller (tiled): scaled down to fit, its proportions kept, every edge pixel reached.
    const plat::Encaje bajo = plat::Encajar(626, 475, 800, 600, imagen);
    EXPECT_EQ(bajo.EnVentana(imagen), (RECT{0, 3, 626, 472}));
    EXPECT_EQ(bajo.ClienteX(0), 0);
    EXPECT_EQ(bajo.ClienteX(625), 799);
    EXPECT_EQ(bajo.ClienteY(471), 599);
    EXPECT_EQ(plat::Encajar(636, 980, 800, 600, imagen).EnVentana(imagen), (RECT{0, 252, 636, 729}));
    // A full-screen client a framed window cuts short keeps its picture in the middle, unscaled, or
    // scaled down where the window is smaller than the picture.
    const RECT centro{240, 212, 1040, 812};
    EXPECT_EQ(plat::Encajar(1276, 990, 1280, 1024, centro).EnVentana(centro), (RECT{238, 195, 1038, 795}));
    EXPECT_EQ(plat::Encajar(900, 700, 1280, 1024, centro).EnVentana(centro), (RECT{50, 50, 850, 650}));
    EXPECT_EQ(plat::Encajar(700, 500, 1280, 1024, centro).EnVentana(centro), (RECT{17, 0, 683, 500}));
    // Down to a window of one pixel, with a picture of one; a window or picture of no width is left
    // unscaled, as nothing can be divided by it.
    EXPECT_EQ(plat::Encajar(1, 1, 800, 600, RECT{0, 0, 1, 1}).EnVentana(RECT{0, 0, 1, 1}), (RECT{0, 0, 1, 1}));
    EXPECT_EQ(plat::Encajar(0, 600, 800, 600, imagen).EnVentana(imagen), (RECT{-400, 0, 400, 600}));
    EXPECT_EQ(plat::Encajar(1, 1, 800, 600, RECT{0, 0, 0, 600}).Escala, 1.0);
}

}  // namespace
