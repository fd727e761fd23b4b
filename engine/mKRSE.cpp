#include "engine/mKRSE.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "engine/mKRBASS.h"
#include "engine/mKRIM.h"
#include "engine/mKRIN.h"
#include "engine/mKRMU.h"
#include "engine/mKRSO.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Display.h"
#include "platform/Plataforma.h"

namespace mKRMU {
int16_t VolumenGuardado = -1;
}
namespace mKRBASS {
int16_t VolumenGuardado = -1;
}

namespace mKRSE {

tGanchos Ganchos;

int32_t EstadoActual = 0;
int32_t EstadoFuturo = 0;
int32_t CuentaCambio = -1;
int32_t CuentaCambioInicial = -1;
int32_t FramesEnEstado = 0;

int32_t PeriodoPaso = 20;
int32_t UltimoPaso = 0;
int32_t Frames = 0;
int32_t FPS = 0;
int32_t UltimaMuestraFPS = 0;

Boolean AppActiva = FALSO;
Boolean ModoDebug = FALSO;
Boolean AudioDisponible = FALSO;
Boolean PantallaCompleta = FALSO;
Boolean CursorWindows = FALSO;

std::string Version = "05.11.11";

tVentana Formulario;
tVentana ControlVisual;
tVentana ControlRender;
RECT RectFormulario;
int32_t AnchoModo = 0, AltoModo = 0;
RECT RectVisual;
int32_t AnchoVisual = 0, AltoVisual = 0;
RECT RectRender;
int32_t AnchoPantalla = 800, AltoPantalla = 600;
RECT RectVentana;
int32_t AnchoEscritorio = 0, AltoEscritorio = 0, BitsEscritorio = 0;
int32_t ModoVideo = 0;
int32_t TwipsPorPixelX = 15, TwipsPorPixelY = 15;

std::array<int32_t, 256> Teclas{};
std::array<int32_t, 6> Raton{};
std::array<tAccion, 11> Acciones{};

tImagen Primaria;
tImagen BackBuffer;

std::array<std::string, 10> LineasDepuracion;

namespace {

// Key codes of the debug chord: Ctrl, Shift, B, U, G.
constexpr int kTeclasAcorde[5] = {17, 16, 66, 85, 71};

uint32_t Tick() {
    plat::Clock* reloj = plat::S().reloj;
    return reloj ? reloj->TickMs() : 0u;
}

plat::Display* Pantalla() { return plat::S().pantalla; }

void MensajeError(int32_t numero) {
    if (plat::Dialogs* d = plat::S().dialogos) d->MsgBox("Error: " + std::to_string(numero));
}

void VaciarEntrada() {
    Teclas.fill(0);
    for (int i = 0; i <= 3; ++i) Raton[i] = 0;
}

// Pixel rectangle (left, top, right, bottom) of a form or picture kept in twips;
// each sum is converted as a whole.
RECT RectDe(const tVentana& v, int32_t& ancho, int32_t& alto) {
    RECT r = CrearRect(TwipsAPixelesX(v.Left), TwipsAPixelesY(v.Top), TwipsAPixelesX(v.Left + v.Width),
                       TwipsAPixelesY(v.Top + v.Height));
    ancho = r.Right - r.Left;
    alto = r.Bottom - r.Top;
    return r;
}

void EnTwips(tVentana& v, const RECT& r) {
    v.Left = PixelesATwipsX(r.Left);
    v.Top = PixelesATwipsY(r.Top);
    v.Width = PixelesATwipsX(r.Right - r.Left);
    v.Height = PixelesATwipsY(r.Bottom - r.Top);
}

// The render window's geometry as the display has it now, kept in twips.
void LeerGeometria(plat::Display& d) {
    int32_t tx = d.TwipsPorPixelX();
    int32_t ty = d.TwipsPorPixelY();
    if (tx > 0) TwipsPorPixelX = tx;
    if (ty > 0) TwipsPorPixelY = ty;
    EnTwips(Formulario, d.RectFormulario());
    EnTwips(ControlVisual, d.RectVisual());
    EnTwips(ControlRender, d.RectRender());
}

std::string DosCifras(int v) {
    char b[16];
    std::snprintf(b, sizeof b, "%02d", v);
    return b;
}

std::string FechaHoraTexto(const plat::FechaHora& f) {
    char b[64];
    std::snprintf(b, sizeof b, "%04d-%02d-%02d %02d:%02d:%02d", static_cast<int>(f.Anio), static_cast<int>(f.Mes),
                  static_cast<int>(f.Dia), static_cast<int>(f.Hora), static_cast<int>(f.Minuto),
                  static_cast<int>(f.Segundo));
    return b;
}

void AcordeDepuracion() {
    if (ModoDebug) return;
    for (int t : kTeclasAcorde)
        if (Teclas[t] != 1) return;

    plat::FechaHora ahora;
    if (plat::Clock* reloj = plat::S().reloj) ahora = reloj->LocalNow();
    std::string prompt = "Debug Command at " + FechaHoraTexto(ahora) + ".\nEnter Code:";
    plat::Dialogs* d = plat::S().dialogos;
    std::optional<std::string> texto;
    if (d) texto = d->InputBox(prompt, "Debug Command", "");
    if (texto && *texto == CodigoDepuracion(ahora.Dia, ahora.Mes)) {
        ModoDebug = VERDADERO;
        if (d) d->MsgBox("DebugMode enabled", plat::BotonesMensaje::Aceptar, plat::IconoMensaje::Ninguno, "Debug");
    } else {
        if (d) d->MsgBox("Invalid Code!", plat::BotonesMensaje::Aceptar, plat::IconoMensaje::Ninguno, "Debug");
    }
    for (int t : kTeclasAcorde) Teclas[t] = 0;
}

// A music player falls silent while the game is in the background, its volume kept
// aside (-1: nothing kept), and gets that volume back when the game is in front again.
// While a volume is kept aside, a volume set goes there instead (the player's choice is
// the one that comes back), so the silence is set before it is kept and the volume
// given back after it is no longer kept.
void SilenciarSegunFoco(int16_t& guardado, int16_t volumen, void (*fijar)(tEnteroRef)) {
    if (guardado == -1 && !AppActiva) {
        fijar(0);
        guardado = volumen;
    }
    if (guardado != -1 && AppActiva) {
        int16_t v = guardado;
        guardado = -1;
        fijar(v);
    }
}

void VolumenesSegunFoco() {
    SilenciarSegunFoco(mKRMU::VolumenGuardado, mKRMU::Volumen, &mKRMU::VolumenMusica);
    SilenciarSegunFoco(mKRBASS::VolumenGuardado, mKRBASS::Volumen, &mKRBASS::FijarVolumen);
}

}  // namespace

// ---- Units and rectangles -----------------------------------------------------

int32_t TwipsAPixelesX(int32_t valor) { return valor / (TwipsPorPixelX > 0 ? TwipsPorPixelX : 15); }
int32_t TwipsAPixelesY(int32_t valor) { return valor / (TwipsPorPixelY > 0 ? TwipsPorPixelY : 15); }
int32_t PixelesATwipsX(int32_t valor) { return vb::CLng(static_cast<double>(valor) * TwipsPorPixelX); }
int32_t PixelesATwipsY(int32_t valor) { return vb::CLng(static_cast<double>(valor) * TwipsPorPixelY); }

RECT CrearRect(int32_t izquierda, int32_t arriba, int32_t derecha, int32_t abajo) {
    RECT r;
    r.Left = izquierda;
    r.Top = arriba;
    r.Right = derecha;
    r.Bottom = abajo;
    return r;
}

// ---- State machine --------------------------------------------------------------

void CambiarEstado(int32_t estado, int32_t frames) {
    EstadoFuturo = estado;
    CuentaCambio = frames;
    CuentaCambioInicial = frames;
}

std::string CodigoDepuracion(int dia, int mes) { return "KRSE" + DosCifras(dia) + DosCifras(mes); }

// ---- Frame counter ---------------------------------------------------------------

void ContarFPS() {
    Frames += 1;
    if (static_cast<uint32_t>(Tick() - static_cast<uint32_t>(UltimaMuestraFPS)) >= 1000u) {
        FPS = Frames;
        Frames = 0;
        UltimaMuestraFPS = static_cast<int32_t>(Tick());
    }
}

// ---- Start ---------------------------------------------------------------------------

void InicializarEngine() {
    ModoDebug = FALSO;
    Version = "05.11.11";

    // The render window is already on screen; the engine marks it visible.
    Formulario.Visible = VERDADERO;
    AppActiva = VERDADERO;

    if (plat::Display* d = Pantalla()) LeerGeometria(*d);

    RectFormulario = RectDe(Formulario, AnchoModo, AltoModo);
    RectVisual = RectDe(ControlVisual, AnchoVisual, AltoVisual);

    // picRender snapped to whole pixels.
    int32_t anchoSnap = (ControlRender.Width / TwipsPorPixelX) * TwipsPorPixelX;
    int32_t altoSnap = (ControlRender.Height / TwipsPorPixelY) * TwipsPorPixelY;
    if (anchoSnap != ControlRender.Width || altoSnap != ControlRender.Height) {
        ControlRender.Width = anchoSnap;
        ControlRender.Height = altoSnap;
        if (plat::Display* d = Pantalla()) {
            int32_t a = 0, b = 0;
            d->ColocarRender(RectDe(ControlRender, a, b));
        }
    }
    RectRender = RectDe(ControlRender, AnchoPantalla, AltoPantalla);
    if (AnchoPantalla <= 0 || AltoPantalla <= 0) {
        // No picture to measure (no render window yet): the playfield's own size.
        AnchoPantalla = 800;
        AltoPantalla = 600;
        RectRender = CrearRect(0, 0, 800, 600);
    }

    InicializarDirectDraw();
    InicializarDirectSound();
    InicializarDirectMusic();
}

// ---- Display, sound device and music ------------------------------------------------

namespace {
// An 800 by 600 surface in the back buffer's 5-6-5 format, described as the display gives it.
tImagen SuperficiePantalla(int32_t banderas, int32_t capacidades) {
    tImagen im;
    im.Descripcion.lFlags = banderas;
    im.Descripcion.lCaps = capacidades;
    im.Descripcion.lWidth = AnchoPantalla;
    im.Descripcion.lHeight = AltoPantalla;
    im.Descripcion.lRBitMask = mKRIM::MASCARA_R;
    im.Descripcion.lGBitMask = mKRIM::MASCARA_G;
    im.Descripcion.lBBitMask = mKRIM::MASCARA_B;
    im.Superficie = std::make_shared<plat::Superficie>(AnchoPantalla, AltoPantalla);
    return im;
}
}  // namespace

void InicializarDirectDraw() {
    plat::Display* d = Pantalla();
    if (!d) {
        MensajeError(91);  // no display object
    } else if (PantallaCompleta) {
        // Full screen at the window's size; in a window and on the desktop-sized
        // full screen the display keeps its own mode.
        if (!d->CambiarModoPantalla(AnchoModo, AltoModo, 16)) MensajeError(-2005532082);
    }

    Primaria = SuperficiePantalla(mKRIM::DDSD_CAPS, 512);
    BackBuffer = SuperficiePantalla(mKRIM::DDSD_CAPS | mKRIM::DDSD_HEIGHT | mKRIM::DDSD_WIDTH, 16448);
}

void FinalizarDirectDraw() {
    if (plat::Display* d = Pantalla()) d->RestaurarModoPantalla();
}

void InicializarDirectSound() { AudioDisponible = mKRSO::AbrirDispositivo() ? VERDADERO : FALSO; }

void FinalizarDirectSound() {
    if (AudioDisponible) mKRSO::CerrarDispositivo();
}

// The music plays through the sound device: nothing of its own to open or close.
void InicializarDirectMusic() {}

void FinalizarDirectMusic() {}

// ---- Stop --------------------------------------------------------------------------------

void FinalizarEngine() {
    FinalizarDirectDraw();
    FinalizarDirectMusic();
    FinalizarDirectSound();
    if (plat::Display* d = Pantalla()) {
        // Raise the cursor count until the cursor shows (bounded: a broken count never hangs the exit).
        for (int i = 0; i < 10000 && d->MostrarCursor(true) < 1; ++i) {
        }
    }
    mKRBASS::Finalizar();
    if (plat::S().salir) {
        plat::S().salir(0);
    } else {
        std::exit(0);
    }
}

// ---- The loop --------------------------------------------------------------------------

void PasoLogico() {
    plat::Display* d = Pantalla();
    AppActiva = (d == nullptr || d->VentanaRenderActiva()) ? VERDADERO : FALSO;
    if (!AppActiva) VaciarEntrada();
    VolumenesSegunFoco();

    if (CuentaCambio > 0) CuentaCambio -= 1;
    if (CuentaCambio == -1) {
        FramesEnEstado += 1;
    } else if (CuentaCambio == 0) {
        EstadoActual = EstadoFuturo;
        EstadoFuturo = 0;
        CuentaCambio = -1;
        CuentaCambioInicial = -1;
        FramesEnEstado = 0;
    }

    mKRIN::ActualizarEntrada();
    AcordeDepuracion();
    if (Ganchos.ActualizarEstado) Ganchos.ActualizarEstado();
}

void PasoEngine() {
    if (PeriodoPaso <= 0) return;
    const uint32_t periodo = static_cast<uint32_t>(PeriodoPaso);
    // Unsigned difference: right across the wrap of the 32-bit tick.
    const uint32_t transcurrido = Tick() - static_cast<uint32_t>(UltimoPaso);
    const uint32_t n = transcurrido / periodo;
    const uint32_t resto = transcurrido % periodo;
    UltimoPaso = static_cast<int32_t>(Tick() - resto);
    for (uint32_t i = 0; i < n; ++i) PasoLogico();
}

void PrepararBucle() {
    VaciarEntrada();
    UltimoPaso = static_cast<int32_t>(Tick());
}

void PasadaBucle() {
    PasoEngine();
    ContarFPS();
    mKRIM::DibujarFrame();
    plat::Display* d = Pantalla();
    if (d) {
        RectVentana = d->RectRenderEnPantalla();
        const plat::Superficie* s = BackBuffer.Superficie.get();
        if (s && s->Ancho() == AnchoPantalla && s->Alto() == AltoPantalla)
            d->Presentar(s->Pixeles(), AnchoPantalla, AltoPantalla);
        d->DoEvents();
    }
    if (Ganchos.VentanasHerramienta) Ganchos.VentanasHerramienta();
}

void BuclePrincipal() {
    PrepararBucle();
    for (;;) PasadaBucle();
}

// ---- Start values ----------------------------------------------------------------------

void Reiniciar() {
    EstadoActual = 0;
    EstadoFuturo = 0;
    CuentaCambio = -1;
    CuentaCambioInicial = -1;
    FramesEnEstado = 0;
    PeriodoPaso = 20;
    UltimoPaso = 0;
    Frames = 0;
    FPS = 0;
    UltimaMuestraFPS = 0;
    AppActiva = FALSO;
    ModoDebug = FALSO;
    AudioDisponible = FALSO;
    PantallaCompleta = FALSO;
    CursorWindows = FALSO;
    Version = "05.11.11";
    Formulario = tVentana{};
    ControlVisual = tVentana{};
    ControlRender = tVentana{};
    RectFormulario = RECT{};
    AnchoModo = AltoModo = 0;
    RectVisual = RECT{};
    AnchoVisual = AltoVisual = 0;
    RectRender = RECT{};
    AnchoPantalla = 800;
    AltoPantalla = 600;
    RectVentana = RECT{};
    AnchoEscritorio = AltoEscritorio = BitsEscritorio = 0;
    ModoVideo = 0;
    TwipsPorPixelX = TwipsPorPixelY = 15;
    Teclas.fill(0);
    Raton.fill(0);
    Acciones.fill(tAccion{});
    Primaria = tImagen{};
    BackBuffer = tImagen{};
    LineasDepuracion.fill(std::string());
    mKRMU::VolumenGuardado = -1;
    mKRBASS::VolumenGuardado = -1;
}

}  // namespace mKRSE
