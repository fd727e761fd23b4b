// The editor windows: their controls, opening set-up and button table.
// The handlers live beside this file, one source per group of controls:
// frmMenuDelEditor_Archivos.cpp (files and test play), frmMenuDelEditor_Campos.cpp
// (field panels and counters), frmMenuDelEditor_Herramientas.cpp (path, decoration
// and ground tools), frmMenuDelEditor_Generadores.cpp (decoration and base levels).
#include "editor/frmMenuDelEditor.h"

#include <algorithm>

#include "engine/mKRUT.h"
#include "framework/XF.h"
#include "platform/Files.h"
#include "platform/Plataforma.h"

// These are the two windows, built at program start: the first with the full button set, the
// second with mini true.
clsMenuDelEditor frmMenuDelEditor(false);
clsMenuDelEditor frmMenuDelEditorMiniGra(true);

// ---- Controls -------------------------------------------------------------

void tControlLista::Seleccionar(int16_t posicion) {
    // Negative and too-large positions both give -1. With three entries, Seleccionar(2) selects 2,
    // while Seleccionar(3) and Seleccionar(-5) select nothing. The handler runs in every case when
    // one is set.
    ListIndex = (posicion >= 0 && posicion < static_cast<int32_t>(Elementos.size())) ? posicion : -1;
    if (Click) Click();
}

// The click handler is kept, so a list emptied by Reiniciar still reaches its window when
// refilled.
void tControlLista::Vaciar() {
    Elementos.clear();
    ListIndex = -1;
}

namespace {
// A Windows-1252 letter in lower case (the accented capitals too).
unsigned char Minuscula(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 32);
    // The Windows-1252 capitals À to Þ lie 32 below their small letters, for example 0xC9 to 0xE9.
    // 0xD7 is the multiplication sign, not a letter, so it is left as it is.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 32);
    return c;
}

// The last four characters are compared case-blind against ".tmp", so "Nivel.TMP" matches. A name
// shorter than four characters never matches, and the length test keeps end() - 4 inside the
// string.
bool TerminaEnTmp(const std::string& nombre) {
    static const std::string tmp = ".tmp";
    return nombre.size() >= tmp.size() &&
           std::equal(tmp.begin(), tmp.end(), nombre.end() - 4,
                      [](char t, char c) { return t == static_cast<char>(Minuscula(static_cast<unsigned char>(c))); });
}
}  // namespace

// The selected name is taken before the list is cleared and looked up again after sorting. If the
// file is gone, ListIndex stays -1. An empty Carpeta gives an empty list.
void tControlListaArchivos::Refrescar() {
    std::string elegido = NombreArchivo();
    Archivos.clear();
    ListIndex = -1;
    if (!Carpeta.empty()) {
        // Hidden files and the temporaries of a save stay out.
        for (const auto& nombre : plat::ListarArchivos(Carpeta))
            if (!nombre.empty() && nombre[0] != '.' && !TerminaEnTmp(nombre)) Archivos.push_back(nombre);
    }
    // Sorted as a desktop file list sorts: letters without regard to case.
    std::stable_sort(Archivos.begin(), Archivos.end(), [](const std::string& a, const std::string& b) {
        // A name that is a prefix of another sorts first: "E01" comes before "E01L00".
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
            return Minuscula(x) < Minuscula(y);
        });
    });
    if (!elegido.empty()) SeleccionarNombre(elegido);
}

std::string tControlListaArchivos::NombreArchivo() const {
    if (ListIndex < 0 || ListIndex >= static_cast<int32_t>(Archivos.size())) return "";
    return Archivos[ListIndex];
}

// Matching is exact and case-sensitive, and the first equal entry wins. Unlike tControlLista, no
// click handler runs here.
bool tControlListaArchivos::SeleccionarNombre(const std::string& nombre) {
    for (size_t i = 0; i < Archivos.size(); ++i) {
        if (Archivos[i] == nombre) {
            ListIndex = static_cast<int16_t>(i);
            return true;
        }
    }
    return false;
}

// ---- The window -------------------------------------------------------------

clsMenuDelEditor::clsMenuDelEditor(bool mini)
    : EsMini(mini),
      Caption(mini ? "MiniEditorGra" : "Level Editor"),
      AnchoCliente(mini ? 204 : 584),
      AltoCliente(mini ? 720 : 690) {
    // Handlers are bound first, so the Vaciar calls inside Reiniciar keep them. The constructor
    // ends in Reiniciar, so each window starts closed.
    EnlazarListas();
    CrearBotones();
    Etiquetas = {{"lblParteConceptual", "PARTE CONCEPTUAL"},
                 {"lblConGeneral", "General"},
                 {"lblConCaminos", "Caminos"},
                 {"lblConCaminosCuadros", "Camino(0-3)-Vertice(0-49)-Valor"},
                 {"lblConOlas", "Olas"},
                 {"lblConOlasCuadros", "Ola(0-9)-     Valor"},
                 {"lblParteGrafica", "PARTE GRAFICA"},
                 {"lblGraGeneral", "General"},
                 {"lblGraFijos", "Fijos"},
                 {"lblGraFijosCuadros", "Objeto(0-49) - Valor"},
                 {"lblGraMoviles", "Moviles"},
                 {"lblGraMovilesCuadros", "Sep(0-4) - Objeto(0-9) -Valor"},
                 {"lblGraBaldosas", "Baldosas"},
                 {"lblGraBaldosasCuadros", "Camino(0-3)-Lado(0-1)-Baldosa(0-19)-Valor"}};
    Reiniciar();
}

// Each handler captures this. Copying is deleted, so these pointers always belong to the window
// that holds the lists.
void clsMenuDelEditor::EnlazarListas() {
    lstConGeneral.Click = [this] { lstConGeneral_Click(); };
    lstConCaminos.Click = [this] { lstConCaminos_Click(); };
    lstConOlas.Click = [this] { lstConOlas_Click(); };
    lstGraGeneral.Click = [this] { lstGraGeneral_Click(); };
    lstGraFijos.Click = [this] { lstGraFijos_Click(); };
    lstGraMoviles.Click = [this] { lstGraMoviles_Click(); };
    lstGraBaldosas.Click = [this] { lstGraBaldosas_Click(); };
}

// This resets the controls only. Botones, Etiquetas, PeticionesMostrar and N::Nivel are left
// alone. The lists stay empty until Form_Load refills them.
void clsMenuDelEditor::Reiniciar() {
    Abierta = false;
    Left = 0;
    Top = 0;
    Error.clear();

    txtNombreArchivo.clear();
    chkMuestraPareja = {"Muestra Pareja", 0};
    flbNiveles.Carpeta.clear();
    flbNiveles.Archivos.clear();
    flbNiveles.ListIndex = -1;

    lstConGeneral.Vaciar();
    lstConCaminos.Vaciar();
    lstConOlas.Vaciar();
    lstGraGeneral.Vaciar();
    lstGraFijos.Vaciar();
    lstGraMoviles.Vaciar();
    lstGraBaldosas.Vaciar();
    txtConGeneralValor.clear();
    txtConCaminos = {"0", "0", ""};
    txtConOlas = {"0", ""};
    txtGraGeneralValor.clear();
    txtGraFijos = {"0", ""};
    txtGraMoviles = {"0", "0", ""};
    // The tile box starts at tile 1, while the other index boxes start at 0.
    txtGraBaldosas = {"0", "0", "1", ""};

    txtConCaminosInc = "5";
    chkConCaminosMoverTodos = {"Mover todos los v\xE9rtices del camino", 0};
    txtGraEpisodioBase = "0";
    txtGraFijosInc = "10";
    txtGraMovilesInc = "10";
    chkGraMovilesMoverTodos = {"Mover todos los de la Sep", 0};

    lblNumCar = "car";
    lblNumAguaPosible = "AguaPosible";
    Timer1Habilitado = true;
}

// The counter rises on every call. Form_Load runs only for a closed window, so showing an open one
// keeps its boxes and selections.
void clsMenuDelEditor::Mostrar() {
    ++PeticionesMostrar;
    if (!Abierta) Form_Load();
}

void clsMenuDelEditor::Cerrar() {
    // A closed window opens afresh: every control back to its design.
    Reiniciar();
}

// Reiniciar runs first, so a reopened window starts from its design values. Left comes to 1024 −
// 584 = 440 for the first window and 1024 − 204 = 820 for the second.
void clsMenuDelEditor::Form_Load() {
    Reiniciar();
    Abierta = true;
    // At the top of the screen, its right edge 1024 pixels from the screen's left edge.
    Top = 0;
    Left = 1024 - AnchoCliente;
    flbNiveles.Carpeta = CarpetaNiveles();
    flbNiveles.Refrescar();
    LlenarListas();
}

// lstConOlas ends with 22 entries. Positions 0 to 3 are the wave fields. Then each path has its
// normal and princess pair counts (path 0 at 4 and 5, path 3 at 10 and 11). Then each bonus has
// its pair count and type (bonus 0 at 12 and 13, bonus 4 at 20 and 21).
void clsMenuDelEditor::LlenarListas() {
    lstConGeneral.Elementos = {"NumEpisodio:(0-14)", "NumNivel:(0-4)", "NombreNivel:(46car)",
                               "NumColorMax:(0-6)", "UnidadesAguaLlenarBotella="};
    lstConCaminos.Elementos = {"matCaminos(0-3)Activo:(0-1)", "matCaminos(0-3)PuntoEncuentroX:(0-800)",
                               "matCaminos(0-3)matVertices(0-49)X:(-100 a 899)",
                               "matCaminos(0-3)matVertices(0-49)Y"};
    lstConOlas.Elementos = {"NumOlaMax(0-9)", "matOlas(0-9).ProbNuevaHada:(>=0.0)",
                            "matOlas(0-9).VelMediaHada:(>=0.0)", "matOlas(0-9).ProbHadaBlanca:(>=0.0)"};
    for (int c = 0; c < 4; ++c) {
        std::string n = std::to_string(c);
        lstConOlas.Elementos.push_back("matOlas(0-9).matCaminos_NumParHadasNormales(" + n + "):(0-99)");
        lstConOlas.Elementos.push_back("matOlas(0-9).matCaminos_NumParHadasPrincesa(" + n + "):(0-99)");
    }
    for (int b = 0; b < 5; ++b) {
        std::string n = std::to_string(b);
        lstConOlas.Elementos.push_back("matOlas(0-9).matBonus(bonus" + n + "_numparejashechas):(-1,1-inf)");
        lstConOlas.Elementos.push_back("matOlas(0-9).matBonus(bonus" + n + "_tipobonus):(1,2,11,12,13)");
    }
    lstGraGeneral.Elementos = {"(NO!)Horizonte:(0-14)", "SueloRGB.R:(0-255)", "SueloRGB.G:(0-255)",
                               "SueloRGB.B:(0-255)"};
    lstGraFijos.Elementos = {"matDecoradoFijo_ArchivoID(0-49):(>=1)", "matDecoradoFijo_X(0-49)",
                             "matDecoradoFijo_Y(0-49)"};
    lstGraMoviles.Elementos = {"matDecoradoMovil_ArchivoID(sep:0-4,obj:0-9):(>=1)",
                               "matDecoradoMovil_X(sep:0-4,obj:0-9)", "matDecoradoMovil_Y(sep:0-4,obj:0-9)"};
    lstGraBaldosas.Elementos = {"matBaldosas_ArchivoID(camino(0-3),lado(0-1),baldosa(0-19)):(>=11)"};
}

// Every button's handler tells a file it cannot save in the editor's words.
void clsMenuDelEditor::CrearBotones() {
    // Every handler runs with an mKRUT::tAvisosDelEditor alive around it. The object is built
    // before h() and destroyed after it returns. Buttons keep their creation order in Botones.
    auto boton = [this](const char* nombre, int16_t indice, const std::string& titulo, std::function<void()> h) {
        Botones.push_back({nombre, indice, titulo, [h = std::move(h)] {
                               mKRUT::tAvisosDelEditor voz;
                               h();
                           }});
    };
    auto uno = [this, boton](const char* nombre, const char* titulo, void (clsMenuDelEditor::*h)()) {
        boton(nombre, -1, titulo, [this, h] { (this->*h)(); });
    };
    // One button is made per caption, with indices 0, 1, 2, and so on. Each button passes its
    // index to the handler: for cmdConCaminosMover, "^" is 0, ">" is 1, "v" is 2 and "<" is 3.
    auto serie = [this, boton](const char* nombre, std::vector<std::string> titulos,
                               void (clsMenuDelEditor::*h)(int16_t)) {
        for (size_t i = 0; i < titulos.size(); ++i) {
            const int16_t indice = static_cast<int16_t>(i);
            boton(nombre, indice, titulos[i], [this, h, indice] { (this->*h)(indice); });
        }
    };
    // File block and test play.
    uno("cmdNuevoNivel", "Nuevo", &clsMenuDelEditor::cmdNuevoNivel_Click);
    uno("cmdCargar", "Cargar", &clsMenuDelEditor::cmdCargar_Click);
    uno("cmdGuardar", "Guardar", &clsMenuDelEditor::cmdGuardar_Click);
    uno("cmdProbar", "Probar", &clsMenuDelEditor::cmdProbar_Click);
    uno("cmdActualizarFLB", "Actualizar", &clsMenuDelEditor::cmdActualizarFLB_Click);
    uno("cmdExplorarCarpeta", "Explorar", &clsMenuDelEditor::cmdExplorarCarpeta_Click);
    // Only the first window gets this button, so Boton("Command7") returns nullptr on the second.
    if (!EsMini) uno("Command7", "MiniEditor Gr\xE1" "fico", &clsMenuDelEditor::Command7_Click);
    // Field panels.
    uno("cmdConGeneralOK", "OK", &clsMenuDelEditor::cmdConGeneralOK_Click);
    uno("cmdConCaminosOK", "OK", &clsMenuDelEditor::cmdConCaminosOK_Click);
    uno("Command1", "OK", &clsMenuDelEditor::Command1_Click);
    uno("cmdGraGeneralOK", "OK", &clsMenuDelEditor::cmdGraGeneralOK_Click);
    uno("cmdGraFijosOK", "OK", &clsMenuDelEditor::cmdGraFijosOK_Click);
    uno("cmdGraMovilesOK", "OK", &clsMenuDelEditor::cmdGraMovilesOK_Click);
    uno("cmdGraBaldosaOK", "OK", &clsMenuDelEditor::cmdGraBaldosaOK_Click);
    // Path tools.
    serie("cmdConCaminosNumCamino", {"0", "1", "2", "3"}, &clsMenuDelEditor::cmdConCaminosNumCamino_Click);
    uno("cmdConCaminosRecto", "Recto", &clsMenuDelEditor::cmdConCaminosRecto_Click);
    uno("cmdConCaminosRandom", "Rnd Suave", &clsMenuDelEditor::cmdConCaminosRandom_Click);
    uno("Command4", "Rnd Fuerte", &clsMenuDelEditor::Command4_Click);
    uno("cmdConCaminosCurvarArriba", "Curvar arriba", &clsMenuDelEditor::cmdConCaminosCurvarArriba_Click);
    uno("Command5", "Mas", &clsMenuDelEditor::Command5_Click);
    uno("cmdConCaminosCurvarAbajo", "Curvar abajo", &clsMenuDelEditor::cmdConCaminosCurvarAbajo_Click);
    uno("Command6", "Mas", &clsMenuDelEditor::Command6_Click);
    serie("cmdConCaminosMover", {"^", ">", "v", "<"}, &clsMenuDelEditor::cmdConCaminosMover_Click);
    // Graphic tools.
    serie("cmdGraGeneralRGBs", {"RGBPlaya", "RGBCampo", "RGBNieve"}, &clsMenuDelEditor::cmdGraGeneralRGBs_Click);
    uno("cmdGraEpisodioBase", "Episodio Base(0-14)", &clsMenuDelEditor::cmdGraEpisodioBase_Click);
    serie("cmdGraFijosMover", {"^", ">", "v", "<"}, &clsMenuDelEditor::cmdGraFijosMover_Click);
    serie("cmdGraMovilesMover", {"^", ">", "v", "<"}, &clsMenuDelEditor::cmdGraMovilesMover_Click);
    uno("Command3", "Cambiar dise\xF1o de baldosas", &clsMenuDelEditor::Command3_Click);
    // Generators.
    boton("cmdCrearNivelesBase", -1, "Crear Niveles Base", [this] { cmdCrearNivelesBase_Click(); });
    // Batch tools and presets.
    if (!EsMini) {
        uno("Command8", "Modificar parte conceptual", &clsMenuDelEditor::Command8_Click);
        uno("Command9", "Cambiar AguaNecesaria", &clsMenuDelEditor::Command9_Click);
        uno("Command10", "Define HighScores", &clsMenuDelEditor::Command10_Click);
    }
    uno("Command2", "Command2", &clsMenuDelEditor::Command2_Click);
}

std::string clsMenuDelEditor::CarpetaNiveles() { return plat::CarpetaPrograma() + "NivelesTemp/"; }

// This is a linear search for the first button with both name and index. Single buttons carry -1,
// so asking for an array button such as "cmdConCaminosMover" without an index returns nullptr.
const tControlBoton* clsMenuDelEditor::Boton(const std::string& nombre, int16_t indice) const {
    for (const auto& b : Botones)
        if (b.Nombre == nombre && b.Indice == indice) return &b;
    return nullptr;
}

void clsMenuDelEditor::Command7_Click() {
    // This guard stops the second window from opening itself, even if the method is called
    // directly.
    if (EsMini) return;
    frmMenuDelEditorMiniGra.Mostrar();
}

namespace mEditor {

// NumOlaMax above 9 is capped at 9, and a negative NumOlaMax sums no wave and returns 0. Example:
// a wave with 60 normal and 22 princess pairs on each path adds 4 × (2 × 60 + 4 × 22) = 832.
int32_t AguaPosible(const tNivel& n) {
    int32_t agua = 0;
    int32_t ultima = n.NumOlaMax > 9 ? 9 : n.NumOlaMax;  // the record holds ten waves
    for (int32_t w = 0; w <= ultima; ++w)
        for (int c = 0; c < 4; ++c)
            agua += 2 * n.matOlas[w].matCaminos_NumParHadasNormales[c] + 4 * n.matOlas[w].matCaminos_NumParHadasPrincesa[c];
    return agua;
}

void Reiniciar() {
    frmMenuDelEditor.Reiniciar();
    frmMenuDelEditorMiniGra.Reiniciar();
}

void Aviso(const std::string& texto, plat::IconoMensaje icono) {
    if (auto* d = plat::S().dialogos) d->MsgBox(texto, plat::BotonesMensaje::Aceptar, icono);
}

bool Pregunta(const std::string& texto) {
    auto* d = plat::S().dialogos;
    // Without dialogs the && stops before MsgBox, so the answer is No.
    return d && d->MsgBox(texto, plat::BotonesMensaje::SiNo) == plat::RespuestaMensaje::Si;
}

std::optional<tNivel> LeerNivelEntero(const std::string& ruta) {
    // Only the record's length is requested. A longer file is accepted, and the bytes past its
    // record are never read.
    auto bytes = plat::LeerArchivo(ruta, N::TAMANO_FICHERO_NIVEL);
    if (!bytes || static_cast<int32_t>(bytes->size()) < N::TAMANO_FICHERO_NIVEL) return std::nullopt;
    return XF::BytesANivel(*bytes);
}

}  // namespace mEditor
