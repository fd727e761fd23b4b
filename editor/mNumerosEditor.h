// How the level editor reads and shows numbers in its text boxes.
//
// The editor's boxes are read in two ways: the whole-number reading (the text as a
// decimal number, rounded to a 16-bit integer with halves going to the even
// neighbour) and the leading-number reading (the number the text begins with,
// leading blanks skipped; no number reads as 0). The decimal separator is the point.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace mNumerosEditor {

// The whole text as a decimal number (blanks around it allowed, an exponent too).
// Empty when the text is not a number.
std::optional<double> LeerDecimal(const std::string& texto);

// Whole-number reading: the text as a number rounded half to even into 16 bits.
// Empty when the text is not a number or the result leaves -32768..32767.
std::optional<int16_t> LecturaEntera(const std::string& texto);

// The same reading into 32 bits (the path tools' step when all vertices move).
std::optional<int32_t> LecturaEnteraLarga(const std::string& texto);

// The text as a single-precision number; empty when it is not a number or too large.
std::optional<float> LecturaReal(const std::string& texto);

// Leading-number reading: the number the text begins with; 0 when there is none.
double LecturaInicial(const std::string& texto);

// Decimal digits with a leading "-" for negatives ("0", "-1", "300").
std::string FormatoEntero(int32_t valor);

// General form of a single with at most seven significant digits ("0.2", "0.05", "1E-05").
std::string FormatoReal(float valor);

// A fixed text without its leading and trailing blanks (the NULs of a text never set count as blanks).
std::string Recortar(const std::string& texto);

}  // namespace mNumerosEditor
