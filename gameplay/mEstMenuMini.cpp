#include "gameplay/mEstMenuMini.h"

#include "framework/J.h"
#include "framework/SPs.h"
#include "framework/XF.h"
#include "framework/MarcoPantalla.h"

namespace mEstMenuMini {

namespace M = MarcoPantalla;

namespace {

constexpr int VOLVER = 0, OPCIONES = 1, AYUDA = 2, MENU = 3;

void Accion(int i) {
    switch (i) {
        case VOLVER: M::IrA(EST_JUGANDO); break;
        case OPCIONES: M::AbrirCompartida(EST_OPCIONES, EST_MENU_MINI); break;
        case AYUDA: M::AbrirCompartida(EST_AYUDA, EST_MENU_MINI); break;
        case MENU:
            // Nothing is saved here: the saved game stays the one the map stored when
            // the level began. On the first level of the game there is none to announce.
            if (J::Nivel == 0 && J::Episodio == 0) {
                M::IrA(EST_MENU_PRINCIPAL);
            } else {
                M::AbrirCompartida(EST_JUEGO_GUARDADO, EST_MENU_MINI);
            }
            break;
        default: break;
    }
}

}  // namespace

void Procesar() { M::Paso(J::BotonesMenuMini, ActualizarBotones, Accion); }

void Dibujar() {
    M::Fondo();
    // A column down the middle broken by two gaps, bridged by two plates; the upper
    // plate carries the title.
    M::Panel(250, 185, 300, 230, 0);
    M::Panel(250, -20, 300, 185, 0);
    M::Panel(250, 435, 300, 185, 0);
    M::Panel(300, 145, 200, 60, 2);
    M::Panel(300, 395, 200, 60, 2);
    M::Panel(340, 155, 120, 40, 0);
    M::Texto("menu", 400, 175);
    DibujarBotones();
    M::Etiqueta("EstMenuMini");
}

void ActualizarBotones() { XF::ActualizarBotonesDe(J::BotonesMenuMini, SPs::Prototipos[0]); }

void DibujarBotones() { XF::DibujarBotonesDe(J::BotonesMenuMini, SPs::Prototipos[0]); }

void Reiniciar() {}

}  // namespace mEstMenuMini
