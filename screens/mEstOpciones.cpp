#include "screens/mEstOpciones.h"

#include <string>

#include "engine/mKRBASS.h"
#include "engine/mKRIN.h"
#include "engine/mKRSE.h"
#include "engine/mKRSO.h"
#include "engine/mKRUT.h"
#include "framework/J.h"
#include "framework/SPs.h"
#include "framework/XF.h"
#include "framework/MarcoPantalla.h"

namespace mEstOpciones {

namespace M = MarcoPantalla;

namespace {

constexpr int OK = 0, FX_MENOS = 1, FX_MAS = 2, MUSICA_MENOS = 3, MUSICA_MAS = 4;
// Tops of the two sliders; both run from x 280, 240 by 40.
constexpr int32_t Y_FX = 230, Y_MUSICA = 340;
constexpr int ACCION_ENTER = 4, ACCION_RATON = 5;

int16_t Limitar(int32_t v) { return static_cast<int16_t>(v < 0 ? 0 : (v > 100 ? 100 : v)); }

std::string Ajustes() { return J::RutaGuardado + "Game.ini"; }

// Every change ends here: the engine takes the volume (and may clamp the variable
// itself), then Game.ini keeps it. The value shown and saved changes even without audio.
void AplicarFX() {
    mKRSO::VolumenSonido(mKRSO::Volumen);
    mKRUT::EscribirINI(Ajustes(), "Audio", "FXVolume", std::to_string(mKRSO::Volumen));
}
void AplicarMusica() {
    mKRBASS::FijarVolumen(mKRBASS::Volumen);
    mKRUT::EscribirINI(Ajustes(), "Audio", "MusicVolume", std::to_string(mKRBASS::Volumen));
}

bool PunteroEn(float x, float y, float ancho, float alto) {
    return mKRUT::PuntoEnRectangulo(static_cast<float>(mKRSE::RatonX()), static_cast<float>(mKRSE::RatonY()), x, y,
                                    ancho, alto) != FALSO;
}

// The slider under the held left button follows the pointer: x 280 to 301 is 0, each
// further 2 pixels add 1, up to 100 from x 500. No capture: it acts whenever the button
// is down over the slider, wherever the press began.
void Arrastrar() {
    if (mKRSE::Raton[1] != 1) return;
    const int32_t valor = (mKRSE::RatonX() - 280) / 2 - 10;
    if (PunteroEn(280.0f, Y_FX, 240.0f, 40.0f)) {
        mKRSO::Volumen = Limitar(valor);
        AplicarFX();
    }
    if (PunteroEn(280.0f, Y_MUSICA, 240.0f, 40.0f)) {
        mKRBASS::Volumen = Limitar(valor);
        AplicarMusica();
    }
}

// A step button acts while the pointer is on it and the left-button or the Enter action
// fires in this step, so holding either repeats at the action's own rate.
bool PasoPulsado(const clsBoton& b) {
    const int32_t x = mKRSE::RatonX(), y = mKRSE::RatonY();
    const int32_t izq = b.X - b.CentroX, arr = b.Y - b.CentroY;
    const bool dentro = x >= izq && x <= izq + b.W && y >= arr && y <= arr + b.H;
    return dentro && (mKRSE::Acciones[ACCION_RATON].Activa == -1 || mKRSE::Acciones[ACCION_ENTER].Activa == -1);
}

void Acciones() {
    if (!M::SinCambioPendiente()) return;
    auto& b = J::BotonesOpciones;
    if (b[OK].Pulsado) M::IrA(J::EstadoRetorno == EST_MENU_MINI ? EST_MENU_MINI : EST_MENU_PRINCIPAL);
    if (PasoPulsado(b[FX_MENOS])) {
        mKRSO::Volumen = Limitar(mKRSO::Volumen - 5);
        AplicarFX();
    }
    if (PasoPulsado(b[FX_MAS])) {
        mKRSO::Volumen = Limitar(mKRSO::Volumen + 5);
        AplicarFX();
    }
    if (PasoPulsado(b[MUSICA_MENOS])) {
        mKRBASS::Volumen = Limitar(mKRBASS::Volumen - 5);
        AplicarMusica();
    }
    if (PasoPulsado(b[MUSICA_MAS])) {
        mKRBASS::Volumen = Limitar(mKRBASS::Volumen + 5);
        AplicarMusica();
    }
}

// "OK" has the 260 x 30 look, the four step buttons the 40 x 40 one.
tPrototipoBoton& PrototipoDe(size_t i) { return i == OK ? SPs::Prototipos[0] : SPs::Prototipos[2]; }

void Perilla(int16_t volumen, int32_t y) {
    const int32_t x = 280 + 2 * volumen;
    const bool encima = PunteroEn(static_cast<float>(x), static_cast<float>(y), 40.0f, 40.0f);
    M::Panel(x, y, 40, 40, 0, encima ? 0 : 1);
}

}  // namespace

void Procesar() {
    M::PrimerPaso();
    Arrastrar();
    M::ActualizarSiActiva(ActualizarBotones);
    Acciones();
}

void Dibujar() {
    M::Fondo();
    M::Panel(-20, -20, 120, 120, 2, 1);
    M::Panel(700, 280, 120, 340, 2, 1);
    M::Panel(240, 40, 580, 60, 0, 1);
    M::Panel(-20, 140, 660, 380, 0, 1);
    M::Panel(200, 160, 400, 260, 2, 1);
    M::Panel(280, Y_FX, 240, 40, 0, 0);
    Perilla(mKRSO::Volumen, Y_FX);
    M::Panel(280, Y_MUSICA, 240, 40, 0, 0);
    Perilla(mKRBASS::Volumen, Y_MUSICA);
    M::Panel(300, 50, 200, 40, 2, 1);
    M::Texto("OPTIONS", 400, 65, 0, -1);
    M::Texto("FX Volume:" + std::to_string(mKRSO::Volumen), 220, 200, -1, -1);
    M::Texto("Music Volume:" + std::to_string(mKRBASS::Volumen), 220, 310, -1, -1);
    DibujarBotones();
    M::Etiqueta("EstOpciones");
}

void ActualizarBotones() { XF::ActualizarBotonesDe(J::BotonesOpciones, PrototipoDe); }

void DibujarBotones() {
    XF::DibujarBotonesDe(J::BotonesOpciones, PrototipoDe, [](size_t) { return true; });
}

void Reiniciar() {}

}  // namespace mEstOpciones
