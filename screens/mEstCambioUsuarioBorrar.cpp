/*
 * Asks for confirmation before deleting the profile on the profile list's selected row. "Yes"
 * (index 0) runs Borrar, which clears that slot's in-use flag and saves the player table. "No"
 * (index 1) goes straight back to the list. Dibujar draws the profile panels, seven warning lines
 * and then the buttons.
 */
#include "screens/mEstCambioUsuarioBorrar.h"

#include "engine/mKRSE.h"
#include "framework/J.h"
#include "framework/SPs.h"
#include "framework/XF.h"
#include "framework/MarcoPantalla.h"

namespace mEstCambioUsuarioBorrar {

namespace M = MarcoPantalla;

namespace {

constexpr int SI = 0, NO = 1;

// Only the in-use flag is cleared: the name and the saved game stay in the record,
// in memory and on disk, until a new profile takes the slot.
void Borrar() {
    // OrdenJugadores maps display rows to slot numbers, so the row and the slot are each
    // range-checked. A negative or out-of-range value skips the deletion, but the screen still
    // returns to the list.
    const int fila = J::FilaSeleccionada;
    if (fila >= 0 && fila < static_cast<int>(J::OrdenJugadores.size())) {
        const int s = J::OrdenJugadores[fila];
        if (s >= 0 && s < static_cast<int>(J::Jugadores.size())) {
            J::Jugadores[s].EnUso = FALSO;
            XF::GuardarJugadores();
        }
    }
    M::IrA(EST_CAMBIO_USUARIO);
}

}  // namespace

void Procesar() {
    M::Paso(J::BotonesCambioUsuarioBorrar, ActualizarBotones, [](int i) {
        if (i == SI) Borrar();
        if (i == NO) M::IrA(EST_CAMBIO_USUARIO);
    });
}

void Dibujar() {
    M::PanelesPerfil("are you sure?");
    static constexpr struct {
        int32_t y;
        const char* texto;
    } kLineas[] = {{240, "All information"}, {260, "and saved games"},  {280, "associated with"},
                   {300, "this profile"},    {320, "will be removed!"}, {360, "Really delete"},
                   {380, "this profile?"}};
    // The table pairs each warning line with its y, and every line shares x 400.
    for (const auto& l : kLineas) M::Texto(l.texto, 400, l.y, 0, -1);
    DibujarBotones();
    M::Etiqueta("EstCambioUsuarioBorrar");
}

void ActualizarBotones() { XF::ActualizarBotonesDe(J::BotonesCambioUsuarioBorrar, SPs::Prototipos[3]); }

void DibujarBotones() { XF::DibujarBotonesDe(J::BotonesCambioUsuarioBorrar, SPs::Prototipos[3]); }

void Reiniciar() {}

}  // namespace mEstCambioUsuarioBorrar
