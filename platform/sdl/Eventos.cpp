#include "platform/sdl/Eventos.h"

#include <map>

#include "platform/Display.h"

namespace platsdl {

namespace {

std::map<uint32_t, ManejadorSDL>& Tabla() {
    static std::map<uint32_t, ManejadorSDL> tabla;
    return tabla;
}

}  // namespace

void RegistrarVentana(uint32_t idVentana, ManejadorSDL manejador) { Tabla()[idVentana] = std::move(manejador); }

void QuitarVentana(uint32_t idVentana) { Tabla().erase(idVentana); }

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
    if (c >= SDL_SCANCODE_A && c <= SDL_SCANCODE_Z) return 65 + (c - SDL_SCANCODE_A);
    return 0;
}

int32_t MascaraShift(uint16_t mod) {
    int32_t m = 0;
    if (mod & KMOD_SHIFT) m |= plat::SHIFT_MASK;
    if (mod & KMOD_CTRL) m |= plat::CTRL_MASK;
    if (mod & KMOD_ALT) m |= plat::ALT_MASK;
    return m;
}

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

}  // namespace platsdl
