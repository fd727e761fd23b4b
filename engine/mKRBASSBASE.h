// The audio library's base definitions.
#pragma once

#include <cstdint>

namespace mKRBASSBASE {

// The library version the game expects: 2 in the low word, 1 in the high word.
constexpr int32_t VERSION_ESPERADA = 65538;

// hi x 65536 combined with the low 16 bits of lo; hi limited to -32768..32767.
int32_t MakeLong(int32_t lo, int32_t hi);

}  // namespace mKRBASSBASE
