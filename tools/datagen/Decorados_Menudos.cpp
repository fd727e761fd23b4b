// The small things that stand along the paths: stems, leaves, posies, tulips, sunflowers,
// mushrooms, shells, starfish, crabs, a ball and the little faces some of them wear.
#include "DecoradosComun.h"

#include <algorithm>
#include <cmath>

namespace dg::deco {

// Strokes the current path with width w and colour c but keeps the path, so the caller can fill
// the same shape next. A fill after it covers the inner half of the stroke, so only half the width
// shows outside: w = 1.2 leaves a 0.6 rim. The caller must fill or clear the path afterwards, or
// it carries into the next drawing.
void Borde(cairo_t* cr, Color c, double w) {
    cairo_set_line_width(cr, w);
    Fuente(cr, c);
    cairo_stroke_preserve(cr);
}

// --- small things for the paths ---

void Tallo(cairo_t* cr, double x0, double y0, double x1, double y1) {
    cairo_move_to(cr, x0, y0);
    // Both control points sit at mid-height, directly above or below their end points. The stem
    // therefore leaves (x0, y0) and reaches (x1, y1) vertically and bends only in between.
    cairo_curve_to(cr, x0, (y0 + y1) / 2, x1, (y0 + y1) / 2, x1, y1);
    // The same path is stroked twice, dark at 2.6 and then light at 1.3 on top. That leaves a dark
    // edge of 0.65 on each side. stroke_preserve keeps the path for the second pass, and the final
    // stroke clears it.
    cairo_set_line_width(cr, 2.6);
    Fuente(cr, kVerdeOscuro);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 1.3);
    Fuente(cr, kVerde);
    cairo_stroke(cr);
}

void Hojas(cairo_t* cr, double x, double base, double alto, int n, Color c) {
    for (int i = 0; i < n; ++i) {
        // Fans the leaves around straight up (-π/2), 0.42 rad apart and centred on the middle
        // index. For n = 5 the offsets are -0.84, -0.42, 0, 0.42 and 0.84. For n = 4 they are
        // ±0.21 and ±0.63.
        double a = -M_PI / 2 + (i - (n - 1) / 2.0) * 0.42;
        double ex = x + std::cos(a) * alto, ey = base + std::sin(a) * alto;
        // Each leaf is a closed lens from a 4-wide foot at the base to its tip (ex, ey). Its sides
        // bulge through control points at 40% of the height.
        cairo_move_to(cr, x - 2, base);
        cairo_curve_to(cr, x - 3 + (ex - x) * 0.3, base - alto * 0.4, ex - 2, ey + 4, ex, ey);
        cairo_curve_to(cr, ex + 2, ey + 4, x + 3 + (ex - x) * 0.3, base - alto * 0.4, x + 2, base);
        cairo_close_path(cr);
    }
    // All the leaves sit in one path, so they get a single outline and a single vertical gradient
    // from base - alto down to base.
    Borde(cr, Oscurecer(c, 0.45), 1.2);
    RellenarDegradado(cr, base - alto, base, Aclarar(c, 0.3), c);
}

void Ramito(cairo_t* cr, double w, double h, Color petalo, Color centro, int n, uint32_t semilla) {
    // The same seed is replayed below, so the flower loop produces exactly the fx, fy the stem
    // loop used and each flower lands on its stem tip. Both loops must call Entre the same number
    // of times in the same order, or they drift apart.
    Azar az(semilla);
    Hojas(cr, w / 2, h - 1, h * 0.45, 5, kVerde);
    for (int i = 0; i < n; ++i) {
        // Evenly spaced over the middle 60% of the width, jittered by ±2. For w = 60 and n = 3 the
        // unjittered positions are 18, 30 and 42.
        double fx = w * (0.2 + 0.6 * (i + 0.5) / n) + az.Entre(-2, 2);
        double fy = h * az.Entre(0.25, 0.5);
        // The foot is pulled 70% of the way towards the centre. For fx = 18 and w = 60 the foot is
        // at 30 - 12 × 0.3 = 26.4, so the stems gather into a bunch.
        Tallo(cr, w / 2 + (fx - w / 2) * 0.3, h - 2, fx, fy);
    }
    // All stems are drawn before any flower, so every flower head covers the stem tips.
    az = Azar(semilla);
    for (int i = 0; i < n; ++i) {
        double fx = w * (0.2 + 0.6 * (i + 0.5) / n) + az.Entre(-2, 2);
        double fy = h * az.Entre(0.25, 0.5);
        // The radius is capped by both the share of width per flower and 18% of the height.
        Flor(cr, fx, fy, std::min(w / n * 0.55, h * 0.18), petalo, centro);
    }
}

void Tulipanes(cairo_t* cr, double w, double h, Color c) {
    Hojas(cr, w / 2, h - 1, h * 0.45, 4, kVerde);
    for (int i = 0; i < 3; ++i) {
        // The three tulips stand at 25%, 50% and 75% of the width. The middle one is taller, at
        // 0.22h instead of 0.35h.
        double fx = w * (0.25 + 0.25 * i), fy = h * (i == 1 ? 0.22 : 0.35);
        // The stem ends 5 below the cup's top points, inside the cup that is drawn over it next.
        Tallo(cr, w / 2, h - 2, fx, fy + 5);
        // The top edge is a zigzag of three points. The closing curve has both controls at fy + 6,
        // so it bottoms out at fy + 3.5, which is inside the gradient span fy - 6 to fy + 6.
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
    // The head radius is capped at 13. The head centre sits r + 2 from the top, so the head stays
    // inside the box: w = 30 gives r = 12.6 and cy = 14.6.
    double r = std::min(w * 0.42, 13.0), cy = r + 2;
    Estrella(cr, x, cy, r, r * 0.62, 12);
    Borde(cr, {200, 130, 10}, 1.2);
    Fuente(cr, {255, 210, 40});
    cairo_fill(cr);
    // The dark disc covers the inner 45% of the radius, on top of the Estrella shape.
    cairo_arc(cr, x, cy, r * 0.45, 0, 2 * M_PI);
    Fuente(cr, {140, 84, 40});
    cairo_fill(cr);
}

void Seta(cairo_t* cr, double x, double base, double alto, Color sombrero) {
    // The stalk is 0.36·alto wide and rises from base to base - 0.55·alto. The cap starts at
    // 0.45·alto, so the two overlap by 0.1·alto and no gap shows.
    RectRedondo(cr, x - alto * 0.18, base - alto * 0.55, alto * 0.36, alto * 0.55, alto * 0.12);
    Borde(cr, {170, 140, 120}, 1.2);
    Fuente(cr, {255, 246, 226});
    cairo_fill(cr);
    cairo_move_to(cr, x - alto * 0.55, base - alto * 0.45);
    // Both controls are at 1.05·alto, so the dome peaks at base - 0.9·alto.
    cairo_curve_to(cr, x - alto * 0.55, base - alto * 1.05, x + alto * 0.55, base - alto * 1.05, x + alto * 0.55,
                   base - alto * 0.45);
    cairo_close_path(cr);
    Borde(cr, Oscurecer(sombrero, 0.45), 1.4);
    RellenarDegradado(cr, base - alto, base - alto * 0.45, Aclarar(sombrero, 0.25), sombrero);
    // Four fixed spots, given as (x offset, height) fractions of alto. All their heights fall
    // between 0.6 and 0.9, inside the cap. For alto = 40 each spot has a radius of 2.8.
    for (auto [fx, fy] : {std::pair{-0.25, 0.7}, {0.2, 0.8}, {0.3, 0.6}, {-0.05, 0.9}}) {
        cairo_arc(cr, x + fx * alto, base - alto * fy, alto * 0.07, 0, 2 * M_PI);
        Fuente(cr, {255, 252, 240});
        cairo_fill(cr);
    }
}

void Concha(cairo_t* cr, double cx, double base, double w, Color c) {
    // The shell is 0.85 times as tall as it is wide, so w = 28 gives h = 23.8.
    const double h = w * 0.85;
    cairo_move_to(cr, cx, base);
    // Angles run from π to 2π; with y pointing down that is the upper half. Nine rim points give
    // an 8-segment arc from (cx - w/2, base - 0.2h) over the top at base - h. The move_to at (cx,
    // base) makes the hinge point at the bottom.
    for (int i = 0; i <= 8; ++i) {
        double a = M_PI + i * M_PI / 8;
        cairo_line_to(cr, cx + std::cos(a) * w / 2, base - h * 0.2 + std::sin(a) * h * 0.8);
    }
    cairo_close_path(cr);
    Borde(cr, Oscurecer(c, 0.4), 1.2);
    RellenarDegradado(cr, base - h, base, Aclarar(c, 0.5), c);
    // Seven ribs run from the hinge towards the inner rim points (1 to 7, skipping the two ends),
    // reaching 90% of the way to the rim.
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
        // The dots start straight up (-90°) and step 72°. They sit at half the radius with a
        // radius of 0.08r: r = 15 gives 1.2-radius dots 7.5 from the centre.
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
    // Three legs per side fan out from ±6 of centre to ±0.42w. Each leg starts 2 lower and ends 3
    // lower than the one before. All six go into one stroke, drawn first so the claws and body
    // cover their inner ends.
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, cx - 6, cy + 2 + i * 2); cairo_line_to(cr, cx - w * 0.42, cy + 4 + i * 3);
        cairo_move_to(cr, cx + 6, cy + 2 + i * 2); cairo_line_to(cr, cx + w * 0.42, cy + 4 + i * 3);
    }
    cairo_stroke(cr);
    for (double s : {-1.0, 1.0}) {
        // The claws are circles at ±0.36w, centred at 0.3h, with a radius of 0.16h.
        cairo_arc(cr, cx + s * w * 0.36, h * 0.3, h * 0.16, 0, 2 * M_PI);
        Borde(cr, Oscurecer(c, 0.4), 1.2);
        Fuente(cr, c);
        cairo_fill(cr);
    }
    Elipse(cr, cx, cy, w * 0.28, h * 0.26);
    Borde(cr, Oscurecer(c, 0.4), 1.3);
    RellenarDegradado(cr, cy - h * 0.26, cy + h * 0.26, Aclarar(c, 0.35), c);
    for (double s : {-1.0, 1.0}) {
        // The eyes sit 4 either side of the centre, 0.28h above the body centre. Each is a white
        // disc of radius 2.6 with a dark 1.3 pupil.
        cairo_arc(cr, cx + s * 4, cy - h * 0.28, 2.6, 0, 2 * M_PI);
        Fuente(cr, {255, 255, 255});
        cairo_fill(cr);
        cairo_arc(cr, cx + s * 4, cy - h * 0.28, 1.3, 0, 2 * M_PI);
        Fuente(cr, {50, 36, 60});
        cairo_fill(cr);
    }
    // With y pointing down, angles 0.2 to π - 0.2 trace the lower half of the circle, so the mouth
    // curves up at its ends as a smile.
    cairo_arc(cr, cx, cy + 1, 3, 0.2, M_PI - 0.2);
    cairo_set_line_width(cr, 1);
    Fuente(cr, {90, 30, 30});
    cairo_stroke(cr);
}

void Pelota(cairo_t* cr, double cx, double cy, double r) {
    const Color cs[3] = {{240, 70, 80}, {255, 214, 60}, {70, 150, 240}};
    // Six 60° wedges start at angle 0 and go clockwise on screen. Odd wedges are white; even wedge
    // i uses cs[i/2], so i = 0, 2 and 4 take cs[0], cs[1] and cs[2]. The move_to at the centre
    // plus close_path makes each arc a filled wedge.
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
    // The highlight is offset up and to the left, since y grows downwards.
    Elipse(cr, cx - r * 0.35, cy - r * 0.4, r * 0.25, r * 0.15);
    Fuente(cr, {255, 255, 255}, 0.7);
    cairo_fill(cr);
}

void Cara(cairo_t* cr, double cx, double cy, double s) {
    // The eyes sit at cx ± s with a radius of 0.45s.
    for (double dx : {-s, s}) {
        cairo_arc(cr, cx + dx, cy, s * 0.45, 0, 2 * M_PI);
        Fuente(cr, {50, 36, 60});
        cairo_fill(cr);
    }
    cairo_arc(cr, cx, cy + s * 0.6, s * 0.7, 0.3, M_PI - 0.3);
    // The line width is at least 0.8. s = 2.2 gives 0.77, raised to 0.8; s = 2.4 gives 0.84.
    cairo_set_line_width(cr, std::max(0.8, s * 0.35));
    Fuente(cr, {50, 36, 60});
    cairo_stroke(cr);
}

}  // namespace dg::deco
