#include "platform/ImageFiles.h"

#include <array>
#include <optional>
#include <vector>

#include "platform/Files.h"

namespace plat {

uint16_t RGBA565(int32_t r, int32_t g, int32_t b) {
    return static_cast<uint16_t>(((r & 0xFF) >> 3) << 11 | ((g & 0xFF) >> 2) << 5 | ((b & 0xFF) >> 3));
}

namespace {

uint32_t U32(const std::vector<uint8_t>& d, size_t o) {
    return d[o] | d[o + 1] << 8 | d[o + 2] << 16 | static_cast<uint32_t>(d[o + 3]) << 24;
}
uint16_t U16(const std::vector<uint8_t>& d, size_t o) { return static_cast<uint16_t>(d[o] | d[o + 1] << 8); }

// The pixel rows of a 24- or 32-bit bitmap into 565, every row in one plain loop
// that the compiler vectorises; on x86-64 it is also compiled for AVX2, picked at
// start-up where the processor has it (the loading screens read hundreds of
// pictures, and a batch of them must fit in one logic step).
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
__attribute__((target_clones("avx2", "default")))
#endif
void FilasA565(uint16_t* __restrict destino, const uint8_t* __restrict origen, int32_t ancho, int32_t alto,
               size_t paso, size_t bytesPorPixel, bool deArribaAbajo) {
    for (int32_t fila = 0; fila < alto; ++fila) {
        const int32_t y = deArribaAbajo ? fila : alto - 1 - fila;
        const uint8_t* __restrict p = origen + paso * static_cast<size_t>(fila);
        uint16_t* __restrict o = destino + static_cast<size_t>(y) * static_cast<size_t>(ancho);
        if (bytesPorPixel == 3) {
            for (int32_t x = 0; x < ancho; ++x)
                o[x] = static_cast<uint16_t>((p[3 * x + 2] >> 3) << 11 | (p[3 * x + 1] >> 2) << 5 | (p[3 * x] >> 3));
        } else {
            for (int32_t x = 0; x < ancho; ++x)
                o[x] = static_cast<uint16_t>((p[4 * x + 2] >> 3) << 11 | (p[4 * x + 1] >> 2) << 5 | (p[4 * x] >> 3));
        }
    }
}

}  // namespace

bool CabeceraBMPCabe(const std::vector<uint8_t>& d) {
    if (d.size() < 26 || d[0] != 'B' || d[1] != 'M') return false;
    // The header as the file says it is (the old 12-byte form or 40 bytes and more)
    // must be there whole: a reader fills what is missing with zeros or leftovers.
    const uint64_t tamCabecera = U32(d, 14);
    if ((tamCabecera != 12 && tamCabecera < 40) || 14 + tamCabecera > d.size()) return false;
    const bool antigua = tamCabecera == 12;
    const int64_t ancho = antigua ? U16(d, 18) : static_cast<int32_t>(U32(d, 18));
    const int64_t alto = antigua ? U16(d, 20) : static_cast<int32_t>(U32(d, 22));
    const uint32_t bits = U16(d, antigua ? 24 : 28);
    const uint32_t compresion = antigua ? 0 : U32(d, 30);
    if (ancho <= 0 || ancho > LADO_MAXIMO_BMP || alto == 0 || alto > LADO_MAXIMO_BMP || alto < -LADO_MAXIMO_BMP)
        return false;
    if (bits != 1 && bits != 2 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) return false;
    const uint64_t inicio = U32(d, 10) != 0 ? U32(d, 10) : 14 + tamCabecera;
    if (inicio > d.size()) return false;
    const uint64_t filas = static_cast<uint64_t>(alto < 0 ? -alto : alto);
    const uint64_t paso = (static_cast<uint64_t>(ancho) * bits + 31) / 32 * 4;
    // Plain rows and bit-field rows are all in the file; run-length data codes at
    // most 255 pixels in two bytes, so it may claim up to 128 pixels a byte.
    if (compresion == 0 || (compresion == 3 && (bits == 16 || bits == 32))) return inicio + paso * filas <= d.size();
    if ((compresion == 1 && bits == 8) || (compresion == 2 && bits == 4))
        return static_cast<uint64_t>(ancho) * filas <= 128 * (d.size() - inicio);
    return false;
}

std::optional<std::vector<uint8_t>> LeerArchivoBMP(const std::string& ruta) {
    if (!EsArchivoCargable(ruta, TAMANO_MAXIMO_BMP)) return std::nullopt;
    return LeerArchivo(ruta, TAMANO_MAXIMO_BMP);
}

SuperficiePtr LeerBMP(const std::string& ruta) {
    const std::optional<std::vector<uint8_t>> archivo = LeerArchivoBMP(ruta);
    return archivo ? LeerBMP(*archivo) : nullptr;
}

SuperficiePtr LeerBMP(const std::vector<uint8_t>& d) {
    if (d.size() < 54 || !CabeceraBMPCabe(d)) return nullptr;
    const uint32_t inicio = U32(d, 10);
    const uint32_t tamCabecera = U32(d, 14);
    if (tamCabecera < 40) return nullptr;  // the old 12-byte header is left to SDL
    const int32_t ancho = static_cast<int32_t>(U32(d, 18));
    int32_t alto = static_cast<int32_t>(U32(d, 22));
    const uint16_t bits = U16(d, 28);
    const uint32_t compresion = U32(d, 30);
    if (compresion != 0 && !(compresion == 3 && bits == 32)) return nullptr;
    if (bits != 24 && bits != 32 && bits != 8) return nullptr;
    // Bit fields are read only in the usual blue-green-red order; other layouts are
    // left to a fuller reader.
    if (compresion == 3 && (d.size() < 66 || U32(d, 54) != 0x00FF0000u || U32(d, 58) != 0x0000FF00u ||
                            U32(d, 62) != 0x000000FFu))
        return nullptr;
    const bool deArribaAbajo = alto < 0;
    if (deArribaAbajo) alto = -alto;

    std::array<std::array<uint8_t, 3>, 256> paleta{};
    if (bits == 8) {
        uint32_t colores = U32(d, 46);
        if (colores == 0 || colores > 256) colores = 256;
        const size_t p = 14 + static_cast<size_t>(tamCabecera);
        if (p + colores * 4 > d.size()) return nullptr;
        for (uint32_t i = 0; i < colores; ++i) paleta[i] = {d[p + i * 4 + 2], d[p + i * 4 + 1], d[p + i * 4]};
    }
    const size_t bytesPorPixel = bits / 8;
    const size_t paso = (static_cast<size_t>(ancho) * bits + 31) / 32 * 4;
    if (inicio + paso * static_cast<size_t>(alto) > d.size()) return nullptr;

    auto s = std::make_shared<Superficie>(ancho, alto);
    if (bits != 8) {
        FilasA565(s->Pixeles(), &d[inicio], ancho, alto, paso, bytesPorPixel, deArribaAbajo);
        return s;
    }
    std::array<uint16_t, 256> paleta565{};
    for (size_t i = 0; i < paleta.size(); ++i) paleta565[i] = RGBA565(paleta[i][0], paleta[i][1], paleta[i][2]);
    for (int32_t fila = 0; fila < alto; ++fila) {
        const int32_t y = deArribaAbajo ? fila : alto - 1 - fila;
        const uint8_t* p = &d[inicio + paso * static_cast<size_t>(fila)];
        uint16_t* o = s->Pixeles() + static_cast<size_t>(y) * static_cast<size_t>(ancho);
        for (int32_t x = 0; x < ancho; ++x) o[x] = paleta565[p[x]];
    }
    return s;
}

}  // namespace plat
