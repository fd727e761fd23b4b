/*
 * Delegates the feedback-page notice to AvisoInternet. Procesar passes the buttons, their update
 * routine, the feedback page and the main menu as the cancel target. Dibujar passes the button
 * drawing routine and the label.
 */
#include "screens/mEstInternetTalk.h"

#include "engine/mKRSE.h"
#include "framework/J.h"
#include "framework/SPs.h"
#include "framework/XF.h"
#include "screens/AvisoInternet.h"

namespace mEstInternetTalk {

void Procesar() {
    AvisoInternet::Paso(J::BotonesInternetTalk, ActualizarBotones, J::PAGINA_OPINION, EST_MENU_PRINCIPAL);
}

void Dibujar() { AvisoInternet::Dibujar(DibujarBotones, "EstInternetTalk"); }

void ActualizarBotones() { XF::ActualizarBotonesDe(J::BotonesInternetTalk, SPs::Prototipos[0]); }

void DibujarBotones() { XF::DibujarBotonesDe(J::BotonesInternetTalk, SPs::Prototipos[0]); }

void Reiniciar() {}

}  // namespace mEstInternetTalk
