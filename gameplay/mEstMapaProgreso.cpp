/*
 * On the first step after entering, this starts the menu music, clamps the saved position to the
 * 15 episodes, 5 levels and 3 difficulties, prepares that level and stores the progress. Setting
 * FramesEnEstado to 1 keeps that setup from repeating. Each later step advances the ring animation
 * and polls the buttons. Dibujar paints all 75 dots unmarked, paints the passed ones over them,
 * then draws the ring on the current dot. Continuar asks for play and, when the encyclopedia has a
 * page for this level, also asks for that page's state.
 */
#include "gameplay/mEstMapaProgreso.h"

#include <algorithm>
#include <string>

#include "engine/mKRSE.h"
#include "framework/J.h"
#include "framework/MarcoPantalla.h"
#include "framework/N.h"
#include "framework/SFs.h"
#include "framework/SPs.h"
#include "framework/XF.h"
#include "framework/clsBoton.h"
#include "gameplay/mEstFinalJuego.h"
#include "gameplay/mEstFinalNivel.h"
#include "gameplay/mEstOrlipedia.h"

namespace mEstMapaProgreso {

namespace M = MarcoPantalla;

namespace {

// PosicionesMapa holds x in its first table and y in its second, each indexed by episode and then
// level.
int32_t PuntoX(int32_t e, int32_t l) { return vb::CLng(J::PosicionesMapa[0][e][l]); }
int32_t PuntoY(int32_t e, int32_t l) { return vb::CLng(J::PosicionesMapa[1][e][l]); }

void PintarPunto(int32_t e, int32_t l, int32_t hecho) {
    // The first level of each episode gets the big dot. In Dibujar, hecho 0 draws an unpassed dot
    // and 1 a passed one.
    tImagen& img = (l == 0) ? SFs::MapDotBig[hecho] : SFs::MapDotSmall[hecho];
    M::Imagen(img, PuntoX(e, l), PuntoY(e, l));
}

}  // namespace

bool TienePaginaEnciclopedia(int32_t episodio, int32_t nivel) { return mEstOrlipedia::TienePagina(episodio, nivel); }

void Procesar() {
    if (mKRSE::FramesEnEstado == 0) {
        XF::ReproducirMusica(J::RutaMusicaGUI + "Main.vkm", 1, 0, 100, 0, 100, VERDADERO);
        mKRSE::FramesEnEstado = 1;
        // A saved game read from a damaged file may name no level or difficulty of the
        // game: the nearest one is played, and stored.
        J::Episodio = static_cast<int16_t>(std::clamp<int32_t>(J::Episodio, 0, 14));
        J::Nivel = static_cast<int16_t>(std::clamp<int32_t>(J::Nivel, 0, 4));
        J::Dificultad = static_cast<int16_t>(std::clamp<int32_t>(J::Dificultad, 0, 2));
        XF::CargarNivelActual(J::Episodio, J::Nivel);
        // A level started from the map: a later finished game is a new one for the high scores.
        mEstFinalJuego::PuntuacionRegistrada = false;
        mEstFinalNivel::GuardarProgreso();
    }
    // The phase rises 0.4 per step and wraps at 20, so the 20 ring frames cycle every 50 steps,
    // each frame lasting 2.5 steps.
    J::FaseMarcaMapa = static_cast<float>(static_cast<double>(J::FaseMarcaMapa) + 0.4);
    if (J::FaseMarcaMapa >= 20.0f) J::FaseMarcaMapa = 0.0f;
    if (mKRSE::AppActiva != 0) ActualizarBotones();
    if (mKRSE::CuentaCambio == -1 && J::BotonesMapaProgreso[0].Pulsado == VERDADERO) Continuar();
}

void Continuar() {
    mKRSE::CambiarEstado(EST_JUGANDO, 20);
    if (TienePaginaEnciclopedia(J::Episodio, J::Nivel)) mKRSE::CambiarEstado(EST_ORLIPEDIA, 20);
}

void Dibujar() {
    M::Imagen(SFs::Map, 0, 0);
    M::Panel(-20, 550, 840, 60, 1);
    M::Panel(20, 560, 630, 30, 2);
    M::Panel(670, 530, 110, 80, 0);
    M::Texto(M::SinBlancos(N::Nivel.NombreNivel), 335, 575);
    for (int32_t e = 0; e <= 14; ++e)
        for (int32_t l = 0; l <= 4; ++l) PintarPunto(e, l, 0);
    // Episode 15 is allowed and means every episode is passed: all 75 dots are marked, and the
    // check below draws no ring.
    const int32_t ep = std::clamp<int32_t>(J::Episodio, 0, 15);
    for (int32_t e = 0; e < ep; ++e)
        for (int32_t l = 0; l <= 4; ++l) PintarPunto(e, l, 1);
    if (ep <= 14) {
        const int32_t nv = std::clamp<int32_t>(J::Nivel, 0, 5);
        for (int32_t l = 0; l < nv; ++l) PintarPunto(ep, l, 1);
        // Int truncates the phase, so 7.6 shows frame 7. The clamp keeps the index inside the 20
        // frames.
        const int32_t fase = std::clamp<int32_t>(vb::Int(J::FaseMarcaMapa), 0, 19);
        // Nivel 5 means the whole episode is passed; the ring then stays on its last dot, level 4.
        const int32_t l = std::min<int32_t>(nv, 4);
        M::Imagen(SFs::MarcaMapa[fase], PuntoX(ep, l) + 1, PuntoY(ep, l) + 1);
    }
    DibujarBotones();
    M::Etiqueta("EstMapaProgreso");
}

void ActualizarBotones() { XF::ActualizarBotonesDe(J::BotonesMapaProgreso, SPs::Prototipos[1]); }
void DibujarBotones() { XF::DibujarBotonesDe(J::BotonesMapaProgreso, SPs::Prototipos[1]); }

void Reiniciar() {}

}  // namespace mEstMapaProgreso
