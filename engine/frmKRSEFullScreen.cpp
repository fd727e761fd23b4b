/*
 * Start-up loads the shared render window with CargarVentana(true); Form_Load then runs the main
 * loop, and a close request ends the engine.
 */
#include "engine/frmKRSEFullScreen.h"

#include "engine/mKRSE.h"

namespace frmKRSEFullScreen {

void Cargar() { frmKRSEWindow::CargarVentana(true); }

void Form_Load() {
    Cargar();
    mKRSE::BuclePrincipal();
}

void Form_QueryUnload(int16_t&, int16_t) { mKRSE::FinalizarEngine(); }

}  // namespace frmKRSEFullScreen
