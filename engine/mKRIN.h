// Input: the key and mouse tables of mKRSE turned into what a screen reads in a
// logic step: input actions with a repeat delay, released keys and buttons, and
// the pointer in pixels of the 800 x 600 picture.
#pragma once

#include <cstdint>

#include "platform/Basico.h"

// An input action: a key and/or a mouse button with a repeat delay.
struct tAccion {
    int16_t Activa = 0;      // -1 in the step in which the action fires
    int16_t Tecla = 0;       // virtual-key code watched, 0 none
    int16_t BotonRaton = 0;  // index into mKRSE::Raton: 1 left, 2 right, 3 middle; 0 none
    int16_t Retardo = 0;     // repeat delay in steps
    int16_t Cuenta = 0;      // steps still to wait before it may fire again
};

namespace mKRIN {

void DefinirAccion(tAccion& accion, int16_t tecla, int16_t boton, int16_t retardo);
void ActualizarAccion(tAccion& accion);
// Every key and mouse button up, then the game's actions defined (mKRSE::Ganchos);
// from then on every message or input box that closes is followed by Resincronizar.
void InicializarEntrada();
// Once per logic step: the actions, the end of released states, the pointer.
void ActualizarEntrada();
// Moves the pointer: to picture pixel (x, y) when relativo, else to screen pixel
// (x, y). Where the window system refuses to move it, the game's pointer is
// moved instead until the real one moves again.
void PonerRaton(int32_t x, int32_t y, Boolean relativo);

// The game's own pointer (screen pixels) after a refused warp; the real
// pointer takes over again as soon as it moves.
extern Boolean PunteroVirtual;
extern int32_t PunteroVirtualX, PunteroVirtualY;

// The render window's handlers write the key and button tables through these:
// a press sets 1 and a release 2. A release that comes before any logic step has
// read its press (a click or a tap shorter than a step, or several steps run in
// one pass) waits for the step after the one that reads the press, so every
// press is seen down by one step and released by the next. A release of a key or
// button the table does not hold down changes nothing: its press went elsewhere
// (a message box that closed on it, another window).
void PulsarTecla(int32_t tecla);
void SoltarTecla(int32_t tecla);
// `boton`: the index into mKRSE::Raton, 1 to 3.
void PulsarBoton(int32_t boton);
void SoltarBoton(int32_t boton);
// After a modal box: every key and button the tables hold down that the devices
// no longer hold is released, since the box's window had the events of its time.
void Resincronizar();

void Reiniciar();

}  // namespace mKRIN
