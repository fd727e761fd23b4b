/*
 * Shows the end-of-game screen. Its first step starts the menu music and the rising stars, enters
 * the run's diamonds into the high-score table, resets the current profile to the start of the
 * game and saves it. Each later step moves the stars and acts on the two buttons.
 * PuntuacionRegistrada lasts across entries to this state and keeps the score from being entered
 * twice until Reiniciar clears it.
 */
#include "gameplay/mEstFinalJuego.h"

#include <string>

#include "engine/mKRIM.h"
#include "engine/mKRSE.h"
#include "framework/J.h"
#include "framework/MarcoPantalla.h"
#include "framework/SFs.h"
#include "framework/SPs.h"
#include "framework/XF.h"
#include "framework/clsBoton.h"
#include "gameplay/mEstFinalNivel.h"
#include "platform/Clock.h"
#include "platform/Plataforma.h"

namespace mEstFinalJuego {

bool PuntuacionRegistrada = false;

namespace {

void Pintar(tImagen& img, int32_t x, int32_t y) { MarcoPantalla::Imagen(img, x, y); }
// A line centred on the screen, its top at y.
void Texto(const std::string& t, int32_t y) { MarcoPantalla::Texto(t, 400, y, 0, -1); }

}  // namespace

// Slot 10 serves as a scratch row below the ten shown rows.
void RegistrarPuntuacion() {
    J::FilaPuntuacionNueva = -1;
    // A score equal to the last shown row's points still enters the table; only a lower score is
    // dropped.
    if (J::Diamantes < J::Puntuaciones[9].Puntos) return;
    tPuntuacion& nueva = J::Puntuaciones[10];
    nueva.Nombre = vb::Fijo(J::JugadorActual.Nombre, 15);
    // Position 10 tags the new row, so it can be found again after sorting.
    nueva.Posicion = 10;
    nueva.Puntos = J::Diamantes;
    // Without a clock the date stays zero.
    plat::FechaHora hoy{};
    if (plat::S().reloj) hoy = plat::S().reloj->LocalNow();
    nueva.Anio = static_cast<int16_t>(hoy.Anio);
    nueva.Mes = static_cast<int16_t>(hoy.Mes);
    nueva.Dia = static_cast<int16_t>(hoy.Dia);
    XF::OrdenarPuntuaciones();
    // After sorting, a row among 0 to 9 still tagged 10 is the new score. If the new score sorted
    // into slot 10, the result stays -1.
    for (int16_t i = 0; i <= 9; ++i)
        if (J::Puntuaciones[i].Posicion == 10) J::FilaPuntuacionNueva = i;
    // Renumbering every row clears the tag and leaves each row's position equal to its index.
    for (int16_t i = 0; i <= 10; ++i) J::Puntuaciones[i].Posicion = i;
    XF::GuardarPuntuaciones();
}

void Procesar() {
    if (mKRSE::FramesEnEstado == 0) {
        XF::ReproducirMusica(J::RutaMusicaGUI + "Main.vkm", 1, 0, 100, 0, 100, VERDADERO);
        mEstFinalNivel::PintarLienzo(mEstFinalNivel::ESTRELLAS_SUBEN);
        mEstFinalNivel::IniciarEstrellas(mEstFinalNivel::ESTRELLAS_SUBEN);
        // The score of a finished game enters the table once, also when the player
        // comes back here from the web-page notice.
        if (!PuntuacionRegistrada) {
            RegistrarPuntuacion();
            PuntuacionRegistrada = true;
        }
        // Progress restarts at episode 0, level 0 with no diamonds, and the difficulty the game
        // was played at is kept.
        J::JugadorActual.Episodio = 0;
        J::JugadorActual.Nivel = 0;
        J::JugadorActual.Diamantes = 0;
        J::JugadorActual.Dificultad = J::Dificultad;
        mEstFinalNivel::GuardarJugadorActual();
        mKRSE::FramesEnEstado = 1;
    }
    mEstFinalNivel::MoverEstrellas(mEstFinalNivel::ESTRELLAS_SUBEN);
    if (mKRSE::AppActiva != 0) ActualizarBotones();
    // Buttons are acted on only while CuentaCambio is -1.
    if (mKRSE::CuentaCambio == -1) {
        if (J::BotonesFinalJuego[0].Pulsado == VERDADERO) {
            // The web notice is told to return here; PuntuacionRegistrada keeps the score from
            // being entered again on that return.
            J::EstadoRetorno = EST_FINAL_JUEGO;
            mKRSE::CambiarEstado(EST_INTERNET_WEB, 20);
        }
        if (J::BotonesFinalJuego[1].Pulsado == VERDADERO) mKRSE::CambiarEstado(EST_PUNTUACIONES_MAXIMAS, 20);
    }
}

void Dibujar() {
    Pintar(SFs::Lienzo, 0, 0);
    mEstFinalNivel::DibujarEstrellas(mEstFinalNivel::ESTRELLAS_SUBEN);
    MarcoPantalla::Panel(60, 250, 680, 330, 0);
    XF::DibujarRecuadro(mKRSE::BackBuffer, 40, 20, 720, 390);
    for (int32_t x : {134, 209, 284}) Pintar(SFs::Button_White[2], x, 408);
    for (int32_t x : {650, 575, 500}) Pintar(SFs::Button_White[1], x, 408);
    Texto("You have finished the game!", 40);
    Texto("You have got " + std::to_string(J::Diamantes) + " golden diamonds!", 60);
    if (J::FilaPuntuacionNueva != -1) Texto("Congratulations! You got a high score!", 80);
    Texto("Thank you very much for helping us, quenorli!", 120);
    Texto("Now we can sleep and rest to come back", 140);
    Texto("in spring full of magic and, this way,", 160);
    Texto("be able to help every being in orliball.", 180);
    // The maker's site, the one the web-page notice opens.
    Texto(std::string("Anyway, Would you like to visit ") + J::SITIO_WEB + "?", 220);
    Texto("You may find some other game of your interest.", 240);
    Texto("Enough for now? Do you need a rest?", 300);
    // Seven fairies per side use frames 7 down to 1 and step inward by (300·k)/9 with integer
    // division: k=3 gives x 210 and 590 at y 564.
    for (int32_t k = 0; k <= 6; ++k) {
        Pintar(SFs::FairyHappy[1][7 - k], 110 + (300 * k) / 9, 570 - 2 * k);
        Pintar(SFs::FairyHappy[0][7 - k], 690 - (300 * k) / 9, 570 - 2 * k);
    }
    Pintar(SFs::FairyQueen, 400, 578);
    DibujarBotones();
    MarcoPantalla::Etiqueta("EstFinalJuego");
}

void ActualizarBotones() { XF::ActualizarBotonesDe(J::BotonesFinalJuego, SPs::Prototipos[0]); }
void DibujarBotones() { XF::DibujarBotonesDe(J::BotonesFinalJuego, SPs::Prototipos[0]); }

void Reiniciar() { PuntuacionRegistrada = false; }

}  // namespace mEstFinalJuego
