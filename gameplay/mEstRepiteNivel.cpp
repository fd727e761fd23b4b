#include "gameplay/mEstRepiteNivel.h"

#include <string>

#include "engine/mKRIM.h"
#include "engine/mKRSE.h"
#include "framework/J.h"
#include "framework/N.h"
#include "framework/SFs.h"
#include "framework/SPs.h"
#include "framework/XF.h"
#include "gameplay/mEstFinalNivel.h"
#include "framework/MarcoPantalla.h"

namespace mEstRepiteNivel {

namespace M = MarcoPantalla;

namespace {

constexpr int REPETIR = 0, MENU = 1;
// The debug water lines are blue (system colour 0x00BBGGRR).
constexpr int32_t AZUL = 255 * 65536;

const mEstFinalNivel::tAnimacionEstrellas& Estrellas() { return mEstFinalNivel::ESTRELLAS_CAEN; }

void Preparar() {
    // A grey picture strewn with grey stars, and 40 grey stars that fall over it.
    mEstFinalNivel::PintarLienzo(Estrellas());
    mEstFinalNivel::IniciarEstrellas(Estrellas());
}

void Accion(int i) {
    if (i == REPETIR) {
        // The progress map loads the same level again (play has not moved the position).
        M::IrA(EST_MAPA_PROGRESO);
    } else if (i == MENU) {
        if (J::Episodio == 0 && J::Nivel == 0) {
            // The first level of the game: nothing to save, no notice.
            M::IrA(EST_MENU_PRINCIPAL);
        } else {
            // The saved game is the lost level itself, with the score play has reduced.
            mEstFinalNivel::GuardarProgreso();
            M::AbrirCompartida(EST_JUEGO_GUARDADO, EST_REPITE_NIVEL);
        }
    }
}

}  // namespace

void Procesar() {
    M::PrimerPaso(true, Preparar);
    // The shared star motion keeps the headings within two turns itself.
    mEstFinalNivel::MoverEstrellas(Estrellas());
    M::ActualizarSiActiva(ActualizarBotones);
    M::Acciones(J::BotonesRepiteNivel, Accion);
}

void Dibujar() {
    M::Imagen(SFs::Lienzo, 0, 0);
    mEstFinalNivel::DibujarEstrellas(Estrellas());
    M::Panel(125, 30, 550, 160, 1);
    M::Panel(140, 65, 520, 110, 0);
    M::Texto("Episode " + std::to_string(J::EpisodioTerminado + 1) + " - Level " +
                 std::to_string(J::NivelTerminado + 1),
             400, 50, 0, 0);
    M::Texto("pairs of mismatched fairies: " + std::to_string(J::ParejasIncorrectas), 400, 76, 0, -1);
    M::Texto("You can no longer get enough magic water.", 400, 95, 0, -1);
    M::Texto("Too much mismatched fairies!", 400, 114, 0, -1);
    M::Texto("You must repeat this level.", 400, 133, 0, -1);
    M::Texto("You lose " + std::to_string((J::Dificultad + 1) * 10000) + " golden diamonds!", 400, 152, 0, -1);
    M::Panel(255, 470, 290, 100, 0);
    M::Imagen(SFs::LevelRepeat, 400, 250);
    DibujarBotones();
    if (J::MostrarDepuracion) {
        mKRIM::DibujarTextoGDI("Agua conseguida: " + std::to_string(J::AguaConseguida), 10, 450, AZUL);
        mKRIM::DibujarTextoGDI("Agua necesaria: " + std::to_string(N::Nivel.UnidadesAguaLlenarBotella), 10, 470,
                               AZUL);
        mKRIM::DibujarTextoGDI("Agua posible a\xFAn: " + std::to_string(J::AguaPosible), 10, 490, AZUL);
    }
    M::Etiqueta("EstRepiteNivel");
}

void ActualizarBotones() { XF::ActualizarBotonesDe(J::BotonesRepiteNivel, SPs::Prototipos[0]); }

void DibujarBotones() { XF::DibujarBotonesDe(J::BotonesRepiteNivel, SPs::Prototipos[0]); }

void Reiniciar() {}

}  // namespace mEstRepiteNivel
