#include "screens/mEstCambioUsuario.h"

#include "engine/mKRSE.h"
#include "engine/mKRUT.h"
#include "framework/J.h"
#include "framework/SPs.h"
#include "framework/XF.h"
#include "framework/MarcoPantalla.h"

namespace mEstCambioUsuario {

namespace M = MarcoPantalla;

namespace {

constexpr int NUEVO = 0, BORRAR = 1, ACEPTAR = 2, CANCELAR = 3;
constexpr int NUM_FILAS = 10;

bool EnUso(int slot) { return slot >= 0 && slot < NUM_FILAS && J::Jugadores[slot].EnUso != FALSO; }

// The slot the list shows in row `fila`, or -1 (a row past the list, or out of range).
int16_t SlotDeFila(int fila) {
    if (fila < 0 || fila >= NUM_FILAS) return -1;
    return J::OrdenJugadores[fila];
}

// The list: element n names the n-th slot in use, in ascending slot order; -1 after it.
void ReconstruirLista() {
    J::OrdenJugadores.fill(-1);
    int n = -1;
    for (int i = 0; i < NUM_FILAS; ++i) {
        if (EnUso(i)) J::OrdenJugadores[++n] = J::Jugadores[i].Id;
    }
}

// Row i's hit box: x 300 to 500, y 210 + 20 i to 229 + 20 i, both ends included.
bool PunteroEnFila(int i) {
    return mKRUT::EstaEntreLong(mKRSE::RatonX(), 300, 500, VERDADERO, VERDADERO) != FALSO &&
           mKRUT::EstaEntreLong(mKRSE::RatonY(), 210 + 20 * i, 229 + 20 * i, VERDADERO, VERDADERO) != FALSO;
}

// A row that can be hovered or picked: it names a slot in use.
bool FilaUsable(int i) { return EnUso(SlotDeFila(i)); }

// A slot number read from a damaged file may name no slot: then nothing changes.
void HacerActual(int slot) {
    if (slot < 0 || slot >= NUM_FILAS) return;
    J::JugadorActual = J::Jugadores[slot];
    XF::RecordarJugadorActual();
}

bool HayHueco() {
    for (int i = 0; i < NUM_FILAS; ++i)
        if (!EnUso(i)) return true;
    return false;
}

void Preparar() { J::FilaSeleccionada = -1; }

void Accion(int i) {
    switch (i) {
        case NUEVO: M::IrA(HayHueco() ? EST_CAMBIO_USUARIO_NUEVO : EST_CAMBIO_USUARIO_LISTA_LLENA); break;
        case BORRAR:
            if (J::FilaSeleccionada >= 0) M::IrA(EST_CAMBIO_USUARIO_BORRAR);
            break;
        case ACEPTAR:
            if (J::FilaSeleccionada < 0) {
                M::IrA(EST_CAMBIO_USUARIO_ACEPTAR);
            } else {
                const int16_t s = SlotDeFila(J::FilaSeleccionada);
                if (EnUso(s)) {
                    HacerActual(s);
                    M::IrA(EST_MENU_PRINCIPAL);
                }
            }
            break;
        case CANCELAR:
            // The game is never left without a profile.
            if (!XF::HayPerfilEnUso()) {
                M::IrA(EST_CAMBIO_USUARIO_NUEVO);
                break;
            }
            // The current profile was deleted: the first listed one takes its place.
            if (!EnUso(J::JugadorActual.Id)) {
                ReconstruirLista();
                HacerActual(J::OrdenJugadores[0]);
            }
            M::IrA(EST_MENU_PRINCIPAL);
            break;
        default: break;
    }
}

}  // namespace

void Procesar() {
    M::PrimerPaso(true, Preparar);
    M::ActualizarSiActiva(ActualizarBotones);
    // The list is kept current here too, so the buttons act on the profiles as they stand.
    ReconstruirLista();
    M::Acciones(J::BotonesCambioUsuario, Accion);
}

void Dibujar() {
    M::PanelesPerfil("choose a profile:");
    ReconstruirLista();
    for (int i = 0; i < NUM_FILAS; ++i) {
        if (FilaUsable(i) && PunteroEnFila(i)) M::Panel(300, 210 + 20 * i, 200, 20, 0, 0);
    }
    // The pick is taken once per drawn frame: holding the button and moving over the
    // rows moves it with the pointer.
    for (int i = 0; i < NUM_FILAS; ++i) {
        if (FilaUsable(i) && PunteroEnFila(i) && mKRSE::Raton[1] == 1) J::FilaSeleccionada = static_cast<int16_t>(i);
    }
    if (J::FilaSeleccionada >= 0 && J::FilaSeleccionada < NUM_FILAS)
        M::Panel(300, 210 + 20 * J::FilaSeleccionada, 200, 20, 2, 1);
    int n = -1;
    for (int i = 0; i < NUM_FILAS; ++i) {
        if (!EnUso(i)) continue;
        ++n;
        M::Texto(M::SinBlancos(J::Jugadores[i].Nombre), 310, 215 + 20 * n, -1, -1);
        J::OrdenJugadores[n] = J::Jugadores[i].Id;
    }
    DibujarBotones();
    M::Etiqueta("EstCambioUsuario");
}

void ActualizarBotones() { XF::ActualizarBotonesDe(J::BotonesCambioUsuario, SPs::Prototipos[3]); }

void DibujarBotones() { XF::DibujarBotonesDe(J::BotonesCambioUsuario, SPs::Prototipos[3]); }

void Reiniciar() {}

}  // namespace mEstCambioUsuario
