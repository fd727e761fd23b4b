/*
 * Copies two of the game's RGB565 surfaces into SDL surfaces of the same format so that
 * SDL_BlitSurface can draw the one onto the other. The constructor makes both copies and sets the
 * source's colour key and blend mode. Dibujar blits with those settings, LeerDestino copies the
 * result out, and ReponerDestino restores the starting pixels so that each run draws on the same
 * picture.
 */
#include "platform/sdl/BancoSDL.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platsdl {

namespace {

// Copies row by row, because an SDL row is pitch bytes long while a source row is Ancho pixels of
// 2 bytes. Returns null when SDL cannot make the surface.
SDL_Surface* Nueva565(const plat::Superficie& s) {
    SDL_Surface* r = SDL_CreateRGBSurfaceWithFormat(0, s.Ancho(), s.Alto(), 16, SDL_PIXELFORMAT_RGB565);
    if (!r) return nullptr;
    // A surface of our own, never run-length encoded: its pixels need no lock.
    for (int32_t y = 0; y < s.Alto(); ++y)
        std::memcpy(static_cast<Uint8*>(r->pixels) + static_cast<size_t>(y) * r->pitch,
                    s.Pixeles() + static_cast<size_t>(y) * s.Ancho(), static_cast<size_t>(s.Ancho()) * 2);
    return r;
}

}  // namespace

BlitSDL::BlitSDL(const plat::Superficie& origen, const plat::Superficie& destino, Modo modo, float alfa) {
    origen_ = Nueva565(origen);
    destino_ = Nueva565(destino);
    if (!Listo()) return;
    // Our key is a range; SDL keys one value, the low one (the game's keys are single values).
    const int32_t clave = origen.ClaveBaja();
    // A key outside 16 bits, or a range whose low end is above its high end, sets no key, so every
    // source pixel is drawn.
    if (clave >= 0 && clave <= 65535 && clave <= origen.ClaveAlta())
        SDL_SetColorKey(origen_, SDL_TRUE, static_cast<Uint32>(clave));
    if (modo == Modo::Alfa) {
        const float a = std::clamp(alfa, 0.0f, 1.0f);
        // The clamped fraction becomes an 8-bit modulation, for example alfa 0.5 gives
        // lround(127.5) = 128.
        SDL_SetSurfaceAlphaMod(origen_, static_cast<Uint8>(std::lround(a * 255.0f)));
        SDL_SetSurfaceBlendMode(origen_, SDL_BLENDMODE_BLEND);
    } else {
        SDL_SetSurfaceBlendMode(origen_, SDL_BLENDMODE_NONE);
    }
}

BlitSDL::~BlitSDL() {
    SDL_FreeSurface(origen_);  // nothing for none
    SDL_FreeSurface(destino_);
}

const char* BlitSDL::Error() const { return SDL_GetError(); }

void BlitSDL::Dibujar(int32_t x, int32_t y) {
    if (!Listo()) return;
    // SDL_BlitSurface clips and writes the clipped rectangle back into r, so a fresh rectangle is
    // built on every call.
    SDL_Rect r{x, y, origen_->w, origen_->h};
    SDL_BlitSurface(origen_, nullptr, destino_, &r);
}

void BlitSDL::Dibujar(int32_t x, int32_t y, int32_t n) {
    for (int32_t i = 0; i < n; ++i) Dibujar(x, y);
}

void BlitSDL::LeerDestino(plat::Superficie& destino) const {
    if (!Listo()) return;
    // Only the overlap of the two sizes is copied, so a destino of another size is never overrun.
    const int32_t w = std::min(destino.Ancho(), destino_->w), h = std::min(destino.Alto(), destino_->h);
    for (int32_t y = 0; y < h; ++y)
        std::memcpy(destino.Pixeles() + static_cast<size_t>(y) * destino.Ancho(),
                    static_cast<const Uint8*>(destino_->pixels) + static_cast<size_t>(y) * destino_->pitch,
                    static_cast<size_t>(w) * 2);
}

void BlitSDL::ReponerDestino(const plat::Superficie& destino) {
    if (!Listo()) return;
    const int32_t w = std::min(destino.Ancho(), destino_->w), h = std::min(destino.Alto(), destino_->h);
    for (int32_t y = 0; y < h; ++y)
        std::memcpy(static_cast<Uint8*>(destino_->pixels) + static_cast<size_t>(y) * destino_->pitch,
                    destino.Pixeles() + static_cast<size_t>(y) * destino.Ancho(), static_cast<size_t>(w) * 2);
}

}  // namespace platsdl
