/*
 * Holds the timer bookkeeping and the geometry that maps a client area into a window of another
 * size. Temporizadores keeps one entry per id, which Vencidos reschedules as it reports it.
 * Encajar builds an Encaje, whose methods convert pixels both ways between client and window.
 */
#include "platform/Display.h"

#include <algorithm>
#include <cmath>

namespace plat {

// Stopping first keeps a single entry per id. An interval of 0 becomes 1 ms, so the timer falls
// due only once the tick has moved.
void Temporizadores::Iniciar(int32_t id, uint32_t intervaloMs, uint32_t ahora) {
    Detener(id);
    lista_.push_back({id, intervaloMs == 0 ? 1u : intervaloMs, ahora});
}

void Temporizadores::Detener(int32_t id) {
    lista_.erase(std::remove_if(lista_.begin(), lista_.end(),
                                [id](const Temporizador& t) { return t.Id == id; }),
                 lista_.end());
}

bool Temporizadores::Activo(int32_t id) const {
    return std::any_of(lista_.begin(), lista_.end(), [id](const Temporizador& t) { return t.Id == id; });
}

// Ultimo is set to the tick now, not one interval on, so missed intervals are not caught up. With
// interval 100, Ultimo 0 and ahora 350, the timer fires once and next falls due at 450.
std::vector<int32_t> Temporizadores::Vencidos(uint32_t ahora) {
    std::vector<int32_t> ids;
    for (auto& t : lista_) {
        // Unsigned difference: right across the wrap of the tick count.
        if (static_cast<uint32_t>(ahora - t.Ultimo) >= t.Intervalo) {
            ids.push_back(t.Id);
            t.Ultimo = ahora;
        }
    }
    return ids;
}

// Maps the window pixel's centre back and rounds down. With Escala 2 and OrigenX 10, x 13 gives
// (13.5 - 10) / 2 = 1.75, so client pixel 1.
int32_t Encaje::ClienteX(int32_t x) const { return static_cast<int32_t>(std::floor((x + 0.5 - OrigenX) / Escala)); }
int32_t Encaje::ClienteY(int32_t y) const { return static_cast<int32_t>(std::floor((y + 0.5 - OrigenY) / Escala)); }
// Gives the first window pixel whose centre lies past the client pixel's left edge. With Escala 2
// and OrigenX 10, x 1 gives ceil(11.5) = 12, and ClienteX(12) is 1 again.
int32_t Encaje::VentanaX(int32_t x) const { return static_cast<int32_t>(std::ceil(OrigenX + x * Escala - 0.5)); }
int32_t Encaje::VentanaY(int32_t y) const { return static_cast<int32_t>(std::ceil(OrigenY + y * Escala - 0.5)); }

// Each edge is rounded to the nearest window pixel, so rectangles that share an edge in client
// pixels still share it in the window.
RECT Encaje::EnVentana(const RECT& r) const {
    auto x = [this](int32_t v) { return static_cast<int32_t>(std::lround(OrigenX + v * Escala)); };
    auto y = [this](int32_t v) { return static_cast<int32_t>(std::lround(OrigenY + v * Escala)); };
    return {x(r.Left), y(r.Top), x(r.Right), y(r.Bottom)};
}

Encaje Encajar(int32_t anchoVentana, int32_t altoVentana, int32_t anchoCliente, int32_t altoCliente,
               const RECT& imagen) {
    Encaje e;
    // The floor keeps the origin whole. An odd leftover pixel goes to the right or bottom side.
    e.OrigenX = std::floor((anchoVentana - anchoCliente) / 2.0);
    e.OrigenY = std::floor((altoVentana - altoCliente) / 2.0);
    const int32_t w = imagen.Right - imagen.Left, h = imagen.Bottom - imagen.Top;
    // A degenerate picture or window keeps the plain centring at scale 1.
    if (w <= 0 || h <= 0 || anchoVentana <= 0 || altoVentana <= 0) return e;
    if (e.OrigenX + imagen.Left >= 0 && e.OrigenY + imagen.Top >= 0 && e.OrigenX + imagen.Right <= anchoVentana &&
        e.OrigenY + imagen.Bottom <= altoVentana)
        return e;
    // The scale is never above 1, and the smaller ratio keeps the proportions. An 800x600 picture
    // in a 640x480 window gets 0.8.
    e.Escala = std::min({1.0, static_cast<double>(anchoVentana) / w, static_cast<double>(altoVentana) / h});
    e.OrigenX = e.Escala == 1.0 ? std::floor((anchoVentana - w) / 2.0) : (anchoVentana - w * e.Escala) / 2.0;
    e.OrigenY = e.Escala == 1.0 ? std::floor((altoVentana - h) / 2.0) : (altoVentana - h * e.Escala) / 2.0;
    // Shifts the origin so that the picture's own top-left corner, not the client area's, lands at
    // the centred spot.
    e.OrigenX -= imagen.Left * e.Escala;
    e.OrigenY -= imagen.Top * e.Escala;
    return e;
}

void Temporizadores::Limpiar() { lista_.clear(); }

}  // namespace plat
