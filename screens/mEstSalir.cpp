/*
 * Handles the quit confirmation. Procesar runs the first-step hook and updates buttons if active.
 * Only while no state change is pending, button 0 stops the engine and button 1 returns to
 * J::EstadoRetorno.
 */
#include "screens/mEstSalir.h"

#include "engine/mKRSE.h"
#include "framework/J.h"
#include "framework/SPs.h"
#include "framework/XF.h"
#include "framework/MarcoPantalla.h"

namespace mEstSalir {

namespace M = MarcoPantalla;

void Procesar() {
    M::PrimerPaso();
    M::ActualizarSiActiva(ActualizarBotones);
    // Until M::SinCambioPendiente() holds, the step ends after the button update and no press is
    // acted on.
    if (!M::SinCambioPendiente()) return;
    if (J::BotonesSalir[0].Pulsado) {
        // "Yes" ends the program at once: nothing after it runs.
        mKRSE::FinalizarEngine();
        return;
    }
    // Returns to whatever J::EstadoRetorno holds, unchecked.
    if (J::BotonesSalir[1].Pulsado) M::IrA(J::EstadoRetorno);
}

void Dibujar() {
    M::Fondo();
    M::Panel(150, 260, 80, 80, 2);
    M::Panel(570, 260, 80, 80, 2);
    M::Panel(270, 195, 260, 210, 0);
    M::Panel(300, 215, 200, 30, 2);
    M::Texto("Really quit?", 400, 230);
    M::Texto("Are you sure", 400, 270);
    M::Texto("you want to exit?", 400, 290);
    DibujarBotones();
    M::Etiqueta("EstSalir");
}

void ActualizarBotones() { XF::ActualizarBotonesDe(J::BotonesSalir, SPs::Prototipos[3]); }

void DibujarBotones() { XF::DibujarBotonesDe(J::BotonesSalir, SPs::Prototipos[3]); }

void Reiniciar() {}

}  // namespace mEstSalir
