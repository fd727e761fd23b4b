// What the fuzz targets share. Each fuzz_<loader>.cpp defines LLVMFuzzerTestOneInput,
// which hands its bytes to one of the game's loaders as the file it reads, and the
// seeds it starts from (the shipped files, made by the build under FENNOWICK_DATA).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Files.h"
#include "tests/Bytes.h"
#include "tests/fakes/HeadlessHost.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo);

namespace fuzz {

std::vector<std::vector<uint8_t>> Semillas();

// Every input gets a fresh headless program folder: in memory (unless TMPDIR says
// otherwise) that costs microseconds, not milliseconds. It goes at the end of the run.
inline const bool enMemoria = [] {
    ::setenv("TMPDIR", "/dev/shm", 0);
    fakes::CarpetaTemporal();  // made before the handler below, so still there when it runs
    return std::atexit([] {
        std::error_code e;
        std::filesystem::remove_all(fakes::CarpetaTemporal(), e);
    }) == 0;
}();

// The bytes as the whole file at `ruta` (its folder made); returns `ruta`.
inline std::string Escribir(const std::string& ruta, const uint8_t* datos, size_t largo) {
    plat::CrearCarpeta(ruta.substr(0, ruta.find_last_of('/') + 1));
    bytes::Escribir(ruta, std::vector<uint8_t>(datos, datos + largo));
    return ruta;
}

// A file of the build's data tree ("Data/Levels/E00L00.lvl").
inline std::vector<uint8_t> Enviado(const std::string& relativo) {
    const char* base = std::getenv("FENNOWICK_DATA");
    return bytes::Leer(std::string(base ? base : ".") + "/" + relativo);
}

}  // namespace fuzz
