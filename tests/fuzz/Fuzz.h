// What the fuzz targets share. Each fuzz_<loader>.cpp defines LLVMFuzzerTestOneInput,
// which hands its bytes to one of the game's loaders as the file it reads, and the
// seeds it starts from (the shipped files, made by the build under FENNOWICK_DATA).
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "framework/XF.h"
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

// Seed `s` cut to its record of `registro` bytes, with more past it than a save keeps.
inline std::vector<uint8_t> ConColaLarga(std::vector<uint8_t> s, size_t registro) {
    for (s.resize(registro); s.size() < registro + XF::COLA_CONSERVADA + 64;) s.push_back(static_cast<uint8_t>(s.size()));
    return s;
}

// After a load and a save of the file at `ruta`, which held `entrada`: its `registro` bytes of
// records, the first `iguales` of them the input's (zeros past its end), then the input's bytes
// past them, as many as a save keeps.
inline bool GuardadoConSuCola(const std::string& ruta, std::vector<uint8_t> entrada, size_t registro, size_t iguales) {
    entrada.resize(std::max(registro, std::min<size_t>(entrada.size(), registro + XF::COLA_CONSERVADA)), 0);
    const std::vector<uint8_t> hay = bytes::Leer(ruta);
    return hay.size() == entrada.size() && std::equal(hay.begin(), hay.begin() + iguales, entrada.begin()) &&
           std::equal(hay.begin() + registro, hay.end(), entrada.begin() + registro);
}

// The build folder, where the shipped data tree is.
inline std::string Construccion() {
    const char* base = std::getenv("FENNOWICK_DATA");
    return std::string(base ? base : ".") + "/";
}

// Every file of the build's data tree under `carpeta` ("Data/Levels") whose name ends in
// `final` (".lvl"), subfolders included, in the order of their paths; none when the
// folder is missing.
inline std::vector<std::vector<uint8_t>> Enviados(const std::string& carpeta, const std::string& final) {
    namespace fs = std::filesystem;
    std::vector<fs::path> rutas;
    std::error_code e;
    for (fs::recursive_directory_iterator it(Construccion() + carpeta, e), fin; !e && it != fin; it.increment(e)) {
        const std::string nombre = it->path().filename().string();
        if (it->is_regular_file() && nombre.size() >= final.size() &&
            nombre.compare(nombre.size() - final.size(), final.size(), final) == 0)
            rutas.push_back(it->path());
    }
    std::sort(rutas.begin(), rutas.end());
    std::vector<std::vector<uint8_t>> semillas;
    for (const fs::path& r : rutas) semillas.push_back(bytes::Leer(r.string()));
    return semillas;
}

}  // namespace fuzz
