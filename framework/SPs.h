// Button prototypes: the look, animation and sounds shared by every button of one
// size, built once during start-up loading.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/mKRIM.h"
#include "engine/mKRSO.h"

// One animation frame of a button.
struct tCuadroBoton {
    int32_t Imagen = 0;    // index into Imagenes, 0 = none
    float Alfa = 0.0f;
    float EscalaX = 0.0f;
    float EscalaY = 0.0f;
    int32_t Sonido = 0;    // index into Sonidos: 0 none, -1 stop the button's sound
};

// The frame range of one button state.
struct tEstadoBoton {
    int32_t Inicio = 0;
    int32_t Fin = 0;
    int32_t Retorno = 0;   // where the animation goes on when it runs past Fin
};

struct tPrototipoBoton {
    std::vector<tImagen> Imagenes;        // 0 To 5: 1 normal, 2 highlight
    std::vector<tBufferSonido> Sonidos;   // 0 To 5: 1 hover, 2 click
    std::vector<tCuadroBoton> Cuadros;    // 0 To 99
    std::vector<tEstadoBoton> Estados;    // 0 To 3: frame ranges of Estado 0, 1, 2
};

namespace SPs {

// One per button size: 0 = 260 x 30, 1 = 70 x 40, 2 = 40 x 40, 3 = 120 x 30.
extern std::array<tPrototipoBoton, 4> Prototipos;
extern tPrototipoBoton PrototipoPerfil;  // the main menu's change-profile button, 206 x 26
extern tPrototipoBoton PrototipoIntro;   // the intros' "ok" button, 80 x 28

void CrearPrototiposBotones();
void CrearPrototipoBotonPerfil();
void CrearPrototipoBotonIntro();

void Reiniciar();

}  // namespace SPs
