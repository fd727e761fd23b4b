// Replays a fuzz target without libFuzzer, so every build runs it. Every seed runs whole;
// the seeds picked for mutation also run cut short and with single bytes changed (most of
// them in the first 64, where the headers are). A crash or a sanitizer report fails the test.
//   replay_<loader> [--cubre <folder> <name ending>]...
//       replays; each --cubre also checks that every file of the build's data tree under
//       that folder whose name ends so is one of the seeds, so no shipped file is left out.
//   replay_<loader> <folder>
//       writes the seeds there instead, as a corpus for the fuzzer, and names the largest
//       (libFuzzer's -max_len must reach it, or it cuts the large seeds short).
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <numeric>

#include "tests/fuzz/Fuzz.h"

namespace {

// At most this many seeds are mutated, spread over their sizes from the smallest to the
// largest: mutating all 236 pictures takes half a minute under the sanitizers.
constexpr size_t MUTADAS = 16;

std::vector<size_t> AMutar(const std::vector<std::vector<uint8_t>>& semillas) {
    std::vector<size_t> orden(semillas.size());
    std::iota(orden.begin(), orden.end(), size_t{0});
    if (orden.size() <= MUTADAS) return orden;
    std::stable_sort(orden.begin(), orden.end(),
                     [&](size_t a, size_t b) { return semillas[a].size() < semillas[b].size(); });
    std::vector<size_t> elegidas;
    for (size_t k = 0; k < MUTADAS; ++k) elegidas.push_back(orden[k * (orden.size() - 1) / (MUTADAS - 1)]);
    return elegidas;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::vector<uint8_t>> semillas = fuzz::Semillas();
    if (semillas.empty() || std::any_of(semillas.begin(), semillas.end(), [](const auto& s) { return s.empty(); })) {
        std::fprintf(stderr, "no seeds or an empty one: FENNOWICK_DATA must name the build folder\n");
        return 1;
    }

    if (argc == 2 && argv[1][0] != '-') {
        size_t mayor = 0;
        for (size_t n = 0; n < semillas.size(); ++n) {
            fuzz::Escribir(std::string(argv[1]) + "/semilla" + std::to_string(n), semillas[n].data(), semillas[n].size());
            mayor = std::max(mayor, semillas[n].size());
        }
        std::printf("%zu seeds written, the largest %zu bytes\n", semillas.size(), mayor);
        return 0;
    }

    for (int a = 1; a < argc; a += 3) {
        if (std::string(argv[a]) != "--cubre" || a + 2 >= argc) {
            std::fprintf(stderr, "usage: %s [--cubre <folder> <name ending>]... | <corpus folder>\n", argv[0]);
            return 2;
        }
        const std::vector<std::vector<uint8_t>> enviados = fuzz::Enviados(argv[a + 1], argv[a + 2]);
        const size_t fuera = static_cast<size_t>(
            std::count_if(enviados.begin(), enviados.end(), [&](const auto& f) { return std::find(semillas.begin(), semillas.end(), f) == semillas.end(); }));
        std::printf("%zu built files *%s under %s, %zu of them not seeds\n", enviados.size(), argv[a + 2], argv[a + 1],
                    fuera);
        if (enviados.empty() || fuera > 0) return 1;
    }

    size_t casos = 0;
    auto probar = [&casos](const std::vector<uint8_t>& v) {
        LLVMFuzzerTestOneInput(v.data(), v.size());
        ++casos;
    };
    // A file left open by an input is one less for each of a fuzzer's hundred thousand: none may be.
    const auto abiertos = [] { return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}); };
    probar(semillas[0]);
    const auto alEmpezar = abiertos();
    for (const std::vector<uint8_t>& s : semillas) probar(s);
    for (size_t n : AMutar(semillas)) {
        const std::vector<uint8_t>& s = semillas[n];
        for (size_t largo : {size_t{0}, size_t{1}, size_t{30}, s.size() / 2, s.size() - 1})
            if (largo < s.size()) probar({s.begin(), s.begin() + static_cast<std::ptrdiff_t>(largo)});
        for (size_t k = 0; k < 24; ++k) {
            std::vector<uint8_t> v = s;
            v[k < 16 ? (k * 4 + 2) % std::min<size_t>(v.size(), 64) : v.size() * (k - 15) / 9] ^= k % 2 ? 0xFF : 0x80;
            probar(v);
        }
    }
    std::printf("%zu seeds, %zu inputs replayed, %td files left open\n", semillas.size(), casos, abiertos() - alEmpezar);
    return abiertos() > alEmpezar;
}
