// Image files through SDL_LoadBMP and the system font through SDL2_ttf.
#pragma once

#include <string>

#include "platform/ImageFiles.h"
#include "platform/SystemFont.h"

typedef struct _TTF_Font TTF_Font;

namespace platsdl {

class ImagenesSDL : public plat::ImageFiles {
public:
    plat::SuperficiePtr Cargar(const std::string& ruta) override;
};

// Liberation Sans Bold (the metric twin of Arial) at the pixel size of Arial 10
// bold on a 96 dpi display, drawn without anti-aliasing.
class FuenteSDL : public plat::SystemFont {
public:
    ~FuenteSDL() override;
    void Dibujar(plat::Superficie& destino, const std::string& texto, int32_t x, int32_t y, int32_t color) override;

private:
    bool Abrir();
    TTF_Font* fuente_ = nullptr;
    bool intentado_ = false;
};

}  // namespace platsdl
