#include "platform/sdl/LlamadasX.h"

#include <type_traits>

namespace platsdl {

#if defined(SDL_VIDEO_DRIVER_X11)
const LlamadasX* X() {
    static const LlamadasX* x = []() -> const LlamadasX* {
        void* biblioteca = SDL_LoadObject("libX11.so.6");
        if (!biblioteca) return nullptr;
        static LlamadasX l;
        auto cargar = [&](auto& f, const char* nombre) {
            f = reinterpret_cast<std::remove_reference_t<decltype(f)>>(SDL_LoadFunction(biblioteca, nombre));
            return f != nullptr;
        };
        if (!cargar(l.consultarTeclado, "XQueryKeymap") || !cargar(l.consultarPuntero, "XQueryPointer") ||
            !cargar(l.codigoDeSimbolo, "XKeysymToKeycode") || !cargar(l.atomo, "XInternAtom") ||
            !cargar(l.cambiar, "XChangeProperty") || !cargar(l.enviar, "XSendEvent") ||
            !cargar(l.raiz, "XDefaultRootWindow") || !cargar(l.vaciar, "XFlush"))
            return nullptr;
        return &l;
    }();
    return x;
}

bool VentanaX(SDL_Window* v, Display*& d, Window& w) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!v || !X() || !SDL_GetWindowWMInfo(v, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    d = info.info.x11.display;
    w = info.info.x11.window;
    return d != nullptr;
}
#endif

}  // namespace platsdl
