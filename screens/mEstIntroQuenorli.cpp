#include "screens/mEstIntroQuenorli.h"

#include "engine/mKRBASS.h"
#include "framework/J.h"
#include "framework/SFs.h"
#include "framework/SPs.h"
#include "framework/XF.h"
#include "framework/MarcoPantalla.h"

namespace mEstIntroQuenorli {

int16_t Contador = 0;
int16_t Desplazamiento = 0;

namespace M = MarcoPantalla;

void Procesar() {
    if (M::EsPrimerPaso()) {
        // The intro music is started directly, so it always begins from the start.
        mKRBASS::Reproducir(J::RutaMusicaGUI + "Quenorli.vkm", 1, 0, 40, 0, 100, FALSO);
        Contador = 0;
        Desplazamiento = 0;
        M::TerminarPrimerPaso();
    }
    M::ActualizarSiActiva(ActualizarBotones);
    // The automatic advance is asked for even during a pending change; it replaces it.
    Contador += 1;
    if (Contador > 20000) Contador = 20000;
    if (Contador > 500) M::IrA(EST_INTRO_KESTOVARLUN, 0);
    Desplazamiento += 1;
    if (Desplazamiento > 199) Desplazamiento = 0;
    M::Acciones(J::BotonesIntroQuenorli, [](int) { M::IrA(EST_INTRO_KESTOVARLUN); });
}

void Dibujar() {
    M::Imagen(SFs::LogoBack, 0, 0);
    M::Imagen(SFs::LogoBack, 400, 0);
    M::Imagen(SFs::LogoBack, 0, 300);
    M::Imagen(SFs::LogoBack, 400, 300);
    for (int32_t x : {80, 670}) {
        for (int32_t k = 0; k <= 11; ++k) {
            M::Imagen(k % 2 == 0 ? SFs::IntroSquareBlue : SFs::IntroSquareGreen, x, 100 * k - Desplazamiento);
        }
    }
    M::Imagen(SFs::LogoTitle, 210, 360);
    M::Imagen(SFs::IntroWhiteBarUp, 0, 0);
    M::Imagen(SFs::IntroWhiteBarDown, 0, 570);
    M::Imagen(SFs::IntroQuenorli, 305, 50);
    M::Imagen(SFs::IntroWeb, 0, 573);
    M::Imagen(SFs::IntroCopyright, 600, 573);
    DibujarBotones();
    M::Etiqueta("EstIntroQuenorli");
}

void ActualizarBotones() { XF::ActualizarBotonesDe(J::BotonesIntroQuenorli, SPs::PrototipoIntro); }

// The intro button's images carry their own look: no caption is drawn.
void DibujarBotones() { XF::DibujarBotonesDe(J::BotonesIntroQuenorli, SPs::PrototipoIntro, false); }

void Reiniciar() {
    Contador = 0;
    Desplazamiento = 0;
}

}  // namespace mEstIntroQuenorli
