// What a RIFF wave takes once the mixer has loaded it, told by its chunks alone.
// SDL_mixer hands every RIFF sound to SDL's own wave loader, which decodes the
// samples whole in a format of its own, and then converts them whole to the
// mixer's output format; a sound is judged by both before either runs.
#pragma once

#include <cstdint>

struct SDL_RWops;

namespace platsdl {

// The most bytes the wave in `rw` decodes to: the larger of SDL's decoded samples
// and the mixer's copy of them at `hercios` Hz and `bytesTrama` bytes a frame; -1
// when it is no RIFF wave of a kind the loader decodes at a rate the mixer converts.
// Chunks are read as the loader reads them: up to the RIFF size (any length past a
// size of 0), odd ones padded, the first `fmt ` and the first `data` chunk (a format
// after the samples is refused), the samples as far as the file holds them, PCM of
// 8 to 32 bits, float, A-law, mu-law, MS and IMA ADPCM, plain or extensible. Leaves
// `rw` at no particular place.
int64_t LongitudDecodificada(SDL_RWops* rw, int hercios, uint32_t bytesTrama);

}  // namespace platsdl
