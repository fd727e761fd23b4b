// HighScores.dat as the game loads it, saves it again (what lay past its rows kept, up to the
// 64 KB a save keeps) and sorts it.
#include "framework/XF.h"
#include "tests/Limpio.h"
#include "tests/fuzz/Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
    limpio::Motor();
    J::Reiniciar();
    J::RutaGuardado = fakes::CarpetaTemporal() + "Data/Save/";
    const std::string ruta = fuzz::Escribir(J::RutaGuardado + "HighScores.dat", datos, largo);
    XF::CargarPuntuaciones();
    XF::GuardarPuntuaciones();
    if (!fuzz::GuardadoConSuCola(ruta, {datos, datos + largo}, 297, 0)) std::abort();
    XF::OrdenarPuntuaciones();
    return 0;
}

std::vector<std::vector<uint8_t>> fuzz::Semillas() {
    std::vector<std::vector<uint8_t>> s = fuzz::Enviados("Original/Save", "HighScores.dat");  // and one past the bound
    if (!s.empty()) s.push_back(fuzz::ConColaLarga(s[0], 297));
    return s;
}
