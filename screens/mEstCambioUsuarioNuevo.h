// The new-profile dialog (state 40000): the player types a name of up to 15 characters and a
// profile is created in the lowest free slot, saved, made current and remembered in Game.ini.
//
// The typed characters reach J::NombreTecleado through the render window's key-press
// handler, only while J::CampoNombreActivo is set: letters, digits and the space are
// appended upper-cased, Backspace removes the last one. The dialog gives the field the
// focus, moves it by clicks and cuts the name to 15 characters.
#pragma once

#include <cstdint>

namespace mEstCambioUsuarioNuevo {

// The longest name a profile holds.
constexpr int LONGITUD_NOMBRE = 15;

// The four procedures of every screen: one logic step, one drawing pass, and the
// screen's own button update and drawing (called only by the two above).
void Procesar();
void Dibujar();
void ActualizarBotones();
void DibujarBotones();

// Restores the module's start values (tests start from here).
void Reiniciar();

}  // namespace mEstCambioUsuarioNuevo
