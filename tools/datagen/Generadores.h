// The generator's themes. Each one draws or composes its files into Data/.
#pragma once

#include "Datos.h"

namespace dg {

void GenerarInterfaz(Datos& d);    // panels, white box, cursor, font, play bars
void GenerarFuente(Datos& d);      // the 10 x 10 bitmap font sheet
void GenerarHadas(Datos& d);       // fairies, crowns, halos, queen, greeting figure
void GenerarPantallas(Datos& d);   // titles, intro pictures, stars, map, help pictures
void GenerarDecorados(Datos& d);   // level decorations and path tiles
void GenerarSonidos(Datos& d);     // sound effects
void GenerarMusica(Datos& d);      // the two tunes
void GenerarAjustes(Datos& d);     // the shipped Game.ini

}  // namespace dg
