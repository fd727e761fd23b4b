/*
 * Shows a four-line notice that the profile list is full, and sends button 0 back to the list. The
 * step and drawing order, and the use of prototype 3 for the buttons, are the same as in the other
 * profile notices.
 */
#include "screens/mEstCambioUsuarioListaLlena.h"

#include "engine/mKRSE.h"
#include "framework/J.h"
#include "framework/SPs.h"
#include "framework/XF.h"
#include "framework/MarcoPantalla.h"

namespace mEstCambioUsuarioListaLlena {

namespace M = MarcoPantalla;

void Procesar() {
    M::Paso(J::BotonesCambioUsuarioListaLlena, ActualizarBotones, [](int i) {
        if (i == 0) M::IrA(EST_CAMBIO_USUARIO);
    });
}

void Dibujar() {
    M::AvisoPerfil({"You must delete", "some profile", "before creating", "a new one."});
    DibujarBotones();
    M::Etiqueta("EstCambioUsuarioListaLlena");
}

void ActualizarBotones() { XF::ActualizarBotonesDe(J::BotonesCambioUsuarioListaLlena, SPs::Prototipos[3]); }

void DibujarBotones() { XF::DibujarBotonesDe(J::BotonesCambioUsuarioListaLlena, SPs::Prototipos[3]); }

void Reiniciar() {}

}  // namespace mEstCambioUsuarioListaLlena
