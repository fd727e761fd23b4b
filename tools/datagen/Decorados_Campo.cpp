// The moving decorations of the fields, meadows and forests: rocks, posies, tulips,
// sunflowers, bushes, haystacks, mushrooms, fences, trees, stumps, signs, a snail.
#include "DecoradosComun.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

namespace dg::deco {

// Appends the field theme's decorations to v in ascending ID order. The IDs leave gaps (15 to 22,
// 27 to 29 and more), and each Deco keeps its lambda so it can be drawn later at its own w × h.
void MovilesCampo(std::vector<Deco>& v) {
    const Color rosa{255, 130, 180}, amarillo{255, 222, 60}, blanco{255, 255, 250}, azulF{110, 150, 255};
    const Color gris{176, 170, 186};
    // f is copied into the Deco and outlives this call, so each lambda captures the colours it
    // uses by value, never by reference.
    auto add = [&v](int id, int w, int h, std::function<void(cairo_t*, double, double)> f) { v.push_back({id, w, h, f}); };
    // Fields, meadows and forests.
    add(4, 50, 36, [gris](cairo_t* cr, double w, double h) { Roca(cr, 2, h - 1, w - 4, h - 4, gris); });
    // Each Ramito call in this function passes the decoration's own ID as its semilla: 5 here,
    // then 8, 14, 81, 82, 89 and 91.
    add(5, 52, 42, [blanco, amarillo](cairo_t* cr, double w, double h) { Ramito(cr, w, h, blanco, amarillo, 4, 5); });
    add(6, 50, 48, [](cairo_t* cr, double w, double h) { Tulipanes(cr, w, h, {250, 90, 120}); });
    // Hundido(10) moves the drawing 10 pixels down and hands it h = 80 - 10 = 70. The stem gets
    // shorter while the foot stays on the bottom row.
    add(7, 36, 80, Hundido(10, [](cairo_t* cr, double w, double h) { Girasol(cr, w / 2, w, h); }));
    add(8, 52, 42, [](cairo_t* cr, double w, double h) { Ramito(cr, w, h, {246, 80, 70}, {70, 40, 40}, 4, 8); });
    add(9, 72, 50, [](cairo_t* cr, double w, double h) { Matorral(cr, 2, h - 1, w - 4, h - 3, {80, 190, 90}); });
    // A haystack: one curve from foot to foot, its control points at row 10, makes the dome. Nine
    // straw strokes 6.5 pixels apart, their ends varied by i % 3 and i % 2, are then stroked
    // together in one go.
    add(10, 72, 58, [](cairo_t* cr, double w, double h) {
        cairo_move_to(cr, 4, h - 1); cairo_curve_to(cr, 2, 10, w - 2, 10, w - 4, h - 1); cairo_close_path(cr);
        Borde(cr, {180, 130, 30}, 1.5); RellenarDegradado(cr, 5, h, {255, 226, 120}, {230, 180, 60});
        for (int i = 0; i < 9; ++i) { cairo_move_to(cr, 10 + i * 6.5, 20 + (i % 3) * 6); cairo_line_to(cr, 8 + i * 6.5, 34 + (i % 2) * 8); }
        cairo_set_line_width(cr, 1); Fuente(cr, {210, 160, 50}); cairo_stroke(cr);
    });
    add(11, 36, 36, [](cairo_t* cr, double w, double h) { Seta(cr, w / 2, h - 1, h - 3, {236, 64, 70}); });
    // A fence: four pickets at x 4, 27, 50 and 73, each 8 wide with its point at row 3, and two
    // rails at rows 13 and 26. All of them are in one path, so a single outline and gradient
    // covers the lot.
    add(12, 82, 40, [](cairo_t* cr, double w, double h) {
        for (int i = 0; i < 4; ++i) {
            double x = 4 + i * 23;
            cairo_move_to(cr, x, h - 1); cairo_line_to(cr, x, 8); cairo_line_to(cr, x + 4, 3); cairo_line_to(cr, x + 8, 8); cairo_line_to(cr, x + 8, h - 1); cairo_close_path(cr);
        }
        cairo_rectangle(cr, 2, 13, w - 4, 6); cairo_rectangle(cr, 2, 26, w - 4, 6);
        Borde(cr, {140, 100, 60}, 1.3); RellenarDegradado(cr, 0, h, {250, 236, 214}, {220, 196, 160});
    });
    // Two sunflowers in one picture. After Hundido(19) the height is 69, and the right one gets
    // 55, so the two heads are not level.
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
    // alto = 40 + 146 / 10 + 10 = 64.6, so the crown tops out 10 pixels above the path line of the
    // fairies behind it; its width is min(104, 84.0). oscuro is true, so the crown gets sparkles
    // and frutos plays no part.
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
    // copas and altos go by k: tree 30 + k gets colour copas[k] and a picture altos[k][0] wide by
    // altos[k][1] high.
    const Color copas[4] = {{80, 196, 90}, {120, 210, 80}, {60, 170, 110}, {250, 160, 60}};
    const int altos[4][2] = {{100, 132}, {112, 124}, {92, 142}, {120, 116}};
    for (int k = 0; k < 4; ++k) {
        Color c = copas[k];
        int estilo = k == 2 ? 1 : 0;
        // c and estilo are captured by value because the lambda runs after the loop, when k's
        // copies are gone.
        add(30 + k, altos[k][0], altos[k][1], [c, estilo](cairo_t* cr, double w, double h) {
            // For k = 0 the tree is 40 + 13.2 + 10 = 63.2 high and min(100, 69.5) wide. The fir, k
            // = 2, rises 18 above the path (40 + 14.2 + 18 = 72.2) and takes the full 92-pixel
            // width.
            const double alto = AltoJuntoAlCamino(h, estilo == 1 ? 18 : 10);  // a fir's top is narrow
            if (estilo == 1) PinoAncho(cr, w / 2, h - 1, w, alto, c, false);
            else ArbolAncho(cr, w / 2, h - 1, std::min(w, alto * 1.1), alto, c, false, true);
        });
    }
    // Three rocks on the bottom row, overlapping, the middle one the tallest (16).
    add(56, 46, 22, [](cairo_t* cr, double w, double h) {
        Roca(cr, 3, h - 1, 16, 12, {190, 184, 200}); Roca(cr, 16, h - 1, 14, 16, {170, 170, 186}); Roca(cr, 28, h - 1, 16, 10, {200, 194, 186});
    });
    // A log lying down: a rounded body and, at its right end, the pale cut face, an ellipse as
    // tall as the body.
    add(57, 66, 28, [](cairo_t* cr, double w, double h) {
        RectRedondo(cr, 3, 6, w - 10, h - 8, 10); Borde(cr, kTroncoBorde, 1.4); RellenarDegradado(cr, 6, h, {196, 140, 90}, {140, 94, 56});
        Elipse(cr, w - 8, 6 + (h - 8) / 2, 5, (h - 8) / 2); Borde(cr, kTroncoBorde, 1.2); Fuente(cr, {240, 206, 150}); cairo_fill(cr);
        Hojas(cr, 18, 8, 8, 3, {90, 190, 90});
    });
    add(58, 62, 46, [](cairo_t* cr, double w, double h) {
        Matorral(cr, 2, h - 1, w - 4, h - 3, {70, 170, 90});
        // Berry spots at fixed points inside the bush, each filled on its own.
        for (auto [x, y] : {std::pair{18.0, 18.0}, {30.0, 12.0}, {44.0, 20.0}, {24.0, 30.0}, {40.0, 32.0}}) {
            cairo_arc(cr, x, y, 2.6, 0, 2 * M_PI); Fuente(cr, {230, 50, 80}); cairo_fill(cr);
        }
    });
    add(59, 62, 48, [rosa](cairo_t* cr, double w, double h) {
        Matorral(cr, 2, h - 1, w - 4, h - 3, {90, 196, 100});
        for (auto [x, y] : {std::pair{16.0, 20.0}, {30.0, 11.0}, {46.0, 21.0}, {24.0, 32.0}, {42.0, 34.0}}) Flor(cr, x, y, 4.5, rosa, {255, 240, 140});
    });
    // The body, a spout slanting up to the right, and the handle. The handle is an arc from π to
    // 2π, which with cairo's downward y is the upper half.
    add(73, 42, 36, [](cairo_t* cr, double w, double h) {
        RectRedondo(cr, 6, 12, 22, h - 13, 4); Borde(cr, {40, 110, 90}, 1.4); RellenarDegradado(cr, 12, h, {130, 230, 200}, {60, 180, 150});
        cairo_move_to(cr, 28, 18); cairo_line_to(cr, 39, 8); cairo_set_line_width(cr, 3); Fuente(cr, {40, 110, 90}); cairo_stroke(cr);
        cairo_arc(cr, 17, 12, 8, M_PI, 2 * M_PI); cairo_set_line_width(cr, 2); cairo_stroke(cr);
        Flor(cr, 17, 24, 4, {255, 240, 250}, {255, 200, 60});
    });
    // After Hundido(13), h is 59, so the post runs 28 pixels down from row 30. The red roof's peak
    // is at row 2, and the dark circle sits on the box.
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
        // Three clovers at x 8, 21 and 34. Each has three round leaves set 120 degrees apart, the
        // first one straight up.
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
        // Seven stalks fan out from one foot in the middle, each tipped by four small purple
        // ellipses 3.2 apart. Their tops step through rows 6, 11 and 16 by i % 3.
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
        // Three cattail heads; the middle one is 5 pixels higher (top at row 3 instead of 8).
        for (double x : {12.0, 22.0, 31.0}) {
            Tallo(cr, w / 2, h - 1, x, 12);
            RectRedondo(cr, x - 2.8, 6 + (x == 22.0 ? -3 : 2), 5.6, 14, 2.8); Fuente(cr, {140, 90, 50}); cairo_fill(cr);
        }
    });
    // With h = 32 the foot runs along row 30 and the eye stalk rises to row 12, with the eye at
    // row 10. The shell, radius 11 about (17, 18), spans rows 7 to 29, the span its gradient
    // covers. Two arcs of radius 6 and 2.5 draw its spiral.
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
}

}  // namespace dg::deco
