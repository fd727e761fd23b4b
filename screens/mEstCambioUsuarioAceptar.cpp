/*
 * Shows a fixed six-line notice in the profile frame and sends button 0 back to the profile list.
 * Procesar gives M::Paso the button list, the update routine and the action. Dibujar draws the
 * notice, then the buttons, then the screen's label.
 */
#include "screens/mEstCambioUsuarioAceptar.h"

#include "engine/mKRSE.h"
#include "framework/J.h"
#include "framework/SPs.h"
#include "framework/XF.h"
#include "framework/MarcoPantalla.h"

namespace mEstCambioUsuarioAceptar {

namespace M = MarcoPantalla;

void Procesar() {
    M::Paso(J::BotonesCambioUsuarioAceptar, ActualizarBotones, [](int i) {
        if (i == 0) M::IrA(EST_CAMBIO_USUARIO);
    });
}

void Dibujar() {
    M::AvisoPerfil({"You don't have a", "profile selected.", "Please, select", "the profile", "before clicking", "the Accept button."});
    DibujarBotones();
    M::Etiqueta("EstCambioUsuarioAceptar");
}

void ActualizarBotones() { XF::ActualizarBotonesDe(J::BotonesCambioUsuarioAceptar, SPs::Prototipos[3]); }

void DibujarBotones() { XF::DibujarBotonesDe(J::BotonesCambioUsuarioAceptar, SPs::Prototipos[3]); }

void Reiniciar() {}

}  // namespace mEstCambioUsuarioAceptar
