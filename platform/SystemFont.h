// The system font of the back buffer: a bold sans-serif of the size the window
// system gives "Arial" 10 bold, drawn without anti-aliasing and with a
// transparent background. Text is Windows-1252 bytes (such as "Ratón").
#pragma once

#include <cstdint>
#include <string>

#include "platform/Surface.h"

namespace plat {

class SystemFont {
public:
    virtual ~SystemFont() = default;
    // Draws texto with its top-left corner at (x, y) in the colour (system colour
    // value R + 256 G + 65536 B), clipped to the surface.
    virtual void Dibujar(Superficie& destino, const std::string& texto, int32_t x, int32_t y, int32_t color) = 0;
};

}  // namespace plat
