// The nature pieces the scenery, the map and the title share (declared in Figuras.h):
// clouds, flowers, bushes, trees and firs, mountains and rocks.
#include "DecoradosComun.h"

#include <algorithm>
#include <cmath>

namespace dg {

using namespace deco;

// --- nature pieces ---

void Nube(cairo_t* cr, double x, double y, double ancho, double alto) {
    // The puffs rise above a flat-bottomed base; the whole outline (its stroke included) is
    // squeezed upwards from the bottom so it stays inside the box and keeps its round top.
    const double cima = 0.223 * alto + 1.5;
    // Subpaths are added onto whatever path is current, so any leftover path is cleared first.
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, x + ancho / 2, y + alto);
    // The scale is about the bottom centre. Taking alto = 40: cima = 10.42, so y shrinks by 40 /
    // 50.42 ≈ 0.79. With ancho = 100, x shrinks to 0.98, pulling each side in by 1.
    cairo_scale(cr, (ancho - 2) / ancho, alto / (alto + cima));
    cairo_translate(cr, -(x + ancho / 2), -(y + alto));
    const double r = alto * 0.42;
    // The puff count is at least 3. With alto = 40 and ancho = 100: r = 16.8 and 100 / 18.48 =
    // 5.4, so n = 5.
    int n = std::max(3, static_cast<int>(ancho / (r * 1.1)));
    for (int i = 0; i < n; ++i) {
        double t = (i + 0.5) / n;
        double cx = x + r + t * (ancho - 2 * r);
        // The puff centres span x + r to x + ancho - r. The middle ones rise by up to 0.32·alto,
        // and their radius grows from 0.85r at the ends to 1.15r in the middle.
        double cy = y + alto - r - std::sin(t * M_PI) * alto * 0.32;
        // A new subpath keeps each arc from being joined to the previous one by a straight line.
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy, r * (0.85 + 0.3 * std::sin(t * M_PI)), 0, 2 * M_PI);
    }
    cairo_new_sub_path(cr);
    // The rounded bar gives the cloud its flat bottom, ending 1 above y + alto.
    RectRedondo(cr, x + r * 0.4, y + alto - r * 1.2 - 1, ancho - r * 0.8, r * 1.2, r * 0.6);
    // Cairo stores the path in device space when it is built, so it keeps the squeeze. The restore
    // comes before Borde, so line width 2 and the gradient span y to y + alto are measured
    // unsquashed.
    cairo_restore(cr);
    Borde(cr, {190, 206, 240}, 2);
    RellenarDegradado(cr, y, y + alto, {255, 255, 255}, {226, 236, 255});
}

void Flor(cairo_t* cr, double x, double y, double r, Color petalo, Color centro) {
    for (int i = 0; i < 5; ++i) {
        // The first petal points straight up; the rest follow every 72°.
        double a = i * 2 * M_PI / 5 - M_PI / 2;
        cairo_new_sub_path(cr);
        // Petal centres lie 0.62r out with a radius of 0.5r. Neighbours are 0.73r apart, less than
        // the 1.0r sum of their radii, so they overlap. The fill after the stroke hides the
        // outlines inside the overlaps, leaving only the outer edge.
        cairo_arc(cr, x + std::cos(a) * r * 0.62, y + std::sin(a) * r * 0.62, r * 0.5, 0, 2 * M_PI);
    }
    Borde(cr, Oscurecer(petalo, 0.35), std::max(0.8, r * 0.16));
    Fuente(cr, petalo);
    cairo_fill(cr);
    cairo_arc(cr, x, y, r * 0.36, 0, 2 * M_PI);
    Fuente(cr, centro);
    cairo_fill(cr);
}

void Matorral(cairo_t* cr, double x, double base, double ancho, double alto, Color c) {
    cairo_new_path(cr);
    // The blob radius is limited by both width and height, so a wide, low bush keeps round blobs.
    const double r = std::min(ancho * 0.3, alto * 0.5);
    // Each entry gives a blob centre as fractions of the box and a radius factor applied to r.
    for (auto [fx, fy, fr] : {std::tuple{0.25, 0.62, 0.8}, {0.5, 0.45, 1.0}, {0.75, 0.62, 0.8},
                              {0.38, 0.72, 0.75}, {0.62, 0.72, 0.75}}) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, x + ancho * fx, base - alto + alto * fy, r * fr, 0, 2 * M_PI);
    }
    cairo_new_sub_path(cr);
    RectRedondo(cr, x + ancho * 0.12, base - alto * 0.45, ancho * 0.76, alto * 0.45, alto * 0.2);
    Borde(cr, Oscurecer(c, 0.45), 1.6);
    // The radial gradient is lit from a point up and to the left. cairo_set_source takes its own
    // reference to the pattern, so it is destroyed right after the fill.
    cairo_pattern_t* p = DegradadoRadial(x + ancho * 0.4, base - alto * 0.8, alto, Aclarar(c, 0.35), c);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// One tier of a fir, from its tip at `top` to its rim at `bot`, `half` wide either
// side; nieve: a cap of snow on it.
void TramoDePino(cairo_t* cr, double x, double top, double bot, double half, Color copa, bool nieve) {
    const double hh = bot - top;
    cairo_move_to(cr, x, top);
    // The outline goes tip, right rim, sagging bottom, left rim, and back to the tip. The bottom
    // curve has both controls at bot + 3, so its middle hangs 2.25 below the rim.
    cairo_curve_to(cr, x + half * 0.4, top + hh * 0.4, x + half, bot - 4, x + half, bot);
    cairo_curve_to(cr, x, bot + 3, x, bot + 3, x - half, bot);
    cairo_curve_to(cr, x - half, bot - 4, x - half * 0.4, top + hh * 0.4, x, top);
    cairo_close_path(cr);
    Borde(cr, Oscurecer(copa, 0.45), 1.5);
    RellenarDegradado(cr, top, bot, Aclarar(copa, 0.25), copa);
    // The snow cap is a patch drawn over the upper part of the tier, after it has been filled.
    if (!nieve) return;
    cairo_move_to(cr, x, top + 1);
    cairo_curve_to(cr, x + half * 0.3, top + hh * 0.35, x + half * 0.6, top + hh * 0.6, x + half * 0.5, top + hh * 0.55);
    cairo_curve_to(cr, x, top + hh * 0.45, x - half * 0.2, top + hh * 0.65, x - half * 0.55, top + hh * 0.58);
    cairo_close_path(cr);
    Fuente(cr, {250, 252, 255});
    cairo_fill(cr);
}

void Arbol(cairo_t* cr, double x, double base, double alto, Color copa, int estilo) {
    const double w = alto * 0.7;
    if (estilo == 1 || estilo == 4) {  // pine (4: with snow)
        // The trunk is 0.1·alto wide and 0.2·alto tall, drawn first so the lowest tier covers its
        // top.
        cairo_rectangle(cr, x - alto * 0.05, base - alto * 0.2, alto * 0.1, alto * 0.2);
        Borde(cr, kTroncoBorde, 1.2);
        Fuente(cr, kTronco);
        cairo_fill(cr);
        for (int i = 0; i < 3; ++i) {
            // The tiers go from top to bottom, each wider and lower, and each covers the bottom of
            // the one above. With alto = 100 (w = 70) they are: tip 0, rim 51, half 16.8; tip 24,
            // rim 67, half 25.2; tip 48, rim 85, half 33.6. All are measured down from base -
            // alto.
            double top = base - alto + i * alto * 0.24, bot = base - alto * 0.15 - (2 - i) * alto * 0.18;
            double half = w * (0.24 + 0.12 * i);
            TramoDePino(cr, x, top, bot, half, copa, estilo == 4);
        }
        return;
    }
    if (estilo == 2) {  // palm
        cairo_move_to(cr, x - 3, base);
        cairo_curve_to(cr, x - 2, base - alto * 0.4, x + 6, base - alto * 0.7, x + 4, base - alto * 0.78);
        cairo_line_to(cr, x + 9, base - alto * 0.78);
        cairo_curve_to(cr, x + 11, base - alto * 0.7, x + 4, base - alto * 0.4, x + 5, base);
        cairo_close_path(cr);
        Borde(cr, kTroncoBorde, 1.4);
        RellenarDegradado(cr, base - alto, base, {214, 160, 96}, {170, 114, 64});
        // The trunk top runs from x + 4 to x + 9, so the crown is centred on its middle at x +
        // 6.5.
        deco::Penacho(cr, x + 6.5, base - alto * 0.8, w, alto, copa, {0.2, 0.62, 0.2, 0.12, 0.18, 0.05, 0.02, 0.04});
        return;
    }
    // Round tree (3: the dark tree with a twisted trunk).
    cairo_move_to(cr, x - alto * 0.07, base);
    // Style 3 pushes the middle control points out to 0.12 and 0.1 instead of 0.04, which bends
    // the trunk.
    cairo_curve_to(cr, x - alto * 0.04, base - alto * 0.25, x - alto * (estilo == 3 ? 0.12 : 0.04),
                   base - alto * 0.4, x - alto * 0.03, base - alto * 0.55);
    cairo_line_to(cr, x + alto * 0.05, base - alto * 0.55);
    cairo_curve_to(cr, x + alto * (estilo == 3 ? 0.1 : 0.04), base - alto * 0.4, x + alto * 0.04,
                   base - alto * 0.25, x + alto * 0.08, base);
    cairo_close_path(cr);
    Borde(cr, kTroncoBorde, 1.5);
    Fuente(cr, estilo == 3 ? Color{110, 76, 70} : kTronco);
    cairo_fill(cr);
    cairo_new_path(cr);
    // The crown blobs are built from r = 0.21·alto.
    const double r = w * 0.3;
    for (auto [fx, fy, fr] : {std::tuple{0.0, 0.72, 1.15}, {-0.55, 0.55, 0.9}, {0.55, 0.55, 0.9},
                              {-0.3, 0.38, 0.95}, {0.32, 0.38, 0.95}}) {
        cairo_new_sub_path(cr);
        // Blob centres sit (1 - fy)·1.2r below base - alto + r. Smaller fy values lie lower, and
        // the 1.15 blob at fy 0.72 forms the top.
        cairo_arc(cr, x + fx * r * 1.3, base - alto + r + (1 - fy) * r * 1.2, r * fr, 0, 2 * M_PI);
    }
    Borde(cr, Oscurecer(copa, 0.5), 1.6);
    cairo_pattern_t* p = DegradadoRadial(x - r * 0.4, base - alto + r * 0.8, r * 2.6, Aclarar(copa, 0.35), copa);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    if (estilo == 0) {
        // The seed comes from the size and colour, so the same tree always gets the same five
        // dots.
        Azar az(static_cast<uint32_t>(alto * 7 + copa.r));
        for (int i = 0; i < 5; ++i) {
            cairo_arc(cr, x + az.Entre(-r, r), base - alto + r * az.Entre(0.7, 2.2), r * 0.12, 0, 2 * M_PI);
            Fuente(cr, {240, 80, 90});
            cairo_fill(cr);
        }
    }
}

void Montana(cairo_t* cr, double x, double base, double ancho, double alto, Color c, bool nieve) {
    // Stroke and fill both consume the path, so the outline is built in a lambda and rebuilt for
    // the clip.
    auto forma = [&]() {
        cairo_move_to(cr, x, base);
        cairo_curve_to(cr, x + ancho * 0.25, base - alto * 0.5, x + ancho * 0.4, base - alto, x + ancho * 0.5,
                       base - alto);
        cairo_curve_to(cr, x + ancho * 0.6, base - alto, x + ancho * 0.75, base - alto * 0.5, x + ancho, base);
        cairo_close_path(cr);
    };
    forma();
    Borde(cr, Oscurecer(c, 0.35), 1.6);
    RellenarDegradado(cr, base - alto, base, Aclarar(c, 0.2), c);
    if (nieve) {
        cairo_save(cr);
        forma();
        // The clip keeps the snow inside the mountain's outline; the save/restore pair drops the
        // clip afterwards.
        cairo_clip(cr);
        double y = base - alto * 0.62;
        cairo_move_to(cr, x, y);
        for (int i = 0; i <= 6; ++i) cairo_line_to(cr, x + ancho * i / 6.0, y + (i % 2 ? alto * 0.1 : 0));
        // The polygon closes 5 above the peak, so the whole summit is covered before clipping.
        cairo_line_to(cr, x + ancho, base - alto - 5);
        cairo_line_to(cr, x, base - alto - 5);
        cairo_close_path(cr);
        Fuente(cr, {250, 252, 255});
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

void Roca(cairo_t* cr, double x, double base, double ancho, double alto, Color c) {
    cairo_move_to(cr, x, base);
    cairo_curve_to(cr, x - 1, base - alto * 0.7, x + ancho * 0.2, base - alto, x + ancho * 0.5, base - alto);
    cairo_curve_to(cr, x + ancho * 0.85, base - alto, x + ancho + 1, base - alto * 0.6, x + ancho, base);
    cairo_close_path(cr);
    Borde(cr, Oscurecer(c, 0.45), 1.5);
    // Lit from a point up and to the left. The pattern is released after the fill, since the
    // source holds its own reference.
    cairo_pattern_t* p = DegradadoRadial(x + ancho * 0.35, base - alto * 0.75, ancho, Aclarar(c, 0.4), c);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    Elipse(cr, x + ancho * 0.35, base - alto * 0.7, ancho * 0.12, alto * 0.08);
    Fuente(cr, {255, 255, 255}, 0.5);
    cairo_fill(cr);
}

}  // namespace dg
