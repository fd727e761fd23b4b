// Pictures of the screens: the game title, the maker's and designer's intro pictures, the
// intro background and squares, the stars (the recolourable end-screen star and the five
// bonus stars), the level-finished and level-lost titles, the progress map with its dots,
// and the help screen's path strip and mouse.
#include "Figuras.h"
#include "Generadores.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace dg {

namespace {

const std::string GUI = "Data/Image/GUI/";
const std::string JUEGO = "Data/Image/Game/";

const Color kMorado{112, 74, 168};

Imagen FondoLogo() {
    const Color base{246, 240, 255};
    // The opaque base covers every subpixel from the start, so the keyed reduction has no
    // uncovered area to turn into key; the picture is a full tile.
    Lienzo lz(400, 300, 2, &base);
    cairo_t* cr = lz.cr();
    // A seamless tile: every shape is drawn again shifted by the tile size, so the copies
    // side by side join without a seam.
    Azar az(11);
    // Each Cosa holds a centre, a size and which of the three shapes it becomes. With i % 3, the
    // 26 entries give nine rounded stars, nine dots and eight twinkles.
    struct Cosa { double x, y, r; int tipo; };
    std::vector<Cosa> cosas;
    // Each Entre call takes the next number of the seed-11 sequence, so changing the count or the
    // order of these calls moves every later shape.
    for (int i = 0; i < 26; ++i) cosas.push_back({az.Entre(0, 400), az.Entre(0, 300), az.Entre(5, 12), i % 3});
    const Color tonos[3] = {{212, 196, 255}, {255, 204, 226}, {190, 222, 255}};
    for (const Cosa& c : cosas)
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) {
                // Each shape is drawn at all nine offsets of the tile size. For example, a star at
                // x = 395 with r = 12 reaches x = 407, and its copy at dx = -1 sits at x = -5 and
                // covers columns 0..7 on the left, matching what the right edge cut off.
                double x = c.x + dx * 400, y = c.y + dy * 300;
                if (c.tipo == 0) {
                    EstrellaRedonda(cr, x, y, c.r, c.r * 0.5, 0.2);
                    Fuente(cr, tonos[0]);
                    cairo_fill(cr);
                } else if (c.tipo == 1) {
                    cairo_arc(cr, x, y, c.r * 0.6, 0, 2 * M_PI);
                    Fuente(cr, tonos[1]);
                    cairo_fill(cr);
                } else {
                    Destello(cr, x, y, c.r, tonos[2]);
                }
            }
    return lz.Terminar(true);
}

Imagen Cuadrado(Color c) {
    Lienzo lz(50, 50, 4);
    cairo_t* cr = lz.cr();
    // The dark rim and the lighter body use insets of 1 and 3 with radii 11 and 9. The radius
    // shrinks by the same 2 as the inset, so the rim stays 2 px wide round the corners as well as
    // along the sides.
    RectRedondo(cr, 1, 1, 48, 48, 11);
    Fuente(cr, Oscurecer(c, 0.35));
    cairo_fill(cr);
    RectRedondo(cr, 3, 3, 44, 44, 9);
    RellenarDegradado(cr, 3, 47, Aclarar(c, 0.5), c);
    // A half-transparent white bar near the top gives the gloss. It is drawn over the gradient
    // before the star, so the star sits on top of it.
    RectRedondo(cr, 7, 5, 36, 10, 5);
    Fuente(cr, {255, 255, 255}, 0.45);
    cairo_fill(cr);
    EstrellaRedonda(cr, 25, 27, 14, 6.5, 0.2);
    cairo_set_line_width(cr, 1.5);
    Fuente(cr, {255, 255, 255});
    // The stroke is laid down first and the fill then covers its inner half, so only 0.75 px of
    // the white outline shows outside the star.
    cairo_stroke_preserve(cr);
    Fuente(cr, Aclarar(c, 0.75));
    cairo_fill(cr);
    return lz.Terminar(true);
}

// A plain caption in the playful face: dark outline, light gradient.
Imagen Rotulo(int w, int h, const std::string& texto, double tam, Color arriba, Color abajo) {
    Lienzo lz(w, h, 3);
    cairo_t* cr = lz.cr();
    // A baseline of h/2 + 0.35·tam roughly centres the capitals vertically. For "presents" (170 ×
    // 50, tam 34), that gives a baseline at 36.9, an outline of 3.06 and at most 166 px of width,
    // leaving 2 px each side.
    TextoTitulo(cr, texto, w / 2.0, h * 0.5 + tam * 0.35, tam, arriba, abajo, kMorado, tam * 0.09, w - 4);
    return lz.Terminar(true);
}

Imagen TituloJuego() {
    Lienzo lz(340, 300, 2);
    cairo_t* cr = lz.cr();
    // A rainbow behind the name, a fairy sitting on its end, stars all round.
    const Color arco[7] = {{250, 100, 110}, {255, 170, 70}, {255, 226, 80}, {110, 210, 110},
                           {80, 190, 240}, {120, 120, 240}, {190, 110, 230}};
    for (int i = 0; i < 7; ++i) {
        // The arcs share the centre (170, 200) and run from 1.02π to 1.98π, which is the upper
        // half because Cairo's y axis points down. Radii step by 9 from 150 to 96.
        cairo_arc(cr, 170, 200, 150 - i * 9, M_PI * 1.02, M_PI * 1.98);
        // A line width of 9.5 is half a pixel wider than the radius step, so neighbouring bands
        // overlap and no key-coloured gap opens between them.
        cairo_set_line_width(cr, 9.5);
        Fuente(cr, arco[i]);
        cairo_stroke(cr);
    }
    // A cloud over each foot of the rainbow, wholly inside the picture.
    for (double x : {47.0, 293.0}) Nube(cr, x - 43, 162, 86, 52);
    TextoTitulo(cr, "Fennowick", 170, 182, 68, {255, 250, 190}, {255, 170, 40}, kMorado, 6, 330);
    ElegirLetra(cr, Letra::Jugueton, 22);
    TextoTitulo(cr, "a fairy matching game", 170, 236, 24, {255, 255, 255}, {214, 226, 255}, kMorado, 3, 300);
    Azar az(9);
    for (int i = 0; i < 14; ++i) {
        // There are fourteen angles spread evenly from 1.05π to 1.95π, just outside the outer
        // band. The radius jitters between 162 and 176.
        double a = M_PI * (1.05 + 0.9 * i / 13.0);
        double r = 166 + az.Entre(-4, 10);
        const double tam = az.Entre(5.5, 8);
        // Twinkles stay whole inside the picture.
        const double x = std::clamp(170 + std::cos(a) * r, tam + 2, 338 - tam);
        Destello(cr, x, 200 + std::sin(a) * r, tam, {255, 236, 120});
    }
    // Save and restore keep the fairy's translate and scale from leaking into the corner stars
    // drawn after it.
    cairo_save(cr);
    cairo_translate(cr, 238, 4);
    cairo_scale(cr, 1.05, 1.05);
    FiguraHada(cr, {255, 150, 200}, {255, 206, 230}, {220, 90, 150}, 1);
    cairo_restore(cr);
    for (auto [x, y] : {std::pair{40.0, 260.0}, {300.0, 262.0}, {170.0, 284.0}}) {
        EstrellaRedonda(cr, x, y, 12, 5.5, 0.2);
        cairo_set_line_width(cr, 2);
        Fuente(cr, {200, 130, 20});
        cairo_stroke_preserve(cr);
        Fuente(cr, {255, 226, 70});
        cairo_fill(cr);
    }
    return lz.Terminar(true);
}

Imagen TituloMarca() {
    Lienzo lz(380, 200, 2);
    cairo_t* cr = lz.cr();
    // A width limit of 370 on a 380-wide canvas leaves 5 px on each side for both lines. The
    // twinkles at x = 30 and x = 350 are symmetric about the centre, 190.
    TextoTitulo(cr, "QUENORLI", 190, 100, 70, {200, 230, 255}, {90, 140, 250}, {40, 50, 130}, 6, 370);
    TextoTitulo(cr, "magical games for everyone", 190, 150, 22, {255, 250, 200}, {255, 200, 90}, kMorado, 3, 370);
    for (double x : {30.0, 350.0}) Destello(cr, x, 60, 12, {255, 220, 90});
    return lz.Terminar(true);
}

Imagen LogoMarca() {
    Lienzo lz(190, 300, 2);
    cairo_t* cr = lz.cr();
    // A round badge with QUENORLI inside and a ribbon below.
    cairo_arc(cr, 95, 120, 92, 0, 2 * M_PI);
    Fuente(cr, {70, 60, 150});
    cairo_fill(cr);
    cairo_arc(cr, 95, 120, 86, 0, 2 * M_PI);
    cairo_pattern_t* p = DegradadoRadial(80, 90, 120, {236, 244, 255}, {150, 190, 255});
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    for (int i = 0; i < 12; ++i) {
        double a = i * M_PI / 6;
        // Twelve twinkles, one every 30°, ring the badge at radius 76, inside the 86 edge.
        Destello(cr, 95 + std::cos(a) * 76, 120 + std::sin(a) * 76, 4, {255, 255, 255});
    }
    cairo_save(cr);
    cairo_arc(cr, 95, 120, 86, 0, 2 * M_PI);
    // The clip to the inner disc keeps the figure off the ring and outside the badge.
    cairo_clip(cr);
    // A translate of 95 - 87·0.82 maps the figure's x = 87 onto the badge centre x = 95 after the
    // 0.82 scale.
    cairo_translate(cr, 95 - 87 * 0.82, 38);
    cairo_scale(cr, 0.82, 0.82);
    FiguraQuenorli(cr);
    cairo_restore(cr);
    // The ribbon is a band from x = 10 to x = 180 and y = 222 to y = 258, with V notches cut to x
    // = 18 and x = 172 at the middle height 240.
    cairo_move_to(cr, 10, 222);
    cairo_line_to(cr, 180, 222);
    cairo_line_to(cr, 172, 240);
    cairo_line_to(cr, 180, 258);
    cairo_line_to(cr, 10, 258);
    cairo_line_to(cr, 18, 240);
    cairo_close_path(cr);
    cairo_set_line_width(cr, 3);
    Fuente(cr, {170, 40, 90});
    cairo_stroke_preserve(cr);
    RellenarDegradado(cr, 222, 258, {255, 140, 180}, {230, 70, 130});
    ElegirLetra(cr, Letra::Negrita, 20);
    // TextoCentrado only builds the path, so the fill that follows paints it. The baseline at 248
    // puts the letters inside the 222..258 band.
    TextoCentrado(cr, "QUENORLI", 95, 248);
    Fuente(cr, {255, 255, 255});
    cairo_fill(cr);
    ElegirLetra(cr, Letra::Jugueton, 15);
    TextoCentrado(cr, "games", 95, 284);
    Fuente(cr, kMorado);
    cairo_fill(cr);
    return lz.Terminar(true);
}

Imagen Disenador() {
    Lienzo lz(170, 180, 3);
    cairo_t* cr = lz.cr();
    TextoTitulo(cr, "a game by", 85, 24, 18, {255, 255, 255}, {214, 226, 255}, kMorado, 2.5, 166);
    // A pencil with a star, the designer's sign.
    cairo_save(cr);
    // The pencil is drawn in a frame turned by -0.6 rad about (85, 82), so it rises to the right.
    // Its body spans x -40..22, the wood tip 22..42, the lead 36..42 and the eraser -46..-37.
    cairo_translate(cr, 85, 82);
    cairo_rotate(cr, -0.6);
    RectRedondo(cr, -40, -9, 62, 18, 4);
    cairo_set_line_width(cr, 2);
    Fuente(cr, {150, 90, 20});
    cairo_stroke_preserve(cr);
    // The gradient's y range of -9..9 is in the turned frame and matches the body's 18 px height,
    // so the shading runs across the pencil rather than down the screen.
    RellenarDegradado(cr, -9, 9, {255, 224, 110}, {250, 176, 40});
    cairo_move_to(cr, 22, -9);
    cairo_line_to(cr, 42, 0);
    cairo_line_to(cr, 22, 9);
    cairo_close_path(cr);
    Fuente(cr, {150, 90, 20});
    cairo_stroke_preserve(cr);
    Fuente(cr, {250, 220, 180});
    cairo_fill(cr);
    cairo_move_to(cr, 36, -3);
    cairo_line_to(cr, 42, 0);
    cairo_line_to(cr, 36, 3);
    cairo_close_path(cr);
    Fuente(cr, {80, 60, 90});
    cairo_fill(cr);
    // The eraser is drawn last, so it covers the body's left end and its outline.
    RectRedondo(cr, -46, -9, 9, 18, 3);
    Fuente(cr, {255, 140, 170});
    cairo_fill(cr);
    cairo_restore(cr);
    EstrellaRedonda(cr, 128, 48, 15, 7, 0.2);
    cairo_set_line_width(cr, 2);
    Fuente(cr, {200, 130, 20});
    cairo_stroke_preserve(cr);
    Fuente(cr, {255, 226, 70});
    cairo_fill(cr);
    TextoTitulo(cr, "KestoVarlun", 85, 148, 30, {200, 255, 220}, {60, 200, 130}, {30, 100, 80}, 3.5, 166);
    TextoTitulo(cr, "game design", 85, 170, 15, {255, 255, 255}, {226, 226, 255}, kMorado, 2, 166);
    return lz.Terminar(true);
}

// The lower caption of the designer's intro: "created by" and the creator's signature,
// slanted as if written by hand, underlined with a golden swash that ends in a star.
Imagen CreadoPor() {
    Lienzo lz(170, 90, 3);
    cairo_t* cr = lz.cr();
    TextoTitulo(cr, "created by", 85, 22, 20, {255, 255, 255}, {214, 226, 255}, kMorado, 2.5, 150);
    cairo_save(cr);
    cairo_translate(cr, 85, 56);
    cairo_matrix_t inclinada;
    // This matrix maps x to x - 0.22y. Points above the baseline (negative y) slide right, which
    // gives a handwritten slant; a point 20 px up moves 4.4 px. Text is placed at the origin after
    // the translate, so the baseline itself does not move.
    cairo_matrix_init(&inclinada, 1, 0, -0.22, 1, 0, 0);
    cairo_transform(cr, &inclinada);
    TextoTitulo(cr, "Ada Fernhollow", 0, 0, 27, {255, 236, 246}, {236, 120, 186}, {128, 40, 110}, 3.2, 158);
    cairo_restore(cr);
    // The swash under the name.
    cairo_move_to(cr, 14, 72);
    // The same curve is stroked twice: a 5 px dark line, then a 2.6 px gold line on top. This
    // leaves a thin dark edge on each side. The star at (152, 68) caps the curve's end point (146,
    // 68).
    cairo_curve_to(cr, 50, 64, 96, 82, 146, 68);
    cairo_set_line_width(cr, 5);
    Fuente(cr, {150, 96, 20});
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 2.6);
    Fuente(cr, {255, 214, 80});
    cairo_stroke(cr);
    EstrellaRedonda(cr, 152, 68, 11, 5, 0.2);
    cairo_set_line_width(cr, 2);
    Fuente(cr, {200, 130, 20});
    cairo_stroke_preserve(cr);
    Fuente(cr, {255, 226, 70});
    cairo_fill(cr);
    Destello(cr, 10, 60, 5, {255, 236, 120});
    return lz.Terminar(true);
}

// The end-screen star: body pure black (the game paints it), a light rim and a shine.
void CuerpoEstrella(cairo_t* cr, bool marcador, Color cuerpo) {
    // cairo_stroke consumes the path, so the star is built again for the fill. The fill covers the
    // inner half of the 3 px stroke, leaving a 1.5 px light rim. With an outer radius of 25, the
    // rim reaches x = 0..53, the full canvas width.
    EstrellaRedonda(cr, 26.5, 28.5, 25, 11.5, 0.16);
    cairo_set_line_width(cr, 3);
    Fuente(cr, {250, 248, 236});
    cairo_stroke(cr);
    EstrellaRedonda(cr, 26.5, 28.5, 25, 11.5, 0.16);
    // Marcador turns anti-aliasing off so every body pixel is exactly pure black. SinMarcador
    // turns it back on before the shine, which is drawn anti-aliased. The cuerpo colour is used
    // only when marcador is false.
    if (marcador) Marcador(cr, NEGRO_PURO); else Fuente(cr, cuerpo);
    cairo_fill(cr);
    SinMarcador(cr);
    Elipse(cr, 19, 20, 4, 2.6);
    Fuente(cr, {255, 255, 255});
    cairo_fill(cr);
    cairo_arc(cr, 14.5, 25, 1.6, 0, 2 * M_PI);
    cairo_fill(cr);
}

Imagen EstrellaFinal() {
    Lienzo lz(53, 55, 4);
    CuerpoEstrella(lz.cr(), true, {});
    // NEGRO_PURO is passed as a marker so the reduction keeps the body exact instead of nudging it
    // away from black.
    return lz.Terminar(true, {NEGRO_PURO});
}

// The bonus stars: a golden star with the sign of its bonus.
Imagen EstrellaBonus(int tipo) {
    Lienzo lz(53, 55, 4);
    cairo_t* cr = lz.cr();
    // Type 2 is the white star, type 1 the pale blue slow star, and every other value is golden.
    Color cuerpo = tipo == 2 ? Color{246, 246, 255} : tipo == 1 ? Color{130, 210, 255} : Color{255, 214, 60};
    for (int i = 0; i < 5; ++i) {
        // The angles are -54° + 72°·i, halfway between the star's points, so each twinkle sits in
        // a notch. The twinkles are drawn before the star, so its body covers their inner rays.
        double a = (-90 + 36 + i * 72) * M_PI / 180;
        // A twinkle between two points: a round core with short rays, solid enough to read
        // as one sparkle rather than loose pixels.
        const double x = 26.5 + std::cos(a) * 21, y = 28.5 + std::sin(a) * 21;
        Destello(cr, x, y, 5, {255, 250, 200});
        cairo_arc(cr, x, y, 1.6, 0, 2 * M_PI);
        Fuente(cr, {255, 250, 200});
        cairo_fill(cr);
    }
    EstrellaRedonda(cr, 26.5, 28.5, 24.5, 11.5, 0.16);
    cairo_set_line_width(cr, 2.4);
    Fuente(cr, tipo == 2 ? Color{150, 150, 200} : tipo == 1 ? Color{40, 110, 200} : Color{190, 120, 10});
    cairo_stroke_preserve(cr);
    cairo_pattern_t* p = DegradadoRadial(22, 22, 28, Aclarar(cuerpo, 0.7), cuerpo);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    if (tipo == 1) {
        // A little clock: time slows down.
        cairo_arc(cr, 26.5, 30, 9, 0, 2 * M_PI);
        cairo_set_line_width(cr, 1.6);
        Fuente(cr, {40, 90, 170});
        cairo_stroke_preserve(cr);
        Fuente(cr, {255, 255, 255});
        cairo_fill(cr);
        cairo_move_to(cr, 26.5, 30); cairo_line_to(cr, 26.5, 24);
        cairo_move_to(cr, 26.5, 30); cairo_line_to(cr, 31, 31.5);
        Fuente(cr, {40, 90, 170});
        cairo_stroke(cr);
    } else if (tipo == 2) {
        // A white fairy wand: everyone turns white.
        cairo_move_to(cr, 18, 38); cairo_line_to(cr, 30, 26);
        cairo_set_line_width(cr, 2.2);
        Fuente(cr, {150, 110, 200});
        cairo_stroke(cr);
        Destello(cr, 31.5, 24.5, 8, {200, 170, 255});
        Destello(cr, 31.5, 24.5, 4.5, {255, 255, 255});
    } else {
        // Types 11 to 13 give one to three gems.
        int n = tipo - 10;
        const Color gemas[3] = {{90, 220, 250}, {250, 120, 200}, {140, 240, 140}};
        for (int i = 0; i < n; ++i) {
            // Gems are spaced 9.5 apart and centred on 26.5. For example, n = 2 gives x = 21.75
            // and 31.25. With three gems, the middle one is raised 3 px.
            double x = 26.5 + (i - (n - 1) / 2.0) * 9.5, y = 31 - (n == 3 && i == 1 ? 3 : 0);
            // Each gem is a pentagon with a flat top, slanted shoulders and a point at y + 5.
            cairo_move_to(cr, x - 5, y - 2); cairo_line_to(cr, x - 3, y - 5); cairo_line_to(cr, x + 3, y - 5);
            cairo_line_to(cr, x + 5, y - 2); cairo_line_to(cr, x, y + 5); cairo_close_path(cr);
            cairo_set_line_width(cr, 1);
            Fuente(cr, Oscurecer(gemas[i], 0.5));
            cairo_stroke_preserve(cr);
            RellenarDegradado(cr, y - 5, y + 5, Aclarar(gemas[i], 0.6), gemas[i]);
        }
    }
    Elipse(cr, 19, 19, 3.5, 2.2);
    Fuente(cr, {255, 255, 255}, 0.9);
    cairo_fill(cr);
    return lz.Terminar(true);
}

Imagen TituloNivel(bool ganado) {
    Lienzo lz(600, 200, 2);
    cairo_t* cr = lz.cr();
    if (ganado) {
        for (int i = 0; i < 12; ++i) {
            // Twelve stars are placed at even steps from π to 2π on the upper half of an ellipse
            // centred at (300, 150) with radii 250 and 120. They run from (50, 150) through a top
            // at y = 30 to (550, 150), alternating large and small.
            double a = M_PI * (1.0 + i / 11.0);
            double x = 300 + std::cos(a) * 250, y = 150 + std::sin(a) * 120;
            EstrellaRedonda(cr, x, y, i % 2 ? 12 : 17, i % 2 ? 5.5 : 8, 0.2);
            cairo_set_line_width(cr, 2);
            Fuente(cr, {200, 130, 20});
            cairo_stroke_preserve(cr);
            Fuente(cr, {255, 226, 70});
            cairo_fill(cr);
        }
        TextoTitulo(cr, "Well done!", 300, 128, 84, {255, 252, 190}, {255, 160, 40}, kMorado, 7, 500);
        TextoTitulo(cr, "the fairies are happy again", 300, 180, 26, {255, 255, 255}, {214, 240, 255}, kMorado, 3, 500);
    } else {
        Nube(cr, 60, 20, 130, 60);
        Nube(cr, 420, 14, 120, 56);
        for (int i = 0; i < 10; ++i) {
            // Ten drops hang under the left cloud, with x stepping by 10 plus a 0..8 jitter and y
            // varying over 0..27. Each drop is mirrored 360 px to the right and 6 px higher, under
            // the other cloud.
            double x = 90 + i * 10 + (i % 3) * 4, y = 86 + (i % 4) * 9;
            cairo_move_to(cr, x, y);
            // The curve starts and ends at the same point with both controls below it, which
            // closes a teardrop whose tip points up.
            cairo_curve_to(cr, x - 3, y + 6, x + 3, y + 6, x, y);
            Fuente(cr, {130, 190, 250});
            cairo_fill(cr);
            cairo_move_to(cr, x + 360, y - 6);
            cairo_curve_to(cr, x + 357, y, x + 363, y, x + 360, y - 6);
            cairo_fill(cr);
        }
        TextoTitulo(cr, "Oh, no!", 300, 112, 84, {220, 236, 255}, {100, 150, 240}, {40, 50, 130}, 7, 440);
        TextoTitulo(cr, "let's try that level again", 300, 168, 28, {255, 255, 255}, {226, 226, 255}, kMorado, 3, 500);
    }
    return lz.Terminar(true);
}

// --- progress map ---

// The dots of the 75 levels, as the map places them.
const int kPuntos[15][5][2] = {
    {{86, 499}, {70, 482}, {59, 460}, {68, 437}, {86, 420}},      {{103, 407}, {124, 391}, {138, 365}, {126, 340}, {106, 326}},
    {{85, 319}, {65, 304}, {48, 287}, {41, 261}, {49, 238}},      {{62, 221}, {78, 205}, {97, 193}, {118, 189}, {137, 189}},
    {{156, 195}, {174, 202}, {198, 205}, {219, 206}, {244, 199}}, {{265, 191}, {290, 184}, {313, 185}, {334, 190}, {349, 202}},
    {{362, 220}, {371, 236}, {378, 256}, {380, 276}, {383, 293}}, {{389, 313}, {399, 328}, {409, 345}, {420, 357}, {434, 368}},
    {{447, 378}, {464, 389}, {489, 397}, {513, 402}, {537, 402}}, {{558, 401}, {583, 400}, {605, 398}, {629, 392}, {648, 382}},
    {{670, 368}, {688, 352}, {700, 335}, {710, 314}, {716, 292}}, {{714, 270}, {712, 251}, {708, 232}, {700, 215}, {691, 201}},
    {{675, 192}, {648, 190}, {620, 190}, {596, 187}, {570, 182}}, {{559, 163}, {579, 147}, {599, 135}, {619, 118}, {633, 99}},
    {{625, 81}, {604, 80}, {582, 82}, {559, 86}, {535, 90}},
};

void Mancha(cairo_t* cr, double x, double y, double rx, double ry, Color c) {
    // The radial pattern is a unit circle. The matrix first subtracts (x, y) and then divides by
    // rx and ry, so user space maps onto an ellipse of radii rx and ry centred at (x, y).
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_matrix_t m;
    cairo_matrix_init_scale(&m, 1 / rx, 1 / ry);
    cairo_matrix_translate(&m, -x, -y);
    cairo_pattern_set_matrix(p, &m);
    // The colour is opaque at the centre, 0.9 at 60% of the radius, and transparent at the rim.
    // Only the bounding rectangle is filled, and parts of it past the canvas edge are dropped by
    // the surface.
    cairo_pattern_add_color_stop_rgba(p, 0, c.r / 255.0, c.g / 255.0, c.b / 255.0, 1);
    cairo_pattern_add_color_stop_rgba(p, 0.6, c.r / 255.0, c.g / 255.0, c.b / 255.0, 0.9);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r / 255.0, c.g / 255.0, c.b / 255.0, 0);
    cairo_set_source(cr, p);
    cairo_rectangle(cr, x - rx, y - ry, rx * 2, ry * 2);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

Imagen Mapa() {
    const Color tierra{150, 220, 130};
    Lienzo lz(800, 600, 2, &tierra);
    cairo_t* cr = lz.cr();
    // Regions of the fifteen episodes, as soft patches of colour.
    Mancha(cr, 400, 300, 520, 380, {160, 226, 140});
    Mancha(cr, 660, 120, 240, 150, {236, 244, 255});   // snow
    Mancha(cr, 590, 60, 150, 70, {250, 236, 255});     // rainbow spring
    Mancha(cr, 690, 320, 150, 120, {190, 200, 170});   // mountain
    Mancha(cr, 400, 300, 90, 110, {100, 160, 120});    // dark tree's home
    Mancha(cr, 200, 190, 120, 70, {110, 196, 120});    // forest
    Mancha(cr, 300, 190, 80, 60, {190, 236, 120});     // meadow
    Mancha(cr, 500, 400, 110, 60, {190, 236, 120});    // meadow
    // The sea along the left edge and the sandy beaches.
    cairo_move_to(cr, 0, 600);
    cairo_line_to(cr, 0, 200);
    cairo_curve_to(cr, 30, 240, 10, 300, 22, 350);
    cairo_curve_to(cr, 34, 400, 20, 470, 40, 540);
    cairo_line_to(cr, 60, 600);
    cairo_close_path(cr);
    RellenarDegradado(cr, 200, 600, {120, 200, 250}, {80, 160, 240});
    Mancha(cr, 72, 470, 60, 70, {246, 226, 150});
    Mancha(cr, 60, 280, 50, 70, {246, 226, 150});
    // Mountains and snowy peaks.
    Montana(cr, 600, 380, 120, 90, {170, 150, 190}, false);
    Montana(cr, 690, 340, 110, 110, {160, 140, 190}, true);
    Montana(cr, 730, 250, 90, 70, {170, 160, 210}, true);
    Montana(cr, 620, 170, 110, 100, {190, 200, 240}, true);
    Montana(cr, 700, 150, 100, 110, {180, 190, 236}, true);
    // Trees of the forests.
    Azar az(75);
    for (int i = 0; i < 14; ++i) Arbol(cr, az.Entre(150, 260), az.Entre(160, 250), az.Entre(22, 32), {70, 170, 90}, i % 3 == 0 ? 1 : 0);
    for (int i = 0; i < 10; ++i) Arbol(cr, az.Entre(330, 460), az.Entre(220, 360), az.Entre(24, 34), {100, 80, 150}, 3);
    for (int i = 0; i < 8; ++i) Arbol(cr, az.Entre(660, 760), az.Entre(200, 280), az.Entre(20, 28), {60, 150, 110}, 1);
    for (int i = 0; i < 6; ++i) Arbol(cr, az.Entre(520, 660), az.Entre(120, 180), az.Entre(20, 26), {60, 140, 110}, 4);
    for (int i = 0; i < 30; ++i) {
        const Color fl[3] = {{255, 255, 255}, {255, 150, 190}, {255, 220, 70}};
        Flor(cr, az.Entre(90, 560), az.Entre(300, 520), 3, fl[i % 3], {255, 200, 60});
    }
    // A rainbow over the spring at the end of the trail.
    const Color arco[7] = {{250, 100, 110}, {255, 170, 70}, {255, 226, 80}, {110, 210, 110},
                           {80, 190, 240}, {120, 120, 240}, {190, 110, 230}};
    for (int i = 0; i < 7; ++i) {
        // The map's rainbow has radii 80 down to 50 in steps of 5 with 5 px lines, so the bands
        // meet edge to edge over the spring.
        cairo_arc(cr, 585, 115, 80 - i * 5, M_PI, 2 * M_PI);
        cairo_set_line_width(cr, 5);
        Fuente(cr, arco[i]);
        cairo_stroke(cr);
    }
    Nube(cr, 480, 90, 60, 34);
    Nube(cr, 640, 92, 60, 34);
    Nube(cr, 260, 20, 110, 50);
    Nube(cr, 60, 40, 90, 44);
    // The trail through every level's dot.
    auto camino = [cr]() {
        cairo_new_path(cr);
        cairo_move_to(cr, kPuntos[0][0][0], kPuntos[0][0][1] + 40);
        for (int e = 0; e < 15; ++e)
            for (int l = 0; l < 5; ++l) cairo_line_to(cr, kPuntos[e][l][0], kPuntos[e][l][1]);
    };
    camino();
    cairo_set_line_width(cr, 11);
    Fuente(cr, {176, 140, 90});
    cairo_stroke(cr);
    // An 8 px light stroke over the 11 px brown one leaves a 1.5 px border on each side.
    camino();
    cairo_set_line_width(cr, 8);
    Fuente(cr, {250, 230, 180});
    cairo_stroke(cr);
    camino();
    double guion[] = {2.0, 6.0};
    // The centre line is drawn as 2 px dashes with 6 px gaps. The dash is cleared right after, or
    // the frame and the title outline would be dashed too.
    cairo_set_dash(cr, guion, 2, 0);
    cairo_set_line_width(cr, 2);
    Fuente(cr, {214, 176, 120});
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    // Frame.
    cairo_rectangle(cr, 3, 3, 794, 594);
    cairo_set_line_width(cr, 6);
    Fuente(cr, kMorado);
    cairo_stroke(cr);
    ElegirLetra(cr, Letra::Jugueton, 30);
    TextoTitulo(cr, "The Fairy Lands", 400, 46, 34, {255, 250, 200}, {255, 180, 60}, kMorado, 3.5);
    // The soft patches and the sea are wide, gentle gradients: dithered, as the panel pieces
    // are, they show no rings once the game packs the map into 16 bits.
    Imagen im = lz.Terminar(true);
    // The list holds the key, the three pure primaries and black, so no dithered pixel packs to
    // any of them in 16 bits.
    Tramar565(im, {CLAVE, ROJO_PURO, VERDE_PURO, AZUL_PURO, NEGRO_PURO});
    return im;
}

Imagen PuntoMapa(int tam, bool hecho) {
    Lienzo lz(tam, tam, 4);
    cairo_t* cr = lz.cr();
    // For tam 15, the centre is 7.5 and r is 7, leaving half a pixel for anti-aliasing at the
    // edge. For tam 9, the centre is 4.5 and r is 4.
    double c = tam / 2.0, r = tam / 2.0 - 0.5;
    if (hecho) {
        // The finished star is 0.3 larger than the disc's radius and is shifted 0.4 down.
        EstrellaRedonda(cr, c, c + 0.4, r + 0.3, r * 0.5, 0.15);
        cairo_set_line_width(cr, 1.2);
        Fuente(cr, {176, 110, 14});
        cairo_stroke_preserve(cr);
        Fuente(cr, {255, 220, 60});
        cairo_fill(cr);
    } else {
        cairo_arc(cr, c, c, r, 0, 2 * M_PI);
        Fuente(cr, kMorado);
        cairo_fill(cr);
        // The gradient disc is inset 1.6, which leaves a 1.6 px purple ring. Its highlight sits
        // one pixel up and left of the centre.
        cairo_arc(cr, c, c, r - 1.6, 0, 2 * M_PI);
        cairo_pattern_t* p = DegradadoRadial(c - 1, c - 1, r, {255, 255, 255}, {200, 170, 250});
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    }
    return lz.Terminar(true);
}

// --- help screen ---

Imagen CaminoAyuda() {
    Lienzo lz(280, 130, 3);
    cairo_t* cr = lz.cr();
    // The green panel covers y 40..126. The space above it is left for the trees' crowns and the
    // cloud.
    RectRedondo(cr, 2, 40, 276, 86, 18);
    cairo_set_line_width(cr, 2.5);
    Fuente(cr, {40, 150, 90});
    cairo_stroke_preserve(cr);
    RellenarDegradado(cr, 40, 126, {150, 236, 160}, {70, 200, 130});
    // The path the two fairies stand on (their feet at row 95).
    RectRedondo(cr, 10, 86, 260, 18, 9);
    Fuente(cr, {236, 214, 160});
    cairo_fill(cr);
    for (int i = 0; i < 6; ++i) {
        // The six stepping stones sit at x = 30, 74, … 250, centred on the path's mid row 95.
        Elipse(cr, 30 + i * 44, 95, 14, 5);
        Fuente(cr, {250, 236, 200});
        cairo_fill(cr);
    }
    Arbol(cr, 26, 70, 40, {80, 190, 100}, 0);
    Arbol(cr, 254, 68, 46, {60, 160, 110}, 1);
    Matorral(cr, 100, 80, 40, 26, {90, 200, 100});
    for (double x : {130.0, 160.0, 220.0, 60.0}) Flor(cr, x, 116, 4, {255, 150, 190}, {255, 230, 90});
    Nube(cr, 120, 2, 70, 34);
    return lz.Terminar(true);
}

Imagen RatonAyuda() {
    Lienzo lz(60, 90, 4);
    cairo_t* cr = lz.cr();
    const Color contorno{90, 70, 60};
    // Cable.
    cairo_move_to(cr, 30, 14);
    // The cable leaves the top of the body at (30, 14) and curls up and right to (42, 1), near the
    // top edge.
    cairo_curve_to(cr, 30, 6, 40, 6, 42, 1);
    cairo_set_line_width(cr, 2);
    Fuente(cr, contorno);
    cairo_stroke(cr);
    RectRedondo(cr, 6, 12, 48, 74, 24);
    cairo_set_line_width(cr, 2.4);
    Fuente(cr, contorno);
    cairo_stroke_preserve(cr);
    Fuente(cr, {250, 244, 236});
    cairo_fill(cr);
    // Buttons in the marker colours the game recolours: face and shade of each.
    cairo_save(cr);
    // The clip is inset 1.2, half of the 2.4 outline, so the button colours stop at the outline's
    // inner edge and the outline stays visible.
    RectRedondo(cr, 7.2, 13.2, 45.6, 71.6, 22.8);
    cairo_clip(cr);
    // Each button has a pure face, and a half-intensity shade along its bottom (y 38..43) and its
    // outer side (x 7..11 on the left, 49..53 on the right). All four colours are drawn without
    // anti-aliasing so they stay exact.
    Marcador(cr, VERDE_PURO);
    cairo_rectangle(cr, 7, 13, 22, 30);
    cairo_fill(cr);
    Marcador(cr, {0, 128, 0});
    cairo_rectangle(cr, 7, 38, 22, 5);
    cairo_rectangle(cr, 7, 13, 4, 30);
    cairo_fill(cr);
    Marcador(cr, ROJO_PURO);
    cairo_rectangle(cr, 31, 13, 22, 30);
    cairo_fill(cr);
    Marcador(cr, {128, 0, 0});
    cairo_rectangle(cr, 31, 38, 22, 5);
    cairo_rectangle(cr, 49, 13, 4, 30);
    cairo_fill(cr);
    // Anti-aliasing is restored before the restore, so the divider lines and the highlight are
    // drawn smooth.
    SinMarcador(cr);
    cairo_restore(cr);
    // The divider lines are drawn over the button colours. The vertical one at x = 30 separates
    // the two buttons, and the horizontal one at y = 43.5 closes their lower edge.
    cairo_move_to(cr, 30, 13);
    cairo_line_to(cr, 30, 43);
    cairo_move_to(cr, 7, 43.5);
    cairo_line_to(cr, 53, 43.5);
    cairo_set_line_width(cr, 2);
    Fuente(cr, contorno);
    cairo_stroke(cr);
    // The scroll wheel is centred on x = 30, on the divider between the buttons.
    RectRedondo(cr, 27.5, 20, 5, 12, 2.5);
    Fuente(cr, {200, 190, 180});
    cairo_fill(cr);
    Elipse(cr, 18, 58, 5, 10);
    Fuente(cr, {255, 255, 255}, 0.8);
    cairo_fill(cr);
    // All four button colours are listed as markers, so the reduction leaves them exact while
    // nudging the outline and body colours away from them.
    return lz.Terminar(true, {VERDE_PURO, {0, 128, 0}, ROJO_PURO, {128, 0, 0}});
}

}  // namespace

void GenerarPantallas(Datos& d) {
    // Each picture seeds its own Azar, so the order of these calls does not change any picture.
    // Screen pictures go under GUI, and the bonus stars go under the game directory.
    d.Guardar(GUI + "LogoBack.vki", FondoLogo());
    d.Guardar(GUI + "LogoTitle.vki", TituloMarca());
    d.Guardar(GUI + "MainTitle.vki", TituloJuego());
    d.Guardar(GUI + "IntroQuenorli.vki", LogoMarca());
    d.Guardar(GUI + "IntroPresents.vki", Rotulo(170, 50, "presents", 34, {255, 255, 255}, {214, 226, 255}));
    d.Guardar(GUI + "IntroKestoVarlun.vki", Disenador());
    d.Guardar(GUI + "IntroCreatedBy.vki", CreadoPor());
    d.Guardar(GUI + "IntroSquareBlue.vki", Cuadrado({90, 160, 250}));
    d.Guardar(GUI + "IntroSquareGreen.vki", Cuadrado({70, 210, 130}));
    d.Guardar(GUI + "Star.vki", EstrellaFinal());
    d.Guardar(JUEGO + "BonusStarSlow.vki", EstrellaBonus(1));
    d.Guardar(JUEGO + "BonusStarWhite.vki", EstrellaBonus(2));
    // Types 11, 12 and 13 draw one, two and three gems.
    d.Guardar(JUEGO + "BonusStarDiamond1.vki", EstrellaBonus(11));
    d.Guardar(JUEGO + "BonusStarDiamond2.vki", EstrellaBonus(12));
    d.Guardar(JUEGO + "BonusStarDiamond3.vki", EstrellaBonus(13));
    d.Guardar(GUI + "LevelFinished.vki", TituloNivel(true));
    d.Guardar(GUI + "LevelRepeat.vki", TituloNivel(false));
    d.Guardar(GUI + "Map.vki", Mapa());
    // Both dot sizes are made in an unfinished and a finished form.
    d.Guardar(GUI + "MapDotBig.vki", PuntoMapa(15, false));
    d.Guardar(GUI + "MapDotSmall.vki", PuntoMapa(9, false));
    d.Guardar(GUI + "MapDotBigDone.vki", PuntoMapa(15, true));
    d.Guardar(GUI + "MapDotSmallDone.vki", PuntoMapa(9, true));
    d.Guardar(GUI + "HelpScreen_WayBack.vki", CaminoAyuda());
    d.Guardar(GUI + "HelpScreen_Mouse.vki", RatonAyuda());
}

}  // namespace dg
