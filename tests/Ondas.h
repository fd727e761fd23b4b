// RIFF waves made for the sound tests: chunks as a wave holds them, and a wave of every kind SDL's loader decodes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ondas {

// `v` as `n` little-endian bytes.
inline std::string Le(uint64_t v, int n) { return n ? static_cast<char>(v) + Le(v >> 8, n - 1) : ""; }
// A chunk as a wave holds it: its tag, the length it states (its bytes' own unless given), its bytes.
inline std::string Trozo(const std::string& tag, const std::string& b, uint64_t largo = 0) { return tag + Le(largo ? largo : b.size(), 4) + b; }
inline std::string Datos(size_t n, uint64_t largo = 0) { return Trozo("data", std::string(n, '\0'), largo); }
// A format chunk's bytes: encoding, channels, rate, bytes a block, bits a sample, then `mas`.
inline std::string Formato(int tipo, int canales, int hz, int bloque, int bits, const std::string& mas = "") {
    return Le(tipo, 2) + Le(canales, 2) + Le(hz, 4) + Le(uint64_t{1} * hz * bloque, 4) + Le(bloque, 2) + Le(bits, 2) + mas;
}
inline std::string Fmt(int tipo, int canales, int hz, int bloque, int bits, const std::string& mas = "") {
    return Trozo("fmt ", Formato(tipo, canales, hz, bloque, bits, mas));
}
// A wave of those chunks, stating the RIFF size given or its own.
inline std::string Riff(const std::string& trozos, int64_t riff = -1) { return "RIFF" + Le(riff < 0 ? trozos.size() + 4 : riff, 4) + "WAVE" + trozos; }
// MS ADPCM's extra bytes: samples a block (0: told by its size), the standard coefficient pairs and `mas` more.
inline std::string Ms(int porBloque, int mas = 0) {
    std::string m = Le(32 + 4 * mas, 2) + Le(porBloque, 2) + Le(7 + mas, 2);
    for (int k : {256, 0, 512, -256, 0, 0, 192, 64, 240, 0, 460, -208, 392, -232}) m += Le(k, 2);
    return m + std::string(4 * mas, '\0');
}
// An extensible format's extra bytes, of the sub-format `tipo`.
inline std::string Ext(int tipo, int bits) { return Le(22, 2) + Le(bits, 2) + Le(0, 4) + Le(tipo, 2) + std::string("\0\0\0\0\x10\0\x80\0\0\xAA\0\x38\x9B\x71", 14); }

// A format chunk's bytes of every kind the loader decodes, each with a length of samples: whole blocks of ADPCM.
struct Tipo { const char* nombre; std::string formato; size_t datos; };
inline std::vector<Tipo> Validos() {
    return {{"8-bit", Formato(1, 1, 11025, 1, 8), 11025}, {"16-bit stereo", Formato(1, 2, 44100, 4, 16, Le(0, 2)), 4001},
            {"24-bit", Formato(1, 1, 22050, 3, 24), 3001}, {"32-bit stereo", Formato(1, 2, 48000, 8, 32), 8001},
            {"float", Formato(3, 1, 8000, 4, 32), 4001}, {"A-law", Formato(6, 1, 8000, 1, 8), 8000},
            {"mu-law stereo", Formato(7, 2, 8000, 2, 8), 8001}, {"MS ADPCM", Formato(2, 1, 22050, 256, 4, Ms(500)), 256 * 20},
            {"MS ADPCM stereo, a pair more", Formato(2, 2, 22050, 512, 4, Ms(0, 1)), 512 * 10},
            {"IMA ADPCM, fewer samples a block", Formato(0x11, 1, 22050, 256, 4, Le(2, 2) + Le(501, 2)), 256 * 20},
            {"IMA ADPCM stereo", Formato(0x11, 2, 22050, 512, 4), 512 * 10},
            {"extensible 16-bit", Formato(0xFFFE, 2, 22050, 4, 16, Ext(1, 16)), 4001},
            {"extensible float", Formato(0xFFFE, 1, 8000, 4, 32, Ext(3, 32)), 4001},
            {"extensible mu-law", Formato(0xFFFE, 1, 8000, 1, 8, Ext(7, 8)), 8000},
            {"extensible IMA ADPCM", Formato(0xFFFE, 1, 22050, 256, 4, Ext(0x11, 4)), 256 * 20}};
}

}  // namespace ondas
