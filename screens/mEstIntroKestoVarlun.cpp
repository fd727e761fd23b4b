/*
 * Shows the designer's credit picture over four background tiles with white bars, then moves on to
 * data loading. Procesar zeroes the counter on the first step and adds one on each step. It leaves
 * once the count passes 500, or as soon as the intro button is pressed.
 */
#include "screens/mEstIntroKestoVarlun.h"

#include "framework/J.h"
#include "framework/SFs.h"
#include "framework/SPs.h"
#include "framework/XF.h"
#include "framework/MarcoPantalla.h"

namespace mEstIntroKestoVarlun {

int16_t Contador = 0;

namespace M = MarcoPantalla;

void Procesar() {
    // No music of its own: the logo intro's music plays on.
    if (M::EsPrimerPaso()) {
        M::TerminarPrimerPaso();
        Contador = 0;
    }
    M::ActualizarSiActiva(ActualizarBotones);
    Contador += 1;
    // The cap keeps the int16_t counter in range if the screen keeps stepping after 500.
    if (Contador > 20000) Contador = 20000;
    if (Contador > 500) M::IrA(EST_CARGANDO_DATOS, 0);
    M::Acciones(J::BotonesIntroKestoVarlun, [](int) { M::IrA(EST_CARGANDO_DATOS); });
}

void Dibujar() {
    M::Imagen(SFs::LogoBack, 0, 0);
    M::Imagen(SFs::LogoBack, 400, 0);
    M::Imagen(SFs::LogoBack, 0, 300);
    M::Imagen(SFs::LogoBack, 400, 300);
    M::Imagen(SFs::IntroWhiteBarUp, 0, 0);
    M::Imagen(SFs::IntroWhiteBarDown, 0, 570);
    M::Imagen(SFs::IntroWeb, 0, 573);
    M::Imagen(SFs::IntroCopyright, 600, 573);
    M::Imagen(SFs::IntroPresents, 315, 140);
    M::Imagen(SFs::IntroKestoVarlun, 315, 200);
    M::Imagen(SFs::IntroCreatedBy, 315, 390);
    DibujarBotones();
    M::Etiqueta("EstIntroKestoVarlun");
}

void ActualizarBotones() { XF::ActualizarBotonesDe(J::BotonesIntroKestoVarlun, SPs::PrototipoIntro); }

// The false argument means no caption is drawn over the intro button.
void DibujarBotones() { XF::DibujarBotonesDe(J::BotonesIntroKestoVarlun, SPs::PrototipoIntro, false); }

void Reiniciar() { Contador = 0; }

}  // namespace mEstIntroKestoVarlun
