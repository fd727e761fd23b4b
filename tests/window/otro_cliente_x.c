/* Another program on the game's X display, doing to window VENTANA what the desktop's
 * other programs can: `arrastre` drags over it (XdndEnter naming three types that are no
 * atoms, then XdndPosition), `respuesta` waits up to 60 s for the game to answer a ping
 * sent after all that (fails as soon as the window goes), `destruir` destroys it; `tarde
 * PID CAJA` makes the window manager (process PID) late as box CAJA closes (Tarde);
 * `restaurar` brings it back from minimised, as a task bar does, through the window manager.
 * Usage: otro_cliente_x VENTANA arrastre|respuesta|destruir|tarde PID CAJA|restaurar... */
#include <X11/Xlib.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/select.h>
#include <sys/time.h>

static Display* d;
static Window ventana, propia;

static void Mensaje(const char* tipo, long l0, long l1, long l2, long l3, long l4) {
    XEvent e = {.xclient = {.type = ClientMessage, .window = ventana, .format = 32}};
    e.xclient.message_type = XInternAtom(d, tipo, False);
    long l[5] = {l0, l1, l2, l3, l4};
    memcpy(e.xclient.data.l, l, sizeof l);
    XSendEvent(d, ventana, False, NoEventMask, &e);
}

/* The game answers a ping by sending it on to the root window. */
static int Respuesta(void) {
    const Atom ping = XInternAtom(d, "_NET_WM_PING", False);
    XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask);
    XSelectInput(d, ventana, StructureNotifyMask);
    Mensaje("WM_PROTOCOLS", (long)ping, 4646, (long)ventana, 0, 0);
    XFlush(d);
    for (int i = 0; i < 600;) {
        XEvent e;
        if (!XPending(d)) {
            fd_set f;
            FD_ZERO(&f);
            FD_SET(ConnectionNumber(d), &f);
            struct timeval t = {0, 100000};
            if (select(ConnectionNumber(d) + 1, &f, NULL, NULL, &t) == 0) ++i;
            continue;
        }
        XNextEvent(d, &e);
        if (e.type == DestroyNotify && e.xdestroywindow.window == ventana) return fprintf(stderr, "the window went\n"), 1;
        if (e.type == ClientMessage && e.xclient.window == DefaultRootWindow(d) && e.xclient.data.l[0] == (long)ping &&
            e.xclient.data.l[1] == 4646)
            return 0;
    }
    return fprintf(stderr, "no answer to the ping\n"), 1;
}

static int SinError(Display* x, XErrorEvent* e) { return (void)x, (void)e, 0; }
static double Ahora(void) {
    struct timeval t;
    gettimeofday(&t, NULL);
    return t.tv_sec + t.tv_usec / 1e6;
}

/* Stops the manager and says "stopped"; once box CAJA has gone it lets the manager go on
 * a tenth of a second later, or at once when the game asks for full screen for the window
 * first. Fails unless the manager changed the window's state before any such request (the
 * state the game reads until then is the one it had with the box). */
static int Tarde(pid_t gestor, Window caja) {
    const Atom estado = XInternAtom(d, "_NET_WM_STATE", False);
    const Atom completa = XInternAtom(d, "_NET_WM_STATE_FULLSCREEN", False);
    XSetErrorHandler(SinError);
    XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask);
    XSelectInput(d, ventana, PropertyChangeMask);
    XSelectInput(d, caja, StructureNotifyMask);
    XSync(d, False);
    if (kill(gestor, SIGSTOP) != 0) return fprintf(stderr, "no manager process %d\n", (int)gestor), 1;
    printf("stopped\n");
    fflush(stdout);
    double seguir = 0;
    int r = -1;
    for (const double fin = Ahora() + 30; r < 0 && Ahora() < fin;) {
        if (seguir > 0 && Ahora() >= seguir) kill(gestor, SIGCONT), seguir = -1;
        XEvent e;
        if (!XPending(d)) {
            fd_set f;
            FD_ZERO(&f);
            FD_SET(ConnectionNumber(d), &f);
            struct timeval t = {0, 5000};
            select(ConnectionNumber(d) + 1, &f, NULL, NULL, &t);
            continue;
        }
        XNextEvent(d, &e);
        if ((e.type == UnmapNotify || e.type == DestroyNotify) && e.xany.window == caja && seguir == 0)
            seguir = Ahora() + 0.1;
        else if (e.type == PropertyNotify && e.xproperty.window == ventana && e.xproperty.atom == estado)
            r = 0;
        else if (e.type == ClientMessage && e.xclient.window == ventana && e.xclient.message_type == estado &&
                 (e.xclient.data.l[1] == (long)completa || e.xclient.data.l[2] == (long)completa))
            r = 1, fprintf(stderr, "full screen asked for before the manager changed the window's state\n");
    }
    kill(gestor, SIGCONT);
    if (r < 0) fprintf(stderr, "%s\n", seguir == 0 ? "the box did not go" : "the manager left the window's state as it was");
    return r != 0;
}

int main(int argc, char** argv) {
    if (argc < 3 || !(d = XOpenDisplay(NULL))) return fprintf(stderr, "usage: %s WINDOW ACTION...\n", argv[0]), 2;
    ventana = strtoul(argv[1], NULL, 0);
    propia = XCreateWindow(d, DefaultRootWindow(d), 0, 0, 1, 1, 0, 0, InputOnly, CopyFromParent, 0, NULL);
    for (int i = 2; i < argc; ++i) {
        if (strcmp(argv[i], "arrastre") == 0) {
            Mensaje("XdndEnter", (long)propia, 5L << 24, 0x1ffffff1, 0x1ffffff2, 0x1ffffff3);
            Mensaje("XdndPosition", (long)propia, 0, (100 << 16) | 100, CurrentTime, XInternAtom(d, "XdndActionCopy", False));
        } else if (strcmp(argv[i], "respuesta") == 0) {
            if (Respuesta() != 0) return 1;
        } else if (strcmp(argv[i], "tarde") == 0 && i + 2 < argc) {
            if (Tarde((pid_t)atoi(argv[i + 1]), strtoul(argv[i + 2], NULL, 0)) != 0) return 1;
            i += 2;
        } else if (strcmp(argv[i], "destruir") == 0) {
            XDestroyWindow(d, ventana);
        } else if (strcmp(argv[i], "restaurar") == 0) {
            XEvent e = {.xclient = {.type = ClientMessage, .window = ventana, .format = 32}};
            e.xclient.message_type = XInternAtom(d, "_NET_WM_STATE", False);
            e.xclient.data.l[1] = (long)XInternAtom(d, "_NET_WM_STATE_HIDDEN", False);  /* l[0] 0: remove */
            e.xclient.data.l[3] = 2;  /* asked by a pager or task bar */
            XSendEvent(d, DefaultRootWindow(d), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
        } else {
            return fprintf(stderr, "unknown action %s\n", argv[i]), 2;
        }
        XSync(d, False);
    }
    XCloseDisplay(d);
    return 0;
}
