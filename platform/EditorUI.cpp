/*
 * Works out where an editor tool window goes on the screen and at what scale. It scales the layout
 * for the text, then tries up to three candidate places in order. If none of them fits, it pushes
 * the window's own place onto the desktop.
 */
#include "platform/EditorUI.h"

#include <algorithm>
#include <cmath>

namespace plat {

namespace {

bool Vacio(const RECT& r) { return r.Right <= r.Left || r.Bottom <= r.Top; }

bool Solapan(const RECT& a, const RECT& b) {
    // An empty rectangle overlaps nothing, so a window with no Despejar is never rejected for
    // covering it.
    return !Vacio(a) && !Vacio(b) && a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

bool Dentro(const RECT& r, const RECT& e) {
    return r.Left >= e.Left && r.Top >= e.Top && r.Right <= e.Right && r.Bottom <= e.Bottom;
}

RECT En(int32_t x, int32_t y, int32_t ancho, int32_t alto) { return {x, y, x + ancho, y + alto}; }

}  // namespace

LugarVentana ColocarVentana(const VentanaEditor& v, const RECT& escritorio, const RECT& marco, float escalaTexto) {
    // The frame's thickness on both sides is added to the scaled client size to give the outer
    // size.
    const int32_t extraX = marco.Left + marco.Right, extraY = marco.Top + marco.Bottom;
    float escala = 1.0f;
    if (escalaTexto >= 1.25f && v.Ancho > 0 && v.Alto > 0) {
        const float cabeX = static_cast<float>(escritorio.Right - escritorio.Left - extraX) / static_cast<float>(v.Ancho);
        const float cabeY = static_cast<float>(escritorio.Bottom - escritorio.Top - extraY) / static_cast<float>(v.Alto);
        // Clamped between 1 and the room the desktop leaves. For example, escalaTexto 1.5 with
        // room for 1.58 gives 1.5. A layout larger than the desktop is never shrunk.
        escala = std::max(1.0f, std::min({escalaTexto, cabeX, cabeY}));
    }
    const int32_t ancho = static_cast<int32_t>(std::lround(v.Ancho * escala)) + extraX;
    const int32_t alto = static_cast<int32_t>(std::lround(v.Alto * escala)) + extraY;
    // The position is scaled as well, so the layout keeps its place relative to the desktop.
    const int32_t x = static_cast<int32_t>(std::lround(v.Left * escala));
    const int32_t y = static_cast<int32_t>(std::lround(v.Top * escala));

    const RECT candidatos[] = {En(x, y, ancho, alto), En(v.Vecina.Right, y, ancho, alto),
                               En(x, v.Despejar.Bottom, ancho, alto)};
    for (size_t i = 0; i < std::size(candidatos); ++i) {
        // The second and third candidates are built from Vecina and Despejar, so an empty one of
        // those skips its candidate.
        if (i > 0 && Vacio(i == 1 ? v.Vecina : v.Despejar)) continue;
        const RECT& r = candidatos[i];
        if (Dentro(r, escritorio) && !Solapan(r, v.Despejar)) return {r, escala};
    }
    // The max keeps the lower bound at or below the upper one. A window wider than the desktop
    // then sits at the desktop's left edge.
    const int32_t cx = std::clamp(x, escritorio.Left, std::max(escritorio.Left, escritorio.Right - ancho));
    const int32_t cy = std::clamp(y, escritorio.Top, std::max(escritorio.Top, escritorio.Bottom - alto));
    return {En(cx, cy, ancho, alto), escala};
}

}  // namespace plat
