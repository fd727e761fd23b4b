// The high-score table (state 11000): the ten best rows with name, date and diamonds,
// the row a finished game has just entered highlighted; "OK" returns to the main menu.
#pragma once

#include <cstdint>
#include <string>

struct tPuntuacion;

namespace mEstPuntuacionesMaximas {

// A row's date as the table shows it: "February 2, 2222" (month name, day, year, plain
// decimal). A month outside 1 to 12 has no name and gives no date at all.
std::string TextoFecha(const tPuntuacion& fila);

// The four procedures of every screen: one logic step, one drawing pass, and the
// screen's own button update and drawing (called only by the two above).
void Procesar();
void Dibujar();
void ActualizarBotones();
void DibujarBotones();

// Restores the module's start values (tests start from here).
void Reiniciar();

}  // namespace mEstPuntuacionesMaximas
