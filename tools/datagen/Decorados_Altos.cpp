// The tall pieces along the paths (trees, firs, palms) and the drawing of a moving
// decoration whole inside its picture.
#include "DecoradosComun.h"

#include <algorithm>
#include <cmath>

namespace dg::deco {

// --- tall pieces along the paths ---
//
// A moving decoration is drawn in front of the fairies of the path above it: the level
// generator puts the bottom of its picture 40 + H / 10 pixels below that path (H, the
// picture's height), and whatever the picture holds higher up hides the fairies walking
// there. So the trees, sunflowers, posts and the umbrella keep their picture sizes (the
// generator places by them; in the far rows of the background the trees stand where they
// always did) but draw low in them, standing on the bottom row: thin trunks and stems,
// crowns wider than they are tall, whose rounded tops rise only `asoma` pixels above the
// path line, no higher than a fairy's ankles. A fairy walking behind one stays in sight.
double AltoJuntoAlCamino(double h, double asoma) { return 40 + h / 10 + asoma; }

using Dibujo = std::function<void(cairo_t*, double, double)>;

// A piece with a stem or a post drawn dy pixels lower in its picture: the stem is shorter,
// the foot stays on the bottom row.
Dibujo Hundido(double dy, Dibujo f) {
    return [dy, f](cairo_t* cr, double w, double h) {
        cairo_translate(cr, 0, dy);
        f(cr, w, h - dy);
    };
}

// A piece drawn smaller about the middle of its foot.
Dibujo Menor(double escala, Dibujo f) {
    return [escala, f](cairo_t* cr, double w, double h) {
        cairo_translate(cr, w / 2, h);
        cairo_scale(cr, escala, escala);
        cairo_translate(cr, -w / 2, -h);
        f(cr, w, h);
    };
}

// A leafy tree, its crown a cloud of puffs `ancho` wide. oscuro: the dark tree, purple, with
// a twisted trunk and glow-berries; frutos: red fruit among the leaves.
void ArbolAncho(cairo_t* cr, double x, double base, double ancho, double alto, Color copa, bool oscuro,
                bool frutos) {
    const double rx = ancho / 2 - 2, ry = alto * 0.35, cy = base - alto + ry + 1;
    const double t = std::max(3.5, ancho * 0.035), giro = oscuro ? 3.5 : 0.0;
    cairo_move_to(cr, x - t * 1.9, base);
    cairo_curve_to(cr, x - t, base - alto * 0.06, x - t - giro, base - alto * 0.2, x - t + giro * 0.5, cy + ry * 0.2);
    cairo_line_to(cr, x + t + giro * 0.5, cy + ry * 0.2);
    cairo_curve_to(cr, x + t - giro, base - alto * 0.2, x + t, base - alto * 0.06, x + t * 1.9, base);
    cairo_close_path(cr);
    Borde(cr, kTroncoBorde, 1.4);
    Fuente(cr, oscuro ? Color{110, 76, 70} : kTronco);
    cairo_fill(cr);
    cairo_new_path(cr);
    for (auto [fx, fy, fr] : {std::tuple{0.0, 0.12, 0.92}, {-0.6, 0.3, 0.7}, {0.6, 0.3, 0.7}, {-0.3, -0.28, 0.7},
                              {0.32, -0.26, 0.7}, {-0.78, 0.42, 0.52}, {0.78, 0.42, 0.52}}) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, x + fx * rx, cy + fy * ry, fr * ry, 0, 2 * M_PI);
    }
    cairo_new_sub_path(cr);
    Elipse(cr, x, cy + ry * 0.35, rx * 0.86, ry * 0.62);
    Borde(cr, Oscurecer(copa, 0.5), 1.6);
    cairo_pattern_t* p = DegradadoRadial(x - rx * 0.35, cy - ry * 0.5, rx * 1.5, Aclarar(copa, 0.38), copa);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // A light puff on the sunny side gives the crown its roundness.
    Elipse(cr, x - rx * 0.32, cy - ry * 0.3, rx * 0.2, ry * 0.3);
    Fuente(cr, Aclarar(copa, 0.3), 0.8);
    cairo_fill(cr);
    Azar az(static_cast<uint32_t>(ancho * 7 + copa.r));
    for (int i = 0; i < (oscuro ? 7 : 6); ++i) {
        const double a = az.Entre(0, 2 * M_PI), d = std::sqrt(az.Uno()) * 0.75;
        const double fx = x + std::cos(a) * rx * d, fy = cy + ry * 0.15 + std::sin(a) * ry * d * 0.7;
        if (oscuro) {
            Destello(cr, fx, fy, 2.6, {250, 230, 255});
        } else if (frutos) {
            cairo_arc(cr, fx, fy, std::max(2.2, ry * 0.12), 0, 2 * M_PI);
            Fuente(cr, {240, 80, 90});
            cairo_fill(cr);
        }
    }
}

// A fir in three broad tiers on a short trunk; nieve: snow on every tier.
void PinoAncho(cairo_t* cr, double x, double base, double ancho, double alto, Color copa, bool nieve) {
    cairo_rectangle(cr, x - ancho * 0.05, base - alto * 0.2, ancho * 0.1, alto * 0.2);
    Borde(cr, kTroncoBorde, 1.2);
    Fuente(cr, kTronco);
    cairo_fill(cr);
    for (int i = 0; i < 3; ++i) {
        const double top = base - alto + i * alto * 0.22, bot = base - alto * 0.14 - (2 - i) * alto * 0.2;
        const double half = (ancho / 2 - 2) * (0.5 + 0.25 * i);
        TramoDePino(cr, x, top, bot, half, copa, nieve);
    }
}

void Penacho(cairo_t* cr, double cx, double cy, double ancho, double alto, Color copa, const tPenacho& p) {
    for (int i = 0; i < 6; ++i) {
        const double a = -M_PI + i * M_PI / 5 + (i > 2 ? p.giro : -p.giro);
        const double ex = cx + std::cos(a) * ancho * p.alcance, ey = cy + std::sin(a) * alto * p.abertura + alto * p.caida;
        cairo_move_to(cr, cx, cy);
        cairo_curve_to(cr, cx + (ex - cx) * 0.5, cy - alto * p.arco, ex, ey - alto * p.punta, ex, ey);
        cairo_curve_to(cr, ex - (ex - cx) * 0.2, ey - alto * p.vuelta, cx + (ex - cx) * 0.4, cy - alto * p.raiz, cx, cy);
        cairo_close_path(cr);
    }
    Borde(cr, Oscurecer(copa, 0.45), 1.4);
    Fuente(cr, copa);
    cairo_fill(cr);
    for (double dx : {-3.0, 3.0}) {
        cairo_arc(cr, cx + dx, cy + 3, 3.2, 0, 2 * M_PI);
        Fuente(cr, {130, 84, 40});
        cairo_fill(cr);
    }
}

// A palm bending over the sand, its fronds spread wide and low.
void PalmeraBaja(cairo_t* cr, double x, double base, double ancho, double alto, Color copa) {
    const double cx = x + ancho * 0.1, cy = base - alto * 0.72;
    cairo_move_to(cr, x - 3, base);
    cairo_curve_to(cr, x - 2, base - alto * 0.35, cx - 3, cy + alto * 0.2, cx - 2.5, cy);
    cairo_line_to(cr, cx + 2.5, cy);
    cairo_curve_to(cr, cx + 3, cy + alto * 0.2, x + 4, base - alto * 0.35, x + 5, base);
    cairo_close_path(cr);
    Borde(cr, kTroncoBorde, 1.4);
    RellenarDegradado(cr, cy, base, {214, 160, 96}, {170, 114, 64});
    Penacho(cr, cx, cy, ancho, alto, copa, {0.25, 0.46, 0.22, 0.2, 0.2, 0.06, 0.03, 0.05});
}


// Draws a free-standing piece in a w x h picture so that nothing of it is cut by the picture's
// border: the drawing is first made on a larger scratch canvas and measured; when it spills
// over the left, right or top edge it is drawn again shrunk about its foot (a piece standing
// on the bottom row keeps standing there) until it fits with a pixel to spare.
Imagen DibujarEntero(int w, int h, const Dibujo& f) {
    const int mx = w, my = h;
    Lienzo prueba(w + 2 * mx, h + 2 * my, 4);
    cairo_translate(prueba.cr(), mx, my);
    f(prueba.cr(), w, h);
    const Imagen medida = prueba.Terminar(true);
    int x0 = medida.ancho, x1 = -1, y0 = medida.alto, y1 = -1;
    for (int y = 0; y < medida.alto; ++y)
        for (int x = 0; x < medida.ancho; ++x)
            if (!medida.EsClave(x, y)) {
                x0 = std::min(x0, x); x1 = std::max(x1, x);
                y0 = std::min(y0, y); y1 = std::max(y1, y);
            }
    double escala = 1, dx = 0, dy = 0;
    if (x1 >= 0) {
        // In picture pixels: the art covers [ax0, ax1] x [ay0, ay1].
        const double ax0 = x0 - mx, ax1 = x1 - mx + 1, ay0 = y0 - my, ay1 = std::min(y1 - my + 1, h);
        const bool sale = ax0 < 1.5 || ax1 > w - 1.5 || ay0 < 1.5;
        // Pieces that fill their whole scratch canvas (backgrounds) are left as drawn.
        const bool fondo = ax0 < -0.9 * mx || ay0 < -0.9 * my;
        if (sale && !fondo) {
            escala = std::min({1.0, (w - 3) / (ax1 - ax0), (ay1 - 1.5) / (ay1 - ay0)});
            const double cx = (ax0 + ax1) / 2, ancho = (ax1 - ax0) * escala;
            const double nuevoCx = std::clamp(cx, 1.5 + ancho / 2, w - 1.5 - ancho / 2);
            dx = nuevoCx - cx * escala;
            dy = ay1 - ay1 * escala;
        }
    }
    Lienzo lz(w, h, 4);
    cairo_t* cr = lz.cr();
    cairo_translate(cr, dx, dy);
    cairo_scale(cr, escala, escala);
    f(cr, w, h);
    return lz.Terminar(true);
}

}  // namespace dg::deco
