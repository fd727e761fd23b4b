#include "screens/mEstAyuda.h"

#include <span>

#include "engine/mKRIM.h"
#include "engine/mKRSE.h"
#include "framework/J.h"
#include "framework/SFs.h"
#include "framework/SPs.h"
#include "framework/XF.h"
#include "framework/MarcoPantalla.h"

namespace mEstAyuda {

int16_t ContadorDemo = 0;

namespace M = MarcoPantalla;

namespace {

// The phase of the demonstrations: 0 (A) to 5 (F), -1 during the empty pause.
int Fase() {
    if (ContadorDemo < 0) return -1;
    if (ContadorDemo >= 250) return 5;
    return ContadorDemo / 50;
}

// Part of a picture: the source rectangle keeps its place, as if the whole picture
// were drawn with its top-left corner at (x, y).
void Parte(tImagen& imagen, int32_t x, int32_t y, int32_t izquierda, int32_t derecha, int32_t abajo) {
    mKRIM::DibujarImagen(mKRSE::BackBuffer, x, y, mKRSE::CrearRect(izquierda, 0, derecha, abajo), imagen, 1.0f, 1.0f,
                         1.0f);
}

// A fairy picture k of the help page: even k faces right (side 0), odd k is its mirror
// image; k / 2 is the colour index (0 white, c + 1 fairy colour c).
tImagen& Hada(std::array<std::array<tImagen, 8>, 2>& conjunto, int k) { return conjunto[k % 2][k / 2]; }

// Recolouring: the pointer moves onto the right fairy and two left clicks take her
// from red to orange to yellow.
void Demostracion1(int f) {
    M::Imagen(SFs::HelpScreen_WayBack, 360, 100);
    M::Imagen(Hada(SFs::Fairy, 2), 430, 195);
    const bool encima = f >= 1 && f <= 4;
    if (encima) M::Imagen(SFs::FairySelected[1], 550, 195);
    static constexpr int kDerecha[6] = {3, 3, 5, 5, 7, 7};
    M::Imagen(Hada(SFs::Fairy, kDerecha[f]), 550, 195);
    if (encima) {
        M::Imagen(SFs::Cursor, 550, 160);
    } else {
        M::Imagen(SFs::Cursor, 585, 175);
    }
    M::Imagen(SFs::HelpScreen_Mouse[(f == 2 || f == 4) ? 1 : 0], 660, 125);
}

// A matched pair: two orange fairies meet, turn happy and are gone.
void Demostracion2(int f) {
    M::Imagen(SFs::HelpScreen_WayBack, 400, 305);
    if (f >= 5) return;
    auto& conjunto = f >= 2 ? SFs::FairyHappy : SFs::Fairy;
    M::Imagen(Hada(conjunto, 4), 430 + 15 * f, 400);
    M::Imagen(Hada(conjunto, 5), 630 - 15 * f, 400);
}

// The magic-water bar fills by 20 pixels a phase, then shows the goal reached.
void Demostracion3(int f) {
    constexpr int32_t x = 420, y = 510;
    if (f == 5) {
        Parte(SFs::GameGUI_GoalCompleted, x, y, 0, 220, 40);
        return;
    }
    const int32_t nivel = 140 + 20 * f;
    Parte(SFs::GameGUI_MagicWaterOn, x, y, 0, nivel, 40);
    if (nivel < 220) {
        Parte(SFs::GameGUI_MagicWaterOff, x, y, nivel, 220, 40);
        for (int32_t c = -1; c <= 1; ++c) M::Imagen(SFs::LineaBlanca, x + nivel + c, 531);
    } else {
        // At the full bar the mark stands just inside its end; its last column is one row short.
        M::Imagen(SFs::LineaBlanca, 635, 531);
        M::Imagen(SFs::LineaBlanca, 636, 531);
        mKRIM::DibujarImagen(mKRSE::BackBuffer, 637, 531, mKRSE::CrearRect(0, 0, 1, 16), SFs::LineaBlanca, 1.0f, 1.0f,
                             1.0f);
    }
}

void Accion(int) {
    if (J::EstadoRetorno == EST_DIFICULTAD) {
        M::IrA(EST_MAPA_PROGRESO);
    } else if (J::EstadoRetorno == EST_MENU_MINI) {
        M::IrA(EST_MENU_MINI);
    } else {
        M::IrA(EST_MENU_PRINCIPAL);
    }
}

}  // namespace

void Procesar() {
    M::PrimerPaso(true, [] { ContadorDemo = 0; });
    M::ActualizarSiActiva(ActualizarBotones);
    // The demonstration clock runs on during a pending change and while the window is inactive.
    ContadorDemo += 1;
    if (ContadorDemo > 300) ContadorDemo = -50;
    M::Acciones(J::BotonesAyuda, Accion);
}

void Dibujar() {
    M::Fondo();
    M::Panel(40, 20, 220, 560, 0);
    M::Panel(20, 150, 760, 300, 0);
    M::Panel(90, 85, 120, 30, 2);
    M::Texto("help", 150, 100);
    XF::DibujarRecuadro(mKRSE::BackBuffer, 300, 20, 460, 560);
    M::Imagen(SFs::Button_White[3], 286, 340);
    M::Imagen(SFs::FairyQueen, 150, 420);
    M::Panel(50, 420, 200, 30, 2);
    M::Texto("fairy queen", 150, 435);

    const int f = Fase();
    M::Texto("Left click on one of the rainbow", 320, 40, -1, -1);
    M::Texto(" fairies on the right side of the", 320, 55, -1, -1);
    M::Texto(" screen to change her color.", 320, 70, -1, -1);
    if (f >= 0) Demostracion1(f);
    M::Texto("Change the color of a rainbow fairy", 320, 245, -1, -1);
    M::Texto(" so she matches with the opposite", 320, 260, -1, -1);
    M::Texto(" one on her way.", 320, 275, -1, -1);
    if (f >= 0) Demostracion2(f);
    M::Texto("When you match two fairies you will", 320, 450, -1, -1);
    M::Texto(" be given some magic water. Fill", 320, 465, -1, -1);
    M::Texto(" this bar to complete your goal.", 320, 480, -1, -1);
    if (f >= 0) Demostracion3(f);

    DibujarBotones();
    M::Etiqueta("EstAyuda");
}

void ActualizarBotones() { XF::ActualizarBotonesDe(J::BotonesAyuda, SPs::Prototipos[3]); }

// Unlike the common drawing, the button shows whenever it is visible, and a disabled
// button looks exactly like an enabled one: it is drawn as if enabled.
void DibujarBotones() {
    for (clsBoton& b : J::BotonesAyuda) {
        const Boolean habilitado = b.Habilitado;
        b.Habilitado = VERDADERO;
        XF::DibujarBotonesDe(std::span<clsBoton>(&b, 1), SPs::Prototipos[3]);
        b.Habilitado = habilitado;
    }
}

void Reiniciar() { ContadorDemo = 0; }

}  // namespace mEstAyuda
