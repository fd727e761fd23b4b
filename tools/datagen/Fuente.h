// The bitmap font sheet of the game and the tools to look at it.
#pragma once

#include "Lienzo.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace dg {

// One glyph: rows 0-9 of the nine drawn columns of its cell (cell columns 1 to 9).
using Celda = std::array<std::array<bool, 9>, 10>;

// Every glyph the sheet has, by character code (Windows-1252).
std::map<int, Celda> GlifosFuente();
// The 160 x 160 sheet: glyphs pure black, everything else the key colour.
Imagen HojaFuente();
// Lines of text set with the sheet as the game does it (cell width plus spacing per
// character), black on an opaque background, each pixel enlarged to escala x escala.
Imagen MuestraTexto(const Imagen& hoja, const std::vector<std::string>& lineas, int espaciado, int escala,
                    Color fondo);

}  // namespace dg
