/*
 * Shows a fixed invitation page with two buttons. Index 0 moves on to the feedback-page notice and
 * index 1 goes back to the main menu. Dibujar draws the background, the title panel, a text panel
 * with ten lines and a lower panel behind the buttons, then the buttons. Both button routines use
 * prototype 0.
 */
#include "screens/mEstHablanos.h"

#include "engine/mKRSE.h"
#include "framework/J.h"
#include "framework/SPs.h"
#include "framework/XF.h"
#include "framework/MarcoPantalla.h"

namespace mEstHablanos {

namespace M = MarcoPantalla;

void Procesar() {
    M::Paso(J::BotonesHablanos, ActualizarBotones, [](int i) {
        if (i == 0) M::IrA(EST_INTERNET_TALK);
        if (i == 1) M::IrA(EST_MENU_PRINCIPAL);
    });
}

void Dibujar() {
    M::Fondo();
    M::Panel(300, 40, 200, 40, 2);
    M::Texto("Talk to us", 400, 60, 0, 0);
    M::Panel(150, 100, 500, 320, 0);
    static constexpr struct {
        int32_t y;
        const char* texto;
    } kLineas[] = {
        {135, "Would you like to tell us something?"},
        {155, "We really appraised your opinion."},
        {195, "Have you enjoyed this game?"},
        {215, "What do you like the most?"},
        {235, "What do you think we could improve?"},
        {275, "With your help we will know what our"},
        {295, "users want and we will be able"},
        {315, "to give it to you."},
        {355, "Help us to improve Fennowick."},
        {375, "Help us to improve Quenorli."},
    };
    // The table pairs each line with its y, and all lines share x 400.
    for (const auto& l : kLineas) M::Texto(l.texto, 400, l.y, 0, -1);
    M::Panel(230, 440, 340, 200, 2);
    DibujarBotones();
    M::Etiqueta("EstHablanos");
}

void ActualizarBotones() { XF::ActualizarBotonesDe(J::BotonesHablanos, SPs::Prototipos[0]); }

void DibujarBotones() { XF::DibujarBotonesDe(J::BotonesHablanos, SPs::Prototipos[0]); }

void Reiniciar() {}

}  // namespace mEstHablanos
