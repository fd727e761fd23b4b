// A careful player for the playing screen.
//
// It looks at what is on screen (where each fairy stands, how she moves, her colour,
// the meeting fairies and the bonus star), and answers with the mouse as a person
// would: it moves the pointer over a right-hand fairy whose colour does not match her
// partner's and clicks her, left for the next colour and right for the previous one,
// whichever is fewer clicks, most urgent pair first; it collects every bonus star.
// The clicks go through the render window's event handler, so they reach the game
// exactly as a real click does: a button event on the picture, the button table, the
// input action in the next logic step.
//
// The game must be in the playing state with the render window loaded
// (frmKRSEWindow::Cargar) under the headless host.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/mKRSE.h"
#include "framework/J.h"
#include "framework/N.h"
#include "platform/Display.h"
#include "platform/Plataforma.h"
#include "tests/fakes/HeadlessHost.h"

namespace bot {

struct Resultado {
    int32_t Final = 0;            // the screen the level asked for at its end (0: none)
    int32_t Pasos = 0;            // logic steps played
    int32_t Clics = 0;            // clicks on fairies
    int32_t Estrellas = 0;        // bonus stars collected
    int32_t EstrellasVistas = 0;  // bonus stars that came out
    int16_t Parejas = 0;          // pairs met
    int16_t Incorrectas = 0;      // mismatched pairs
    int16_t Agua = 0;             // water gathered
    int16_t Necesaria = 0;        // water the level needs
};

class Jugador {
public:
    // A player that never touches the mouse (for comparison) when `haceClics` is false.
    explicit Jugador(bool haceClics = true) : haceClics_(haceClics) {}

    // One logic step of the game, with the player's answer to the last picture.
    void Paso() {
        Mirar();
        Soltar();
        if (haceClics_ && !Estrella()) Recolorear();
        fakes::Pantalla().DoEvents();
        fakes::Reloj().Avanzar(20);
        mKRSE::PasoLogico();
        ++pasos_;
        if (J::TiempoMensajeBonus == 199) ++estrellas_;  // the banner of a star caught in this step
        if (J::TiempoEstrella == 1 && EstrellaVisible()) ++estrellasVistas_;
    }

    // Plays until the level asks for its end screen (or `limite` steps went by).
    Resultado Jugar(int32_t limite = 400000) {
        Resultado r;
        while (pasos_ < limite && !FinPedido()) Paso();
        r.Final = FinPedido() ? mKRSE::EstadoFuturo : 0;
        r.Pasos = pasos_;
        r.Clics = clics_;
        r.Estrellas = estrellas_;
        r.EstrellasVistas = estrellasVistas_;
        r.Parejas = J::ParejasHechas;
        r.Incorrectas = J::ParejasIncorrectas;
        r.Agua = J::AguaConseguida;
        r.Necesaria = N::Nivel.UnidadesAguaLlenarBotella;
        return r;
    }

private:
    // What the player knows of a slot: what was seen in it and how it moved.
    struct Vista {
        bool Visible = false;
        float X = 0, Y = 0, Vx = 0;
        int16_t Color = 0;
        bool Caminando = false;
        float Izquierda = 0, Arriba = 0;  // hit-box offsets of her side
    };

    static constexpr int32_t ESPERA_CLIC = 11;  // a held button repeats every 11 steps
    static constexpr float MARGEN = 4.0f;       // pixels kept from the edge of a box

    bool haceClics_;
    int32_t pasos_ = 0, clics_ = 0, estrellas_ = 0, estrellasVistas_ = 0;
    std::array<std::array<std::array<Vista, 5>, 4>, 2> vista_{};
    std::array<int32_t, 3> libre_{0, 0, 0};  // step from which each button may press again
    std::array<bool, 3> abajo_{false, false, false};

    static bool FinPedido() {
        const int32_t f = mKRSE::EstadoFuturo;
        return mKRSE::CuentaCambio != -1 && (f == EST_FINAL_NIVEL || f == EST_FINAL_JUEGO || f == EST_REPITE_NIVEL);
    }

    // Where she will stand when the next step tests the pointer: one more step of the
    // motion seen, but never past her stop at the meeting point.
    void Mirar() {
        for (int s = 0; s <= 1; ++s)
            for (int c = 0; c <= 3; ++c)
                for (int h = 0; h <= 4; ++h) {
                    const tHada& f = J::Hadas[s][c][h];
                    Vista& v = vista_[s][c][h];
                    const bool antes = v.Visible;
                    const float xAntes = v.X;
                    v.Visible = f.Activa == VERDADERO;
                    if (!v.Visible) continue;
                    float dx = antes ? f.X - xAntes : 0.0f;
                    if (std::fabs(dx) > 60.0f) dx = 0.0f;  // another fairy moved into the slot
                    v.X = f.X;
                    v.Y = f.Y;
                    v.Vx = dx;
                    v.Color = f.Color;
                    v.Caminando = f.Estado == -1;
                    v.Izquierda = s == 0 ? -25.0f : -35.0f;
                    v.Arriba = -80.0f;
                }
    }

    float XSiguiente(int s, int c, int h) const {
        const Vista& v = vista_[s][c][h];
        const float pex = static_cast<float>(N::Nivel.matCaminos[c].PuntoEncuentroX);
        float x = v.X + v.Vx;
        if (s == 0) x = std::min(x, pex - 35.0f);
        else x = std::max(x, pex + 35.0f);
        return x;
    }

    bool EnCaja(int s, int c, int h, float px, float py, float margen) const {
        const Vista& v = vista_[s][c][h];
        const float x = XSiguiente(s, c, h) + v.Izquierda, y = v.Y + v.Arriba;
        return px >= x - margen && px <= x + 60 + margen && py >= y - margen && py <= y + 80 + margen;
    }

    // Whether a fairy the game tests before (s, c, h) would take a click at (px, py).
    bool Tapado(int s, int c, int h, float px, float py) const {
        for (int ss = 0; ss <= 1; ++ss)
            for (int cc = 3; cc >= 0; --cc)
                for (int hh = 0; hh <= 4; ++hh) {
                    if (ss == s && cc == c && hh == h) return false;
                    if (vista_[ss][cc][hh].Visible && EnCaja(ss, cc, hh, px, py, MARGEN)) return true;
                }
        return false;
    }

    // Nor over a button of the bottom bar, and inside the picture.
    static bool PuntoUsable(float px, float py) { return px >= 2 && px <= 797 && py >= 2 && py <= 515; }

    // A point of her box that only she answers, nearest her middle; false when none.
    bool PuntoSobre(int s, int c, int h, int32_t& px, int32_t& py) const {
        const Vista& v = vista_[s][c][h];
        const float x0 = XSiguiente(s, c, h) + v.Izquierda, y0 = v.Y + v.Arriba;
        float mejor = 1e9f;
        bool hay = false;
        for (float y = y0 + MARGEN; y <= y0 + 80 - MARGEN; y += 4)
            for (float x = x0 + MARGEN; x <= x0 + 60 - MARGEN; x += 4) {
                const float d = std::fabs(x - (x0 + 30)) + std::fabs(y - (y0 + 40));
                if (d >= mejor || !PuntoUsable(x, y) || Tapado(s, c, h, x, y)) continue;
                mejor = d;
                px = static_cast<int32_t>(std::lround(x));
                py = static_cast<int32_t>(std::lround(y));
                hay = true;
            }
        return hay;
    }

    void Apuntar(int32_t x, int32_t y) {
        const RECT r = plat::S().pantalla->RectRenderEnPantalla();
        fakes::Pantalla().PonerPuntero(r.Left + x, r.Top + y);
    }

    void Pulsar(int boton, int32_t x, int32_t y) {
        Apuntar(x, y);
        fakes::Pantalla().Raton(boton == 1 ? plat::BOTON_IZQUIERDO : plat::BOTON_DERECHO, true, x, y);
        abajo_[boton] = true;
        libre_[boton] = pasos_ + ESPERA_CLIC;
    }

    // A button pressed before the last step comes up again.
    void Soltar() {
        const RECT r = plat::S().pantalla->RectRenderEnPantalla();
        int32_t x = 0, y = 0;
        plat::S().pantalla->LeerPuntero(x, y);
        for (int b = 1; b <= 2; ++b)
            if (abajo_[b]) {
                fakes::Pantalla().Raton(b == 1 ? plat::BOTON_IZQUIERDO : plat::BOTON_DERECHO, false, x - r.Left,
                                        y - r.Top);
                abajo_[b] = false;
            }
    }

    // A star of a known kind is drawn at the top of the screen.
    static bool EstrellaVisible() {
        const int16_t tipo = J::EstrellaTipoBonus;
        return J::TiempoEstrella >= 0 && (tipo == 1 || tipo == 2 || tipo == 11 || tipo == 12 || tipo == 13);
    }

    // The bonus star, while it can still be caught: click on it where no fairy is.
    bool Estrella() {
        const int16_t t = J::TiempoEstrella;
        if (!EstrellaVisible() || t < 0 || t > 398 || pasos_ < libre_[1]) return false;
        for (int32_t y = 25; y >= 4; y -= 7)
            for (int32_t x : {400, 392, 408, 384, 416, 378, 422}) {
                bool libre = true;
                for (int s = 0; s <= 1 && libre; ++s)
                    for (int c = 0; c <= 3 && libre; ++c)
                        for (int h = 0; h <= 4 && libre; ++h)
                            if (vista_[s][c][h].Visible &&
                                EnCaja(s, c, h, static_cast<float>(x), static_cast<float>(y), MARGEN))
                                libre = false;
                if (libre) {
                    Pulsar(1, x, y);
                    return true;
                }
            }
        return false;
    }

    // The right-hand fairy of the most urgent mismatched pair whose button is free.
    void Recolorear() {
        const int32_t colores = std::max<int32_t>(N::Nivel.NumColorMax, 0) + 1;
        struct Candidata {
            float Urgencia;
            int c, h, boton;
        };
        std::vector<Candidata> lista;
        for (int c = 0; c <= 3; ++c)
            for (int h = 0; h <= 4; ++h) {
                const Vista& a = vista_[0][c][h];
                const Vista& b = vista_[1][c][h];
                // Her partner must be on screen to be seen, and both still walking.
                if (!a.Visible || !b.Visible || !a.Caminando || !b.Caminando) continue;
                if (a.X < -30.0f || b.X > 830.0f) continue;
                if (a.Color == -1 || b.Color == -1 || a.Color == b.Color) continue;
                const int32_t adelante = ((a.Color - b.Color) % colores + colores) % colores;
                const int boton = adelante <= colores - adelante ? 1 : 2;
                lista.push_back({h * 10000.0f + (b.X - a.X), c, h, boton});
            }
        std::sort(lista.begin(), lista.end(),
                  [](const Candidata& x, const Candidata& y) { return x.Urgencia < y.Urgencia; });
        for (const Candidata& k : lista) {
            if (pasos_ < libre_[k.boton]) continue;
            int32_t x = 0, y = 0;
            if (!PuntoSobre(1, k.c, k.h, x, y)) continue;
            Pulsar(k.boton, x, y);
            ++clics_;
            return;
        }
    }
};

}  // namespace bot
