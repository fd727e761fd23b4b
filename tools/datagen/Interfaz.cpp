// Interface pictures: panel pieces, the white box and its tail, the cursor, the screen
// corner, the play bars (top bar, bottom bar, rainbow, magic-water bottle, goal badge, score
// plates) and the intro screens' bars, button and captions.
#include "Generadores.h"

#include <cmath>
#include <string>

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

// One panel piece, 500 x 400. tipo: 0 rounded, 1 nearly square, 2 very round with a stitch.
Imagen PiezaPanel(int tipo, int color, int luz) {
    Lienzo lz(500, 400, 2);
    cairo_t* cr = lz.cr();
    Tono t = luz == 0 ? Encendido(kTonos[color]) : kTonos[color];
    const double radio = tipo == 0 ? 11 : tipo == 1 ? 4 : 19;
    const double W = 500, H = 400;
    RectRedondo(cr, 0, 0, W, H, radio);
    Fuente(cr, t.marco);
    cairo_fill(cr);
    // Body: light at the top edge, flat in the middle, shaded at the bottom edge, so every
    // size made from the four corners shows the same soft relief.
    RectRedondo(cr, 2, 2, W - 4, H - 4, radio - 2);
    RellenarParadas(cr, 0, 2, 0, H - 2,
                    {{0, t.claro},
                     {14.0 / 396, Mezclar(t.claro, t.base, 0.8)},
                     {24.0 / 396, t.base},
                     {1 - 22.0 / 396, t.base},
                     {1, t.sombra}});
    // Glossy band along the top and a light inner rim.
    RectRedondo(cr, 5, 4, W - 10, 8, 4);
    Fuente(cr, {255, 255, 255}, luz == 0 ? 0.55 : 0.4);
    cairo_fill(cr);
    RectRedondo(cr, 2.75, 2.75, W - 5.5, H - 5.5, radio - 2.5);
    cairo_set_line_width(cr, 1.2);
    Fuente(cr, Aclarar(t.claro, 0.5), 0.7);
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
    return lz.Terminar(true);
}

Imagen CajaBlanca() {
    Lienzo lz(500, 400, 2);
    cairo_t* cr = lz.cr();
    RectRedondo(cr, 0, 0, 500, 400, 12);
    Fuente(cr, {172, 180, 218});
    cairo_fill(cr);
    RectRedondo(cr, 2, 2, 496, 396, 10);
    RellenarParadas(cr, 0, 2, 0, 398, {{0, {255, 255, 255}}, {1 - 16.0 / 396, {255, 255, 255}}, {1, {236, 238, 250}}});
    return lz.Terminar(true);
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
    for (int t = 0; t <= 2; ++t)
        for (int c = 0; c <= 2; ++c)
            for (int l = 0; l <= 1; ++l)
                d.Guardar(GUI + "Button_T" + std::to_string(t) + "C" + std::to_string(c) + "L" + std::to_string(l) +
                              ".vki",
                          PiezaPanel(t, c, l));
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
