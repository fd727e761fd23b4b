// A system font that remembers every text drawn and marks where it went: each
// character is a solid 7 x 13 cell in the text's colour (no gaps), so tests see
// the text's place and colour in the pixels.
#pragma once

#include <string>
#include <vector>

#include "platform/SystemFont.h"

namespace fakes {

class FakeSystemFont : public plat::SystemFont {
public:
    static constexpr int32_t ANCHO_LETRA = 7;
    static constexpr int32_t ALTO_LETRA = 13;
    struct Texto {
        std::string Cadena;
        int32_t X, Y, Color;
    };
    void Dibujar(plat::Superficie& destino, const std::string& texto, int32_t x, int32_t y, int32_t color) override {
        Dibujados.push_back({texto, x, y, color});
        const RECT r{x, y, x + Ancho(texto), y + ALTO_LETRA};
        destino.Rellenar(&r, plat::ColorA565(color));
    }
    static int32_t Ancho(const std::string& texto) { return static_cast<int32_t>(texto.size()) * ANCHO_LETRA; }
    std::vector<Texto> Dibujados;
    void Reiniciar() { Dibujados.clear(); }
};

}  // namespace fakes
