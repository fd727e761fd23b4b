// The fairies and their friends: the walking fairy in three moods (dress, sleeves and trim
// in the three marker colours the game replaces by the shades of a fairy colour), the
// princess crown, the hover halos, the fairy queen and QUENORLI's greeting.
#include "Figuras.h"
#include "Generadores.h"

#include <cmath>
#include <string>

namespace dg {

namespace {

const std::string JUEGO = "Data/Image/Game/";
const std::string GUI = "Data/Image/GUI/";

const Color kPiel{255, 222, 194}, kPielSombra{240, 186, 160}, kContorno{122, 70, 78};
const Color kPelo{250, 198, 86}, kPeloSombra{214, 146, 46}, kPeloContorno{150, 92, 30};
const Color kAla{232, 244, 255}, kAlaBorde{124, 150, 214};
const Color kOjo{58, 38, 70};

enum class Cara { Normal, Feliz, Triste };

// How a fairy figure is dressed: markers for the walking fairies, fixed colours for the queen.
struct Vestido {
    Color cuerpo, claro, oscuro;
    bool marcas;
};

void Pintar(cairo_t* cr, const Vestido& v, Color c) {
    if (v.marcas) Marcador(cr, c); else { SinMarcador(cr); Fuente(cr, c); }
}

void Ala(cairo_t* cr, double cx, double cy, double rx, double ry, double giro) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, giro * M_PI / 180);
    Elipse(cr, 0, 0, rx, ry);
    cairo_restore(cr);
    cairo_set_line_width(cr, 1.3);
    Fuente(cr, kAlaBorde);
    cairo_stroke_preserve(cr);
    cairo_pattern_t* p = DegradadoRadial(cx + 2, cy - 2, std::max(rx, ry) * 1.2, {255, 255, 255}, {196, 220, 255});
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void Cabeza(cairo_t* cr, Cara cara) {
    const double cx = 31, cy = 18, r = 13.2;
    // Ponytail behind the head, with a bow.
    cairo_move_to(cr, 20, 12);
    cairo_curve_to(cr, 8, 10, 5, 22, 9, 31);
    cairo_curve_to(cr, 11, 26, 14, 24, 20, 23);
    cairo_close_path(cr);
    cairo_set_line_width(cr, 1.4);
    Fuente(cr, kPeloContorno);
    cairo_stroke_preserve(cr);
    RellenarDegradado(cr, 10, 31, kPelo, kPeloSombra);
    // Face.
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    Fuente(cr, kContorno);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke_preserve(cr);
    cairo_pattern_t* p = DegradadoRadial(cx + 4, cy - 2, r * 1.3, {255, 234, 214}, kPielSombra);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // Hair cap over the back and top, with a fringe over the forehead.
    cairo_move_to(cr, 18.2, 22);
    cairo_curve_to(cr, 15, 8, 26, 1.5, 35, 4.2);
    cairo_curve_to(cr, 41, 6, 45, 10, 44.6, 15);
    cairo_curve_to(cr, 41, 12, 38, 13, 36, 11);
    cairo_curve_to(cr, 33, 14, 28, 14, 27, 12);
    cairo_curve_to(cr, 25, 16, 23, 20, 22.5, 25);
    cairo_close_path(cr);
    Fuente(cr, kPeloContorno);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke_preserve(cr);
    RellenarDegradado(cr, 3, 24, Aclarar(kPelo, 0.25), kPeloSombra);
    cairo_move_to(cr, 24, 7.5);
    cairo_curve_to(cr, 28, 5, 33, 5, 37, 6.5);
    cairo_set_line_width(cr, 1.3);
    Fuente(cr, {255, 240, 190}, 0.9);
    cairo_stroke(cr);
    // Bow.
    Fuente(cr, {255, 120, 170});
    cairo_move_to(cr, 17, 9);
    cairo_line_to(cr, 12, 5);
    cairo_line_to(cr, 12, 13);
    cairo_close_path(cr);
    cairo_move_to(cr, 17, 9);
    cairo_line_to(cr, 22, 4.5);
    cairo_line_to(cr, 21.5, 12.5);
    cairo_close_path(cr);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 0.9);
    Fuente(cr, {190, 60, 110});
    cairo_stroke(cr);
    cairo_arc(cr, 17, 9, 1.7, 0, 2 * M_PI);
    Fuente(cr, {255, 170, 200});
    cairo_fill(cr);
    // Cheeks.
    Fuente(cr, {255, 150, 160}, 0.55);
    Elipse(cr, 29.5, 24, 2.6, 1.6);
    cairo_fill(cr);
    Elipse(cr, 41.5, 23.5, 2.2, 1.5);
    cairo_fill(cr);
    const double ojoI = 33.2, ojoD = 40.2, ojoY = 19;
    cairo_set_line_width(cr, 1.3);
    if (cara == Cara::Feliz) {
        for (double ox : {ojoI, ojoD}) {
            cairo_move_to(cr, ox - 2.2, ojoY + 0.8);
            cairo_curve_to(cr, ox - 1, ojoY - 2.2, ox + 1, ojoY - 2.2, ox + 2.2, ojoY + 0.8);
            Fuente(cr, kOjo);
            cairo_stroke(cr);
        }
        cairo_move_to(cr, 33.5, 23.8);
        cairo_curve_to(cr, 34.5, 29.5, 40.5, 29.5, 41.5, 23.6);
        cairo_close_path(cr);
        Fuente(cr, {150, 40, 60});
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 0.8);
        Fuente(cr, kContorno);
        cairo_stroke(cr);
        Elipse(cr, 37.5, 27, 2.2, 1.1);
        Fuente(cr, {255, 130, 150});
        cairo_fill(cr);
    } else {
        for (double ox : {ojoI, ojoD}) {
            Elipse(cr, ox, ojoY, 1.9, 2.5);
            Fuente(cr, kOjo);
            cairo_fill(cr);
            cairo_arc(cr, ox + 0.6, ojoY - 1, 0.8, 0, 2 * M_PI);
            Fuente(cr, {255, 255, 255});
            cairo_fill(cr);
        }
        cairo_set_line_width(cr, 1.1);
        Fuente(cr, kContorno);
        if (cara == Cara::Triste) {
            // Worried brows, a frown and a tear.
            cairo_move_to(cr, ojoI - 2.4, ojoY - 4.3);
            cairo_line_to(cr, ojoI + 1.6, ojoY - 5.5);
            cairo_move_to(cr, ojoD - 1.6, ojoY - 5.5);
            cairo_line_to(cr, ojoD + 2.4, ojoY - 4.3);
            cairo_stroke(cr);
            cairo_move_to(cr, 34.5, 27.2);
            cairo_curve_to(cr, 35.8, 24.6, 39.2, 24.6, 40.5, 27.2);
            cairo_stroke(cr);
            cairo_move_to(cr, ojoD + 1.5, 21.5);
            cairo_curve_to(cr, ojoD + 0.2, 24, ojoD + 0.4, 25.4, ojoD + 1.5, 25.4);
            cairo_curve_to(cr, ojoD + 2.6, 25.4, ojoD + 2.8, 24, ojoD + 1.5, 21.5);
            Fuente(cr, {150, 210, 255});
            cairo_fill(cr);
        } else {
            cairo_move_to(cr, 35, 24.6);
            cairo_curve_to(cr, 36.2, 26.8, 39, 26.8, 40.2, 24.4);
            cairo_stroke(cr);
        }
    }
}

// The walking fairy, facing right, feet on row 79 around x 25.
void Hada(cairo_t* cr, Cara cara, const Vestido& v, bool conPiernas = true) {
    SinMarcador(cr);
    // Wings.
    Ala(cr, 13, 33, 12, 8.5, -35);
    Ala(cr, 14, 47, 9, 5.5, 25);
    Destello(cr, 7, 29, 2.4, {255, 255, 255});
    // Legs.
    if (conPiernas) {
    cairo_set_line_width(cr, 4.2);
    Fuente(cr, kContorno);
    cairo_move_to(cr, 23, 64); cairo_line_to(cr, 22.5, 75);
    cairo_move_to(cr, 30, 64); cairo_line_to(cr, 30.5, 75);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 2.4);
    Fuente(cr, kPiel);
    cairo_move_to(cr, 23, 64); cairo_line_to(cr, 22.5, 75);
    cairo_move_to(cr, 30, 64); cairo_line_to(cr, 30.5, 75);
    cairo_stroke(cr);
    // Shoes.
    for (double sx : {22.8, 31.2}) {
        Elipse(cr, sx, 76.6, 3.9, 2.6);
        cairo_set_line_width(cr, 1.6);
        Fuente(cr, kContorno);
        cairo_stroke_preserve(cr);
        Pintar(cr, v, v.oscuro);
        cairo_fill(cr);
        SinMarcador(cr);
    }
    }
    // Back arm.
    cairo_set_line_width(cr, 4.4);
    Fuente(cr, kContorno);
    cairo_move_to(cr, 22, 38); cairo_line_to(cr, 17.5, 48);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 2.6);
    Fuente(cr, kPiel);
    cairo_move_to(cr, 22, 38); cairo_line_to(cr, 17.5, 48);
    cairo_stroke(cr);
    // Skirt: a bell with a scalloped hem.
    auto falda = [cr]() {
        cairo_move_to(cr, 21, 45);
        cairo_curve_to(cr, 17, 52, 13, 58, 11.5, 66);
        cairo_curve_to(cr, 14, 69, 17, 69, 19, 66.5);
        cairo_curve_to(cr, 21.5, 69.5, 25, 69.5, 27, 66.5);
        cairo_curve_to(cr, 29, 69.5, 33, 69.5, 35, 66.5);
        cairo_curve_to(cr, 37, 69, 41, 69, 43, 65.5);
        cairo_curve_to(cr, 41, 58, 37.5, 51, 34, 45);
        cairo_close_path(cr);
    };
    falda();
    cairo_set_line_width(cr, 2.2);
    Fuente(cr, kContorno);
    cairo_stroke(cr);
    falda();
    Pintar(cr, v, v.cuerpo);
    cairo_fill(cr);
    // Hem trim: the lower band of the skirt.
    cairo_save(cr);
    falda();
    cairo_clip(cr);
    cairo_move_to(cr, 0, 63.5);
    cairo_curve_to(cr, 15, 61.5, 35, 61.5, 60, 62.5);
    cairo_line_to(cr, 60, 80);
    cairo_line_to(cr, 0, 80);
    cairo_close_path(cr);
    Pintar(cr, v, v.oscuro);
    cairo_fill(cr);
    // Light pleats.
    cairo_move_to(cr, 24.5, 47); cairo_curve_to(cr, 22, 53, 20, 57, 18.5, 62);
    cairo_line_to(cr, 21.8, 62.2); cairo_curve_to(cr, 23, 57, 24.8, 52, 26.6, 47);
    cairo_close_path(cr);
    cairo_move_to(cr, 30.5, 47); cairo_curve_to(cr, 31.5, 52, 32.5, 57, 33.2, 62);
    cairo_line_to(cr, 36, 61.8); cairo_curve_to(cr, 35, 57, 33.5, 52, 32.4, 47);
    cairo_close_path(cr);
    Pintar(cr, v, v.claro);
    cairo_fill(cr);
    cairo_restore(cr);
    // Bodice and belt.
    SinMarcador(cr);
    RectRedondo(cr, 20.5, 33.5, 14, 14, 4.5);
    cairo_set_line_width(cr, 2.2);
    Fuente(cr, kContorno);
    cairo_stroke(cr);
    RectRedondo(cr, 20.5, 33.5, 14, 14, 4.5);
    Pintar(cr, v, v.cuerpo);
    cairo_fill(cr);
    cairo_rectangle(cr, 20.5, 43.5, 14, 3);
    Pintar(cr, v, v.oscuro);
    cairo_fill(cr);
    // Neck.
    SinMarcador(cr);
    cairo_rectangle(cr, 26, 30, 4, 4.5);
    Fuente(cr, kPielSombra);
    cairo_fill(cr);
    // Puffed sleeves.
    for (double sx : {22.5, 33.0}) {
        SinMarcador(cr);
        cairo_arc(cr, sx, 36.5, 4, 0, 2 * M_PI);
        cairo_set_line_width(cr, 2);
        Fuente(cr, kContorno);
        cairo_stroke_preserve(cr);
        Pintar(cr, v, v.claro);
        cairo_fill(cr);
    }
    SinMarcador(cr);
    // Front arm holding the wand.
    cairo_set_line_width(cr, 1.6);
    Fuente(cr, {150, 96, 60});
    cairo_move_to(cr, 41, 47); cairo_line_to(cr, 50, 33);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 4.4);
    Fuente(cr, kContorno);
    cairo_move_to(cr, 35, 38); cairo_line_to(cr, 41.5, 45.5);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 2.6);
    Fuente(cr, kPiel);
    cairo_move_to(cr, 35, 38); cairo_line_to(cr, 41.5, 45.5);
    cairo_stroke(cr);
    cairo_arc(cr, 42, 46, 2.3, 0, 2 * M_PI);
    Fuente(cr, kPiel);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1);
    Fuente(cr, kContorno);
    cairo_stroke(cr);
    Estrella(cr, 51, 31, 6.2, 2.8, 5, -80);
    cairo_set_line_width(cr, 1.3);
    Fuente(cr, {196, 130, 20});
    cairo_stroke_preserve(cr);
    Fuente(cr, {255, 230, 76});
    cairo_fill(cr);
    Cabeza(cr, cara);
}

const Vestido kMarcas{VERDE_PURO, AZUL_PURO, ROJO_PURO, true};

Imagen HadaImagen(Cara cara) {
    Lienzo lz(60, 80, 4);
    Hada(lz.cr(), cara, kMarcas);
    return lz.Terminar(true, {ROJO_PURO, VERDE_PURO, AZUL_PURO});
}

// A band `grosor` pixels wide round the silhouette of `forma`, which sits at (dx, dy)
// inside a picture of ancho x alto: a white rim next to the figure and a saturated violet
// edge outside it, darker on its last pixel, so the highlight stands out on sand, grass and
// snow alike (a pale or golden rim melts into sand, a white one into snow).
Imagen Halo(const Imagen& forma, int ancho, int alto, int dx, int dy, double grosor) {
    Imagen h = ImagenLlena(ancho, alto, CLAVE, true);
    const int R = static_cast<int>(std::ceil(grosor));
    for (int y = 0; y < alto; ++y)
        for (int x = 0; x < ancho; ++x) {
            double mejor = 1e9;
            for (int j = -R; j <= R; ++j)
                for (int i = -R; i <= R; ++i) {
                    int fx = x - dx + i, fy = y - dy + j;
                    if (fx < 0 || fy < 0 || fx >= forma.ancho || fy >= forma.alto) continue;
                    if (forma.EsClave(fx, fy)) continue;
                    mejor = std::min(mejor, std::sqrt(double(i * i + j * j)));
                }
            if (mejor > grosor + 0.25) continue;
            const Color c = mejor < 1.5 ? Color{255, 255, 255} : mejor < grosor - 0.5 ? Color{150, 62, 236}
                                                                                       : Color{108, 34, 196};
            h.Poner(x, y, c);
        }
    return h;
}

void Corona(cairo_t* cr, double x, double y, double w, double h) {
    // Three rounded points on a band, with jewels.
    cairo_move_to(cr, x, y + h);
    cairo_line_to(cr, x, y + h * 0.3);
    cairo_line_to(cr, x + w * 0.25, y + h * 0.62);
    cairo_line_to(cr, x + w * 0.5, y);
    cairo_line_to(cr, x + w * 0.75, y + h * 0.62);
    cairo_line_to(cr, x + w, y + h * 0.3);
    cairo_line_to(cr, x + w, y + h);
    cairo_close_path(cr);
    cairo_set_line_width(cr, std::max(1.2, w / 16));
    Fuente(cr, {176, 110, 14});
    cairo_stroke_preserve(cr);
    RellenarDegradado(cr, y, y + h, {255, 246, 150}, {246, 178, 24});
    cairo_rectangle(cr, x + w * 0.06, y + h * 0.74, w * 0.88, h * 0.16);
    Fuente(cr, {255, 250, 200}, 0.6);
    cairo_fill(cr);
    const double rj = w / 14;
    for (double fx : {0.0, 0.5, 1.0}) {
        cairo_arc(cr, x + w * fx, fx == 0.5 ? y + rj * 0.6 : y + h * 0.3, rj, 0, 2 * M_PI);
        Fuente(cr, {255, 250, 230});
        cairo_fill(cr);
    }
    cairo_arc(cr, x + w * 0.5, y + h * 0.68, rj * 1.35, 0, 2 * M_PI);
    Fuente(cr, {236, 60, 120});
    cairo_fill(cr);
    cairo_arc(cr, x + w * 0.22, y + h * 0.8, rj * 0.9, 0, 2 * M_PI);
    cairo_arc(cr, x + w * 0.78, y + h * 0.8, rj * 0.9, 0, 2 * M_PI);
    Fuente(cr, {70, 200, 240});
    cairo_fill(cr);
}

// The princess crown. The game puts the picture's column 0 over the fairy's column 28 and
// its row 19 over her row 5, the mirrored copy the same way round the other side, so picture
// (x, y) lies over fairy (x + 28, y - 14). Her hair runs from row 3 (columns 27-34) down to
// row 11 over the forehead (columns 40-44), the face below it. So the crown's band is flat
// along fairy row 9 from column 30 to 44, where the hair is: it sits on the hair and covers its top, like a crown
// worn on the head, with the fringe showing between band and face. Gold points stand on a
// ruby band and a dark one-pixel outline closes the whole crown, so it reads at a glance on
// any background and never as a wand's yellow star; nothing pale spills round it onto the
// fairy behind.
constexpr int kCoronaAncho = 27, kCoronaAlto = 25;
constexpr double kBandaIzq = 2.8, kBandaDer = 16.2, kBandaArriba = 18.6, kBandaAbajo = 24;
const Color kCoronaContorno{70, 26, 36};

void PuntasCorona(cairo_t* cr) {
    const double l = kBandaIzq, r = kBandaDer, m = (l + r) / 2, a = kBandaArriba;
    cairo_move_to(cr, l, kBandaAbajo);
    cairo_line_to(cr, l + 0.3, 8.6);
    cairo_line_to(cr, l + 4.2, a - 3.6);
    cairo_line_to(cr, m, 4.6);
    cairo_line_to(cr, r - 4.2, a - 3.6);
    cairo_line_to(cr, r - 0.3, 8.6);
    cairo_line_to(cr, r, kBandaAbajo);
    cairo_close_path(cr);
}

void CoronaPrincesa(cairo_t* cr) {
    const double l = kBandaIzq, r = kBandaDer, m = (l + r) / 2, a = kBandaArriba;
    // Body: three points standing on the band.
    PuntasCorona(cr);
    cairo_set_line_width(cr, 1.3);
    Fuente(cr, {226, 148, 16});
    cairo_stroke_preserve(cr);
    RellenarParadas(cr, 0, 4.6, 0, kBandaAbajo, {{0, {255, 240, 130}}, {0.55, {250, 200, 40}}, {1, {226, 148, 16}}});
    // A shine down the left of each point.
    cairo_set_line_width(cr, 1.0);
    Fuente(cr, {255, 250, 200});
    cairo_move_to(cr, l + 1.8, 10.5); cairo_line_to(cr, l + 1.8, a - 1);
    cairo_move_to(cr, m - 1.6, 8.5); cairo_line_to(cr, m - 2.6, a - 1.5);
    cairo_stroke(cr);
    // The band: ruby, with a gold stud in the middle and a pearl either side.
    // (The outline round the picture's edge closes its sides and bottom; a dark line parts it
    // from the points.)
    cairo_rectangle(cr, l - 0.3, a, r - l + 0.6, kBandaAbajo - a);
    RellenarDegradado(cr, a + 1, kBandaAbajo - 1, {236, 64, 104}, {176, 24, 66});
    cairo_rectangle(cr, l - 0.3, std::floor(a), r - l + 0.6, 1);
    Fuente(cr, kCoronaContorno);
    cairo_fill(cr);
    cairo_rectangle(cr, m - 1.5, a + 1.4, 3, 2.6);
    Fuente(cr, {255, 214, 60});
    cairo_fill(cr);
    for (double jx : {l + 3.3, r - 3.3}) {
        cairo_rectangle(cr, jx - 1, a + 1.7, 2, 2);
        Fuente(cr, {255, 236, 240});
        cairo_fill(cr);
    }
    // Pearls on the tips.
    for (auto [px, py, pr] : {std::tuple{l + 0.3, 8.4, 1.6}, {m, 4.2, 2.0}, {r - 0.3, 8.4, 1.6}}) {
        cairo_arc(cr, px, py, pr, 0, 2 * M_PI);
        Fuente(cr, kCoronaContorno);
        cairo_fill(cr);
        cairo_arc(cr, px, py, pr - 0.7, 0, 2 * M_PI);
        Fuente(cr, {255, 252, 236});
        cairo_fill(cr);
    }
}

// The crown's picture: its drawing with every pixel on the silhouette's edge (next to the
// key across a side) painted in the outline colour, so the outline is exactly one pixel.
Imagen CoronaImagen() {
    Lienzo lz(kCoronaAncho, kCoronaAlto, 4);
    CoronaPrincesa(lz.cr());
    Imagen im = lz.Terminar(true);
    const int ultimaFila = static_cast<int>(kBandaAbajo) - 1;
    for (int x = 0; x < kCoronaAncho; ++x)
        for (int y = ultimaFila + 1; y < kCoronaAlto; ++y) im.Poner(x, y, CLAVE);
    const Imagen corona = im;
    auto fuera = [&corona](int x, int y) {
        return x < 0 || y < 0 || x >= corona.ancho || y >= corona.alto || corona.EsClave(x, y);
    };
    for (int y = 0; y < kCoronaAlto; ++y)
        for (int x = 0; x < kCoronaAncho; ++x)
            if (!corona.EsClave(x, y) && (fuera(x - 1, y) || fuera(x + 1, y) || fuera(x, y - 1) || fuera(x, y + 1)))
                im.Poner(x, y, kCoronaContorno);
    return im;
}

Imagen Reina() {
    Lienzo lz(200, 260, 2);
    cairo_t* cr = lz.cr();
    // A little cloud to stand on.
    for (auto [x, y, r] : {std::tuple{60.0, 221.0, 22.0}, {92.0, 213.0, 28.0}, {128.0, 217.0, 26.0},
                           {154.0, 227.0, 18.0}, {78.0, 233.0, 18.0}, {114.0, 235.0, 20.0}}) {
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        cairo_new_sub_path(cr);
    }
    cairo_set_line_width(cr, 3);
    Fuente(cr, {150, 170, 224});
    cairo_stroke_preserve(cr);
    RellenarDegradado(cr, 185, 257, {255, 255, 255}, {214, 226, 255});
    // Big wings behind everything.
    SinMarcador(cr);
    Ala(cr, 50, 102, 42, 27, -30);
    Ala(cr, 150, 102, 42, 27, 30);
    Ala(cr, 56, 142, 29, 16, 25);
    Ala(cr, 144, 142, 29, 16, -25);
    // The queen herself: the fairy figure, larger, in a lilac gown, her crown clear of the top.
    const double talla = 2.38;
    cairo_save(cr);
    cairo_translate(cr, 100 - 27 * talla, 210 - 79 * talla);
    cairo_scale(cr, talla, talla);
    // Long gown over the legs.
    cairo_move_to(cr, 21, 44);
    cairo_curve_to(cr, 15, 54, 8, 66, 5.5, 79);
    cairo_curve_to(cr, 20, 82, 36, 82, 49, 78.5);
    cairo_curve_to(cr, 45, 66, 39, 54, 34, 44);
    cairo_close_path(cr);
    cairo_set_line_width(cr, 1.1);
    Fuente(cr, {96, 60, 130});
    cairo_stroke_preserve(cr);
    RellenarDegradado(cr, 44, 80, {226, 196, 255}, {150, 100, 220});
    for (int i = 0; i < 9; ++i) Destello(cr, 12 + i * 4.2, 60 + (i % 3) * 6, 1.3, {255, 255, 230});
    Hada(cr, Cara::Normal, {{186, 140, 240}, {226, 200, 255}, {130, 84, 196}, false}, false);
    Corona(cr, 24, -7.5, 15, 12);
    cairo_restore(cr);
    return lz.Terminar(true);
}

}  // namespace

// QUENORLI: a small wizard with a starry hat, waving hello.
void FiguraQuenorli(cairo_t* cr) {
    const Color contorno{84, 52, 96};
    cairo_set_line_width(cr, 3);
    // Robe.
    cairo_move_to(cr, 60, 112);
    cairo_curve_to(cr, 44, 150, 34, 180, 30, 206);
    cairo_line_to(cr, 142, 206);
    cairo_curve_to(cr, 136, 178, 126, 150, 112, 112);
    cairo_close_path(cr);
    Fuente(cr, contorno);
    cairo_stroke_preserve(cr);
    RellenarDegradado(cr, 110, 206, {120, 170, 255}, {70, 100, 214});
    for (int i = 0; i < 8; ++i) Destello(cr, 50 + (i * 37) % 80, 140 + (i * 23) % 60, 4, {255, 236, 140});
    // Belt.
    cairo_rectangle(cr, 50, 150, 76, 8);
    Fuente(cr, {250, 196, 60});
    cairo_fill(cr);
    // Waving arm (his left, our right), raised.
    cairo_set_line_width(cr, 14);
    Fuente(cr, contorno);
    cairo_move_to(cr, 110, 124); cairo_curve_to(cr, 128, 116, 138, 100, 142, 84);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 9);
    Fuente(cr, {90, 130, 236});
    cairo_move_to(cr, 110, 124); cairo_curve_to(cr, 128, 116, 138, 100, 142, 84);
    cairo_stroke(cr);
    cairo_arc(cr, 144, 76, 10, 0, 2 * M_PI);
    Fuente(cr, kPiel);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 2.5);
    Fuente(cr, contorno);
    cairo_stroke(cr);
    for (double a : {-2.2, -1.7, -1.2}) {
        cairo_move_to(cr, 144 + 9 * std::cos(a), 76 + 9 * std::sin(a));
        cairo_line_to(cr, 144 + 15 * std::cos(a), 76 + 15 * std::sin(a));
    }
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Other arm holding a little staff.
    cairo_set_line_width(cr, 4);
    Fuente(cr, {150, 96, 50});
    cairo_move_to(cr, 40, 100); cairo_line_to(cr, 36, 200);
    cairo_stroke(cr);
    Estrella(cr, 40, 92, 13, 6, 5);
    cairo_set_line_width(cr, 2.5);
    Fuente(cr, {196, 130, 20});
    cairo_stroke_preserve(cr);
    Fuente(cr, {255, 226, 70});
    cairo_fill(cr);
    cairo_set_line_width(cr, 14);
    Fuente(cr, contorno);
    cairo_move_to(cr, 64, 124); cairo_line_to(cr, 44, 140);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 9);
    Fuente(cr, {90, 130, 236});
    cairo_move_to(cr, 64, 124); cairo_line_to(cr, 44, 140);
    cairo_stroke(cr);
    cairo_arc(cr, 40, 142, 8, 0, 2 * M_PI);
    Fuente(cr, kPiel);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 2.5);
    Fuente(cr, contorno);
    cairo_stroke(cr);
    // Head and beard.
    cairo_arc(cr, 86, 88, 30, 0, 2 * M_PI);
    Fuente(cr, contorno);
    cairo_set_line_width(cr, 3);
    cairo_stroke_preserve(cr);
    cairo_pattern_t* p = DegradadoRadial(92, 80, 40, {255, 236, 216}, kPielSombra);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_move_to(cr, 60, 98);
    cairo_curve_to(cr, 62, 130, 78, 140, 86, 142);
    cairo_curve_to(cr, 94, 140, 110, 130, 112, 98);
    cairo_curve_to(cr, 100, 108, 72, 108, 60, 98);
    cairo_close_path(cr);
    cairo_set_line_width(cr, 2.5);
    Fuente(cr, {170, 170, 196});
    cairo_stroke_preserve(cr);
    Fuente(cr, {250, 250, 255});
    cairo_fill(cr);
    // Eyes, cheeks, smile.
    for (double ex : {76.0, 97.0}) {
        Elipse(cr, ex, 86, 4.2, 5.6);
        Fuente(cr, kOjo);
        cairo_fill(cr);
        cairo_arc(cr, ex + 1.5, 84, 1.7, 0, 2 * M_PI);
        Fuente(cr, {255, 255, 255});
        cairo_fill(cr);
    }
    Fuente(cr, {255, 140, 150}, 0.5);
    Elipse(cr, 68, 96, 5, 3); cairo_fill(cr);
    Elipse(cr, 105, 96, 5, 3); cairo_fill(cr);
    cairo_arc(cr, 86, 95, 5, 0, 2 * M_PI);
    Fuente(cr, {250, 170, 150});
    cairo_fill(cr);
    cairo_move_to(cr, 78, 108);
    cairo_curve_to(cr, 82, 114, 90, 114, 94, 108);
    cairo_set_line_width(cr, 2.5);
    Fuente(cr, contorno);
    cairo_stroke(cr);
    // Pointed starry hat.
    cairo_move_to(cr, 50, 72);
    cairo_curve_to(cr, 70, 60, 104, 60, 124, 72);
    cairo_curve_to(cr, 116, 52, 110, 30, 96, 4);
    cairo_curve_to(cr, 90, 18, 70, 40, 50, 72);
    cairo_close_path(cr);
    cairo_set_line_width(cr, 3);
    Fuente(cr, contorno);
    cairo_stroke_preserve(cr);
    RellenarDegradado(cr, 4, 72, {150, 110, 240}, {96, 64, 196});
    Elipse(cr, 87, 70, 40, 7);
    Fuente(cr, contorno);
    cairo_stroke_preserve(cr);
    Fuente(cr, {250, 200, 70});
    cairo_fill(cr);
    for (auto [x, y] : {std::pair{84.0, 46.0}, {100.0, 30.0}, {70.0, 60.0}, {104.0, 56.0}}) {
        Estrella(cr, x, y, 5, 2.2, 5);
        Fuente(cr, {255, 236, 120});
        cairo_fill(cr);
    }
    Destello(cr, 96, 5, 7, {255, 246, 170});
}

void FiguraHada(cairo_t* cr, Color cuerpo, Color claro, Color oscuro, int cara) {
    Hada(cr, cara > 0 ? Cara::Feliz : cara < 0 ? Cara::Triste : Cara::Normal, {cuerpo, claro, oscuro, false});
}

void FiguraCorona(cairo_t* cr, double x, double y, double w, double h) { Corona(cr, x, y, w, h); }

namespace {

Imagen Quenorli() {
    Lienzo lz(175, 210, 2);
    FiguraQuenorli(lz.cr());
    return lz.Terminar(true);
}

}  // namespace

void GenerarHadas(Datos& d) {
    Imagen normal = HadaImagen(Cara::Normal);
    d.Guardar(JUEGO + "Fairy.vki", normal);
    d.Guardar(JUEGO + "FairyHappy.vki", HadaImagen(Cara::Feliz));
    d.Guardar(JUEGO + "FairySad.vki", HadaImagen(Cara::Triste));
    d.Guardar(JUEGO + "FairySelected.vki", Halo(normal, 66, 86, 3, 3, 3.0));
    Imagen corona = CoronaImagen();
    d.Guardar(JUEGO + "Crown.vki", corona);
    d.Guardar(JUEGO + "CrownSelected.vki", Halo(corona, kCoronaAncho + 6, kCoronaAlto + 6, 3, 3, 3.0));
    d.Guardar(GUI + "FairyQueen.vki", Reina());
    d.Guardar(GUI + "QuenorliGreeting.vki", Quenorli());
}

}  // namespace dg
