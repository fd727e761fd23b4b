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
// Every key and mouse button up, then the game's actions defined (mKRSE::Ganchos).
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

void Reiniciar();

}  // namespace mKRIN
