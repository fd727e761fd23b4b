// The audio library's base definitions.
#pragma once

#include <cstdint>

namespace mKRBASSBASE {

// hi x 65536 combined with the low 16 bits of lo; hi limited to -32768..32767.
int32_t MakeLong(int32_t lo, int32_t hi);

}  // namespace mKRBASSBASE
