#include "screens/mEstDebug.h"

#include "engine/mKRIM.h"
#include "engine/mKRIN.h"
#include "engine/mKRSE.h"
#include "framework/J.h"
#include "framework/MarcoPantalla.h"

namespace mEstDebug {

namespace M = MarcoPantalla;

namespace {

constexpr int VOLVER = 0, SALIR = 1, JUGAR = 2;
constexpr int ACCION_ARRIBA = 2, ACCION_ABAJO = 3, ACCION_ENTER = 4;

constexpr int32_t ColorSistema(int32_t r, int32_t g, int32_t b) { return r + 256 * g + 65536 * b; }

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
    tImagen& bb = mKRSE::BackBuffer;
    if (bb.Superficie) {
        const RECT todo{0, 0, mKRSE::AnchoPantalla, mKRSE::AltoPantalla};
        bb.Superficie->Rellenar(&todo, static_cast<uint16_t>(mKRIM::RGBAPixel(255, 255, 100)));
    }
    DibujarBotones();
    M::Etiqueta("EstDebug");
}

// Mouse test and keyboard only: these buttons have no animation and no sounds.
void ActualizarBotones() {
    auto& botones = J::BotonesDebug;
    for (clsBoton& b : botones) b.ComprobarEstado();
    if (mKRSE::Acciones[ACCION_ABAJO].Activa != 0) mKRSE::MoverSeleccion(botones, VERDADERO);
    if (mKRSE::Acciones[ACCION_ARRIBA].Activa != 0) mKRSE::MoverSeleccion(botones, FALSO);
    if (mKRSE::Acciones[ACCION_ENTER].Activa != 0) {
        const int16_t i = mKRSE::BuscarBotonSeleccionado(botones);
        if (i != -1) botones[i].Pulsa(FALSO, FALSO);
    }
}

// Every button alike, whatever its state: a green rounded box with a blue outline and
// its caption in dark blue system-font text.
void DibujarBotones() {
    for (const clsBoton& b : J::BotonesDebug) {
        const int32_t x = b.X - b.CentroX, y = b.Y - b.CentroY;
        mKRIM::DibujarPrimitiva(mKRSE::BackBuffer, 4, x, y, x + b.W, y + b.H, 20, 20, VERDADERO, 3,
                                ColorSistema(0, 0, 255), VERDADERO, ColorSistema(0, 255, 0));
        mKRIM::DibujarTextoGDI(b.Id, x + 10, y + 2, ColorSistema(0, 0, 100));
    }
}

void Reiniciar() {}

}  // namespace mEstDebug
