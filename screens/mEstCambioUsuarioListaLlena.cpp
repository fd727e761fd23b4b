#include "screens/mEstCambioUsuarioListaLlena.h"

#include "engine/mKRSE.h"
#include "framework/J.h"
#include "framework/SPs.h"
#include "framework/XF.h"
#include "screens/MarcoPantalla.h"

namespace mEstCambioUsuarioListaLlena {

namespace M = MarcoPantalla;

void Procesar() {
    M::Paso(J::BotonesCambioUsuarioListaLlena, ActualizarBotones, [](int i) {
        if (i == 0) M::IrA(EST_CAMBIO_USUARIO);
    });
}

void Dibujar() {
    // The profile panels without a heading; the message one line every 20 pixels.
    M::PanelesPerfil("");
    static constexpr const char* kLineas[] = {"You must delete", "some profile", "before creating", "a new one."};
    int32_t y = 240;
    for (const char* linea : kLineas) {
        M::Texto(linea, 400, y, 0, -1);
        y += 20;
    }
    DibujarBotones();
    M::Etiqueta("EstCambioUsuarioListaLlena");
}

void ActualizarBotones() { XF::ActualizarBotonesDe(J::BotonesCambioUsuarioListaLlena, SPs::Prototipos[3]); }

void DibujarBotones() { XF::DibujarBotonesDe(J::BotonesCambioUsuarioListaLlena, SPs::Prototipos[3]); }

void Reiniciar() {}

}  // namespace mEstCambioUsuarioListaLlena
