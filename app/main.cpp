// The program: installs the real platform and the game hooks, then starts at the
// video-mode window, which opens a render window whose main loop never returns.
#include "app/mKRUS.h"
#include "editor/mVentanasEditor.h"
#include "engine/frmKRSEWindow.h"
#include "engine/frmModoVideo.h"
#include "framework/J.h"
#include "framework/XF.h"
#include "platform/sdl/EditorUISDL.h"
#include "platform/sdl/PlataformaReal.h"

int main() {
    platsdl::InstalarPlataformaReal();
    mKRUS::InstalarGanchos();
    // The render windows type into the profile name the game keeps and test
    // display modes the game's way.
    frmKRSEWindow::CampoNombreActivo = &J::CampoNombreActivo;
    frmKRSEWindow::NombreTecleado = &J::NombreTecleado;
    frmKRSEWindow::ModoDeVideoDisponible = XF::ModoDeVideoDisponible;
    // ---- level editor block: its windows, and the render window's developer buttons ----
    platsdl::InstalarEditorUI();
    mVentanasEditor::Instalar();
    // ---- end of level editor block ----
    frmModoVideo::Ejecutar();
    return 0;
}
