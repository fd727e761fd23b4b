#include "platform/sdl/DibujoSDL.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <climits>
#include <cstdio>
#include <optional>
#include <vector>

#include "platform/Files.h"
#include "platform/Texto.h"

namespace platsdl {

plat::SuperficiePtr ImagenesSDL::Cargar(const std::string& ruta) {
    // The game's pictures are plain bitmaps, which the platform's own reader turns
    // into 565 in one pass, several times faster than SDL's load and conversion (the
    // start-up batch of panel pieces must fit in one logic step). The same pixels
    // either way; anything that reader leaves out goes through SDL.
    const std::optional<std::vector<uint8_t>> datos = plat::LeerArchivoBMP(ruta);
    if (!datos) return nullptr;
    if (plat::SuperficiePtr rapida = plat::LeerBMP(*datos)) return rapida;
    // SDL takes and clears the memory of the whole picture before it reads a row: a
    // header that claims more than the file holds never reaches it. It reads the very
    // bytes checked here.
    static_assert(plat::TAMANO_MAXIMO_BMP <= INT_MAX, "a picture file's size fits SDL's int");
    if (!plat::CabeceraBMPCabe(*datos)) return nullptr;
    SDL_Surface* s = SDL_LoadBMP_RW(SDL_RWFromConstMem(datos->data(), static_cast<int>(datos->size())), 1);
    if (!s) return nullptr;
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(s);
    if (!rgb) return nullptr;
    auto r = std::make_shared<plat::Superficie>(rgb->w, rgb->h);
    SDL_LockSurface(rgb);
    for (int y = 0; y < rgb->h; ++y) {
        const Uint8* p = static_cast<const Uint8*>(rgb->pixels) + static_cast<size_t>(y) * rgb->pitch;
        for (int x = 0; x < rgb->w; ++x) r->Pixel(x, y) = plat::RGBA565(p[x * 3], p[x * 3 + 1], p[x * 3 + 2]);
    }
    SDL_UnlockSurface(rgb);
    SDL_FreeSurface(rgb);
    return r;
}

FuenteSDL::~FuenteSDL() {
    if (fuente_) TTF_CloseFont(fuente_);
}

bool FuenteSDL::Abrir() {
    if (intentado_) return fuente_ != nullptr;
    intentado_ = true;
    if (!TTF_WasInit() && TTF_Init() != 0) return false;
    // Arial 10 bold is 13 pixels high at 96 dpi.
    fuente_ = TTF_OpenFont("/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf", 13);
    if (!fuente_) std::fprintf(stderr, "Fennowick: the system font cannot be opened: %s\n", TTF_GetError());
    return fuente_ != nullptr;
}

void FuenteSDL::Dibujar(plat::Superficie& destino, const std::string& texto, int32_t x, int32_t y, int32_t color) {
    if (texto.empty() || !Abrir()) return;
    const SDL_Color c{static_cast<Uint8>(color & 0xFF), static_cast<Uint8>((color >> 8) & 0xFF),
                      static_cast<Uint8>((color >> 16) & 0xFF), 255};
    SDL_Surface* s = TTF_RenderUTF8_Solid(fuente_, plat::Win1252AUtf8(texto).c_str(), c);
    if (!s) return;
    const uint16_t valor = plat::ColorA565(color);
    SDL_LockSurface(s);
    for (int j = 0; j < s->h; ++j) {
        const Uint8* fila = static_cast<const Uint8*>(s->pixels) + static_cast<size_t>(j) * s->pitch;
        const int py = y + j;
        if (py < 0 || py >= destino.Alto()) continue;
        for (int i = 0; i < s->w; ++i) {
            const int px = x + i;
            if (px < 0 || px >= destino.Ancho()) continue;
            if (fila[i] != 0) destino.Pixel(px, py) = valor;  // index 0 is the background
        }
    }
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
}

}  // namespace platsdl
