/*
 * Routes SDL events to per-window handlers and translates SDL keys, modifiers and buttons into the
 * editor's platform codes and X keyboard symbols. A table keyed by SDL window id holds one handler
 * per window; RegistrarVentana and QuitarVentana fill and empty it, and Despachar looks up the
 * event's window and calls that handler. On X11 builds the server's own keyboard and pointer state
 * can be read, so a caller can compare it with what SDL believes. A button SDL still thinks is
 * held can also be released by sending the window a synthetic release.
 */
#include "platform/sdl/Eventos.h"

#include <array>
#include <map>

#include "platform/Display.h"
#include "platform/sdl/LlamadasX.h"

namespace platsdl {

namespace {

// Built on first use as a function-local static, so it exists before any registration. Nothing in
// this file locks it.
std::map<uint32_t, ManejadorSDL>& Tabla() {
    static std::map<uint32_t, ManejadorSDL> tabla;
    return tabla;
}

}  // namespace

// Registering an id that already has a handler replaces the old one.
void RegistrarVentana(uint32_t idVentana, ManejadorSDL manejador) { Tabla()[idVentana] = std::move(manejador); }

void QuitarVentana(uint32_t idVentana) { Tabla().erase(idVentana); }

bool ConManejador(uint32_t idVentana) { return Tabla().count(idVentana) != 0; }

// Gives 0 for event types that name no window here, and Despachar leaves those unrouted.
uint32_t VentanaDelEvento(const SDL_Event& e) {
    switch (e.type) {
        case SDL_WINDOWEVENT: return e.window.windowID;
        case SDL_KEYDOWN:
        case SDL_KEYUP: return e.key.windowID;
        case SDL_TEXTEDITING: return e.edit.windowID;
        case SDL_TEXTINPUT: return e.text.windowID;
        case SDL_MOUSEMOTION: return e.motion.windowID;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return e.button.windowID;
        case SDL_MOUSEWHEEL: return e.wheel.windowID;
        default: return 0;
    }
}

// Returns false when the event has no window or its window has no handler, so the caller can
// handle it another way; true once a handler has run.
bool Despachar(const SDL_Event& e) {
    uint32_t id = VentanaDelEvento(e);
    if (id == 0) return false;
    auto it = Tabla().find(id);
    if (it == Tabla().end()) return false;
    // Copy: the handler may unregister its own window.
    ManejadorSDL m = it->second;
    m(e);
    return true;
}

// Tries keycode ranges first, then single keys, then the scancode, and gives 0 when none match.
// Examples: SDLK_c gives 65 + 2 = 67, SDLK_F13 gives 124, and SDLK_KP_5 gives 97 + 4 = 101.
int32_t CodigoVirtual(const SDL_Keysym& k) {
    SDL_Keycode s = k.sym;
    if (s >= SDLK_a && s <= SDLK_z) return 65 + (s - SDLK_a);
    if (s >= SDLK_0 && s <= SDLK_9) return 48 + (s - SDLK_0);
    if (s >= SDLK_F1 && s <= SDLK_F12) return 112 + (s - SDLK_F1);
    if (s >= SDLK_F13 && s <= SDLK_F24) return 124 + (s - SDLK_F13);
    if (s >= SDLK_KP_1 && s <= SDLK_KP_9) return 97 + (s - SDLK_KP_1);
    switch (s) {
        case SDLK_BACKSPACE: return 8;
        case SDLK_TAB: return 9;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return 13;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT: return 16;
        case SDLK_LCTRL:
        case SDLK_RCTRL: return 17;
        case SDLK_LALT:
        case SDLK_RALT: return 18;
        case SDLK_PAUSE: return 19;
        case SDLK_CAPSLOCK: return 20;
        case SDLK_ESCAPE: return 27;
        case SDLK_SPACE: return 32;
        case SDLK_PAGEUP: return 33;
        case SDLK_PAGEDOWN: return 34;
        case SDLK_END: return 35;
        case SDLK_HOME: return 36;
        case SDLK_LEFT: return 37;
        case SDLK_UP: return 38;
        case SDLK_RIGHT: return 39;
        case SDLK_DOWN: return 40;
        case SDLK_PRINTSCREEN: return 44;
        case SDLK_INSERT: return 45;
        case SDLK_DELETE: return 46;
        case SDLK_LGUI: return 91;
        case SDLK_RGUI: return 92;
        case SDLK_APPLICATION: return 93;
        case SDLK_KP_0: return 96;
        case SDLK_KP_MULTIPLY: return 106;
        case SDLK_KP_PLUS: return 107;
        case SDLK_KP_MINUS: return 109;
        case SDLK_KP_PERIOD: return 110;
        case SDLK_KP_DIVIDE: return 111;
        case SDLK_NUMLOCKCLEAR: return 144;
        case SDLK_SCROLLLOCK: return 145;
        case SDLK_SEMICOLON: return 186;
        case SDLK_EQUALS: return 187;
        case SDLK_COMMA: return 188;
        case SDLK_MINUS: return 189;
        case SDLK_PERIOD: return 190;
        case SDLK_SLASH: return 191;
        case SDLK_BACKQUOTE: return 192;
        case SDLK_LEFTBRACKET: return 219;
        case SDLK_BACKSLASH: return 220;
        case SDLK_RIGHTBRACKET: return 221;
        case SDLK_QUOTE: return 222;
        default: break;
    }
    // Letters of other layouts: the key at that place on a US keyboard.
    SDL_Scancode c = k.scancode;
    // For example, a layout whose key at scancode A yields a non-Latin keycode misses every case
    // above and still gives 65.
    if (c >= SDL_SCANCODE_A && c <= SDL_SCANCODE_Z) return 65 + (c - SDL_SCANCODE_A);
    return 0;
}

// KMOD_SHIFT, KMOD_CTRL and KMOD_ALT each cover both the left and the right key, so either side
// sets the bit.
int32_t MascaraShift(uint16_t mod) {
    int32_t m = 0;
    if (mod & KMOD_SHIFT) m |= plat::SHIFT_MASK;
    if (mod & KMOD_CTRL) m |= plat::CTRL_MASK;
    if (mod & KMOD_ALT) m |= plat::ALT_MASK;
    return m;
}

// Any other button number gives 0.
int32_t BotonVirtual(uint8_t boton) {
    switch (boton) {
        case SDL_BUTTON_LEFT: return plat::BOTON_IZQUIERDO;
        case SDL_BUTTON_RIGHT: return plat::BOTON_DERECHO;
        case SDL_BUTTON_MIDDLE: return plat::BOTON_CENTRAL;
        case SDL_BUTTON_X1: return plat::BOTON_X1;
        case SDL_BUTTON_X2: return plat::BOTON_X2;
        default: return 0;
    }
}

uint32_t BotonesDeMascaraX(unsigned int mascaraX) {
    // X's Button1Mask, Button2Mask and Button3Mask: left, middle and right.
    uint32_t botones = 0;
    if (mascaraX & (1u << 8)) botones |= SDL_BUTTON_LMASK;
    if (mascaraX & (1u << 9)) botones |= SDL_BUTTON_MMASK;
    if (mascaraX & (1u << 10)) botones |= SDL_BUTTON_RMASK;
    return botones;
}

// Buttons SDL thinks are held but the server reports released, limited to left, middle and right.
// For example, SDL holding left and right while the server holds left gives just the right mask.
// X1 and X2 are never returned.
uint32_t BotonesQueSoltar(uint32_t sdl, uint32_t servidor) {
    return sdl & ~servidor & (SDL_BUTTON_LMASK | SDL_BUTTON_MMASK | SDL_BUTTON_RMASK);
}

// Examples: 'a' (0x61) stays 0x61; keycode 0x20AC gives 0x010020AC; F3 gives 0xFFBE + 2 = 0xFFC0.
// Keycodes carrying SDLK_SCANCODE_MASK skip the Unicode rule and fall through to the named cases.
// Unknown keys give 0.
uint32_t SimboloX(SDL_Keycode k) {
    // Characters: Latin-1 as themselves, the rest of Unicode on X's Unicode page.
    if ((k >= 0x20 && k < 0x7F) || (k >= 0xA0 && k <= 0xFF)) return static_cast<uint32_t>(k);
    if (k > 0xFF && (k & SDLK_SCANCODE_MASK) == 0) return 0x01000000u | static_cast<uint32_t>(k);
    if (k >= SDLK_F1 && k <= SDLK_F12) return 0xFFBEu + static_cast<uint32_t>(k - SDLK_F1);
    if (k >= SDLK_F13 && k <= SDLK_F24) return 0xFFCAu + static_cast<uint32_t>(k - SDLK_F13);
    if (k >= SDLK_KP_1 && k <= SDLK_KP_9) return 0xFFB1u + static_cast<uint32_t>(k - SDLK_KP_1);
    switch (k) {
        case SDLK_BACKSPACE:
        case SDLK_TAB:
        case SDLK_RETURN:
        case SDLK_ESCAPE:
        // SDL's keycodes for these keys are their ASCII values, so backspace (8) becomes 0xFF08
        // and delete (0x7F) becomes 0xFF7F.
        case SDLK_DELETE: return 0xFF00u | static_cast<uint32_t>(k);
        case SDLK_PAUSE: return 0xFF13;
        case SDLK_SCROLLLOCK: return 0xFF14;
        case SDLK_HOME: return 0xFF50;
        case SDLK_LEFT: return 0xFF51;
        case SDLK_UP: return 0xFF52;
        case SDLK_RIGHT: return 0xFF53;
        case SDLK_DOWN: return 0xFF54;
        case SDLK_PAGEUP: return 0xFF55;
        case SDLK_PAGEDOWN: return 0xFF56;
        case SDLK_END: return 0xFF57;
        case SDLK_PRINTSCREEN: return 0xFF61;
        case SDLK_INSERT: return 0xFF63;
        case SDLK_APPLICATION: return 0xFF67;
        case SDLK_NUMLOCKCLEAR: return 0xFF7F;
        case SDLK_KP_ENTER: return 0xFF8D;
        case SDLK_KP_MULTIPLY: return 0xFFAA;
        case SDLK_KP_PLUS: return 0xFFAB;
        case SDLK_KP_COMMA: return 0xFFAC;
        case SDLK_KP_MINUS: return 0xFFAD;
        case SDLK_KP_PERIOD: return 0xFFAE;
        case SDLK_KP_DIVIDE: return 0xFFAF;
        case SDLK_KP_0: return 0xFFB0;
        case SDLK_KP_EQUALS: return 0xFFBD;
        case SDLK_LSHIFT: return 0xFFE1;
        case SDLK_RSHIFT: return 0xFFE2;
        case SDLK_LCTRL: return 0xFFE3;
        case SDLK_RCTRL: return 0xFFE4;
        case SDLK_CAPSLOCK: return 0xFFE5;
        case SDLK_LALT: return 0xFFE9;
        case SDLK_RALT: return 0xFFEA;
        case SDLK_LGUI: return 0xFFEB;
        case SDLK_RGUI: return 0xFFEC;
        default: return 0;
    }
}

namespace {

#if defined(SDL_VIDEO_DRIVER_X11)
// Where each scancode sits on the X keyboard, worked out from the layout in use:
// again when the layout changes (SDL tells of it, whichever loop reads its events).
bool tablaCaducada = true;
// Runs as an SDL event watch, so it sees every event whichever loop polls. It only marks the table
// stale, and its return value plays no part here.
int AlCambiarTeclado(void*, SDL_Event* e) {
    if (e->type == SDL_KEYMAPCHANGED) tablaCaducada = true;
    return 0;
}
#endif

}  // namespace

// Gives nullopt on builds without X11 or when the window has no X display. Conocidas marks each
// scancode that has a known server keycode, and Abajo marks those the server reports pressed.
std::optional<TeclasServidor> TeclasDelServidor(SDL_Window* v) {
#if defined(SDL_VIDEO_DRIVER_X11)
    Display* d = nullptr;
    Window w = 0;
    if (!VentanaX(v, d, w)) return std::nullopt;
    static Display* mapeado = nullptr;
    static std::array<KeyCode, SDL_NUM_SCANCODES> codigos{};
    // The cache belongs to one display. A new display clears the table and marks it stale. The
    // watch is removed before it is added, so it is registered at most once.
    if (mapeado != d) {
        codigos.fill(0);
        SDL_DelEventWatch(AlCambiarTeclado, nullptr);
        SDL_AddEventWatch(AlCambiarTeclado, nullptr);
        tablaCaducada = true;
        mapeado = d;
    }
    if (tablaCaducada) {
        // A key the new layout gives no symbol the server knows keeps the place an
        // earlier layout found for it: layouts move symbols, not keys.
        for (int s = 0; s < SDL_NUM_SCANCODES; ++s) {
            // Maps scancode to the layout's current SDL keycode, then to an X symbol, then to the
            // server's keycode. A zero at any step leaves the earlier entry in place.
            const uint32_t simbolo = SimboloX(SDL_GetKeyFromScancode(static_cast<SDL_Scancode>(s)));
            const KeyCode c = simbolo == 0 ? 0 : X()->codigoDeSimbolo(d, simbolo);
            if (c != 0) codigos[static_cast<size_t>(s)] = c;
        }
        tablaCaducada = false;
    }
    // The server's keymap has 32 bytes, one bit per keycode 0 to 255. Keycode 38, for example, is
    // byte 38 / 8 = 4, bit 38 % 8 = 6.
    char mapa[32] = {};
    X()->consultarTeclado(d, mapa);
    TeclasServidor t;
    for (size_t s = 0; s < codigos.size(); ++s) {
        const KeyCode c = codigos[s];
        if (c == 0) continue;
        t.Conocidas.set(s);
        if ((static_cast<unsigned char>(mapa[c / 8]) >> (c % 8) & 1) != 0) t.Abajo.set(s);
    }
    return t;
#else
    (void)v;
    return std::nullopt;
#endif
}

#if defined(SDL_VIDEO_DRIVER_X11)
namespace {
// Where the X server has the pointer over window `v`, and the buttons it holds.
struct PunteroX {
    Display* d = nullptr;
    Window w = 0, raiz = 0, hija = 0;
    int rx = 0, ry = 0, x = 0, y = 0;
    unsigned int mascara = 0;
};
// Gives nullopt when the window has no X display or the pointer query fails.
std::optional<PunteroX> LeerPunteroX(SDL_Window* v) {
    PunteroX p;
    if (!VentanaX(v, p.d, p.w) ||
        !X()->consultarPuntero(p.d, p.w, &p.raiz, &p.hija, &p.rx, &p.ry, &p.x, &p.y, &p.mascara))
        return std::nullopt;
    return p;
}
}  // namespace
#endif

// Reports the root and window-relative positions plus the held buttons, converted to SDL's mask
// bits.
std::optional<PunteroServidor> PunteroDelServidor(SDL_Window* v) {
#if defined(SDL_VIDEO_DRIVER_X11)
    const std::optional<PunteroX> p = LeerPunteroX(v);
    if (!p) return std::nullopt;
    return PunteroServidor{p->rx, p->ry, p->x, p->y, BotonesDeMascaraX(p->mascara)};
#else
    (void)v;
    return std::nullopt;
#endif
}

// Does nothing when the pointer cannot be read. The release carries the current pointer position
// and the server's current button mask.
void SoltarBotonEnSDL(SDL_Window* v, uint8_t boton) {
#if defined(SDL_VIDEO_DRIVER_X11)
    const std::optional<PunteroX> p = LeerPunteroX(v);
    if (!p) return;
    // SDL's buttons: left 1, middle 2, right 3, then X's 8 and 9.
    const unsigned int botonX = boton <= SDL_BUTTON_RIGHT ? boton : boton + 8u - SDL_BUTTON_X1;
    XEvent e{};
    e.xbutton.type = ButtonRelease;
    e.xbutton.display = p->d;
    e.xbutton.window = p->w;
    e.xbutton.root = p->raiz;
    e.xbutton.subwindow = None;
    e.xbutton.time = CurrentTime;
    e.xbutton.x = p->x;
    e.xbutton.y = p->y;
    e.xbutton.x_root = p->rx;
    e.xbutton.y_root = p->ry;
    e.xbutton.state = p->mascara;
    e.xbutton.button = botonX;
    e.xbutton.same_screen = True;
    X()->enviar(p->d, p->w, False, ButtonReleaseMask, &e);
    // Flushes so the synthetic release reaches the server now rather than waiting in the output
    // buffer.
    X()->vaciar(p->d);
#else
    (void)v;
    (void)boton;
#endif
}

}  // namespace platsdl
