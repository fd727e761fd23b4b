// Replays a fuzz target without libFuzzer, so every build runs it: each seed whole,
// cut short, and with single bytes changed (most of them in the first 64, where the
// headers are). A crash or a sanitizer report fails the test. With a folder
// argument it writes the seeds there instead, as a corpus for the fuzzer.
#include <cstdio>

#include "tests/fuzz/Fuzz.h"

int main(int argc, char** argv) {
    const std::vector<std::vector<uint8_t>> semillas = fuzz::Semillas();
    size_t casos = 0;
    for (size_t n = 0; n < semillas.size(); ++n) {
        const std::vector<uint8_t>& s = semillas[n];
        if (s.empty()) {
            std::fprintf(stderr, "seed %zu is empty: FENNOWICK_DATA must name the build folder\n", n);
            return 1;
        }
        if (argc > 1) {
            fuzz::Escribir(std::string(argv[1]) + "/semilla" + std::to_string(n), s.data(), s.size());
            continue;
        }
        auto probar = [&casos](const std::vector<uint8_t>& v) { LLVMFuzzerTestOneInput(v.data(), v.size()); ++casos; };
        probar(s);
        for (size_t largo : {size_t{0}, size_t{1}, size_t{30}, s.size() / 2, s.size() - 1})
            if (largo < s.size()) probar({s.begin(), s.begin() + static_cast<std::ptrdiff_t>(largo)});
        for (size_t k = 0; k < 24; ++k) {
            std::vector<uint8_t> v = s;
            v[k < 16 ? (k * 4 + 2) % std::min<size_t>(v.size(), 64) : v.size() * (k - 15) / 9] ^= k % 2 ? 0xFF : 0x80;
            probar(v);
        }
    }
    std::printf(argc > 1 ? "%zu seeds written\n" : "%zu inputs replayed\n", argc > 1 ? semillas.size() : casos);
    return 0;
}
