// The moving decorations of the beach episodes: palms, umbrellas, sandcastles, shells,
// starfish, crabs, buckets, balls, a turtle.
#include "DecoradosComun.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

namespace dg::deco {

void MovilesPlaya(std::vector<Deco>& v) {
    // Colours shared by several entries below; the lambdas that use them capture copies.
    const Color gris{176, 170, 186}, arena{236, 206, 130};
    auto add = [&v](int id, int w, int h, std::function<void(cairo_t*, double, double)> f) { v.push_back({id, w, h, f}); };
    add(1, 90, 110, [](cairo_t* cr, double w, double h) { PalmeraBaja(cr, w / 2 - 8, h - 1, w - 4, AltoJuntoAlCamino(h, 18), {70, 196, 96}); });
    add(2, 70, 84, Hundido(21, [](cairo_t* cr, double w, double h) {
        // A striped beach umbrella: a dome of six panels with a scalloped rim, on a short pole.
        const double cx = w / 2, cy = 34, r = w / 2 - 3;
        // The pole slants 3 to the right and is drawn first, so the canopy covers its upper part.
        cairo_move_to(cr, cx, 10); cairo_line_to(cr, cx + 3, h - 1);
        cairo_set_line_width(cr, 3); Fuente(cr, {170, 140, 120}); cairo_stroke(cr);
        // Builds one canopy panel between angles a0 and a1. The panel runs from the apex down a
        // rib to the rim at x0, along a rim that arches 5 up to x1, and back up to the apex.
        auto cupula = [&](double a0, double a1) {
            cairo_new_path(cr);
            cairo_move_to(cr, cx, cy - r * 0.78);
            // Only the cosine is used, so equal angles give narrower panels near the edges. For w
            // = 70 (r = 32) the first panel spans 4.3 and the one beside the pole spans 16.
            const double x0 = cx + r * std::cos(a0), x1 = cx + r * std::cos(a1);
            cairo_curve_to(cr, cx + (x0 - cx) * 0.5, cy - r * 0.78, x0, cy - r * 0.45, x0, cy);
            cairo_curve_to(cr, x0 + (x1 - x0) * 0.3, cy - 5, x1 - (x1 - x0) * 0.3, cy - 5, x1, cy);
            cairo_curve_to(cr, x1, cy - r * 0.45, cx + (x1 - cx) * 0.5, cy - r * 0.78, cx, cy - r * 0.78);
            cairo_close_path(cr);
        };
        for (int i = 0; i < 6; ++i) {
            cupula(M_PI + i * M_PI / 6, M_PI + (i + 1) * M_PI / 6);
            Fuente(cr, i % 2 ? Color{255, 255, 250} : Color{250, 100, 120});
            // Each panel is filled, then outlined while its path is still kept; the stroke then
            // clears the path.
            cairo_fill_preserve(cr);
            cairo_set_line_width(cr, 1.1); Fuente(cr, {170, 70, 90}); cairo_stroke(cr);
        }
        // A knob just above the apex.
        cairo_arc(cr, cx, cy - r * 0.78 - 2, 2.5, 0, 2 * M_PI);
        Fuente(cr, {250, 100, 120}); cairo_fill(cr);
    }));
    add(3, 72, 62, [arena](cairo_t* cr, double w, double h) {
        for (auto [x, bw, bh] : {std::tuple{6.0, 18.0, 34.0}, {48.0, 18.0, 34.0}, {20.0, 32.0, 48.0}}) {
            cairo_rectangle(cr, x, h - bh, bw, bh - 1);
            // Three crenels per tower, each bw/5 wide, stepping bw/2.5. The last one ends at 0.8bw
            // + 0.2bw = bw, so the crenels are flush with both tower edges.
            for (int i = 0; i < 3; ++i) cairo_rectangle(cr, x + i * bw / 2.5, h - bh - 5, bw / 5, 5);
        }
        // The towers and crenels share one path, so they get one outline and one gradient.
        Borde(cr, {176, 136, 60}, 1.4);
        RellenarDegradado(cr, 0, h, Aclarar(arena, 0.3), arena);
        RectRedondo(cr, 31, h - 20, 10, 19, 5); Fuente(cr, {160, 116, 50}); cairo_fill(cr);
        // The flagpole rises from the top of the middle tower (h - 48) to 2.
        cairo_move_to(cr, 36, h - 48); cairo_line_to(cr, 36, 2);
        cairo_set_line_width(cr, 1.2); Fuente(cr, {120, 90, 60}); cairo_stroke(cr);
        cairo_move_to(cr, 36, 2); cairo_line_to(cr, 48, 6); cairo_line_to(cr, 36, 10); cairo_close_path(cr);
        Fuente(cr, {250, 90, 110}); cairo_fill(cr);
    });
    add(21, 36, 32, [](cairo_t* cr, double w, double h) { EstrellaMar(cr, w / 2, h / 2 + 1, 15, {255, 140, 90}); Cara(cr, w / 2, h / 2 + 1, 2.2); });
    add(22, 32, 26, [](cairo_t* cr, double w, double h) { Concha(cr, w / 2, h - 2, w - 4, {255, 190, 200}); });
    add(41, 44, 46, [](cairo_t* cr, double w, double h) {
        // The body narrows from 24 wide at y 16 to 18 wide at the bottom.
        cairo_move_to(cr, 6, 16); cairo_line_to(cr, 30, 16); cairo_line_to(cr, 27, h - 2); cairo_line_to(cr, 9, h - 2); cairo_close_path(cr);
        Borde(cr, {40, 90, 170}, 1.4); RellenarDegradado(cr, 16, h, {120, 190, 255}, {60, 130, 240});
        // The handle is the upper half-circle over the rim.
        cairo_arc(cr, 18, 16, 11, M_PI, 2 * M_PI); cairo_set_line_width(cr, 1.6); Fuente(cr, {40, 90, 170}); cairo_stroke(cr);
        cairo_move_to(cr, 36, 4); cairo_line_to(cr, 36, h - 12); cairo_set_line_width(cr, 2.4); Fuente(cr, {200, 140, 60}); cairo_stroke(cr);
        RectRedondo(cr, 31, h - 16, 10, 14, 3); Borde(cr, {170, 40, 60}, 1.2); Fuente(cr, {250, 90, 110}); cairo_fill(cr);
    });
    // A radius of 16 in a 36-square box leaves 2 on each side.
    add(42, 36, 36, [](cairo_t* cr, double w, double h) { Pelota(cr, w / 2, h / 2, 16); });
    add(43, 46, 32, [](cairo_t* cr, double w, double h) { Cangrejo(cr, w, h, {250, 110, 80}); });
    add(44, 36, 30, [](cairo_t* cr, double w, double h) {
        cairo_move_to(cr, 3, h - 4);
        cairo_curve_to(cr, 2, 6, 24, 0, 33, 12);
        cairo_curve_to(cr, 28, 18, 22, 24, 3, h - 4);
        cairo_close_path(cr);
        Borde(cr, {190, 120, 90}, 1.3); RellenarDegradado(cr, 0, h, {255, 230, 210}, {250, 170, 140});
        // Three ridge lines spread across the shape.
        for (int i = 0; i < 3; ++i) { cairo_move_to(cr, 8 + i * 7, 8 + i); cairo_line_to(cr, 6 + i * 5, h - 8); }
        cairo_set_line_width(cr, 0.9); Fuente(cr, {210, 140, 110}); cairo_stroke(cr);
    });
    add(45, 52, 22, [gris](cairo_t* cr, double w, double h) {
        // The three rocks are drawn left to right, so each later one stands in front where they
        // overlap.
        Roca(cr, 2, h - 1, 20, 12, gris); Roca(cr, 18, h - 1, 16, 18, {200, 190, 176}); Roca(cr, 34, h - 1, 16, 10, {170, 180, 196});
    });
    add(46, 38, 46, [](cairo_t* cr, double w, double h) { Hojas(cr, w / 2, h - 1, h - 4, 5, {60, 170, 120}); });
    add(47, 72, 24, [](cairo_t* cr, double w, double h) {
        RectRedondo(cr, 3, 6, w - 6, 12, 6); Borde(cr, {120, 86, 60}, 1.4); RellenarDegradado(cr, 6, 18, {214, 176, 130}, {170, 126, 84});
        // Four short grain lines along the bar.
        for (int i = 0; i < 4; ++i) { cairo_move_to(cr, 12 + i * 14, 10); cairo_line_to(cr, 22 + i * 14, 11); }
        cairo_set_line_width(cr, 0.9); Fuente(cr, {140, 100, 70}); cairo_stroke(cr);
        cairo_arc(cr, w - 9, 12, 4, 0, 2 * M_PI); Fuente(cr, {150, 110, 76}); cairo_fill(cr);
    });
    add(48, 42, 42, [](cairo_t* cr, double w, double h) {
        for (int i = 0; i < 8; ++i) {
            cairo_new_path(cr);
            // Each segment runs outward along radius 17, then back along radius 9, giving a ring
            // sector with its hole left empty.
            cairo_arc(cr, w / 2, h / 2, 17, i * M_PI / 4, (i + 1) * M_PI / 4);
            cairo_arc_negative(cr, w / 2, h / 2, 9, (i + 1) * M_PI / 4, i * M_PI / 4);
            cairo_close_path(cr);
            Fuente(cr, i % 2 ? Color{255, 255, 250} : Color{250, 96, 100});
            cairo_fill(cr);
        }
        // The new subpath keeps the inner circle from being joined to the outer one by a line.
        cairo_arc(cr, w / 2, h / 2, 17, 0, 2 * M_PI); cairo_new_sub_path(cr); cairo_arc(cr, w / 2, h / 2, 9, 0, 2 * M_PI);
        cairo_set_line_width(cr, 1.3); Fuente(cr, {150, 60, 70}); cairo_stroke(cr);
    });
    // Arbol puts the palm crown at x + 6.5, so shifting x by -5 centres it near w/2 + 1.5.
    add(49, 62, 78, [](cairo_t* cr, double w, double h) { Arbol(cr, w / 2 - 5, h - 1, h - 2, {90, 206, 110}, 2); });
    add(50, 38, 26, [](cairo_t* cr, double w, double h) {
        for (double x : {11.0, 26.0}) {
            cairo_arc(cr, x, h - 10, 9, 0, 2 * M_PI); Borde(cr, {90, 60, 36}, 1.3);
            RellenarDegradado(cr, h - 19, h, {176, 120, 70}, {120, 80, 44});
        }
        // The two small dots sit on the left circle.
        cairo_arc(cr, 9, h - 13, 1.4, 0, 2 * M_PI); cairo_arc(cr, 13, h - 13, 1.4, 0, 2 * M_PI); Fuente(cr, {70, 44, 30}); cairo_fill(cr);
    });
    add(51, 42, 22, [](cairo_t* cr, double w, double h) {
        for (double x : {4.0, 22.0}) {
            // Each rounded piece has a corner radius of 7, about half its width of 15.
            RectRedondo(cr, x, 3, 15, h - 5, 7); Borde(cr, {40, 120, 160}, 1.2); Fuente(cr, {90, 210, 240}); cairo_fill(cr);
            cairo_move_to(cr, x + 3, 9); cairo_line_to(cr, x + 7.5, 6); cairo_line_to(cr, x + 12, 9);
            cairo_set_line_width(cr, 2); Fuente(cr, {255, 110, 160}); cairo_stroke(cr);
        }
    });
    add(52, 52, 40, [](cairo_t* cr, double w, double h) { Hojas(cr, w / 2, h - 1, h - 3, 7, {150, 200, 90}); });
    add(53, 58, 52, [arena](cairo_t* cr, double w, double h) {
        // The mound rises from both bottom corners to about 15 above the ground.
        cairo_move_to(cr, 2, h - 1); cairo_curve_to(cr, 10, h - 20, 44, h - 22, w - 2, h - 1); cairo_close_path(cr);
        Borde(cr, {190, 150, 70}, 1.3); RellenarDegradado(cr, h - 22, h, Aclarar(arena, 0.3), arena);
        cairo_move_to(cr, 30, h - 17); cairo_line_to(cr, 30, 3); cairo_set_line_width(cr, 1.5); Fuente(cr, {130, 96, 60}); cairo_stroke(cr);
        cairo_move_to(cr, 30, 3); cairo_line_to(cr, 46, 8); cairo_line_to(cr, 30, 14); cairo_close_path(cr);
        Borde(cr, {40, 120, 170}, 1); Fuente(cr, {90, 190, 250}); cairo_fill(cr);
    });
    add(54, 62, 32, [](cairo_t* cr, double w, double h) {
        // The ellipse is drawn first; the rocks and the starfish are drawn over it.
        Elipse(cr, w / 2, h - 8, 24, 6); Borde(cr, {60, 120, 180}, 1.2); Fuente(cr, {130, 210, 250}); cairo_fill(cr);
        Roca(cr, 2, h - 4, 20, 20, {170, 164, 180}); Roca(cr, 40, h - 4, 20, 16, {190, 180, 170});
        EstrellaMar(cr, 31, h - 9, 5, {255, 160, 90});
    });
    add(55, 32, 30, [](cairo_t* cr, double w, double h) { EstrellaMar(cr, w / 2, h / 2 + 1, 13, {255, 130, 170}); Cara(cr, w / 2, h / 2 + 1, 1.9); });
    add(60, 42, 62, [](cairo_t* cr, double w, double h) {
        // The post is drawn first, so the body ellipse covers its top.
        RectRedondo(cr, 15, 28, 10, h - 29, 3); Borde(cr, {110, 76, 50}, 1.3); RellenarDegradado(cr, 28, h, {200, 150, 100}, {150, 104, 64});
        Elipse(cr, 20, 18, 11, 8); Borde(cr, {120, 120, 140}, 1.3); Fuente(cr, {255, 255, 255}); cairo_fill(cr);
        cairo_arc(cr, 27, 10, 6, 0, 2 * M_PI); Borde(cr, {120, 120, 140}, 1.3); Fuente(cr, {255, 255, 255}); cairo_fill(cr);
        // The triangle points right from the head.
        cairo_move_to(cr, 32, 9); cairo_line_to(cr, 39, 11); cairo_line_to(cr, 32, 13); cairo_close_path(cr); Fuente(cr, {255, 180, 40}); cairo_fill(cr);
        cairo_arc(cr, 28.5, 8.5, 1.2, 0, 2 * M_PI); Fuente(cr, {50, 36, 60}); cairo_fill(cr);
        cairo_move_to(cr, 10, 16); cairo_curve_to(cr, 14, 22, 22, 22, 28, 18); cairo_set_line_width(cr, 1); Fuente(cr, {170, 176, 196}); cairo_stroke(cr);
    });
    add(61, 58, 52, [](cairo_t* cr, double w, double h) {
        cairo_set_line_width(cr, 2.4); Fuente(cr, {160, 110, 60});
        // The two sticks are stroked in one pass before the quad is drawn over them.
        cairo_move_to(cr, 8, h - 1); cairo_line_to(cr, 40, 8); cairo_move_to(cr, 50, h - 1); cairo_line_to(cr, 26, 26); cairo_stroke(cr);
        cairo_move_to(cr, 14, h - 14); cairo_line_to(cr, 38, 10); cairo_line_to(cr, 50, 16); cairo_line_to(cr, 30, h - 12); cairo_close_path(cr);
        Borde(cr, {40, 110, 170}, 1.2);
        // The lambda gives the colour for stripe index i: odd stripes get (1, 1, 1), even ones
        // (0.35, 0.75, 1).
        RellenarFranjas(cr, 14, 0, 50, 0, 6, [](int i) { return Rgb{i % 2 ? 1 : 0.35, i % 2 ? 1 : 0.75, 1}; });
    });
    add(62, 34, 36, [](cairo_t* cr, double w, double h) {
        cairo_move_to(cr, 4, 10); cairo_line_to(cr, 30, 10); cairo_line_to(cr, 27, h - 2); cairo_line_to(cr, 7, h - 2); cairo_close_path(cr);
        Borde(cr, {170, 110, 10}, 1.4); RellenarDegradado(cr, 10, h, {255, 236, 110}, {250, 190, 40});
        cairo_arc(cr, 17, 10, 11, M_PI, 2 * M_PI); cairo_set_line_width(cr, 1.6); Fuente(cr, {170, 110, 10}); cairo_stroke(cr);
        // The small starfish is drawn on the front of the body.
        EstrellaMar(cr, 17, 24, 6, {255, 120, 120});
    });
    add(63, 52, 28, [](cairo_t* cr, double w, double h) {
        // The middle shell is drawn last and sits 4 higher, in front of the other two.
        Concha(cr, 12, h - 2, 18, {255, 200, 170}); Concha(cr, 38, h - 2, 20, {250, 220, 240}); Concha(cr, 25, h - 6, 18, {255, 236, 190});
    });
    add(64, 42, 36, [](cairo_t* cr, double w, double h) { Concha(cr, w / 2, h - 2, w - 4, {255, 214, 180}); });
    add(65, 52, 34, [](cairo_t* cr, double w, double h) {
        // A friendly turtle.
        Elipse(cr, 43, h - 12, 6, 5); Borde(cr, {50, 120, 70}, 1.2); Fuente(cr, {140, 220, 120}); cairo_fill(cr);
        cairo_arc(cr, 45, h - 13, 1.1, 0, 2 * M_PI); Fuente(cr, {40, 30, 40}); cairo_fill(cr);
        for (double x : {12.0, 32.0}) { Elipse(cr, x, h - 4, 4, 3); Fuente(cr, {140, 220, 120}); cairo_fill(cr); }
        // The shell dome has both controls at y 2, so its top reaches about h - 5 - 0.75·(h - 7).
        cairo_move_to(cr, 4, h - 5); cairo_curve_to(cr, 4, 2, 40, 2, 40, h - 5); cairo_close_path(cr);
        Borde(cr, {60, 110, 50}, 1.4); RellenarDegradado(cr, 4, h, {150, 200, 90}, {90, 150, 60});
        // Three light patches sit along the shell, drawn after it.
        for (double x : {14.0, 22.0, 30.0}) { cairo_arc(cr, x, h - 14, 3.5, 0, 2 * M_PI); Fuente(cr, {190, 230, 120}); cairo_fill(cr); }
    });
    add(66, 42, 30, [](cairo_t* cr, double w, double h) { Cangrejo(cr, w, h, {255, 150, 60}); });
    add(67, 42, 56, [](cairo_t* cr, double w, double h) { Hojas(cr, w / 2, h - 1, h - 3, 5, {170, 200, 100}); });
    add(75, 46, 42, [arena](cairo_t* cr, double w, double h) {
        // A base block and a narrower tower on top share one path, with the crenels at 672.
        cairo_rectangle(cr, 5, h - 22, 36, 21); cairo_rectangle(cr, 14, h - 36, 18, 14);
        // Three crenels, 4 wide and stepping 7, start at the tower's left edge at 14.
        for (int i = 0; i < 3; ++i) cairo_rectangle(cr, 14 + i * 7, h - 40, 4, 4);
        Borde(cr, {176, 136, 60}, 1.3); RellenarDegradado(cr, 0, h, Aclarar(arena, 0.3), arena);
        // The door is drawn over the filled base.
        RectRedondo(cr, 19, h - 12, 8, 11, 4); Fuente(cr, {160, 116, 50}); cairo_fill(cr);
    });
}

}  // namespace dg::deco
