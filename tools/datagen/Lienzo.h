// Drawing canvas of the data generator.
//
// Every picture is drawn with Cairo on a supersampled canvas (user units are final pixels)
// and then reduced to the final 24-bit picture. Keyed pictures get hard silhouettes: each
// final pixel is either the magenta key or art, decided by the majority of its subpixels,
// so no blended pixel ever sits between art and key. Marker colours (pure red, green,
// blue, black... that the game recolours) are drawn without anti-aliasing and are kept
// exact; every other art colour is nudged away from the 16-bit packing of the key, the
// pure primaries, black and the picture's markers.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace dg {

struct Color {
    uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Color&) const = default;
};

constexpr Color CLAVE{255, 0, 255};
constexpr Color ROJO_PURO{255, 0, 0};
constexpr Color VERDE_PURO{0, 255, 0};
constexpr Color AZUL_PURO{0, 0, 255};
constexpr Color NEGRO_PURO{0, 0, 0};

// The 16-bit 5-6-5 packing the game draws with.
inline uint16_t Empaquetar(Color c) {
    return static_cast<uint16_t>(((c.r >> 3) << 11) | ((c.g >> 2) << 5) | (c.b >> 3));
}

// A finished picture: rows top to bottom, RGB bytes.
struct Imagen {
    int ancho = 0, alto = 0;
    bool conClave = true;
    std::vector<uint8_t> rgb;
    Color Pixel(int x, int y) const {
        const uint8_t* p = &rgb[(static_cast<size_t>(y) * ancho + x) * 3];
        return {p[0], p[1], p[2]};
    }
    void Poner(int x, int y, Color c) {
        uint8_t* p = &rgb[(static_cast<size_t>(y) * ancho + x) * 3];
        p[0] = c.r; p[1] = c.g; p[2] = c.b;
    }
    bool EsClave(int x, int y) const { return conClave && Pixel(x, y) == CLAVE; }
};

// A blank picture filled with one colour.
Imagen ImagenLlena(int ancho, int alto, Color c, bool conClave);

class Lienzo {
public:
    // fondo: nullptr for a transparent start (keyed pictures); otherwise an opaque colour.
    Lienzo(int ancho, int alto, int escala = 4, const Color* fondo = nullptr);
    ~Lienzo();
    Lienzo(const Lienzo&) = delete;
    Lienzo& operator=(const Lienzo&) = delete;

    cairo_t* cr() const { return cr_; }
    int Ancho() const { return ancho_; }
    int Alto() const { return alto_; }

    // Reduces the canvas to the final picture. marcadores are kept exact.
    Imagen Terminar(bool conClave, const std::vector<Color>& marcadores = {}) const;

private:
    int ancho_, alto_, escala_;
    cairo_surface_t* sup_;
    cairo_t* cr_;
};

// Keeps c clear of the 16-bit packing of every colour in prohibidos.
Color Apartar(Color c, const std::vector<Color>& prohibidos);

// Ordered dithering to the game's 16-bit 5-6-5 colours, so smooth gradients show no bands
// once the game packs them: every channel of every pixel that is not the key becomes one
// of the two packed levels around it (red and blue in steps of 8, green in steps of 4),
// the upper one where its remainder reaches a 4 x 4 Bayer threshold, and the result is
// kept clear of prohibidos (Apartar). simetrico: the threshold pattern is mirrored about
// the picture's middle lines, for pictures cut and mirrored at their centre (the panel
// pieces), so every corner gets the same pattern.
void Tramar565(Imagen& im, const std::vector<Color>& prohibidos, bool simetrico = false);

// --- drawing helpers (all in final-pixel units) ---
void Fuente(cairo_t* cr, Color c, double alfa = 1.0);
void RectRedondo(cairo_t* cr, double x, double y, double w, double h, double r);
void Estrella(cairo_t* cr, double cx, double cy, double rExt, double rInt, int puntas, double giro = -90.0);
void EstrellaRedonda(cairo_t* cr, double cx, double cy, double rExt, double rInt, double redondeo);
void Elipse(cairo_t* cr, double cx, double cy, double rx, double ry);
// A vertical linear gradient between two colours over [y0, y1].
cairo_pattern_t* Degradado(double y0, double y1, Color a, Color b);
cairo_pattern_t* DegradadoRadial(double cx, double cy, double r, Color dentro, Color fuera);
void RellenarDegradado(cairo_t* cr, double y0, double y1, Color a, Color b, bool conservar = false);
// Fills the current path with a linear gradient from (x0, y0) to (x1, y1) through the
// given stops (offset 0..1, colour).
struct Parada {
    double t;
    Color c;
};
void RellenarParadas(cairo_t* cr, double x0, double y0, double x1, double y1, const std::vector<Parada>& paradas);
// Fills the current path with n hard-edged bands of equal width from (x0, y0) to
// (x1, y1); band i takes the colour color(i), channels 0..1.
struct Rgb {
    double r, g, b;
};
void RellenarFranjas(cairo_t* cr, double x0, double y0, double x1, double y1, int n,
                     const std::function<Rgb(int)>& color);
Color Mezclar(Color a, Color b, double t);
Color Aclarar(Color c, double t);
Color Oscurecer(Color c, double t);
// A small four-pointed twinkle.
void Destello(cairo_t* cr, double cx, double cy, double r, Color c);
// Marker colours: drawn with anti-aliasing off so they stay exact.
void Marcador(cairo_t* cr, Color c);
void SinMarcador(cairo_t* cr);

// --- text ---
enum class Letra { Jugueton, Negrita, Normal };
// Selects a face of the set-up fonts and a size in pixels.
void ElegirLetra(cairo_t* cr, Letra l, double tam);
// Width of a text in the current face.
double AnchoTexto(cairo_t* cr, const std::string& t);
// A path of a text centred at cx with its baseline at y.
void TextoCentrado(cairo_t* cr, const std::string& t, double cx, double base);
// Text with a soft shadow, a thick outline and a two-colour gradient fill: the title look.
void TextoTitulo(cairo_t* cr, const std::string& t, double cx, double base, double tam, Color arriba,
                 Color abajo, Color borde, double grosorBorde, double anchoMax = 0,
                 Letra l = Letra::Jugueton);

// A small deterministic random sequence (fixed seeds, same numbers on every run).
class Azar {
public:
    explicit Azar(uint32_t semilla) : s_(semilla * 2654435761u + 12345u) {}
    double Uno() {
        s_ = s_ * 1664525u + 1013904223u;
        return (s_ >> 8) / 16777216.0;
    }
    double Entre(double a, double b) { return a + (b - a) * Uno(); }
    int Entero(int n) { return static_cast<int>(Uno() * n); }

private:
    uint32_t s_;
};

}  // namespace dg
