// The settings file that ships with the game.
#include "Generadores.h"

namespace dg {

void GenerarAjustes(Datos& d) {
    // Both volumes are written out: a missing key would read as 0, that is silence.
    d.GuardarTexto("Data/Save/Game.ini",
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
}

}  // namespace dg
