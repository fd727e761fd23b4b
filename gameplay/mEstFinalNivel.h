// The level-finished screen (state 21000) and the star animation that the three end
// screens share (level finished, game finished, level lost).
//
// The star animation works on J::Particulas (20 records of two stars each) and the
// end-screen picture SFs::Lienzo. Each screen describes its own version with a
// tAnimacionEstrellas: the picture's colour, the star sets, whether the stars rise or
// fall and where the echo copies go.
#pragma once

#include <cstdint>

namespace mEstFinalNivel {

struct tAnimacionEstrellas {
    int32_t ColorFondo;      // system colour value (R + 256 G + 65536 B) the picture is filled with
    int16_t ConjuntoFondo;   // star set painted 600 times into the picture
    int16_t ConjuntoVuelo;   // star set of the flying stars
    bool Caen;               // false: rise (speed 2..7, restart at y 630); true: fall (speed -2..-7, restart at y -30)
    int32_t EcoDY;           // vertical offset of each star's echo copy (the echo is also 100 px outward)
};

// Light-yellow picture, pale stars, rising coloured stars (level finished, game finished).
extern const tAnimacionEstrellas ESTRELLAS_SUBEN;
// Grey picture, grey falling stars (level lost).
extern const tAnimacionEstrellas ESTRELLAS_CAEN;

// First step of an end screen: paints the picture and fills all 20 records.
void PintarLienzo(const tAnimacionEstrellas& a);
void IniciarEstrellas(const tAnimacionEstrellas& a);
// Every step: restarts the stars that left the box, then moves all of them (a star
// circling inside the box keeps its heading within two turns).
void MoverEstrellas(const tAnimacionEstrellas& a);
// Every pass: the picture is drawn by the screen; this draws the echo pass, then the main pass.
void DibujarEstrellas(const tAnimacionEstrellas& a);

void Procesar();
void Dibujar();
void ActualizarBotones();
void DibujarBotones();

// Stores the game position (J::Episodio, J::Nivel, J::Diamantes, J::Dificultad) into
// the current profile, copies it into its slot of J::Jugadores and writes Players.dat.
void GuardarProgreso();
// Copies J::JugadorActual into its slot (its Id) of J::Jugadores and writes Players.dat.
void GuardarJugadorActual();

void Reiniciar();

}  // namespace mEstFinalNivel
