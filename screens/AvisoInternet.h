// What the two web-page notices share: the same warning text, the same two buttons
// ("OK, continue" opens the notice's page and leaves the notice on screen; "Cancel"
// leaves it) and the same handling of the full-screen window, which stops keeping
// itself on top from the first "OK, continue" until "Cancel" so the browser can come
// in front of it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "framework/clsBoton.h"

namespace AvisoInternet {

// The logic step of a notice over its two buttons: `pagina` is the address that
// "OK, continue" opens; `destinoCancelar` is where "Cancel" leads (after 20 steps).
void Paso(std::array<clsBoton, 2>& botones, void (*actualizar)(), const std::string& pagina,
          int32_t destinoCancelar);
// The notice's picture, then its buttons (the screen's DibujarBotones) and its debug label.
void Dibujar(void (*dibujarBotones)(), const std::string& etiqueta);

}  // namespace AvisoInternet
