// The level editor window as a model: new level, load and save with their
// questions, the field panels (showing, reading, storing) and the live counters.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "editor/frmMenuDelEditor.h"
#include "engine/mKRSE.h"
#include "framework/J.h"
#include "framework/N.h"
#include "framework/XF.h"
#include "platform/Files.h"
#include "platform/Texto.h"
#include "tests/Bytes.h"
#include "tests/fakes/HeadlessHost.h"

using plat::RespuestaMensaje;

namespace {

class Editor : public ::testing::Test {
protected:
    void SetUp() override {
        fakes::InstalarHeadless();
        mKRSE::Reiniciar();
        J::Reiniciar();
        N::Reiniciar();
        mEditor::Reiniciar();
        plat::CrearCarpeta(fakes::CarpetaTemporal() + "NivelesTemp");
        ed.Mostrar();
    }
    fakes::FakeDialogs& dlg() { return fakes::Dialogos(); }
    std::string Carpeta() { return fakes::CarpetaTemporal() + "NivelesTemp/"; }
    std::vector<uint8_t> Bytes(const std::string& nombre) { return plat::LeerArchivo(Carpeta() + nombre, N::TAMANO_FICHERO_NIVEL).value_or(std::vector<uint8_t>{}); }
    static constexpr auto& I16 = bytes::I16;
    static constexpr auto& F32 = bytes::F32;
    // Saves the current level under a name, every question answered Yes.
    void GuardarComo(const std::string& nombre) {
        dlg().EncolarTexto(nombre);
        ed.cmdGuardar_Click();
    }
    clsMenuDelEditor& ed = frmMenuDelEditor;
};

}  // namespace

TEST_F(Editor, OpeningPlacesTheWindowAndFillsTheLists) {
    EXPECT_EQ(std::tuple(ed.Top, ed.Left + ed.AnchoCliente, ed.flbNiveles.Carpeta), std::tuple(0, 1024, Carpeta()));
    EXPECT_EQ(ed.lstConOlas.Elementos.size(), 22u);
    EXPECT_EQ(ed.lstConOlas.Elementos[21], "matOlas(0-9).matBonus(bonus4_tipobonus):(1,2,11,12,13)");
    EXPECT_EQ(std::tuple(ed.lstConGeneral.ListIndex, ed.txtGraBaldosas[2]), std::tuple(-1, "1"));
    EXPECT_NE(ed.Boton("Command7"), nullptr);
    EXPECT_EQ(frmMenuDelEditorMiniGra.Boton("Command7"), nullptr);
    EXPECT_EQ(ed.Boton("cmdGraGeneralRGBs", 2)->Titulo, "RGBNieve");
}

TEST_F(Editor, NewLevelDefaultsAreSavedByteForByteAndAnsweredNoChangeNothing) {
    ed.txtNombreArchivo = "x";
    N::Nivel.NumColorMax = 3;
    dlg().EncolarRespuesta(RespuestaMensaje::No);
    ed.cmdNuevoNivel_Click();
    EXPECT_EQ(std::tuple(N::Nivel.NumColorMax, ed.txtNombreArchivo, ed.chkMuestraPareja.Valor), std::tuple(3, "x", 0));

    ed.cmdNuevoNivel_Click();
    EXPECT_EQ(dlg().Mostrados().back().Texto, "\xBF" "Crear un nuevo nivel con valores por defecto?");
    EXPECT_EQ(std::tuple(ed.txtNombreArchivo, ed.chkMuestraPareja.Valor), std::tuple("< NUEVO >", 1));
    GuardarComo("Nuevo");
    EXPECT_EQ(dlg().Mostrados()[2].PorDefecto, "< NUEVO > : E00L00");

    auto b = Bytes("Nuevo.lvl");
    ASSERT_EQ(b.size(), 36014u);
    EXPECT_EQ(std::string(b.begin() + 4, b.begin() + 204), vb::Fijo("Nombre Nivel", 200));
    // Offset and value of the single fields: header, ground, fixed and moving decoration.
    const std::pair<size_t, int16_t> campos[] = {
        {0, 0},       {204, -1},    {206, 6},     {208, 100},   {9026, 9},   {9508, 255},
        {9512, 255},  {13514, 101}, {13516, 102}, {13518, 0},   {13596, 0},  {13598, 40},
        {13676, 20},  {13752, 300}, {18854 + 2 * 38, 560},      {18954 + 2 * 38, 370}};
    for (auto [o, v] : campos) EXPECT_EQ(I16(b, o), v) << "offset " << o;
    for (int c = 0; c < 4; ++c) {
        size_t p = 210 + 2204 * c;
        // In use; vertex 0 X and Y, vertex 10 X, vertex 11 X, vertex 49 Y; the meeting point.
        EXPECT_EQ(std::tuple(I16(b, p), I16(b, p + 2), I16(b, p + 4), I16(b, p + 42), I16(b, p + 46), I16(b, p + 200),
                             I16(b, p + 2202)),
                  std::tuple(-1, -100, 100 * c + 150, 899, 2000, 300, 400)) << c;
        for (int x = 0; x < 1000; x += 111) EXPECT_EQ(I16(b, p + 202 + 2 * x), 100 * c + 150);
    }
    for (int w = 0; w < 10; ++w) {
        size_t o = 9028 + 48 * w;
        EXPECT_EQ(std::tuple(F32(b, o), F32(b, o + 4), I16(b, o + 18), I16(b, o + 20), I16(b, o + 36), I16(b, o + 38)),
                  std::tuple(0.2f, 0.1f, 1, 1, -1, 0)) << w;
    }
    for (int c = 0; c < 4; ++c)
        for (int l = 0; l < 2; ++l)
            for (int k = 0; k < 20; ++k) {
                size_t e = 2 * (c + 4 * l + 8 * k);
                int16_t id = I16(b, 35054 + e);
                EXPECT_TRUE(id >= 11 && id <= 15);
                EXPECT_EQ(I16(b, 35374 + e), l == 0 ? 336 - 50 * k : 414 + 50 * k);
                EXPECT_EQ(I16(b, 35694 + e), k <= 9 ? 100 * c + 130 : 0);
            }
    // The reserved texts were never set.
    EXPECT_EQ(b[9514], 0);
}

TEST_F(Editor, SaveQuestionsAndOverwrite) {
    // An empty answer or a cancelled box writes nothing, but the pair hint already follows the box.
    for (const std::optional<std::string>& respuesta : {std::optional<std::string>(""), std::optional<std::string>()}) {
        N::Nivel.MuestraPareja = VERDADERO;
        dlg().EncolarTexto(respuesta);
        ed.cmdGuardar_Click();
        EXPECT_EQ(std::pair(N::Nivel.MuestraPareja, ed.flbNiveles.Archivos.empty()), std::pair(FALSO, true));
    }

    N::Nivel.NumEpisodio = 3;
    N::Nivel.NumNivel = 2;
    GuardarComo("Uno");
    EXPECT_EQ(dlg().Mostrados()[2].PorDefecto, " : E03L02");
    EXPECT_EQ(dlg().Mostrados()[3].Texto, "\xBF" "Guardar 'Uno' ?");
    EXPECT_EQ(dlg().UltimoTexto(), "Nivel guardado: " + Carpeta() + "Uno.lvl");
    EXPECT_EQ(ed.txtNombreArchivo, "Uno");
    EXPECT_EQ(ed.flbNiveles.Archivos, std::vector<std::string>{"Uno.lvl"});

    // The same name again, answered No at the overwrite question: the file stays.
    N::Nivel.NumColorMax = 5;
    dlg().EncolarTexto(std::string("Uno"));
    dlg().EncolarRespuesta(RespuestaMensaje::Si);
    dlg().EncolarRespuesta(RespuestaMensaje::No);
    ed.txtNombreArchivo = "guardado";
    ed.cmdGuardar_Click();
    EXPECT_EQ(dlg().UltimoTexto(), "Ya existe 'Uno'. \xBF" "Sobrescribir? ");
    EXPECT_EQ(std::tuple(I16(Bytes("Uno.lvl"), 206), ed.txtNombreArchivo), std::tuple(0, "guardado"));

    // Answered Yes, it is overwritten.
    GuardarComo("Uno");
    EXPECT_EQ(I16(Bytes("Uno.lvl"), 206), 5);

    // A file the disk refuses is told once, in the editor's words, and the list stays.
    plat::FijarRechazoDeEscritura([](const std::string&) { return EACCES; });
    dlg().EncolarTexto(std::string("Dos"));
    ed.Boton("cmdGuardar")->Click();
    plat::FijarRechazoDeEscritura({});
    EXPECT_EQ(std::tuple(dlg().Mostrados().back().Titulo, dlg().UltimoTexto().substr(0, 35), ed.flbNiveles.Archivos.size()),
              std::tuple("No guardado", "No se ha podido guardar el archivo\n", 1u));

    // A name a level file may not have, or whose file or temporary the system cannot hold, is
    // refused with a message before any question; as the input box gives it, a typed backslash
    // comes carried as a letter of the system's.
    const std::string prohibido = "un nombre no lleva \\ / : * ? \" < > |";
    const std::string largo = "es demasiado largo para el sistema. Escribe un nombre m\xE1s corto.";
    for (const auto& [n, por] : {std::pair<std::string, std::string>{"< NUEVO > : E00L00", prohibido}, {"a\\b", prohibido},
                                 {"a/b", prohibido}, {std::string(251, 'n'), largo}}) {
        const size_t antes = dlg().Mostrados().size();
        GuardarComo(plat::TextoDeNombre(n));
        EXPECT_EQ(std::tuple(dlg().Mostrados().size(), dlg().UltimoTexto(), plat::ListarArchivos(Carpeta())),
                  std::tuple(antes + 2, "No se puede guardar con el nombre '" + plat::TextoDeNombre(n) + "': " + por,
                             std::vector<std::string>{"Uno.lvl"}));
    }
}

TEST_F(Editor, LoadFollowsTheFileAndRefusesWhatIsNotALevel) {
    N::Nivel.NumColorMax = 4;
    N::Nivel.MuestraPareja = VERDADERO;
    ed.chkMuestraPareja.Valor = 1;
    GuardarComo("Dos");
    std::ofstream(Carpeta() + "corto.txt") << "no level";
    std::ofstream(Carpeta() + ".oculto") << "hidden";
    std::ofstream(Carpeta() + "Dos.lvl.tmp") << "half a save";
    ed.cmdActualizarFLB_Click();
    // In order without regard to case; hidden files and a save's temporaries stay out.
    EXPECT_EQ(ed.flbNiveles.Archivos, (std::vector<std::string>{"corto.txt", "Dos.lvl"}));

    N::Reiniciar();
    ed.chkMuestraPareja.Valor = 0;
    ed.flbNiveles.SeleccionarNombre("Dos.lvl");
    ed.cmdCargar_Click();
    EXPECT_EQ(dlg().Mostrados()[dlg().Mostrados().size() - 2].Texto, "\xBF" "Cargar 'Dos.lvl' ?");
    EXPECT_EQ(dlg().UltimoTexto(), "Nivel cargado: " + Carpeta() + "Dos.lvl");
    EXPECT_EQ(std::tuple(N::Nivel.NumColorMax, ed.chkMuestraPareja.Valor, ed.txtNombreArchivo),
              std::tuple(4, 1, "Dos.lvl"));

    // A short file and no selection leave the level and the boxes as they were.
    ed.flbNiveles.SeleccionarNombre("corto.txt");
    ed.cmdCargar_Click();
    EXPECT_EQ(std::tuple(N::Nivel.NumColorMax, ed.txtNombreArchivo), std::tuple(4, "Dos.lvl"));
    ed.flbNiveles.ListIndex = -1;
    ed.cmdCargar_Click();
    EXPECT_EQ(N::Nivel.NumColorMax, 4);

    // Nor does a file far larger than any level: its true size is told, and only a
    // level's worth of it is read (the second one is sparse, 4 GiB and a level).
    for (const uint64_t tamano : {uint64_t{2} << 20, (uint64_t{4} << 30) + 36014}) {
        std::filesystem::copy_file(Carpeta() + "Dos.lvl", Carpeta() + "grande.lvl",
                                   std::filesystem::copy_options::overwrite_existing);
        std::filesystem::resize_file(Carpeta() + "grande.lvl", tamano);
        ed.cmdActualizarFLB_Click();
        ed.flbNiveles.SeleccionarNombre("grande.lvl");
        N::Nivel.NumColorMax = 1;
        ed.cmdCargar_Click();
        EXPECT_EQ(std::tuple(N::Nivel.NumColorMax, dlg().UltimoTexto()),
                  std::tuple(1, "'grande.lvl' no es un nivel: tiene " + std::to_string(tamano) +
                                    " bytes y un nivel tiene 36014."));
    }
}

TEST_F(Editor, LevelFilesKeepTheirNamesInAnyFolder) {
    namespace fs = std::filesystem;
    // The game installed in a folder with an accent, as a home folder often is.
    const std::string sistema = fakes::CarpetaTemporal() + "Ca\xC3\xB1" "a dir/";
    const std::string niveles = sistema + "NivelesTemp/";
    fs::create_directories(niveles);
    plat::FijarCarpetaPrograma(sistema);
    ed.Cerrar();
    ed.Mostrar();
    N::Nivel.NumColorMax = 5;
    GuardarComo("Nivel\xF3");
    EXPECT_TRUE(fs::is_regular_file(niveles + "Nivel\xC3\xB3.lvl"));
    EXPECT_EQ(plat::Win1252AUtf8(dlg().UltimoTexto()), "Nivel guardado: " + niveles + "Nivel\xC3\xB3.lvl");

    // Files put there under any name are listed as the system names them, and load.
    const std::string japones = "\xE6\x97\xA5\xE6\x9C\xAC.lvl", latin1 = "A\xF1" "ejo.lvl";
    for (const std::string& n : {japones, latin1}) fs::copy_file(niveles + "Nivel\xC3\xB3.lvl", niveles + n);
    ed.cmdActualizarFLB_Click();
    std::vector<std::string> vistos;
    for (const std::string& a : ed.flbNiveles.Archivos) vistos.push_back(plat::Win1252AUtf8(a));
    EXPECT_EQ(vistos, (std::vector<std::string>{"A\xEF\xBF\xBD" "ejo.lvl", "Nivel\xC3\xB3.lvl", japones}));
    for (size_t i = 0; i < vistos.size(); ++i) {
        N::Nivel.NumColorMax = 1;
        ed.flbNiveles.ListIndex = static_cast<int16_t>(i);
        ed.cmdCargar_Click();
        EXPECT_EQ(std::tuple(N::Nivel.NumColorMax, plat::Win1252AUtf8(dlg().UltimoTexto())),
                  std::tuple(5, "Nivel cargado: " + niveles + vistos[i]));
    }
    // Saved again under the loaded name, the file keeps that name.
    ed.flbNiveles.ListIndex = 2;
    ed.cmdCargar_Click();
    GuardarComo(ed.txtNombreArchivo.substr(0, ed.txtNombreArchivo.size() - 4) + " bis");
    EXPECT_TRUE(fs::is_regular_file(niveles + "\xE6\x97\xA5\xE6\x9C\xAC bis.lvl"));
}

TEST_F(Editor, ListClicksShowTheFieldFormatted) {
    // The value box `caja` once row `fila` of `lista` is clicked.
    const auto ver = [](auto& lista, int fila, const std::string& caja) { return lista.Seleccionar(fila), caja; };
    using T = std::vector<std::string>;
    N::Nivel.NombreNivel = vb::Fijo("  Nombre Nivel", 200);
    EXPECT_EQ(ver(ed.lstConGeneral, 2, ed.txtConGeneralValor), "Nombre Nivel");
    ed.Timer1_Timer();
    EXPECT_EQ(ed.lblNumCar, "12car");

    ed.txtGraGeneralValor = "antes";
    EXPECT_EQ(ver(ed.lstGraGeneral, 0, ed.txtGraGeneralValor), "antes");

    N::Nivel.matCaminos[3].Activo = VERDADERO;
    N::Nivel.matCaminos[3].matVertices[49].X = -7;
    ed.txtConCaminos[0] = "3";
    ed.txtConCaminos[1] = "49";
    EXPECT_EQ((T{ver(ed.lstConCaminos, 0, ed.txtConCaminos[2]), ver(ed.lstConCaminos, 2, ed.txtConCaminos[2])}),
              (T{"1", "-7"}));

    N::Nivel.NumOlaMax = 4;
    N::Nivel.matOlas[7].VelMediaHada = 0.05f;
    N::Nivel.matOlas[7].ProbNuevaHada = -0.0f;  // as a typed "-0" stores it
    ed.txtConOlas[0] = "7";
    EXPECT_EQ((T{ver(ed.lstConOlas, 0, ed.txtConOlas[1]), ver(ed.lstConOlas, 2, ed.txtConOlas[1]),
                 ver(ed.lstConOlas, 1, ed.txtConOlas[1])}),
              (T{"4", "0.05", "0"}));

    // Setting the same selection again shows the field afresh.
    N::Nivel.matDecoradoFijo_Y[39] = 300;
    ed.txtGraFijos[0] = "39";
    EXPECT_EQ(ver(ed.lstGraFijos, 2, ed.txtGraFijos[1]), "300");
    N::Nivel.matDecoradoFijo_Y[39] = 12;
    EXPECT_EQ(ver(ed.lstGraFijos, 2, ed.txtGraFijos[1]), "12");

    // An index box that is not a number or lies outside the record shows nothing.
    ed.txtGraFijos[1] = "sin cambio";
    for (const char* indice : {"40", "tres"}) {
        ed.txtGraFijos[0] = indice;
        EXPECT_EQ(ver(ed.lstGraFijos, 2, ed.txtGraFijos[1]), "sin cambio") << indice;
    }
}

TEST_F(Editor, OkButtonsReadAndStore) {
    // Halves round to even; text that is not a number, or leaves 16 bits, stores nothing.
    ed.lstConGeneral.Seleccionar(0);
    for (auto [texto, esperado] : std::vector<std::pair<std::string, int16_t>>{
             {"2.5", 2}, {"3.5", 4}, {"-0.5", 0}, {" 12 ", 12}, {"abc", 12}, {"", 12}, {"7x", 12},
             {"32767", 32767}, {"32768", 32767}, {"-32768", -32768}, {"-32769", -32768}}) {
        ed.txtConGeneralValor = texto;
        ed.cmdConGeneralOK_Click();
        EXPECT_EQ(N::Nivel.NumEpisodio, esperado) << texto;
    }

    ed.lstConGeneral.Seleccionar(2);
    ed.txtConGeneralValor = std::string(250, 'n');
    ed.cmdConGeneralOK_Click();
    EXPECT_EQ(N::Nivel.NombreNivel, std::string(200, 'n'));
    ed.txtConGeneralValor = "  Corto";
    ed.cmdConGeneralOK_Click();
    EXPECT_EQ(N::Nivel.NombreNivel, vb::Fijo("  Corto", 200));

    ed.txtConCaminos[0] = "1";
    ed.lstConCaminos.Seleccionar(0);
    for (auto [texto, esperado] : std::vector<std::pair<std::string, Boolean>>{
             {"0", FALSO}, {"1", VERDADERO}, {"-1", VERDADERO}, {"7", VERDADERO},
             {"0.4", FALSO}, {"0.5", FALSO}, {"0.6", VERDADERO}}) {
        ed.txtConCaminos[2] = texto;
        ed.cmdConCaminosOK_Click();
        EXPECT_EQ(N::Nivel.matCaminos[1].Activo, esperado) << texto;
    }

    // The waves' OK: NumOlaMax whatever the wave box; a real shown and stored keeps its value.
    const auto ola = [&](int fila, std::optional<std::string> valor) {
        ed.lstConOlas.Seleccionar(fila);
        if (valor) ed.txtConOlas[1] = *valor;
        ed.Command1_Click();
    };
    ed.txtConOlas[0] = "9";
    ola(0, "3");
    N::Nivel.matOlas[9].ProbHadaBlanca = 0.123456789f;
    ola(3, std::nullopt);
    ola(11, "8");   // princess pairs of path 3
    ola(21, "13");  // type of bonus 4
    const tOla& o = N::Nivel.matOlas[9];
    EXPECT_EQ(std::tuple(N::Nivel.NumOlaMax, o.matCaminos_NumParHadasPrincesa[3], o.matBonus_tipobonus[4]), std::tuple(3, 8, 13));
    EXPECT_FLOAT_EQ(o.ProbHadaBlanca, 0.123456789f);

    // No selection, an index box that is not a number, the horizon entry or an index outside the
    // record store nothing.
    tNivel copia = N::Nivel;
    ed.lstGraMoviles.ListIndex = -1;
    ed.txtGraMoviles[2] = "77";
    ed.cmdGraMovilesOK_Click();
    ed.txtGraMoviles = {"capa", "0", "77"};
    ed.lstGraMoviles.Seleccionar(1);
    ed.cmdGraMovilesOK_Click();
    ed.lstGraGeneral.Seleccionar(0);
    ed.txtGraGeneralValor = "77";
    ed.cmdGraGeneralOK_Click();
    ed.txtGraBaldosas = {"0", "2", "0", ""};
    ed.lstGraBaldosas.Seleccionar(0);
    ed.txtGraBaldosas[3] = "77";
    ed.cmdGraBaldosaOK_Click();
    EXPECT_EQ(XF::NivelABytes(N::Nivel), XF::NivelABytes(copia));

    ed.txtGraBaldosas = {"3", "1", "19", "37"};
    ed.cmdGraBaldosaOK_Click();
    ed.txtGraMoviles = {"4", "9", ""};
    ed.lstGraMoviles.Seleccionar(1);
    ed.txtGraMoviles[2] = "-5";
    ed.cmdGraMovilesOK_Click();
    EXPECT_EQ(std::tuple(N::Nivel.matBaldosas_ArchivoID[3][1][19], N::Nivel.matDecoradoMovil_X[4][9]), std::tuple(37, -5));
}

TEST_F(Editor, CountersFollowTheRecord) {
    N::Nivel.NumOlaMax = 0;
    for (int c = 0; c < 4; ++c) {
        N::Nivel.matOlas[0].matCaminos_NumParHadasNormales[c] = 10;
        N::Nivel.matOlas[0].matCaminos_NumParHadasPrincesa[c] = 2;
        N::Nivel.matOlas[1].matCaminos_NumParHadasNormales[c] = 50;  // beyond NumOlaMax
    }
    N::Nivel.matCaminos[2].Activo = FALSO;
    ed.Timer1_Timer();
    EXPECT_EQ(ed.lblNumAguaPosible, "AguaPosible:112\r\nAguaNecesaria:0");

    ed.lstConGeneral.Seleccionar(4);
    ed.txtConGeneralValor = "90";
    ed.cmdConGeneralOK_Click();
    ed.Timer1_Timer();
    EXPECT_EQ(ed.lblNumAguaPosible, "AguaPosible:112\r\nAguaNecesaria:90");

    N::Nivel.NumOlaMax = -3;
    ed.Timer1_Timer();
    EXPECT_EQ(ed.lblNumAguaPosible, "AguaPosible:0\r\nAguaNecesaria:90");
}

TEST_F(Editor, TwoWindowsKeepTheirOwnBoxes) {
    ed.Command7_Click();
    clsMenuDelEditor& mini = frmMenuDelEditorMiniGra;
    ASSERT_TRUE(mini.Abierta);
    EXPECT_EQ(mini.Left, 1024 - 204);
    mini.chkMuestraPareja.Valor = 1;
    dlg().EncolarTexto(std::string("Mini"));
    mini.cmdGuardar_Click();
    EXPECT_EQ(std::tuple(N::Nivel.MuestraPareja, mini.txtNombreArchivo, ed.txtNombreArchivo),
              std::tuple(VERDADERO, "Mini", ""));
    // A window closed opens afresh, no list row picked.
    const std::vector<tControlLista*> listas = {&mini.lstConGeneral, &mini.lstConCaminos, &mini.lstConOlas, &mini.lstGraGeneral,
                                                &mini.lstGraFijos,   &mini.lstGraMoviles, &mini.lstGraBaldosas};
    for (tControlLista* l : listas) l->Seleccionar(1);
    mini.Cerrar();
    mini.Mostrar();
    std::vector<int> filas;
    for (tControlLista* l : listas) filas.push_back(l->ListIndex);
    EXPECT_EQ(std::tuple(mini.txtNombreArchivo, mini.chkMuestraPareja.Valor, filas), std::tuple("", 0, std::vector<int>(7, -1)));
}

TEST_F(Editor, TestPlayCopiesTheLevelToTheGamePosition) {
    ed.cmdNuevoNivel_Click();
    N::Nivel.NumColorMax = 3;
    J::Episodio = 2;
    J::Nivel = 3;
    J::Diamantes = 500;
    dlg().EncolarTexto(std::string("1"));
    ed.cmdProbar_Click();
    EXPECT_EQ(Bytes("!AutoBackUp.lvl").size(), 36014u);
    EXPECT_EQ(std::tuple(N::Niveles[2][3].NumColorMax, N::Niveles[2][3].NumEpisodio), std::tuple(3, 0));
    const tNivel& n = N::Nivel;  // its water scaled for Normal
    EXPECT_EQ(std::tuple(n.NumEpisodio, n.NumNivel, n.UnidadesAguaLlenarBotella), std::tuple(2, 3, 85));
    EXPECT_EQ(std::tuple(J::Dificultad, J::Diamantes, mKRSE::EstadoFuturo, mKRSE::CuentaCambio, ed.Abierta),
              std::tuple(1, 0, mKRSE::EST_JUGANDO, 20, FALSO));

    // A difficulty that is not 0, 1 or 2, or a cancelled box, stops with a message.
    for (const std::optional<std::string>& respuesta : {std::optional<std::string>("3"), {"-1"}, {}}) {
        ed.Mostrar();
        dlg().EncolarTexto(respuesta);
        ed.cmdProbar_Click();
        EXPECT_EQ(std::tuple(ed.Abierta, J::Dificultad, dlg().UltimoTexto()),
                  std::tuple(true, 1, "La dificultad es 0, 1 o 2: no se prueba el nivel."))
            << respuesta.value_or("cancelled");
    }

    // A game position outside the 75 levels stops after the back-up.
    J::Episodio = 15;
    N::Niveles[2][3].NumColorMax = 1;
    ed.cmdProbar_Click();
    EXPECT_TRUE(ed.Abierta);
    EXPECT_EQ(N::Niveles[2][3].NumColorMax, 1);
}
