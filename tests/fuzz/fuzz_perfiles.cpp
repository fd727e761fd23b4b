// Players.dat as the game loads it and saves it again: every record as it was stored (a
// short file's missing ones cleared), then what lay past them, up to the 64 KB a save keeps.
#include "framework/XF.h"
#include "tests/Limpio.h"
#include "tests/fuzz/Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
    limpio::Motor();
    J::Reiniciar();
    J::RutaGuardado = fakes::CarpetaTemporal() + "Data/Save/";
    const std::string ruta = fuzz::Escribir(J::RutaGuardado + "Players.dat", datos, largo);
    XF::CargarJugadores();
    XF::HayPerfilEnUso();
    XF::GuardarJugadores();
    if (!fuzz::GuardadoConSuCola(ruta, {datos, datos + largo}, 290, 290)) std::abort();
    return 0;
}

std::vector<std::vector<uint8_t>> fuzz::Semillas() {
    // Three profiles as the game itself saves them (the replays cut short give fewer), alone
    // and with more past them than a save keeps.
    limpio::Motor();
    J::Reiniciar();
    J::RutaGuardado = fakes::CarpetaTemporal();
    for (int16_t k : {0, 4, 9})
        J::Jugadores[static_cast<size_t>(k)] = {k, VERDADERO, "Ana Mar\xED" "a     ", 2, 14, 4, 1234567};
    XF::GuardarJugadores();
    const std::vector<uint8_t> perfiles = bytes::Leer(J::RutaGuardado + "Players.dat");
    return {perfiles, fuzz::ConColaLarga(perfiles, 290)};
}
