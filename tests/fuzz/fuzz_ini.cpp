// Game.ini: every key the game reads, then one key written, which must read back.

#include "engine/mKRUT.h"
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
    mKRUT::EscribirINI(ini, "Audio", "FXVolume", std::string("55"));
    if (mKRUT::LeerINI(ini, "Audio", "FXVolume") != "55") std::abort();
    return 0;
}

std::vector<std::vector<uint8_t>> fuzz::Semillas() { return fuzz::Enviados("Data/Save", "Game.ini"); }
