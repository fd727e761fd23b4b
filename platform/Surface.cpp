#include "platform/Surface.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace plat {

uint16_t ColorA565(int32_t colorSistema) {
    const uint32_t c = static_cast<uint32_t>(colorSistema);
    const uint32_t r = c & 0xFF, g = (c >> 8) & 0xFF, b = (c >> 16) & 0xFF;
    return static_cast<uint16_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}

Superficie::Superficie(int32_t ancho, int32_t alto)
    : ancho_(std::max(ancho, 0)), alto_(std::max(alto, 0)),
      pixeles_(static_cast<size_t>(ancho_) * static_cast<size_t>(alto_), 0) {}

void Superficie::Rellenar(const RECT* rect, uint16_t valor) {
    RECT r = rect ? *rect : RECT{0, 0, ancho_, alto_};
    r.Left = std::max(r.Left, 0);
    r.Top = std::max(r.Top, 0);
    r.Right = std::min(r.Right, ancho_);
    r.Bottom = std::min(r.Bottom, alto_);
    if (r.Left >= r.Right || r.Top >= r.Bottom) return;
    for (int32_t y = r.Top; y < r.Bottom; ++y) {
        uint16_t* fila = &Pixel(r.Left, y);
        std::fill(fila, fila + (r.Right - r.Left), valor);
    }
}

namespace {

// The keyed copy of a rectangle, row by row. Each row is one plain loop that
// reads both pixels and picks one, without a branch, so the compiler turns it
// into vector selects with its own shorter vector steps for the row's end. On
// x86-64 it is also compiled for AVX2 (twice the pixels per instruction), the
// variant picked once at start-up where the processor has it.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define FENNOWICK_VARIANTES_CPU __attribute__((target_clones("avx2", "default")))
#define FENNOWICK_EN_LINEA inline __attribute__((always_inline))
#else
#define FENNOWICK_VARIANTES_CPU
#define FENNOWICK_EN_LINEA inline
#endif

// unValor: the key is the one value bajo (rango 0), the common case, one compare.
template <bool unValor>
FENNOWICK_EN_LINEA void FilaConClave(uint16_t* __restrict d, const uint16_t* __restrict s, int32_t n,
                                     uint16_t bajo, uint16_t rango) {
    for (int32_t i = 0; i < n; ++i) {
        const uint16_t p = s[i], q = d[i];
        const bool clave = unValor ? p == bajo : static_cast<uint16_t>(p - bajo) <= rango;
        d[i] = clave ? q : p;
    }
}

// h rows of w pixels, each row pasoD (destination) and pasoS (source) pixels after the last.
FENNOWICK_VARIANTES_CPU
void CopiarConClave(uint16_t* __restrict d, size_t pasoD, const uint16_t* __restrict s, size_t pasoS, int32_t w,
                    int32_t h, uint16_t bajo, uint16_t rango) {
    for (int32_t y = 0; y < h; ++y, d += pasoD, s += pasoS) {
        if (rango == 0)
            FilaConClave<true>(d, s, w, bajo, rango);
        else
            FilaConClave<false>(d, s, w, bajo, rango);
    }
}

}  // namespace

void Superficie::Copiar(const RECT& rectDestino, const Superficie& origen, const RECT& rectOrigen, bool conClave) {
    const int32_t dw = rectDestino.Right - rectDestino.Left, dh = rectDestino.Bottom - rectDestino.Top;
    const int32_t sw = rectOrigen.Right - rectOrigen.Left, sh = rectOrigen.Bottom - rectOrigen.Top;
    if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) return;

    // The key as a range of 16-bit values; none when it matches nothing.
    bool hayClave = false;
    uint16_t bajo = 0, rango = 0;
    if (conClave) {
        const int32_t lo = std::max(origen.claveBaja_, 0);
        const int32_t hi = std::min(origen.claveAlta_, 65535);
        if (lo <= hi) {
            hayClave = true;
            bajo = static_cast<uint16_t>(lo);
            rango = static_cast<uint16_t>(hi - lo);
        }
    }

    if (dw == sw && dh == sh) {
        // One-to-one: clip both rectangles together.
        int32_t dl = rectDestino.Left, dt = rectDestino.Top, sl = rectOrigen.Left, st = rectOrigen.Top;
        int32_t w = dw, h = dh;
        auto recortar = [&](int32_t& a, int32_t& b, int32_t& len, int32_t limiteA, int32_t limiteB) {
            if (a < 0) { b -= a; len += a; a = 0; }
            if (b < 0) { a -= b; len += b; b = 0; }
            len = std::min(len, limiteA - a);
            len = std::min(len, limiteB - b);
        };
        recortar(dl, sl, w, ancho_, origen.ancho_);
        recortar(dt, st, h, alto_, origen.alto_);
        if (w <= 0 || h <= 0) return;
        if (hayClave) {
            CopiarConClave(&Pixel(dl, dt), static_cast<size_t>(ancho_),
                           origen.Pixeles() + static_cast<size_t>(st) * origen.ancho_ + sl,
                           static_cast<size_t>(origen.ancho_), w, h, bajo, rango);
            return;
        }
        for (int32_t y = 0; y < h; ++y) {
            uint16_t* d = &Pixel(dl, dt + y);
            const uint16_t* s = origen.Pixeles() + static_cast<size_t>(st + y) * origen.ancho_ + sl;
            std::memmove(d, s, static_cast<size_t>(w) * 2);
        }
        return;
    }

    // Scaled: every destination pixel takes the source pixel its centre falls on.
    const int32_t x0 = std::max(rectDestino.Left, 0), x1 = std::min(rectDestino.Right, ancho_);
    const int32_t y0 = std::max(rectDestino.Top, 0), y1 = std::min(rectDestino.Bottom, alto_);
    if (x0 >= x1 || y0 >= y1) return;
    std::vector<int32_t> columnas(static_cast<size_t>(x1 - x0));
    for (int32_t x = x0; x < x1; ++x) {
        const int64_t sx = rectOrigen.Left + (static_cast<int64_t>(x - rectDestino.Left) * 2 + 1) * sw / (2 * dw);
        columnas[x - x0] = static_cast<int32_t>(sx);
    }
    for (int32_t y = y0; y < y1; ++y) {
        const int64_t sy = rectOrigen.Top + (static_cast<int64_t>(y - rectDestino.Top) * 2 + 1) * sh / (2 * dh);
        if (sy < 0 || sy >= origen.alto_) continue;
        uint16_t* d = &Pixel(0, y);
        const uint16_t* s = origen.Pixeles() + static_cast<size_t>(sy) * origen.ancho_;
        for (int32_t x = x0; x < x1; ++x) {
            const int32_t sx = columnas[x - x0];
            if (sx < 0 || sx >= origen.ancho_) continue;
            const uint16_t p = s[sx];
            if (hayClave && static_cast<uint16_t>(p - bajo) <= rango) continue;
            d[x] = p;
        }
    }
}

// ---- Primitives ---------------------------------------------------------------

void Superficie::PuntoLapiz(int32_t x, int32_t y, uint16_t color) {
    // A pen of width w covers a w x w square around the point.
    const int32_t w = grosor_;
    const int32_t a = x - (w - 1) / 2, b = y - (w - 1) / 2;
    for (int32_t yy = b; yy < b + w; ++yy) {
        if (yy < 0 || yy >= alto_) continue;
        for (int32_t xx = a; xx < a + w; ++xx)
            if (xx >= 0 && xx < ancho_) Pixel(xx, yy) = color;
    }
}

void Superficie::Linea(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    if (estiloLapiz_ == ESTILO_LAPIZ_INVISIBLE) return;
    const uint16_t color = ColorA565(colorLapiz_);
    const int64_t dx = std::abs(static_cast<int64_t>(x2) - x1), dy = std::abs(static_cast<int64_t>(y2) - y1);
    const int32_t sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    int64_t err = dx - dy;
    int32_t x = x1, y = y1;
    // Bresenham, stopping before the end point.
    const int64_t pasos = std::max(dx, dy);
    for (int64_t i = 0; i < pasos; ++i) {
        PuntoLapiz(x, y, color);
        const int64_t e2 = 2 * err;
        if (e2 > -dy) { err -= dy; x += sx; }
        if (e2 < dx) { err += dx; y += sy; }
    }
}

namespace {

// Inside test of a shape at a pixel centre. The shape is the box (l, t) - (r, b)
// in continuous coordinates, with corner ellipses of radii (rx, ry) (a full
// ellipse when rx, ry are half the size).
struct FormaContinua {
    double l, t, r, b, rx, ry;
    bool Dentro(double px, double py) const {
        if (px < l || px > r || py < t || py > b) return false;
        if (rx <= 0 || ry <= 0) return true;
        const double cx = px < l + rx ? l + rx : (px > r - rx ? r - rx : px);
        const double cy = py < t + ry ? t + ry : (py > b - ry ? b - ry : py);
        const double ux = (px - cx) / rx, uy = (py - cy) / ry;
        return ux * ux + uy * uy <= 1.0 + 1e-9;
    }
};

}  // namespace

void Superficie::DibujarForma(Forma forma, int32_t l, int32_t t, int32_t r, int32_t b, int32_t ae, int32_t he) {
    if (l > r) std::swap(l, r);
    if (t > b) std::swap(t, b);
    const bool conLapiz = estiloLapiz_ != ESTILO_LAPIZ_INVISIBLE;
    const bool conRelleno = estiloRelleno_ != ESTILO_RELLENO_HUECO;
    // An invisible pen leaves the fill one pixel smaller on the right and at the bottom.
    int32_t fr = r, fb = b;
    if (!conLapiz) { fr -= 1; fb -= 1; }
    if (fr <= l || fb <= t) return;

    auto formaDe = [&](double ll, double tt, double rr, double bb, double ancE, double altE) {
        FormaContinua f{ll, tt, rr, bb, 0, 0};
        if (forma == Forma::Elipse) {
            f.rx = (rr - ll) / 2;
            f.ry = (bb - tt) / 2;
        } else if (forma == Forma::CajaRedondeada) {
            f.rx = std::min(std::max(ancE, 0.0) / 2, (rr - ll) / 2);
            f.ry = std::min(std::max(altE, 0.0) / 2, (bb - tt) / 2);
        }
        return f;
    };
    const FormaContinua exterior = formaDe(l, t, fr, fb, ae, he);
    const int32_t w = conLapiz ? grosor_ : 0;
    const FormaContinua interior = formaDe(l + w, t + w, fr - w, fb - w, ae - 2.0 * w, he - 2.0 * w);
    const uint16_t cLapiz = ColorA565(colorLapiz_), cRelleno = ColorA565(colorRelleno_);

    const int32_t y0 = std::max(t, 0), y1 = std::min(fb, alto_);
    const int32_t x0 = std::max(l, 0), x1 = std::min(fr, ancho_);
    for (int32_t y = y0; y < y1; ++y) {
        const double py = y + 0.5;
        for (int32_t x = x0; x < x1; ++x) {
            const double px = x + 0.5;
            if (!exterior.Dentro(px, py)) continue;
            const bool enInterior = interior.Dentro(px, py);  // an empty one holds no pixel centre
            if (conLapiz && !enInterior)
                Pixel(x, y) = cLapiz;
            else if (conRelleno)
                Pixel(x, y) = cRelleno;
        }
    }
}

void Superficie::Caja(int32_t l, int32_t t, int32_t r, int32_t b) { DibujarForma(Forma::Caja, l, t, r, b, 0, 0); }

void Superficie::CajaRedondeada(int32_t l, int32_t t, int32_t r, int32_t b, int32_t anchoEsquina,
                                int32_t altoEsquina) {
    DibujarForma(Forma::CajaRedondeada, l, t, r, b, anchoEsquina, altoEsquina);
}

void Superficie::Elipse(int32_t l, int32_t t, int32_t r, int32_t b) { DibujarForma(Forma::Elipse, l, t, r, b, 0, 0); }

}  // namespace plat
