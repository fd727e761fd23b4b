#include "screens/mEstCambioUsuarioNuevo.h"

#include "engine/mKRSE.h"
#include "engine/mKRUT.h"
#include "framework/J.h"
#include "framework/SPs.h"
#include "framework/XF.h"
#include "framework/MarcoPantalla.h"

namespace mEstCambioUsuarioNuevo {

namespace M = MarcoPantalla;

namespace {

constexpr int ACEPTAR = 0, CANCELAR = 1;

// The name field: 200 by 20 at (300, 330), edges included.
bool PunteroEnCampo() {
    return mKRUT::PuntoEnRectangulo(static_cast<float>(mKRSE::RatonX()), static_cast<float>(mKRSE::RatonY()), 300.0f,
                                    330.0f, 200.0f, 20.0f) != FALSO;
}

void CortarNombre() {
    if (J::NombreTecleado.size() > LONGITUD_NOMBRE) J::NombreTecleado.resize(LONGITUD_NOMBRE);
}

void Preparar() {
    // "Cancel" is offered only while at least one profile exists.
    J::BotonesCambioUsuarioNuevo[CANCELAR].Habilitado = ABool(XF::HayPerfilEnUso());
    J::NombreTecleado.clear();
    J::CampoNombreActivo = VERDADERO;
}

// The new profile goes into the lowest free slot, is saved, made current and
// remembered as the last player.
void CrearPerfil() {
    int s = -1;
    for (int i = 0; i < static_cast<int>(J::Jugadores.size()); ++i) {
        if (J::Jugadores[i].EnUso == FALSO) {
            s = i;
            break;
        }
    }
    if (s < 0) return;  // every road here checks for a free slot; a full table creates nothing
    tJugador& j = J::Jugadores[s];
    j.EnUso = VERDADERO;
    j.Dificultad = 0;
    j.Episodio = 0;
    j.Id = static_cast<int16_t>(s);
    j.Nivel = 0;
    j.Nombre = vb::Fijo(J::NombreTecleado, LONGITUD_NOMBRE);
    j.Diamantes = 0;
    XF::GuardarJugadores();
    J::JugadorActual = j;
    XF::RecordarJugadorActual();
    M::IrA(EST_MENU_PRINCIPAL);
}

}  // namespace

void Procesar() {
    M::PrimerPaso(true, Preparar);
    // A press gives the field the focus when it lands on the field, and takes it away
    // anywhere else (a button included); while held, the focus follows the pointer.
    if (mKRSE::Raton[1] == 1) J::CampoNombreActivo = ABool(PunteroEnCampo());
    CortarNombre();
    M::ActualizarSiActiva(ActualizarBotones);
    M::Acciones(J::BotonesCambioUsuarioNuevo, [](int i) {
        if (i == ACEPTAR && !J::NombreTecleado.empty()) CrearPerfil();
        if (i == CANCELAR) M::IrA(EST_CAMBIO_USUARIO);
    });
}

void Dibujar() {
    M::PanelesPerfil("new profile");
    M::Texto("enter your name", 400, 260, 0, -1);
    M::Texto("to create", 400, 280, 0, -1);
    M::Texto("a new profile:", 400, 300, 0, -1);
    CortarNombre();
    if (J::CampoNombreActivo != FALSO) {
        M::Panel(300, 330, 200, 20, 2, 1);
    } else if (PunteroEnCampo()) {
        M::Panel(300, 330, 200, 20, 0, 0);
    } else {
        M::Panel(300, 330, 200, 20, 0, 1);
    }
    M::Texto(J::NombreTecleado, 310, 335, -1, -1);
    DibujarBotones();
    M::Etiqueta("EstCambioUsuarioNuevo");
}

void ActualizarBotones() { XF::ActualizarBotonesDe(J::BotonesCambioUsuarioNuevo, SPs::Prototipos[3]); }

void DibujarBotones() { XF::DibujarBotonesDe(J::BotonesCambioUsuarioNuevo, SPs::Prototipos[3]); }

void Reiniciar() {}

}  // namespace mEstCambioUsuarioNuevo
