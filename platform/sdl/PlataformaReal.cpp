#include "platform/sdl/PlataformaReal.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

#include "platform/Plataforma.h"
#include "platform/sdl/DialogosSDL.h"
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
    // becoming a quit request, which the render window refuses.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
}

// Opens SDL on the desktop's display. Without a display SDL would carry on with one of
// its drawing-only drivers, and the game would run where nobody sees it (holding the
// single-copy lock, so the next start would say it is already running). A driver
// named in SDL_VIDEODRIVER is taken as given. A display that is still starting gets
// a few tries over about two seconds.
bool AbrirPantalla() {
    const bool pedido = SDL_getenv("SDL_VIDEODRIVER") != nullptr;
    for (int intento = 0; intento < 10; ++intento) {
        if (intento > 0) SDL_Delay(200);
        FijarHints();
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS) != 0) continue;
        const char* driver = SDL_GetCurrentVideoDriver();
        if (pedido || (driver && (SDL_strcmp(driver, "x11") == 0 || SDL_strcmp(driver, "wayland") == 0)))
            return true;
        SDL_Quit();
        SDL_SetError("no desktop display (DISPLAY or WAYLAND_DISPLAY) could be reached");
    }
    return false;
}

}  // namespace

void InstalarPlataformaReal() {
    if (!AbrirPantalla()) {
        std::fprintf(stderr, "Fennowick: the display cannot be opened: %s\n", SDL_GetError());
        std::exit(1);
    }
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
