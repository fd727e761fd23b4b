// The two loading states over a small data tree of their own: which batch runs on
// which step, the settings read at start-up, the progress line, the fairy
// recolouring, missing tiles, and where "PLAY!" leads.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "framework/XF.h"
#include "platform/Files.h"
#include "tests/Bytes.h"
#include "tests/Limpio.h"

namespace {

namespace fs = std::filesystem;

using RGB = bytes::Rgb;

// A 24-bit bitmap file filled with one colour, with some pixels set apart.
void Bmp(const std::string& ruta, int w, int h, RGB fondo = {255, 0, 255},
         const std::vector<std::pair<std::pair<int, int>, RGB>>& pixeles = {}) {
    fs::create_directories(fs::path(ruta).parent_path());
    bytes::Escribir(ruta, bytes::Bmp24(w, h, [&](int x, int y) {
        for (const auto& [xy, c] : pixeles)
            if (xy == std::pair{x, y}) return c;
        return fondo;
    }));
}

void Texto(const std::string& ruta, const std::string& contenido) {
    fs::create_directories(fs::path(ruta).parent_path());
    std::ofstream(ruta, std::ios::binary) << contenido;
}

// Every panel piece is one flat colour that tells its colour and light apart.
RGB Pieza(int color, int luz) {
    return {static_cast<uint8_t>(40 + 100 * luz), 60, static_cast<uint8_t>(80 + 40 * color)};
}

// The marker pixels of the fairy pictures: one per recoloured region.
constexpr int MX_ROJO = 10, MX_VERDE = 20, MX_AZUL = 30, MY = 40;

void CrearDatos(const std::string& base) {
    const std::string gui = base + "Data/Image/GUI/", juego = base + "Data/Image/Game/";
    for (int t = 0; t < 3; ++t)
        for (int c = 0; c < 3; ++c)
            for (int l = 0; l < 2; ++l)
                Bmp(gui + "Button_T" + std::to_string(t) + "C" + std::to_string(c) + "L" + std::to_string(l) + ".vki",
                    500, 400, Pieza(c, l));
    Bmp(gui + "FontMain_10x10x16.vki", 160, 160, {255, 0, 255}, {{{12, 2}, {0, 0, 0}}});
    Bmp(gui + "Button_White_Back.vki", 500, 400, {250, 250, 250});
    for (const char* n : {"Cursor.vki", "GameGUI_RoundedCorner.vki", "Button_White_Triangle.vki", "LogoBack.vki",
                          "LogoTitle.vki", "MainTitle.vki", "IntroWhiteBarUp.vki", "IntroWhiteBarDown.vki",
                          "IntroQuenorli.vki", "IntroPresents.vki", "IntroWeb.vki", "IntroCopyright.vki",
                          "IntroKestoVarlun.vki", "IntroCreatedBy.vki", "IntroSquareBlue.vki",
                          "IntroSquareGreen.vki", "IntroButtonNormal.vki", "IntroButtonOver.vki",
                          "GameGUI_Back.vki", "GameGUI_BarUp.vki", "GameGUI_RainbowOn.vki", "GameGUI_RainbowOff.vki",
                          "GameGUI_MagicWaterOn.vki", "GameGUI_MagicWaterOff.vki", "GameGUI_GoalCompleted.vki",
                          "GameGUI_ScoreBackOff.vki", "GameGUI_ScoreBackOn.vki", "LevelRepeat.vki",
                          "LevelFinished.vki", "Map.vki", "MapDotBig.vki", "MapDotSmall.vki", "MapDotBigDone.vki",
                          "MapDotSmallDone.vki", "QuenorliGreeting.vki", "FairyQueen.vki", "HelpScreen_WayBack.vki",
                          "HelpScreen_Mouse.vki", "CreditsWhiteLines.vki"})
        Bmp(gui + n, 16, 12, {90, 120, 150});
    Bmp(gui + "Star.vki", 53, 55, {255, 0, 255}, {{{26, 27}, {0, 0, 0}}});
    for (const char* n : {"Fairy.vki", "FairyHappy.vki", "FairySad.vki"})
        Bmp(juego + n, 60, 80, {255, 0, 255},
            {{{MX_ROJO, MY}, {255, 0, 0}}, {{MX_VERDE, MY}, {0, 255, 0}}, {{MX_AZUL, MY}, {0, 0, 255}}});
    for (const char* n : {"Crown.vki", "FairySelected.vki", "CrownSelected.vki", "BonusStarSlow.vki",
                          "BonusStarWhite.vki", "BonusStarDiamond1.vki", "BonusStarDiamond2.vki",
                          "BonusStarDiamond3.vki"})
        Bmp(juego + n, 20, 20, {200, 180, 20});
    // A few tiles and decorations; tile 07 is among the missing ones.
    for (const char* n : {"01", "11", "12", "87"}) Bmp(juego + "BGTiles/" + n + ".vki", 50, 40, {20, 160, 20});
    for (const char* n : {"101", "005"}) Bmp(juego + "BGObjects/" + n + ".vki", 30, 30, {120, 90, 60});

    const std::string sonidos = base + "Data/Sound/";
    for (const char* n : {"GUI/Button_On", "GUI/Button_Click", "Game/Fairy_Blip", "Game/FairyNotClick", "Game/BonusOut",
                          "Game/BonusGot", "Game/GoalCompleted"})
        Texto(sonidos + n + ".vks", "wave");
    for (int n = 1; n <= 20; ++n)
        for (const char* k : {"Good", "Bad"}) Texto(sonidos + "Game/Fairy" + k + (n < 10 ? "0" : "") + std::to_string(n) + ".vks", "wave");

    // Two levels; E03L02 is missing.
    fs::create_directories(base + "Data/Levels");
    tNivel n;
    n.NombreNivel = vb::Fijo("First Light", 200);
    n.NumColorMax = 2;
    n.UnidadesAguaLlenarBotella = 40;
    n.matOlas[0].matCaminos_NumParHadasNormales[2] = 20;
    XF::EscribirNivel(base + "Data/Levels/E00L00.lvl", n);
    n.NombreNivel = vb::Fijo("Last Light", 200);
    n.NumOlaMax = 77;  // damaged: brought into range when loaded
    XF::EscribirNivel(base + "Data/Levels/E14L04.lvl", n);

    Texto(base + "Data/Save/Game.ini",
          "[Game]\r\nName=Fennowick\r\nVersion=1.0\r\n[Audio]\r\nFXVolume=37\r\nMusicVolume=loud\r\n"
          "[Player]\r\nLastPlayerId=3\r\n");
}

class Carga : public ::testing::Test {
protected:
    void SetUp() override {
        limpio::Juego();
        limpio::PantallaYSonido();
        mKRBASS::Inicializar(8);
        base = plat::CarpetaPrograma();
        CrearDatos(base);
    }

    // Steps until `alto` returns true (at most `maximo` steps); the number of steps taken.
    static int PasosHasta(const std::function<bool()>& alto, int maximo = 400) {
        for (int i = 1; i <= maximo; ++i) {
            mKRSE::PasoLogico();
            if (alto()) return i;
        }
        return -1;
    }

    static void CargaBasica() {
        mKRSE::CambiarEstado(EST_CARGANDO_DATOS_BASICOS, 0);
        ASSERT_EQ(PasosHasta([] { return mKRSE::EstadoActual == EST_INTRO_QUENORLI; }), 100);
    }

    static void CargaDeJuego() {
        mKRSE::CambiarEstado(EST_CARGANDO_DATOS, 0);
        PasosHasta([] { return mEstCargandoDatos::Paso == 100; });
    }

    static uint16_t Pixel(const tImagen& i, int x, int y) { return i.Superficie->Pixel(x, y); }
    static uint16_t Empaquetado(const tColor& c) { return static_cast<uint16_t>(mKRIM::RGBAPixel(c.R, c.G, c.B)); }

    std::string base;
};

TEST_F(Carga, ArranqueCargaCadaLoteEnSuPasoYPasaALaIntro) {
    // The temporaries of saves killed in earlier runs, this version's and older ones', in
    // every folder the game and the editor write, whatever they are (a pipe, links, which go
    // without what they name, an empty folder); and what only looks like them, or is a
    // folder with contents.
    const std::vector<std::string> temporales{"Data/Save/Players.dat.tmp", "Data/Save/Game.ini.tmp4242",
        "Data/Save/HighScores.dat.tmp77", "Data/Levels/E00L01.lvl.tmp", "NivelesTemp/Mio.lvl.tmp12",
        "LogNivelesDise\xC3\xB1o.ini.tmp"}, ajenos{"Data/Save/Game.ini.tmpx", "Data/Save/Notas.tmp",
        "Data/Levels/.lvl.tmp", "NivelesTemp/Mio.txt.tmp", "fennowick.tmp", "Game.ini.tmp", "NivelesTemp/A.lvl.tmp/b"};
    for (const auto* lista : {&temporales, &ajenos})
        for (const std::string& n : *lista) Texto(base + n, "x");
    const auto otro = [&](size_t i) { fs::remove(base + temporales[i]); return base + temporales[i]; };
    fs::create_symlink(base + ajenos[4], otro(0));
    fs::create_symlink(base + "nada", otro(1));
    ::mkfifo(otro(2).c_str(), 0644);
    fs::create_directory(otro(3));
    mKRSE::CambiarEstado(EST_CARGANDO_DATOS_BASICOS, 0);
    // The progress line ends at 304 on the first frame and at 500 on the last.
    const uint16_t naranja = static_cast<uint16_t>(mKRIM::RGBAPixel(255, 140, 16));
    auto linea = [&] { return std::tuple(Pixel(mKRSE::BackBuffer, 291, 300), Pixel(mKRSE::BackBuffer, 303, 300),
                                         Pixel(mKRSE::BackBuffer, 305, 300), Pixel(mKRSE::BackBuffer, 499, 300)); };
    mKRSE::PasoLogico();
    mEstCargandoDatosBasicos::Dibujar();
    const uint16_t blanco = static_cast<uint16_t>(mKRIM::RGBAPixel(255, 255, 255));
    EXPECT_EQ(linea(), std::tuple(naranja, naranja, blanco, blanco));
    PasosHasta([] { return mEstCargandoDatosBasicos::Paso == 25; });  // batch 24 has run
    EXPECT_TRUE(J::RutaGuardado.empty());
    mKRSE::PasoLogico();
    EXPECT_EQ(J::RutaGuardado, base + "Data/Save/");
    EXPECT_EQ(plat::ListarArchivos(J::RutaGuardado), (std::vector<std::string>{"Game.ini", "Game.ini.tmpx", "Notas.tmp"}));
    for (const auto& n : temporales) EXPECT_FALSE(fs::exists(fs::symlink_status(base + n))) << n;
    for (const auto& n : ajenos) EXPECT_TRUE(fs::exists(base + n)) << n;
    EXPECT_EQ(std::tuple(J::ColorHada[5].B, J::BotonesCargandoDatos[0].Id, J::NombreJuego, mKRSE::Formulario.Caption),
              std::tuple(255, "PLAY!", "Fennowick", "Fennowick - A game by QUENORLI!"));
    EXPECT_EQ(std::tuple(mKRSO::Volumen, mKRBASS::Volumen), std::tuple(37, 100));  // not a number: full volume
    EXPECT_FALSE(SFs::PiezasPanel[2][2][1].Superficie);

    PasosHasta([] { return mEstCargandoDatosBasicos::Paso == 36; });
    EXPECT_EQ(std::tuple(SFs::PiezasPanel[2][2][1].Descripcion.lWidth, !SFs::FuentePrincipal.Superficie),
              std::tuple(500, true));
    PasosHasta([] { return mEstCargandoDatosBasicos::Paso == 41; });
    EXPECT_EQ(std::tuple(SFs::FuentePrincipal.AnchoCelda, SFs::Cursor.HotX, SPs::Prototipos[0].Imagenes.size()),
              std::tuple(10, 3, 0u));
    PasosHasta([] { return mEstCargandoDatosBasicos::Paso == 71; });
    ASSERT_EQ(SPs::Prototipos[0].Imagenes.size(), 6u);
    EXPECT_EQ(std::tuple(SPs::Prototipos[0].Imagenes[1].Descripcion.lWidth, SPs::Prototipos[0].Imagenes[1].HotX,
                         SPs::PrototipoPerfil.Imagenes[2].Descripcion.lWidth), std::tuple(260, 130, 206));
    EXPECT_NE(SPs::Prototipos[3].Sonidos[2], 0);
    PasosHasta([] { return mEstCargandoDatosBasicos::Paso == 99; });
    EXPECT_EQ(mKRSE::EstadoActual, EST_CARGANDO_DATOS_BASICOS);
    mKRSE::PasoLogico();  // step 99 asks for the intro with no delay
    mEstCargandoDatosBasicos::Dibujar();
    EXPECT_EQ(linea(), std::tuple(naranja, naranja, naranja, naranja));
    EXPECT_EQ(mKRSE::EstadoFuturo, EST_INTRO_QUENORLI);
    mKRSE::PasoLogico();
    EXPECT_EQ(std::tuple(mKRSE::EstadoActual, mEstCargandoDatosBasicos::Paso), std::tuple(EST_INTRO_QUENORLI, 100));
    EXPECT_TRUE(fakes::Dialogos().Mostrados().empty() && !fakes::CodigoSalida());
}

// The profile used last is current only while its slot is in use; otherwise the lowest
// slot in use, or none. A missing key reads as slot 0.
TEST_F(Carga, PerfilActualSegunGameIniSoloSiSuHuecoEstaEnUso) {
    const struct {
        const char* ini;
        std::vector<int> enUso;
        int actual;  // -1: no current profile
    } casos[] = {{"LastPlayerId=3", {3, 6}, 3}, {"LastPlayerId=9", {3, 9}, 9}, {"LastPlayerId=5", {3, 6}, 3},
                 {"LastPlayerId=-1", {3, 6}, 3}, {"LastPlayerId=12", {6, 3}, 3}, {"LastPlayerId=three", {6}, 6},
                 {"", {0, 6}, 0}, {"", {6}, 6}, {"LastPlayerId=3", {}, -1}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.ini) + " " + std::to_string(c.enUso.size()));
        Texto(base + "Data/Save/Game.ini", std::string("[Player]\r\n") + c.ini + "\r\n");
        J::JugadorActual = tJugador{7, VERDADERO};
        mEstCargandoDatosBasicos::InicializarRutas();
        J::Jugadores = {};
        for (int k : c.enUso) J::Jugadores[k] = {static_cast<int16_t>(k), VERDADERO, vb::Fijo("P", 15), 0, 0, 0, 100 * k};
        XF::GuardarJugadores();
        mEstCargandoDatosBasicos::Paso = 75;
        mEstCargandoDatosBasicos::CargarDatosBasicos();
        EXPECT_EQ(std::tuple(J::JugadorActual.EnUso, J::JugadorActual.Diamantes),
                  std::tuple(c.actual < 0 ? FALSO : VERDADERO, c.actual < 0 ? 0 : 100 * c.actual));
    }
}

TEST_F(Carga, ImagenImprescindibleQueFaltaSeNombraYTermina) {
    fs::remove(base + "Data/Image/GUI/Cursor.vki");
    mKRSE::CambiarEstado(EST_CARGANDO_DATOS_BASICOS, 0);
    PasosHasta([] { return mEstCargandoDatosBasicos::Paso == 41; });
    EXPECT_EQ(std::tuple(fakes::Dialogos().UltimoTexto().find("Cursor.vki") != std::string::npos,
                         fakes::CodigoSalida().has_value()), std::tuple(true, true));
}

// A missing level file leaves its slot as it was, without a word; every other file that
// cannot be played as it was made is named in one box, with why: one cut short, a pipe, a
// link to a device or to nothing, a folder, 0xFF bytes, 2 GB of nothing, seven colours.
// Six colours and a level with no pairs that needs no water load as they are.
TEST_F(Carga, DatosDeJuegoPorLotesYJugarSoloAlFinal) {
    const std::string niveles = base + "Data/Levels/";
    std::vector<uint8_t> b = bytes::Leer(niveles + "E00L00.lvl");
    bytes::Escribir(niveles + "E00L01.lvl", std::vector<uint8_t>(b.begin(), b.end() - 1));
    bytes::Escribir(niveles + "E00L02.lvl", std::vector<uint8_t>(b.size(), 0xFF));
    tNivel alto = XF::BytesANivel(b);  // six colours and the highest image numbers are in range
    alto.NumColorMax = 6, alto.matDecoradoFijo_ArchivoID[0] = alto.matDecoradoMovil_ArchivoID[4][9] = 199;
    alto.matBaldosas_ArchivoID[3][1][19] = 99, bytes::Escribir(niveles + "E02L00.lvl", XF::NivelABytes(alto));
    b[206] = 7, bytes::Escribir(niveles + "E02L01.lvl", b);
    b[206] = 2, b[208] = 0, b[9028 + 12 + 4] = 0;  // no water, and its only pairs gone
    bytes::Escribir(niveles + "E01L01.lvl", b);
    ::mkfifo((niveles + "E00L03.lvl").c_str(), 0644), fs::create_symlink("/dev/zero", niveles + "E00L04.lvl");
    fs::create_directory(niveles + "E02L02.lvl"), fs::create_symlink(niveles + "nowhere", niveles + "E02L03.lvl");
    bytes::Escribir(niveles + "E01L00.lvl", {}), fs::resize_file(niveles + "E01L00.lvl", 2ull << 30);
    CargaBasica();
    mKRSE::CambiarEstado(EST_CARGANDO_DATOS, 0);
    PasosHasta([] { return mEstCargandoDatos::Paso == 25; });
    EXPECT_EQ(std::tuple(J::BotonesCargandoDatos[0].Habilitado, N::Niveles[0][0].UnidadesAguaLlenarBotella),
              std::tuple(FALSO, 0));
    N::Niveles[3][2].NombreNivel = N::Niveles[0][3].NombreNivel = "kept";
    fakes::Dialogos().Reiniciar();
    mKRSE::PasoLogico();
    const auto& nv = N::Niveles;
    EXPECT_EQ(std::tuple(nv[0][0].UnidadesAguaLlenarBotella, nv[0][0].NombreNivel.substr(0, 11), nv[14][4].NumOlaMax,
                         nv[3][2].NombreNivel, nv[0][3].NombreNivel, nv[3][3].NombreNivel, J::TiempoMensajeBonus),
              std::tuple(40, "First Light", 9, "kept", "kept", std::string(200, '\0'), -1));
    EXPECT_EQ(std::tuple(nv[2][0].NumColorMax, nv[2][0].matDecoradoFijo_ArchivoID[0], nv[2][0].matDecoradoMovil_ArchivoID[4][9],
                         nv[2][0].matBaldosas_ArchivoID[3][1][19], nv[2][1].NumColorMax, nv[1][1].UnidadesAguaLlenarBotella),
              std::tuple(6, 199, 199, 99, 6, 0));
    EXPECT_EQ(std::tuple(fakes::Dialogos().Mostrados().size(), fakes::Dialogos().UltimoTexto()),
              std::tuple(1u, "These level files in\n" + niveles + "\ncannot be played as they were made:\n"
                             "cannot be read (it is a folder): E02L02.lvl\ncannot be read (it is a link to nothing): "
                             "E02L03.lvl\ncannot be read (it is not an ordinary file): E00L03.lvl, E00L04.lvl\ncut short: E00L01.lvl\ncolours out of range: E01L00.lvl, E02L01.lvl\n"
                             "colours, waves, pairs, speeds or chances, image numbers out of range: E00L02.lvl\nwaves out of "
                             "range: E14L04.lvl\n\nA file that cannot be read is left out: its level has no fairies and is "
                             "passed as soon as it is played.\nA cut file is played as far as it goes, with nothing past its "
                             "end.\nValues out of range are brought into range: 1 to 6 colours, at most 10 waves, 0 to 99 pairs, "
                             "0 for a speed or chance that is no number and for an image number past its table.\nThe game goes on."));
    // Each explanation comes only with its own kind of file: one cut short alone, then one out of range alone.
    J::RutaNiveles = base + "Otros/";
    fs::create_directory(J::RutaNiveles);
    b[206] = 7;
    const std::pair<bool, const char*> solos[] = {
        {true, "cut short: E00L01.lvl\n\nA cut file is played as far as it goes, with nothing past its end."},
        {false, "colours out of range: E00L01.lvl\n\nValues out of range are brought into range: 1 to 6 colours, at "
                "most 10 waves, 0 to 99 pairs, 0 for a speed or chance that is no number and for an image number past "
                "its table."}};
    for (const auto& [corto, solo] : solos) {
        bytes::Escribir(J::RutaNiveles + "E00L01.lvl", std::vector<uint8_t>(b.begin(), b.end() - corto));
        fakes::Dialogos().Reiniciar();
        mEstCargandoDatos::CargarNiveles();
        EXPECT_EQ(fakes::Dialogos().UltimoTexto(), "These level files in\n" + J::RutaNiveles +
                                                       "\ncannot be played as they were made:\n" + solo + "\nThe game goes on.");
    }
    J::RutaNiveles = niveles;

    // Pressing where PLAY! will be does nothing while loading.
    mKRIN::PonerRaton(400, 510, VERDADERO);
    mKRSE::Raton[1] = 1;
    PasosHasta([] { return mEstCargandoDatos::Paso == 99; });
    EXPECT_EQ(mKRSE::CuentaCambio, -1);
    ASSERT_TRUE(SFs::BGTiles[7].Superficie);  // missing tile (07): a transparent stand-in
    EXPECT_EQ(std::tuple(SFs::BGTiles[7].Descripcion.lWidth, SFs::BGTiles[11].Descripcion.lWidth,
                         SFs::BGObjects[101].Descripcion.lWidth, SFs::BGObjects[0].Descripcion.lWidth),
              std::tuple(5, 50, 30, 5));
    // Every sound of play is loaded; the slots no sound uses stay empty.
    for (size_t i = 0; i < J::Sonidos.size(); ++i) EXPECT_EQ(J::Sonidos[i] != 0, i < 2 || i >= 10) << i;
    EXPECT_TRUE(J::SonidoBonusOut != 0 && J::SonidoBonusGot != 0 && J::SonidoObjetivo != 0);
    // Every other picture of play is there, with its hot-spot.
    using namespace SFs;
    const std::tuple<const tImagen*, int, int> imagenes[] = {{&GameGUI_Back, 0, 0},
             {&GameGUI_BarUp, 0, 0}, {&GameGUI_RainbowOn, 0, 0}, {&GameGUI_RainbowOff, 0, 0}, {&GameGUI_MagicWaterOn, 0, 0},
             {&GameGUI_MagicWaterOff, 0, 0}, {&LineaBlanca, 0, 0}, {&GameGUI_GoalCompleted, 0, 0}, {&GameGUI_ScoreBackOff, 0, 0},
             {&GameGUI_ScoreBackOn, 0, 0}, {&Crown[0], -3, 19}, {&FairySelected[0], 28, 82}, {&CrownSelected[0], 0, 22},
             {&BandaMensajeBonus, 300, 0}, {&FondoNivel, 0, 0}, {&Lienzo, 0, 0}, {&LevelRepeat, 300, 0}, {&LevelFinished, 300, 0},
             {&BonusStarSlow, 26, 27}, {&BonusStarWhite, 26, 27}, {&BonusStarDiamond1, 26, 27}, {&BonusStarDiamond2, 26, 27},
             {&BonusStarDiamond3, 26, 27}, {&Map, 0, 0}, {&MapDotBig[0], 7, 7}, {&MapDotSmall[0], 4, 4}, {&MapDotBig[1], 7, 7},
             {&MapDotSmall[1], 4, 4}, {&MarcaMapa[19], 30, 30}, {&QuenorliGreeting, 0, 0}, {&FairyQueen, 100, 210},
             {&HelpScreen_WayBack, 0, 0}, {&HelpScreen_Mouse[2], 0, 0}, {&CreditsWhiteLines, 0, 0}};
    for (const auto& im : imagenes)
        EXPECT_EQ(std::tuple(!!std::get<0>(im)->Superficie, std::get<0>(im)->HotX, std::get<0>(im)->HotY),
                  std::tuple(true, std::get<1>(im), std::get<2>(im))) << &im - imagenes;
    EXPECT_EQ(std::tuple(J::PosicionesMapa[0][0][0], J::PosicionesMapa[1][14][4], J::BotonesCargandoDatos[0].Habilitado),
              std::tuple(86.0f, 90.0f, FALSO));
    // Step 99 offers the button before the buttons are updated, so the button held
    // down is pressed in that step: no profile in use leads to a new profile, once.
    mKRSE::PasoLogico();
    EXPECT_EQ(std::tuple(J::BotonesCargandoDatos[0].Habilitado, mKRSE::EstadoFuturo, mKRSE::CuentaCambio),
              std::tuple(VERDADERO, EST_CAMBIO_USUARIO_NUEVO, 20));
    mKRSE::PasoLogico();
    EXPECT_EQ(mKRSE::CuentaCambio, 19);
    PasosHasta([] { return mKRSE::EstadoActual != EST_CARGANDO_DATOS; });
    EXPECT_EQ(mKRSE::EstadoActual, EST_CAMBIO_USUARIO_NUEVO);
}

TEST_F(Carga, JugarConUnPerfilEnUsoLlevaAlMenu) {
    CargaBasica();
    J::Jugadores[6].EnUso = VERDADERO;
    CargaDeJuego();
    mKRIN::PonerRaton(400, 510, VERDADERO);
    mKRSE::Raton[1] = 1;
    mKRSE::PasoLogico();
    EXPECT_EQ(std::tuple(mKRSE::EstadoFuturo, mKRSE::CuentaCambioInicial), std::tuple(EST_MENU_PRINCIPAL, 20));
}

TEST_F(Carga, HadasRecoloreadasPorRegionYEspejadas) {
    CargaBasica();
    CargaDeJuego();
    const tImagen& blanca = SFs::Fairy[0][0];
    auto regiones = [](const tImagen& h) {
        return std::tuple(Pixel(h, MX_ROJO, MY), Pixel(h, MX_VERDE, MY), Pixel(h, MX_AZUL, MY));
    };
    EXPECT_EQ(regiones(blanca), std::tuple(Empaquetado({199, 199, 199}), Empaquetado({226, 226, 226}),
                                           Empaquetado({255, 255, 255})));
    for (size_t c = 0; c < 7; ++c)
        for (const auto* set : {&SFs::Fairy, &SFs::FairyHappy, &SFs::FairySad}) {
            SCOPED_TRACE(c);
            EXPECT_EQ(regiones((*set)[0][c + 1]), std::tuple(Empaquetado(J::ColorHadaOscuro[c]),
                                                             Empaquetado(J::ColorHada[c]),
                                                             Empaquetado(J::ColorHadaClaro[c])));
            const tImagen& espejo = (*set)[1][c + 1];
            EXPECT_EQ(std::tuple(Pixel(espejo, 59 - MX_ROJO, MY), espejo.HotX, espejo.HotY),
                      std::tuple(Empaquetado(J::ColorHadaOscuro[c]), 34, 79));
        }
    // Stars: set 0 grey, set 2 in the fairy colour.
    EXPECT_EQ(Pixel(SFs::Star[0][6], 26, 27), Empaquetado({200, 200, 200}));
    EXPECT_EQ(Pixel(SFs::Star[2][4], 26, 27), Empaquetado(J::ColorHada[4]));
}

TEST_F(Carga, BarraDeCargaCreceYDesaparece) {
    CargaBasica();
    auto color = [](int c, int l) {
        RGB p = Pieza(c, l);
        return static_cast<uint16_t>(mKRIM::RGBAPixel(p.r, p.g, p.b));
    };
    mKRSE::CambiarEstado(EST_CARGANDO_DATOS, 0);
    PasosHasta([] { return mEstCargandoDatos::Paso == 50; });
    mEstCargandoDatos::Dibujar();
    // Paso 50: the fill reaches 280 + 140, the knob covers 380 to 420, the frame goes on to 520.
    const plat::Superficie& bb = *mKRSE::BackBuffer.Superficie;
    EXPECT_EQ(std::tuple(bb.Pixel(300, 510), bb.Pixel(390, 510), bb.Pixel(430, 510)),
              std::tuple(color(0, 1), color(2, 1), color(0, 0)));
    PasosHasta([] { return mEstCargandoDatos::Paso == 51; });
    mEstCargandoDatos::Dibujar();
    EXPECT_EQ(std::tuple(bb.Pixel(380, 510), bb.Pixel(382, 510)), std::tuple(color(0, 1), color(2, 1)));  // moved 2
    PasosHasta([] { return mEstCargandoDatos::Paso == 100; });
    mEstCargandoDatos::Dibujar();
    EXPECT_EQ(bb.Pixel(300, 510), color(2, 1));  // the bar is gone
}

}  // namespace
