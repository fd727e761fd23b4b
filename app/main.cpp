// The program: installs the real platform and the game hooks, opens the render
// window and runs the engine's main loop, which never returns.
#include "app/mKRUS.h"
#include "engine/frmKRSEWindow.h"
#include "engine/frmModoVideo.h"
#include "engine/mKRBASS.h"
#include "engine/mKRIM.h"
#include "engine/mKRIN.h"
#include "engine/mKRMU.h"
#include "engine/mKRSE.h"
#include "engine/mKRSO.h"
#include "framework/J.h"
#include "framework/XF.h"
#include "platform/Clock.h"
#include "platform/Display.h"
#include "platform/Plataforma.h"
#include "platform/sdl/PlataformaReal.h"

namespace {

// The windowed render window's input: key and mouse tables, the typed name,
// and a close request that is refused (the player leaves through the quit screen).
void EventoVentana(const plat::Evento& e) {
    if (e.Origen != plat::Ventana::Render) return;
    switch (e.Tipo) {
        case plat::TipoEvento::TeclaAbajo:
            if (e.Tecla >= 0 && e.Tecla < 256) mKRSE::Teclas[e.Tecla] = 1;
            break;
        case plat::TipoEvento::TeclaArriba:
            if (e.Tecla >= 0 && e.Tecla < 256) mKRSE::Teclas[e.Tecla] = 2;
            break;
        case plat::TipoEvento::Caracter: {
            if (!J::CampoNombreActivo) break;
            int c = e.Caracter;
            if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ') {
                J::NombreTecleado += static_cast<char>(c);
            } else if (c >= 'a' && c <= 'z') {
                J::NombreTecleado += static_cast<char>(c - 'a' + 'A');
            } else if (c == 8 && !J::NombreTecleado.empty()) {
                J::NombreTecleado.pop_back();
            }
            break;
        }
        case plat::TipoEvento::RatonAbajo:
        case plat::TipoEvento::RatonArriba: {
            int32_t valor = e.Tipo == plat::TipoEvento::RatonAbajo ? 1 : 2;
            if (e.Boton == plat::BOTON_IZQUIERDO) mKRSE::Raton[1] = valor;
            if (e.Boton == plat::BOTON_DERECHO) mKRSE::Raton[2] = valor;
            if (e.Boton == plat::BOTON_CENTRAL) mKRSE::Raton[3] = valor;
            break;
        }
        default:
            break;
    }
}

// The start of the windowed render window: the engine, fonts, sound pool, music,
// input and audio library, then the start-up loading state and the main loop.
[[maybe_unused, noreturn]] void AbrirVentanaRender() {
    plat::Display& d = *plat::S().pantalla;
    plat::ModoPantalla escritorio = d.Escritorio();
    mKRSE::AnchoEscritorio = escritorio.Ancho;
    mKRSE::AltoEscritorio = escritorio.Alto;
    mKRSE::BitsEscritorio = escritorio.Bits;
    d.MostrarVentanaRender(false);
    d.FijarTitulo("");
    d.FijarManejador(&EventoVentana);
    d.DoEvents();
    mKRSE::ModoVideo = 1;
    mKRSE::PantallaCompleta = FALSO;
    d.DoEvents();

    mKRSE::InicializarEngine();
    mKRIM::InicializarFuenteGDI();
    mKRSO::CrearCanales(32);
    mKRMU::InicializarMusica();
    mKRIN::InicializarEntrada();
    mKRBASS::Inicializar(8);
    mKRSE::PeriodoPaso = 20;
    mKRIM::EstablecerCursorDeWindows(FALSO);
    mKRMU::VolumenGuardado = -1;
    mKRBASS::VolumenGuardado = -1;
    mKRSE::UltimaMuestraFPS = static_cast<int32_t>(plat::S().reloj->TickMs());
    mKRSE::CambiarEstado(EST_CARGANDO_DATOS_BASICOS, 0);
    mKRSE::BuclePrincipal();
}

}  // namespace

int main() {
    platsdl::InstalarPlataformaReal();
    mKRUS::InstalarGanchos();
    // The game starts at the video-mode window; the render windows type into the
    // profile name the game keeps and test display modes the game's way.
    frmKRSEWindow::CampoNombreActivo = &J::CampoNombreActivo;
    frmKRSEWindow::NombreTecleado = &J::NombreTecleado;
    frmKRSEWindow::ModoDeVideoDisponible = XF::ModoDeVideoDisponible;
    frmModoVideo::Ejecutar();
}
