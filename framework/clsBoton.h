// The on-screen button: place, size, caption, interaction state and animation
// position, a mouse test once per logic step, keyboard highlight and press, and one
// sound voice of its own for its hover and click sounds.
//
// A button neither draws itself nor steps its animation: the shared button routines
// (XF::ActualizarBotonesDe, XF::DibujarBotonesDe) do both from its button prototype.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/mKRSO.h"
#include "platform/Basico.h"

class clsBoton {
public:
    // Defaults: at (0, 0), 100 x 100, anchor offset (0, 0), visible and enabled,
    // state 0, not pressed, animation at frame 1.0 advancing 0.1 a step. With audio
    // available the button gets its own (silent) sound buffer at once.
    clsBoton();

    int16_t Estado = 0;            // 0 normal, 1 highlighted, 2 pressed
    Boolean Habilitado = VERDADERO;
    Boolean Visible = VERDADERO;
    int32_t X = 0;                 // anchor: where image and caption are drawn
    int32_t Y = 0;
    int32_t CentroX = 0;           // left edge = X - CentroX
    int32_t CentroY = 0;           // top edge = Y - CentroY
    int32_t W = 100;
    int32_t H = 100;
    std::string Id;                // the caption
    Boolean Pulsado = FALSO;       // pressed in this step (what the screens act on)
    float AnimPaso = 1.0f;         // frame of the prototype, with a fraction
    float AnimPasoAnterior = 0.0f;
    float AnimVel = 0.1f;          // frames per logic step

    // Stores the fourteen values in this order.
    void Inicializar(int32_t x, int32_t y, int32_t w, int32_t h, int32_t centroX, int32_t centroY,
                     Boolean visible, Boolean habilitado, const std::string& id, int16_t estado,
                     Boolean pulsado, float animPaso, float animPasoAnterior, float animVel);

    // The mouse test of one step: state 0 outside the rectangle (its four edges
    // belong to it), 2 over it with the left button down, else 1; Pulsado when the
    // state is 2 and the button is usable.
    void ComprobarEstado();
    // Keyboard highlight: the pointer moves 10 pixels inside the bottom-right
    // corner and the state becomes 1. A requested check that fails does nothing.
    void Selecciona(Boolean comprobarVisible, Boolean comprobarHabilitado);
    // Keyboard press: state 2 and Pulsado, with the same checks.
    void Pulsa(Boolean comprobarVisible, Boolean comprobarHabilitado);

    // Plays a loaded sound on the button's own voice: volume 0..100 under the
    // effects master, pan -100..100, frequency 0..1000 % of the shared rate. The
    // arguments are clamped in place.
    void SoPlayBoton(tBufferSonido buffer, int16_t& volumen, int16_t& pan, int16_t& frecuencia);
    void SoPlayBoton(tBufferSonido buffer, int16_t&& volumen, int16_t&& pan, int16_t&& frecuencia);
    // Stops the button's sound and rewinds it.
    void SoStopBoton();
    // Changes the volume of the button's sound (clamped in place).
    void SoVolBoton(int16_t& volumen);
    void SoVolBoton(int16_t&& volumen);

    // The button's own buffer (0 without audio).
    tBufferSonido Buffer() const { return BufferBoton; }

private:
    tBufferSonido BufferBoton = 0;
    int16_t VolumenBoton = 0;
    int16_t PanBoton = 0;
    int16_t FrecuenciaBoton = 0;
};

namespace mKRSE {

// Moves the keyboard highlight to the next (adelante exactly True) or previous
// usable button, wrapping at both ends and skipping disabled or hidden buttons.
void MoverSeleccion(std::span<clsBoton> botones, Boolean adelante);
// Index of the highlighted usable button, or -1.
int16_t BuscarBotonSeleccionado(std::span<clsBoton> botones);

}  // namespace mKRSE
