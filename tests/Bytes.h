// Little-endian readers of the bytes of a saved file, bounds-checked so a short file
// fails the test instead of reading past the end.
#pragma once

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/Files.h"

namespace bytes {

inline uint16_t U16(const std::vector<uint8_t>& b, size_t o) {
    return static_cast<uint16_t>(b.at(o) | (b.at(o + 1) << 8));
}
inline uint32_t U32(const std::vector<uint8_t>& b, size_t o) {
    return U16(b, o) | (static_cast<uint32_t>(U16(b, o + 2)) << 16);
}
inline int16_t I16(const std::vector<uint8_t>& b, size_t o) { return static_cast<int16_t>(U16(b, o)); }
inline int32_t I32(const std::vector<uint8_t>& b, size_t o) { return static_cast<int32_t>(U32(b, o)); }
inline float F32(const std::vector<uint8_t>& b, size_t o) {
    const uint32_t u = U32(b, o);
    float f;
    std::memcpy(&f, &u, 4);
    return f;
}

struct Rgb {
    uint8_t r, g, b;
};

// The bytes of a 24-bit bottom-up bitmap of w x h pixels, pixel (x, y) = color(x, y).
template <typename F>
std::vector<uint8_t> Bmp24(int w, int h, F color) {
    const size_t fila = static_cast<size_t>(w * 3 + 3) / 4 * 4, datos = fila * h;
    std::vector<uint8_t> b(54 + datos, 0);
    auto u32 = [&b](size_t o, size_t v) {
        for (int i = 0; i < 4; ++i) b[o + i] = static_cast<uint8_t>(v >> (8 * i));
    };
    b[0] = 'B';
    b[1] = 'M';
    u32(2, b.size());
    u32(10, 54);
    u32(14, 40);
    u32(18, w);
    u32(22, h);
    b[26] = 1;
    b[28] = 24;
    u32(34, datos);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Rgb c = color(x, y);
            uint8_t* p = &b[54 + (h - 1 - y) * fila + x * 3];
            p[0] = c.b;
            p[1] = c.g;
            p[2] = c.r;
        }
    return b;
}

// The whole file at a game path (empty when it is missing).
inline std::vector<uint8_t> Leer(const std::string& ruta) {
    std::ifstream f(plat::RutaNativa(ruta), std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Writes the bytes as the whole file at a game path.
inline void Escribir(const std::string& ruta, const std::vector<uint8_t>& b) {
    std::ofstream(plat::RutaNativa(ruta), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

}  // namespace bytes
