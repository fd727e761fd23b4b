// The level editor windows as models: every control as data, every handler as a
// function over the level under edit, N::Nivel.
//
// There are two windows with the same controls and handlers: frmMenuDelEditor
// ("Level Editor") and the narrower frmMenuDelEditorMiniGra ("MiniEditorGra"). Each
// keeps its own boxes, lists, file list and pair-hint box; both edit the one level.
// Nothing here draws: the window views only show these controls and call the
// handlers. Questions go through the platform's dialogs, so a headless run answers
// them from a script.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "framework/N.h"
#include "platform/Basico.h"
#include "platform/Dialogs.h"

// A list box: its captions in order and the selected position (-1: none).
// Setting the selection through Seleccionar runs the list's click handler, also
// when the position does not change; a position outside the list selects nothing.
struct tControlLista {
    std::vector<std::string> Elementos;
    int16_t ListIndex = -1;
    std::function<void()> Click;

    void Seleccionar(int16_t posicion);
    void Vaciar();
};

// A check box: 0 clear, 1 ticked.
struct tControlCasilla {
    std::string Titulo;
    int16_t Valor = 0;
};

// A file list bound to a folder: every file in it but hidden ones, sorted by name.
struct tControlListaArchivos {
    std::string Carpeta;  // with a trailing "/"
    std::vector<std::string> Archivos;
    int16_t ListIndex = -1;

    // Reads the folder again; the selection stays on the same name when it is still there.
    void Refrescar();
    // The selected file's name (name and extension, no folder); "" when none.
    std::string NombreArchivo() const;
    // Selects the entry with that name; false when the list does not hold it.
    bool SeleccionarNombre(const std::string& nombre);
};

// A command button as the views show it: its control name, its index in a control
// array (-1 for a single button), its caption and what a click does.
struct tControlBoton {
    std::string Nombre;
    int16_t Indice = -1;
    std::string Titulo;
    std::function<void()> Click;
};

// A fixed caption of the window (headings and the labels above the boxes).
struct tControlEtiqueta {
    std::string Nombre;
    std::string Titulo;
};

class clsMenuDelEditor {
public:
    explicit clsMenuDelEditor(bool mini);
    clsMenuDelEditor(const clsMenuDelEditor&) = delete;
    clsMenuDelEditor& operator=(const clsMenuDelEditor&) = delete;

    // ---- The window ----
    const bool EsMini;          // the second, narrower window
    std::string Caption;        // "Level Editor" or "MiniEditorGra"
    int32_t AnchoCliente;       // 584 or 204
    int32_t AltoCliente;        // 690 or 720
    int32_t Left = 0;
    int32_t Top = 0;
    bool Abierta = false;       // created and shown

    // Creates the window when closed (its opening set-up runs) or brings it forward.
    void Mostrar();
    // Closes the window; the next Mostrar opens it afresh. N::Nivel is not touched.
    void Cerrar();
    // The opening set-up: place, file list folder, the seven lists filled, boxes reset.
    void Form_Load();
    // Restores the start values (closed, every control as designed).
    void Reiniciar();

    // ---- File block ----
    std::string txtNombreArchivo;
    tControlCasilla chkMuestraPareja;
    tControlListaArchivos flbNiveles;

    // ---- The seven field panels (index boxes first, the value box last) ----
    tControlLista lstConGeneral;
    std::string txtConGeneralValor;
    tControlLista lstConCaminos;
    std::array<std::string, 3> txtConCaminos;   // path, vertex, value
    tControlLista lstConOlas;
    std::array<std::string, 2> txtConOlas;      // wave, value
    tControlLista lstGraGeneral;
    std::string txtGraGeneralValor;
    tControlLista lstGraFijos;
    std::array<std::string, 2> txtGraFijos;     // object, value
    tControlLista lstGraMoviles;
    std::array<std::string, 3> txtGraMoviles;   // layer, object, value
    tControlLista lstGraBaldosas;
    std::array<std::string, 4> txtGraBaldosas;  // path, side, tile, value

    // ---- Tool boxes ----
    std::string txtConCaminosInc;
    tControlCasilla chkConCaminosMoverTodos;
    std::string txtGraEpisodioBase;
    std::string txtGraFijosInc;
    std::string txtGraMovilesInc;
    tControlCasilla chkGraMovilesMoverTodos;

    // ---- Counters (refreshed by Timer1 every 50 ms) ----
    std::string lblNumCar;
    std::string lblNumAguaPosible;
    bool Timer1Habilitado = true;
    static constexpr int32_t Timer1Intervalo = 50;

    // ---- The window's fixed captions, for the views ----
    std::vector<tControlEtiqueta> Etiquetas;

    // ---- Every command button of this window, for the views ----
    std::vector<tControlBoton> Botones;
    // The button of that control name and index; nullptr when this window has none.
    const tControlBoton* Boton(const std::string& nombre, int16_t indice = -1) const;

    // ---- File and test operations ----
    void cmdActualizarFLB_Click();
    void cmdCargar_Click();
    void cmdGuardar_Click();
    void cmdNuevoNivel_Click();
    void cmdExplorarCarpeta_Click();
    void cmdProbar_Click();
    void Command7_Click();  // "MiniEditor Gráfico": opens the second window

    // ---- Field panels: showing a field (list clicks), storing it (OK buttons) ----
    void lstConGeneral_Click();
    void lstConCaminos_Click();
    void lstConOlas_Click();
    void lstGraGeneral_Click();
    void lstGraFijos_Click();
    void lstGraMoviles_Click();
    void lstGraBaldosas_Click();
    void cmdConGeneralOK_Click();
    void cmdConCaminosOK_Click();
    void Command1_Click();  // the waves' OK
    void cmdGraGeneralOK_Click();
    void cmdGraFijosOK_Click();
    void cmdGraMovilesOK_Click();
    void cmdGraBaldosaOK_Click();
    void Timer1_Timer();

    // ---- Path tools ----
    void cmdConCaminosNumCamino_Click(int16_t Index);
    void cmdConCaminosRecto_Click();
    void cmdConCaminosCurvarArriba_Click();
    void cmdConCaminosCurvarAbajo_Click();
    void Command5_Click();  // deep bend up
    void Command6_Click();  // deep bend down
    void cmdConCaminosRandom_Click();  // gentle roughening
    void Command4_Click();             // strong roughening
    void cmdConCaminosMover_Click(int16_t Index);

    // ---- Decoration, tile and ground tools ----
    void cmdGraGeneralRGBs_Click(int16_t Index);
    void cmdGraEpisodioBase_Click();
    void cmdGraFijosMover_Click(int16_t Index);
    void cmdGraMovilesMover_Click(int16_t Index);
    void Command3_Click();  // tile design fill

    // ---- Generators ----
    // Dresses N::Nivel for an episode. False (with Error set) when a decoration image
    // of its lists cannot be measured; the level then holds what was done so far.
    bool GenerarDecoradoEpisodio(int16_t& episodio);
    // "Crear Niveles Base": the 75 base levels into NivelesTemp. False (with Error set,
    // after a message box) when the template cannot be read or a level not made.
    bool cmdCrearNivelesBase_Click();

    // ---- Batch tools and presets (first window; the second has only Command2) ----
    // "Modificar parte conceptual": new titles, pair hint, waves, colours, water and
    // stars for the 75 levels E00L00 to E14L04 in NivelesTemp, their looks kept.
    void Command8_Click();
    // "Cambiar AguaNecesaria": each of the 75 levels needs its possible water, less
    // a fixed margin for 18 of them.
    void Command9_Click();
    // "Define HighScores": the high-score table reset to its fixed list and saved.
    void Command10_Click();
    // "Command2": the level under edit becomes the hardest preset, "el mas dificil".
    void Command2_Click();

    // How many times the window was asked to show (opened or brought forward); the
    // views bring the window forward when it changes. Never reset.
    int32_t PeticionesMostrar = 0;

    // The last fault of a generator, for the tools that run them without a person.
    std::string Error;

    // The editor's folder: the program folder followed by "NivelesTemp/".
    static std::string CarpetaNiveles();

private:
    void CrearBotones();
    void PrepararPrueba();
    void LlenarListas();
    void EnlazarListas();
    bool AccesoCaminos(int16_t& camino, int16_t& vertice);
    bool LeerCaminoHerramientas(int16_t& camino);
    void Curvar(const int16_t (&perfil)[7], int16_t signo);
    void Rugosidad(int16_t ancho);
    bool MedirImagen(int16_t id, float& ancho, float& alto);
    bool ColocarMoviles(const std::vector<int16_t>& lista);
};

extern clsMenuDelEditor frmMenuDelEditor;
extern clsMenuDelEditor frmMenuDelEditorMiniGra;

namespace mEditor {
// Closes both windows and restores their controls (tests start clean).
void Reiniciar();
// The editor's questions and notices: an OK box (silent when no dialogs are
// installed) and a Yes/No box (no dialogs answers No).
void Aviso(const std::string& texto, plat::IconoMensaje icono = plat::IconoMensaje::Ninguno);
bool Pregunta(const std::string& texto);
// The level of a file as long as a level at least; empty when the file is missing,
// unreadable or shorter (the editor never fills a short file with zeros).
std::optional<tNivel> LeerNivelEntero(const std::string& ruta);
// The water a level's pairs can yield: over waves 0 to NumOlaMax and all four
// paths, active or not, 2 per normal pair and 4 per princess pair.
int32_t AguaPosible(const tNivel& nivel);

// ---- Rules of the base levels, shared by the generator and the batch tools ----
// Whether n is one of the list.
bool EnLista(int n, std::initializer_list<int> lista);
// The name of an episode that ends each level's title.
const char* NombreEpisodio(int episodio);
// The colour count (NumColorMax) of level l of episode e.
int16_t ColoresBase(int episodio, int nivel);
// The bonus stars of wave 0 of level number n (5 e + l) over `total` pairs: the
// slots each rule names, one draw per slot; the other slots are left alone.
void EstrellasOla0(tOla& ola, int32_t total, int n);
// Every tile of the level drawn from one design: image base + 1 to base + 7, one draw
// per tile (path, side, tile in order).
void BaldosasDeDiseno(tNivel& nivel, int32_t base);
}  // namespace mEditor
