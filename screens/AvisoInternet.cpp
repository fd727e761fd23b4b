/*
 * Runs and draws the shared internet notice. Paso reads the two buttons once the framework's first
 * step is done and no screen change is pending: "OK, continue" opens the page through the platform
 * shell, and "Cancel" leads to the caller's destination. In the modes PantallaCompleta accepts,
 * stay-on-top is dropped before the page opens and turned back on at Cancel. Dibujar paints panels
 * and fixed text, then the caller's buttons and label.
 */
#include "screens/AvisoInternet.h"

#include "engine/frmKRSEWindow.h"
#include "engine/mKRIN.h"
#include "engine/mKRSE.h"
#include "platform/Display.h"
#include "platform/Plataforma.h"
#include "platform/Shell.h"
#include "framework/MarcoPantalla.h"

namespace AvisoInternet {

namespace M = MarcoPantalla;

namespace {

constexpr int CONTINUAR = 0, CANCELAR = 1;
constexpr int ACCION_ENTER = 4;

bool PantallaCompleta() { return mKRSE::ModoVideo == 3 || mKRSE::ModoVideo == 4; }

void AbrirPagina(clsBoton& boton, const std::string& pagina) {
    // The press is used up here, so neither the held mouse button nor Enter opens the
    // page again in the next step.
    mKRSE::Raton[1] = 0;
    boton.Pulsado = FALSO;
    mKRSE::Acciones[ACCION_ENTER].Activa = 0;
    // Both the window's flag and the platform display's on-top state are dropped, but Cancel
    // restores only the window's flag.
    if (PantallaCompleta()) {
        frmKRSEWindow::HabilitarSiempreVisible(FALSO);
        if (plat::S().pantalla) plat::S().pantalla->SiempreEncima(false);
    }
    // No browser, or a page that cannot be reached, changes nothing in the game.
    if (plat::S().shell) plat::S().shell->Abrir(pagina);
}

}  // namespace

void Paso(std::array<clsBoton, 2>& botones, void (*actualizar)(), const std::string& pagina,
          int32_t destinoCancelar) {
    M::PrimerPaso();
    M::ActualizarSiActiva(actualizar);
    // A press made while a screen change is still pending does nothing.
    if (!M::SinCambioPendiente()) return;
    // Both buttons are checked in the same step, so if both are pressed, the page opens and the
    // notice also leaves.
    if (botones[CONTINUAR].Pulsado) AbrirPagina(botones[CONTINUAR], pagina);
    if (botones[CANCELAR].Pulsado) {
        if (PantallaCompleta()) frmKRSEWindow::HabilitarSiempreVisible(VERDADERO);
        M::IrA(destinoCancelar);
    }
}

void Dibujar(void (*dibujarBotones)(), const std::string& etiqueta) {
    M::Fondo();
    M::Panel(40, 40, 720, 520, 0);
    M::Panel(-20, 170, 840, 40, 2);
    M::Panel(-20, 220, 840, 100, 2);
    M::Panel(-20, 140, 840, 20, 2);
    M::Panel(-20, 330, 840, 20, 2);
    M::Texto("this action requires an active internet connection", 400, 190, 0, 0);
    M::Texto("If you have a firewall on your computer, it may ask", 400, 240, 0, 0);
    M::Texto("for permission to allow this program to access", 400, 260, 0, 0);
    M::Texto("the internet. Please Be sure to allow access,", 400, 280, 0, 0);
    M::Texto("or the connection will not be established.", 400, 300, 0, 0);
    if (dibujarBotones) dibujarBotones();
    M::Etiqueta(etiqueta);
}

}  // namespace AvisoInternet
