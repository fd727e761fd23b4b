/*
 * Chooses the render window at start. It refuses a second copy, reads the game's name and version
 * from Game.ini, and classifies the desktop with EvaluarPantalla and Decidir. Then it either opens
 * a render window at once or shows the choice window and waits. Ejecutar runs Form_Load and then
 * pumps display events while Visible is set and terminado is not. ProcesarEvento turns a left
 * double click on either picture into Elegir, which saves the choice, hides the window and calls
 * AbrirVentanaRender. Visible and terminado are shared by Terminar, Ocultar and that wait loop.
 */
#include "engine/frmModoVideo.h"

#include "engine/frmKRSEFullScreen.h"
#include "engine/frmKRSEWindow.h"
#include "engine/mKRUT.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/Plataforma.h"
#include "platform/SingleInstance.h"

namespace frmModoVideo {

std::string lblGameName;
std::string lblGameVersion;
RECT Shape1;
Boolean Visible = FALSO;

namespace {

// Either window's Form_Load enters the main loop and does not return.
void AbrirPorDefecto(bool completa) {
    if (completa) {
        frmKRSEFullScreen::Form_Load();
    } else {
        frmKRSEWindow::Form_Load();
    }
}

bool terminado = false;  // the program was asked to end (the waiting loop stops)

// The flags are set before the exit service is called, so the wait loop stops even when there is
// no such service.
void Terminar() {
    terminado = true;
    Visible = FALSO;
    if (plat::S().salir) plat::S().salir(0);
}

void Ocultar() {
    Visible = FALSO;
    if (plat::Display* d = plat::S().pantalla) d->OcultarVentanaModo();
}

// The choice is written and the window hidden before the opener runs, because the default opener
// never returns.
void Elegir(bool completa) {
    mKRUT::EscribirINI(RutaGameIni(), "VideoMode", "LastVideoModeId", std::string(completa ? "1" : "0"));
    Ocultar();
    if (AbrirVentanaRender) AbrirVentanaRender(completa);
}

// Right and Bottom are excluded: with picWindow {24, 88, 194, 338}, x = 194 falls outside.
bool Dentro(const RECT& r, int32_t x, int32_t y) { return x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom; }

// Moves a rect given inside base into client coordinates: lblGameNameRect inside picTitleDown
// becomes {80, 368, 345, 385}.
RECT Desplazado(const RECT& r, const RECT& base) {
    return {base.Left + r.Left, base.Top + r.Top, base.Left + r.Right, base.Top + r.Bottom};
}

}  // namespace

std::function<void(bool)> AbrirVentanaRender = AbrirPorDefecto;

// A window needs a desktop larger than 800x600 in both directions; an exactly 800x600 desktop
// gives no window but, when the mode is not offered, still counts as EscritorioCompleto.
tCondiciones EvaluarPantalla(int32_t ancho, int32_t alto, Boolean modoDisponible) {
    tCondiciones c;
    c.VentanaPosible = ancho >= 801 && alto >= 601;
    c.ModoDisponible = modoDisponible != FALSO;
    c.EscritorioCompleto = !c.ModoDisponible && ancho >= 800 && alto >= 600;
    return c;
}

// For example, 1024x768 with the mode offered gives Elegir; 800x600 without it gives
// PantallaCompleta; 640x480 without it gives SinVideo.
tSalida Decidir(const tCondiciones& c) {
    const bool completa = c.ModoDisponible || c.EscritorioCompleto;
    if (!c.VentanaPosible && !completa) return tSalida::SinVideo;
    if (c.VentanaPosible && !completa) return tSalida::Ventana;
    if (!c.VentanaPosible) return tSalida::PantallaCompleta;
    return tSalida::Elegir;
}

// For "0" the frame is picWindow grown by 5 on each side, {19, 83, 199, 343}; any other id frames
// picFull.
RECT MarcoPara(const std::string& id) {
    const RECT& p = id == "0" ? picWindow : picFull;
    return {p.Left - MARGEN_MARCO, p.Top - MARGEN_MARCO, p.Right + MARGEN_MARCO, p.Bottom + MARGEN_MARCO};
}

std::string RutaGameIni() { return plat::CarpetaPrograma() + "Data/Save/Game.ini"; }

void Form_Load() {
    plat::Servicios& s = plat::S();
    terminado = false;

    // 1. One copy at a time.
    if (s.instancia && s.instancia->OtraCopiaEnMarcha()) {
        if (s.dialogos)
            s.dialogos->MsgBox("This game is already running", plat::BotonesMensaje::Aceptar,
                               plat::IconoMensaje::Exclamacion, "Already running");
        Terminar();
        return;
    }

    // 2. Name and version.
    const std::string ini = RutaGameIni();
    lblGameName = "[ " + mKRUT::LeerINI(ini, "Game", "Name") + " ]";
    lblGameVersion = "[ " + mKRUT::LeerINI(ini, "Game", "Version") + " ]";

    // 3. to 5. What the display can do.
    plat::ModoPantalla escritorio = s.pantalla ? s.pantalla->Escritorio() : plat::ModoPantalla{};
    // The same 800x600x16 test that the full-screen load repeats.
    Boolean disponible = frmKRSEWindow::ModoDeVideoDisponible ? frmKRSEWindow::ModoDeVideoDisponible(800, 600, 16)
                                                              : FALSO;
    const tCondiciones c = EvaluarPantalla(escritorio.Ancho, escritorio.Alto, disponible);

    switch (Decidir(c)) {
        case tSalida::SinVideo:
            if (s.dialogos)
                s.dialogos->MsgBox("Oops, i can't inicialize video. Sorry.", plat::BotonesMensaje::Aceptar,
                                   plat::IconoMensaje::Critico, "Critical Error!");
            Terminar();
            return;
        case tSalida::Ventana: Elegir(false); return;
        case tSalida::PantallaCompleta: Elegir(true); return;
        case tSalida::Elegir: break;
    }

    // 9. The choice window, with the frame around the mode used last time.
    Shape1 = MarcoPara(mKRUT::LeerINI(ini, "VideoMode", "LastVideoModeId"));
    Visible = VERDADERO;
    if (s.pantalla) {
        plat::DescripcionVentanaModo d;
        d.Titulo = "Video Mode";
        d.Ancho = ANCHO;
        d.Alto = ALTO;
        d.ColorFondo = COLOR_FONDO;
        d.RectTitulo = picTitulo;
        d.RectVentana = picWindow;
        d.RectCompleta = picFull;
        d.RectBarra = picTitleDown;
        d.RectNombre = Desplazado(lblGameNameRect, picTitleDown);
        d.RectVersion = Desplazado(lblGameVersionRect, picTitleDown);
        d.Nombre = lblGameName;
        d.Version = lblGameVersion;
        d.RectMarco = Shape1;
        d.ColorMarco = COLOR_MARCO;
        // The handler is set before the window is shown, so its first events reach ProcesarEvento.
        s.pantalla->FijarManejador(ProcesarEvento);
        s.pantalla->MostrarVentanaModo(d);
    }
}

void picWindow_DblClick() { Elegir(false); }

void picFull_DblClick() { Elegir(true); }

// cancel is left untouched; a close request here ends the program.
void Form_QueryUnload(int16_t&, int16_t) {
    Ocultar();
    Terminar();
}

void ProcesarEvento(const plat::Evento& e) {
    // Only this window's events count, and only while it is shown.
    if (e.Origen != plat::Ventana::ModoVideo || Visible == FALSO) return;
    if (e.Tipo == plat::TipoEvento::DobleClic && e.Boton == plat::BOTON_IZQUIERDO) {
        if (Dentro(picWindow, e.X, e.Y)) {
            picWindow_DblClick();
        } else if (Dentro(picFull, e.X, e.Y)) {
            picFull_DblClick();
        }
    } else if (e.Tipo == plat::TipoEvento::Cerrar) {
        int16_t cancel = 0;
        Form_QueryUnload(cancel, 0);
    }
}

void Ejecutar() {
    Form_Load();
    plat::Servicios& s = plat::S();
    // The loop ends when Elegir or Terminar clears the flags, or when there is no display; it
    // sleeps 10 ms between pumps.
    while (Visible != FALSO && !terminado && s.pantalla) {
        s.pantalla->DoEvents();
        if (s.reloj) s.reloj->Dormir(10);
    }
}

// Also restores the default opener that tests may have replaced.
void Reiniciar() {
    lblGameName.clear();
    lblGameVersion.clear();
    Shape1 = RECT{};
    Visible = FALSO;
    terminado = false;
    AbrirVentanaRender = AbrirPorDefecto;
}

}  // namespace frmModoVideo
