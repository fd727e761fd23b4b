#include "platform/Texto.h"

#include <cstdint>
#include <optional>

namespace plat {

namespace {

// Unicode code points of bytes 0x80 to 0x9F in Windows-1252 (0 = undefined).
constexpr uint16_t kAltos[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178,
};

constexpr char kLlevado = '\x81';       // starts a carried character
constexpr uint32_t kByteSuelto = 0xDC00;  // + a byte that was not UTF-8
constexpr uint32_t kSustituto = 0xFFFD;

void AgregarUtf8(std::string& r, uint32_t cp) {
    if (cp < 0x80) {
        r += static_cast<char>(cp);
    } else if (cp < 0x800) {
        r += static_cast<char>(0xC0 | (cp >> 6));
        r += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        r += static_cast<char>(0xE0 | (cp >> 12));
        r += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        r += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        r += static_cast<char>(0xF0 | (cp >> 18));
        r += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        r += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        r += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// The Windows-1252 byte of a code point, if it has one.
std::optional<char> A1252(uint32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
    for (int i = 0; i < 32; ++i)
        if (kAltos[i] != 0 && kAltos[i] == cp) return static_cast<char>(0x80 + i);
    return std::nullopt;
}

// The code point of a Windows-1252 byte (an undefined one stands for itself).
uint32_t De1252(unsigned char c) {
    if (c < 0x80 || c >= 0xA0) return c;
    return kAltos[c - 0x80] != 0 ? kAltos[c - 0x80] : c;
}

// The strict UTF-8 sequence at s[i]: its code point and length, or nothing for a
// byte that does not start one (overlong forms and surrogates included).
std::optional<std::pair<uint32_t, size_t>> LeerUtf8(const std::string& s, size_t i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    uint32_t cp;
    size_t n;
    if (c < 0x80) return std::pair<uint32_t, size_t>{c, 1};
    if (c >= 0xC2 && c <= 0xDF) { cp = c & 0x1F; n = 2; }
    else if (c >= 0xE0 && c <= 0xEF) { cp = c & 0x0F; n = 3; }
    else if (c >= 0xF0 && c <= 0xF4) { cp = c & 0x07; n = 4; }
    else return std::nullopt;
    if (i + n > s.size()) return std::nullopt;
    for (size_t k = 1; k < n; ++k) {
        const unsigned char d = static_cast<unsigned char>(s[i + k]);
        if ((d >> 6) != 0x2) return std::nullopt;
        cp = (cp << 6) | (d & 0x3F);
    }
    static constexpr uint32_t kMinimo[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kMinimo[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
    return std::pair<uint32_t, size_t>{cp, n};
}

int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The carried character at s[i] (0x81 and six digits), if there is one there.
std::optional<uint32_t> LeerLlevado(const std::string& s, size_t i) {
    if (s[i] != kLlevado || i + 7 > s.size()) return std::nullopt;
    uint32_t cp = 0;
    for (size_t k = 1; k <= 6; ++k) {
        const int h = Hex(s[i + k]);
        if (h < 0) return std::nullopt;
        cp = cp * 16 + static_cast<uint32_t>(h);
    }
    return cp;
}

void AgregarLlevado(std::string& r, uint32_t cp) {
    static const char* kCifras = "0123456789ABCDEF";
    r += kLlevado;
    for (int k = 5; k >= 0; --k) r += kCifras[(cp >> (4 * k)) & 0xF];
}

// Game text to UTF-8; `crudo` keeps the bytes that were not UTF-8 as they were.
std::string AUtf8(const std::string& s, bool crudo) {
    std::string r;
    r.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        if (const std::optional<uint32_t> cp = LeerLlevado(s, i)) {
            i += 6;
            if (*cp >= kByteSuelto + 0x80 && *cp <= kByteSuelto + 0xFF)
                crudo ? void(r += static_cast<char>(*cp - kByteSuelto)) : AgregarUtf8(r, kSustituto);
            else if (*cp > 0x10FFFF || (*cp >= 0xD800 && *cp <= 0xDFFF))
                AgregarUtf8(r, kSustituto);
            else
                AgregarUtf8(r, *cp);
            continue;
        }
        AgregarUtf8(r, De1252(static_cast<unsigned char>(s[i])));
    }
    return r;
}

}  // namespace

std::string Win1252AUtf8(const std::string& s) { return AUtf8(s, false); }

std::string NombreDelSistema(const std::string& texto) { return AUtf8(texto, true); }

std::string Utf8AWin1252(const std::string& s) {
    std::string r;
    r.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        const auto sec = LeerUtf8(s, i);
        if (!sec) { r += '?'; ++i; continue; }
        r += A1252(sec->first).value_or('?');
        i += sec->second;
    }
    return r;
}

std::string TextoDeNombre(const std::string& nombre) {
    std::string r;
    r.reserve(nombre.size());
    size_t i = 0;
    while (i < nombre.size()) {
        const auto sec = LeerUtf8(nombre, i);
        if (!sec) {
            AgregarLlevado(r, kByteSuelto + static_cast<unsigned char>(nombre[i]));
            ++i;
            continue;
        }
        const std::optional<char> b = A1252(sec->first);
        // A backslash would read as a folder separator, and a lone 0x81 as the start
        // of a carried character: both are carried too.
        if (b && *b != '\\' && *b != kLlevado)
            r += *b;
        else
            AgregarLlevado(r, sec->first);
        i += sec->second;
    }
    return r;
}

}  // namespace plat
