#include "platform/sdl/SinCierre.h"

#include <SDL.h>
#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#endif

#include "platform/sdl/LlamadasX.h"

namespace platsdl {

#if defined(SDL_VIDEO_DRIVER_X11)
namespace {

void Atomos(Display* d, Window w, const char* propiedad, const long* valores, int n) {
    const Atom p = X()->atomo(d, propiedad, False);
    X()->cambiar(d, w, p, XA_ATOM, 32, PropModeReplace, reinterpret_cast<const unsigned char*>(valores), n);
}

}  // namespace
#endif

void HacerModal(SDL_Window* caja, SDL_Window* duenio) {
    if (caja && duenio) SDL_SetWindowModalFor(caja, duenio);  // WM_TRANSIENT_FOR
#if defined(SDL_VIDEO_DRIVER_X11)
    Display* d = nullptr;
    Window w = 0;
    if (!VentanaX(caja, d, w)) return;
    const long tipo[1] = {static_cast<long>(X()->atomo(d, "_NET_WM_WINDOW_TYPE_DIALOG", False))};
    Atomos(d, w, "_NET_WM_WINDOW_TYPE", tipo, 1);
    // The state is the client's to set while the window is not yet mapped; SDL's own
    // (always on top) stays.
    long estado[2] = {static_cast<long>(X()->atomo(d, "_NET_WM_STATE_MODAL", False)), 0};
    int n = 1;
    if (SDL_GetWindowFlags(caja) & SDL_WINDOW_ALWAYS_ON_TOP)
        estado[n++] = static_cast<long>(X()->atomo(d, "_NET_WM_STATE_ABOVE", False));
    Atomos(d, w, "_NET_WM_STATE", estado, n);
    X()->vaciar(d);
#endif
}

void SoloMover(SDL_Window* caja, bool conCierre) {
#if defined(SDL_VIDEO_DRIVER_X11)
    Display* d = nullptr;
    Window w = 0;
    if (!VentanaX(caja, d, w)) return;
    const Atom hints = X()->atomo(d, "_MOTIF_WM_HINTS", False);
    if (hints == None) return;
    // flags: functions and decorations given; functions: move, and close; decorations:
    // border and title, and the window menu that closes.
    const long valores[5] = {1 | 2, conCierre ? 4 | 32 : 4, conCierre ? 2 | 8 | 16 : 2 | 8, 0, 0};
    X()->cambiar(d, w, hints, hints, 32, PropModeReplace, reinterpret_cast<const unsigned char*>(valores), 5);
    X()->vaciar(d);
#else
    (void)caja;
    (void)conCierre;
#endif
}

#if defined(SDL_VIDEO_DRIVER_X11)
namespace {
// A request about window `v` to the window manager: client message `mensaje` with
// `dato` first, then property `propiedad` (the time of the request when none).
void Pedir(SDL_Window* v, const char* mensaje, long dato, const char* propiedad = nullptr) {
    Display* d = nullptr;
    Window w = 0;
    if (!VentanaX(v, d, w)) return;
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.display = d;
    e.xclient.window = w;
    e.xclient.message_type = X()->atomo(d, mensaje, False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = dato;
    e.xclient.data.l[1] = propiedad ? static_cast<long>(X()->atomo(d, propiedad, False)) : CurrentTime;
    if (propiedad) e.xclient.data.l[3] = 1;  // asked by the program itself
    X()->enviar(d, X()->raiz(d), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
    X()->vaciar(d);
}
}  // namespace
#endif

void DuenioSobrePaneles(SDL_Window* duenio, bool encima) {
#if defined(SDL_VIDEO_DRIVER_X11)
    // The GNOME layers: 4 normal, 6 on top, 10 above the panels.
    const bool siempreEncima = duenio && (SDL_GetWindowFlags(duenio) & SDL_WINDOW_ALWAYS_ON_TOP) != 0;
    // First the state above the other windows, for a manager without those layers that
    // keeps its tray over a full-screen window which has not the keyboard (jwm); IceWM
    // takes that state for a layer under its task bar, so the layer is asked after it.
    if (!siempreEncima) Pedir(duenio, "_NET_WM_STATE", encima ? 1 : 0, "_NET_WM_STATE_ABOVE");
    Pedir(duenio, "_WIN_LAYER", encima ? 10 : siempreEncima ? 6 : 4);
#else
    (void)duenio;
    (void)encima;
#endif
}

void Reactivar(SDL_Window* caja) {
#if defined(SDL_VIDEO_DRIVER_X11)
    // _NET_ACTIVE_WINDOW, as a pager asks it: the manager shows, raises and focuses
    // the window. (SDL's own restore waits for the window to be mapped, and a manager
    // that would not map it again would hold the game there.)
    Pedir(caja, "_NET_ACTIVE_WINDOW", 2);
#else
    (void)caja;
#endif
}

}  // namespace platsdl
