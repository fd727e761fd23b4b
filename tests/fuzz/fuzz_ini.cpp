// Game.ini: every key the game reads, then one key written, which must read back, and only in a
// file that is and stays within its bound; a write the bound refuses (only of a file that could
// pass it, as its line endings may all become CR LF) leaves the file as it was.

#include <algorithm>

#include "engine/mKRUT.h"
#include "platform/Ini.h"
#include "tests/Limpio.h"
#include "tests/fuzz/Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
    limpio::Motor();
    const std::string ini = fuzz::Escribir(fakes::CarpetaTemporal() + "Data/Save/Game.ini", datos, largo);
    for (const char* clave : {"Game/Name", "Game/Version", "VideoMode/LastVideoModeId", "Player/LastPlayerId",
                              "Audio/FXVolume", "Audio/MusicVolume"}) {
        const std::string c = clave;
        mKRUT::LeerINI(ini, c.substr(0, c.find('/')), c.substr(c.find('/') + 1));
    }
    if (mKRUT::EscribirINI(ini, "Audio", "FXVolume", std::string("55"))
            ? mKRUT::LeerINI(ini, "Audio", "FXVolume") != "55" ||
                  std::max<uint64_t>(largo, *plat::TamanoArchivo(ini)) > plat::TAMANO_MAXIMO_INI
            : bytes::Leer(ini) != std::vector<uint8_t>(datos, datos + largo) ||
                  2 * largo + 64 <= plat::TAMANO_MAXIMO_INI)
        std::abort();
    return 0;
}

std::vector<std::vector<uint8_t>> fuzz::Semillas() {
    // The shipped file; the same with a comment line that takes it just past the bound; and a
    // file a byte under it whose empty volume the write takes a byte past (a byte shorter, the
    // write lands on the bound).
    std::vector<std::vector<uint8_t>> s = fuzz::Enviados("Original/Save", "Game.ini");
    const std::string vacio = "[Audio]\nFXVolume=\n";
    s.push_back(s.empty() ? std::vector<uint8_t>{} : s[0]), s.push_back({vacio.begin(), vacio.end()});
    for (const size_t k : {s.size() - 2, s.size() - 1})
        s[k].resize(plat::TAMANO_MAXIMO_INI + (k + 2 == s.size() ? 63 : -2), ';'), s[k].push_back('\n');
    return s;
}
