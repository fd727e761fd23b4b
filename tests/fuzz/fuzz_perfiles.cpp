// Players.dat as the game loads it.
#include "framework/XF.h"
#include "tests/Limpio.h"
#include "tests/fuzz/Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
    limpio::Motor();
    J::Reiniciar();
    J::RutaGuardado = fakes::CarpetaTemporal() + "Data/Save/";
    fuzz::Escribir(J::RutaGuardado + "Players.dat", datos, largo);
    XF::CargarJugadores();
    XF::HayPerfilEnUso();
    return 0;
}

std::vector<std::vector<uint8_t>> fuzz::Semillas() {
    // Three profiles as the game itself saves them (the replays cut short give fewer).
    limpio::Motor();
    J::Reiniciar();
    J::RutaGuardado = fakes::CarpetaTemporal();
    for (int16_t k : {0, 4, 9})
        J::Jugadores[static_cast<size_t>(k)] = {k, VERDADERO, "Ana Mar\xED" "a     ", 2, 14, 4, 1234567};
    XF::GuardarJugadores();
    return {bytes::Leer(J::RutaGuardado + "Players.dat")};
}
