/*
 * Delegates the home-page notice to AvisoInternet, the same way as the feedback notice. The only
 * difference is that the cancel target depends on which screen opened the notice.
 */
#include "screens/mEstInternetWeb.h"

#include "engine/mKRSE.h"
#include "framework/J.h"
#include "framework/SPs.h"
#include "framework/XF.h"
#include "screens/AvisoInternet.h"

namespace mEstInternetWeb {

void Procesar() {
    // After a finished game "Cancel" goes back to the game-finished screen.
    const int32_t destino = J::EstadoRetorno == EST_FINAL_JUEGO ? EST_FINAL_JUEGO : EST_MENU_PRINCIPAL;
    AvisoInternet::Paso(J::BotonesInternetWeb, ActualizarBotones, J::PAGINA_INICIO, destino);
}

void Dibujar() { AvisoInternet::Dibujar(DibujarBotones, "EstInternetWeb"); }

void ActualizarBotones() { XF::ActualizarBotonesDe(J::BotonesInternetWeb, SPs::Prototipos[0]); }

void DibujarBotones() { XF::DibujarBotonesDe(J::BotonesInternetWeb, SPs::Prototipos[0]); }

void Reiniciar() {}

}  // namespace mEstInternetWeb
