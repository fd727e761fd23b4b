/*
 * The game-saved notice. Procesar hands the buttons, their update and Accion to
 * MarcoPantalla::Paso. Dibujar draws the panels and the eight lines from Lineas, which picks the
 * saved or the not-saved wording from J::PerfilesGuardados.
 */
#include "gameplay/mEstJuegoGuardado.h"

#include "framework/J.h"
#include "framework/SPs.h"
#include "framework/XF.h"
#include "framework/MarcoPantalla.h"

namespace mEstJuegoGuardado {

namespace M = MarcoPantalla;

namespace {

// The button index is ignored, so any button of the notice leads to the same place.
void Accion(int) {
    const int32_t r = J::EstadoRetorno;
    if (r == EST_MENU_MINI || r == EST_REPITE_NIVEL || r == EST_FINAL_NIVEL) {
        M::IrA(EST_MENU_PRINCIPAL);
    } else if (r == EST_JUGANDO) {
        // Play's "Quit!": the quit question follows, and its "No" returns to play.
        M::AbrirCompartida(EST_SALIR, EST_JUGANDO);
    }
    // Any other value: the notice stays.
}

}  // namespace

// The player's name, with its blanks trimmed by SinBlancos, is followed by a comma; it becomes the
// second line in both wordings.
std::array<std::string, 8> Lineas() {
    const std::string nombre = M::SinBlancos(J::JugadorActual.Nombre) + ",";
    if (J::PerfilesGuardados == FALSO)
        // The save box has named the file and the reason; the notice does not claim otherwise.
        return {"NOT saved!", nombre, "your game could not be", "written to the disk.", "You can still continue it",
                "until you quit the game;", "it is saved again when", "you start the next level."};
    return {"Game saved", nombre, "next time you play,", "you can choose to continue", "from where you left off.",
            "On the main menu,", "just click on 'Play!'", "and select 'Continue game'."};
}

void Procesar() { M::Paso(J::BotonesJuegoGuardado, ActualizarBotones, Accion); }

void Dibujar() {
    M::Fondo();
    M::Panel(200, 110, 400, 250, 0);
    M::Panel(-20, 425, 840, 60, 0);
    M::Panel(210, 120, 100, 30, 2);
    M::Panel(320, 120, 160, 30, 2);
    M::Panel(490, 120, 100, 30, 2);
    M::Panel(210, 320, 100, 30, 2);
    M::Panel(320, 320, 160, 30, 2);
    M::Panel(490, 320, 100, 30, 2);
    const std::array<std::string, 8> lineas = Lineas();
    M::Texto(lineas[0], 400, 135);
    for (size_t i = 1; i < lineas.size(); ++i) M::Texto(lineas[i], 400, 155 + 20 * static_cast<int32_t>(i));
    DibujarBotones();
    M::Etiqueta("EstJuegoGuardado");
}

void ActualizarBotones() { XF::ActualizarBotonesDe(J::BotonesJuegoGuardado, SPs::Prototipos[3]); }

void DibujarBotones() { XF::DibujarBotonesDe(J::BotonesJuegoGuardado, SPs::Prototipos[3]); }

void Reiniciar() {}

}  // namespace mEstJuegoGuardado
