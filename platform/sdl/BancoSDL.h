// SDL's own software blits, for the drawing benchmarks: the same source and
// destination pixels as our surfaces, copied into SDL RGB565 surfaces, drawn with
// SDL_BlitSurface. Nothing of the game uses this; the benchmark program measures
// our draws against these on the same pixels in the same run.
#pragma once

#include <cstdint>

#include "platform/Surface.h"

struct SDL_Surface;

namespace platsdl {

class BlitSDL {
public:
    enum class Modo {
        Clave,  // the source's colour key (its low value) left out, as SDL_SetColorKey
        Alfa,   // the key left out and the rest blended at alfa (SDL_SetSurfaceAlphaMod, blend mode blend)
    };

    // SDL copies of origen and destino. alfa (0 to 1) counts only in Modo::Alfa.
    BlitSDL(const plat::Superficie& origen, const plat::Superficie& destino, Modo modo, float alfa = 1.0f);
    ~BlitSDL();
    BlitSDL(const BlitSDL&) = delete;
    BlitSDL& operator=(const BlitSDL&) = delete;

    // Whether both SDL surfaces exist (false when SDL cannot make them).
    bool Listo() const { return origen_ != nullptr && destino_ != nullptr; }
    // SDL's error text when not ready.
    const char* Error() const;

    // One SDL_BlitSurface of the whole source with its top-left corner at (x, y).
    void Dibujar(int32_t x, int32_t y);
    // n of them, at the same place.
    void Dibujar(int32_t x, int32_t y, int32_t n);

    // The SDL destination's pixels now (its size must be destino's).
    void LeerDestino(plat::Superficie& destino) const;
    // Puts the destination back to destino's pixels.
    void ReponerDestino(const plat::Superficie& destino);

private:
    SDL_Surface* origen_ = nullptr;
    SDL_Surface* destino_ = nullptr;
};

}  // namespace platsdl
