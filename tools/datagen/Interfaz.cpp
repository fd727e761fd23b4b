// Interface pictures: panel pieces, the white box and its tail, the cursor, the screen
// corner, the play bars (top bar, bottom bar, rainbow, magic-water bottle, goal badge, score
// plates) and the intro screens' bars, button and captions.
#include "Generadores.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

namespace dg {

namespace {

const std::string GUI = "Data/Image/GUI/";

// The interface colours: blue, green, orange (light, base, shade, frame).
struct Tono {
    Color claro, base, sombra, marco;
};
const Tono kTonos[3] = {
    {{196, 230, 255}, {112, 186, 255}, {58, 138, 236}, {34, 88, 186}},
    {{196, 252, 214}, {92, 226, 152}, {38, 184, 108}, {22, 128, 78}},
    {{255, 230, 170}, {255, 182, 92}, {238, 138, 40}, {186, 92, 22}},
};

Tono Encendido(const Tono& t) {
    return {Aclarar(t.claro, 0.5), Aclarar(t.base, 0.35), Aclarar(t.sombra, 0.25), {250, 196, 44}};
}

// Panels are put together from the four corners of a piece, each cut at half the panel's
// size (a 40 x 40 button shows the outer 20 pixels of every corner, the 840 x 640 backdrop
// 420 x 320 of each). Whatever the size, the two halves meet where the piece's column
// w - 1 touches its column 500 - w (and the same for rows), so the piece's body is drawn
// mirror-symmetric: every join then continues the picture as its own reflection, and no
// panel shows a seam. Only the outer 10 rows may differ between top and bottom (the gloss
// above, the shade below): the lowest panels are 20 rows high and join at row 10.
constexpr double kAnchoPieza = 500, kAltoPieza = 400;

// Runs `dibujar` (which draws in the piece's top-left quarter) four times, mirrored into
// every quarter, and lays the result over the piece at the given opacity.
template <class F>
void EnCuatroCuartos(cairo_t* cr, double alfa, F dibujar) {
    cairo_push_group(cr);
    cairo_rectangle(cr, 0, 0, kAnchoPieza / 2, kAltoPieza / 2);
    cairo_clip(cr);
    dibujar(cr);
    cairo_pattern_t* cuarto = cairo_pop_group(cr);
    for (int sx : {1, -1})
        for (int sy : {1, -1}) {
            cairo_save(cr);
            cairo_translate(cr, sx < 0 ? kAnchoPieza : 0, sy < 0 ? kAltoPieza : 0);
            cairo_scale(cr, sx, sy);
            cairo_rectangle(cr, 0, 0, kAnchoPieza / 2, kAltoPieza / 2);
            cairo_clip(cr);
            cairo_set_source(cr, cuarto);
            cairo_paint_with_alpha(cr, alfa);
            cairo_restore(cr);
        }
    cairo_pattern_destroy(cuarto);
}

// The soft cushion: from the shade at the rim to the light body 40 pixels in, as nested
// rounded outlines (a function of the distance to the edge, so mirror-symmetric).
void Cojin(cairo_t* cr, double radio, Color borde, Color centro) {
    constexpr int kPasos = 40;
    for (int k = 0; k <= kPasos; ++k) {
        const double d = 2 + k;
        const double t = static_cast<double>(k) / kPasos;
        RectRedondo(cr, d, d, kAnchoPieza - 2 * d, kAltoPieza - 2 * d, std::max(radio - d, 3.0) + t * 6);
        Fuente(cr, Mezclar(borde, centro, 1 - (1 - t) * (1 - t)));
        cairo_fill(cr);
    }
}

// One motif of the quiet pattern: 0 cloud, 1 leaf, 2 star, 3 twinkle, 4 dot.
void Motivo(cairo_t* cr, int tipo, double x, double y, double r, double giro) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, giro);
    switch (tipo) {
    case 0:
        // A puff of cloud, the same upside down (the lower quarters show it mirrored).
        for (auto [cx, cy, cr0] : {std::tuple{-0.62, 0.0, 0.36}, {0.0, 0.0, 0.52}, {0.62, 0.0, 0.38},
                                    {-0.3, -0.22, 0.36}, {0.3, -0.2, 0.38}, {-0.3, 0.22, 0.36}, {0.3, 0.2, 0.38}}) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, cx * r, cy * r, cr0 * r, 0, 2 * M_PI);
        }
        cairo_fill(cr);
        break;
    case 1:
        // A leaf with its midrib cut out, on a little stalk.
        cairo_move_to(cr, -r, 0);
        cairo_curve_to(cr, -r * 0.4, -r * 0.75, r * 0.5, -r * 0.6, r, 0);
        cairo_curve_to(cr, r * 0.5, r * 0.6, -r * 0.4, r * 0.75, -r, 0);
        cairo_close_path(cr);
        cairo_fill(cr);
        cairo_move_to(cr, -r * 1.35, r * 0.12);
        cairo_line_to(cr, -r * 0.9, 0);
        cairo_set_line_width(cr, std::max(1.0, r * 0.14));
        cairo_stroke(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        cairo_move_to(cr, -r * 0.7, 0);
        cairo_curve_to(cr, -r * 0.2, -r * 0.08, r * 0.3, -r * 0.06, r * 0.72, 0);
        cairo_set_line_width(cr, std::max(0.9, r * 0.1));
        cairo_stroke(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        break;
    case 2:
        EstrellaRedonda(cr, 0, 0, r, r * 0.48, 0.22);
        cairo_fill(cr);
        break;
    case 3:
        Destello(cr, 0, 0, r, {255, 255, 255});
        break;
    default:
        cairo_arc(cr, 0, 0, r * 0.4, 0, 2 * M_PI);
        cairo_fill(cr);
        break;
    }
    cairo_restore(cr);
}

// The panel sizes the screens draw in each colour that are large enough to show the
// pattern (both halves over 22 pixels; lower panels and buttons show only the rim).
struct Tamano {
    int ancho, alto;
};
const std::vector<Tamano> kTamanos[3] = {
    {{70, 70},   {100, 80},  {110, 80},  {220, 560}, {240, 240}, {260, 210}, {280, 320}, {290, 100},
     {300, 185}, {300, 230}, {320, 140}, {340, 80},  {400, 100}, {400, 250}, {400, 280}, {400, 560},
     {500, 200}, {500, 320}, {520, 110}, {560, 50},  {570, 70},  {580, 60},  {600, 130}, {660, 380},
     {680, 320}, {680, 330}, {720, 520}, {760, 300}, {840, 60}},
    {{550, 160}, {840, 60}, {840, 640}},
    {{60, 640},  {80, 80},   {120, 120}, {120, 340}, {200, 60},  {200, 90},  {300, 60},  {300, 100}, {340, 200},
     {340, 380}, {340, 420}, {380, 200}, {400, 260}, {600, 90},  {600, 110}, {720, 400}, {840, 100}},
};

// How far a motif of radius r reaches from its centre, whatever its turn (a leaf's stalk
// sticks out past its blade).
double Alcance(int tipo, double r) { return tipo == 1 ? 1.4 * r : tipo == 4 ? 0.4 * r : r; }

// Whether a motif reaching `alcance` from (x, y) in the top-left quarter comes near the
// place where the halves of one of those panels join (or the piece's own middle lines): a
// motif there would show merged with its reflection (two clouds fused into an "8", half a
// star glued to half a star), so every motif keeps 5 pixels clear of every join.
bool Cortado(double x, double y, double alcance, int color) {
    constexpr double kHolgura = 5;
    const double W = kAnchoPieza / 2, H = kAltoPieza / 2, a = alcance + kHolgura;
    if (x + a > W || y + a > H) return true;
    for (const Tamano& t : kTamanos[color]) {
        const int w = t.ancho / 2, h = t.alto / 2;
        if (x - alcance >= std::min<double>(w, W) || y - alcance >= std::min<double>(h, H)) continue;  // not shown
        const double juntaX = w <= W ? w : 2 * W - w, juntaY = h <= H ? h : 2 * H - h;
        if (std::abs(x - juntaX) < a || std::abs(y - juntaY) < a) return true;
    }
    return false;
}

// The quiet pattern of each colour, in the top-left quarter, clear of the outer 22 pixels so
// buttons up to 44 pixels high stay plain under their captions: clouds and twinkles on blue,
// leaves and twinkles on green (the backdrop), stars and dots on orange. One motif at most
// in every cell of a loose grid, and none where a panel's halves join.
void Patron(cairo_t* cr, int color) {
    static constexpr int kTipos[3][3] = {{0, 3, 0}, {1, 3, 1}, {2, 4, 3}};
    Azar az(101 + color);
    constexpr double kCeldaX = 50, kCeldaY = 44, kMargen = 22;
    int n = 0;
    for (double cy = kMargen; cy < kAltoPieza / 2; cy += kCeldaY)
        for (double cx = kMargen + (static_cast<int>(cy / kCeldaY) % 2) * kCeldaX / 2; cx < kAnchoPieza / 2;
             cx += kCeldaX, ++n) {
            const int tipo = kTipos[color][n % 3];
            const double r = tipo == 0 ? az.Entre(7, 10) : tipo == 1 ? az.Entre(8, 11) : tipo == 2 ? az.Entre(6, 8)
                             : tipo == 3                            ? az.Entre(4, 6)
                                                                    : az.Entre(4, 6);
            const double giro = tipo == 1 ? az.Entre(-1.2, 1.2) : tipo == 2 ? az.Entre(0, 2 * M_PI) : 0;
            const double alcance = Alcance(tipo, r);
            // A few tries inside the cell for a place no panel cuts.
            for (int intento = 0; intento < 16; ++intento) {
                const double x = cx + az.Entre(0, kCeldaX), y = cy + az.Entre(0, kCeldaY);
                if (x - alcance < kMargen || y - alcance < kMargen || Cortado(x, y, alcance, color)) continue;
                Motivo(cr, tipo, x, y, r, giro);
                break;
            }
        }
}

// Finishes a piece: the drawing is made exactly mirror-symmetric (anti-aliasing leaves the
// two sides a level apart here and there), its left half copied over the right half and its
// top body rows over the bottom ones, keeping the outer 10 rows of each. Then ordered
// dithering before the game packs the piece into 16 bits, so the cushion's gentle gradient
// reads smooth instead of in bands; the threshold matrix is mirrored like the piece.
void Tramar(Imagen& im, const std::vector<Color>& prohibidos) {
    for (int y = 0; y < im.alto; ++y)
        for (int x = 0; x < im.ancho / 2; ++x) im.Poner(im.ancho - 1 - x, y, im.Pixel(x, y));
    for (int y = 10; y < im.alto / 2; ++y)
        for (int x = 0; x < im.ancho; ++x) im.Poner(x, im.alto - 1 - y, im.Pixel(x, y));
    Tramar565(im, prohibidos, true);
}

const std::vector<Color> kProhibidos = {CLAVE, ROJO_PURO, VERDE_PURO, AZUL_PURO, NEGRO_PURO};

// One panel piece, 500 x 400. tipo: 0 rounded, 1 nearly square, 2 very round with a stitch.
Imagen PiezaPanel(int tipo, int color, int luz) {
    Lienzo lz(500, 400, 2);
    cairo_t* cr = lz.cr();
    const Tono t = luz == 0 ? Encendido(kTonos[color]) : kTonos[color];
    const double radio = tipo == 0 ? 11 : tipo == 1 ? 4 : 19;
    const double W = kAnchoPieza, H = kAltoPieza;
    RectRedondo(cr, 0, 0, W, H, radio);
    Fuente(cr, t.marco);
    cairo_fill(cr);
    // The body: a cushion from the shade at the rim to a body lighter than the base.
    Cojin(cr, radio, Mezclar(t.sombra, t.base, 0.35), Mezclar(t.base, t.claro, 0.22));
    // The quiet pattern, tone on tone.
    EnCuatroCuartos(cr, luz == 0 ? 0.2 : 0.14, [color](cairo_t* c) {
        Fuente(c, {255, 255, 255});
        Patron(c, color);
    });
    // The bevel: a glossy band along the top that fades out by row 10, a shade along the
    // bottom from row 390, and a light inner rim all round.
    RectRedondo(cr, 2, 2, W - 4, 8.5, std::max(radio - 2, 2.0));
    cairo_pattern_t* brillo = cairo_pattern_create_linear(0, 2, 0, 10.5);
    cairo_pattern_add_color_stop_rgba(brillo, 0, 1, 1, 1, luz == 0 ? 0.75 : 0.6);
    cairo_pattern_add_color_stop_rgba(brillo, 0.45, 1, 1, 1, luz == 0 ? 0.45 : 0.35);
    cairo_pattern_add_color_stop_rgba(brillo, 1, 1, 1, 1, 0);
    cairo_set_source(cr, brillo);
    cairo_fill(cr);
    cairo_pattern_destroy(brillo);
    RectRedondo(cr, 2, H - 10.5, W - 4, 8.5, std::max(radio - 2, 2.0));
    cairo_pattern_t* sombra = cairo_pattern_create_linear(0, H - 10.5, 0, H - 2);
    cairo_pattern_add_color_stop_rgba(sombra, 0, t.sombra.r / 255.0, t.sombra.g / 255.0, t.sombra.b / 255.0, 0);
    cairo_pattern_add_color_stop_rgba(sombra, 1, t.sombra.r / 255.0, t.sombra.g / 255.0, t.sombra.b / 255.0, 0.9);
    cairo_set_source(cr, sombra);
    cairo_fill(cr);
    cairo_pattern_destroy(sombra);
    RectRedondo(cr, 2.75, 2.75, W - 5.5, H - 5.5, radio - 2.5);
    cairo_set_line_width(cr, 1.2);
    Fuente(cr, Aclarar(t.claro, 0.5), 0.75);
    cairo_stroke(cr);
    if (luz == 0) {
        // The lit piece glows: a warm inner ring.
        RectRedondo(cr, 4.5, 4.5, W - 9, H - 9, radio - 4);
        cairo_set_line_width(cr, 1.5);
        Fuente(cr, {255, 246, 180}, 0.8);
        cairo_stroke(cr);
    }
    if (tipo == 2) {
        RectRedondo(cr, 7, 7, W - 14, H - 14, radio - 6);
        cairo_set_line_width(cr, 1.2);
        double guion[] = {3.0, 3.0};
        cairo_set_dash(cr, guion, 2, 0);
        Fuente(cr, Aclarar(t.claro, 0.3), 0.9);
        cairo_stroke(cr);
        cairo_set_dash(cr, nullptr, 0, 0);
    }
    if (tipo == 1) {
        RectRedondo(cr, 6, 6, W - 12, H - 12, 2);
        cairo_set_line_width(cr, 1);
        Fuente(cr, t.marco, 0.45);
        cairo_stroke(cr);
    }
    Imagen im = lz.Terminar(true);
    Tramar(im, kProhibidos);
    return im;
}

Imagen CajaBlanca() {
    Lienzo lz(500, 400, 2);
    cairo_t* cr = lz.cr();
    RectRedondo(cr, 0, 0, 500, 400, 12);
    Fuente(cr, {172, 180, 218});
    cairo_fill(cr);
    // A paper-white card: a faint lilac edge softening into white, a few pale twinkles in
    // the margin, and a soft shade along the bottom.
    Cojin(cr, 12, {232, 232, 248}, {255, 255, 255});
    EnCuatroCuartos(cr, 1, [](cairo_t* c) {
        Fuente(c, {238, 234, 252});
        for (auto [x, y, r] : {std::tuple{30.0, 34.0, 5.0}, {96.0, 26.0, 3.5}, {26.0, 92.0, 3.5}}) Destello(c, x, y, r, {238, 234, 252});
    });
    RectRedondo(cr, 2, 390, 496, 8, 8);
    RellenarDegradado(cr, 390, 398, {255, 255, 255}, {228, 230, 246});
    RectRedondo(cr, 2.75, 2.75, 494.5, 394.5, 9.5);
    cairo_set_line_width(cr, 1.2);
    Fuente(cr, {255, 255, 255});
    cairo_stroke(cr);
    Imagen im = lz.Terminar(true);
    Tramar(im, kProhibidos);
    return im;
}

// A panel put together from the four corners of a piece, as the game does, laid over
// destino with the piece's key left out: the contact sheet shows the panels at the
// sizes the screens use, where a seam would show.
void Ensamblar(Imagen& destino, const Imagen& pieza, int x, int y, int ancho, int alto) {
    const int w = ancho / 2, h = alto / 2;
    for (int py = 0; py < 2 * h; ++py)
        for (int px = 0; px < 2 * w; ++px) {
            const int sx = px < w ? px : px + pieza.ancho - 2 * w, sy = py < h ? py : py + pieza.alto - 2 * h;
            const int dx = x + px, dy = y + py;
            if (dx < 0 || dy < 0 || dx >= destino.ancho || dy >= destino.alto || pieza.EsClave(sx, sy)) continue;
            destino.Poner(dx, dy, pieza.Pixel(sx, sy));
        }
}

Imagen MuestraPaneles(const Imagen piezas[3][2]) {
    Imagen m = ImagenLlena(800, 600, {255, 255, 255}, false);
    Ensamblar(m, piezas[1][1], -20, -20, 840, 640);
    struct P { int x, y, w, h, c, l; };
    for (const P& p : std::vector<P>{{380, 20, 400, 560, 0, 1}, {430, -20, 300, 60, 2, 1}, {450, 80, 260, 30, 1, 1},
                                     {450, 130, 260, 30, 1, 0}, {450, 180, 120, 30, 1, 1}, {590, 180, 70, 40, 1, 1},
                                     {680, 180, 40, 40, 1, 0}, {20, 20, 80, 80, 2, 1}, {120, 20, 100, 80, 0, 1},
                                     {240, 20, 40, 80, 2, 1}, {20, 120, 340, 200, 2, 1}, {50, 150, 280, 140, 0, 1},
                                     {80, 240, 200, 20, 0, 0}, {80, 265, 200, 20, 2, 1}, {20, 340, 340, 40, 2, 1},
                                     {20, 400, 240, 40, 0, 0}, {20, 400, 131, 40, 0, 1}, {111, 400, 40, 40, 2, 1},
                                     {20, 460, 340, 120, 0, 1}, {40, 470, 175, 30, 0, 0}, {400, 240, 360, 250, 2, 1},
                                     {430, 270, 300, 190, 1, 1}, {450, 300, 210, 30, 0, 0}, {-20, 580, 840, 40, 2, 1}})
        Ensamblar(m, piezas[p.c][p.l], p.x, p.y, p.w, p.h);
    return m;
}

// The speech-bubble tail: base along the top row, pointing down.
Imagen ColaBlanca() {
    Lienzo lz(24, 16, 4);
    cairo_t* cr = lz.cr();
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 6.5, 15.8);
    cairo_line_to(cr, 24, 0);
    cairo_close_path(cr);
    Fuente(cr, {172, 180, 218});
    cairo_fill(cr);
    cairo_move_to(cr, 2.6, -1);
    cairo_line_to(cr, 6.9, 12.2);
    cairo_line_to(cr, 20.6, -1);
    cairo_close_path(cr);
    Fuente(cr, {255, 255, 255});
    cairo_fill(cr);
    return lz.Terminar(true);
}

Imagen Cursor() {
    Lienzo lz(20, 24, 4);
    cairo_t* cr = lz.cr();
    cairo_move_to(cr, 3, 3);
    cairo_line_to(cr, 3, 19.5);
    cairo_line_to(cr, 7.2, 15.6);
    cairo_line_to(cr, 10.2, 22);
    cairo_line_to(cr, 13.4, 20.6);
    cairo_line_to(cr, 10.6, 14.4);
    cairo_line_to(cr, 16.2, 14.2);
    cairo_close_path(cr);
    cairo_set_line_width(cr, 2.2);
    Fuente(cr, {74, 40, 118});
    cairo_stroke_preserve(cr);
    RellenarDegradado(cr, 3, 20, {255, 255, 255}, {214, 196, 255});
    Destello(cr, 16, 5, 3.6, {255, 214, 64});
    return lz.Terminar(true);
}

Imagen EsquinaRedonda() {
    Lienzo lz(10, 10, 4);
    cairo_t* cr = lz.cr();
    cairo_rectangle(cr, 0, 0, 10, 10);
    Fuente(cr, {8, 8, 8});  // reads as the black around the picture in full screen
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_arc(cr, 10, 10, 10, 0, 2 * M_PI);
    cairo_fill(cr);
    return lz.Terminar(true);
}

// --- play interface ---

const Color kColoresHada[7] = {{236, 44, 52},  {255, 150, 22}, {255, 226, 40}, {40, 190, 70},
                               {30, 210, 215}, {64, 70, 235},  {190, 50, 200}};

// The fairy colours lightened by t, spread evenly as the stops of a gradient.
std::vector<Parada> Arcoiris(double t) {
    std::vector<Parada> v;
    for (int k = 0; k < 7; ++k) v.push_back({k / 6.0, Aclarar(kColoresHada[k], t)});
    return v;
}

Imagen BarraSuperior() {
    Lienzo lz(800, 40, 2);
    cairo_t* cr = lz.cr();
    // A lilac bar whose lower edge hangs in soft scallops, with a socket in the middle where
    // the bonus star appears. The bar ends above row 20: the bonus banner holds at rows 20
    // to 39 and must read in full below it (it only slides in and out from under the bar).
    // The sky picture starts at row 20 over a black screen, so rows 0 to 19 are opaque all
    // across: the scallops hang over a deeper violet band closed by a dark line in row 19.
    cairo_rectangle(cr, 0, 0, 800, 20);
    RellenarDegradado(cr, 10, 19, {100, 64, 166}, {82, 50, 144});
    cairo_rectangle(cr, 0, 19, 800, 1);
    Fuente(cr, {66, 40, 122});
    cairo_fill(cr);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 800, 0);
    cairo_line_to(cr, 800, 12);
    for (int i = 0; i < 20; ++i) {
        double x0 = 800 - i * 40;
        cairo_curve_to(cr, x0 - 8, 20, x0 - 32, 20, x0 - 40, 12);
    }
    cairo_close_path(cr);
    cairo_set_line_width(cr, 2.5);
    Fuente(cr, {112, 74, 168});
    cairo_stroke_preserve(cr);
    RellenarDegradado(cr, 0, 18, {214, 190, 255}, {150, 112, 220});
    cairo_rectangle(cr, 0, 2, 800, 3);
    Fuente(cr, {255, 255, 255}, 0.3);
    cairo_fill(cr);
    // Gold trim line.
    cairo_move_to(cr, 0, 10.5);
    cairo_line_to(cr, 800, 10.5);
    cairo_set_line_width(cr, 1.5);
    Fuente(cr, {255, 214, 96});
    cairo_stroke(cr);
    Azar az(7);
    for (int i = 0; i < 16; ++i) {
        double x = 20 + i * 50 + az.Entre(-6, 6);
        if (std::abs(x - 400) < 50) continue;
        Destello(cr, x, 6 + az.Entre(-1, 1), az.Entre(2.5, 3.5), {255, 240, 170});
    }
    // Star socket.
    Elipse(cr, 400, 9.5, 34, 9);
    Fuente(cr, {112, 74, 168});
    cairo_fill(cr);
    Elipse(cr, 400, 9, 31, 7);
    RellenarDegradado(cr, 2, 17, {120, 84, 190}, {196, 170, 250});
    return lz.Terminar(true);
}

Imagen BarraInferior() {
    Lienzo lz(800, 80, 2);
    cairo_t* cr = lz.cr();
    cairo_move_to(cr, 0, 80);
    cairo_line_to(cr, 0, 12);
    cairo_curve_to(cr, 60, 2, 140, 2, 200, 6);
    cairo_curve_to(cr, 300, 12, 500, 12, 600, 6);
    cairo_curve_to(cr, 660, 2, 740, 2, 800, 12);
    cairo_line_to(cr, 800, 80);
    cairo_close_path(cr);
    cairo_set_line_width(cr, 3);
    Fuente(cr, {112, 74, 168});
    cairo_stroke_preserve(cr);
    RellenarDegradado(cr, 4, 80, {210, 186, 255}, {132, 96, 206});
    // Name ribbon.
    RectRedondo(cr, 100, 8.5, 600, 18, 9);  // wide enough for the longest level title
    Fuente(cr, {112, 74, 168});
    cairo_fill(cr);
    RectRedondo(cr, 102, 10.5, 596, 14, 7);
    RellenarDegradado(cr, 10, 25, {255, 252, 236}, {246, 232, 200});
    // Sockets behind the rainbow, the bottle and the score.
    auto hueco = [cr](double x, double y, double w, double h) {
        RectRedondo(cr, x, y, w, h, 9);
        RellenarDegradado(cr, y, y + h, {96, 64, 150}, {150, 118, 214});
        RectRedondo(cr, x + 0.5, y + 0.5, w - 1, h - 1, 8.5);
        cairo_set_line_width(cr, 1);
        Fuente(cr, {230, 214, 255}, 0.8);
        cairo_stroke(cr);
    };
    hueco(106, 33, 158, 44);
    hueco(286, 33, 228, 44);
    hueco(536, 33, 158, 44);
    for (double x : {10.0, 720.0}) {
        RectRedondo(cr, x - 2, 28, 74, 48, 10);
        Fuente(cr, {120, 84, 180}, 0.6);
        cairo_fill(cr);
    }
    for (double x : {90.0, 275.0, 525.0, 705.0}) Destello(cr, x, 54, 4, {255, 236, 150});
    return lz.Terminar(true);
}

Imagen Arcoiris(bool encendido) {
    Lienzo lz(150, 40, 4);
    cairo_t* cr = lz.cr();
    for (int k = 0; k < 7; ++k) {
        double x = 3 + 21 * k;
        Color c = kColoresHada[k];
        if (!encendido) {
            int gris = (c.r * 30 + c.g * 59 + c.b * 11) / 100;
            c = Mezclar(c, {uint8_t(gris), uint8_t(gris), uint8_t(gris)}, 0.8);
            c = Mezclar(c, {120, 104, 150}, 0.45);
        }
        // A rounded drop-shaped gem for every colour.
        RectRedondo(cr, x + 1.5, 4, 18, 32, 8);
        Fuente(cr, Oscurecer(c, 0.45));
        cairo_fill(cr);
        RectRedondo(cr, x + 3, 5.5, 15, 29, 6.5);
        cairo_pattern_t* p = DegradadoRadial(x + 8, 12, 22, Aclarar(c, encendido ? 0.55 : 0.2), c);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        Elipse(cr, x + 7.5, 11, 3.5, 4.5);
        Fuente(cr, {255, 255, 255}, encendido ? 0.8 : 0.3);
        cairo_fill(cr);
        if (encendido) Destello(cr, x + 14, 29, 2.6, {255, 255, 236});
    }
    return lz.Terminar(true);
}

// The bottle's glass tube: a capsule across the 220 pixels, the water between x 2 and 218.
void TuboBotella(cairo_t* cr) { RectRedondo(cr, 0.5, 17.5, 219, 22, 10); }

Imagen Botella(bool llena) {
    Lienzo lz(220, 40, 4);
    cairo_t* cr = lz.cr();
    TuboBotella(cr);
    Fuente(cr, {70, 92, 150});
    cairo_fill(cr);
    RectRedondo(cr, 2, 19.5, 216, 18.5, 8.5);
    if (llena) {
        RellenarParadas(cr, 0, 19, 0, 38, {{0, {150, 250, 255}}, {0.45, {40, 190, 250}}, {1, {60, 90, 220}}});
        Azar az(31);
        for (int i = 0; i < 22; ++i) {
            double x = az.Entre(8, 212), y = az.Entre(24, 35), r = az.Entre(0.8, 2.2);
            cairo_arc(cr, x, y, r, 0, 2 * M_PI);
            cairo_set_line_width(cr, 0.7);
            Fuente(cr, {230, 255, 255}, 0.85);
            cairo_stroke(cr);
        }
        for (int i = 0; i < 7; ++i) Destello(cr, 18 + i * 30 + az.Entre(-5, 5), az.Entre(25, 33), 2.6, {255, 255, 220});
    } else {
        RellenarDegradado(cr, 19, 38, {226, 232, 248}, {178, 188, 222});
    }
    // Glass shine along the top.
    RectRedondo(cr, 8, 20.5, 204, 3.2, 1.6);
    Fuente(cr, {255, 255, 255}, llena ? 0.55 : 0.75);
    cairo_fill(cr);
    // A little drop above the left end tells what the bottle holds.
    cairo_move_to(cr, 11, 2.5);
    cairo_curve_to(cr, 6, 9, 5, 11, 6.5, 13);
    cairo_curve_to(cr, 8, 16, 14, 16, 15.5, 13);
    cairo_curve_to(cr, 17, 11, 16, 9, 11, 2.5);
    cairo_close_path(cr);
    cairo_set_line_width(cr, 1.2);
    Fuente(cr, {40, 70, 160});
    cairo_stroke_preserve(cr);
    Fuente(cr, llena ? Color{60, 200, 250} : Color{206, 214, 236});
    cairo_fill(cr);
    return lz.Terminar(true);
}

Imagen MetaCumplida() {
    Lienzo lz(220, 40, 4);
    cairo_t* cr = lz.cr();
    // A golden rim round the tube and a badge over its right end.
    TuboBotella(cr);
    cairo_set_line_width(cr, 2.4);
    Fuente(cr, {255, 200, 40});
    cairo_stroke(cr);
    RectRedondo(cr, 150, 1, 66, 17, 8);
    Fuente(cr, {176, 110, 14});
    cairo_fill(cr);
    RectRedondo(cr, 151.5, 2.5, 63, 14, 6.5);
    RellenarDegradado(cr, 2, 17, {255, 244, 150}, {250, 186, 30});
    ElegirLetra(cr, Letra::Negrita, 10.5);
    TextoCentrado(cr, "GOAL!", 183, 13.5);
    Fuente(cr, {120, 60, 10});
    cairo_fill(cr);
    Estrella(cr, 144, 9, 7.5, 3.2, 5);
    cairo_set_line_width(cr, 1.2);
    Fuente(cr, {176, 110, 14});
    cairo_stroke_preserve(cr);
    Fuente(cr, {255, 226, 70});
    cairo_fill(cr);
    for (double x : {30.0, 80.0, 125.0}) Destello(cr, x, 13, 4, {255, 236, 120});
    return lz.Terminar(true);
}

void Diamante(cairo_t* cr, double cx, double cy, double r, Color c) {
    cairo_move_to(cr, cx - r, cy - r * 0.35);
    cairo_line_to(cr, cx - r * 0.55, cy - r * 0.8);
    cairo_line_to(cr, cx + r * 0.55, cy - r * 0.8);
    cairo_line_to(cr, cx + r, cy - r * 0.35);
    cairo_line_to(cr, cx, cy + r);
    cairo_close_path(cr);
    cairo_set_line_width(cr, 1);
    Fuente(cr, Oscurecer(c, 0.5));
    cairo_stroke_preserve(cr);
    cairo_pattern_t* p = Degradado(cy - r, cy + r, Aclarar(c, 0.6), c);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_move_to(cr, cx - r * 0.5, cy - r * 0.35);
    cairo_line_to(cr, cx + r * 0.5, cy - r * 0.35);
    cairo_set_line_width(cr, 0.6);
    Fuente(cr, {255, 255, 255}, 0.7);
    cairo_stroke(cr);
}

Imagen PlacaPuntos(bool encendida) {
    Lienzo lz(150, 40, 4);
    cairo_t* cr = lz.cr();
    RectRedondo(cr, 1, 1, 148, 38, 10);
    Fuente(cr, encendida ? Color{226, 150, 20} : Color{112, 74, 168});
    cairo_fill(cr);
    RectRedondo(cr, 3, 3, 144, 34, 8);
    RellenarDegradado(cr, 3, 37, encendida ? Color{255, 236, 150} : Color{226, 210, 255},
                      encendida ? Color{255, 196, 60} : Color{176, 146, 232});
    // Light field behind the ten digits (drawn from x 16 to 134, rows 25 to 35).
    RectRedondo(cr, 11, 22, 128, 15, 6);
    Fuente(cr, encendida ? Color{255, 252, 226} : Color{250, 246, 255});
    cairo_fill(cr);
    ElegirLetra(cr, Letra::Negrita, 10);
    TextoCentrado(cr, "DIAMONDS", 75, 15);
    Fuente(cr, encendida ? Color{140, 70, 10} : Color{84, 50, 140});
    cairo_fill(cr);
    Diamante(cr, 18, 11, 6, {90, 220, 250});
    Diamante(cr, 132, 11, 6, {90, 220, 250});
    if (encendida)
        for (double x : {40.0, 110.0}) Destello(cr, x, 9, 3.5, {255, 255, 255});
    return lz.Terminar(true);
}

// --- intro screens ---

Imagen BarraBlanca(bool arriba) {
    const Color blanco{255, 255, 255};
    Lienzo lz(800, 30, 2, &blanco);
    cairo_t* cr = lz.cr();
    double y = arriba ? 26.5 : 0.5;
    cairo_rectangle(cr, 0, y, 800, 2.5);
    RellenarParadas(cr, 0, 0, 800, 0, Arcoiris(0.45));
    return lz.Terminar(false);
}

Imagen BotonIntro(bool encima) {
    const Color blanco{255, 255, 255};
    Lienzo lz(80, 28, 4, &blanco);
    cairo_t* cr = lz.cr();
    RectRedondo(cr, 3, 3, 74, 23, 11.5);
    Fuente(cr, encima ? Color{214, 130, 20} : Color{54, 104, 200});
    cairo_fill(cr);
    RectRedondo(cr, 4.5, 4.5, 71, 20, 10);
    RellenarDegradado(cr, 4, 25, encima ? Color{255, 240, 160} : Color{196, 226, 255},
                      encima ? Color{255, 176, 60} : Color{104, 168, 250});
    RectRedondo(cr, 9, 6, 62, 6, 3);
    Fuente(cr, {255, 255, 255}, 0.45);
    cairo_fill(cr);
    ElegirLetra(cr, Letra::Jugueton, 17);
    TextoCentrado(cr, "ok", 40, 20);
    cairo_set_line_width(cr, 2.5);
    Fuente(cr, {255, 255, 255});
    cairo_stroke_preserve(cr);
    Fuente(cr, encima ? Color{150, 60, 10} : Color{30, 50, 130});
    cairo_fill(cr);
    return lz.Terminar(false);
}

Imagen TextoDeBarra(const std::string& texto, double tam, int ancho) {
    const Color blanco{255, 255, 255};
    Lienzo lz(ancho, 27, 4, &blanco);
    cairo_t* cr = lz.cr();
    ElegirLetra(cr, Letra::Negrita, tam);
    TextoCentrado(cr, texto, ancho / 2.0, 18);
    Fuente(cr, {104, 84, 160});
    cairo_fill(cr);
    return lz.Terminar(false);
}

Imagen LineasCreditos() {
    Lienzo lz(800, 40, 2);
    cairo_t* cr = lz.cr();
    cairo_rectangle(cr, 20, 17, 760, 6);
    RellenarParadas(cr, 20, 0, 780, 0, Arcoiris(0.35));
    cairo_rectangle(cr, 20, 18, 760, 1.5);
    Fuente(cr, {255, 255, 255}, 0.6);
    cairo_fill(cr);
    for (int i = 0; i <= 12; ++i) {
        double x = 40 + i * 60;
        Estrella(cr, x, 20, 9, 4, 5);
        cairo_set_line_width(cr, 1.5);
        Fuente(cr, {200, 150, 30});
        cairo_stroke_preserve(cr);
        Fuente(cr, {255, 224, 80});
        cairo_fill(cr);
    }
    return lz.Terminar(true);
}

}  // namespace

void GenerarInterfaz(Datos& d) {
    Imagen tipo0[3][2];
    for (int t = 0; t <= 2; ++t)
        for (int c = 0; c <= 2; ++c)
            for (int l = 0; l <= 1; ++l) {
                Imagen pieza = PiezaPanel(t, c, l);
                d.Guardar(GUI + "Button_T" + std::to_string(t) + "C" + std::to_string(c) + "L" + std::to_string(l) +
                              ".vki",
                          pieza);
                if (t == 0) tipo0[c][l] = std::move(pieza);
            }
    d.Mostrar("panels at the screens' sizes", MuestraPaneles(tipo0));
    d.Guardar(GUI + "Button_White_Back.vki", CajaBlanca());
    d.Guardar(GUI + "Button_White_Triangle.vki", ColaBlanca());
    d.Guardar(GUI + "Cursor.vki", Cursor());
    d.Guardar(GUI + "GameGUI_RoundedCorner.vki", EsquinaRedonda());
    d.Guardar(GUI + "GameGUI_BarUp.vki", BarraSuperior());
    d.Guardar(GUI + "GameGUI_Back.vki", BarraInferior());
    d.Guardar(GUI + "GameGUI_RainbowOn.vki", Arcoiris(true));
    d.Guardar(GUI + "GameGUI_RainbowOff.vki", Arcoiris(false));
    d.Guardar(GUI + "GameGUI_MagicWaterOn.vki", Botella(true));
    d.Guardar(GUI + "GameGUI_MagicWaterOff.vki", Botella(false));
    d.Guardar(GUI + "GameGUI_GoalCompleted.vki", MetaCumplida());
    d.Guardar(GUI + "GameGUI_ScoreBackOff.vki", PlacaPuntos(false));
    d.Guardar(GUI + "GameGUI_ScoreBackOn.vki", PlacaPuntos(true));
    d.Guardar(GUI + "IntroWhiteBarUp.vki", BarraBlanca(true));
    d.Guardar(GUI + "IntroWhiteBarDown.vki", BarraBlanca(false));
    d.Guardar(GUI + "IntroButtonNormal.vki", BotonIntro(false));
    d.Guardar(GUI + "IntroButtonOver.vki", BotonIntro(true));
    d.Guardar(GUI + "IntroWeb.vki", TextoDeBarra("www.fennowick.invalid", 12, 200));
    d.Guardar(GUI + "IntroCopyright.vki", TextoDeBarra("\xC2\xA9 QUENORLI. All rights reserved.", 10, 200));
    d.Guardar(GUI + "CreditsWhiteLines.vki", LineasCreditos());
}

}  // namespace dg
