// The moving decorations of the snow and of the rainbow spring: a snowman, snowy firs,
// snowflakes, an igloo, a snow bunny, ice, gems, a rainbow flower, a sledge.
#include "DecoradosComun.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

namespace dg::deco {

// Appends one Deco to v per entry: an id, a box width and height, and a lambda that draws into
// that box from its w and h.
void MovilesNieve(std::vector<Deco>& v) {
    auto add = [&v](int id, int w, int h, std::function<void(cairo_t*, double, double)> f) { v.push_back({id, w, h, f}); };
    // Snow and the rainbow spring.
    add(27, 52, 72, Menor(0.88, [](cairo_t* cr, double w, double h) {
        // The balls go from bottom to top: radius 16 resting on h - 1, then radius 12, then radius
        // 9. Each is stroked and filled before the next, so each upper ball covers the outline of
        // the one below.
        for (auto [y, r] : {std::pair{h - 17, 16.0}, {h - 42, 12.0}, {h - 60, 9.0}}) {
            cairo_arc(cr, w / 2, y, r, 0, 2 * M_PI); Borde(cr, {150, 170, 220}, 1.4);
            RellenarDegradado(cr, y - r, y + r, {255, 255, 255}, {214, 226, 255});
        }
        Cara(cr, w / 2, h - 62, 2.4);
        // The triangle points 9 to the right of the face centre.
        cairo_move_to(cr, w / 2, h - 59); cairo_line_to(cr, w / 2 + 9, h - 57); cairo_line_to(cr, w / 2, h - 56); cairo_close_path(cr);
        Fuente(cr, {255, 150, 40}); cairo_fill(cr);
        RectRedondo(cr, w / 2 - 11, h - 53, 22, 5, 2.5); Fuente(cr, {240, 80, 100}); cairo_fill(cr);
        // The buttons sit at h - 44 and h - 36, on the middle ball.
        for (double y : {h - 44.0, h - 36.0}) { cairo_arc(cr, w / 2, y, 1.6, 0, 2 * M_PI); Fuente(cr, {70, 60, 90}); cairo_fill(cr); }
    }));
    add(28, 62, 92, [](cairo_t* cr, double w, double h) { PinoAncho(cr, w / 2, h - 1, w, AltoJuntoAlCamino(h, 18), {50, 140, 110}, true); });
    add(29, 42, 52, [](cairo_t* cr, double w, double h) {
        // Three lines through (w/2, 24) at 0°, 60° and 120°, each 36 long, make six arms of length
        // 18.
        for (int i = 0; i < 3; ++i) {
            double a = i * M_PI / 3;
            cairo_move_to(cr, w / 2 + std::cos(a) * 18, 24 + std::sin(a) * 18);
            cairo_line_to(cr, w / 2 - std::cos(a) * 18, 24 - std::sin(a) * 18);
        }
        cairo_set_line_width(cr, 3.2); Fuente(cr, {120, 170, 240}); cairo_stroke(cr);
        for (int i = 0; i < 6; ++i) {
            double a = i * M_PI / 3;
            double x = w / 2 + std::cos(a) * 12, y = 24 + std::sin(a) * 12;
            // Each V has its apex on the arm, 12 from the centre, with sides ±0.8 rad off the
            // outward direction, 5 long.
            cairo_move_to(cr, x + std::cos(a + 0.8) * 5, y + std::sin(a + 0.8) * 5); cairo_line_to(cr, x, y);
            cairo_line_to(cr, x + std::cos(a - 0.8) * 5, y + std::sin(a - 0.8) * 5);
        }
        cairo_set_line_width(cr, 2); Fuente(cr, {200, 230, 255}); cairo_stroke(cr);
        // The stalk starts at 42, where the lowest arm ends (24 + 18), and runs down to the
        // bottom.
        cairo_move_to(cr, w / 2, 42); cairo_line_to(cr, w / 2, h - 1); cairo_set_line_width(cr, 1.5); Fuente(cr, {150, 190, 250}); cairo_stroke(cr);
    });
    add(34, 62, 38, [](cairo_t* cr, double w, double h) {
        Roca(cr, 2, h - 1, w - 4, h - 4, {170, 176, 200});
        // The white cap is laid over the top of the rock.
        cairo_move_to(cr, 6, h - 20); cairo_curve_to(cr, 10, 4, 50, 2, 57, h - 20);
        cairo_curve_to(cr, 40, h - 26, 24, h - 16, 6, h - 20); cairo_close_path(cr);
        Fuente(cr, {252, 252, 255}); cairo_fill(cr);
    });
    add(35, 82, 52, [](cairo_t* cr, double w, double h) {
        // The arc starts at angle π, which is exactly (3, h - 1), so the move_to adds no stray
        // segment.
        cairo_move_to(cr, 3, h - 1); cairo_arc(cr, w / 2, h - 1, w / 2 - 3, M_PI, 2 * M_PI); cairo_close_path(cr);
        Borde(cr, {140, 160, 220}, 1.5); RellenarDegradado(cr, 0, h, {255, 255, 255}, {206, 220, 255});
        // Block rings at radius (w/2 - 3)·i/4 + 8. For w = 82 that is 17.5, 27 and 36.5.
        for (int i = 1; i < 4; ++i) { cairo_arc(cr, w / 2, h - 1, (w / 2 - 3) * i / 4.0 + 8, M_PI + 0.1, 2 * M_PI - 0.1); }
        cairo_set_line_width(cr, 0.9); Fuente(cr, {180, 196, 240}); cairo_stroke(cr);
        // The door is an arch of radius 11 centred 12 above the ground, with straight sides down
        // to h - 1.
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
        // Snow is laid on the top of the bush.
        Matorral(cr, 2, h - 1, w - 4, h - 3, {70, 150, 120});
        cairo_move_to(cr, 8, h - 22); cairo_curve_to(cr, 14, 2, 48, 2, 54, h - 22); cairo_curve_to(cr, 40, h - 28, 24, h - 18, 8, h - 22);
        cairo_close_path(cr); Fuente(cr, {252, 252, 255}); cairo_fill(cr);
    });
    add(69, 46, 38, [](cairo_t* cr, double w, double h) {
        // The block starts 6 down, and its gradient runs from there to the bottom.
        RectRedondo(cr, 3, 6, w - 6, h - 7, 5); Borde(cr, {90, 150, 220}, 1.4);
        RellenarDegradado(cr, 6, h, {230, 250, 255}, {150, 210, 250});
        cairo_move_to(cr, 10, 12); cairo_line_to(cr, 18, 12); cairo_move_to(cr, 10, 16); cairo_line_to(cr, 14, 16);
        cairo_set_line_width(cr, 2); Fuente(cr, {255, 255, 255}); cairo_stroke(cr);
    });
    // The colours are copied into the lambda, which outlives this function in v.
    const Color gemas[3] = {{250, 120, 200}, {120, 200, 255}, {190, 140, 255}};
    add(70, 52, 52, [gemas](cairo_t* cr, double w, double h) {
        int i = 0;
        // Each tuple is (centre x, height, width). The tallest crystal comes last, so it stands in
        // front of the two beside it. i follows the same order to pick the colour.
        for (auto [x, alto, ancho] : {std::tuple{12.0, 28.0, 12.0}, {38.0, 32.0, 12.0}, {25.0, 46.0, 16.0}}) {
            Color c = gemas[i++];
            // The sides are straight to 75% of the height, then meet at the point on top.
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
        // The stem stops at 20, under the petal ring around (w/2, 17), so the petals hide its end.
        Tallo(cr, w / 2, h - 1, w / 2, 20);
        const Color arco[6] = {{250, 90, 100}, {255, 170, 60}, {255, 230, 80}, {100, 210, 110}, {90, 170, 250}, {180, 120, 240}};
        for (int i = 0; i < 6; ++i) {
            // Six petals every 60°, starting straight up, 8 from the centre. Each is stroked and
            // filled alone, so each one overlaps the one before.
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
        // Two sparkles are placed on the drift.
        for (double x : {18.0, 44.0}) Destello(cr, x, 14, 3, {190, 220, 255});
    });
    add(74, 62, 32, [](cairo_t* cr, double w, double h) {
        // The runner runs along h - 4 and curls up and back at the right end.
        cairo_move_to(cr, 4, h - 4); cairo_line_to(cr, 52, h - 4); cairo_curve_to(cr, 60, h - 4, 60, h - 14, 54, h - 14);
        cairo_set_line_width(cr, 2.4); Fuente(cr, {140, 150, 176}); cairo_stroke(cr);
        RectRedondo(cr, 6, 8, 46, 12, 3); Borde(cr, {140, 40, 50}, 1.4); RellenarDegradado(cr, 8, 20, {255, 120, 120}, {220, 60, 70});
        // The struts join the seat's lower edge at y 20 to the runner at h - 4.
        for (double x : {14.0, 44.0}) { cairo_move_to(cr, x, 20); cairo_line_to(cr, x, h - 4); }
        cairo_set_line_width(cr, 2); Fuente(cr, {140, 40, 50}); cairo_stroke(cr);
    });
}

}  // namespace dg::deco
