// A level file as the game's loading reads it, then prepared and played for a while.
#include "tests/ayuda_juego.h"
#include "tests/fuzz/Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
    prueba::Arrancar();
    J::RutaNiveles = fakes::CarpetaTemporal();
    fuzz::Escribir(J::RutaNiveles + "E03L04.lvl", datos, largo);
    mEstCargandoDatos::CargarNiveles();
    J::Dificultad = static_cast<int16_t>(largo % 3);
    XF::CargarNivelActual(J::Episodio = 3, J::Nivel = 4);
    prueba::Entrar(EST_JUGANDO);
    prueba::Pasos(150);
    return 0;
}

std::vector<std::vector<uint8_t>> fuzz::Semillas() {
    return fuzz::Enviados("Data/Levels", ".lvl");  // the 75 levels of the game
}
