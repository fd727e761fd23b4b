/*
 * Runs the continue-or-new-game question. Procesar passes this screen's button array,
 * ActualizarBotones and Accion to M::Paso, and Accion gets a button index. Continue loads the
 * current profile's episode, level, diamonds and difficulty into the game position and opens the
 * progress map. New zeroes episode, level and diamonds and opens the difficulty choice. Button
 * update and drawing both use prototype 0.
 */
#include "screens/mEstNuevoJuegoCargarJuego.h"

#include "framework/J.h"
#include "framework/SPs.h"
#include "framework/XF.h"
#include "framework/MarcoPantalla.h"

namespace mEstNuevoJuegoCargarJuego {

namespace M = MarcoPantalla;

namespace {

// Indices into J::BotonesNuevoJuegoCargarJuego; any other index makes Accion do nothing.
constexpr int CONTINUAR = 0, NUEVO = 1;

void Accion(int i) {
    if (i == CONTINUAR) {
        // The saved game becomes the game position, unchecked; the map validates it.
        J::Episodio = J::JugadorActual.Episodio;
        J::Nivel = J::JugadorActual.Nivel;
        J::Diamantes = J::JugadorActual.Diamantes;
        J::Dificultad = J::JugadorActual.Dificultad;
        M::IrA(EST_MAPA_PROGRESO);
    } else if (i == NUEVO) {
        // The profile keeps its saved game until the map stores the new one.
        J::Episodio = 0;
        // Dificultad is left unchanged here, since the next screen is the difficulty choice.
        J::Nivel = 0;
        J::Diamantes = 0;
        M::IrA(EST_DIFICULTAD);
    }
}

}  // namespace

void Procesar() { M::Paso(J::BotonesNuevoJuegoCargarJuego, ActualizarBotones, Accion); }

void Dibujar() {
    M::Fondo();
    M::Panel(-20, -20, 80, 80, 2);
    M::Panel(740, -20, 80, 80, 2);
    M::Panel(-20, 540, 340, 80, 0);
    M::Panel(480, 540, 340, 80, 0);
    M::Panel(150, 150, 500, 200, 0);
    M::Panel(210, 200, 380, 200, 2);
    M::Texto("Continue your last game?", 400, 230);
    M::Texto("If you don't, your saved", 400, 250);
    M::Texto("game will be lost.", 400, 270);
    M::Panel(240, 300, 320, 140, 0);
    M::Panel(300, 130, 200, 40, 2);
    M::Texto("Continue?", 400, 150);
    M::Panel(130, 210, 40, 80, 2);
    M::Panel(630, 210, 40, 80, 2);
    DibujarBotones();
    M::Etiqueta("EstNuevoJuegoCargarJuego");
}

// Prototype 0 here and in DibujarBotones, so buttons look and react the same way.
void ActualizarBotones() { XF::ActualizarBotonesDe(J::BotonesNuevoJuegoCargarJuego, SPs::Prototipos[0]); }

void DibujarBotones() { XF::DibujarBotonesDe(J::BotonesNuevoJuegoCargarJuego, SPs::Prototipos[0]); }

// No module state to restore.
void Reiniciar() {}

}  // namespace mEstNuevoJuegoCargarJuego
