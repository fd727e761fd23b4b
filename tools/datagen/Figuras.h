// Figures and nature pieces that several themes draw (the title, the map, the help pictures).
#pragma once

#include "Lienzo.h"

namespace dg {

// QUENORLI waving, in a 175 x 210 box.
void FiguraQuenorli(cairo_t* cr);
// A fairy facing right in a 60 x 80 box (feet on row 79), dressed in real colours.
// cara: 0 calm, 1 happy, -1 sad.
void FiguraHada(cairo_t* cr, Color cuerpo, Color claro, Color oscuro, int cara);
// A princess crown in the box (x, y, w, h).
void FiguraCorona(cairo_t* cr, double x, double y, double w, double h);

// Nature pieces, standing on (x, base).
void Arbol(cairo_t* cr, double x, double base, double alto, Color copa, int estilo);
void Flor(cairo_t* cr, double x, double y, double r, Color petalo, Color centro);
void Matorral(cairo_t* cr, double x, double base, double ancho, double alto, Color c);
void Montana(cairo_t* cr, double x, double base, double ancho, double alto, Color c, bool nieve);
void Nube(cairo_t* cr, double x, double y, double ancho, double alto);
void Roca(cairo_t* cr, double x, double base, double ancho, double alto, Color c);

}  // namespace dg
