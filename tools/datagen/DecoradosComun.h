// The level scenery's private parts, shared by the Decorados*.cpp files: the ground and
// trunk colours, the small things and tall pieces the moving decorations are made of, and
// the moving decorations of each episode theme.
#pragma once

#include "Figuras.h"
#include "Generadores.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace dg {
// One tier of a fir (Decorados_Naturaleza.cpp), for the trees of both kinds of fir.
void TramoDePino(cairo_t* cr, double x, double top, double bot, double half, Color copa, bool nieve);
}  // namespace dg

namespace dg::deco {

inline constexpr Color kSueloPlaya{239, 215, 115}, kSueloCampo{57, 211, 148}, kSueloNieve{222, 227, 255};
inline constexpr Color kTronco{150, 98, 58}, kTroncoBorde{96, 60, 36};
inline constexpr Color kVerde{70, 190, 90}, kVerdeOscuro{40, 140, 76};

// Strokes the current path in c, w pixels wide, and keeps the path for a fill.
void Borde(cairo_t* cr, Color c, double w);

// --- small things for the paths (Decorados_Menudos.cpp) ---
void Tallo(cairo_t* cr, double x0, double y0, double x1, double y1);
void Hojas(cairo_t* cr, double x, double base, double alto, int n, Color c);
void Ramito(cairo_t* cr, double w, double h, Color petalo, Color centro, int n, uint32_t semilla);
void Tulipanes(cairo_t* cr, double w, double h, Color c);
void Girasol(cairo_t* cr, double x, double w, double h);
void Seta(cairo_t* cr, double x, double base, double alto, Color sombrero);
void Concha(cairo_t* cr, double cx, double base, double w, Color c);
void EstrellaMar(cairo_t* cr, double cx, double cy, double r, Color c);
void Cangrejo(cairo_t* cr, double w, double h, Color c);
void Pelota(cairo_t* cr, double cx, double cy, double r);
void Cara(cairo_t* cr, double cx, double cy, double s);

// --- tall pieces along the paths (Decorados_Altos.cpp) ---
double AltoJuntoAlCamino(double h, double asoma);
using Dibujo = std::function<void(cairo_t*, double, double)>;
Dibujo Hundido(double dy, Dibujo f);
Dibujo Menor(double escala, Dibujo f);
void ArbolAncho(cairo_t* cr, double x, double base, double ancho, double alto, Color copa, bool oscuro,
                bool frutos);
void PinoAncho(cairo_t* cr, double x, double base, double ancho, double alto, Color copa, bool nieve);
void PalmeraBaja(cairo_t* cr, double x, double base, double ancho, double alto, Color copa);
// A palm's six fronds round (cx, cy) and the two coconuts under them. The shape's numbers,
// as fractions: how far the side fronds turn down, the reach (of `ancho`), the fronds'
// spread and drop, and the lift of their upper and lower edges (all of `alto`).
struct tPenacho {
    double giro, alcance, abertura, caida, arco, punta, vuelta, raiz;
};
void Penacho(cairo_t* cr, double cx, double cy, double ancho, double alto, Color copa, const tPenacho& p);

// A moving decoration: its ID, picture size and drawing.
struct Deco {
    int id, w, h;
    std::function<void(cairo_t*, double, double)> dibujar;
};
Imagen DibujarEntero(int w, int h, const Dibujo& f);

// The moving decorations of each theme, in ID order within the file they come from
// (Decorados_Playa.cpp, Decorados_Campo.cpp, Decorados_Nieve.cpp).
void MovilesPlaya(std::vector<Deco>& v);
void MovilesCampo(std::vector<Deco>& v);
void MovilesNieve(std::vector<Deco>& v);

// --- path tiles (Decorados_Baldosas.cpp) ---
Imagen Baldosa(int diseno, int variante);
Imagen MarcaEncuentro();

}  // namespace dg::deco
