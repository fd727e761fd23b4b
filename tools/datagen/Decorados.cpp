// The level scenery: sky, clouds, far hills and mountains, wide landscape strips, the small
// things that stand along the paths (flowers, bushes, trees, shells, rocks, snowmen...) for
// every episode theme, and the path tiles with the meeting-point mark.
//
// Sizes follow what the level generators need: moving decorations are at most 221 pixels
// wide, wide strips are 1,600 pixels so they cover the screen at any offset from -790 to 0,
// and strips that reach the ground end in the ground colour of their episodes. The tall
// moving pieces draw low in their pictures so they never hide the fairies walking behind
// them (tools/ocultacion measures it on every shipped level).
#include "Figuras.h"
#include "Generadores.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

namespace dg {

namespace {

const Color kSueloPlaya{239, 215, 115}, kSueloCampo{57, 211, 148}, kSueloNieve{222, 227, 255};
const Color kTronco{150, 98, 58}, kTroncoBorde{96, 60, 36};
const Color kVerde{70, 190, 90}, kVerdeOscuro{40, 140, 76};

void Borde(cairo_t* cr, Color c, double w) {
    cairo_set_line_width(cr, w);
    Fuente(cr, c);
    cairo_stroke_preserve(cr);
}

}  // namespace

// --- nature pieces ---

void Nube(cairo_t* cr, double x, double y, double ancho, double alto) {
    // The puffs rise above a flat-bottomed base; the whole outline (its stroke included) is
    // squeezed upwards from the bottom so it stays inside the box and keeps its round top.
    const double cima = 0.223 * alto + 1.5;
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, x + ancho / 2, y + alto);
    cairo_scale(cr, (ancho - 2) / ancho, alto / (alto + cima));
    cairo_translate(cr, -(x + ancho / 2), -(y + alto));
    const double r = alto * 0.42;
    int n = std::max(3, static_cast<int>(ancho / (r * 1.1)));
    for (int i = 0; i < n; ++i) {
        double t = (i + 0.5) / n;
        double cx = x + r + t * (ancho - 2 * r);
        double cy = y + alto - r - std::sin(t * M_PI) * alto * 0.32;
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy, r * (0.85 + 0.3 * std::sin(t * M_PI)), 0, 2 * M_PI);
    }
    cairo_new_sub_path(cr);
    RectRedondo(cr, x + r * 0.4, y + alto - r * 1.2 - 1, ancho - r * 0.8, r * 1.2, r * 0.6);
    cairo_restore(cr);
    Borde(cr, {190, 206, 240}, 2);
    RellenarDegradado(cr, y, y + alto, {255, 255, 255}, {226, 236, 255});
}

void Flor(cairo_t* cr, double x, double y, double r, Color petalo, Color centro) {
    for (int i = 0; i < 5; ++i) {
        double a = i * 2 * M_PI / 5 - M_PI / 2;
        cairo_new_sub_path(cr);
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
    const double r = std::min(ancho * 0.3, alto * 0.5);
    for (auto [fx, fy, fr] : {std::tuple{0.25, 0.62, 0.8}, {0.5, 0.45, 1.0}, {0.75, 0.62, 0.8},
                              {0.38, 0.72, 0.75}, {0.62, 0.72, 0.75}}) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, x + ancho * fx, base - alto + alto * fy, r * fr, 0, 2 * M_PI);
    }
    cairo_new_sub_path(cr);
    RectRedondo(cr, x + ancho * 0.12, base - alto * 0.45, ancho * 0.76, alto * 0.45, alto * 0.2);
    Borde(cr, Oscurecer(c, 0.45), 1.6);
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
    cairo_curve_to(cr, x + half * 0.4, top + hh * 0.4, x + half, bot - 4, x + half, bot);
    cairo_curve_to(cr, x, bot + 3, x, bot + 3, x - half, bot);
    cairo_curve_to(cr, x - half, bot - 4, x - half * 0.4, top + hh * 0.4, x, top);
    cairo_close_path(cr);
    Borde(cr, Oscurecer(copa, 0.45), 1.5);
    RellenarDegradado(cr, top, bot, Aclarar(copa, 0.25), copa);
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
        cairo_rectangle(cr, x - alto * 0.05, base - alto * 0.2, alto * 0.1, alto * 0.2);
        Borde(cr, kTroncoBorde, 1.2);
        Fuente(cr, kTronco);
        cairo_fill(cr);
        for (int i = 0; i < 3; ++i) {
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
        double cx = x + 6.5, cy = base - alto * 0.8;
        for (int i = 0; i < 6; ++i) {
            double a = -M_PI + i * M_PI / 5 + (i > 2 ? 0.2 : -0.2);
            double ex = cx + std::cos(a) * w * 0.62, ey = cy + std::sin(a) * alto * 0.2 + alto * 0.12;
            cairo_move_to(cr, cx, cy);
            cairo_curve_to(cr, cx + (ex - cx) * 0.5, cy - alto * 0.18, ex, ey - alto * 0.05, ex, ey);
            cairo_curve_to(cr, ex - (ex - cx) * 0.2, ey - alto * 0.02, cx + (ex - cx) * 0.4, cy - alto * 0.04, cx, cy);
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
        return;
    }
    // Round tree (3: the dark tree with a twisted trunk).
    cairo_move_to(cr, x - alto * 0.07, base);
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
    const double r = w * 0.3;
    for (auto [fx, fy, fr] : {std::tuple{0.0, 0.72, 1.15}, {-0.55, 0.55, 0.9}, {0.55, 0.55, 0.9},
                              {-0.3, 0.38, 0.95}, {0.32, 0.38, 0.95}}) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, x + fx * r * 1.3, base - alto + r + (1 - fy) * r * 1.2, r * fr, 0, 2 * M_PI);
    }
    Borde(cr, Oscurecer(copa, 0.5), 1.6);
    cairo_pattern_t* p = DegradadoRadial(x - r * 0.4, base - alto + r * 0.8, r * 2.6, Aclarar(copa, 0.35), copa);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    if (estilo == 0) {
        Azar az(static_cast<uint32_t>(alto * 7 + copa.r));
        for (int i = 0; i < 5; ++i) {
            cairo_arc(cr, x + az.Entre(-r, r), base - alto + r * az.Entre(0.7, 2.2), r * 0.12, 0, 2 * M_PI);
            Fuente(cr, {240, 80, 90});
            cairo_fill(cr);
        }
    }
}

void Montana(cairo_t* cr, double x, double base, double ancho, double alto, Color c, bool nieve) {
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
        cairo_clip(cr);
        double y = base - alto * 0.62;
        cairo_move_to(cr, x, y);
        for (int i = 0; i <= 6; ++i) cairo_line_to(cr, x + ancho * i / 6.0, y + (i % 2 ? alto * 0.1 : 0));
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
    cairo_pattern_t* p = DegradadoRadial(x + ancho * 0.35, base - alto * 0.75, ancho, Aclarar(c, 0.4), c);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    Elipse(cr, x + ancho * 0.35, base - alto * 0.7, ancho * 0.12, alto * 0.08);
    Fuente(cr, {255, 255, 255}, 0.5);
    cairo_fill(cr);
}

namespace {

// --- small things for the paths ---

void Tallo(cairo_t* cr, double x0, double y0, double x1, double y1) {
    cairo_move_to(cr, x0, y0);
    cairo_curve_to(cr, x0, (y0 + y1) / 2, x1, (y0 + y1) / 2, x1, y1);
    cairo_set_line_width(cr, 2.6);
    Fuente(cr, kVerdeOscuro);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 1.3);
    Fuente(cr, kVerde);
    cairo_stroke(cr);
}

void Hojas(cairo_t* cr, double x, double base, double alto, int n, Color c) {
    for (int i = 0; i < n; ++i) {
        double a = -M_PI / 2 + (i - (n - 1) / 2.0) * 0.42;
        double ex = x + std::cos(a) * alto, ey = base + std::sin(a) * alto;
        cairo_move_to(cr, x - 2, base);
        cairo_curve_to(cr, x - 3 + (ex - x) * 0.3, base - alto * 0.4, ex - 2, ey + 4, ex, ey);
        cairo_curve_to(cr, ex + 2, ey + 4, x + 3 + (ex - x) * 0.3, base - alto * 0.4, x + 2, base);
        cairo_close_path(cr);
    }
    Borde(cr, Oscurecer(c, 0.45), 1.2);
    RellenarDegradado(cr, base - alto, base, Aclarar(c, 0.3), c);
}

void Ramito(cairo_t* cr, double w, double h, Color petalo, Color centro, int n, uint32_t semilla) {
    Azar az(semilla);
    Hojas(cr, w / 2, h - 1, h * 0.45, 5, kVerde);
    for (int i = 0; i < n; ++i) {
        double fx = w * (0.2 + 0.6 * (i + 0.5) / n) + az.Entre(-2, 2);
        double fy = h * az.Entre(0.25, 0.5);
        Tallo(cr, w / 2 + (fx - w / 2) * 0.3, h - 2, fx, fy);
    }
    az = Azar(semilla);
    for (int i = 0; i < n; ++i) {
        double fx = w * (0.2 + 0.6 * (i + 0.5) / n) + az.Entre(-2, 2);
        double fy = h * az.Entre(0.25, 0.5);
        Flor(cr, fx, fy, std::min(w / n * 0.55, h * 0.18), petalo, centro);
    }
}

void Tulipanes(cairo_t* cr, double w, double h, Color c) {
    Hojas(cr, w / 2, h - 1, h * 0.45, 4, kVerde);
    for (int i = 0; i < 3; ++i) {
        double fx = w * (0.25 + 0.25 * i), fy = h * (i == 1 ? 0.22 : 0.35);
        Tallo(cr, w / 2, h - 2, fx, fy + 5);
        cairo_move_to(cr, fx - 6, fy - 4);
        cairo_line_to(cr, fx - 3, fy);
        cairo_line_to(cr, fx, fy - 5);
        cairo_line_to(cr, fx + 3, fy);
        cairo_line_to(cr, fx + 6, fy - 4);
        cairo_curve_to(cr, fx + 7, fy + 6, fx - 7, fy + 6, fx - 6, fy - 4);
        cairo_close_path(cr);
        Borde(cr, Oscurecer(c, 0.4), 1.2);
        RellenarDegradado(cr, fy - 6, fy + 6, Aclarar(c, 0.4), c);
    }
}

void Girasol(cairo_t* cr, double x, double w, double h) {
    Tallo(cr, x, h - 1, x, h * 0.25);
    Hojas(cr, x, h * 0.75, h * 0.2, 2, kVerde);
    double r = std::min(w * 0.42, 13.0), cy = r + 2;
    Estrella(cr, x, cy, r, r * 0.62, 12);
    Borde(cr, {200, 130, 10}, 1.2);
    Fuente(cr, {255, 210, 40});
    cairo_fill(cr);
    cairo_arc(cr, x, cy, r * 0.45, 0, 2 * M_PI);
    Fuente(cr, {140, 84, 40});
    cairo_fill(cr);
}

void Seta(cairo_t* cr, double x, double base, double alto, Color sombrero) {
    RectRedondo(cr, x - alto * 0.18, base - alto * 0.55, alto * 0.36, alto * 0.55, alto * 0.12);
    Borde(cr, {170, 140, 120}, 1.2);
    Fuente(cr, {255, 246, 226});
    cairo_fill(cr);
    cairo_move_to(cr, x - alto * 0.55, base - alto * 0.45);
    cairo_curve_to(cr, x - alto * 0.55, base - alto * 1.05, x + alto * 0.55, base - alto * 1.05, x + alto * 0.55,
                   base - alto * 0.45);
    cairo_close_path(cr);
    Borde(cr, Oscurecer(sombrero, 0.45), 1.4);
    RellenarDegradado(cr, base - alto, base - alto * 0.45, Aclarar(sombrero, 0.25), sombrero);
    for (auto [fx, fy] : {std::pair{-0.25, 0.7}, {0.2, 0.8}, {0.3, 0.6}, {-0.05, 0.9}}) {
        cairo_arc(cr, x + fx * alto, base - alto * fy, alto * 0.07, 0, 2 * M_PI);
        Fuente(cr, {255, 252, 240});
        cairo_fill(cr);
    }
}

void Concha(cairo_t* cr, double cx, double base, double w, Color c) {
    const double h = w * 0.85;
    cairo_move_to(cr, cx, base);
    for (int i = 0; i <= 8; ++i) {
        double a = M_PI + i * M_PI / 8;
        cairo_line_to(cr, cx + std::cos(a) * w / 2, base - h * 0.2 + std::sin(a) * h * 0.8);
    }
    cairo_close_path(cr);
    Borde(cr, Oscurecer(c, 0.4), 1.2);
    RellenarDegradado(cr, base - h, base, Aclarar(c, 0.5), c);
    for (int i = 1; i < 8; ++i) {
        double a = M_PI + i * M_PI / 8;
        cairo_move_to(cr, cx, base - 1);
        cairo_line_to(cr, cx + std::cos(a) * w / 2 * 0.9, base - h * 0.2 + std::sin(a) * h * 0.72);
    }
    cairo_set_line_width(cr, 0.9);
    Fuente(cr, Oscurecer(c, 0.25));
    cairo_stroke(cr);
}

void EstrellaMar(cairo_t* cr, double cx, double cy, double r, Color c) {
    EstrellaRedonda(cr, cx, cy, r, r * 0.45, 0.25);
    Borde(cr, Oscurecer(c, 0.4), 1.3);
    Fuente(cr, c);
    cairo_fill(cr);
    for (int i = 0; i < 5; ++i) {
        double a = (-90 + i * 72) * M_PI / 180;
        cairo_arc(cr, cx + std::cos(a) * r * 0.5, cy + std::sin(a) * r * 0.5, r * 0.08, 0, 2 * M_PI);
        Fuente(cr, Aclarar(c, 0.6));
        cairo_fill(cr);
    }
}

void Cangrejo(cairo_t* cr, double w, double h, Color c) {
    double cx = w / 2, cy = h * 0.62;
    cairo_set_line_width(cr, 2);
    Fuente(cr, Oscurecer(c, 0.3));
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, cx - 6, cy + 2 + i * 2); cairo_line_to(cr, cx - w * 0.42, cy + 4 + i * 3);
        cairo_move_to(cr, cx + 6, cy + 2 + i * 2); cairo_line_to(cr, cx + w * 0.42, cy + 4 + i * 3);
    }
    cairo_stroke(cr);
    for (double s : {-1.0, 1.0}) {
        cairo_arc(cr, cx + s * w * 0.36, h * 0.3, h * 0.16, 0, 2 * M_PI);
        Borde(cr, Oscurecer(c, 0.4), 1.2);
        Fuente(cr, c);
        cairo_fill(cr);
    }
    Elipse(cr, cx, cy, w * 0.28, h * 0.26);
    Borde(cr, Oscurecer(c, 0.4), 1.3);
    RellenarDegradado(cr, cy - h * 0.26, cy + h * 0.26, Aclarar(c, 0.35), c);
    for (double s : {-1.0, 1.0}) {
        cairo_arc(cr, cx + s * 4, cy - h * 0.28, 2.6, 0, 2 * M_PI);
        Fuente(cr, {255, 255, 255});
        cairo_fill(cr);
        cairo_arc(cr, cx + s * 4, cy - h * 0.28, 1.3, 0, 2 * M_PI);
        Fuente(cr, {50, 36, 60});
        cairo_fill(cr);
    }
    cairo_arc(cr, cx, cy + 1, 3, 0.2, M_PI - 0.2);
    cairo_set_line_width(cr, 1);
    Fuente(cr, {90, 30, 30});
    cairo_stroke(cr);
}

void Pelota(cairo_t* cr, double cx, double cy, double r) {
    const Color cs[3] = {{240, 70, 80}, {255, 214, 60}, {70, 150, 240}};
    for (int i = 0; i < 6; ++i) {
        cairo_move_to(cr, cx, cy);
        cairo_arc(cr, cx, cy, r, i * M_PI / 3, (i + 1) * M_PI / 3);
        cairo_close_path(cr);
        Fuente(cr, i % 2 ? Color{255, 255, 255} : cs[i / 2]);
        cairo_fill(cr);
    }
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_set_line_width(cr, 1.4);
    Fuente(cr, {110, 80, 100});
    cairo_stroke(cr);
    Elipse(cr, cx - r * 0.35, cy - r * 0.4, r * 0.25, r * 0.15);
    Fuente(cr, {255, 255, 255}, 0.7);
    cairo_fill(cr);
}

void Cara(cairo_t* cr, double cx, double cy, double s) {
    for (double dx : {-s, s}) {
        cairo_arc(cr, cx + dx, cy, s * 0.45, 0, 2 * M_PI);
        Fuente(cr, {50, 36, 60});
        cairo_fill(cr);
    }
    cairo_arc(cr, cx, cy + s * 0.6, s * 0.7, 0.3, M_PI - 0.3);
    cairo_set_line_width(cr, std::max(0.8, s * 0.35));
    Fuente(cr, {50, 36, 60});
    cairo_stroke(cr);
}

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
    for (int i = 0; i < 6; ++i) {
        const double a = -M_PI + i * M_PI / 5 + (i > 2 ? 0.25 : -0.25);
        const double ex = cx + std::cos(a) * ancho * 0.46, ey = cy + std::sin(a) * alto * 0.22 + alto * 0.2;
        cairo_move_to(cr, cx, cy);
        cairo_curve_to(cr, cx + (ex - cx) * 0.5, cy - alto * 0.2, ex, ey - alto * 0.06, ex, ey);
        cairo_curve_to(cr, ex - (ex - cx) * 0.2, ey - alto * 0.03, cx + (ex - cx) * 0.4, cy - alto * 0.05, cx, cy);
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

struct Deco {
    int id, w, h;
    std::function<void(cairo_t*, double, double)> dibujar;
};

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

std::vector<Deco> Moviles() {
    const Color rosa{255, 130, 180}, amarillo{255, 222, 60}, blanco{255, 255, 250}, azulF{110, 150, 255};
    const Color gris{176, 170, 186}, arena{236, 206, 130};
    std::vector<Deco> v;
    auto add = [&v](int id, int w, int h, std::function<void(cairo_t*, double, double)> f) { v.push_back({id, w, h, f}); };
    // Beach.
    add(1, 90, 110, [](cairo_t* cr, double w, double h) { PalmeraBaja(cr, w / 2 - 8, h - 1, w - 4, AltoJuntoAlCamino(h, 18), {70, 196, 96}); });
    add(2, 70, 84, Hundido(21, [](cairo_t* cr, double w, double h) {
        // A striped beach umbrella: a dome of six panels with a scalloped rim, on a short pole.
        const double cx = w / 2, cy = 34, r = w / 2 - 3;
        cairo_move_to(cr, cx, 10); cairo_line_to(cr, cx + 3, h - 1);
        cairo_set_line_width(cr, 3); Fuente(cr, {170, 140, 120}); cairo_stroke(cr);
        auto cupula = [&](double a0, double a1) {
            cairo_new_path(cr);
            cairo_move_to(cr, cx, cy - r * 0.78);
            const double x0 = cx + r * std::cos(a0), x1 = cx + r * std::cos(a1);
            cairo_curve_to(cr, cx + (x0 - cx) * 0.5, cy - r * 0.78, x0, cy - r * 0.45, x0, cy);
            cairo_curve_to(cr, x0 + (x1 - x0) * 0.3, cy - 5, x1 - (x1 - x0) * 0.3, cy - 5, x1, cy);
            cairo_curve_to(cr, x1, cy - r * 0.45, cx + (x1 - cx) * 0.5, cy - r * 0.78, cx, cy - r * 0.78);
            cairo_close_path(cr);
        };
        for (int i = 0; i < 6; ++i) {
            cupula(M_PI + i * M_PI / 6, M_PI + (i + 1) * M_PI / 6);
            Fuente(cr, i % 2 ? Color{255, 255, 250} : Color{250, 100, 120});
            cairo_fill_preserve(cr);
            cairo_set_line_width(cr, 1.1); Fuente(cr, {170, 70, 90}); cairo_stroke(cr);
        }
        cairo_arc(cr, cx, cy - r * 0.78 - 2, 2.5, 0, 2 * M_PI);
        Fuente(cr, {250, 100, 120}); cairo_fill(cr);
    }));
    add(3, 72, 62, [arena](cairo_t* cr, double w, double h) {
        for (auto [x, bw, bh] : {std::tuple{6.0, 18.0, 34.0}, {48.0, 18.0, 34.0}, {20.0, 32.0, 48.0}}) {
            cairo_rectangle(cr, x, h - bh, bw, bh - 1);
            for (int i = 0; i < 3; ++i) cairo_rectangle(cr, x + i * bw / 2.5, h - bh - 5, bw / 5, 5);
        }
        Borde(cr, {176, 136, 60}, 1.4);
        RellenarDegradado(cr, 0, h, Aclarar(arena, 0.3), arena);
        RectRedondo(cr, 31, h - 20, 10, 19, 5); Fuente(cr, {160, 116, 50}); cairo_fill(cr);
        cairo_move_to(cr, 36, h - 48); cairo_line_to(cr, 36, 2);
        cairo_set_line_width(cr, 1.2); Fuente(cr, {120, 90, 60}); cairo_stroke(cr);
        cairo_move_to(cr, 36, 2); cairo_line_to(cr, 48, 6); cairo_line_to(cr, 36, 10); cairo_close_path(cr);
        Fuente(cr, {250, 90, 110}); cairo_fill(cr);
    });
    add(21, 36, 32, [](cairo_t* cr, double w, double h) { EstrellaMar(cr, w / 2, h / 2 + 1, 15, {255, 140, 90}); Cara(cr, w / 2, h / 2 + 1, 2.2); });
    add(22, 32, 26, [](cairo_t* cr, double w, double h) { Concha(cr, w / 2, h - 2, w - 4, {255, 190, 200}); });
    add(41, 44, 46, [](cairo_t* cr, double w, double h) {
        cairo_move_to(cr, 6, 16); cairo_line_to(cr, 30, 16); cairo_line_to(cr, 27, h - 2); cairo_line_to(cr, 9, h - 2); cairo_close_path(cr);
        Borde(cr, {40, 90, 170}, 1.4); RellenarDegradado(cr, 16, h, {120, 190, 255}, {60, 130, 240});
        cairo_arc(cr, 18, 16, 11, M_PI, 2 * M_PI); cairo_set_line_width(cr, 1.6); Fuente(cr, {40, 90, 170}); cairo_stroke(cr);
        cairo_move_to(cr, 36, 4); cairo_line_to(cr, 36, h - 12); cairo_set_line_width(cr, 2.4); Fuente(cr, {200, 140, 60}); cairo_stroke(cr);
        RectRedondo(cr, 31, h - 16, 10, 14, 3); Borde(cr, {170, 40, 60}, 1.2); Fuente(cr, {250, 90, 110}); cairo_fill(cr);
    });
    add(42, 36, 36, [](cairo_t* cr, double w, double h) { Pelota(cr, w / 2, h / 2, 16); });
    add(43, 46, 32, [](cairo_t* cr, double w, double h) { Cangrejo(cr, w, h, {250, 110, 80}); });
    add(44, 36, 30, [](cairo_t* cr, double w, double h) {
        cairo_move_to(cr, 3, h - 4);
        cairo_curve_to(cr, 2, 6, 24, 0, 33, 12);
        cairo_curve_to(cr, 28, 18, 22, 24, 3, h - 4);
        cairo_close_path(cr);
        Borde(cr, {190, 120, 90}, 1.3); RellenarDegradado(cr, 0, h, {255, 230, 210}, {250, 170, 140});
        for (int i = 0; i < 3; ++i) { cairo_move_to(cr, 8 + i * 7, 8 + i); cairo_line_to(cr, 6 + i * 5, h - 8); }
        cairo_set_line_width(cr, 0.9); Fuente(cr, {210, 140, 110}); cairo_stroke(cr);
    });
    add(45, 52, 22, [gris](cairo_t* cr, double w, double h) {
        Roca(cr, 2, h - 1, 20, 12, gris); Roca(cr, 18, h - 1, 16, 18, {200, 190, 176}); Roca(cr, 34, h - 1, 16, 10, {170, 180, 196});
    });
    add(46, 38, 46, [](cairo_t* cr, double w, double h) { Hojas(cr, w / 2, h - 1, h - 4, 5, {60, 170, 120}); });
    add(47, 72, 24, [](cairo_t* cr, double w, double h) {
        RectRedondo(cr, 3, 6, w - 6, 12, 6); Borde(cr, {120, 86, 60}, 1.4); RellenarDegradado(cr, 6, 18, {214, 176, 130}, {170, 126, 84});
        for (int i = 0; i < 4; ++i) { cairo_move_to(cr, 12 + i * 14, 10); cairo_line_to(cr, 22 + i * 14, 11); }
        cairo_set_line_width(cr, 0.9); Fuente(cr, {140, 100, 70}); cairo_stroke(cr);
        cairo_arc(cr, w - 9, 12, 4, 0, 2 * M_PI); Fuente(cr, {150, 110, 76}); cairo_fill(cr);
    });
    add(48, 42, 42, [](cairo_t* cr, double w, double h) {
        for (int i = 0; i < 8; ++i) {
            cairo_new_path(cr);
            cairo_arc(cr, w / 2, h / 2, 17, i * M_PI / 4, (i + 1) * M_PI / 4);
            cairo_arc_negative(cr, w / 2, h / 2, 9, (i + 1) * M_PI / 4, i * M_PI / 4);
            cairo_close_path(cr);
            Fuente(cr, i % 2 ? Color{255, 255, 250} : Color{250, 96, 100});
            cairo_fill(cr);
        }
        cairo_arc(cr, w / 2, h / 2, 17, 0, 2 * M_PI); cairo_new_sub_path(cr); cairo_arc(cr, w / 2, h / 2, 9, 0, 2 * M_PI);
        cairo_set_line_width(cr, 1.3); Fuente(cr, {150, 60, 70}); cairo_stroke(cr);
    });
    add(49, 62, 78, [](cairo_t* cr, double w, double h) { Arbol(cr, w / 2 - 5, h - 1, h - 2, {90, 206, 110}, 2); });
    add(50, 38, 26, [](cairo_t* cr, double w, double h) {
        for (double x : {11.0, 26.0}) {
            cairo_arc(cr, x, h - 10, 9, 0, 2 * M_PI); Borde(cr, {90, 60, 36}, 1.3);
            RellenarDegradado(cr, h - 19, h, {176, 120, 70}, {120, 80, 44});
        }
        cairo_arc(cr, 9, h - 13, 1.4, 0, 2 * M_PI); cairo_arc(cr, 13, h - 13, 1.4, 0, 2 * M_PI); Fuente(cr, {70, 44, 30}); cairo_fill(cr);
    });
    add(51, 42, 22, [](cairo_t* cr, double w, double h) {
        for (double x : {4.0, 22.0}) {
            RectRedondo(cr, x, 3, 15, h - 5, 7); Borde(cr, {40, 120, 160}, 1.2); Fuente(cr, {90, 210, 240}); cairo_fill(cr);
            cairo_move_to(cr, x + 3, 9); cairo_line_to(cr, x + 7.5, 6); cairo_line_to(cr, x + 12, 9);
            cairo_set_line_width(cr, 2); Fuente(cr, {255, 110, 160}); cairo_stroke(cr);
        }
    });
    add(52, 52, 40, [](cairo_t* cr, double w, double h) { Hojas(cr, w / 2, h - 1, h - 3, 7, {150, 200, 90}); });
    add(53, 58, 52, [arena](cairo_t* cr, double w, double h) {
        cairo_move_to(cr, 2, h - 1); cairo_curve_to(cr, 10, h - 20, 44, h - 22, w - 2, h - 1); cairo_close_path(cr);
        Borde(cr, {190, 150, 70}, 1.3); RellenarDegradado(cr, h - 22, h, Aclarar(arena, 0.3), arena);
        cairo_move_to(cr, 30, h - 17); cairo_line_to(cr, 30, 3); cairo_set_line_width(cr, 1.5); Fuente(cr, {130, 96, 60}); cairo_stroke(cr);
        cairo_move_to(cr, 30, 3); cairo_line_to(cr, 46, 8); cairo_line_to(cr, 30, 14); cairo_close_path(cr);
        Borde(cr, {40, 120, 170}, 1); Fuente(cr, {90, 190, 250}); cairo_fill(cr);
    });
    add(54, 62, 32, [](cairo_t* cr, double w, double h) {
        Elipse(cr, w / 2, h - 8, 24, 6); Borde(cr, {60, 120, 180}, 1.2); Fuente(cr, {130, 210, 250}); cairo_fill(cr);
        Roca(cr, 2, h - 4, 20, 20, {170, 164, 180}); Roca(cr, 40, h - 4, 20, 16, {190, 180, 170});
        EstrellaMar(cr, 31, h - 9, 5, {255, 160, 90});
    });
    add(55, 32, 30, [](cairo_t* cr, double w, double h) { EstrellaMar(cr, w / 2, h / 2 + 1, 13, {255, 130, 170}); Cara(cr, w / 2, h / 2 + 1, 1.9); });
    add(60, 42, 62, [](cairo_t* cr, double w, double h) {
        RectRedondo(cr, 15, 28, 10, h - 29, 3); Borde(cr, {110, 76, 50}, 1.3); RellenarDegradado(cr, 28, h, {200, 150, 100}, {150, 104, 64});
        Elipse(cr, 20, 18, 11, 8); Borde(cr, {120, 120, 140}, 1.3); Fuente(cr, {255, 255, 255}); cairo_fill(cr);
        cairo_arc(cr, 27, 10, 6, 0, 2 * M_PI); Borde(cr, {120, 120, 140}, 1.3); Fuente(cr, {255, 255, 255}); cairo_fill(cr);
        cairo_move_to(cr, 32, 9); cairo_line_to(cr, 39, 11); cairo_line_to(cr, 32, 13); cairo_close_path(cr); Fuente(cr, {255, 180, 40}); cairo_fill(cr);
        cairo_arc(cr, 28.5, 8.5, 1.2, 0, 2 * M_PI); Fuente(cr, {50, 36, 60}); cairo_fill(cr);
        cairo_move_to(cr, 10, 16); cairo_curve_to(cr, 14, 22, 22, 22, 28, 18); cairo_set_line_width(cr, 1); Fuente(cr, {170, 176, 196}); cairo_stroke(cr);
    });
    add(61, 58, 52, [](cairo_t* cr, double w, double h) {
        cairo_set_line_width(cr, 2.4); Fuente(cr, {160, 110, 60});
        cairo_move_to(cr, 8, h - 1); cairo_line_to(cr, 40, 8); cairo_move_to(cr, 50, h - 1); cairo_line_to(cr, 26, 26); cairo_stroke(cr);
        cairo_move_to(cr, 14, h - 14); cairo_line_to(cr, 38, 10); cairo_line_to(cr, 50, 16); cairo_line_to(cr, 30, h - 12); cairo_close_path(cr);
        Borde(cr, {40, 110, 170}, 1.2);
        RellenarFranjas(cr, 14, 0, 50, 0, 6, [](int i) { return Rgb{i % 2 ? 1 : 0.35, i % 2 ? 1 : 0.75, 1}; });
    });
    add(62, 34, 36, [](cairo_t* cr, double w, double h) {
        cairo_move_to(cr, 4, 10); cairo_line_to(cr, 30, 10); cairo_line_to(cr, 27, h - 2); cairo_line_to(cr, 7, h - 2); cairo_close_path(cr);
        Borde(cr, {170, 110, 10}, 1.4); RellenarDegradado(cr, 10, h, {255, 236, 110}, {250, 190, 40});
        cairo_arc(cr, 17, 10, 11, M_PI, 2 * M_PI); cairo_set_line_width(cr, 1.6); Fuente(cr, {170, 110, 10}); cairo_stroke(cr);
        EstrellaMar(cr, 17, 24, 6, {255, 120, 120});
    });
    add(63, 52, 28, [](cairo_t* cr, double w, double h) {
        Concha(cr, 12, h - 2, 18, {255, 200, 170}); Concha(cr, 38, h - 2, 20, {250, 220, 240}); Concha(cr, 25, h - 6, 18, {255, 236, 190});
    });
    add(64, 42, 36, [](cairo_t* cr, double w, double h) { Concha(cr, w / 2, h - 2, w - 4, {255, 214, 180}); });
    add(65, 52, 34, [](cairo_t* cr, double w, double h) {
        // A friendly turtle.
        Elipse(cr, 43, h - 12, 6, 5); Borde(cr, {50, 120, 70}, 1.2); Fuente(cr, {140, 220, 120}); cairo_fill(cr);
        cairo_arc(cr, 45, h - 13, 1.1, 0, 2 * M_PI); Fuente(cr, {40, 30, 40}); cairo_fill(cr);
        for (double x : {12.0, 32.0}) { Elipse(cr, x, h - 4, 4, 3); Fuente(cr, {140, 220, 120}); cairo_fill(cr); }
        cairo_move_to(cr, 4, h - 5); cairo_curve_to(cr, 4, 2, 40, 2, 40, h - 5); cairo_close_path(cr);
        Borde(cr, {60, 110, 50}, 1.4); RellenarDegradado(cr, 4, h, {150, 200, 90}, {90, 150, 60});
        for (double x : {14.0, 22.0, 30.0}) { cairo_arc(cr, x, h - 14, 3.5, 0, 2 * M_PI); Fuente(cr, {190, 230, 120}); cairo_fill(cr); }
    });
    add(66, 42, 30, [](cairo_t* cr, double w, double h) { Cangrejo(cr, w, h, {255, 150, 60}); });
    add(67, 42, 56, [](cairo_t* cr, double w, double h) { Hojas(cr, w / 2, h - 1, h - 3, 5, {170, 200, 100}); });
    add(75, 46, 42, [arena](cairo_t* cr, double w, double h) {
        cairo_rectangle(cr, 5, h - 22, 36, 21); cairo_rectangle(cr, 14, h - 36, 18, 14);
        for (int i = 0; i < 3; ++i) cairo_rectangle(cr, 14 + i * 7, h - 40, 4, 4);
        Borde(cr, {176, 136, 60}, 1.3); RellenarDegradado(cr, 0, h, Aclarar(arena, 0.3), arena);
        RectRedondo(cr, 19, h - 12, 8, 11, 4); Fuente(cr, {160, 116, 50}); cairo_fill(cr);
    });
    // Fields, meadows and forests.
    add(4, 50, 36, [gris](cairo_t* cr, double w, double h) { Roca(cr, 2, h - 1, w - 4, h - 4, gris); });
    add(5, 52, 42, [blanco, amarillo](cairo_t* cr, double w, double h) { Ramito(cr, w, h, blanco, amarillo, 4, 5); });
    add(6, 50, 48, [](cairo_t* cr, double w, double h) { Tulipanes(cr, w, h, {250, 90, 120}); });
    add(7, 36, 80, Hundido(10, [](cairo_t* cr, double w, double h) { Girasol(cr, w / 2, w, h); }));
    add(8, 52, 42, [](cairo_t* cr, double w, double h) { Ramito(cr, w, h, {246, 80, 70}, {70, 40, 40}, 4, 8); });
    add(9, 72, 50, [](cairo_t* cr, double w, double h) { Matorral(cr, 2, h - 1, w - 4, h - 3, {80, 190, 90}); });
    add(10, 72, 58, [](cairo_t* cr, double w, double h) {
        cairo_move_to(cr, 4, h - 1); cairo_curve_to(cr, 2, 10, w - 2, 10, w - 4, h - 1); cairo_close_path(cr);
        Borde(cr, {180, 130, 30}, 1.5); RellenarDegradado(cr, 5, h, {255, 226, 120}, {230, 180, 60});
        for (int i = 0; i < 9; ++i) { cairo_move_to(cr, 10 + i * 6.5, 20 + (i % 3) * 6); cairo_line_to(cr, 8 + i * 6.5, 34 + (i % 2) * 8); }
        cairo_set_line_width(cr, 1); Fuente(cr, {210, 160, 50}); cairo_stroke(cr);
    });
    add(11, 36, 36, [](cairo_t* cr, double w, double h) { Seta(cr, w / 2, h - 1, h - 3, {236, 64, 70}); });
    add(12, 82, 40, [](cairo_t* cr, double w, double h) {
        for (int i = 0; i < 4; ++i) {
            double x = 4 + i * 23;
            cairo_move_to(cr, x, h - 1); cairo_line_to(cr, x, 8); cairo_line_to(cr, x + 4, 3); cairo_line_to(cr, x + 8, 8); cairo_line_to(cr, x + 8, h - 1); cairo_close_path(cr);
        }
        cairo_rectangle(cr, 2, 13, w - 4, 6); cairo_rectangle(cr, 2, 26, w - 4, 6);
        Borde(cr, {140, 100, 60}, 1.3); RellenarDegradado(cr, 0, h, {250, 236, 214}, {220, 196, 160});
    });
    add(13, 52, 88, Hundido(19, [](cairo_t* cr, double w, double h) { Girasol(cr, 16, 26, h); Girasol(cr, 36, 26, h - 14); }));
    add(14, 52, 52, [](cairo_t* cr, double w, double h) {
        Ramito(cr, w, h, {255, 170, 220}, {255, 240, 120}, 3, 14);
        // A butterfly.
        for (double s : {-1.0, 1.0}) {
            Elipse(cr, 26 + s * 6, 8, 6, 5); Elipse(cr, 26 + s * 5, 15, 4, 3.5);
            Borde(cr, {120, 60, 140}, 1); Fuente(cr, {200, 140, 255}); cairo_fill(cr);
        }
        cairo_move_to(cr, 26, 3); cairo_line_to(cr, 26, 18); cairo_set_line_width(cr, 1.6); Fuente(cr, {80, 50, 90}); cairo_stroke(cr);
    });
    add(23, 104, 146, [](cairo_t* cr, double w, double h) {
        const double alto = AltoJuntoAlCamino(h, 10);
        ArbolAncho(cr, w / 2, h - 1, std::min(w, alto * 1.3), alto, {96, 70, 150}, true, false);
    });
    add(24, 52, 82, [](cairo_t* cr, double w, double h) { Arbol(cr, w / 2, h - 1, h - 3, {60, 160, 90}, 1); });
    add(25, 46, 34, [](cairo_t* cr, double w, double h) {
        cairo_move_to(cr, 6, h - 1); cairo_line_to(cr, 9, 10); cairo_line_to(cr, 37, 10); cairo_line_to(cr, 40, h - 1); cairo_close_path(cr);
        Borde(cr, kTroncoBorde, 1.4); RellenarDegradado(cr, 8, h, {190, 130, 80}, {140, 94, 56});
        Elipse(cr, 23, 10, 14, 5); Borde(cr, kTroncoBorde, 1.2); Fuente(cr, {240, 206, 150}); cairo_fill(cr);
        Elipse(cr, 23, 10, 7, 2.4); cairo_set_line_width(cr, 0.8); Fuente(cr, {190, 140, 90}); cairo_stroke(cr);
        Seta(cr, 39, h - 1, 10, {250, 150, 60});
    });
    add(26, 52, 42, [](cairo_t* cr, double w, double h) { Hojas(cr, w / 2, h - 1, h - 3, 6, {90, 180, 80}); });
    const Color copas[4] = {{80, 196, 90}, {120, 210, 80}, {60, 170, 110}, {250, 160, 60}};
    const int altos[4][2] = {{100, 132}, {112, 124}, {92, 142}, {120, 116}};
    for (int k = 0; k < 4; ++k) {
        Color c = copas[k];
        int estilo = k == 2 ? 1 : 0;
        add(30 + k, altos[k][0], altos[k][1], [c, estilo](cairo_t* cr, double w, double h) {
            const double alto = AltoJuntoAlCamino(h, estilo == 1 ? 18 : 10);  // a fir's top is narrow
            if (estilo == 1) PinoAncho(cr, w / 2, h - 1, w, alto, c, false);
            else ArbolAncho(cr, w / 2, h - 1, std::min(w, alto * 1.1), alto, c, false, true);
        });
    }
    add(56, 46, 22, [](cairo_t* cr, double w, double h) {
        Roca(cr, 3, h - 1, 16, 12, {190, 184, 200}); Roca(cr, 16, h - 1, 14, 16, {170, 170, 186}); Roca(cr, 28, h - 1, 16, 10, {200, 194, 186});
    });
    add(57, 66, 28, [](cairo_t* cr, double w, double h) {
        RectRedondo(cr, 3, 6, w - 10, h - 8, 10); Borde(cr, kTroncoBorde, 1.4); RellenarDegradado(cr, 6, h, {196, 140, 90}, {140, 94, 56});
        Elipse(cr, w - 8, 6 + (h - 8) / 2, 5, (h - 8) / 2); Borde(cr, kTroncoBorde, 1.2); Fuente(cr, {240, 206, 150}); cairo_fill(cr);
        Hojas(cr, 18, 8, 8, 3, {90, 190, 90});
    });
    add(58, 62, 46, [](cairo_t* cr, double w, double h) {
        Matorral(cr, 2, h - 1, w - 4, h - 3, {70, 170, 90});
        for (auto [x, y] : {std::pair{18.0, 18.0}, {30.0, 12.0}, {44.0, 20.0}, {24.0, 30.0}, {40.0, 32.0}}) {
            cairo_arc(cr, x, y, 2.6, 0, 2 * M_PI); Fuente(cr, {230, 50, 80}); cairo_fill(cr);
        }
    });
    add(59, 62, 48, [rosa](cairo_t* cr, double w, double h) {
        Matorral(cr, 2, h - 1, w - 4, h - 3, {90, 196, 100});
        for (auto [x, y] : {std::pair{16.0, 20.0}, {30.0, 11.0}, {46.0, 21.0}, {24.0, 32.0}, {42.0, 34.0}}) Flor(cr, x, y, 4.5, rosa, {255, 240, 140});
    });
    add(73, 42, 36, [](cairo_t* cr, double w, double h) {
        RectRedondo(cr, 6, 12, 22, h - 13, 4); Borde(cr, {40, 110, 90}, 1.4); RellenarDegradado(cr, 12, h, {130, 230, 200}, {60, 180, 150});
        cairo_move_to(cr, 28, 18); cairo_line_to(cr, 39, 8); cairo_set_line_width(cr, 3); Fuente(cr, {40, 110, 90}); cairo_stroke(cr);
        cairo_arc(cr, 17, 12, 8, M_PI, 2 * M_PI); cairo_set_line_width(cr, 2); cairo_stroke(cr);
        Flor(cr, 17, 24, 4, {255, 240, 250}, {255, 200, 60});
    });
    add(76, 38, 72, Hundido(13, [](cairo_t* cr, double w, double h) {
        cairo_rectangle(cr, 17, 30, 4, h - 31); Fuente(cr, {150, 104, 64}); cairo_fill(cr);
        RectRedondo(cr, 7, 12, 24, 22, 3); Borde(cr, {150, 90, 50}, 1.3); Fuente(cr, {255, 214, 150}); cairo_fill(cr);
        cairo_move_to(cr, 3, 14); cairo_line_to(cr, 19, 2); cairo_line_to(cr, 35, 14); cairo_close_path(cr);
        Borde(cr, {160, 50, 60}, 1.3); Fuente(cr, {240, 100, 100}); cairo_fill(cr);
        cairo_arc(cr, 19, 22, 4, 0, 2 * M_PI); Fuente(cr, {110, 70, 40}); cairo_fill(cr);
    }));
    add(81, 46, 36, [azulF](cairo_t* cr, double w, double h) { Ramito(cr, w, h, azulF, {255, 250, 200}, 4, 81); });
    add(82, 46, 36, [rosa](cairo_t* cr, double w, double h) { Ramito(cr, w, h, rosa, {255, 236, 120}, 4, 82); });
    add(83, 46, 36, [](cairo_t* cr, double w, double h) { Seta(cr, 15, h - 1, 26, {250, 120, 60}); Seta(cr, 34, h - 1, 18, {236, 70, 80}); });
    add(84, 42, 26, [](cairo_t* cr, double w, double h) {
        for (double x : {8.0, 21.0, 34.0}) {
            for (int i = 0; i < 3; ++i) {
                double a = -M_PI / 2 + i * 2 * M_PI / 3;
                cairo_new_sub_path(cr); cairo_arc(cr, x + std::cos(a) * 3.2, 11 + std::sin(a) * 3.2, 3.4, 0, 2 * M_PI);
            }
            Borde(cr, {40, 120, 60}, 1); Fuente(cr, {110, 210, 100}); cairo_fill(cr);
            Tallo(cr, x, h - 1, x, 14);
        }
    });
    add(85, 38, 58, [](cairo_t* cr, double w, double h) { Arbol(cr, w / 2, h - 1, h - 3, {80, 170, 110}, 1); });
    add(86, 52, 40, [](cairo_t* cr, double w, double h) { Hojas(cr, w / 2, h - 1, h - 3, 7, {70, 160, 90}); });
    add(87, 52, 62, [](cairo_t* cr, double w, double h) {
        cairo_rectangle(cr, 23, 14, 6, h - 15); Borde(cr, kTroncoBorde, 1.2); Fuente(cr, kTronco); cairo_fill(cr);
        cairo_move_to(cr, 4, 10); cairo_line_to(cr, 40, 10); cairo_line_to(cr, 48, 17); cairo_line_to(cr, 40, 24); cairo_line_to(cr, 4, 24); cairo_close_path(cr);
        Borde(cr, kTroncoBorde, 1.4); RellenarDegradado(cr, 10, 24, {240, 200, 140}, {200, 150, 90});
        Estrella(cr, 24, 17, 5, 2.2, 5); Fuente(cr, {250, 110, 120}); cairo_fill(cr);
    });
    add(88, 52, 46, [](cairo_t* cr, double w, double h) {
        for (int i = 0; i < 7; ++i) {
            double x = 6 + i * 6.5, top = 6 + (i % 3) * 5;
            Tallo(cr, w / 2, h - 1, x, top + 8);
            for (int j = 0; j < 4; ++j) { Elipse(cr, x, top + j * 3.2, 2.2, 1.8); Fuente(cr, {170, 120, 230}); cairo_fill(cr); }
        }
    });
    add(89, 46, 40, [](cairo_t* cr, double w, double h) { Ramito(cr, w, h, {255, 96, 80}, {60, 40, 50}, 3, 89); });
    add(90, 46, 46, [](cairo_t* cr, double w, double h) { Tulipanes(cr, w, h, {255, 190, 60}); });
    add(91, 46, 32, [blanco](cairo_t* cr, double w, double h) { Ramito(cr, w, h, blanco, {255, 206, 50}, 5, 91); });
    add(92, 58, 42, [](cairo_t* cr, double w, double h) {
        Matorral(cr, 2, h - 1, w - 4, h - 3, {60, 150, 96});
        for (auto [x, y] : {std::pair{16.0, 18.0}, {28.0, 12.0}, {42.0, 19.0}, {22.0, 28.0}, {36.0, 30.0}, {46.0, 28.0}}) {
            cairo_arc(cr, x, y, 2.8, 0, 2 * M_PI); Fuente(cr, {90, 110, 230}); cairo_fill(cr);
        }
    });
    add(93, 42, 62, [](cairo_t* cr, double w, double h) {
        Hojas(cr, w / 2, h - 1, h * 0.7, 5, {110, 180, 90});
        for (double x : {12.0, 22.0, 31.0}) {
            Tallo(cr, w / 2, h - 1, x, 12);
            RectRedondo(cr, x - 2.8, 6 + (x == 22.0 ? -3 : 2), 5.6, 14, 2.8); Fuente(cr, {140, 90, 50}); cairo_fill(cr);
        }
    });
    add(95, 44, 32, [](cairo_t* cr, double w, double h) {
        // A smiling snail.
        cairo_move_to(cr, 4, h - 2); cairo_line_to(cr, 40, h - 2); cairo_curve_to(cr, 42, h - 8, 38, h - 12, 34, h - 12);
        cairo_line_to(cr, 34, h - 20); cairo_line_to(cr, 30, h - 20); cairo_line_to(cr, 28, h - 8); cairo_close_path(cr);
        Borde(cr, {150, 110, 80}, 1.2); Fuente(cr, {250, 220, 170}); cairo_fill(cr);
        cairo_arc(cr, 34, h - 22, 2, 0, 2 * M_PI); Fuente(cr, {60, 40, 50}); cairo_fill(cr);
        cairo_arc(cr, 17, h - 14, 11, 0, 2 * M_PI); Borde(cr, {160, 80, 100}, 1.4);
        RellenarDegradado(cr, h - 25, h - 3, {255, 180, 200}, {230, 110, 150});
        cairo_arc(cr, 17, h - 14, 6, 0, 1.5 * M_PI); cairo_arc(cr, 18, h - 14, 2.5, 1.5 * M_PI, 3 * M_PI);
        cairo_set_line_width(cr, 1.3); Fuente(cr, {170, 70, 110}); cairo_stroke(cr);
    });
    // Snow and the rainbow spring.
    add(27, 52, 72, Menor(0.88, [](cairo_t* cr, double w, double h) {
        for (auto [y, r] : {std::pair{h - 17, 16.0}, {h - 42, 12.0}, {h - 60, 9.0}}) {
            cairo_arc(cr, w / 2, y, r, 0, 2 * M_PI); Borde(cr, {150, 170, 220}, 1.4);
            RellenarDegradado(cr, y - r, y + r, {255, 255, 255}, {214, 226, 255});
        }
        Cara(cr, w / 2, h - 62, 2.4);
        cairo_move_to(cr, w / 2, h - 59); cairo_line_to(cr, w / 2 + 9, h - 57); cairo_line_to(cr, w / 2, h - 56); cairo_close_path(cr);
        Fuente(cr, {255, 150, 40}); cairo_fill(cr);
        RectRedondo(cr, w / 2 - 11, h - 53, 22, 5, 2.5); Fuente(cr, {240, 80, 100}); cairo_fill(cr);
        for (double y : {h - 44.0, h - 36.0}) { cairo_arc(cr, w / 2, y, 1.6, 0, 2 * M_PI); Fuente(cr, {70, 60, 90}); cairo_fill(cr); }
    }));
    add(28, 62, 92, [](cairo_t* cr, double w, double h) { PinoAncho(cr, w / 2, h - 1, w, AltoJuntoAlCamino(h, 18), {50, 140, 110}, true); });
    add(29, 42, 52, [](cairo_t* cr, double w, double h) {
        for (int i = 0; i < 3; ++i) {
            double a = i * M_PI / 3;
            cairo_move_to(cr, w / 2 + std::cos(a) * 18, 24 + std::sin(a) * 18);
            cairo_line_to(cr, w / 2 - std::cos(a) * 18, 24 - std::sin(a) * 18);
        }
        cairo_set_line_width(cr, 3.2); Fuente(cr, {120, 170, 240}); cairo_stroke(cr);
        for (int i = 0; i < 6; ++i) {
            double a = i * M_PI / 3;
            double x = w / 2 + std::cos(a) * 12, y = 24 + std::sin(a) * 12;
            cairo_move_to(cr, x + std::cos(a + 0.8) * 5, y + std::sin(a + 0.8) * 5); cairo_line_to(cr, x, y);
            cairo_line_to(cr, x + std::cos(a - 0.8) * 5, y + std::sin(a - 0.8) * 5);
        }
        cairo_set_line_width(cr, 2); Fuente(cr, {200, 230, 255}); cairo_stroke(cr);
        cairo_move_to(cr, w / 2, 42); cairo_line_to(cr, w / 2, h - 1); cairo_set_line_width(cr, 1.5); Fuente(cr, {150, 190, 250}); cairo_stroke(cr);
    });
    add(34, 62, 38, [](cairo_t* cr, double w, double h) {
        Roca(cr, 2, h - 1, w - 4, h - 4, {170, 176, 200});
        cairo_move_to(cr, 6, h - 20); cairo_curve_to(cr, 10, 4, 50, 2, 57, h - 20);
        cairo_curve_to(cr, 40, h - 26, 24, h - 16, 6, h - 20); cairo_close_path(cr);
        Fuente(cr, {252, 252, 255}); cairo_fill(cr);
    });
    add(35, 82, 52, [](cairo_t* cr, double w, double h) {
        cairo_move_to(cr, 3, h - 1); cairo_arc(cr, w / 2, h - 1, w / 2 - 3, M_PI, 2 * M_PI); cairo_close_path(cr);
        Borde(cr, {140, 160, 220}, 1.5); RellenarDegradado(cr, 0, h, {255, 255, 255}, {206, 220, 255});
        for (int i = 1; i < 4; ++i) { cairo_arc(cr, w / 2, h - 1, (w / 2 - 3) * i / 4.0 + 8, M_PI + 0.1, 2 * M_PI - 0.1); }
        cairo_set_line_width(cr, 0.9); Fuente(cr, {180, 196, 240}); cairo_stroke(cr);
        cairo_move_to(cr, w / 2 - 11, h - 1); cairo_arc(cr, w / 2, h - 12, 11, M_PI, 2 * M_PI); cairo_line_to(cr, w / 2 + 11, h - 1); cairo_close_path(cr);
        Fuente(cr, {100, 120, 190}); cairo_fill(cr);
    });
    add(40, 42, 42, [](cairo_t* cr, double w, double h) {
        // A snow bunny.
        for (double x : {15.0, 25.0}) { Elipse(cr, x, 11, 3.6, 10); Borde(cr, {170, 170, 200}, 1.2); Fuente(cr, {255, 255, 255}); cairo_fill(cr);
            Elipse(cr, x, 11, 1.6, 7); Fuente(cr, {255, 190, 210}); cairo_fill(cr); }
        Elipse(cr, 22, h - 10, 14, 9); Borde(cr, {170, 170, 200}, 1.3); Fuente(cr, {255, 255, 255}); cairo_fill(cr);
        cairo_arc(cr, 20, 25, 9, 0, 2 * M_PI); Borde(cr, {170, 170, 200}, 1.3); Fuente(cr, {255, 255, 255}); cairo_fill(cr);
        Cara(cr, 20, 24, 2.2);
        cairo_arc(cr, 20, 27, 1.3, 0, 2 * M_PI); Fuente(cr, {255, 150, 170}); cairo_fill(cr);
    });
    add(68, 62, 40, [](cairo_t* cr, double w, double h) {
        Matorral(cr, 2, h - 1, w - 4, h - 3, {70, 150, 120});
        cairo_move_to(cr, 8, h - 22); cairo_curve_to(cr, 14, 2, 48, 2, 54, h - 22); cairo_curve_to(cr, 40, h - 28, 24, h - 18, 8, h - 22);
        cairo_close_path(cr); Fuente(cr, {252, 252, 255}); cairo_fill(cr);
    });
    add(69, 46, 38, [](cairo_t* cr, double w, double h) {
        RectRedondo(cr, 3, 6, w - 6, h - 7, 5); Borde(cr, {90, 150, 220}, 1.4);
        RellenarDegradado(cr, 6, h, {230, 250, 255}, {150, 210, 250});
        cairo_move_to(cr, 10, 12); cairo_line_to(cr, 18, 12); cairo_move_to(cr, 10, 16); cairo_line_to(cr, 14, 16);
        cairo_set_line_width(cr, 2); Fuente(cr, {255, 255, 255}); cairo_stroke(cr);
    });
    const Color gemas[3] = {{250, 120, 200}, {120, 200, 255}, {190, 140, 255}};
    add(70, 52, 52, [gemas](cairo_t* cr, double w, double h) {
        int i = 0;
        for (auto [x, alto, ancho] : {std::tuple{12.0, 28.0, 12.0}, {38.0, 32.0, 12.0}, {25.0, 46.0, 16.0}}) {
            Color c = gemas[i++];
            cairo_move_to(cr, x - ancho / 2, h - 1); cairo_line_to(cr, x - ancho / 2, h - alto * 0.75);
            cairo_line_to(cr, x, h - alto); cairo_line_to(cr, x + ancho / 2, h - alto * 0.75); cairo_line_to(cr, x + ancho / 2, h - 1);
            cairo_close_path(cr); Borde(cr, Oscurecer(c, 0.4), 1.3); RellenarDegradado(cr, h - alto, h, Aclarar(c, 0.6), c);
            cairo_move_to(cr, x - ancho * 0.2, h - alto * 0.7); cairo_line_to(cr, x - ancho * 0.2, h - 6);
            cairo_set_line_width(cr, 1.5); Fuente(cr, {255, 255, 255}, 0.7); cairo_stroke(cr);
        }
        Destello(cr, 40, 10, 4, {255, 255, 240});
    });
    add(71, 42, 52, [](cairo_t* cr, double w, double h) {
        Hojas(cr, w / 2, h - 1, 16, 4, {90, 190, 110});
        Tallo(cr, w / 2, h - 1, w / 2, 20);
        const Color arco[6] = {{250, 90, 100}, {255, 170, 60}, {255, 230, 80}, {100, 210, 110}, {90, 170, 250}, {180, 120, 240}};
        for (int i = 0; i < 6; ++i) {
            double a = i * M_PI / 3 - M_PI / 2;
            cairo_arc(cr, w / 2 + std::cos(a) * 8, 17 + std::sin(a) * 8, 6.5, 0, 2 * M_PI);
            Borde(cr, Oscurecer(arco[i], 0.4), 1); Fuente(cr, arco[i]); cairo_fill(cr);
        }
        cairo_arc(cr, w / 2, 17, 5, 0, 2 * M_PI); Fuente(cr, {255, 250, 220}); cairo_fill(cr);
        Cara(cr, w / 2, 16.5, 1.5);
    });
    add(72, 62, 30, [](cairo_t* cr, double w, double h) {
        cairo_move_to(cr, 2, h - 1); cairo_curve_to(cr, 6, 4, 30, 2, 36, 12); cairo_curve_to(cr, 44, 6, 58, 10, w - 2, h - 1);
        cairo_close_path(cr); Borde(cr, {160, 176, 226}, 1.4); RellenarDegradado(cr, 0, h, {255, 255, 255}, {214, 224, 255});
        for (double x : {18.0, 44.0}) Destello(cr, x, 14, 3, {190, 220, 255});
    });
    add(74, 62, 32, [](cairo_t* cr, double w, double h) {
        cairo_move_to(cr, 4, h - 4); cairo_line_to(cr, 52, h - 4); cairo_curve_to(cr, 60, h - 4, 60, h - 14, 54, h - 14);
        cairo_set_line_width(cr, 2.4); Fuente(cr, {140, 150, 176}); cairo_stroke(cr);
        RectRedondo(cr, 6, 8, 46, 12, 3); Borde(cr, {140, 40, 50}, 1.4); RellenarDegradado(cr, 8, 20, {255, 120, 120}, {220, 60, 70});
        for (double x : {14.0, 44.0}) { cairo_move_to(cr, x, 20); cairo_line_to(cr, x, h - 4); }
        cairo_set_line_width(cr, 2); Fuente(cr, {140, 40, 50}); cairo_stroke(cr);
    });
    return v;
}

// --- fixed scenery ---

using Perfil = std::function<double(double)>;

// A wide strip: a filled silhouette y(x) going down to the bottom, in a gradient that ends
// exactly in `suelo`, the ground colour it stands on.
Imagen Franja(int ancho, int alto, const Perfil& perfil, Color arriba, Color suelo, Color borde,
              const std::function<void(cairo_t*)>& extra = {}) {
    Lienzo lz(ancho, alto, 2);
    cairo_t* cr = lz.cr();
    cairo_move_to(cr, 0, alto);
    for (int x = 0; x <= ancho; x += 2) cairo_line_to(cr, x, perfil(x));
    cairo_line_to(cr, ancho, alto);
    cairo_close_path(cr);
    Borde(cr, borde, 2);
    double cima = alto;
    for (int x = 0; x <= ancho; x += 4) cima = std::min(cima, perfil(x));
    RellenarDegradado(cr, cima, alto, arriba, suelo);
    if (extra) extra(cr);
    Imagen im = lz.Terminar(true);
    // The bottom rows are exactly the ground, so the strip meets it without a seam.
    for (int y = alto - 2; y < alto; ++y)
        for (int x = 0; x < ancho; ++x)
            if (!im.EsClave(x, y)) im.Poner(x, y, suelo);
    return im;
}

double Ondas(double x, double base, double a1, double p1, double a2, double p2, double fase) {
    return base - a1 * std::sin(x / p1 + fase) - a2 * std::sin(x / p2 + fase * 1.7);
}

Imagen Cielo(bool arcoiris, int ancho) {
    const Color fondo{170, 220, 255};
    Lienzo lz(ancho, arcoiris ? 100 : 80, 2, &fondo);
    cairo_t* cr = lz.cr();
    const double alto = arcoiris ? 100 : 80;
    cairo_rectangle(cr, 0, 0, ancho, alto);
    RellenarParadas(cr, 0, 0, 0, alto, {{0, {110, 186, 250}}, {0.7, {176, 222, 255}}, {1, {226, 244, 255}}});
    if (arcoiris) {
        const Color arco[7] = {{255, 140, 150}, {255, 196, 120}, {255, 240, 140}, {150, 230, 150},
                               {140, 210, 255}, {160, 160, 255}, {210, 160, 250}};
        for (double cx : {260.0, 900.0, 1420.0}) {
            for (int i = 0; i < 7; ++i) {
                cairo_arc(cr, cx, alto + 60, 190 - i * 7, M_PI, 2 * M_PI);
                cairo_set_line_width(cr, 7.5);
                Fuente(cr, arco[i], 0.85);
                cairo_stroke(cr);
            }
        }
        Azar az(130);
        for (int i = 0; i < 40; ++i) Destello(cr, az.Entre(0, ancho), az.Entre(10, 90), az.Entre(2, 4), {255, 255, 255});
    } else {
        // A warm sun glow in the corner.
        // A warm sun glow in the corner, fading into the sky with no rim.
        cairo_pattern_t* s = cairo_pattern_create_radial(90, 30, 0, 90, 30, 130);
        cairo_pattern_add_color_stop_rgba(s, 0, 1.0, 0.98, 0.84, 0.95);
        cairo_pattern_add_color_stop_rgba(s, 0.3, 1.0, 0.97, 0.84, 0.7);
        cairo_pattern_add_color_stop_rgba(s, 0.65, 1.0, 0.97, 0.88, 0.25);
        cairo_pattern_add_color_stop_rgba(s, 1, 1.0, 0.97, 0.9, 0.0);
        cairo_rectangle(cr, 0, 0, 230, alto);
        cairo_set_source(cr, s);
        cairo_fill(cr);
        cairo_pattern_destroy(s);
    }
    return lz.Terminar(true);
}

Imagen NubeImagen(int w, int h) {
    Lienzo lz(w, h, 3);
    Nube(lz.cr(), 1.5, 1.5, w - 3, h - 3);
    return lz.Terminar(true);
}

Imagen Lejano(int w, int h, const std::function<void(cairo_t*, double, double)>& f) { return DibujarEntero(w, h, f); }

// --- path tiles ---

Imagen Baldosa(int diseno, int variante) {
    Lienzo lz(50, 40, 4);
    cairo_t* cr = lz.cr();
    Azar az(static_cast<uint32_t>(diseno * 10 + variante));
    auto tono = [&](Color c) { return Mezclar(c, {255, 255, 255}, az.Entre(0, 0.18)); };
    switch (diseno) {
    case 1: {  // cobblestones
        for (int i = 0; i < 4; ++i) {
            double x = 4 + (i % 2) * 22 + az.Entre(-2, 2), y = 6 + (i / 2) * 14 + az.Entre(-1, 1);
            RectRedondo(cr, x, y, 20, 12, 6);
            Borde(cr, {130, 120, 110}, 1.3);
            RellenarDegradado(cr, y, y + 12, Aclarar(tono({200, 190, 176}), 0.3), tono({190, 176, 160}));
        }
        break;
    }
    case 2: {  // wooden planks
        for (int i = 0; i < 3; ++i) {
            double x = 3 + i * 15;
            RectRedondo(cr, x, 4 + az.Entre(0, 2), 13, 32, 3);
            Borde(cr, {120, 80, 50}, 1.3);
            RellenarDegradado(cr, 4, 36, tono({220, 170, 110}), {186, 130, 80});
            cairo_arc(cr, x + 6.5, 10, 1, 0, 2 * M_PI);
            cairo_arc(cr, x + 6.5, 30, 1, 0, 2 * M_PI);
            Fuente(cr, {120, 80, 50});
            cairo_fill(cr);
        }
        break;
    }
    case 3: {  // flower stepping stone
        Elipse(cr, 25, 20, 21, 14);
        Borde(cr, {200, 110, 150}, 1.4);
        RellenarDegradado(cr, 6, 34, tono({255, 214, 230}), {246, 170, 200});
        Flor(cr, 25 + az.Entre(-6, 6), 20, 7, {255, 255, 255}, {255, 210, 80});
        break;
    }
    case 4: {  // hexagon pavers
        for (int i = 0; i < 3; ++i) {
            double cx = 10 + i * 15, cy = 14 + (i % 2) * 12;
            cairo_new_sub_path(cr);
            for (int k = 0; k < 6; ++k) cairo_line_to(cr, cx + 8 * std::cos(k * M_PI / 3), cy + 8 * std::sin(k * M_PI / 3));
            cairo_close_path(cr);
            Borde(cr, {90, 110, 150}, 1.3);
            RellenarDegradado(cr, cy - 8, cy + 8, tono({200, 214, 240}), {150, 170, 214});
        }
        break;
    }
    case 5: {  // sandy stone with shells
        Elipse(cr, 25, 20, 22, 13);
        Borde(cr, {200, 160, 90}, 1.3);
        RellenarDegradado(cr, 7, 33, tono({255, 236, 180}), {236, 204, 130});
        Concha(cr, 18 + az.Entre(-4, 4), 24, 9, {255, 180, 190});
        EstrellaMar(cr, 34, 18, 4.5, {255, 150, 100});
        break;
    }
    case 6: {  // mossy stones
        for (int i = 0; i < 3; ++i) {
            double x = 4 + i * 14 + az.Entre(-2, 2), y = 8 + az.Entre(0, 14), w = az.Entre(14, 18);
            x = std::min(x, 47 - w);  // the last stone stays whole inside the tile
            Elipse(cr, x + w / 2, y + 6, w / 2, 6.5);
            Borde(cr, {90, 120, 90}, 1.2);
            RellenarDegradado(cr, y, y + 12, tono({176, 200, 160}), {130, 170, 120});
            Elipse(cr, x + w / 2 - 2, y + 2.5, w / 4, 2.5);
            Fuente(cr, {110, 200, 90});
            cairo_fill(cr);
        }
        break;
    }
    case 7: {  // bricks
        for (int fila = 0; fila < 3; ++fila)
            for (int i = 0; i < 3; ++i) {
                double x = 2 + i * 16 - (fila % 2) * 8, y = 5 + fila * 10.5;
                if (x < 1) x = 1;
                double w = std::min(15.0, 48 - x);
                RectRedondo(cr, x, y, w, 9.5, 2);
                Borde(cr, {150, 80, 60}, 1.1);
                Fuente(cr, tono({236, 140, 110}));
                cairo_fill(cr);
            }
        break;
    }
    default: {  // crystal ice
        cairo_move_to(cr, 25, 4); cairo_line_to(cr, 46, 20); cairo_line_to(cr, 25, 36); cairo_line_to(cr, 4, 20);
        cairo_close_path(cr);
        Borde(cr, {110, 150, 220}, 1.4);
        RellenarDegradado(cr, 4, 36, tono({236, 248, 255}), {170, 210, 250});
        cairo_move_to(cr, 25, 8); cairo_line_to(cr, 25, 32); cairo_move_to(cr, 9, 20); cairo_line_to(cr, 41, 20);
        cairo_set_line_width(cr, 0.8); Fuente(cr, {255, 255, 255}); cairo_stroke(cr);
        Destello(cr, 18 + az.Entre(0, 14), 14, 3, {255, 255, 255});
        break;
    }
    }
    return lz.Terminar(true);
}

Imagen MarcaEncuentro() {
    Lienzo lz(28, 40, 4);
    cairo_t* cr = lz.cr();
    // A heart with a golden ring: where the two fairies meet.
    Elipse(cr, 14, 20, 12.5, 17.5);
    cairo_set_line_width(cr, 3);
    Fuente(cr, {255, 206, 60});
    cairo_stroke(cr);
    cairo_move_to(cr, 14, 29);
    cairo_curve_to(cr, 2, 21, 6, 9, 14, 15);
    cairo_curve_to(cr, 22, 9, 26, 21, 14, 29);
    cairo_close_path(cr);
    Borde(cr, {180, 50, 100}, 1.5);
    RellenarDegradado(cr, 11, 29, {255, 160, 200}, {240, 80, 140});
    Destello(cr, 10, 16, 2.5, {255, 255, 255});
    return lz.Terminar(true);
}

}  // namespace

void GenerarDecorados(Datos& d) {
    const std::string dir = "Data/Image/Game/BGObjects/";
    auto nombre = [&dir](int id) {
        char b[16];
        std::snprintf(b, sizeof b, "%03d.vki", id);
        return dir + b;
    };
    // Cleared decoration slots point at 000, which must draw nothing.
    d.Guardar(nombre(0), ImagenLlena(5, 5, CLAVE, true));
    for (const Deco& m : Moviles()) d.Guardar(nombre(m.id), DibujarEntero(m.w, m.h, m.dibujar));
    const int W = 1600;
    d.Guardar(nombre(101), Cielo(false, 800));
    d.Guardar(nombre(130), Cielo(true, W));
    // Shore, grass and snow bands along the horizon's foot.
    d.Guardar(nombre(102), Franja(800, 30, [](double x) { return Ondas(x, 12, 3, 23, 2, 9, 0.5); }, {250, 236, 190},
                                  kSueloPlaya, {250, 250, 236}, [](cairo_t* cr) {
                                      Azar az(102);
                                      for (int i = 0; i < 14; ++i) Concha(cr, az.Entre(10, 790), 26, az.Entre(6, 9), {255, 200, 200});
                                  }));
    d.Guardar(nombre(103), Franja(800, 36, [](double x) { return 22 - 6 * std::abs(std::sin(x / 7.0)) - 3 * std::sin(x / 37.0); },
                                  {110, 226, 140}, kSueloCampo, {40, 150, 90}, [](cairo_t* cr) {
                                      Azar az(103);
                                      const Color cs[3] = {{255, 255, 255}, {255, 220, 60}, {255, 140, 190}};
                                      for (int i = 0; i < 26; ++i) Flor(cr, az.Entre(8, 792), az.Entre(20, 28), 3.2, cs[i % 3], {255, 200, 60});
                                  }));
    d.Guardar(nombre(104), Franja(800, 34, [](double x) { return Ondas(x, 18, 4, 31, 2, 11, 1.0); }, {255, 255, 255},
                                  kSueloNieve, {180, 196, 240}, [](cairo_t* cr) {
                                      Azar az(104);
                                      for (int i = 0; i < 20; ++i) Destello(cr, az.Entre(5, 795), az.Entre(20, 30), 2.5, {190, 214, 255});
                                  }));
    // Distant blue hills on the horizon.
    d.Guardar(nombre(105), Franja(800, 50, [](double x) { return Ondas(x, 24, 9, 70, 5, 23, 0.3); }, {176, 200, 240},
                                  {200, 222, 246}, {140, 166, 220}));
    // The sea and the dunes of the beach.
    d.Guardar(nombre(106), Franja(W, 80, [](double x) { return 46 + std::sin(x / 9.0) * 1.2; }, {80, 170, 240}, {150, 220, 250},
                                  {60, 130, 210}, [W](cairo_t* cr) {
                                      Azar az(106);
                                      for (int i = 0; i < 60; ++i) {
                                          double x = az.Entre(0, W), y = az.Entre(54, 74);
                                          cairo_move_to(cr, x, y);
                                          cairo_curve_to(cr, x + 4, y - 3, x + 8, y - 3, x + 12, y);
                                          cairo_set_line_width(cr, 1.5);
                                          Fuente(cr, {240, 250, 255});
                                          cairo_stroke(cr);
                                      }
                                  }));
    d.Guardar(nombre(107), Franja(W, 90, [](double x) { return Ondas(x, 52, 7, 90, 4, 31, 2.0); }, {255, 240, 190}, kSueloPlaya,
                                  {214, 176, 90}));
    // Hills, meadows and treelines.
    d.Guardar(nombre(108), Franja(W, 100, [](double x) { return Ondas(x, 42, 16, 110, 7, 41, 0.7); }, {150, 220, 170},
                                  {110, 214, 160}, {80, 160, 120}));
    d.Guardar(nombre(109), Franja(W, 100, [](double x) { return Ondas(x, 50, 14, 140, 8, 53, 2.4); }, {120, 226, 130},
                                  kSueloCampo, {50, 160, 90}, [W](cairo_t* cr) {
                                      Azar az(109);
                                      for (int i = 0; i < 40; ++i) Flor(cr, az.Entre(0, W), az.Entre(76, 92), 2.6, {255, 250, 220}, {255, 200, 60});
                                  }));
    d.Guardar(nombre(110), Franja(W, 100, [](double x) { return Ondas(x, 42, 16, 110, 7, 41, 1.9); }, {255, 255, 255},
                                  {214, 224, 250}, {160, 180, 230}));
    d.Guardar(nombre(111), Franja(W, 100, [](double x) { return Ondas(x, 50, 14, 140, 8, 53, 0.2); }, {255, 255, 255},
                                  kSueloNieve, {170, 186, 236}));
    d.Guardar(nombre(112), Franja(W, 90, [](double x) { return 40 - 10 * std::abs(std::sin(x / 16.0)) - 6 * std::sin(x / 71.0); },
                                  {100, 180, 140}, {120, 200, 150}, {60, 130, 100}));
    d.Guardar(nombre(113), Franja(W, 120, [](double x) {
                  double t = std::fmod(x, 260.0) / 260.0;
                  double pico = 1 - std::abs(2 * t - 1);
                  return 110 - 80 * pico * pico * (0.8 + 0.2 * std::sin(x / 300.0));
              }, {240, 244, 255}, {150, 170, 220}, {110, 120, 180}, [](cairo_t*) {}));
    d.Guardar(nombre(131), Franja(W, 110, [](double x) {
                  double t = std::fmod(x + 60, 200.0) / 200.0;
                  double pico = std::sin(t * M_PI);
                  return 100 - 62 * pico * (0.75 + 0.25 * std::sin(x / 170.0));
              }, {170, 170, 240}, {140, 190, 200}, {100, 100, 180}));
    // Clouds.
    const int nubes[5][2] = {{80, 40}, {100, 46}, {70, 34}, {110, 50}, {60, 30}};
    for (int i = 0; i < 5; ++i) d.Guardar(nombre(121 + i), NubeImagen(nubes[i][0], nubes[i][1]));
    // Small things on the far horizon.
    d.Guardar(nombre(126), Lejano(44, 62, [](cairo_t* cr, double w, double h) {
        cairo_move_to(cr, 14, h - 1); cairo_line_to(cr, 17, 24); cairo_line_to(cr, 27, 24); cairo_line_to(cr, 30, h - 1); cairo_close_path(cr);
        Borde(cr, {150, 120, 110}, 1.2); Fuente(cr, {250, 236, 220}); cairo_fill(cr);
        cairo_move_to(cr, 13, 26); cairo_line_to(cr, 22, 14); cairo_line_to(cr, 31, 26); cairo_close_path(cr);
        Borde(cr, {150, 60, 60}, 1.2); Fuente(cr, {236, 110, 100}); cairo_fill(cr);
        for (int i = 0; i < 4; ++i) {
            double a = i * M_PI / 2 + 0.4;
            cairo_move_to(cr, 22, 20);
            cairo_line_to(cr, 22 + std::cos(a) * 19 - std::sin(a) * 3, 20 + std::sin(a) * 19 + std::cos(a) * 3);
            cairo_line_to(cr, 22 + std::cos(a) * 19 + std::sin(a) * 3, 20 + std::sin(a) * 19 - std::cos(a) * 3);
            cairo_close_path(cr);
        }
        Borde(cr, {130, 100, 80}, 1); Fuente(cr, {255, 246, 230}); cairo_fill(cr);
    }));
    d.Guardar(nombre(127), Lejano(52, 46, [](cairo_t* cr, double w, double h) {
        cairo_rectangle(cr, 8, 20, 36, h - 21); Borde(cr, {150, 110, 90}, 1.2); Fuente(cr, {255, 240, 214}); cairo_fill(cr);
        cairo_move_to(cr, 3, 22); cairo_line_to(cr, 26, 4); cairo_line_to(cr, 49, 22); cairo_close_path(cr);
        Borde(cr, {140, 60, 60}, 1.2); Fuente(cr, {230, 110, 96}); cairo_fill(cr);
        cairo_rectangle(cr, 22, h - 13, 8, 12); Fuente(cr, {150, 100, 60}); cairo_fill(cr);
        cairo_rectangle(cr, 12, 26, 7, 7); cairo_rectangle(cr, 33, 26, 7, 7); Fuente(cr, {130, 200, 250}); cairo_fill(cr);
    }));
    d.Guardar(nombre(128), Lejano(30, 66, [](cairo_t* cr, double w, double h) {
        cairo_move_to(cr, 7, h - 1); cairo_line_to(cr, 10, 14); cairo_line_to(cr, 20, 14); cairo_line_to(cr, 23, h - 1); cairo_close_path(cr);
        Borde(cr, {150, 80, 90}, 1.2);
        RellenarFranjas(cr, 0, 14, 0, h, 5, [](int i) { return Rgb{1, i % 2 ? 1 : 0.45, i % 2 ? 1 : 0.5}; });
        cairo_rectangle(cr, 9, 7, 12, 8); Fuente(cr, {255, 240, 150}); cairo_fill(cr);
        cairo_move_to(cr, 8, 8); cairo_line_to(cr, 15, 1); cairo_line_to(cr, 22, 8); cairo_close_path(cr); Fuente(cr, {200, 70, 80}); cairo_fill(cr);
    }));
    d.Guardar(nombre(129), Lejano(62, 42, [](cairo_t* cr, double w, double h) {
        Arbol(cr, 16, h - 1, 34, {100, 190, 130}, 0); Arbol(cr, 44, h - 1, 40, {80, 176, 120}, 0); Arbol(cr, 30, h - 1, 30, {120, 200, 130}, 0);
    }));
    d.Guardar(nombre(132), Lejano(36, 50, [](cairo_t* cr, double w, double h) {
        cairo_move_to(cr, 4, 18); cairo_curve_to(cr, 2, -4, 34, -4, 32, 18); cairo_curve_to(cr, 30, 26, 22, 30, 20, 34);
        cairo_line_to(cr, 16, 34); cairo_curve_to(cr, 14, 30, 6, 26, 4, 18); cairo_close_path(cr);
        Borde(cr, {150, 70, 120}, 1.2);
        RellenarFranjas(cr, 4, 0, 32, 0, 4, [](int i) {
            const Color cs[4] = {{255, 120, 150}, {255, 220, 100}, {120, 200, 255}, {190, 140, 250}};
            return Rgb{cs[i].r / 255.0, cs[i].g / 255.0, cs[i].b / 255.0};
        });
        cairo_move_to(cr, 16, 34); cairo_line_to(cr, 14, 42); cairo_move_to(cr, 20, 34); cairo_line_to(cr, 22, 42);
        cairo_set_line_width(cr, 0.8); Fuente(cr, {120, 90, 70}); cairo_stroke(cr);
        RectRedondo(cr, 12, 41, 12, 8, 2); Borde(cr, {110, 70, 40}, 1); Fuente(cr, {200, 150, 90}); cairo_fill(cr);
    }));
    d.Guardar(nombre(133), Lejano(62, 62, [](cairo_t* cr, double w, double h) {
        cairo_rectangle(cr, 10, 28, 42, h - 29);
        for (double x : {4.0, 44.0}) cairo_rectangle(cr, x, 18, 14, h - 19);
        cairo_rectangle(cr, 24, 12, 14, h - 13);
        Borde(cr, {140, 130, 170}, 1.2); RellenarDegradado(cr, 10, h, {246, 240, 255}, {214, 206, 240});
        for (auto [x, y, ww] : {std::tuple{11.0, 18.0, 7.0}, {51.0, 18.0, 7.0}, {31.0, 12.0, 7.0}}) {
            cairo_move_to(cr, x - ww - 1, y); cairo_line_to(cr, x, y - 12); cairo_line_to(cr, x + ww + 1, y); cairo_close_path(cr);
        }
        Borde(cr, {120, 60, 130}, 1.2); Fuente(cr, {200, 120, 230}); cairo_fill(cr);
        cairo_move_to(cr, 26, h - 1); cairo_arc(cr, 31, h - 10, 5, M_PI, 2 * M_PI); cairo_line_to(cr, 36, h - 1); cairo_close_path(cr);
        Fuente(cr, {150, 110, 80}); cairo_fill(cr);
    }));
    d.Guardar(nombre(134), Lejano(44, 44, [](cairo_t* cr, double w, double h) {
        cairo_move_to(cr, 4, h - 12); cairo_line_to(cr, 40, h - 12); cairo_line_to(cr, 34, h - 2); cairo_line_to(cr, 10, h - 2); cairo_close_path(cr);
        Borde(cr, {120, 70, 50}, 1.2); Fuente(cr, {210, 130, 90}); cairo_fill(cr);
        cairo_move_to(cr, 22, h - 12); cairo_line_to(cr, 22, 3); cairo_set_line_width(cr, 1.4); Fuente(cr, {120, 80, 60}); cairo_stroke(cr);
        cairo_move_to(cr, 24, 4); cairo_line_to(cr, 38, h - 15); cairo_line_to(cr, 24, h - 15); cairo_close_path(cr);
        cairo_move_to(cr, 20, 8); cairo_line_to(cr, 8, h - 15); cairo_line_to(cr, 20, h - 15); cairo_close_path(cr);
        Borde(cr, {150, 160, 200}, 1); Fuente(cr, {255, 255, 255}); cairo_fill(cr);
    }));
    // Path tiles: the meeting mark and eight designs of seven stones each.
    const std::string tiles = "Data/Image/Game/BGTiles/";
    d.Guardar(tiles + "01.vki", MarcaEncuentro());
    for (int t = 1; t <= 8; ++t)
        for (int k = 1; k <= 7; ++k) d.Guardar(tiles + std::to_string(t) + std::to_string(k) + ".vki", Baldosa(t, k));
}

}  // namespace dg
