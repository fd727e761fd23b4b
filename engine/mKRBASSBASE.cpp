/*
 * Packs a clamped high half and the low 16 bits into one integer: MakeLong(2, 1) is 65538.
 */
#include "engine/mKRBASSBASE.h"

namespace mKRBASSBASE {

int32_t MakeLong(int32_t lo, int32_t hi) {
    if (hi < -32768) hi = -32768;
    if (hi > 32767) hi = 32767;
    return static_cast<int32_t>(static_cast<uint32_t>(hi) << 16 | (static_cast<uint32_t>(lo) & 0xFFFFu));
}

}  // namespace mKRBASSBASE
