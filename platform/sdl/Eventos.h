// Event routing between the SDL windows of the game, and the translation of SDL
// keys into Windows virtual-key codes.
//
// Every SDL event is read in one place (the display's DoEvents, or the event loop
// of a modal box). Windows other than the render and choice windows (the modal
// boxes, the editor's tool windows) register a handler for their window id and
// receive their own events there.
#pragma once

#include <SDL.h>

#include <bitset>
#include <cstdint>
#include <functional>
#include <optional>

namespace platsdl {

using ManejadorSDL = std::function<void(const SDL_Event&)>;

void RegistrarVentana(uint32_t idVentana, ManejadorSDL manejador);
void QuitarVentana(uint32_t idVentana);
// Window `idVentana` has a handler of its own (a box, a tool window of the editor).
bool ConManejador(uint32_t idVentana);
// Hands the event to the window it belongs to, when that window registered a
// handler; true when it did.
bool Despachar(const SDL_Event& e);
// The window id an event belongs to (0 for events of no window).
uint32_t VentanaDelEvento(const SDL_Event& e);

// The Windows virtual-key code of an SDL key (0 for keys the game cannot see).
int32_t CodigoVirtual(const SDL_Keysym& k);
// Shift state as a mask of plat::SHIFT_MASK, CTRL_MASK and ALT_MASK.
int32_t MascaraShift(uint16_t mod);
// An SDL mouse button as plat::BOTON_ (0 for unknown buttons).
int32_t BotonVirtual(uint8_t boton);

// What the X server says the devices hold, asked through window `v`. SDL's own view
// goes out of date: it forgets every key when the keyboard leaves one of its windows,
// never hears of a button let go over another program's window, and keeps the pointer
// where it last saw it move (the pointer coming back into a window with no motion
// inside it, as a touch screen or a remote desktop moves it, leaves SDL's place where
// the pointer had left). Nothing when the window is not on X.
using TeclasSDL = std::bitset<SDL_NUM_SCANCODES>;
// The keys held down (Abajo) among those the server can tell of (Conocidas), by SDL scancode.
struct TeclasServidor {
    TeclasSDL Abajo;
    TeclasSDL Conocidas;
};
std::optional<TeclasServidor> TeclasDelServidor(SDL_Window* v);
// The pointer on the screen (PantallaX, PantallaY), over window `v`'s client area (X, Y,
// outside it too) and the left, middle and right buttons held down, as an SDL button mask.
struct PunteroServidor {
    int PantallaX = 0, PantallaY = 0;
    int X = 0, Y = 0;
    uint32_t Botones = 0;
};
std::optional<PunteroServidor> PunteroDelServidor(SDL_Window* v);
// Makes SDL take button `boton` as let go over window `v` (SDL reads the release
// among the window's events, as if the device had sent it there).
void SoltarBotonEnSDL(SDL_Window* v, uint8_t boton);

// The translations behind those questions.
// The left, middle and right buttons of an X pointer state mask, as an SDL button mask.
uint32_t BotonesDeMascaraX(unsigned int mascaraX);
// Among the left, middle and right buttons SDL holds down (`sdl`), those the devices
// no longer hold (`servidor`): SDL must let them go.
uint32_t BotonesQueSoltar(uint32_t sdl, uint32_t servidor);
// The X key symbol of an SDL key (0 for keys that have none); the same on every layout
// for the keys that are not characters (the keypad, the arrows, the function keys).
uint32_t SimboloX(SDL_Keycode k);

}  // namespace platsdl
