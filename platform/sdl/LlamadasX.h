// The few X calls the game makes itself, where SDL has no call of its own (the keys
// and buttons the X server holds, the window manager's hints for the boxes). SDL
// loads the X library; the game does not link it, so it borrows it.
#pragma once

#include <SDL.h>
#include <SDL_syswm.h>

namespace platsdl {

#if defined(SDL_VIDEO_DRIVER_X11)
struct LlamadasX {
    int (*consultarTeclado)(Display*, char[32]) = nullptr;
    Bool (*consultarPuntero)(Display*, Window, Window*, Window*, int*, int*, int*, int*, unsigned int*) = nullptr;
    KeyCode (*codigoDeSimbolo)(Display*, KeySym) = nullptr;
    Atom (*atomo)(Display*, const char*, Bool) = nullptr;
    int (*cambiar)(Display*, Window, Atom, Atom, int, int, const unsigned char*, int) = nullptr;
    Status (*enviar)(Display*, Window, Bool, long, XEvent*) = nullptr;
    Window (*raiz)(Display*) = nullptr;
    int (*vaciar)(Display*) = nullptr;
};

// The X library's calls; null when it cannot be loaded.
const LlamadasX* X();

// The X display and window of an SDL window on X; false off X.
bool VentanaX(SDL_Window* v, Display*& d, Window& w);
#endif

}  // namespace platsdl
