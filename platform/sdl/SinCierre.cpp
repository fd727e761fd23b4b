#include "platform/sdl/SinCierre.h"

#include <SDL.h>
#include <SDL_syswm.h>

namespace platsdl {

void QuitarCajaDeCierre(SDL_Window* ventana) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!ventana || !SDL_GetWindowWMInfo(ventana, &info) || info.subsystem != SDL_SYSWM_X11) return;
    // SDL loads the X library itself; the game does not link it, so it borrows it.
    static void* x11 = SDL_LoadObject("libX11.so.6");
    if (!x11) return;
    using FInternAtom = Atom (*)(Display*, const char*, Bool);
    using FChangeProperty = int (*)(Display*, Window, Atom, Atom, int, int, const unsigned char*, int);
    using FFlush = int (*)(Display*);
    auto internAtom = reinterpret_cast<FInternAtom>(SDL_LoadFunction(x11, "XInternAtom"));
    auto changeProperty = reinterpret_cast<FChangeProperty>(SDL_LoadFunction(x11, "XChangeProperty"));
    auto flush = reinterpret_cast<FFlush>(SDL_LoadFunction(x11, "XFlush"));
    if (!internAtom || !changeProperty || !flush) return;
    Display* d = info.info.x11.display;
    const Atom hints = internAtom(d, "_MOTIF_WM_HINTS", False);
    if (hints == None) return;
    // flags: functions and decorations given; functions: move only; decorations:
    // border and title.
    const long valores[5] = {1 | 2, 4, 2 | 8, 0, 0};
    changeProperty(d, info.info.x11.window, hints, hints, 32, PropModeReplace,
                   reinterpret_cast<const unsigned char*>(valores), 5);
    flush(d);
#else
    (void)ventana;
#endif
}

}  // namespace platsdl
