// The full-screen render window: the windowed one's twin without developer
// controls, on a black background, in video mode 4 (800x600 full screen) when the
// display offers that mode, else 3 (the desktop's resolution, picture centred).
// A close request ends the program.
#pragma once

#include "engine/frmKRSEWindow.h"

namespace frmKRSEFullScreen {

// Start-up and the main loop: never returns.
[[noreturn]] void Form_Load();
// Start-up without the main loop.
void Cargar();
// Ends the program through mKRSE::FinalizarEngine.
void Form_QueryUnload(int16_t& cancel, int16_t unloadMode);

// Every other handler is the windowed render window's.
using frmKRSEWindow::Form_KeyDown;
using frmKRSEWindow::Form_KeyPress;
using frmKRSEWindow::Form_KeyUp;
using frmKRSEWindow::HabilitarSiempreVisible;
using frmKRSEWindow::picRender_MouseDown;
using frmKRSEWindow::picRender_MouseUp;
using frmKRSEWindow::tmrCursorVisible_Timer;
using frmKRSEWindow::tmrSiempreVisible_Timer;

}  // namespace frmKRSEFullScreen
