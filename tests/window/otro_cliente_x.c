/* Another program on the game's X display, doing to window VENTANA what the desktop's
 * other programs can: `arrastre` drags over it (XdndEnter naming three types that are no
 * atoms, then XdndPosition), `respuesta` waits up to 60 s for the game to answer a ping
 * sent after all that (fails as soon as the window goes), `destruir` destroys it.
 * Usage: otro_cliente_x VENTANA arrastre|respuesta|destruir... */
#include <X11/Xlib.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/select.h>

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
        } else if (strcmp(argv[i], "destruir") == 0) {
            XDestroyWindow(d, ventana);
        } else {
            return fprintf(stderr, "unknown action %s\n", argv[i]), 2;
        }
        XSync(d, False);
    }
    XCloseDisplay(d);
    return 0;
}
