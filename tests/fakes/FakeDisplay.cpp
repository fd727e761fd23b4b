/*
 * Keeps the headless display's state as plain records: window rectangles, pointer, cursor count,
 * presented frames, overlay controls and the mode-choice window. Test helpers build events and
 * queue them; DoEvents delivers the batch in order, updating held keys and buttons before each
 * event reaches the installed handler, then fires the timers due by the installed clock.
 * RectRenderEnPantalla adds form, frame, visual and render offsets to place the picture on the
 * desktop.
 */
#include "tests/fakes/FakeDisplay.h"

#include "platform/Clock.h"
#include "platform/Plataforma.h"

namespace fakes {

namespace {

// Timers read the installed clock's tick; without a clock every call sees tick 0.
uint32_t Ahora() {
    plat::Clock* reloj = plat::S().reloj;
    return reloj ? reloj->TickMs() : 0;
}

}  // namespace

void FakeDisplay::FijarPulsado(int32_t tecla, int32_t botones, bool abajo) {
    // Key codes outside 1..255 only change the buttons; the bitset holds 256 keys.
    if (tecla > 0 && tecla < 256) pulsado_.Teclas.set(static_cast<size_t>(tecla), abajo);
    // Buttons are a bit mask: pressing ORs the given bits in, releasing clears only those bits.
    pulsado_.Botones = abajo ? (pulsado_.Botones | botones) : (pulsado_.Botones & ~botones);
}

void FakeDisplay::Reiniciar() {
    pulsado_ = {};
    escritorio_ = {1280, 1024, 32};
    modos_ = {{640, 480, 32}, {800, 600, 32}, {1280, 1024, 32}};
    abierta_ = completa_ = encima_ = modoCambiado_ = false;
    activa_ = true;
    llamadasEncima_ = 0;
    titulo_.clear();
    colorFondo_ = 0;
    formulario_ = visual_ = render_ = RECT{};
    bordeX_ = bordeY_ = 0;
    cuentaCursor_ = punteroX_ = punteroY_ = 0;
    presentaciones_ = 0;
    ultimoCuadro_.clear();
    controles_.clear();
    modoVisible_ = false;
    vecesModo_ = 0;
    descripcionModo_ = {};
    manejador_ = nullptr;
    cola_.clear();
    temporizadores_.Limpiar();
}

void FakeDisplay::MostrarVentanaRender(bool pantallaCompleta) {
    abierta_ = true;
    completa_ = pantallaCompleta;
    if (pantallaCompleta) {
        formulario_ = {0, 0, escritorio_.Ancho, escritorio_.Alto};
    } else {
        // A windowed form sits at (100, 100) with an 800x600 client area plus the frame; with a
        // frame of 8 by 30 it spans (100, 100) to (908, 730).
        formulario_ = {100, 100, 100 + 800 + bordeX_, 100 + 600 + bordeY_};
    }
    visual_ = {0, 0, 800, 600};
    render_ = {0, 0, 800, 600};
}

RECT FakeDisplay::RectCliente() {
    int32_t bx = completa_ ? 0 : bordeX_;
    int32_t by = completa_ ? 0 : bordeY_;
    // The client size is the form size less the frame, so that example gives 800x600; full screen
    // has no frame and gives the desktop size.
    return {0, 0, formulario_.Right - formulario_.Left - bx, formulario_.Bottom - formulario_.Top - by};
}

void FakeDisplay::MoverFormulario(int32_t x, int32_t y, int32_t ancho, int32_t alto) {
    formulario_ = {x, y, x + ancho, y + alto};
}

RECT FakeDisplay::RectRenderEnPantalla() {
    // The frame: half its width on each side, the rest of its height on top.
    int32_t bx = completa_ ? 0 : bordeX_;
    int32_t by = completa_ ? 0 : bordeY_;
    // With a frame of 8 by 30 and both areas at the origin, the picture starts at (100 + 4, 100 +
    // 26) = (104, 126).
    int32_t x = formulario_.Left + bx / 2 + visual_.Left + render_.Left;
    int32_t y = formulario_.Top + (by - bx / 2) + visual_.Top + render_.Top;
    return {x, y, x + (render_.Right - render_.Left), y + (render_.Bottom - render_.Top)};
}

bool FakeDisplay::CambiarModoPantalla(int32_t ancho, int32_t alto, int32_t) {
    // The desktop's own size succeeds in either window mode without recording a change; other
    // sizes need full screen and a listed mode.
    if (ancho == escritorio_.Ancho && alto == escritorio_.Alto) return true;
    if (!completa_) return false;
    for (const auto& m : modos_) {
        if (m.Ancho == ancho && m.Alto == alto) {
            modoCambiado_ = true;
            return true;
        }
    }
    return false;
}

void FakeDisplay::Presentar(const uint16_t* pixeles, int32_t ancho, int32_t alto) {
    ++presentaciones_;
    // Keeps a copy of the last frame; a null or empty frame is counted but leaves the previous
    // copy.
    if (pixeles && ancho > 0 && alto > 0) ultimoCuadro_.assign(pixeles, pixeles + static_cast<size_t>(ancho) * alto);
}

void FakeDisplay::MostrarVentanaModo(const plat::DescripcionVentanaModo& d) {
    descripcionModo_ = d;
    modoVisible_ = true;
    ++vecesModo_;
}

void FakeDisplay::IniciarTemporizador(int32_t id, uint32_t intervaloMs) {
    temporizadores_.Iniciar(id, intervaloMs, Ahora());
}

void FakeDisplay::DoEvents() {
    // Events queued by a handler wait for the next call, as in a real event queue.
    std::deque<plat::Evento> lote;
    lote.swap(cola_);
    // A copy of the handler runs: a handler may install another one (a window that opens another).
    for (const auto& e : lote) {
        // A press on the render window activates it first, as the window system does.
        if (e.Tipo == plat::TipoEvento::RatonAbajo && e.Origen == plat::Ventana::Render && abierta_) activa_ = true;
        if ((e.Tipo == plat::TipoEvento::TeclaAbajo || e.Tipo == plat::TipoEvento::TeclaArriba) && e.Tecla >= 0 &&
            e.Tecla < 256)
            pulsado_.Teclas.set(static_cast<size_t>(e.Tecla), e.Tipo == plat::TipoEvento::TeclaAbajo);
        if (e.Tipo == plat::TipoEvento::RatonAbajo) pulsado_.Botones |= e.Boton;
        if (e.Tipo == plat::TipoEvento::RatonArriba) pulsado_.Botones &= ~e.Boton;
        auto m = manejador_;
        if (m) m(e);
    }
    // Timers fire after the queued events, each due one as a render window timer event, again
    // through a copy of the handler.
    for (int32_t id : temporizadores_.Vencidos(Ahora())) {
        plat::Evento e;
        e.Tipo = plat::TipoEvento::Temporizador;
        e.Origen = plat::Ventana::Render;
        e.Temporizador = id;
        auto m = manejador_;
        if (m) m(e);
    }
}

void FakeDisplay::Tecla(int32_t codigo, bool abajo, int32_t shift) {
    plat::Evento e;
    e.Tipo = abajo ? plat::TipoEvento::TeclaAbajo : plat::TipoEvento::TeclaArriba;
    e.Origen = plat::Ventana::Render;
    e.Tecla = codigo;
    e.Shift = shift;
    Encolar(e);
}

void FakeDisplay::Caracter(int32_t codigo) {
    plat::Evento e;
    e.Tipo = plat::TipoEvento::Caracter;
    e.Origen = plat::Ventana::Render;
    e.Caracter = codigo;
    Encolar(e);
}

void FakeDisplay::Raton(int32_t boton, bool abajo, int32_t x, int32_t y) {
    plat::Evento e;
    e.Tipo = abajo ? plat::TipoEvento::RatonAbajo : plat::TipoEvento::RatonArriba;
    e.Origen = plat::Ventana::Render;
    e.Boton = boton;
    e.X = x;
    e.Y = y;
    Encolar(e);
}

void FakeDisplay::DobleClic(int32_t x, int32_t y) {
    plat::Evento e;
    e.Tipo = plat::TipoEvento::DobleClic;
    // Unlike the other helpers, the double click belongs to the mode-choice window and is a left
    // button.
    e.Origen = plat::Ventana::ModoVideo;
    e.Boton = plat::BOTON_IZQUIERDO;
    e.X = x;
    e.Y = y;
    Encolar(e);
}

void FakeDisplay::PedirCierre(plat::Ventana v) {
    plat::Evento e;
    e.Tipo = plat::TipoEvento::Cerrar;
    e.Origen = v;
    Encolar(e);
}

void FakeDisplay::PulsarControl(int32_t indice) {
    plat::Evento e;
    e.Tipo = plat::TipoEvento::ControlPulsado;
    e.Origen = plat::Ventana::Render;
    e.Control = indice;
    Encolar(e);
}

void FakeDisplay::EditarControl(int32_t indice, const std::string& texto) {
    plat::Evento e;
    e.Tipo = plat::TipoEvento::TextoControl;
    e.Origen = plat::Ventana::Render;
    e.Control = indice;
    e.Texto = texto;
    Encolar(e);
}

}  // namespace fakes
