// HighScores.dat as the game loads it, then sorted.
#include "framework/XF.h"
#include "tests/Limpio.h"
#include "tests/fuzz/Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
    limpio::Motor();
    J::Reiniciar();
    J::RutaGuardado = fakes::CarpetaTemporal() + "Data/Save/";
    fuzz::Escribir(J::RutaGuardado + "HighScores.dat", datos, largo);
    XF::CargarPuntuaciones();
    XF::OrdenarPuntuaciones();
    return 0;
}

std::vector<std::vector<uint8_t>> fuzz::Semillas() { return fuzz::Enviados("Data/Save", "HighScores.dat"); }
