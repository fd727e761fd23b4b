/*
 * Renders artwork with cairo on a supersampled ARGB surface and reduces it to a small RGB image. A
 * Lienzo owns the surface and its context, and the free drawing helpers (shapes, gradients,
 * sparkles, text) draw on that context in output-pixel units. Terminar then folds each
 * escala×escala block of samples into one pixel: it keeps the key colour where most samples are
 * transparent, keeps solid marker colours exact, and otherwise averages and nudges the colour off
 * the reserved ones with Apartar. Tramar565 can then quantise an image to 5-6-5 steps with ordered
 * dithering. Font faces are loaded lazily through FreeType and kept in a process-wide cache.
 */
#include "Lienzo.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>

namespace dg {

// Writes the colour into every RGB triple; the size is computed in size_t so the product cannot
// overflow int.
Imagen ImagenLlena(int ancho, int alto, Color c, bool conClave) {
    Imagen im;
    im.ancho = ancho;
    im.alto = alto;
    im.conClave = conClave;
    im.rgb.resize(static_cast<size_t>(ancho) * alto * 3);
    for (size_t i = 0; i < im.rgb.size(); i += 3) {
        im.rgb[i] = c.r; im.rgb[i + 1] = c.g; im.rgb[i + 2] = c.b;
    }
    return im;
}

// The surface is escala times larger per axis (64×64 at escala 4 gives 256×256). Without fondo it
// stays fully transparent. The scale is applied after the paint, so all later drawing uses
// output-pixel coordinates.
Lienzo::Lienzo(int ancho, int alto, int escala, const Color* fondo)
    : ancho_(ancho), alto_(alto), escala_(escala) {
    sup_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, ancho * escala, alto * escala);
    cr_ = cairo_create(sup_);
    if (fondo) {
        Fuente(cr_, *fondo);
        cairo_paint(cr_);
    }
    cairo_scale(cr_, escala, escala);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

Lienzo::~Lienzo() {
    cairo_destroy(cr_);
    cairo_surface_destroy(sup_);
}

// Moves every channel 14 toward or across middle grey until the colour's packed form matches no
// forbidden colour, for up to 16 rounds. After that the last candidate is returned unchecked. For
// example, black (0,0,0) becomes (14,14,14), and 200 becomes 186.
Color Apartar(Color c, const std::vector<Color>& prohibidos) {
    for (int vuelta = 0; vuelta < 16; ++vuelta) {
        bool choca = false;
        for (const Color& p : prohibidos)
            if (Empaquetar(c) == Empaquetar(p)) choca = true;
        if (!choca) return c;
        // Step towards a middle grey: far enough to leave the packed value behind.
        auto paso = [](uint8_t v) {
            int n = v < 128 ? v + 14 : v - 14;
            return static_cast<uint8_t>(std::clamp(n, 0, 255));
        };
        c = {paso(c.r), paso(c.g), paso(c.b)};
    }
    return c;
}

// Applies 4×4 Bayer ordered dithering to unkeyed pixels, with steps of 8/4/8 for red, green and
// blue. A channel rounds up to the next step when its remainder reaches umbral×step. For example,
// red 13 with step 8 has base 8 and remainder 5; at Bayer value 8 the threshold is 8.5/16×8=4.25,
// so red becomes 16. Sums above 255 are capped at 255.
void Tramar565(Imagen& im, const std::vector<Color>& prohibidos, bool simetrico) {
    static constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    for (int y = 0; y < im.alto; ++y)
        for (int x = 0; x < im.ancho; ++x) {
            if (im.EsClave(x, y)) continue;
            // With simetrico, the index is the distance to the nearer edge, so a mirrored image
            // dithers identically. With ancho 10, x=1 and x=8 both give 1.
            const int u = (simetrico ? std::min(x, im.ancho - 1 - x) : x) % 4;
            const int v = (simetrico ? std::min(y, im.alto - 1 - y) : y) % 4;
            const double umbral = (kBayer[v][u] + 0.5) / 16.0;
            const Color c = im.Pixel(x, y);
            auto tramar = [umbral](uint8_t canal, int paso) {
                const int base = canal / paso * paso, resto = canal - base;
                return static_cast<uint8_t>(std::min(255, resto >= umbral * paso ? base + paso : base));
            };
            // The quantised colour still goes through Apartar, so dithering cannot produce a
            // reserved colour.
            im.Poner(x, y, Apartar({tramar(c.r, 8), tramar(c.g, 4), tramar(c.b, 8)}, prohibidos));
        }
}

// The flush is needed before reading cairo's pixel data. Each output pixel sorts its escala²
// samples into key, marker and art counts, then picks one of three outcomes in that order: key,
// dominant marker, or the averaged art colour.
Imagen Lienzo::Terminar(bool conClave, const std::vector<Color>& marcadores) const {
    cairo_surface_flush(sup_);
    const unsigned char* datos = cairo_image_surface_get_data(sup_);
    const int paso = cairo_image_surface_get_stride(sup_);
    // Averaged art may never equal the key, the pure primaries, pure black, or any marker, so
    // those stay unambiguous in the output.
    std::vector<Color> prohibidos = {CLAVE, ROJO_PURO, VERDE_PURO, AZUL_PURO, NEGRO_PURO};
    for (const Color& m : marcadores) prohibidos.push_back(m);

    // Starting from CLAVE means pixels skipped as keyed keep the key colour.
    Imagen im = ImagenLlena(ancho_, alto_, CLAVE, conClave);
    const int n = escala_ * escala_;
    std::vector<int> cuenta(marcadores.size());
    for (int y = 0; y < alto_; ++y) {
        for (int x = 0; x < ancho_; ++x) {
            int nClave = 0, nArte = 0;
            double sr = 0, sg = 0, sb = 0, sa = 0;
            std::fill(cuenta.begin(), cuenta.end(), 0);
            for (int j = 0; j < escala_; ++j) {
                const uint32_t* fila =
                    reinterpret_cast<const uint32_t*>(datos + static_cast<size_t>(y * escala_ + j) * paso);
                for (int i = 0; i < escala_; ++i) {
                    uint32_t p = fila[x * escala_ + i];
                    int a = p >> 24;
                    // Without conClave, low-alpha samples count as art and just weigh little in
                    // the average.
                    if (conClave && a < 128) { ++nClave; continue; }
                    int r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
                    // Only fully opaque samples can match a marker, because antialiased edge
                    // samples have blended values.
                    if (a == 255) {
                        bool esMarca = false;
                        for (size_t m = 0; m < marcadores.size(); ++m)
                            if (marcadores[m] == Color{uint8_t(r), uint8_t(g), uint8_t(b)}) {
                                ++cuenta[m];
                                esMarca = true;
                                break;
                            }
                        if (esMarca) continue;
                    }
                    ++nArte;
                    sr += r; sg += g; sb += b; sa += a;
                }
            }
            // Half or more key samples leaves the pixel keyed. At escala 4, 8 of 16 samples are
            // enough.
            if (conClave && nClave * 2 >= n) continue;
            // Starting at nArte means a marker must outnumber the art samples, and ties go to art
            // or to the earlier marker.
            int mejor = -1, mejorCuenta = nArte;
            for (size_t m = 0; m < marcadores.size(); ++m)
                if (cuenta[m] > mejorCuenta) { mejor = static_cast<int>(m); mejorCuenta = cuenta[m]; }
            if (mejor >= 0) {
                im.Poner(x, y, marcadores[mejor]);
                continue;
            }
            // With no alpha at all, the colour starts as black before Apartar moves it.
            Color c{};
            if (sa > 0) {
                // Premultiplied sums over the alpha sum: the alpha-weighted mean colour.
                c = {static_cast<uint8_t>(std::clamp(std::lround(sr * 255.0 / sa), 0L, 255L)),
                     static_cast<uint8_t>(std::clamp(std::lround(sg * 255.0 / sa), 0L, 255L)),
                     static_cast<uint8_t>(std::clamp(std::lround(sb * 255.0 / sa), 0L, 255L))};
            }
            im.Poner(x, y, Apartar(c, prohibidos));
        }
    }
    return im;
}

// Converts the 0–255 channels to cairo's 0–1 range.
void Fuente(cairo_t* cr, Color c, double alfa) {
    cairo_set_source_rgba(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, alfa);
}

// The radius is capped at half the smaller side so opposite arcs cannot overlap. The corners go
// clockwise from the top-right, and the new sub-path avoids a line from any current point.
void RectRedondo(cairo_t* cr, double x, double y, double w, double h, double r) {
    r = std::min({r, w / 2, h / 2});
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

// Makes 2×puntas vertices, alternating between outer and inner radius, 180/puntas degrees apart
// starting at giro. Five points gives 36° spacing.
void Estrella(cairo_t* cr, double cx, double cy, double rExt, double rInt, int puntas, double giro) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < puntas * 2; ++i) {
        double ang = (giro + i * 180.0 / puntas) * M_PI / 180.0;
        double r = (i % 2 == 0) ? rExt : rInt;
        double px = cx + r * std::cos(ang), py = cy + r * std::sin(ang);
        if (i == 0) cairo_move_to(cr, px, py); else cairo_line_to(cr, px, py);
    }
    cairo_close_path(cr);
}

void EstrellaRedonda(cairo_t* cr, double cx, double cy, double rExt, double rInt, double redondeo) {
    // A five-pointed star whose tips and notches are softened by quadratic-like curves.
    const int k = 10;
    double px[k], py[k];
    for (int i = 0; i < k; ++i) {
        // Starting at -90° puts the first tip straight up, since y grows downward.
        double ang = (-90.0 + i * 36.0) * M_PI / 180.0;
        double r = (i % 2 == 0) ? rExt : rInt;
        px[i] = cx + r * std::cos(ang);
        py[i] = cy + r * std::sin(ang);
    }
    cairo_new_sub_path(cr);
    for (int i = 0; i < k; ++i) {
        int a = (i + k - 1) % k, b = (i + 1) % k;
        double t = redondeo;
        // The curve starts and ends redondeo of the way along the two edges meeting at the vertex,
        // with both control points on the vertex. Zero keeps sharp corners; 0.5 makes neighbouring
        // curves meet at edge midpoints.
        double x0 = px[i] + (px[a] - px[i]) * t, y0 = py[i] + (py[a] - py[i]) * t;
        double x1 = px[i] + (px[b] - px[i]) * t, y1 = py[i] + (py[b] - py[i]) * t;
        if (i == 0) cairo_move_to(cr, x0, y0); else cairo_line_to(cr, x0, y0);
        cairo_curve_to(cr, px[i], py[i], px[i], py[i], x1, y1);
    }
    cairo_close_path(cr);
}

// The save/restore confines the scale to the path geometry; the path survives the restore, so
// later strokes use an unscaled line width.
void Elipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

// Vertical gradient from y0 to y1; the caller owns the returned pattern and must destroy it.
cairo_pattern_t* Degradado(double y0, double y1, Color a, Color b) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgb(p, 0, a.r / 255.0, a.g / 255.0, a.b / 255.0);
    cairo_pattern_add_color_stop_rgb(p, 1, b.r / 255.0, b.g / 255.0, b.b / 255.0);
    return p;
}

// Radial from the centre to radius r; the caller must destroy the returned pattern.
cairo_pattern_t* DegradadoRadial(double cx, double cy, double r, Color dentro, Color fuera) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgb(p, 0, dentro.r / 255.0, dentro.g / 255.0, dentro.b / 255.0);
    cairo_pattern_add_color_stop_rgb(p, 1, fuera.r / 255.0, fuera.g / 255.0, fuera.b / 255.0);
    return p;
}

// With conservar the path survives the fill, which TextoTitulo needs for its clip.
void RellenarDegradado(cairo_t* cr, double y0, double y1, Color a, Color b, bool conservar) {
    cairo_pattern_t* p = Degradado(y0, y1, a, b);
    cairo_set_source(cr, p);
    if (conservar) cairo_fill_preserve(cr); else cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void RellenarParadas(cairo_t* cr, double x0, double y0, double x1, double y1, const std::vector<Parada>& paradas) {
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
    for (const Parada& s : paradas)
        cairo_pattern_add_color_stop_rgb(p, s.t, s.c.r / 255.0, s.c.g / 255.0, s.c.b / 255.0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// Each colour holds from i/n up to 0.001 short of (i+1)/n, giving nearly hard bands. Rgb channels
// go to cairo unscaled, so they are in the 0–1 range.
void RellenarFranjas(cairo_t* cr, double x0, double y0, double x1, double y1, int n,
                     const std::function<Rgb(int)>& color) {
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
    for (int i = 0; i < n; ++i) {
        const Rgb c = color(i);
        cairo_pattern_add_color_stop_rgb(p, static_cast<double>(i) / n, c.r, c.g, c.b);
        cairo_pattern_add_color_stop_rgb(p, static_cast<double>(i + 1) / n - 0.001, c.r, c.g, c.b);
    }
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// Rounds linear interpolation per channel. For example, 100 toward 255 at t=0.6 gives 193.
Color Mezclar(Color a, Color b, double t) {
    auto m = [t](uint8_t x, uint8_t y) { return static_cast<uint8_t>(std::lround(x + (y - x) * t)); };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b)};
}
Color Aclarar(Color c, double t) { return Mezclar(c, {255, 255, 255}, t); }
Color Oscurecer(Color c, double t) { return Mezclar(c, {0, 0, 0}, t); }

// Each curve has both control points at the centre, so the four edges bow inward into a
// four-pointed sparkle. The fill consumes the current path.
void Destello(cairo_t* cr, double cx, double cy, double r, Color c) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy - r);
    cairo_curve_to(cr, cx, cy, cx, cy, cx + r, cy);
    cairo_curve_to(cr, cx, cy, cx, cy, cx, cy + r);
    cairo_curve_to(cr, cx, cy, cx, cy, cx - r, cy);
    cairo_curve_to(cr, cx, cy, cx, cy, cx, cy - r);
    cairo_close_path(cr);
    Fuente(cr, c);
    cairo_fill(cr);
}

// With antialiasing off, every edge sample gets exactly c, which Terminar's exact marker
// comparison depends on. SinMarcador must follow to restore normal edges.
void Marcador(cairo_t* cr, Color c) {
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    Fuente(cr, c);
}
void SinMarcador(cairo_t* cr) { cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT); }

// --- fonts ---
namespace {

// Shared FreeType library plus one face per text style, never released.
struct Caras {
    FT_Library ft = nullptr;
    std::map<Letra, cairo_font_face_t*> caras;
};

Caras& LasCaras() {
    static Caras c;
    return c;
}

// Tries the style's candidate paths in order and uses the first that exists and loads. If none
// does, the process exits.
cairo_font_face_t* Cara(Letra l) {
    Caras& c = LasCaras();
    auto it = c.caras.find(l);
    if (it != c.caras.end()) return it->second;
    if (!c.ft) FT_Init_FreeType(&c.ft);
    std::vector<std::string> rutas;
    switch (l) {
    case Letra::Jugueton:
        rutas = {"/usr/share/fonts/truetype/comic-neue/ComicNeue-Bold.ttf",
                 "/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf",
                 "/usr/share/fonts/opentype/urw-base35/URWBookman-Demi.otf",
                 "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"};
        break;
    case Letra::Negrita:
        rutas = {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                 "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf"};
        break;
    case Letra::Normal:
        rutas = {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                 "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf"};
        break;
    }
    cairo_font_face_t* cara = nullptr;
    for (const std::string& r : rutas) {
        if (!std::filesystem::exists(r)) continue;
        FT_Face f = nullptr;
        if (FT_New_Face(c.ft, r.c_str(), 0, &f) == 0) {
            cara = cairo_ft_font_face_create_for_ft_face(f, 0);
            break;
        }
    }
    if (!cara) {
        std::fprintf(stderr, "datagen: none of the fonts for a text style is installed (%s)\n", rutas[0].c_str());
        std::exit(1);
    }
    c.caras[l] = cara;
    return cara;
}

}  // namespace

// Hinting is turned off for outlines and metrics, so widths scale proportionally with tam.
void ElegirLetra(cairo_t* cr, Letra l, double tam) {
    cairo_set_font_face(cr, Cara(l));
    cairo_set_font_size(cr, tam);
    cairo_font_options_t* op = cairo_font_options_create();
    cairo_font_options_set_hint_style(op, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(op, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, op);
    cairo_font_options_destroy(op);
}

// Uses the pen advance, not the ink extents.
double AnchoTexto(cairo_t* cr, const std::string& t) {
    cairo_text_extents_t e;
    cairo_text_extents(cr, t.c_str(), &e);
    return e.x_advance;
}

// Only adds glyph outlines to the current path from the baseline; nothing is drawn.
void TextoCentrado(cairo_t* cr, const std::string& t, double cx, double base) {
    cairo_move_to(cr, cx - AnchoTexto(cr, t) / 2, base);
    cairo_text_path(cr, t.c_str());
}

// If the width plus the outline on both sides plus 5% of tam exceeds anchoMax, size and outline
// shrink by the same factor. For example, w=200 and anchoMax=150 give a factor of 0.75. Drawing
// order: shadow, outline, gradient fill, then a clipped gloss.
void TextoTitulo(cairo_t* cr, const std::string& t, double cx, double base, double tam, Color arriba,
                 Color abajo, Color borde, double grosorBorde, double anchoMax, Letra l) {
    ElegirLetra(cr, l, tam);
    if (anchoMax > 0) {
        // Shrink to fit, outline included.
        double w = AnchoTexto(cr, t) + grosorBorde * 2 + tam * 0.05;
        if (w > anchoMax) {
            double f = anchoMax / w;
            tam *= f;
            grosorBorde *= f;
            ElegirLetra(cr, l, tam);
        }
    }
    cairo_save(cr);
    // Soft drop shadow, offset down-right.
    cairo_new_path(cr);
    TextoCentrado(cr, t, cx + tam * 0.05, base + tam * 0.07);
    // The width is doubled because the inner half of the stroke is covered by the fill.
    cairo_set_line_width(cr, grosorBorde * 2);
    Fuente(cr, Oscurecer(borde, 0.35));
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    // Outline.
    cairo_new_path(cr);
    TextoCentrado(cr, t, cx, base);
    cairo_set_line_width(cr, grosorBorde * 2);
    Fuente(cr, borde);
    cairo_stroke_preserve(cr);
    // Gradient fill, with a glossy upper band.
    RellenarDegradado(cr, base - tam * 0.75, base, arriba, abajo, true);
    cairo_clip(cr);
    Color brillo = Aclarar(arriba, 0.6);
    Fuente(cr, brillo, 0.55);
    // The gloss ellipse sits near the top of the letters and spans 1.2× the text width, shown only
    // inside the glyphs.
    Elipse(cr, cx, base - tam * 0.72, AnchoTexto(cr, t) * 0.6, tam * 0.22);
    cairo_fill(cr);
    cairo_restore(cr);
    // Restore does not clear the path, so it is cleared explicitly.
    cairo_new_path(cr);
}

}  // namespace dg
