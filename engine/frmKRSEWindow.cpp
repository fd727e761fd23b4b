/*
 * Runs the windowed render window and the event routing that the full-screen one shares with it.
 * At load, CargarVentana records the desktop mode, points the display's events at ProcesarEvento,
 * places the window through mKRIM::InicializarFormulario and starts every engine module in a fixed
 * order before the main loop. ProcesarEvento drops everything until cargada is set. After that it
 * turns keys and mouse buttons into mKRIN calls, and sends overlay-control clicks and text to
 * their hooks and fields. A per-button capture slot ties each mouse release to where its press
 * landed. Reiniciar sets the controls' layout and start values; it runs once when this unit is
 * initialised and can run again.
 */
#include "engine/frmKRSEWindow.h"

#include <vector>

#include "engine/frmKRSEFullScreen.h"
#include "engine/mKRBASS.h"
#include "engine/mKRIM.h"
#include "engine/mKRIN.h"
#include "engine/mKRMU.h"
#include "engine/mKRSE.h"
#include "engine/mKRSO.h"
#include "platform/Clock.h"
#include "platform/Plataforma.h"

namespace frmKRSEWindow {

// The eight overlay controls; their order in Controles() is the index the display reports in
// ControlPulsado and TextoControl events.
plat::ControlSuperpuesto Command1, Command2, Command3, Command4, Command6, Command7, txtTempMapa, ttt;
// Manejador maps indices 0 to 5 onto these six hooks; the two text boxes at indices 6 and 7 have
// no hook.
std::function<void()> Command1_Click, Command2_Click, Command3_Click, Command4_Click, Command6_Click, Command7_Click;
Boolean* CampoNombreActivo = nullptr;
std::string* NombreTecleado = nullptr;

namespace {

// Answers VERDADERO only when a display exists and one of its listed modes equals the requested
// width, height and bits exactly; with no display the answer is FALSO.
Boolean ModoOfrecido(int32_t ancho, int32_t alto, int32_t bits) {
    plat::Display* d = plat::S().pantalla;
    if (!d) return FALSO;
    for (const plat::ModoPantalla& m : d->ModosDisponibles())
        if (m == plat::ModoPantalla{ancho, alto, bits}) return VERDADERO;
    return FALSO;
}

}  // namespace

// CargarVentana and frmModoVideo::Form_Load both ask it for 800x600x16, and treat an empty
// function as "not available"; Reiniciar puts this default back.
std::function<Boolean(int32_t, int32_t, int32_t)> ModoDeVideoDisponible = ModoOfrecido;

namespace {

bool cargada = false;          // a render window has loaded
bool pantallaCompleta = false;  // ... and it is the full-screen one
// Which mouse buttons went down on the picture (1), on a control (2), or elsewhere (0).
int32_t capturaIzquierdo = 0, capturaDerecho = 0, capturaCentral = 0;

// Every control starts hidden, and ProcesarEvento ignores clicks on a control whose Visible is
// FALSO, so nothing fires until something shows it.
plat::ControlSuperpuesto Boton(const char* caption, int32_t l, int32_t t, int32_t w, int32_t h) {
    plat::ControlSuperpuesto c;
    c.Clase = plat::ControlSuperpuesto::Tipo::Boton;
    c.Caption = caption;
    c.Left = l;
    c.Top = t;
    c.Width = w;
    c.Height = h;
    c.Visible = FALSO;
    return c;
}

// A text box is a button record with an empty caption and its class changed; only this class keeps
// text from TextoControl events.
plat::ControlSuperpuesto Caja(int32_t l, int32_t t, int32_t w, int32_t h) {
    plat::ControlSuperpuesto c = Boton("", l, t, w, h);
    c.Clase = plat::ControlSuperpuesto::Tipo::CajaTexto;
    return c;
}

// The controls in the order the display numbers them.
const std::array<plat::ControlSuperpuesto*, 8>& Controles() {
    // The addresses are taken once; CargarVentana hands this same order to the display, and
    // Manejador's indices must follow it.
    static const std::array<plat::ControlSuperpuesto*, 8> lista{
        &Command1, &Command2, &Command3, &Command4, &Command6, &Command7, &txtTempMapa, &ttt};
    return lista;
}

// Any index outside 0 to 5 gives nullptr, so ProcesarEvento runs nothing for it.
std::function<void()>* Manejador(int32_t indice) {
    switch (indice) {
        case 0: return &Command1_Click;
        case 1: return &Command2_Click;
        case 2: return &Command3_Click;
        case 3: return &Command4_Click;
        case 4: return &Command6_Click;
        case 5: return &Command7_Click;
        default: return nullptr;
    }
}

// A button value other than the three plat constants has no capture slot; the release then falls
// back to hit-testing.
int32_t* Captura(int32_t boton) {
    switch (boton) {
        case plat::BOTON_IZQUIERDO: return &capturaIzquierdo;
        case plat::BOTON_DERECHO: return &capturaDerecho;
        case plat::BOTON_CENTRAL: return &capturaCentral;
        default: return nullptr;
    }
}

// In full screen CargarVentana never gives the controls to the display, so no press counts as
// being on a control; otherwise the hit test of each of the eight is left to Contiene.
bool SobreControl(int32_t x, int32_t y) {
    if (pantallaCompleta) return false;
    for (const plat::ControlSuperpuesto* c : Controles())
        if (c->Contiene(x, y)) return true;
    return false;
}

// x and y are tested against the render rect's width and height starting at 0, not against its
// position: with an 800-wide rect x = 799 is inside and x = 800 is not.
bool SobreImagen(int32_t x, int32_t y) {
    plat::Display* d = plat::S().pantalla;
    if (!d) return false;
    RECT r = d->RectRender();
    return x >= 0 && y >= 0 && x < r.Right - r.Left && y < r.Bottom - r.Top;
}

// The index into mKRSE::Raton of a button of the events (0 for none of the three).
int32_t IndiceBoton(int32_t button) {
    // The event's button value 1, 2 or 4 becomes slot 1, 2 or 3; any other value becomes 0.
    switch (button) {
        case 1: return 1;
        case 2: return 2;
        case 4: return 3;
        default: return 0;
    }
}

// The close request goes to whichever render window is loaded; the cancel flag it returns is not
// looked at here.
void Cerrar() {
    int16_t cancel = 0;
    if (pantallaCompleta) {
        frmKRSEFullScreen::Form_QueryUnload(cancel, 0);
    } else {
        Form_QueryUnload(cancel, 0);
    }
}

}  // namespace

// ---- Handlers ----

void Form_KeyDown(int32_t keyCode, int32_t) {
    // The shift state is dropped; only the key code reaches mKRIN.
    mKRIN::PulsarTecla(keyCode);
}

void Form_KeyUp(int32_t keyCode, int32_t) {
    mKRIN::SoltarTecla(keyCode);
}

// Only letters, digits and space are appended, lowercase turned to uppercase, so typing "a" adds
// "A"; code 8 removes the last character when the name is not empty, and anything else is ignored.
// keyAscii itself is never changed.
void Form_KeyPress(int32_t& keyAscii) {
    if (!CampoNombreActivo || !NombreTecleado || *CampoNombreActivo == FALSO) return;
    const int32_t c = keyAscii;
    const bool letra = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    const bool digito = c >= '0' && c <= '9';
    if (letra || digito || c == ' ') {
        char ch = static_cast<char>(c);
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
        *NombreTecleado += ch;
    } else if (c == 8 && !NombreTecleado->empty()) {
        NombreTecleado->pop_back();
    }
}

// Position and shift are ignored; IndiceBoton turns the button value into the mKRIN slot.
void picRender_MouseDown(int32_t button, int32_t, float, float) { mKRIN::PulsarBoton(IndiceBoton(button)); }

void picRender_MouseUp(int32_t button, int32_t, float, float) { mKRIN::SoltarBoton(IndiceBoton(button)); }

// Sets cancel to 1 whatever the unload mode, so the windowed render window never closes this way.
void Form_QueryUnload(int16_t& cancel, int16_t) { cancel = 1; }

// Shows the system cursor when mKRSE::CursorWindows asks for it or the mouse (Raton[4], Raton[5])
// lies outside 0 to AnchoPantalla and 0 to AltoPantalla, and hides it otherwise; a position
// exactly at AnchoPantalla still counts as inside.
void tmrCursorVisible_Timer() {
    plat::Display* d = plat::S().pantalla;
    if (!d) return;
    const int32_t x = mKRSE::Raton[4];
    const int32_t y = mKRSE::Raton[5];
    const bool fuera = x < 0 || x > mKRSE::AnchoPantalla || y < 0 || y > mKRSE::AltoPantalla;
    if (mKRSE::CursorWindows != FALSO || fuera) {
        // The call is repeated until the value it returns is at least 1 when showing, or negative
        // when hiding.
        while (d->MostrarCursor(true) < 1) {
        }
    } else {
        while (d->MostrarCursor(false) >= 0) {
        }
    }
}

// Only video modes 3 and 4 of mKRIM::InicializarFormulario keep the window on top, and only while
// AppActiva is set; in any other mode the tick does nothing.
void tmrSiempreVisible_Timer() {
    plat::Display* d = plat::S().pantalla;
    if (!d) return;
    if (mKRSE::ModoVideo != 3 && mKRSE::ModoVideo != 4) return;
    d->SiempreEncima(mKRSE::AppActiva != FALSO);
}

void HabilitarSiempreVisible(Boolean habilitado) {
    plat::Display* d = plat::S().pantalla;
    if (!d) return;
    if (habilitado != FALSO) {
        // Starting it again restarts it at INTERVALO_TIMERS.
        d->IniciarTemporizador(TMR_SIEMPRE_VISIBLE, INTERVALO_TIMERS);
    } else {
        d->DetenerTemporizador(TMR_SIEMPRE_VISIBLE);
    }
}

// ---- Event routing ----

bool EsPantallaCompleta() { return pantallaCompleta; }

void ProcesarEvento(const plat::Evento& e) {
    // Events from other windows, and every event before CargarVentana has run, are dropped.
    if (e.Origen != plat::Ventana::Render || !cargada) return;
    switch (e.Tipo) {
        case plat::TipoEvento::TeclaAbajo: Form_KeyDown(e.Tecla, e.Shift); break;
        case plat::TipoEvento::TeclaArriba: Form_KeyUp(e.Tecla, e.Shift); break;
        case plat::TipoEvento::Caracter: {
            // A copy is needed because Form_KeyPress takes a reference.
            int32_t k = e.Caracter;
            Form_KeyPress(k);
            break;
        }
        // Controls are tested before the picture, so a control drawn over the picture takes the
        // press and nothing reaches mKRIN. A press on the picture is recorded as 1 and passed on;
        // a press elsewhere is recorded as 0.
        case plat::TipoEvento::RatonAbajo: {
            int32_t* captura = Captura(e.Boton);
            if (SobreControl(e.X, e.Y)) {
                if (captura) *captura = 2;
            } else if (SobreImagen(e.X, e.Y)) {
                if (captura) *captura = 1;
                picRender_MouseDown(e.Boton, e.Shift, static_cast<float>(e.X), static_cast<float>(e.Y));
            } else if (captura) {
                *captura = 0;
            }
            break;
        }
        case plat::TipoEvento::RatonArriba: {
            // The release goes where the press went (the picture keeps the mouse while a button is down).
            int32_t* captura = Captura(e.Boton);
            // For a button with a slot, the press's record decides; for one without, the release
            // goes to the picture only when it lands on the picture and not on a control.
            int32_t donde = captura ? *captura : (SobreImagen(e.X, e.Y) && !SobreControl(e.X, e.Y) ? 1 : 0);
            // The slot is cleared so a later release without a press is not delivered.
            if (captura) *captura = 0;
            if (donde == 1) picRender_MouseUp(e.Boton, e.Shift, static_cast<float>(e.X), static_cast<float>(e.Y));
            break;
        }
        case plat::TipoEvento::Cerrar: Cerrar(); break;
        case plat::TipoEvento::Temporizador:
            if (e.Temporizador == TMR_CURSOR_VISIBLE) tmrCursorVisible_Timer();
            if (e.Temporizador == TMR_SIEMPRE_VISIBLE) tmrSiempreVisible_Timer();
            break;
        case plat::TipoEvento::ControlPulsado: {
            // Full screen has no overlay controls to click.
            if (pantallaCompleta) break;
            const auto& controles = Controles();
            // Control indices the display reports outside the list are ignored.
            if (e.Control < 0 || e.Control >= static_cast<int32_t>(controles.size())) break;
            const plat::ControlSuperpuesto* c = controles[static_cast<size_t>(e.Control)];
            std::function<void()>* m = Manejador(e.Control);
            // Hidden controls and empty hooks do nothing.
            if (c->Visible != FALSO && m && *m) {
                std::function<void()> click = *m;  // the handler may replace itself
                click();
            }
            break;
        }
        case plat::TipoEvento::TextoControl: {
            if (pantallaCompleta) break;
            const auto& controles = Controles();
            if (e.Control < 0 || e.Control >= static_cast<int32_t>(controles.size())) break;
            plat::ControlSuperpuesto* c = controles[static_cast<size_t>(e.Control)];
            // Only text boxes keep the text; a TextoControl event for a button is dropped.
            if (c->Clase == plat::ControlSuperpuesto::Tipo::CajaTexto) c->Text = e.Texto;
            break;
        }
        default: break;
    }
}

// ---- Start-up ----

void CargarVentana(bool completa) {
    // pantallaCompleta and cargada are set first, so events pumped by the DoEvents calls below
    // already pass ProcesarEvento's check.
    plat::Display* d = plat::S().pantalla;
    pantallaCompleta = completa;
    cargada = true;

    // 1. The display's size and depth.
    if (d) {
        // The desktop size is stored in mKRSE, because InicializarFormulario's mode 3 sizes the
        // form from AnchoEscritorio and AltoEscritorio.
        plat::ModoPantalla e = d->Escritorio();
        mKRSE::AnchoEscritorio = e.Ancho;
        mKRSE::AltoEscritorio = e.Alto;
        mKRSE::BitsEscritorio = e.Bits;
    }
    // 2. No caption yet (the start-up loading gives it the game's title).
    mKRSE::Formulario.Caption = "";
    // 3. The window and its pictures are the engine's (mKRSE::Formulario, ControlVisual, ControlRender).
    // 4. Shown, with its timers running and its events routed here.
    if (d) {
        d->FijarManejador(ProcesarEvento);
        d->MostrarVentanaRender(completa);
        d->FijarTitulo("");
        if (!completa) {
            // The overlay controls are handed to the display only in windowed mode.
            d->FijarControles({Controles().begin(), Controles().end()});
        }
        d->IniciarTemporizador(TMR_CURSOR_VISIBLE, INTERVALO_TIMERS);
        // Both timers start here; HabilitarSiempreVisible can later stop the keep-on-top timer.
        d->IniciarTemporizador(TMR_SIEMPRE_VISIBLE, INTERVALO_TIMERS);
        d->DoEvents();
    }
    mKRSE::Formulario.Visible = VERDADERO;
    // 5. and 6. Placement for the video mode.
    if (completa) {
        if (d) d->FijarColorFondo(0);
        // When 800x600x16 is offered, full screen is mode 4 with an 800x600 form. Otherwise it is
        // mode 3: the form covers the desktop and an 800x600 picture is centred in it. Windowed is
        // mode 1: the form moves to 0,0 and grows by its border so the client area is 800x600.
        Boolean disponible = ModoDeVideoDisponible ? ModoDeVideoDisponible(800, 600, 16) : FALSO;
        if (disponible != FALSO) {
            mKRIM::InicializarFormulario(4, 0, 0, 800, 600, 0, 0, 800, 600);
        } else {
            mKRIM::InicializarFormulario(3, 0, 0, 0, 0, 0, 0, 800, 600);
        }
    } else {
        mKRIM::InicializarFormulario(1, 0, 0, 800, 600, 0, 0, 800, 600);
    }
    if (d) d->DoEvents();
    // 7. to 17.
    mKRSE::InicializarEngine();
    mKRIM::InicializarFuenteGDI();
    mKRSO::CrearCanales(32);
    mKRMU::InicializarMusica();
    mKRIN::InicializarEntrada();
    mKRBASS::Inicializar(8);
    mKRSE::PeriodoPaso = 20;
    mKRIM::EstablecerCursorDeWindows(FALSO);
    // -1 marks that no volume is kept aside, so mKRBASS::FijarVolumen sets the device volume
    // directly rather than only the kept value.
    mKRMU::VolumenGuardado = -1;
    mKRBASS::VolumenGuardado = -1;
    plat::Clock* reloj = plat::S().reloj;
    // Start of the frame-rate sampling; without a clock it starts from 0.
    mKRSE::UltimaMuestraFPS = reloj ? static_cast<int32_t>(reloj->TickMs()) : 0;
    // The first state is set last, after every module is ready.
    mKRSE::CambiarEstado(EST_CARGANDO_DATOS_BASICOS, 0);
}

void Cargar() { CargarVentana(false); }

// BuclePrincipal is the main loop, so Form_Load never returns.
void Form_Load() {
    Cargar();
    mKRSE::BuclePrincipal();
}

// Positions are picture pixels; the hooks are emptied, the game's mode test is replaced by the
// default, and every capture slot is cleared.
void Reiniciar() {
    Command1 = Boton("Editor", 608, 0, 41, 17);
    Command2 = Boton("MuestraPareja", 704, 0, 81, 17);
    Command3 = Boton("ir a nivel", 648, 0, 57, 17);
    Command4 = Boton("Simula Fin Nivel", 688, 16, 97, 17);
    Command6 = Boton("borrar", 560, 0, 41, 17);
    Command7 = Boton("LogNivelesDise\xF1o", 432, 0, 121, 17);
    txtTempMapa = Caja(432, 17, 121, 17);
    ttt = Caja(560, 17, 121, 17);
    Command1_Click = Command2_Click = Command3_Click = Command4_Click = Command6_Click = Command7_Click = nullptr;
    ModoDeVideoDisponible = ModoOfrecido;
    cargada = false;
    pantallaCompleta = false;
    capturaIzquierdo = capturaDerecho = capturaCentral = 0;
}

namespace {
// The controls start as the designer left them.
const bool iniciado = (Reiniciar(), true);
}  // namespace

}  // namespace frmKRSEWindow
