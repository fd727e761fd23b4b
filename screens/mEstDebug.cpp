#include "screens/mEstDebug.h"

#include "engine/mKRIM.h"
#include "engine/mKRSE.h"
#include "framework/J.h"
#include "framework/MarcoPantalla.h"
#include "framework/XF.h"

namespace mEstDebug {

namespace M = MarcoPantalla;

namespace {

constexpr int VOLVER = 0, SALIR = 1, JUGAR = 2;

}  // namespace

void Procesar() {
    // No music call: whatever plays goes on.
    M::PrimerPaso(false);
    M::ActualizarSiActiva(ActualizarBotones);
    M::Acciones(J::BotonesDebug, [](int i) {
        if (i == VOLVER) M::IrA(J::EstadoRetorno);
        if (i == SALIR) mKRSE::FinalizarEngine();
        if (i == JUGAR) M::IrA(EST_JUGANDO);
    });
}

void Dibujar() {
    M::Relleno(255, 255, 100);
    DibujarBotones();
    M::Etiqueta("EstDebug");
}

// Mouse test and keyboard only: these buttons have no animation and no sounds.
void ActualizarBotones() { XF::ComprobarBotonesDe(J::BotonesDebug); }

// Every button alike, whatever its state: a green rounded box with a blue outline and
// its caption in dark blue system-font text.
void DibujarBotones() {
    for (const clsBoton& b : J::BotonesDebug) {
        const int32_t x = b.X - b.CentroX, y = b.Y - b.CentroY;
        mKRIM::DibujarPrimitiva(mKRSE::BackBuffer, 4, x, y, x + b.W, y + b.H, 20, 20, VERDADERO, 3,
                                XF::ColorSistema(0, 0, 255), VERDADERO, XF::ColorSistema(0, 255, 0));
        mKRIM::DibujarTextoGDI(b.Id, x + 10, y + 2, XF::ColorSistema(0, 0, 100));
    }
}

void Reiniciar() {}

}  // namespace mEstDebug
