// Our own RGB565 surfaces: every image of the game and the back buffer.
//
// Pixels are 16-bit values (red 5 bits at the top, green 6, blue 5), row after
// row, no padding. A colour key is a range (low, high) of pixel values: a pixel is
// keyed (left out of keyed blits) iff low <= p <= high, so the "no key" forms
// (-1, -1) and (1, 0) match nothing.
//
// Drawing follows the window system's conventions: a line leaves out its end
// point; boxes and ellipses take a bounding box whose right and bottom edges are
// exclusive; an invisible pen makes the fill one pixel smaller on the right and
// at the bottom. Colours of the pen and the fill are system colour values
// R + 256 G + 65536 B, packed into 565 by truncation.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Basico.h"

namespace plat {

// Pen and fill styles of the primitives (the values the game passes).
constexpr int32_t ESTILO_LAPIZ_SOLIDO = 0;
constexpr int32_t ESTILO_LAPIZ_INVISIBLE = 5;
constexpr int32_t ESTILO_RELLENO_SOLIDO = 0;
constexpr int32_t ESTILO_RELLENO_HUECO = 1;

// A system colour value R + 256 G + 65536 B packed into 565 by truncation.
uint16_t ColorA565(int32_t colorSistema);

class Superficie {
public:
    Superficie(int32_t ancho, int32_t alto);

    int32_t Ancho() const { return ancho_; }
    int32_t Alto() const { return alto_; }
    uint16_t* Pixeles() { return pixeles_.data(); }
    const uint16_t* Pixeles() const { return pixeles_.data(); }
    // The pixel at (x, y); no bounds check.
    uint16_t& Pixel(int32_t x, int32_t y) { return pixeles_[static_cast<size_t>(y) * ancho_ + x]; }
    uint16_t Pixel(int32_t x, int32_t y) const { return pixeles_[static_cast<size_t>(y) * ancho_ + x]; }

    // Colour key (source-blit key).
    void PonerClave(int32_t bajo, int32_t alto) { claveBaja_ = bajo; claveAlta_ = alto; }
    int32_t ClaveBaja() const { return claveBaja_; }
    int32_t ClaveAlta() const { return claveAlta_; }
    bool EsClave(uint16_t p) const { return claveBaja_ <= p && p <= claveAlta_; }

    // Fills rect (clipped to the surface; nullptr = all of it) with a pixel value.
    void Rellenar(const RECT* rect, uint16_t valor);

    // Copies rectOrigen of origen onto rectDestino, scaled when the sizes differ
    // (nearest pixel). With conClave, pixels of origen's key are left out.
    // Both rectangles are clipped to their surfaces (the source mapping kept);
    // an empty or inverted rectangle draws nothing.
    void Copiar(const RECT& rectDestino, const Superficie& origen, const RECT& rectOrigen, bool conClave);

    // ---- Drawing state and primitives -------------------------------------
    void PonerGrosor(int32_t grosor) { grosor_ = grosor < 1 ? 1 : grosor; }
    void PonerColorLapiz(int32_t colorSistema) { colorLapiz_ = colorSistema; }
    void PonerEstiloLapiz(int32_t estilo) { estiloLapiz_ = estilo; }
    void PonerColorRelleno(int32_t colorSistema) { colorRelleno_ = colorSistema; }
    void PonerEstiloRelleno(int32_t estilo) { estiloRelleno_ = estilo; }
    int32_t Grosor() const { return grosor_; }
    int32_t ColorLapiz() const { return colorLapiz_; }
    int32_t EstiloLapiz() const { return estiloLapiz_; }
    int32_t ColorRelleno() const { return colorRelleno_; }
    int32_t EstiloRelleno() const { return estiloRelleno_; }
    // Text colour (system colour value) for the system-font text.
    void PonerColorTexto(int32_t colorSistema) { colorTexto_ = colorSistema; }
    int32_t ColorTexto() const { return colorTexto_; }

    // A line from (x1, y1) to (x2, y2), end point left out, in the pen.
    void Linea(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    // A box, a rounded box (corner ellipse anchoEsquina x altoEsquina) and an
    // ellipse in the bounding box (l, t) - (r, b), right and bottom exclusive.
    void Caja(int32_t l, int32_t t, int32_t r, int32_t b);
    void CajaRedondeada(int32_t l, int32_t t, int32_t r, int32_t b, int32_t anchoEsquina, int32_t altoEsquina);
    void Elipse(int32_t l, int32_t t, int32_t r, int32_t b);

private:
    enum class Forma { Caja, CajaRedondeada, Elipse };
    void DibujarForma(Forma forma, int32_t l, int32_t t, int32_t r, int32_t b, int32_t ae, int32_t he);
    void PuntoLapiz(int32_t x, int32_t y, uint16_t color);

    int32_t ancho_;
    int32_t alto_;
    std::vector<uint16_t> pixeles_;
    int32_t claveBaja_ = 1;
    int32_t claveAlta_ = 0;
    int32_t grosor_ = 1;
    int32_t colorLapiz_ = 0;
    int32_t estiloLapiz_ = ESTILO_LAPIZ_SOLIDO;
    int32_t colorRelleno_ = 0;
    int32_t estiloRelleno_ = ESTILO_RELLENO_HUECO;
    int32_t colorTexto_ = 0;
};

using SuperficiePtr = std::shared_ptr<Superficie>;

}  // namespace plat
