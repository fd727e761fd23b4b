// Basic types and arithmetic shared by every layer of the game.
//
// The game's numbers follow fixed rules: 16-bit flags with True = -1, conversions
// from floating point that round half to even, Int that rounds down, and integer
// division that truncates toward zero.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>

using Boolean = int16_t;
constexpr Boolean VERDADERO = -1;
constexpr Boolean FALSO = 0;

inline Boolean ABool(bool b) { return b ? VERDADERO : FALSO; }

// A rectangle: left, top, right, bottom (right and bottom exclusive).
struct RECT {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;
    bool operator==(const RECT&) const = default;
};

namespace vb {

// Round to nearest, halves to even (the CInt/CLng rule).
inline int16_t CInt(double v) { return static_cast<int16_t>(static_cast<int32_t>(std::nearbyint(v))); }
inline int32_t CLng(double v) { return static_cast<int32_t>(std::llrint(v)); }
// Int: rounds down.
inline int32_t Int(double v) { return static_cast<int32_t>(std::floor(v)); }

// "True" or "False", as the game shows a flag.
inline std::string BoolTexto(Boolean b) { return b ? "True" : "False"; }

// Fixed-length text: padded with blanks, cut to n characters.
inline std::string Fijo(const std::string& s, size_t n) {
    std::string r = s.substr(0, n);
    r.resize(n, ' ');
    return r;
}

}  // namespace vb
