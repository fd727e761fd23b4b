#include "platform/sdl/PlataformaReal.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/Plataforma.h"
#include "platform/sdl/DialogosSDL.h"
#include "platform/sdl/Eventos.h"
#include "platform/sdl/LlamadasX.h"
#include "platform/sdl/PantallaSDL.h"
#include "platform/sdl/RealesSDL.h"

// ---- Real drawing and audio services: includes ----
#include "platform/sdl/AudioSDL.h"
#include "platform/sdl/DibujoSDL.h"
// (end of the drawing and audio includes)

namespace platsdl {

namespace {

RelojSDL reloj;
PantallaSDL* pantalla = nullptr;
DialogosSDL dialogos;
ShellReal shell;
InstanciaReal instancia;

// ---- Real drawing and audio services: instances ----
ImagenesSDL imagenes;
FuenteSDL fuente;
SonidoSDL sonido;
MusicaSDL musica;
// (end of the drawing and audio instances)

// The hints the game runs with. SDL_Quit forgets every hint, so they are given again
// before each try to open the display.
void FijarHints() {
    // Ctrl+C and kill (a session's logout) end the game the ordinary way instead of
    // becoming a quit request, which tells of a display gone (PantallaPerdida).
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    // Each window's drawing goes to the display as it is asked for, not gathered up to its
    // present: with the game's window shown again while a box is open, a box's gathered
    // drawing was seen lost for good under some managers (blackbox, jwm), its inside black.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "0");
    // A close request of the last window is only that window's (the render window
    // refuses it in a window): a quit request then comes only from a display gone.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
}

// The name of the display the game shows on, as "DISPLAY=:0".
std::string NombrePantalla() {
    const bool wayland = platsdl::WaylandNativo();
    const char* nombre = SDL_getenv(wayland ? "WAYLAND_DISPLAY" : "DISPLAY");
    return std::string(wayland ? "WAYLAND_DISPLAY=" : "DISPLAY=") + (nombre ? nombre : (wayland ? "wayland-0" : ""));
}

// The desktop's display went away under the game (its session ended, its compositor or
// X server stopped), or, with the display still there, another program cut the game's
// connection to it: nothing can be shown any more, and nothing is lost, as the saves are
// written as they change. One line says which and the game ends at once, with no call to
// a display that no longer answers.
[[noreturn]] void PantallaPerdida(bool pantallaSigue) {
    if (pantallaSigue)
        std::fprintf(stderr,
                     "Fennowick: another program cut the game's connection to the desktop's display (%s), "
                     "which is still there: the game ends\n",
                     NombrePantalla().c_str());
    else
        std::fprintf(stderr, "Fennowick: the desktop's display went away (%s): the game ends\n",
                     NombrePantalla().c_str());
    std::_Exit(1);
}

// SDL tells of a Wayland display gone as a quit request, read by whichever loop reads
// the events (a box's own loop among them).
int AlSalir(void*, SDL_Event* e) {
    if (e->type == SDL_QUIT) PantallaPerdida(false);
    return 1;
}

// Another program destroyed one of the game's windows. One of its own (the render window,
// the video-mode window) leaves the game nothing to show in: one line says so and the game
// ends at once, as when its display goes, with no call to the display about the window
// gone. A box's or the editor's window ends only that box or window.
void AlDestruirse(SDL_Window* v) {
    if (ConManejador(SDL_GetWindowID(v))) return;
    std::fprintf(stderr, "Fennowick: the game's window was closed by another program (%s): the game ends\n",
                 NombrePantalla().c_str());
    std::_Exit(1);
}

// Opens SDL on the desktop's display. Without a display SDL would carry on with one of
// its drawing-only drivers, and the game would run where nobody sees it (holding the
// single-copy lock, so the next start would say it is already running). A driver
// named in SDL_VIDEODRIVER is taken as given; otherwise only the desktops the session
// names are tried (X through DISPLAY, Wayland through WAYLAND_DISPLAY): with neither,
// as on a text console or in a remote shell, there is nothing to reach and nothing is
// tried. A display that is still starting gets a few tries over about two seconds.
bool AbrirPantalla() {
    const bool pedido = SDL_getenv("SDL_VIDEODRIVER") != nullptr;
    std::string drivers, nombres;
    if (!pedido) {
        auto variable = [](const char* nombre) {
            const char* v = SDL_getenv(nombre);
            return std::string(v ? v : "");
        };
        const std::string x = variable("DISPLAY"), wayland = variable("WAYLAND_DISPLAY");
        if (!x.empty()) {
            drivers = "x11";
            nombres = "DISPLAY=" + x;
        }
        // A Wayland display named relative to XDG_RUNTIME_DIR cannot be found without it.
        if (!wayland.empty() && (wayland[0] == '/' || !variable("XDG_RUNTIME_DIR").empty())) {
            drivers += drivers.empty() ? "wayland" : ",wayland";
            nombres += (nombres.empty() ? "WAYLAND_DISPLAY=" : ", WAYLAND_DISPLAY=") + wayland;
        }
        if (drivers.empty()) {
            SDL_SetError("no desktop display to reach (no DISPLAY, nor a WAYLAND_DISPLAY with its "
                         "XDG_RUNTIME_DIR): start it from a desktop session");
            return false;
        }
    }
    for (int intento = 0; intento < 10; ++intento) {
        if (intento > 0) SDL_Delay(200);
        FijarHints();
        if (!pedido) SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS) == 0) return true;
    }
    if (!pedido) {
        SDL_SetError("the desktop display does not answer (%s)", nombres.c_str());
        return false;
    }
    // A driver asked for by name: SDL's words, and the display that driver tried.
    const std::string pedidos = SDL_getenv("SDL_VIDEODRIVER"), error = SDL_GetError();
    const char *w = SDL_getenv("WAYLAND_DISPLAY"), *x = SDL_getenv("DISPLAY");
    std::string donde;
    if (pedidos.find("wayland") != std::string::npos)
        donde = w && *w ? std::string("WAYLAND_DISPLAY=") + w : "WAYLAND_DISPLAY unset, so wayland-0";
    if (pedidos.find("x11") != std::string::npos)
        donde += (donde.empty() ? "" : ", ") + (x && *x ? std::string("DISPLAY=") + x : "DISPLAY unset");
    if (!donde.empty()) SDL_SetError("%s (%s)", error.c_str(), donde.c_str());
    return false;
}

}  // namespace

void InstalarPlataformaReal() {
    if (!AbrirPantalla()) {
        std::fprintf(stderr, "Fennowick: the display cannot be opened: %s\n", SDL_GetError());
        std::exit(1);
    }
    SDL_AddEventWatch(AlSalir, nullptr);
    // The game takes no drops: its windows offer themselves to none (SDL marks a window as a
    // place to drop on only while drop events are wanted).
    for (const Uint32 tipo : {SDL_DROPFILE, SDL_DROPTEXT, SDL_DROPBEGIN, SDL_DROPCOMPLETE})
        SDL_EventState(tipo, SDL_DISABLE);
#if defined(SDL_VIDEO_DRIVER_X11)
    VigilarServidorX(PantallaPerdida);
    if (!WaylandNativo()) VigilarVentanasX(AlDestruirse);
#endif
    pantalla = new PantallaSDL();

    plat::Servicios& s = plat::S();
    s.reloj = &reloj;
    s.pantalla = pantalla;
    s.dialogos = &dialogos;
    s.shell = &shell;
    s.instancia = &instancia;
    s.salir = [](int codigo) {
        // Ends at once: nothing more of the game runs and nothing is saved.
        if (pantalla) pantalla->Cerrar();
        SDL_Quit();
        std::_Exit(codigo);
    };

    // ---- Real drawing and audio services: installation ----
    s.imagenes = &imagenes;
    s.fuente = &fuente;
    s.sonido = &sonido;
    s.musica = &musica;
    // (end of the drawing and audio installation)
}

}  // namespace platsdl
