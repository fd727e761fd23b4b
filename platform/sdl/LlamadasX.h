// The few X calls the game makes itself, where SDL has no call of its own (the keys
// and buttons the X server holds, the window manager's hints for the boxes), and the
// one way the game asks for the keyboard. SDL loads the X library; the game does not
// link it, so it borrows it.
#pragma once

#include <SDL.h>
#include <SDL_syswm.h>

#include <array>
#include <cstdint>
#include <functional>

namespace platsdl {

// Raises window `v` and gives it the keyboard once the window system shows it; false
// (and nothing asked) while it does not yet, or when the request was refused: the
// caller asks again later. On X the window must be viewable, its window manager's
// frame mapped too: the server refuses the keyboard to a window that is not, and a
// manager may map its frame well after the window itself (fluxbox does).
bool Enfocar(SDL_Window* v);

#if defined(SDL_VIDEO_DRIVER_X11)
struct LlamadasX {
    int (*consultarTeclado)(Display*, char[32]) = nullptr;
    Bool (*consultarPuntero)(Display*, Window, Window*, Window*, int*, int*, int*, int*, unsigned int*) = nullptr;
    KeyCode (*codigoDeSimbolo)(Display*, KeySym) = nullptr;
    Atom (*atomo)(Display*, const char*, Bool) = nullptr;
    // These two run with the errors they cause trapped (SinErroresX).
    int (*cambiar)(Display*, Window, Atom, Atom, int, int, const unsigned char*, int) = nullptr;
    Status (*enviar)(Display*, Window, Bool, long, XEvent*) = nullptr;
    Window (*raiz)(Display*) = nullptr;
    int (*vaciar)(Display*) = nullptr;
    Status (*atributos)(Display*, Window, XWindowAttributes*) = nullptr;
    int (*propiedad)(Display*, Window, Atom, long, long, Bool, Atom, Atom*, int*, unsigned long*, unsigned long*,
                     unsigned char**) = nullptr;
    Status (*arbol)(Display*, Window, Window*, Window*, Window**, unsigned int*) = nullptr;
    Status (*geometria)(Display*, Drawable, Window*, int*, int*, unsigned int*, unsigned int*, unsigned int*,
                        unsigned int*) = nullptr;
    int (*liberar)(void*) = nullptr;
};

// The X library's calls; null when it cannot be loaded.
const LlamadasX* X();

// The X display and window of an SDL window on X; false off X.
bool VentanaX(SDL_Window* v, Display*& d, Window& w);

// Runs `llamadas`, requests to display `d` (the game's own or SDL's), with the X errors
// they cause trapped, as desktop toolkits trap them around their focus and property
// calls: a window manager's timing can make the server refuse one, and Xlib's default
// handler would end the game for it. Errors of earlier requests still reach the handler
// that was there. True when the server refused none of them.
bool SinErroresX(Display* d, const std::function<void()>& llamadas);

// From now on, when the game's connection to the X server breaks `alPerderse` runs, and
// must end the game, where the X library would print its own report of the broken
// connection (or of a request the server refused as it went) and end the process. It is
// told whether the display still answers a new connection: false when the server went
// away (its session ended, the server stopped or crashed), true when only the game's
// connection was cut (another program did it, as xkill does). Any other error, the server
// still there, costs only its request: each kind is told once on stderr and the game goes
// on, but for those about a window another program destroyed (that is told by
// VigilarVentanasX's callback, or the box that window was ends).
void VigilarServidorX(void (*alPerderse)(bool pantallaSigue));

// Guards the windows the game will make on the X display from what other programs send or
// do to them; call it once the display is open, before any window is made (nothing off X).
// No drag-and-drop message reaches SDL: the game takes no drops, and SDL reads the names of
// the types a drag offers with no check (a type that is no atom crashes it). And when
// another program destroys one of the game's SDL windows, `alDestruirse` runs with it as
// SDL reads the news (the game's own closing of a window never calls it).
void VigilarVentanasX(void (*alDestruirse)(SDL_Window* v));
#endif


// What panels reserving `reservado` (left, right, top, bottom) along the edges of a
// screen of `ancho` by `alto` leave of it, as x, y, width, height: the whole screen
// where they would leave nothing.
std::array<long, 4> AreaSinPaneles(long ancho, long alto, const std::array<long, 4>& reservado);

// What one look at a window's frame saw (MarcoEnAreaDeTrabajo).
struct VistaDelMarco {
    bool enmarcada = false;  // the manager's frame is on the screen and adds something around the window
    bool enSuSitio = false;  // the window is where it was last asked to be
    bool movida = false;     // the look asked for the window elsewhere, to bring its frame in
    int pedidoX = 0, pedidoY = 0;  // where the window is asked to be after the look
    std::array<long, 8> lugar{};   // the frame's place and size, then the work area's
};

// A window whose window manager publishes no frame extents, once the manager's frame
// around it is on the screen, is asked to move (by as much as needed, and no more, from
// where the X server has it) so that the frame lies on the screen and inside the
// desktop's work area, out of its panels. (`pedidoX`, `pedidoY`) is where the window's
// client area was last asked to be. Nothing moves while there is no frame to see yet.
VistaDelMarco MarcoEnAreaDeTrabajo(SDL_Window* v, int pedidoX, int pedidoY);

// How long the frame of a window just placed is looked at (MarcoEnAreaDeTrabajo, once
// every pass of the loop or so): until the manager has framed the window and put it
// where it was asked, and the frame and the work area have then held still, in place,
// over a moment of looks; at most a while after the placement. A manager whose start-up
// still runs as the game's window opens (herbstluftwm's autostart on a busy machine)
// puts its title bar, its borders and its panel's room around the frame one after
// another, seconds apart; the game's own passes may be as far apart.
class VigiaDelMarco {
public:
    static constexpr uint32_t kQuieto = 1500, kMaximo = 20000;  // ms
    // The window was asked to be at (x, y) at tick `ahora`: the watch starts anew.
    void Colocada(int x, int y, uint32_t ahora);
    // After a look at tick `ahora` that saw `vista`: whether to look again.
    bool Seguir(const VistaDelMarco& vista, uint32_t ahora);
    bool Activa() const { return activa_; }
    int PedidoX() const { return x_; }
    int PedidoY() const { return y_; }

private:
    bool activa_ = false;
    bool colocada_ = false;  // the window has been seen where it was asked
    bool visto_ = false;     // `ultimo_` holds what a look saw
    int x_ = 0, y_ = 0;
    uint32_t desde_ = 0, cambio_ = 0;
    std::array<long, 8> ultimo_{};
};

// The game runs natively on a Wayland compositor (SDL's Wayland driver), not on X.
bool WaylandNativo();

// Natively on Wayland, from the first window `v` on: once the compositor closes the game's
// connection, a quit request is sent (SDL's own word for a display gone) from a thread of
// its own, whatever the game's loop is doing. SDL sends it only as it reads the events,
// and a library it calls may never get that far: libdecor 0.1 spins for good when it
// finds the connection broken with events still queued (seen as mutter stops while the
// game's window is being set up).
void VigilarCompositor(SDL_Window* v);

// Window `v` is on an X server that a Wayland compositor runs (XWayland), whose input
// devices are the compositor's seat.
bool SobreXWayland(SDL_Window* v);

// Box `caja` shows above its owner `duenio` on the screen: the box is viewable, and the
// window holding it just below the root (its window manager's frame, or the box itself)
// lies above the one holding the owner in the screen's stacking order. True where the
// window system cannot be asked (off X, or a window the server no longer knows).
bool EncimaDe(SDL_Window* caja, SDL_Window* duenio);

// Asks the window manager to take full-screen window `v` out of its full-screen state
// (`completa` false; the window keeps its size and place) or to put it back, and waits
// a moment for the manager to have done so. SDL still takes the window for full screen.
void PedirPantallaCompleta(SDL_Window* v, bool completa);

// The window manager holds window `v` in its full-screen state (names it in the window's
// _NET_WM_STATE). False off X and under a manager that names no states.
bool CompletaParaElGestor(SDL_Window* v);
// The window manager names state `estado` ("_NET_WM_STATE_ABOVE") in window `v`'s _NET_WM_STATE.
bool EnEstadoDelGestor(SDL_Window* v, const char* estado);

// Some window that shows (the manager's own, such as a dock's icons, or another
// program's) lies over part of window `v` and above it in the screen's stacking order.
// False off X.
bool TapadaPorOtra(SDL_Window* v);

// The window manager names state `estado` ("_NET_WM_STATE_FULLSCREEN") among those it
// keeps for windows (the root's _NET_SUPPORTED). False off X.
bool GestorConEstado(SDL_Window* v, const char* estado);
// The window system still knows window `v`: false once another program has destroyed
// it on X. True off X.
bool VentanaViva(SDL_Window* v);
// SDL takes window `v`, which another program destroyed, for unmapped, as the window
// system does (it never told SDL so), and so neither hides it nor waits for that as it
// destroys it. Nothing off X.
void TomarPorDesmapeada(SDL_Window* v);
}  // namespace platsdl
