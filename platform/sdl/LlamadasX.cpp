#include "platform/sdl/LlamadasX.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

#if defined(SDL_VIDEO_DRIVER_X11) || defined(SDL_VIDEO_DRIVER_WAYLAND)
#include <fcntl.h>
#include <poll.h>
#endif
#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/extensions/XInput.h>

struct _xEvent;  // an event as the X server sends it (the X library converts it)
#endif

namespace platsdl {

#if defined(SDL_VIDEO_DRIVER_X11)
namespace {

// What the trap and the watch over the server need of the X library, besides the calls
// the game makes.
struct Trampas {
    XErrorHandler (*manejador)(XErrorHandler) = nullptr;
    int (*sincronizar)(Display*, Bool) = nullptr;
    unsigned long (*siguiente)(Display*) = nullptr;
    XIOErrorHandler (*manejadorPerdida)(XIOErrorHandler) = nullptr;
    int (*conexion)(Display*) = nullptr;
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
            !cargar(l.atributos, "XGetWindowAttributes") || !cargar(l.propiedad, "XGetWindowProperty") ||
            !cargar(l.arbol, "XQueryTree") || !cargar(l.geometria, "XGetGeometry") || !cargar(l.liberar, "XFree") ||
            !cargar(trampas.manejador, "XSetErrorHandler") ||
            !cargar(trampas.sincronizar, "XSync") || !cargar(trampas.siguiente, "XNextRequest") ||
            !cargar(trampas.manejadorPerdida, "XSetIOErrorHandler") || !cargar(trampas.conexion, "XConnectionNumber"))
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

namespace {

// What the watch over the server and over the game's windows needs of the X library, beyond
// what the trap loads.
struct Vigia {
    using Convertidor = Bool (*)(Display*, XEvent*, _xEvent*);
    Convertidor (*fijarConvertidor)(Display*, int, Convertidor) = nullptr;
    Display* (*abrir)(const char*) = nullptr;
    int (*cerrar)(Display*) = nullptr;
};
Vigia vigia;

bool CargarVigia() {
    static const bool cargada = [] {
        void* biblioteca = SDL_LoadObject("libX11.so.6");
        if (!biblioteca) return false;
        auto cargar = [&](auto& f, const char* nombre) {
            f = reinterpret_cast<std::remove_reference_t<decltype(f)>>(SDL_LoadFunction(biblioteca, nombre));
            return f != nullptr;
        };
        return cargar(vigia.fijarConvertidor, "XESetWireToEvent") && cargar(vigia.abrir, "XOpenDisplay") &&
               cargar(vigia.cerrar, "XCloseDisplay");
    }();
    return cargada;
}

void (*alPerderseX)(bool) = nullptr;
// The kinds of refusal (error, request) already told of on stderr.
std::vector<std::pair<int, int>> refusalesContadas;

// The windows of the game the server last told destroyed, as the X library reads the news
// (before any refusal of a request about them that came after it).
std::array<Window, 32> destruidas{};
size_t siguienteDestruida = 0;

bool Destruida(XID w) { return w != 0 && std::find(destruidas.begin(), destruidas.end(), w) != destruidas.end(); }

// The X server has closed the game's connection. A server that goes away may first
// refuse a request of a window it has already let go: its close follows within moments.
bool ServidorIdo(Display* d) {
    pollfd p{trampas.conexion(d), POLLRDHUP, 0};
    return poll(&p, 1, 1000) > 0 && (p.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0;
}

// A new connection to the display of `d` opens: the server is still there. Tried aside for
// a second at most (a display on another machine that went away may never refuse).
bool PantallaSigue(Display* d) {
    if (!CargarVigia()) return false;
    struct Prueba {
        std::mutex m;
        std::condition_variable hecha;
        bool terminada = false, abierta = false;
    };
    auto prueba = std::make_shared<Prueba>();
    std::thread([prueba, nombre = std::string(DisplayString(d))] {
        Display* otra = vigia.abrir(nombre.c_str());
        if (otra) vigia.cerrar(otra);
        std::lock_guard<std::mutex> l(prueba->m);
        prueba->terminada = true;
        prueba->abierta = otra != nullptr;
        prueba->hecha.notify_one();
    }).detach();
    std::unique_lock<std::mutex> l(prueba->m);
    prueba->hecha.wait_for(l, std::chrono::seconds(1), [&] { return prueba->terminada; });
    return prueba->abierta;
}

// With the server still there, a refusal no trap caught costs its one request, never the
// game (Xlib's default handler would end it, and the player's session with it): each kind
// is told once on stderr and the game goes on. A refusal about a window another program
// destroyed tells nothing more than the destruction, which is told on its own.
int AlErrorSuelto(Display* d, XErrorEvent* e) {
    if (Destruida(e->resourceid)) return 0;
    if (ServidorIdo(d)) alPerderseX(PantallaSigue(d));
    const std::pair<int, int> clase{e->error_code, e->request_code};
    if (std::find(refusalesContadas.begin(), refusalesContadas.end(), clase) == refusalesContadas.end()) {
        refusalesContadas.push_back(clase);
        std::fprintf(stderr, "Fennowick: the X server refused a request (error %d, request %d.%d); the game goes on\n",
                     e->error_code, e->request_code, e->minor_code);
    }
    return 0;
}

int AlPerderConexion(Display* d) {
    alPerderseX(PantallaSigue(d));
    return 0;
}

}  // namespace

void VigilarServidorX(void (*alPerderse)(bool)) {
    if (!X() || !alPerderse) return;
    alPerderseX = alPerderse;
    trampas.manejadorPerdida(AlPerderConexion);
    trampas.manejador(AlErrorSuelto);
}

namespace {

Vigia::Convertidor mensajeOriginal = nullptr, destruccionOriginal = nullptr;
std::array<Atom, 6> arrastre{};  // the drag-and-drop messages
void (*alDestruirseX)(SDL_Window*) = nullptr;
uint32_t mayorVentana = 0;  // the highest SDL window id seen

// The X library's reading of each message sent to a window of the game: a drag-and-drop
// one goes no further (False keeps it out of the event queue).
Bool AlLeerMensaje(Display* d, XEvent* e, _xEvent* crudo) {
    return mensajeOriginal(d, e, crudo) &&
           std::find(arrastre.begin(), arrastre.end(), e->xclient.message_type) == arrastre.end();
}

Bool AlLeerDestruccion(Display* d, XEvent* e, _xEvent* crudo) {
    if (!destruccionOriginal(d, e, crudo)) return False;
    destruidas[siguienteDestruida++ % destruidas.size()] = e->xdestroywindow.window;
    return True;
}

// Every X event SDL reads comes here first, as a window-system event that goes no further.
// A window SDL still holds when the news of its destruction is read was destroyed by
// another program: the game's own closing lets go of the window before.
int AlFiltrar(void*, SDL_Event* e) {
    if (e->type == SDL_WINDOWEVENT) mayorVentana = std::max(mayorVentana, e->window.windowID);
    if (e->type != SDL_SYSWMEVENT) return 1;
    const SDL_SysWMmsg* m = e->syswm.msg;
    if (m && m->subsystem == SDL_SYSWM_X11 && m->msg.x11.event.type == DestroyNotify)
        for (uint32_t id = 1; id <= mayorVentana; ++id) {
            SDL_Window* v = SDL_GetWindowFromID(id);
            Display* d = nullptr;
            Window w = 0;
            if (v && VentanaX(v, d, w) && w == m->msg.x11.event.xdestroywindow.window) alDestruirseX(v);
        }
    return 0;
}

}  // namespace

void VigilarVentanasX(void (*alDestruirse)(SDL_Window*)) {
    if (!X() || !CargarVigia() || !alDestruirse || alDestruirseX) return;
    // SDL names its X connection only through a window: a hidden one, made and let go at
    // once, before any window of the game is there to be sent a message.
    SDL_Window* v = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN);
    Display* d = nullptr;
    Window w = 0;
    const bool enX = v && VentanaX(v, d, w);
    if (v) SDL_DestroyWindow(v);
    if (!enX) return;
    const char* nombres[] = {"XdndEnter", "XdndPosition", "XdndStatus", "XdndLeave", "XdndDrop", "XdndFinished"};
    for (size_t i = 0; i < arrastre.size(); ++i) arrastre[i] = X()->atomo(d, nombres[i], False);
    mensajeOriginal = vigia.fijarConvertidor(d, ClientMessage, AlLeerMensaje);
    destruccionOriginal = vigia.fijarConvertidor(d, DestroyNotify, AlLeerDestruccion);
    alDestruirseX = alDestruirse;
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    SDL_SetEventFilter(AlFiltrar, nullptr);
}

namespace {

// Reads property `nombre` of window `w` (up to `largo` 32-bit units) and hands its
// format, item count and items to `leer`; nothing when the window has no such property.
void LeerPropiedad(Display* d, Window w, const char* nombre, long largo,
                   const std::function<void(int formato, unsigned long n, const unsigned char* datos)>& leer) {
    Atom tipo = 0;
    int formato = 0;
    unsigned long n = 0, resto = 0;
    unsigned char* datos = nullptr;
    SinErroresX(d, [&] {
        if (X()->propiedad(d, w, X()->atomo(d, nombre, False), 0, largo, False, AnyPropertyType, &tipo, &formato, &n,
                           &resto, &datos) != Success)
            datos = nullptr;
    });
    if (!datos) return;
    leer(formato, n, datos);
    X()->liberar(datos);
}

// The 32-bit items (atoms, cardinals) of property `nombre` of window `w`.
std::vector<long> Lista(Display* d, Window w, const char* nombre) {
    std::vector<long> valores;
    LeerPropiedad(d, w, nombre, 1024, [&](int formato, unsigned long n, const unsigned char* datos) {
        const long* v = reinterpret_cast<const long*>(datos);
        if (formato == 32) valores.assign(v, v + n);
    });
    return valores;
}

// Window `w` is on the screen, its window manager's frame too.
bool Mapeada(Display* d, Window w) {
    bool visible = false;
    SinErroresX(d, [&] {
        XWindowAttributes a;
        visible = X()->atributos(d, w, &a) != 0 && a.map_state == IsViewable;
    });
    return visible;
}

// The window that holds `w` just below the root: its window manager's frame, or `w`
// itself where the manager puts none around it; 0 when the server cannot say.
Window Cima(Display* d, Window w) {
    const Window raiz = X()->raiz(d);
    for (int i = 0; i < 16; ++i) {
        Window r = 0, padre = 0, *hijas = nullptr;
        unsigned int n = 0;
        bool leido = false;
        const bool limpio = SinErroresX(d, [&] { leido = X()->arbol(d, w, &r, &padre, &hijas, &n) != 0; });
        if (hijas) X()->liberar(hijas);
        if (!limpio || !leido) return 0;
        if (padre == raiz || padre == 0) break;
        w = padre;
    }
    return w;
}

}  // namespace
#endif

bool Enfocar(SDL_Window* v) {
    if (!v) return false;
#if defined(SDL_VIDEO_DRIVER_X11)
    Display* d = nullptr;
    Window w = 0;
    if (VentanaX(v, d, w))
        return Mapeada(d, w) && SinErroresX(d, [&] {
                   SDL_RaiseWindow(v);
                   SDL_SetWindowInputFocus(v);
               });
#endif
    SDL_RaiseWindow(v);
    SDL_SetWindowInputFocus(v);
    return true;
}

std::array<long, 4> AreaSinPaneles(long ancho, long alto, const std::array<long, 4>& reservado) {
    if (reservado[0] + reservado[1] >= ancho || reservado[2] + reservado[3] >= alto) return {0, 0, ancho, alto};
    return {reservado[0], reservado[2], ancho - reservado[0] - reservado[1], alto - reservado[2] - reservado[3]};
}

VistaDelMarco MarcoEnAreaDeTrabajo(SDL_Window* v, int pedidoX, int pedidoY) {
    VistaDelMarco vista;
    vista.pedidoX = pedidoX;
    vista.pedidoY = pedidoY;
#if defined(SDL_VIDEO_DRIVER_X11)
    Display* d = nullptr;
    Window w = 0;
    if (!VentanaX(v, d, w) || !Mapeada(d, w)) return vista;
    const Window raiz = X()->raiz(d);
    const Window marco = Cima(d, w);
    if (marco == 0 || marco == w) return vista;  // no frame (yet)
    int mx = 0, my = 0, cero = 0;
    unsigned int mw = 0, mh = 0, borde = 0, prof = 0, sw = 0, sh = 0, cw = 0, ch = 0, nada = 0;
    long cx = 0, cy = 0;  // the window's client area on the screen, as the server has it now
    Window r = 0;
    bool leido = false;
    if (!SinErroresX(d, [&] {
            leido = X()->geometria(d, marco, &r, &mx, &my, &mw, &mh, &borde, &prof) != 0 &&
                    X()->geometria(d, raiz, &r, &cero, &cero, &sw, &sh, &nada, &nada) != 0;
            // From the window up to its frame, each one's place inside the one holding it.
            for (Window k = w; leido; ) {
                int x = 0, y = 0;
                unsigned int kw = 0, kh = 0, kb = 0;
                Window padre = 0, *hijas = nullptr;
                unsigned int n = 0;
                leido = X()->geometria(d, k, &r, &x, &y, &kw, &kh, &kb, &nada) != 0;
                if (k == w) cw = kw, ch = kh;
                cx += x + static_cast<long>(kb);
                cy += y + static_cast<long>(kb);
                if (!leido || k == marco) break;
                leido = X()->arbol(d, k, &r, &padre, &hijas, &n) != 0;
                if (hijas) X()->liberar(hijas);
                k = padre;
            }
        }) ||
        !leido)
        return vista;
    // The work area of the desktop shown now; where the manager publishes none, the
    // screen less what the panels reserve along its edges (herbstluftwm's own panel does).
    long area[4] = {0, 0, static_cast<long>(sw), static_cast<long>(sh)};
    const std::vector<long> areas = Lista(d, raiz, "_NET_WORKAREA");
    const std::vector<long> actual = Lista(d, raiz, "_NET_CURRENT_DESKTOP");
    size_t k = actual.empty() || actual[0] < 0 ? 0 : static_cast<size_t>(actual[0]) * 4;
    if (k + 4 > areas.size()) k = 0;
    if (areas.size() >= k + 4 && areas[k + 2] > 0 && areas[k + 3] > 0) {
        std::copy_n(areas.begin() + static_cast<long>(k), 4, area);
    } else {
        Window r2 = 0, p2 = 0, *hijas = nullptr;
        unsigned int n = 0;
        std::array<long, 4> reservado{};  // left, right, top, bottom
        if (SinErroresX(d, [&] { leido = X()->arbol(d, raiz, &r2, &p2, &hijas, &n) != 0; }) && leido)
            for (unsigned int i = 0; i < n; ++i) {
                if (hijas[i] == marco) continue;
                std::vector<long> borde4 = Lista(d, hijas[i], "_NET_WM_STRUT_PARTIAL");
                if (borde4.size() < 4) borde4 = Lista(d, hijas[i], "_NET_WM_STRUT");
                for (size_t j = 0; j < 4 && j < borde4.size(); ++j) reservado[j] = std::max(reservado[j], borde4[j]);
            }
        if (hijas) X()->liberar(hijas);
        const std::array<long, 4> libre = AreaSinPaneles(area[2], area[3], reservado);
        std::copy(libre.begin(), libre.end(), area);
    }
    vista.enmarcada = mx + static_cast<long>(borde) != cx || my + static_cast<long>(borde) != cy || mw != cw || mh != ch;
    vista.enSuSitio = cx == pedidoX && cy == pedidoY;
    vista.lugar = {mx, my, static_cast<long>(mw), static_cast<long>(mh), area[0], area[1], area[2], area[3]};
    // How far a span must move to lie inside the area's (its start first, where it cannot).
    auto hacia = [](long inicio, long largo, long a0, long alargo) {
        if (inicio < a0) return a0 - inicio;
        if (inicio + largo > a0 + alargo) return std::max(a0 - inicio, a0 + alargo - inicio - largo);
        return 0L;
    };
    const long dx = hacia(mx, static_cast<long>(mw + 2 * borde), area[0], area[2]);
    const long dy = hacia(my, static_cast<long>(mh + 2 * borde), area[1], area[3]);
    if (dx != 0 || dy != 0) {
        // From where the server has the window, and asked of the server itself: SDL takes a
        // window that the manager has not moved yet for moved where it was asked, so that a
        // move from there would go too far, and it would not ask for that place again.
        vista.movida = true;
        vista.pedidoX = static_cast<int>(cx + dx);
        vista.pedidoY = static_cast<int>(cy + dy);
        static const auto mover = reinterpret_cast<int (*)(Display*, Window, int, int)>(
            SDL_LoadFunction(SDL_LoadObject("libX11.so.6"), "XMoveWindow"));
        if (mover)
            SinErroresX(d, [&] { mover(d, w, vista.pedidoX, vista.pedidoY); });
        else
            SDL_SetWindowPosition(v, vista.pedidoX, vista.pedidoY);
    }
#else
    (void)v;
#endif
    return vista;
}

void VigiaDelMarco::Colocada(int x, int y, uint32_t ahora) {
    *this = VigiaDelMarco{};
    activa_ = true;
    x_ = x;
    y_ = y;
    desde_ = cambio_ = ahora;
}

bool VigiaDelMarco::Seguir(const VistaDelMarco& vista, uint32_t ahora) {
    if (!activa_) return false;
    x_ = vista.pedidoX;
    y_ = vista.pedidoY;
    colocada_ = colocada_ || vista.enSuSitio;
    const bool quieta = vista.enmarcada && !vista.movida && colocada_ && visto_ && vista.lugar == ultimo_;
    if (!quieta) cambio_ = ahora;
    visto_ = true;
    ultimo_ = vista.lugar;
    if (ahora - desde_ >= kMaximo || (quieta && ahora - cambio_ >= kQuieto)) activa_ = false;
    return activa_;
}

bool WaylandNativo() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::strcmp(driver, "wayland") == 0;
}

void VigilarCompositor(SDL_Window* v) {
#if defined(SDL_VIDEO_DRIVER_WAYLAND)
    static bool vigilado = false;
    if (vigilado || !v || !WaylandNativo()) return;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(v, &info) || info.subsystem != SDL_SYSWM_WAYLAND || !info.info.wl.display) return;
    // The Wayland library SDL has loaded, borrowed as the X library is.
    void* biblioteca = SDL_LoadObject("libwayland-client.so.0");
    void* funcion = biblioteca ? SDL_LoadFunction(biblioteca, "wl_display_get_fd") : nullptr;
    auto descriptor = reinterpret_cast<int (*)(wl_display*)>(funcion);
    // A copy of the connection's descriptor: only watched, never read, and still the
    // connection's if SDL closes its own at the end.
    const int fd = descriptor ? fcntl(descriptor(info.info.wl.display), F_DUPFD_CLOEXEC, 0) : -1;
    if (fd < 0) return;
    vigilado = true;
    std::thread([fd] {
        // Asked for no event: poll returns only when the compositor hangs up (or the
        // connection fails).
        pollfd p{fd, 0, 0};
        while (poll(&p, 1, -1) <= 0) {
        }
        // Through SDL's queue, as SDL's own request: SDL runs the event watchers under one
        // lock, so this request and SDL's never run the game's watch at once (one line is said).
        SDL_Event e{};
        e.type = SDL_QUIT;
        SDL_PushEvent(&e);
    }).detach();
#else
    (void)v;
#endif
}

bool SobreXWayland(SDL_Window* v) {
#if defined(SDL_VIDEO_DRIVER_X11)
    Display* d = nullptr;
    Window w = 0;
    if (!VentanaX(v, d, w)) return false;
    // One answer for the one display the game talks to: XWayland names each input
    // device after the compositor's seat ("xwayland-pointer:13").
    static const bool xwayland = [d] {
        void* xi = SDL_LoadObject("libXi.so.6");
        if (!xi) return false;
        auto listar = reinterpret_cast<XDeviceInfo* (*)(Display*, int*)>(SDL_LoadFunction(xi, "XListInputDevices"));
        auto liberar = reinterpret_cast<void (*)(XDeviceInfo*)>(SDL_LoadFunction(xi, "XFreeDeviceList"));
        if (!listar || !liberar) return false;
        int n = 0;
        XDeviceInfo* lista = nullptr;
        SinErroresX(d, [&] { lista = listar(d, &n); });
        bool si = false;
        for (int i = 0; lista && i < n; ++i)
            si = si || (lista[i].name && std::strncmp(lista[i].name, "xwayland-", 9) == 0);
        if (lista) liberar(lista);
        return si;
    }();
    return xwayland;
#else
    (void)v;
    return false;
#endif
}

bool EncimaDe(SDL_Window* caja, SDL_Window* duenio) {
#if defined(SDL_VIDEO_DRIVER_X11)
    Display* d = nullptr;
    Window c = 0, o = 0;
    if (!VentanaX(caja, d, c) || !VentanaX(duenio, d, o)) return true;
    if (!Mapeada(d, c)) return false;
    const Window mc = Cima(d, c), mo = Cima(d, o);
    if (mc == 0 || mo == 0 || mc == mo) return true;
    // The root's children run from the bottom of the stack to its top.
    Window r = 0, p = 0, *hijas = nullptr;
    unsigned int n = 0;
    bool leido = false;
    const bool limpio = SinErroresX(d, [&] { leido = X()->arbol(d, X()->raiz(d), &r, &p, &hijas, &n) != 0; });
    bool encima = true;
    if (limpio && leido && hijas) {
        const Window* fin = hijas + n;
        const Window* ic = std::find(static_cast<const Window*>(hijas), fin, mc);
        const Window* io = std::find(static_cast<const Window*>(hijas), fin, mo);
        encima = ic == fin || io == fin || ic > io;
    }
    if (hijas) X()->liberar(hijas);
    return encima;
#else
    (void)caja;
    (void)duenio;
    return true;
#endif
}

void PedirPantallaCompleta(SDL_Window* v, bool completa) {
#if defined(SDL_VIDEO_DRIVER_X11)
    Display* d = nullptr;
    Window w = 0;
    if (!VentanaX(v, d, w)) return;
    const Atom estado = X()->atomo(d, "_NET_WM_STATE", False);
    const long completo = static_cast<long>(X()->atomo(d, "_NET_WM_STATE_FULLSCREEN", False));
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.display = d;
    e.xclient.window = w;
    e.xclient.message_type = estado;
    e.xclient.format = 32;
    e.xclient.data.l[0] = completa ? 1 : 0;  // add, remove
    e.xclient.data.l[1] = completo;
    e.xclient.data.l[3] = 1;  // an application's request
    X()->enviar(d, X()->raiz(d), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
    X()->vaciar(d);
    const uint32_t limite = SDL_GetTicks() + 500;
    while (!SDL_TICKS_PASSED(SDL_GetTicks(), limite)) {
        const std::vector<long> ahora = Lista(d, w, "_NET_WM_STATE");
        if ((std::find(ahora.begin(), ahora.end(), completo) != ahora.end()) == completa) break;
        SDL_Delay(10);
    }
#else
    (void)v;
    (void)completa;
#endif
}

bool EnEstadoDelGestor(SDL_Window* v, const char* estado) {
#if defined(SDL_VIDEO_DRIVER_X11)
    Display* d = nullptr;
    Window w = 0;
    if (!VentanaX(v, d, w)) return false;
    const long buscado = static_cast<long>(X()->atomo(d, estado, False));
    const std::vector<long> ahora = Lista(d, w, "_NET_WM_STATE");
    return std::find(ahora.begin(), ahora.end(), buscado) != ahora.end();
#else
    (void)v;
    (void)estado;
    return false;
#endif
}

bool CompletaParaElGestor(SDL_Window* v) { return EnEstadoDelGestor(v, "_NET_WM_STATE_FULLSCREEN"); }

bool TapadaPorOtra(SDL_Window* v) {
#if defined(SDL_VIDEO_DRIVER_X11)
    Display* d = nullptr;
    Window w = 0;
    if (!VentanaX(v, d, w)) return false;
    const Window cima = Cima(d, w);
    if (cima == 0) return false;
    XWindowAttributes propia{};
    bool leido = false;
    if (!SinErroresX(d, [&] { leido = X()->atributos(d, cima, &propia) != 0; }) || !leido) return false;
    Window r = 0, p = 0, *hijas = nullptr;
    unsigned int n = 0;
    if (!SinErroresX(d, [&] { leido = X()->arbol(d, X()->raiz(d), &r, &p, &hijas, &n) != 0; }) || !leido) return false;
    bool tapada = false;
    // The root's children run from the bottom of the stack to its top: those after the
    // window's own are above it.
    bool encima = false;
    for (unsigned int i = 0; i < n && !tapada; ++i) {
        if (hijas[i] == cima) {
            encima = true;
            continue;
        }
        if (!encima) continue;
        XWindowAttributes a{};
        bool dato = false;
        SinErroresX(d, [&] { dato = X()->atributos(d, hijas[i], &a) != 0; });
        tapada = dato && a.map_state == IsViewable && a.c_class == InputOutput && a.x < propia.x + propia.width &&
                 propia.x < a.x + a.width && a.y < propia.y + propia.height && propia.y < a.y + a.height;
    }
    if (hijas) X()->liberar(hijas);
    return tapada;
#else
    (void)v;
    return false;
#endif
}

bool GestorConEstado(SDL_Window* v, const char* estado) {
#if defined(SDL_VIDEO_DRIVER_X11)
    Display* d = nullptr;
    Window w = 0;
    if (!VentanaX(v, d, w)) return false;
    const long buscado = static_cast<long>(X()->atomo(d, estado, False));
    const std::vector<long> todos = Lista(d, X()->raiz(d), "_NET_SUPPORTED");
    return std::find(todos.begin(), todos.end(), buscado) != todos.end();
#else
    (void)v;
    (void)estado;
    return false;
#endif
}

bool VentanaViva(SDL_Window* v) {
#if defined(SDL_VIDEO_DRIVER_X11)
    Display* d = nullptr;
    Window w = 0;
    if (!VentanaX(v, d, w)) return true;
    bool conocida = false;
    XWindowAttributes a{};
    return SinErroresX(d, [&] { conocida = X()->atributos(d, w, &a) != 0; }) && conocida;
#else
    (void)v;
    return true;
#endif
}

void TomarPorDesmapeada(SDL_Window* v) {
#if defined(SDL_VIDEO_DRIVER_X11)
    Display* d = nullptr;
    Window w = 0;
    if (!VentanaX(v, d, w)) return;
    using Devolver = int (*)(Display*, XEvent*);
    static const Devolver devolver = [] {
        void* biblioteca = SDL_LoadObject("libX11.so.6");
        return biblioteca ? reinterpret_cast<Devolver>(SDL_LoadFunction(biblioteca, "XPutBackEvent")) : nullptr;
    }();
    if (!devolver) return;
    XEvent e{};
    e.xunmap.type = UnmapNotify;
    e.xunmap.display = d;
    e.xunmap.event = w;
    e.xunmap.window = w;
    devolver(d, &e);
    SDL_PumpEvents();
#else
    (void)v;
#endif
}

}  // namespace platsdl
