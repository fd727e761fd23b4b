#include "platform/sdl/OndaRIFF.h"

#include <SDL.h>

#include <algorithm>

namespace platsdl {

namespace {
// The loader gives up on a wave past this many chunks before it has both it needs.
constexpr uint32_t TROZOS_MAXIMOS = 10000;
// The highest rate the mixer's converter takes towards an output at `salida` Hz: it refuses
// 4,194,303 Hz and more (its resampler's table would overflow), and past (2^31 - salida) / 512
// its resampler's padding overflows and it makes two frames of every one, whatever the rate.
uint64_t HerciosMaximos(int salida) {
    return std::min<uint64_t>(0x7FFFFFFF / 512 - 1, ((1ull << 31) - std::max(salida, 1)) / 512);
}

uint16_t Le16(const Uint8* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
uint32_t Le32(const Uint8* p) { return Le16(p) | static_cast<uint32_t>(Le16(p + 2)) << 16; }

// Whether an MS ADPCM format of `largo` bytes, `extra` of them past the common part, holds as
// many coefficient pairs as it states, at least seven, the loader's standard ones first.
bool CoeficientesMS(const Uint8* c, uint32_t largo, uint32_t extra) {
    static const int16_t estandar[14] = {256, 0, 512, -256, 0, 0, 192, 64, 240, 0, 460, -208, 392, -232};
    const uint32_t pares = std::min<uint32_t>(Le16(c + 20), 256);  // the loader reads no more
    if (pares < 7 || largo < 22 + pares * 4 || extra < 4 + pares * 4) return false;
    for (int i = 0; i < 14; ++i)
        if (static_cast<int16_t>(Le16(c + 22 + 2 * i)) != estandar[i]) return false;
    return true;
}

// Up to `n` bytes at `pos`; how many there were.
size_t Leer(SDL_RWops* rw, Sint64 pos, Uint8* destino, size_t n) {
    return SDL_RWseek(rw, pos, RW_SEEK_SET) == pos ? SDL_RWread(rw, destino, 1, n) : 0;
}
}  // namespace

int64_t LongitudDecodificada(SDL_RWops* rw, int hercios, uint32_t bytesTrama) {
    const Sint64 total = SDL_RWsize(rw);
    Uint8 c[50] = {};
    if (Leer(rw, 0, c, 12) != 12 || SDL_memcmp(c, "RIFF", 4) != 0 || SDL_memcmp(c + 8, "WAVE", 4) != 0) return -1;
    const uint64_t fin = 8 + static_cast<uint64_t>(Le32(c + 4) ? Le32(c + 4) : UINT32_MAX);
    Sint64 posFormato = -1, posDatos = -1, pos = 12;
    uint32_t largoFormato = 0, largoDatos = 0, largo = 0;
    for (uint32_t n = 0; fin > static_cast<uint64_t>(pos) + largo + (largo & 1) && (posFormato < 0 || posDatos < 0); ++n) {
        pos += largo + (largo & 1);
        if (n == TROZOS_MAXIMOS || Leer(rw, pos, c, 8) != 8) return -1;
        largo = Le32(c + 4);
        pos += 8;
        if (SDL_memcmp(c, "fmt ", 4) == 0 && posFormato < 0) {
            if (posDatos >= 0) return -1;
            posFormato = pos;
            largoFormato = largo;
        } else if (SDL_memcmp(c, "data", 4) == 0 && posDatos < 0) {
            posDatos = pos;
            largoDatos = largo;
        }
    }
    if (posFormato < 0 || posDatos < 0) return -1;

    // The format: up to the sub-format of an extensible one, or MS ADPCM's standard coefficients.
    SDL_memset(c, 0, sizeof c);
    const size_t n = Leer(rw, posFormato, c, std::min<size_t>(largoFormato, sizeof c));
    uint32_t tipo = Le16(c), porBloque = Le16(c + 18);
    const uint32_t canales = Le16(c + 2), hz = Le32(c + 4), bloque = Le16(c + 12), bits = Le16(c + 14), extra = Le16(c + 16);
    if (tipo == 0xFFFE) {
        static const Uint8 guia[14] = {0, 0, 0, 0, 0x10, 0, 0x80, 0, 0, 0xAA, 0, 0x38, 0x9B, 0x71};
        if (n < 40 || extra < 22 || SDL_memcmp(c + 26, guia, sizeof guia) != 0 || Le16(c + 24) == 2) return -1;
        tipo = Le16(c + 24);
    } else if (tipo == 0x11 && (n < 20 || extra < 2)) {
        porBloque = 0;
    }
    if (n < 16 || canales == 0 || canales > 8 || hz == 0 || hz > HerciosMaximos(hercios) || bits == 0 || bloque == 0)
        return -1;

    // The samples as far as the file goes, as the loader decodes them, and the bytes of each.
    const uint64_t leidos = std::min<uint64_t>(largoDatos, static_cast<uint64_t>(total - posDatos));
    uint64_t bytes = 0, muestra = 2;
    switch (tipo) {
    case 1: case 3:  // integer and float: kept as they are but 24-bit samples, widened to 32
        if (tipo == 1 ? bits % 8 != 0 || bits > 32 : bits != 32) return -1;
        if (canales * bits % (bloque * 8) != 0) return -1;
        muestra = bits == 24 ? 4 : bits / 8;
        bytes = bits == 24 ? leidos / bloque * canales * 4 : leidos / bloque * bloque;
        break;
    case 6: case 7:  // A-law and mu-law: to 16 bits
        if (bits != 8 || bloque != canales) return -1;
        bytes = leidos / bloque * canales * 2;
        break;
    case 2: case 0x11: {  // MS and IMA ADPCM: blocks of a header and 4-bit samples, to 16 bits
        const uint32_t cabecera = canales * (tipo == 2 ? 7 : 4), enCabecera = tipo == 2 ? 2 : 1;
        if (bits != 4 || bloque < cabecera || (tipo == 2 ? canales > 2 || !CoeficientesMS(c, largoFormato, extra) : bloque % 4 != 0))
            return -1;
        const uint32_t enDatos = (bloque - cabecera) * 2 / canales;
        if (porBloque == 0) porBloque = enDatos + enCabecera;
        if ((tipo == 2 && porBloque == 1) || enDatos + enCabecera < porBloque) return -1;
        // A last block cut short counts whole: a loader told to keep its frames decodes them.
        bytes = (leidos + bloque - 1) / bloque * porBloque * canales * 2;
        break;
    }
    default:
        return -1;
    }
    const uint64_t tramas = bytes / (muestra * canales);
    const uint64_t convertidos = (tramas * static_cast<uint64_t>(hercios) + hz - 1) / hz * bytesTrama;
    return static_cast<int64_t>(std::max(bytes, convertidos));
}

}  // namespace platsdl
