#include "gameplay/mEstJuegoGuardado.h"

#include "framework/J.h"
#include "framework/SPs.h"
#include "framework/XF.h"
#include "framework/MarcoPantalla.h"

namespace mEstJuegoGuardado {

namespace M = MarcoPantalla;

namespace {

void Accion(int) {
    const int32_t r = J::EstadoRetorno;
    if (r == EST_MENU_MINI || r == EST_REPITE_NIVEL || r == EST_FINAL_NIVEL) {
        M::IrA(EST_MENU_PRINCIPAL);
    } else if (r == EST_JUGANDO) {
        // Play's "Quit!": the quit question follows, and its "No" returns to play.
        M::AbrirCompartida(EST_SALIR, EST_JUGANDO);
    }
    // Any other value: the notice stays.
}

}  // namespace

void Procesar() { M::Paso(J::BotonesJuegoGuardado, ActualizarBotones, Accion); }

void Dibujar() {
    M::Fondo();
    M::Panel(200, 110, 400, 250, 0);
    M::Panel(-20, 425, 840, 60, 0);
    M::Panel(210, 120, 100, 30, 2);
    M::Panel(320, 120, 160, 30, 2);
    M::Panel(490, 120, 100, 30, 2);
    M::Panel(210, 320, 100, 30, 2);
    M::Panel(320, 320, 160, 30, 2);
    M::Panel(490, 320, 100, 30, 2);
    M::Texto("Game saved", 400, 135);
    M::Texto(M::SinBlancos(J::JugadorActual.Nombre) + ",", 400, 175);
    M::Texto("next time you play,", 400, 195);
    M::Texto("you can choose to continue", 400, 215);
    M::Texto("from where you left off.", 400, 235);
    M::Texto("On the main menu,", 400, 255);
    M::Texto("just click on 'Play!'", 400, 275);
    M::Texto("and select 'Continue game'.", 400, 295);
    DibujarBotones();
    M::Etiqueta("EstJuegoGuardado");
}

void ActualizarBotones() { XF::ActualizarBotonesDe(J::BotonesJuegoGuardado, SPs::Prototipos[3]); }

void DibujarBotones() { XF::DibujarBotonesDe(J::BotonesJuegoGuardado, SPs::Prototipos[3]); }

void Reiniciar() {}

}  // namespace mEstJuegoGuardado
