#include "gameplay/mEstJuegoPausado.h"

#include "framework/J.h"
#include "framework/SPs.h"
#include "framework/XF.h"
#include "framework/MarcoPantalla.h"

namespace mEstJuegoPausado {

namespace M = MarcoPantalla;

void Procesar() {
    // No music of its own: the engine silences the music while the window is inactive.
    M::PrimerPaso(false);
    M::ActualizarSiActiva(ActualizarBotones);
    // Regaining the focus does not end the pause: only "Resume game" does.
    M::Acciones(J::BotonesJuegoPausado, [](int) { M::IrA(EST_JUGANDO); });
}

void Dibujar() {
    struct tPanel {
        int32_t x, y, w, h;
        int16_t color;
    };
    // The backdrop, a band climbing from the left edge, a band falling from the right
    // edge, and the title plate.
    static constexpr tPanel kPaneles[] = {
        {-20, -20, 840, 640, 1}, {-20, 220, 570, 70, 0}, {570, 180, 70, 70, 0}, {660, 140, 70, 70, 0},
        {750, 100, 70, 70, 0},   {250, 310, 570, 70, 0}, {160, 350, 70, 70, 0}, {70, 390, 70, 70, 0},
        {-20, 430, 70, 70, 0},   {270, 240, 260, 30, 2},
    };
    for (const tPanel& p : kPaneles) M::Panel(p.x, p.y, p.w, p.h, p.color);
    M::Texto("GAME PAUSED", 400, 255);
    DibujarBotones();
    M::Etiqueta("EstJuegoPausado");
}

void ActualizarBotones() { XF::ActualizarBotonesDe(J::BotonesJuegoPausado, SPs::Prototipos[0]); }

void DibujarBotones() { XF::DibujarBotonesDe(J::BotonesJuegoPausado, SPs::Prototipos[0]); }

void Reiniciar() {}

}  // namespace mEstJuegoPausado
