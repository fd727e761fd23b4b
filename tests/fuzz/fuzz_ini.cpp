// Game.ini: every key the game reads, then one key written, which must read back; a
// write the file's bound refuses must leave the file as it was, and none may pass it.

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
    if (mKRUT::EscribirINI(ini, "Audio", "FXVolume", std::string("55"))) {
        if (mKRUT::LeerINI(ini, "Audio", "FXVolume") != "55" || *plat::TamanoArchivo(ini) > plat::TAMANO_MAXIMO_INI)
            std::abort();
    } else if (bytes::Leer(ini) != std::vector<uint8_t>(datos, datos + largo) ||
               2 * largo + 64 <= plat::TAMANO_MAXIMO_INI) {
        // Only a file whose rewrite could pass the bound (its line endings may all turn
        // into CR LF) is refused, and it keeps every byte.
        std::abort();
    }
    return 0;
}

std::vector<std::vector<uint8_t>> fuzz::Semillas() {
    // The shipped file; the same file filled with comment lines to just past the bound; and
    // a file one byte under the bound whose empty volume the write pushes one byte past it,
    // so that cut by its last byte it lands on the bound exactly.
    std::vector<std::vector<uint8_t>> semillas = fuzz::Enviados("Data/Save", "Game.ini");
    if (semillas.empty()) return semillas;
    const std::string vacio = "[Audio]\nFXVolume=\n";
    for (const auto& [s0, tamano] : {std::pair{semillas[0], plat::TAMANO_MAXIMO_INI + 64},
                                     std::pair{std::vector<uint8_t>(vacio.begin(), vacio.end()), plat::TAMANO_MAXIMO_INI - 1}}) {
        std::vector<uint8_t> s = s0;
        const std::string linea = "; " + std::string(61, '-') + "\n";
        while (s.size() + 128 < tamano) s.insert(s.end(), linea.begin(), linea.end());
        const std::string ultima = "; " + std::string(tamano - s.size() - 3, '-') + "\n";
        s.insert(s.end(), ultima.begin(), ultima.end());
        semillas.push_back(std::move(s));
    }
    return semillas;
}
