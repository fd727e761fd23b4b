// The display: the render window the game is presented in, the start-up choice
// window, the desktop, the pointer and cursor, and the events of the windows.
//
// Coordinates: "screen" pixels have their origin at the top-left corner of the
// desktop; "client" pixels at the top-left corner of a window's inner area; the
// render window holds a picture area ("visual") and inside it the render picture
// ("render"), where the 800x600 back buffer is presented. The render picture's
// rectangle is given relative to the visual area, the visual area's relative to
// the client area. Right and bottom are exclusive.
//
// Events (keys, typed characters, mouse buttons, double-clicks, close requests,
// timers, control clicks) are delivered only inside DoEvents(), on the calling
// thread, to the handler installed with FijarManejador().
#pragma once

#include <bitset>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/Basico.h"

namespace plat {

// A display mode (bits per pixel as the display reports them).
struct ModoPantalla {
    int32_t Ancho = 0;
    int32_t Alto = 0;
    int32_t Bits = 0;
    bool operator==(const ModoPantalla&) const = default;
};

// The windows that deliver events.
enum class Ventana : uint8_t {
    Ninguna = 0,
    Render = 1,     // the render window (windowed or full screen)
    ModoVideo = 2,  // the start-up choice window
};

enum class TipoEvento : uint8_t {
    TeclaAbajo,      // Tecla, Shift
    TeclaArriba,     // Tecla, Shift
    Caracter,        // Caracter
    RatonAbajo,      // Boton, Shift, X, Y
    RatonArriba,     // Boton, Shift, X, Y
    DobleClic,       // Boton, X, Y
    Cerrar,          // the user asked to close the window (close box, Alt+F4)
    Temporizador,    // Temporizador: the id of a timer that fell due
    ControlPulsado,  // Control: index of an overlay button that was clicked
    TextoControl,    // Control, Texto: an overlay text box was edited
};

// Shift state of key and mouse events, as a bit mask.
constexpr int32_t SHIFT_MASK = 1;
constexpr int32_t CTRL_MASK = 2;
constexpr int32_t ALT_MASK = 4;

// Mouse buttons of mouse events.
constexpr int32_t BOTON_IZQUIERDO = 1;
constexpr int32_t BOTON_DERECHO = 2;
constexpr int32_t BOTON_CENTRAL = 4;
constexpr int32_t BOTON_X1 = 8;
constexpr int32_t BOTON_X2 = 16;

// Keys (by virtual-key code) and mouse buttons (BOTON_ values) held down.
struct EntradaPulsada {
    std::bitset<256> Teclas;
    int32_t Botones = 0;
};

struct Evento {
    TipoEvento Tipo = TipoEvento::Cerrar;
    Ventana Origen = Ventana::Ninguna;
    // Key events: the Windows virtual-key code (A-Z 65-90, 0-9 48-57, F1-F12 112-123,
    // Left/Up/Right/Down 37-40, Enter 13, Esc 27, Space 32, Backspace 8, Tab 9,
    // Shift 16, Ctrl 17, Alt 18, ...), always 0 to 255.
    int32_t Tecla = 0;
    int32_t Shift = 0;
    // Typed character: its Windows-1252 code (32 to 255), or 8 for Backspace.
    int32_t Caracter = 0;
    // Mouse events: one of the BOTON_ values.
    int32_t Boton = 0;
    // Mouse events of the render window: pixels of the render picture (they may lie
    // outside it: the event happened elsewhere in the window). Of the choice window:
    // client pixels.
    int32_t X = 0;
    int32_t Y = 0;
    int32_t Temporizador = 0;
    int32_t Control = 0;
    std::string Texto;  // Windows-1252
};

// A developer control drawn over the render picture while Visible.
// Position and size are in pixels of the render picture.
struct ControlSuperpuesto {
    enum class Tipo : uint8_t { Boton, CajaTexto };
    Tipo Clase = Tipo::Boton;
    std::string Caption;  // buttons: the caption (Windows-1252)
    std::string Text;     // text boxes: the text (Windows-1252)
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Width = 0;
    int32_t Height = 0;
    Boolean Visible = FALSO;
    // Whether the picture point (x, y) falls on this control while it is visible.
    bool Contiene(int32_t x, int32_t y) const {
        return Visible != FALSO && x >= Left && x < Left + Width && y >= Top && y < Top + Height;
    }
};

// Where the client area the game placed shows in a window the window system gave
// another size: client pixel c falls at window pixel Origen + c * Escala.
struct Encaje {
    double Escala = 1.0;
    double OrigenX = 0.0, OrigenY = 0.0;
    // The client pixel that window pixel (x, y) shows (the picture's pixel under it).
    int32_t ClienteX(int32_t x) const;
    int32_t ClienteY(int32_t y) const;
    // The window pixel that shows client pixel (x, y) (the first one, where a pixel
    // takes several); ClienteX of it gives x back whenever Escala is 1 or more.
    int32_t VentanaX(int32_t x) const;
    int32_t VentanaY(int32_t y) const;
    // A client rectangle in window pixels.
    RECT EnVentana(const RECT& r) const;
};

// The fit of a client area of anchoCliente x altoCliente pixels, whose picture
// covers `imagen` (client pixels), in a window of anchoVentana x altoVentana: the
// client area centred, unscaled, when the whole picture shows so; else the picture
// itself centred, unscaled when it fits, else scaled down to fit, its proportions kept.
Encaje Encajar(int32_t anchoVentana, int32_t altoVentana, int32_t anchoCliente, int32_t altoCliente,
               const RECT& imagen);

// What the start-up choice window shows (all rectangles in its client pixels).
struct DescripcionVentanaModo {
    std::string Titulo;              // window caption
    int32_t Ancho = 0;               // client size
    int32_t Alto = 0;
    uint32_t ColorFondo = 0;         // R + 256 G + 65536 B
    RECT RectTitulo;                 // the title picture
    RECT RectVentana;                // the "play in a window" picture
    RECT RectCompleta;               // the "play full screen" picture
    RECT RectBarra;                  // the bottom bar
    RECT RectNombre;                 // the labels (client pixels, inside the bar)
    RECT RectVersion;
    std::string Nombre;              // label texts (Windows-1252)
    std::string Version;
    RECT RectMarco;                  // the frame around the chosen picture
    uint32_t ColorMarco = 0;
};

class Display {
public:
    virtual ~Display() = default;

    // ---- Desktop ----
    // The desktop's resolution and depth.
    virtual ModoPantalla Escritorio() = 0;
    // Every display mode the display offers (no duplicates).
    virtual std::vector<ModoPantalla> ModosDisponibles() = 0;
    // Twips per pixel (1440 / dots per inch), horizontally and vertically.
    virtual int32_t TwipsPorPixelX() = 0;
    virtual int32_t TwipsPorPixelY() = 0;

    // ---- Render window ----
    // Creates and shows the render window (once per run): a bordered window when
    // pantallaCompleta is false, else a borderless one that covers the desktop.
    // Before it is placed, the client area of the bordered window is 800x600 and
    // both pictures are 800x600 at the top-left corner of the client area.
    virtual void MostrarVentanaRender(bool pantallaCompleta) = 0;
    virtual bool VentanaRenderAbierta() = 0;
    virtual void FijarTitulo(const std::string& titulo) = 0;        // Windows-1252
    virtual void FijarColorFondo(uint32_t color) = 0;                // R + 256 G + 65536 B
    // Outer rectangle of the render window, in screen pixels.
    virtual RECT RectFormulario() = 0;
    // Client area of the render window: (0, 0, width, height).
    virtual RECT RectCliente() = 0;
    // Moves the render window and sets its outer size (screen pixels).
    virtual void MoverFormulario(int32_t x, int32_t y, int32_t ancho, int32_t alto) = 0;
    // The visual area (client pixels) and the render picture (pixels of the visual area).
    virtual RECT RectVisual() = 0;
    virtual void ColocarVisual(const RECT& r) = 0;
    virtual RECT RectRender() = 0;
    virtual void ColocarRender(const RECT& r) = 0;
    // The render picture's rectangle in screen pixels.
    virtual RECT RectRenderEnPantalla() = 0;
    // Switches the display to a mode while the render window is full screen
    // (true when the display now shows that resolution); RestaurarModoPantalla
    // gives the desktop its own mode back. The mode of that depth is taken where
    // the display lists one, else another of that size.
    virtual bool CambiarModoPantalla(int32_t ancho, int32_t alto, int32_t bits) = 0;
    virtual void RestaurarModoPantalla() = 0;
    // Presents an ancho x alto RGB565 picture (row after row, no padding) into the
    // render picture. Waits for vertical sync where the display offers it.
    virtual void Presentar(const uint16_t* pixeles, int32_t ancho, int32_t alto) = 0;
    // The render window is the active window (it has the keyboard focus). A mouse
    // press on the render window makes it active before the press is delivered, as
    // the window system activates the window a click lands on: that press counts.
    virtual bool VentanaRenderActiva() = 0;
    // Keeps the render window above every other window, or not.
    virtual void SiempreEncima(bool encima) = 0;
    // Controls drawn over the render picture on every Presentar, read live through
    // the pointers (they must outlive the render window; pass {} to remove them).
    // Events of the controls carry their index in this list.
    virtual void FijarControles(const std::vector<const ControlSuperpuesto*>& controles) = 0;
    // Closes the render window.
    virtual void CerrarVentanaRender() = 0;

    // ---- System cursor and pointer ----
    // ShowCursor: raises (true) or lowers (false) the cursor display count by one
    // and returns the new count; the system cursor is visible while the count is 0
    // or more. The count starts at 0.
    virtual int32_t MostrarCursor(bool mostrar) = 0;
    // The pointer's position in screen pixels.
    virtual void LeerPuntero(int32_t& x, int32_t& y) = 0;
    // Moves the pointer to a screen pixel.
    virtual void PonerPuntero(int32_t x, int32_t y) = 0;

    // ---- Start-up choice window ----
    virtual void MostrarVentanaModo(const DescripcionVentanaModo& d) = 0;
    virtual void OcultarVentanaModo() = 0;
    virtual bool VentanaModoVisible() = 0;

    // ---- Events and timers ----
    // The handler that receives every event (replaces the previous one).
    virtual void FijarManejador(std::function<void(const Evento&)> manejador) = 0;
    // Starts (or restarts, from now) a repeating timer: an event of type
    // Temporizador with this id is delivered from DoEvents every intervalo ms.
    // At most one event per timer is delivered by one DoEvents call.
    virtual void IniciarTemporizador(int32_t id, uint32_t intervaloMs) = 0;
    virtual void DetenerTemporizador(int32_t id) = 0;
    virtual bool TemporizadorActivo(int32_t id) = 0;
    // Delivers every pending event, then every timer that fell due.
    virtual void DoEvents() = 0;
    // What the keyboard and the mouse hold down now, whatever window has their events.
    virtual EntradaPulsada Pulsado() = 0;
};

// Timer bookkeeping shared by the real display and its fake.
class Temporizadores {
public:
    void Iniciar(int32_t id, uint32_t intervaloMs, uint32_t ahora);
    void Detener(int32_t id);
    bool Activo(int32_t id) const;
    // The ids of the timers due at tick `ahora`, in the order they were started;
    // each of them is rescheduled one interval from now.
    std::vector<int32_t> Vencidos(uint32_t ahora);
    void Limpiar();

private:
    struct Temporizador {
        int32_t Id;
        uint32_t Intervalo;
        uint32_t Ultimo;
    };
    std::vector<Temporizador> lista_;
};

}  // namespace plat
