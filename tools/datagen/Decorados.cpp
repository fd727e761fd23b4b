// The level scenery: sky, clouds, far hills and mountains, wide landscape strips, the small
// things that stand along the paths (flowers, bushes, trees, shells, rocks, snowmen...) for
// every episode theme, and the path tiles with the meeting-point mark.
//
// Sizes follow what the level generators need: moving decorations are at most 221 pixels
// wide, wide strips are 1,600 pixels so they cover the screen at any offset from -790 to 0,
// and strips that reach the ground end in the ground colour of their episodes. The tall
// moving pieces draw low in their pictures so they never hide the fairies walking behind
// them (tools/ocultacion measures it on every shipped level).
//
// This file draws the fixed scenery and writes every decoration and tile. The pieces live
// by kind in the Decorados_*.cpp files (DecoradosComun.h): Naturaleza (the nature pieces
// the map and the title share), Menudos (small things), Altos (tall pieces), Playa, Campo
// and Nieve (the moving decorations of each theme) and Baldosas (the path tiles).
#include "DecoradosComun.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

namespace dg {

namespace {

using namespace deco;

// Every moving decoration, in the order they are written.
std::vector<Deco> Moviles() {
    std::vector<Deco> v;
    MovilesPlaya(v);
    MovilesCampo(v);
    MovilesNieve(v);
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
