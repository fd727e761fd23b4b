/*
 * Builds, for each editor form, the window description the platform editor view draws, and keeps
 * the view's windows in step with the forms. Two static plans map control names to rectangles, one
 * plan per window. Describir walks the form's labels, boxes, lists, check boxes and buttons,
 * places each one by name through Lugar, and binds it to the form's fields by pointer and to its
 * handlers by lambdas that capture the form. Pasada, hooked into the main loop by Instalar, runs
 * Sincronizar for both forms around the view's own pass, and the Vista records decide when a
 * window must be shown again. Because of those pointers and captures, a form must outlive every
 * description made from it.
 */
#include "editor/mVentanasEditor.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <map>
#include <string>

#include "editor/frmMenuDelEditor.h"
#include "editor/mBotonesDesarrollo.h"
#include "engine/frmKRSEWindow.h"
#include "engine/mKRSE.h"
#include "platform/Plataforma.h"

namespace mVentanasEditor {

namespace {

using plat::ControlEditor;
using Tipo = plat::ControlEditor::Tipo;

// A control's rectangle in client pixels: left, top, width and height, not right and bottom.
struct Caja {
    int32_t Left, Top, Width, Height;
};

using Plano = std::map<std::string, Caja>;

// Where each control of the first window stands (pixels at 96 dots per inch).
// Keys are control names, with "(i)" for the elements of a control array.
const Plano& PlanoEditor() {
    // Built once on first use by the immediately invoked lambda; every later call returns the same
    // map.
    static const Plano plano = [] {
        Plano p;
        // Conceptual half, left column; the path tools beside "Caminos" (y 136 to 233), left
        // of the batch tools' column at x 440, each caption in one line of the window's font.
        p["lblParteConceptual"] = {4, 0, 176, 16};
        p["lblConGeneral"] = {4, 16, 176, 16};
        p["lstConGeneral"] = {4, 32, 176, 66};
        p["txtConGeneralValor"] = {4, 100, 136, 18};
        p["cmdConGeneralOK"] = {144, 100, 36, 18};
        p["lblNumAguaPosible"] = {184, 58, 124, 32};
        p["lblNumCar"] = {184, 100, 80, 18};
        p["lblConCaminos"] = {4, 120, 176, 16};
        p["lstConCaminos"] = {4, 136, 176, 56};
        p["lblConCaminosCuadros"] = {4, 194, 176, 16};
        p["txtConCaminos(0)"] = {4, 210, 28, 18};
        p["txtConCaminos(1)"] = {36, 210, 28, 18};
        p["txtConCaminos(2)"] = {68, 210, 72, 18};
        p["cmdConCaminosOK"] = {144, 210, 36, 18};
        // The four path-number buttons sit 22 pixels apart. Element 0 is at x 184 and element 3 at
        // x 250, ending at 270, just before cmdConCaminosRecto at 274.
        for (int i = 0; i < 4; ++i) p["cmdConCaminosNumCamino(" + std::to_string(i) + ")"] = {184 + 22 * i, 136, 20, 18};
        p["cmdConCaminosRecto"] = {274, 136, 36, 18};
        p["cmdConCaminosRandom"] = {312, 136, 62, 18};
        p["Command4"] = {376, 136, 63, 18};
        p["cmdConCaminosCurvarArriba"] = {184, 158, 72, 18};
        p["Command5"] = {258, 158, 30, 18};
        p["cmdConCaminosCurvarAbajo"] = {292, 158, 72, 18};
        p["Command6"] = {366, 158, 30, 18};
        p["cmdConCaminosMover(0)"] = {206, 180, 20, 17};
        p["cmdConCaminosMover(3)"] = {184, 198, 20, 17};
        p["txtConCaminosInc"] = {206, 198, 20, 17};
        p["cmdConCaminosMover(1)"] = {228, 198, 20, 17};
        p["cmdConCaminosMover(2)"] = {206, 216, 20, 17};
        p["chkConCaminosMoverTodos"] = {228, 177, 211, 18};
        p["lblConOlas"] = {4, 236, 296, 16};
        p["lstConOlas"] = {4, 252, 296, 240};
        p["lblConOlasCuadros"] = {4, 496, 176, 16};
        p["txtConOlas(0)"] = {4, 512, 28, 18};
        p["txtConOlas(1)"] = {36, 512, 100, 18};
        p["Command1"] = {140, 512, 36, 18};
        // Top middle.
        p["Command7"] = {184, 2, 120, 20};
        p["chkMuestraPareja"] = {184, 26, 120, 18};
        // File block, top right, with its column of buttons at the right edge.
        p["txtNombreArchivo"] = {312, 2, 200, 18};
        p["flbNiveles"] = {312, 22, 200, 48};
        p["cmdActualizarFLB"] = {312, 72, 64, 18};
        p["cmdExplorarCarpeta"] = {380, 72, 56, 18};
        p["cmdNuevoNivel"] = {516, 2, 64, 18};
        p["cmdCargar"] = {516, 22, 64, 18};
        p["cmdGuardar"] = {516, 42, 64, 18};
        p["cmdProbar"] = {516, 62, 64, 18};
        // Generators and batch tools under it (x 440 to 580, y 88 to 182).
        p["cmdCrearNivelesBase"] = {440, 88, 140, 18};
        p["Command8"] = {440, 107, 140, 18};
        p["Command9"] = {440, 126, 140, 18};
        p["Command10"] = {440, 145, 140, 18};
        p["Command2"] = {440, 164, 140, 18};
        // Graphic half, right column.
        p["lblParteGrafica"] = {304, 196, 130, 16};
        p["lblGraGeneral"] = {304, 212, 150, 16};
        p["lstGraGeneral"] = {304, 228, 150, 56};
        p["txtGraGeneralValor"] = {304, 286, 100, 18};
        p["cmdGraGeneralOK"] = {408, 286, 36, 18};
        // The three colour buttons stack 20 pixels apart, at y 212, 232 and 252.
        for (int i = 0; i < 3; ++i) p["cmdGraGeneralRGBs(" + std::to_string(i) + ")"] = {460, 212 + 20 * i, 80, 18};
        p["txtGraEpisodioBase"] = {460, 274, 24, 18};
        p["cmdGraEpisodioBase"] = {460, 294, 120, 18};
        p["lblGraFijos"] = {304, 316, 150, 16};
        p["lstGraFijos"] = {304, 332, 200, 44};
        p["lblGraFijosCuadros"] = {304, 378, 200, 16};
        p["txtGraFijos(0)"] = {304, 394, 28, 18};
        p["txtGraFijos(1)"] = {336, 394, 72, 18};
        p["cmdGraFijosOK"] = {412, 394, 36, 18};
        p["cmdGraFijosMover(0)"] = {532, 332, 20, 17};
        p["cmdGraFijosMover(3)"] = {510, 350, 20, 17};
        p["txtGraFijosInc"] = {532, 350, 20, 17};
        p["cmdGraFijosMover(1)"] = {554, 350, 20, 17};
        p["cmdGraFijosMover(2)"] = {532, 368, 20, 17};
        p["lblGraMoviles"] = {304, 418, 150, 16};
        p["lstGraMoviles"] = {304, 434, 200, 44};
        p["lblGraMovilesCuadros"] = {304, 480, 200, 16};
        p["txtGraMoviles(0)"] = {304, 496, 28, 18};
        p["txtGraMoviles(1)"] = {336, 496, 28, 18};
        p["txtGraMoviles(2)"] = {368, 496, 72, 18};
        p["cmdGraMovilesOK"] = {444, 496, 36, 18};
        p["cmdGraMovilesMover(0)"] = {532, 434, 20, 17};
        p["cmdGraMovilesMover(3)"] = {510, 452, 20, 17};
        p["txtGraMovilesInc"] = {532, 452, 20, 17};
        p["cmdGraMovilesMover(1)"] = {554, 452, 20, 17};
        p["cmdGraMovilesMover(2)"] = {532, 470, 20, 17};
        p["chkGraMovilesMoverTodos"] = {304, 518, 200, 18};
        p["lblGraBaldosas"] = {304, 542, 150, 16};
        p["lstGraBaldosas"] = {304, 558, 276, 30};
        p["lblGraBaldosasCuadros"] = {304, 590, 276, 16};
        p["txtGraBaldosas(0)"] = {304, 606, 28, 18};
        p["txtGraBaldosas(1)"] = {336, 606, 28, 18};
        p["txtGraBaldosas(2)"] = {368, 606, 28, 18};
        p["txtGraBaldosas(3)"] = {400, 606, 72, 18};
        p["cmdGraBaldosaOK"] = {476, 606, 36, 18};
        p["Command3"] = {304, 630, 176, 18};
        return p;
    }();
    return plano;
}

// The second, narrow window: file block, paths, fixed and moving decorations.
// Every other control stands 432 pixels further right than in the first window,
// outside the client area.
const Plano& PlanoMini() {
    // Only the controls listed here fall inside this window. Every other key falls through to
    // Lugar's shifted first-window place.
    static const Plano plano = [] {
        Plano p;
        p["cmdNuevoNivel"] = {2, 2, 48, 18};
        p["cmdCargar"] = {52, 2, 48, 18};
        p["cmdGuardar"] = {102, 2, 48, 18};
        p["cmdProbar"] = {152, 2, 48, 18};
        p["txtNombreArchivo"] = {2, 24, 198, 18};
        p["flbNiveles"] = {2, 44, 198, 80};
        p["cmdActualizarFLB"] = {2, 126, 97, 18};
        p["cmdExplorarCarpeta"] = {103, 126, 97, 18};
        p["lblConCaminos"] = {2, 150, 198, 16};
        p["lstConCaminos"] = {2, 166, 198, 56};
        p["lblConCaminosCuadros"] = {2, 224, 198, 16};
        p["txtConCaminos(0)"] = {2, 240, 28, 18};
        p["txtConCaminos(1)"] = {32, 240, 28, 18};
        p["txtConCaminos(2)"] = {62, 240, 96, 18};
        p["cmdConCaminosOK"] = {162, 240, 38, 18};
        // Here the path-number buttons are 24 pixels apart, at x 2, 26, 50 and 74. The last ends
        // at 96, before cmdConCaminosRecto at 100.
        for (int i = 0; i < 4; ++i) p["cmdConCaminosNumCamino(" + std::to_string(i) + ")"] = {2 + 24 * i, 262, 22, 18};
        p["cmdConCaminosRecto"] = {100, 262, 100, 18};
        p["cmdConCaminosRandom"] = {2, 282, 97, 18};
        p["Command4"] = {103, 282, 97, 18};
        p["cmdConCaminosCurvarArriba"] = {2, 302, 72, 18};
        p["Command5"] = {76, 302, 24, 18};
        p["cmdConCaminosCurvarAbajo"] = {102, 302, 72, 18};
        p["Command6"] = {176, 302, 24, 18};
        p["cmdConCaminosMover(0)"] = {24, 324, 20, 17};
        p["cmdConCaminosMover(3)"] = {2, 342, 20, 17};
        p["txtConCaminosInc"] = {24, 342, 20, 17};
        p["cmdConCaminosMover(1)"] = {46, 342, 20, 17};
        p["cmdConCaminosMover(2)"] = {24, 360, 20, 17};
        p["chkConCaminosMoverTodos"] = {72, 324, 128, 36};
        p["lblGraFijos"] = {2, 386, 198, 16};
        p["lstGraFijos"] = {2, 402, 198, 44};
        p["lblGraFijosCuadros"] = {2, 448, 198, 16};
        p["txtGraFijos(0)"] = {2, 464, 28, 18};
        p["txtGraFijos(1)"] = {32, 464, 96, 18};
        p["cmdGraFijosOK"] = {132, 464, 38, 18};
        p["cmdGraFijosMover(0)"] = {24, 486, 20, 17};
        p["cmdGraFijosMover(3)"] = {2, 504, 20, 17};
        p["txtGraFijosInc"] = {24, 504, 20, 17};
        p["cmdGraFijosMover(1)"] = {46, 504, 20, 17};
        p["cmdGraFijosMover(2)"] = {24, 522, 20, 17};
        p["lblGraMoviles"] = {2, 546, 198, 16};
        p["lstGraMoviles"] = {2, 562, 198, 44};
        p["lblGraMovilesCuadros"] = {2, 608, 198, 16};
        p["txtGraMoviles(0)"] = {2, 624, 28, 18};
        p["txtGraMoviles(1)"] = {32, 624, 28, 18};
        p["txtGraMoviles(2)"] = {62, 624, 96, 18};
        p["cmdGraMovilesOK"] = {162, 624, 38, 18};
        p["cmdGraMovilesMover(0)"] = {24, 646, 20, 17};
        p["cmdGraMovilesMover(3)"] = {2, 664, 20, 17};
        p["txtGraMovilesInc"] = {24, 664, 20, 17};
        p["cmdGraMovilesMover(1)"] = {46, 664, 20, 17};
        p["cmdGraMovilesMover(2)"] = {24, 682, 20, 17};
        p["chkGraMovilesMoverTodos"] = {72, 646, 128, 36};
        return p;
    }();
    return plano;
}

// Builds a control's plan key; a negative index means a plain control. So ("cmdCargar", -1) gives
// "cmdCargar" and ("txtConCaminos", 2) gives "txtConCaminos(2)".
std::string Clave(const std::string& nombre, int16_t indice) {
    return indice < 0 ? nombre : nombre + "(" + std::to_string(indice) + ")";
}

// The place of a control in a form's window. A control missing from the plan
// (none should be) goes below the last row, so it is still reachable.
Caja Lugar(const clsMenuDelEditor& forma, const std::string& clave) {
    if (forma.EsMini) {
        const Plano& mini = PlanoMini();
        if (auto it = mini.find(clave); it != mini.end()) return it->second;
        // A control missing from the mini plan takes its place from frmMenuDelEditor's lookup. So
        // a control absent from both plans lands below that form's last row, then shifted right.
        Caja c = Lugar(frmMenuDelEditor, clave);  // the first window's place, beyond the client area
        c.Left += 432;
        return c;
    }
    const Plano& plano = PlanoEditor();
    if (auto it = plano.find(clave); it != plano.end()) return it->second;
    // Example: with AltoCliente 600 an unplanned control sits at top 578, leaving its 18-pixel
    // height plus 4 pixels to the bottom edge.
    return {4, forma.AltoCliente - 22, 200, 18};
}

// Only the class, name and rectangle are set here; each caller adds the bindings its kind of
// control needs.
ControlEditor Control(const clsMenuDelEditor& forma, Tipo tipo, const std::string& clave) {
    ControlEditor c;
    c.Clase = tipo;
    c.Nombre = clave;
    Caja caja = Lugar(forma, clave);
    c.Left = caja.Left;
    c.Top = caja.Top;
    c.Width = caja.Width;
    c.Height = caja.Height;
    return c;
}

void CajaTexto(plat::VentanaEditor& v, clsMenuDelEditor& f, const std::string& clave, std::string& texto) {
    ControlEditor c = Control(f, Tipo::CajaTexto, clave);
    // The view edits the form's string directly through this pointer, so the string must stay in
    // place while the view holds the control.
    c.Texto = &texto;
    v.Controles.push_back(std::move(c));
}

void Casilla(plat::VentanaEditor& v, clsMenuDelEditor& f, const std::string& clave, tControlCasilla& casilla) {
    ControlEditor c = Control(f, Tipo::Casilla, clave);
    c.Titulo = casilla.Titulo;
    // The caption is copied, but the value is bound by pointer, so a tick in the view lands in the
    // form's field.
    c.Valor = &casilla.Valor;
    v.Controles.push_back(std::move(c));
}

void Lista(plat::VentanaEditor& v, clsMenuDelEditor& f, const std::string& clave, tControlLista& lista) {
    ControlEditor c = Control(f, Tipo::Lista, clave);
    c.Elementos = &lista.Elementos;
    c.Indice = &lista.ListIndex;
    // A selection from the view goes through the list's own Seleccionar rather than a plain write
    // to ListIndex.
    c.Seleccionar = [&lista](int16_t pos) { lista.Seleccionar(pos); };
    v.Controles.push_back(std::move(c));
}

// Unlike the fixed labels in Describir, whose caption is copied once, this label reads the form's
// string through a pointer, so later changes to it show.
void EtiquetaViva(plat::VentanaEditor& v, clsMenuDelEditor& f, const std::string& clave, std::string& texto) {
    ControlEditor c = Control(f, Tipo::Etiqueta, clave);
    c.Texto = &texto;
    v.Controles.push_back(std::move(c));
}

// Holds what the view was last given for one window: whether it was shown, and the form's
// PeticionesMostrar count at that time.
struct Vista {
    bool Abierta = false;
    int32_t Peticiones = 0;
};
// Index 0 follows frmMenuDelEditor and index 1 follows frmMenuDelEditorMiniGra.
Vista vistas[2];

int32_t IdDe(const clsMenuDelEditor& forma) { return forma.EsMini ? ID_MINI_EDITOR : ID_EDITOR; }

void Sincronizar(clsMenuDelEditor& forma, Vista& vista) {
    // The view pointer is not checked here; Pasada returns before calling this when there is no
    // view.
    plat::EditorUI* ui = plat::S().editor;
    const int32_t id = IdDe(forma);
    if (!forma.Abierta) {
        // A closed form drops the view's window if one is open and clears Abierta, so reopening
        // the form builds a fresh description.
        if (ui->Abierta(id)) ui->Cerrar(id);
        vista.Abierta = false;
        return;
    }
    // A window that opened, opened afresh, or was asked to come forward.
    if (!ui->Abierta(id) || !vista.Abierta || vista.Peticiones != forma.PeticionesMostrar) {
        // The window is shown from a description of the form's current state. The request count is
        // recorded so the same request does not show the window again on the next pass.
        ui->Mostrar(Describir(forma));
        vista.Abierta = true;
        vista.Peticiones = forma.PeticionesMostrar;
    }
}

// The windowed render window's developer buttons on the screen, and the render
// window itself: the editor windows stand clear of the buttons where they can.
void Vecindad(plat::VentanaEditor& v) {
    plat::Display* p = plat::S().pantalla;
    // The clearances are set only when the render window is open in video mode 1 or 2. Otherwise
    // Despejar and Vecina keep the description's defaults.
    if (!p || !p->VentanaRenderAbierta() || (mKRSE::ModoVideo != 1 && mKRSE::ModoVideo != 2)) return;
    const RECT imagen = p->RectRenderEnPantalla();
    // Starts inverted so the first button's edges replace every side. After the loop, b bounds all
    // five buttons in render-window coordinates.
    RECT b{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
    for (const plat::ControlSuperpuesto* c : {&frmKRSEWindow::Command1, &frmKRSEWindow::Command2, &frmKRSEWindow::Command3,
                                             &frmKRSEWindow::Command4, &frmKRSEWindow::Command7}) {
        b.Left = std::min(b.Left, c->Left);
        b.Top = std::min(b.Top, c->Top);
        b.Right = std::max(b.Right, c->Left + c->Width);
        b.Bottom = std::max(b.Bottom, c->Top + c->Height);
    }
    // Shifts the button bounds by the render window's screen position. Example: buttons spanning
    // 10,5 to 90,25 in a render window at 100,200 give 110,205 to 190,225.
    v.Despejar = {imagen.Left + b.Left, imagen.Top + b.Top, imagen.Left + b.Right, imagen.Top + b.Bottom};
    v.Vecina = p->RectFormulario();
}

}  // namespace

plat::VentanaEditor Describir(clsMenuDelEditor& f) {
    plat::VentanaEditor v;
    v.Id = IdDe(f);
    v.Titulo = f.Caption;
    v.Ancho = f.AnchoCliente;
    v.Alto = f.AltoCliente;
    v.Left = f.Left;
    v.Top = f.Top;
    // A disabled timer is passed on as an interval of 0.
    v.IntervaloTimerMs = f.Timer1Habilitado ? static_cast<uint32_t>(clsMenuDelEditor::Timer1Intervalo) : 0;
    v.Timer = [&f] {
        // Open and enabled are checked again at each tick, because either can change after the
        // description was made.
        if (f.Abierta && f.Timer1Habilitado) f.Timer1_Timer();
    };
    // Closing the window runs the form's own Cerrar, so the form rather than the view handles the
    // close.
    v.AlCerrar = [&f] { f.Cerrar(); };
    Vecindad(v);

    // Fixed labels get their caption copied once; lblNumCar and lblNumAguaPosible below are bound
    // live instead.
    for (const tControlEtiqueta& e : f.Etiquetas) {
        ControlEditor c = Control(f, Tipo::Etiqueta, e.Nombre);
        c.Titulo = e.Titulo;
        v.Controles.push_back(std::move(c));
    }
    EtiquetaViva(v, f, "lblNumCar", f.lblNumCar);
    EtiquetaViva(v, f, "lblNumAguaPosible", f.lblNumAguaPosible);

    CajaTexto(v, f, "txtNombreArchivo", f.txtNombreArchivo);
    {
        ControlEditor c = Control(f, Tipo::ListaArchivos, "flbNiveles");
        c.Elementos = &f.flbNiveles.Archivos;
        c.Indice = &f.flbNiveles.ListIndex;
        // A position outside the file list clears the selection to -1 instead of being stored.
        c.Seleccionar = [&f](int16_t pos) {
            f.flbNiveles.ListIndex =
                (pos >= 0 && pos < static_cast<int32_t>(f.flbNiveles.Archivos.size())) ? pos : int16_t{-1};
        };
        v.Controles.push_back(std::move(c));
    }
    Casilla(v, f, "chkMuestraPareja", f.chkMuestraPareja);

    Lista(v, f, "lstConGeneral", f.lstConGeneral);
    CajaTexto(v, f, "txtConGeneralValor", f.txtConGeneralValor);
    Lista(v, f, "lstConCaminos", f.lstConCaminos);
    for (int16_t i = 0; i < 3; ++i) CajaTexto(v, f, Clave("txtConCaminos", i), f.txtConCaminos[i]);
    Lista(v, f, "lstConOlas", f.lstConOlas);
    for (int16_t i = 0; i < 2; ++i) CajaTexto(v, f, Clave("txtConOlas", i), f.txtConOlas[i]);
    Lista(v, f, "lstGraGeneral", f.lstGraGeneral);
    CajaTexto(v, f, "txtGraGeneralValor", f.txtGraGeneralValor);
    Lista(v, f, "lstGraFijos", f.lstGraFijos);
    for (int16_t i = 0; i < 2; ++i) CajaTexto(v, f, Clave("txtGraFijos", i), f.txtGraFijos[i]);
    Lista(v, f, "lstGraMoviles", f.lstGraMoviles);
    for (int16_t i = 0; i < 3; ++i) CajaTexto(v, f, Clave("txtGraMoviles", i), f.txtGraMoviles[i]);
    Lista(v, f, "lstGraBaldosas", f.lstGraBaldosas);
    for (int16_t i = 0; i < 4; ++i) CajaTexto(v, f, Clave("txtGraBaldosas", i), f.txtGraBaldosas[i]);

    CajaTexto(v, f, "txtConCaminosInc", f.txtConCaminosInc);
    Casilla(v, f, "chkConCaminosMoverTodos", f.chkConCaminosMoverTodos);
    CajaTexto(v, f, "txtGraEpisodioBase", f.txtGraEpisodioBase);
    CajaTexto(v, f, "txtGraFijosInc", f.txtGraFijosInc);
    CajaTexto(v, f, "txtGraMovilesInc", f.txtGraMovilesInc);
    Casilla(v, f, "chkGraMovilesMoverTodos", f.chkGraMovilesMoverTodos);

    // Each button takes its plan key from its name and index, so button arrays match the "(i)"
    // keys. The form's Click handler is copied into the control.
    for (const tControlBoton& b : f.Botones) {
        ControlEditor c = Control(f, Tipo::Boton, Clave(b.Nombre, b.Indice));
        c.Titulo = b.Titulo;
        c.Click = b.Click;
        v.Controles.push_back(std::move(c));
    }
    return v;
}

void Pasada() {
    plat::EditorUI* ui = plat::S().editor;
    // Without an installed editor view, neither form is synchronised.
    if (!ui) return;
    Sincronizar(frmMenuDelEditor, vistas[0]);
    Sincronizar(frmMenuDelEditorMiniGra, vistas[1]);
    ui->Pasada();
    // A handler run in this pass may have closed a form (a test play) or opened one.
    Sincronizar(frmMenuDelEditor, vistas[0]);
    Sincronizar(frmMenuDelEditorMiniGra, vistas[1]);
}

void Reiniciar() {
    // With both records cleared, the next Sincronizar of an open form shows its window again,
    // whatever the request count.
    vistas[0] = Vista{};
    vistas[1] = Vista{};
}

void Instalar() {
    mBotonesDesarrollo::InstalarManejadores();
    mKRSE::Ganchos.VentanasHerramienta = &Pasada;
}

}  // namespace mVentanasEditor
