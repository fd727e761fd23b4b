// The path tiles: eight designs of seven stones each, and the meeting-point mark.
#include "DecoradosComun.h"

#include <algorithm>
#include <cmath>

namespace dg::deco {

// Builds one 50×40 tile. The seed diseno * 10 + variante makes each (design, variant) pair come
// out the same on every run: design 3, variant 2 seeds 32. Any design number other than 1 to 7
// falls to the ice tile.
Imagen Baldosa(int diseno, int variante) {
    Lienzo lz(50, 40, 4);
    cairo_t* cr = lz.cr();
    Azar az(static_cast<uint32_t>(diseno * 10 + variante));
    // Each call draws a fresh number from az and lightens c towards white by 0 to 18 %. So the
    // order of the draws decides every stone's shade, and adding a draw early changes all the
    // stones after it.
    auto tono = [&](Color c) { return Mezclar(c, {255, 255, 255}, az.Entre(0, 0.18)); };
    switch (diseno) {
    case 1: {  // cobblestones
        // Four cobbles in a 2×2 grid: i % 2 picks the column (x 4 or 26) and i / 2 the row (y 6 or
        // 20), each nudged up to 2 pixels sideways and 1 up or down. The farthest right ends at 26
        // + 2 + 20 = 48, inside the 50-pixel tile.
        for (int i = 0; i < 4; ++i) {
            double x = 4 + (i % 2) * 22 + az.Entre(-2, 2), y = 6 + (i / 2) * 14 + az.Entre(-1, 1);
            RectRedondo(cr, x, y, 20, 12, 6);
            Borde(cr, {130, 120, 110}, 1.3);
            RellenarDegradado(cr, y, y + 12, Aclarar(tono({200, 190, 176}), 0.3), tono({190, 176, 160}));
        }
        break;
    }
    case 2: {  // wooden planks
        // Three planks at x 3, 18 and 33, each 13 wide, so the last ends at 46. Each top drops by
        // up to 2 pixels at random, while the shading keeps the fixed rows 4 to 36. Two nail heads
        // sit at rows 10 and 30.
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
        // Hexagons of radius 8 at x 10, 25 and 40, the middle one 12 pixels lower. After
        // cairo_new_sub_path there is no current point, so the first cairo_line_to starts the
        // outline at the k = 0 corner.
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
            // For i = 2, x = 34 and w = 18 would end at 52; the clamp moves x to 29.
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
                // Odd rows start 8 pixels to the left, so the joints are staggered. Row 1's first
                // brick at x = -6 is pulled to 1, and w is cut so no brick passes x = 48: in row 0
                // the brick at 34 is 14 wide instead of 15.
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
        // A diamond spanning x 4 to 46 and y 4 to 36, crossed by two thin white lines through its
        // middle, with a sparkle placed at random between x 18 and 32.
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

// A 28×40 mark. The ring's 3-pixel stroke about radii 12.5 and 17.5 reaches x 0 to 28, the full
// width, and y 1 to 39.
Imagen MarcaEncuentro() {
    Lienzo lz(28, 40, 4);
    cairo_t* cr = lz.cr();
    // A heart with a golden ring: where the two fairies meet.
    Elipse(cr, 14, 20, 12.5, 17.5);
    cairo_set_line_width(cr, 3);
    Fuente(cr, {255, 206, 60});
    cairo_stroke(cr);
    // The heart is two mirrored curves from its point at (14, 29) up to the dip at (14, 15).
    cairo_move_to(cr, 14, 29);
    cairo_curve_to(cr, 2, 21, 6, 9, 14, 15);
    cairo_curve_to(cr, 22, 9, 26, 21, 14, 29);
    cairo_close_path(cr);
    Borde(cr, {180, 50, 100}, 1.5);
    RellenarDegradado(cr, 11, 29, {255, 160, 200}, {240, 80, 140});
    Destello(cr, 10, 16, 2.5, {255, 255, 255});
    return lz.Terminar(true);
}

}  // namespace dg::deco
