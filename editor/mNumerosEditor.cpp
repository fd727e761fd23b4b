/*
 * Parses and formats the editor's numbers. MedirNumero scans one number and rewrites it in a form
 * std::from_chars accepts, and Convertir turns that into a finite double. LeerDecimal allows only
 * blanks around the number, while LecturaInicial ignores whatever follows it. The integer and
 * single readings narrow LeerDecimal's result with range checks.
 */
#include "editor/mNumerosEditor.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "framework/MarcoPantalla.h"

namespace mNumerosEditor {

namespace {

// The NUL counts as a blank, so text padded with NULs still reads as a number.
bool EsBlanco(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\0'; }
bool EsDigito(char c) { return c >= '0' && c <= '9'; }

// Length of the number that starts at texto[i] (sign, digits, point, digits,
// exponent); 0 when no digit is there. The number is copied into salida without
// a leading "+" so from_chars can read it.
size_t MedirNumero(const std::string& texto, size_t i, std::string& salida) {
    size_t j = i;
    salida.clear();
    // A sign alone is consumed, but with no digit after it the measure is still 0. A leading '+'
    // is dropped.
    if (j < texto.size() && (texto[j] == '+' || texto[j] == '-')) {
        if (texto[j] == '-') salida += '-';
        ++j;
    }
    bool digitos = false;
    while (j < texto.size() && EsDigito(texto[j])) { salida += texto[j++]; digitos = true; }
    if (j < texto.size() && texto[j] == '.') {
        size_t k = j + 1;
        std::string fraccion;
        while (k < texto.size() && EsDigito(texto[k])) fraccion += texto[k++];
        // The point is kept only when a digit stands on at least one side of it, so a lone "."
        // yields no number.
        if (digitos || !fraccion.empty()) {
            salida += '.';
            salida += fraccion;
            j = k;
            digitos = true;
        }
    }
    if (!digitos) return 0;
    // A 'd' or 'D' exponent marker is accepted and written as 'e'. Example: "+2.5D-3" gives salida
    // "2.5e-3" and a length of 7.
    if (j < texto.size() && (texto[j] == 'e' || texto[j] == 'E' || texto[j] == 'd' || texto[j] == 'D')) {
        size_t k = j + 1;
        std::string exponente = "e";
        if (k < texto.size() && (texto[k] == '+' || texto[k] == '-')) {
            if (texto[k] == '-') exponente += '-';
            ++k;
        }
        bool hay = false;
        while (k < texto.size() && EsDigito(texto[k])) { exponente += texto[k++]; hay = true; }
        // A marker with no digits is left out of the number. In "1e" the length is 1, so
        // LeerDecimal rejects the trailing 'e' while LecturaInicial reads 1.
        if (hay) {
            salida += exponente;
            j = k;
        }
    }
    return j - i;
}

std::optional<double> Convertir(const std::string& numero) {
    double v = 0.0;
    auto r = std::from_chars(numero.data(), numero.data() + numero.size(), v);
    if (r.ec != std::errc() || !std::isfinite(v)) return std::nullopt;
    return v;
}

}  // namespace

std::optional<double> LeerDecimal(const std::string& texto) {
    size_t i = 0;
    while (i < texto.size() && EsBlanco(texto[i])) ++i;
    std::string numero;
    size_t n = MedirNumero(texto, i, numero);
    if (n == 0) return std::nullopt;
    // Anything but blanks after the number makes the whole text unreadable, so "12ab" is empty
    // here.
    for (size_t j = i + n; j < texto.size(); ++j)
        if (!EsBlanco(texto[j])) return std::nullopt;
    return Convertir(numero);
}

std::optional<int32_t> LecturaEnteraLarga(const std::string& texto) {
    auto v = LeerDecimal(texto);
    if (!v) return std::nullopt;
    // Under the default rounding mode, 2.5 gives 2 and 3.5 gives 4.
    double r = std::nearbyint(*v);
    // The range is checked on the double before the cast, so a value such as 3e9 is refused rather
    // than converted.
    if (r < -2147483648.0 || r > 2147483647.0) return std::nullopt;
    return static_cast<int32_t>(r);
}

std::optional<int16_t> LecturaEntera(const std::string& texto) {
    auto v = LecturaEnteraLarga(texto);
    if (!v || *v < -32768 || *v > 32767) return std::nullopt;
    return static_cast<int16_t>(*v);
}

std::optional<float> LecturaReal(const std::string& texto) {
    auto v = LeerDecimal(texto);
    if (!v) return std::nullopt;
    float f = static_cast<float>(*v);
    // A double within range can still overflow the single: 1e39 becomes infinite and is refused.
    if (!std::isfinite(f)) return std::nullopt;
    return f;
}

double LecturaInicial(const std::string& texto) {
    size_t i = 0;
    while (i < texto.size() && EsBlanco(texto[i])) ++i;
    std::string numero;
    // The text after the number is never examined, so "12ab" reads 12 and "abc" reads 0.
    if (MedirNumero(texto, i, numero) == 0) return 0.0;
    return Convertir(numero).value_or(0.0);
}

std::string FormatoEntero(int32_t valor) { return std::to_string(valor); }

std::string FormatoReal(float valor) {
    if (valor == 0.0f) return "0";  // a negative zero shows as plain 0
    // %G writes an exponent with its sign and at least two digits ("1E-05"); a single
    // never needs a third.
    char b[48];
    std::snprintf(b, sizeof b, "%.7G", static_cast<double>(valor));
    return b;
}

std::string Recortar(const std::string& texto) { return MarcoPantalla::SinBlancos(texto); }

}  // namespace mNumerosEditor
