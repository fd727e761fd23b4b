/*
 * The level-finished screen, plus the star animation that the three end screens share. On its
 * first step Procesar starts the music, paints the backdrop into SFs::Lienzo and seeds
 * J::Particulas. After that, every step moves the stars and reads the two buttons. Dibujar lays
 * the backdrop, the stars, the panels and the texts over each other. The first button goes to the
 * progress map. The second stores the game position into the current profile and opens the
 * game-saved notice, with this screen as the return state.
 */
#include "gameplay/mEstFinalNivel.h"

#include <algorithm>
#include <string>

#include "engine/mKRIM.h"
#include "engine/mKRSE.h"
#include "engine/mKRUT.h"
#include "framework/J.h"
#include "framework/MarcoPantalla.h"
#include "framework/N.h"
#include "framework/SFs.h"
#include "framework/SPs.h"
#include "framework/XF.h"
#include "framework/clsBoton.h"
#include "platform/Random.h"

namespace mEstFinalNivel {

// The colour is R 255, G 255, B 180. Star set 1 fills the backdrop and set 2 flies, rising, with
// echo copies 100 px further along y.
const tAnimacionEstrellas ESTRELLAS_SUBEN{255 + 256 * 255 + 65536 * 180, 1, 2, false, 100};
// The colour is R 200, G 200, B 200. Star set 0 serves both the backdrop and the flight; the stars
// fall, with echoes 100 px back along y.
const tAnimacionEstrellas ESTRELLAS_CAEN{200 + 256 * 200 + 65536 * 200, 0, 0, true, -100};

namespace {

// A colour index 0..6 from one draw (the product taken in single precision).
int16_t ColorAlAzar() {
    // The clamp keeps the index inside 0..6 even if rounding the single-precision product ever
    // yields 7.
    const float producto = plat::Rnd() * 7.0f;
    return static_cast<int16_t>(std::clamp<int32_t>(vb::Int(producto), 0, 6));
}

// A slow star can circle inside the box for ever, its heading growing (first star) or
// shrinking (second star) by 0.3 degrees a step without end. Once it passes two turns
// a whole turn is taken off: the same heading, so the same flight, in a small range.
void AcotarAngulos(tParticula& p) {
    // Each star's heading moves in one direction only, so each needs only its own bound: the first
    // only grows and the second only shrinks.
    if (p.Angulo >= 720.0f) p.Angulo -= 360.0f;
    if (p.Angulo2 <= -720.0f) p.Angulo2 += 360.0f;
}

// A rising star gets speed 2..7 and a falling one -2..-7; for example, a draw of 0.5 gives 4.5 or
// -4.5.
float Velocidad(const tAnimacionEstrellas& a) {
    const float r = plat::Rnd();
    return a.Caen ? -2.0f - r * 5.0f : r * 5.0f + 2.0f;
}

// Everything of a star but its height, in the order of the draws.
void RestoPrimera(tParticula& p, const tAnimacionEstrellas& a) {
    // The first star starts at x 0..500 with a heading of 45..75 degrees; its twin in RestoSegunda
    // starts at x 300..800 with a heading of 105..135, mirroring it.
    p.X = plat::Rnd() * 500.0f;
    p.Imagen = ColorAlAzar();
    p.Velocidad = Velocidad(a);
    p.Angulo = plat::Rnd() * 30.0f + 45.0f;
}

void RestoSegunda(tParticula& p, const tAnimacionEstrellas& a) {
    p.X2 = 800.0f - plat::Rnd() * 500.0f;
    p.Imagen2 = ColorAlAzar();
    p.Velocidad2 = Velocidad(a);
    p.Angulo2 = 135.0f - plat::Rnd() * 30.0f;
}

// The box reaches 100 px past each edge of the 800×600 screen, so a star restarts only once it is
// well out of sight.
bool DentroDeLaCaja(float x, float y) {
    return mKRUT::EstaEntreSingle(x, -100.0f, 900.0f, VERDADERO, VERDADERO) != 0 &&
           mKRUT::EstaEntreSingle(y, -100.0f, 700.0f, VERDADERO, VERDADERO) != 0;
}

// The clamps hold both indices inside the 3×7 SFs::Star table, whatever the record holds.
tImagen& ImagenEstrella(int16_t conjunto, int16_t color) {
    return SFs::Star[std::clamp<int32_t>(conjunto, 0, 2)][std::clamp<int32_t>(color, 0, 6)];
}

void Pintar(tImagen& img, int32_t x, int32_t y) { MarcoPantalla::Imagen(img, x, y); }
void Texto(const std::string& t, int32_t x, int32_t y, int16_t alV) { MarcoPantalla::Texto(t, x, y, 0, alV); }

}  // namespace

// The picture is filled with the colour first, then 600 stars are stamped at x -50..850 and y
// -50..650, so some are cut by the edges. Each star draws its x, its y and its colour, in that
// order.
void PintarLienzo(const tAnimacionEstrellas& a) {
    mKRIM::DibujarPrimitiva(SFs::Lienzo, 3, 0, 0, 800, 600, 0, 0, FALSO, 1, 0, VERDADERO, a.ColorFondo);
    for (int32_t i = 0; i < 600; ++i) {
        const int32_t x = vb::CLng(plat::Rnd() * 900.0f - 50.0f);
        const int32_t y = vb::CLng(plat::Rnd() * 700.0f - 50.0f);
        const int16_t c = ColorAlAzar();
        mKRIM::DibujarImagen(SFs::Lienzo, x, y, RECT{}, ImagenEstrella(a.ConjuntoFondo, c), 1.0f, 1.0f, 1.0f);
    }
}

// At the start the heights are spread over 0..600, so the screen is full at once; later restarts
// begin at the fixed height in MoverEstrellas.
void IniciarEstrellas(const tAnimacionEstrellas& a) {
    for (auto& p : J::Particulas) {
        p.Y = plat::Rnd() * 600.0f;
        RestoPrimera(p, a);
        p.Y2 = plat::Rnd() * 600.0f;
        RestoSegunda(p, a);
    }
}

// Restarts come before movement, so a star that left the box on the previous step is back this
// step. Example: a rising star at y -101 is outside the box, so it restarts at y 630 with a new x,
// colour, speed and heading.
void MoverEstrellas(const tAnimacionEstrellas& a) {
    const float alturaVuelta = a.Caen ? -30.0f : 630.0f;
    for (auto& p : J::Particulas) {
        if (!DentroDeLaCaja(p.X, p.Y)) {
            p.Y = alturaVuelta;
            RestoPrimera(p, a);
        }
        if (!DentroDeLaCaja(p.X2, p.Y2)) {
            p.Y2 = alturaVuelta;
            RestoSegunda(p, a);
        }
    }
    for (auto& p : J::Particulas) {
        tPunto q = mKRUT::CalcularPuntoPolar(p.X, p.Y, -p.Angulo, p.Velocidad);
        p.X = q.X;
        p.Y = q.Y;
        // The 0.3-degree turn is added in double precision and then rounded back to float.
        p.Angulo = static_cast<float>(static_cast<double>(p.Angulo) + 0.3);
        q = mKRUT::CalcularPuntoPolar(p.X2, p.Y2, -p.Angulo2, p.Velocidad2);
        p.X2 = q.X;
        p.Y2 = q.Y;
        p.Angulo2 = static_cast<float>(static_cast<double>(p.Angulo2) - 0.3);
        AcotarAngulos(p);
    }
}

// The echo pass is drawn first so that the main stars cover it. The first star's echo sits 100 px
// to the left, the second's 100 px to the right.
void DibujarEstrellas(const tAnimacionEstrellas& a) {
    for (auto& p : J::Particulas) {
        Pintar(ImagenEstrella(a.ConjuntoVuelo, p.Imagen), vb::CLng(p.X) - 100, vb::CLng(p.Y) + a.EcoDY);
        Pintar(ImagenEstrella(a.ConjuntoVuelo, p.Imagen2), vb::CLng(p.X2) + 100, vb::CLng(p.Y2) + a.EcoDY);
    }
    for (auto& p : J::Particulas) {
        Pintar(ImagenEstrella(a.ConjuntoVuelo, p.Imagen), vb::CLng(p.X), vb::CLng(p.Y));
        Pintar(ImagenEstrella(a.ConjuntoVuelo, p.Imagen2), vb::CLng(p.X2), vb::CLng(p.Y2));
    }
}

void GuardarProgreso() {
    J::JugadorActual.Episodio = J::Episodio;
    J::JugadorActual.Nivel = J::Nivel;
    J::JugadorActual.Diamantes = J::Diamantes;
    J::JugadorActual.Dificultad = J::Dificultad;
    GuardarJugadorActual();
}

// The clamp keeps the slot index inside the ten entries of J::Jugadores.
void GuardarJugadorActual() {
    // The current profile is always one in use (start-up and the profile screens see
    // to it), and a profile in use has its slot number as Id.
    const size_t id = static_cast<size_t>(std::clamp<int32_t>(J::JugadorActual.Id, 0, 9));
    J::Jugadores[id] = J::JugadorActual;
    XF::GuardarJugadores();
}

// FramesEnEstado is set to 1 after the setup, so the setup runs once per entry into the screen.
void Procesar() {
    if (mKRSE::FramesEnEstado == 0) {
        XF::ReproducirMusica(J::RutaMusicaGUI + "Main.vkm", 1, 0, 100, 0, 100, VERDADERO);
        PintarLienzo(ESTRELLAS_SUBEN);
        IniciarEstrellas(ESTRELLAS_SUBEN);
        mKRSE::FramesEnEstado = 1;
    }
    MoverEstrellas(ESTRELLAS_SUBEN);
    if (mKRSE::AppActiva != 0) ActualizarBotones();
    // Both buttons are acted on only while mKRSE::CuentaCambio is -1.
    if (mKRSE::CuentaCambio == -1) {
        if (J::BotonesFinalNivel[0].Pulsado == VERDADERO) mKRSE::CambiarEstado(EST_MAPA_PROGRESO, 20);
        if (J::BotonesFinalNivel[1].Pulsado == VERDADERO) {
            // The position is stored before the notice opens, because the notice writes nothing.
            // EST_FINAL_NIVEL as the return state sends the notice's OK to the main menu.
            GuardarProgreso();
            J::EstadoRetorno = EST_FINAL_NIVEL;
            mKRSE::CambiarEstado(EST_JUEGO_GUARDADO, 20);
        }
    }
}

void Dibujar() {
    Pintar(SFs::Lienzo, 0, 0);
    DibujarEstrellas(ESTRELLAS_SUBEN);
    MarcoPantalla::Panel(125, 30, 550, 160, 1);
    MarcoPantalla::Panel(140, 65, 520, 110, 0);
    // The finished episode and level are zero-based. Episode 0, level 4 shows as "Episode 1 -
    // Level 5".
    Texto("Episode " + std::to_string(J::EpisodioTerminado + 1) + " - Level " + std::to_string(J::NivelTerminado + 1),
          400, 50, 0);
    Texto("pairs of mismatched fairies: " + std::to_string(J::ParejasIncorrectas), 400, 76, -1);
    Texto("LEVEL FINISHED!", 400, 95, -1);
    Texto("Congratulations!", 400, 114, -1);
    Texto("Are you ready for the next one?", 400, 152, -1);
    MarcoPantalla::Panel(255, 470, 290, 100, 0);
    Pintar(SFs::LevelFinished, 400, 250);
    DibujarBotones();
    if (J::MostrarDepuracion != 0) {
        const int32_t azul = 65536 * 255;
        mKRIM::DibujarTextoGDI("Agua conseguida: " + std::to_string(J::AguaConseguida), 10, 450, azul);
        mKRIM::DibujarTextoGDI("Agua necesaria: " + std::to_string(N::Nivel.UnidadesAguaLlenarBotella), 10, 470, azul);
        mKRIM::DibujarTextoGDI("Agua posible a\xFAn: " + std::to_string(J::AguaPosible), 10, 490, azul);
    }
    MarcoPantalla::Etiqueta("EstFinalNivel");
}

// This screen draws its buttons from prototype 0; Procesar reads its two buttons by index.
void ActualizarBotones() { XF::ActualizarBotonesDe(J::BotonesFinalNivel, SPs::Prototipos[0]); }
void DibujarBotones() { XF::DibujarBotonesDe(J::BotonesFinalNivel, SPs::Prototipos[0]); }

void Reiniciar() {}

}  // namespace mEstFinalNivel
