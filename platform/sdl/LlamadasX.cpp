#include "platform/sdl/LlamadasX.h"

#include <type_traits>

namespace platsdl {

#if defined(SDL_VIDEO_DRIVER_X11)
namespace {

// What the trap needs of the X library, besides the calls the game makes.
struct Trampas {
    XErrorHandler (*manejador)(XErrorHandler) = nullptr;
    int (*sincronizar)(Display*, Bool) = nullptr;
    unsigned long (*siguiente)(Display*) = nullptr;
};

LlamadasX reales;  // the library's own, before any trap
Trampas trampas;

// The trap open now: errors of display `d` for requests from serial `desde` on are
// counted and go no further; any other goes to the handler that was there.
struct Trampa {
    Display* d = nullptr;
    unsigned long desde = 0;
    int errores = 0;
    XErrorHandler anterior = nullptr;
};
Trampa abierta;

int AlError(Display* d, XErrorEvent* e) {
    if (d == abierta.d && e->serial >= abierta.desde) {
        ++abierta.errores;
        SDL_LogDebug(SDL_LOG_CATEGORY_VIDEO, "X request %d refused (error %d), the game goes on without it",
                     e->request_code, e->error_code);
        return 0;
    }
    return abierta.anterior ? abierta.anterior(d, e) : 0;
}

int CambiarAtrapado(Display* d, Window w, Atom p, Atom t, int f, int m, const unsigned char* v, int n) {
    int r = 0;
    SinErroresX(d, [&] { r = reales.cambiar(d, w, p, t, f, m, v, n); });
    return r;
}

Status EnviarAtrapado(Display* d, Window w, Bool propagar, long mascara, XEvent* e) {
    Status r = 0;
    SinErroresX(d, [&] { r = reales.enviar(d, w, propagar, mascara, e); });
    return r;
}

}  // namespace

const LlamadasX* X() {
    static const LlamadasX* x = []() -> const LlamadasX* {
        void* biblioteca = SDL_LoadObject("libX11.so.6");
        if (!biblioteca) return nullptr;
        auto cargar = [&](auto& f, const char* nombre) {
            f = reinterpret_cast<std::remove_reference_t<decltype(f)>>(SDL_LoadFunction(biblioteca, nombre));
            return f != nullptr;
        };
        LlamadasX& l = reales;
        if (!cargar(l.consultarTeclado, "XQueryKeymap") || !cargar(l.consultarPuntero, "XQueryPointer") ||
            !cargar(l.codigoDeSimbolo, "XKeysymToKeycode") || !cargar(l.atomo, "XInternAtom") ||
            !cargar(l.cambiar, "XChangeProperty") || !cargar(l.enviar, "XSendEvent") ||
            !cargar(l.raiz, "XDefaultRootWindow") || !cargar(l.vaciar, "XFlush") ||
            !cargar(l.atributos, "XGetWindowAttributes") || !cargar(trampas.manejador, "XSetErrorHandler") ||
            !cargar(trampas.sincronizar, "XSync") || !cargar(trampas.siguiente, "XNextRequest"))
            return nullptr;
        static LlamadasX atrapadas = reales;
        atrapadas.cambiar = CambiarAtrapado;
        atrapadas.enviar = EnviarAtrapado;
        return &atrapadas;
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

bool SinErroresX(Display* d, const std::function<void()>& llamadas) {
    // Inside another trap (the game's only X connection is SDL's), that one catches them.
    if (!X() || !d || abierta.d) {
        llamadas();
        return true;
    }
    abierta = Trampa{d, trampas.siguiente(d), 0, nullptr};
    abierta.anterior = trampas.manejador(AlError);
    llamadas();
    // Every reply and error of those requests is in before the handler goes back.
    trampas.sincronizar(d, False);
    trampas.manejador(abierta.anterior);
    const bool limpio = abierta.errores == 0;
    abierta = Trampa{};
    return limpio;
}
#endif

bool Enfocar(SDL_Window* v) {
    if (!v) return false;
#if defined(SDL_VIDEO_DRIVER_X11)
    Display* d = nullptr;
    Window w = 0;
    if (VentanaX(v, d, w)) {
        bool visible = false;
        const bool limpio = SinErroresX(d, [&] {
            XWindowAttributes a;
            visible = X()->atributos(d, w, &a) != 0 && a.map_state == IsViewable;
            if (!visible) return;
            SDL_RaiseWindow(v);
            SDL_SetWindowInputFocus(v);
        });
        return visible && limpio;
    }
#endif
    SDL_RaiseWindow(v);
    SDL_SetWindowInputFocus(v);
    return true;
}

}  // namespace platsdl
