/*
 * Lets the player pick a difficulty. Procesar stores the pressed button's index in J::Dificultad
 * and opens the help page with this screen as its return state. Dibujar draws the background,
 * framing panels, title and prompt, then the buttons with prototype 3.
 */
#include "screens/mEstDificultad.h"

#include "framework/J.h"
#include "framework/SPs.h"
#include "framework/XF.h"
#include "framework/MarcoPantalla.h"

namespace mEstDificultad {

namespace M = MarcoPantalla;

void Procesar() {
    // Button i is difficulty i: 0 Casual, 1 Normal, 2 Expert. Help then leads to the map.
    M::Paso(J::BotonesDificultad, ActualizarBotones, [](int i) {
        // The index is stored without a range check, so the order of the button list is the order
        // of the difficulties.
        J::Dificultad = static_cast<int16_t>(i);
        M::AbrirCompartida(EST_AYUDA, EST_DIFICULTAD);
    });
}

void Dibujar() {
    M::Fondo();
    M::Panel(200, -20, 400, 280, 0);
    M::Panel(200, 340, 400, 280, 0);
    M::Panel(-20, 240, 100, 40, 2);
    M::Panel(-20, 320, 100, 40, 2);
    M::Panel(720, 240, 100, 40, 2);
    M::Panel(720, 320, 100, 40, 2);
    M::Panel(230, 110, 340, 380, 2);
    M::Panel(260, 140, 280, 320, 0);
    M::Panel(310, 170, 180, 40, 2);
    M::Texto("Difficulty", 400, 190);
    M::Texto("Choose your", 400, 245);
    M::Texto("game difficulty!", 400, 265);
    DibujarBotones();
    M::Etiqueta("EstDificultad");
}

void ActualizarBotones() { XF::ActualizarBotonesDe(J::BotonesDificultad, SPs::Prototipos[3]); }

void DibujarBotones() { XF::DibujarBotonesDe(J::BotonesDificultad, SPs::Prototipos[3]); }

void Reiniciar() {}

}  // namespace mEstDificultad
