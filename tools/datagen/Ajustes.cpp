// The settings file that ships with the game: the build keeps it in Original/Save/, and the
// player's Data/Save/ gets a copy where it has none (a player's own settings stay).
#include "Generadores.h"

namespace dg {

void GenerarAjustes(Datos& d) {
    // Both volumes are written out: a missing key would read as 0, that is silence.
    d.GuardarTexto("Original/Save/Game.ini",
                   "[Game]\n"
                   "Name=Fennowick\n"
                   "Version=1.0\n"
                   "\n"
                   "[VideoMode]\n"
                   "LastVideoModeId=0\n"
                   "\n"
                   "[Player]\n"
                   "LastPlayerId=0\n"
                   "\n"
                   "[Audio]\n"
                   "FXVolume=100\n"
                   "MusicVolume=100\n");
    d.PonerSiFalta("Original/Save/Game.ini", "Data/Save/Game.ini");
}

}  // namespace dg
