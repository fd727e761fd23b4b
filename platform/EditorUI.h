// The level editor's tool windows: each one a window of its own beside the render
// window, drawn from a description of its controls.
//
// The editor describes a window as a list of controls bound to its own data (the
// text of a box, the tick of a check box, the items and selection of a list) and
// to its handlers. The view only draws those controls and reports what the
// designer does through the handlers; it never changes the editor's data in any
// other way. Texts are Windows-1252.
//
// Positions and sizes are pixels of the window's client area at 96 dots per inch;
// a view scales the whole layout only where its texts would otherwise be too small
// to read (a desktop of many more dots per inch), and places the window as
// ColocarVentana says.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/Basico.h"

namespace plat {

struct ControlEditor {
    enum class Tipo : uint8_t {
        Etiqueta,       // a caption: Titulo, or the live text *Texto when given (may hold CR LF)
        Boton,          // a command button: Titulo; Click when pressed
        CajaTexto,      // a text box editing *Texto
        Casilla,        // a check box: Titulo beside it; *Valor 0 or 1
        Lista,          // a list box: *Elementos, selection *Indice (-1 none); Seleccionar(pos) on a pick
        ListaArchivos,  // a file list: the same as a list box, over the files of a folder
    };
    Tipo Clase = Tipo::Etiqueta;
    std::string Nombre;  // the control's name in the editor (also what a view tells controls apart by)
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Width = 0;
    int32_t Height = 0;
    std::string Titulo;
    std::string* Texto = nullptr;
    int16_t* Valor = nullptr;
    const std::vector<std::string>* Elementos = nullptr;
    const int16_t* Indice = nullptr;
    std::function<void()> Click;
    std::function<void(int16_t)> Seleccionar;
};

struct VentanaEditor {
    int32_t Id = 0;          // one window per id
    std::string Titulo;      // the caption
    int32_t Ancho = 0;       // client area
    int32_t Alto = 0;
    int32_t Left = 0;        // place of the window on the screen, at 96 dots per inch
    int32_t Top = 0;
    std::vector<ControlEditor> Controles;
    // The window's timer: Timer runs every IntervaloTimerMs while the window is open
    // (0: no timer). It is polled between two passes of the game's loop.
    uint32_t IntervaloTimerMs = 0;
    std::function<void()> Timer;
    // The designer closed the window with its close box. The view has closed it by then.
    std::function<void()> AlCerrar;
    // On the screen, in screen pixels (all zero: none): what the window must leave
    // in sight where the desktop has room (the render window's developer buttons),
    // and the window it may stand beside (the render window, frame included).
    RECT Despejar{};
    RECT Vecina{};
};

// Where a view puts a window: its frame's outer rectangle and its client area's
// scale. `escritorio` is the desktop's usable area, `marco` the window frame's
// thickness on each side (Left, Top, Right, Bottom) and `escalaTexto` how many
// screen pixels the desktop needs for one pixel at 96 dots per inch to read well.
// The layout keeps its own size (scale 1) unless escalaTexto is 1.25 or more, and
// is never scaled beyond what fits the desktop. The window takes the first of these
// places that lies wholly on the desktop and leaves Despejar uncovered: its own
// (Left, Top, the frame's top-left corner); beside Vecina, on the right, at its
// own height; at its own Left just below Despejar. With none of them it takes its
// own place moved onto the desktop.
struct LugarVentana {
    RECT Marco;      // the frame's outer rectangle on the screen
    float Escala;    // screen pixels per layout pixel
};
LugarVentana ColocarVentana(const VentanaEditor& v, const RECT& escritorio, const RECT& marco, float escalaTexto);

class EditorUI {
public:
    virtual ~EditorUI() = default;
    // Opens the window described; a window of that id that is open already is only
    // brought forward, its description kept.
    virtual void Mostrar(const VentanaEditor& ventana) = 0;
    // Closes the window of that id (nothing when it is not open).
    virtual void Cerrar(int32_t id) = 0;
    virtual bool Abierta(int32_t id) = 0;
    // Once per pass of the game's loop: hands each open window its input, runs the
    // timers that fell due and redraws the windows. The handlers a window calls run
    // here, after its drawing, one at a time; they may open modal boxes or close windows.
    virtual void Pasada() = 0;
};

}  // namespace plat
