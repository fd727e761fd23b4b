/*
 * Joins the engine to the game: InstalarGanchos puts the four procedures in mKRSE::Ganchos, and
 * the engine calls them. ActualizarEstado looks up the current state in RegistroEstados and runs
 * its Procesar, then handles the debug keys, the developer buttons and a frame-rate watchdog that
 * can switch off J::EfectosActivos. DibujarEstado runs the state's Dibujar first, then layers the
 * cursor, the screen corners and the debug overlay on top. The overlay flag J::MostrarDepuracion
 * is set during update and read during drawing.
 */
#include "app/mKRUS.h"

#include <string>

#include "app/RegistroEstados.h"
#include "engine/frmKRSEWindow.h"
#include "engine/mKRIM.h"
#include "engine/mKRIN.h"
#include "engine/mKRSE.h"
#include "framework/J.h"
#include "framework/N.h"
#include "framework/SFs.h"
#include "platform/Random.h"

namespace mKRUS {

namespace {

// The figures of the overlay's memory lines, in KB. The game draws into its own
// memory, not a display card's, so the overlay reports a fixed 64 MB of display
// memory less what the screen and the back buffer take.
constexpr int32_t kMemoriaTotalKB = 65536;

// Developer buttons of the windowed render window: visible while the overlay is
// on. Command6 is left as it is.
void PonerBotonesDesarrollo(Boolean visible) {
    frmKRSEWindow::Command1.Visible = visible;
    frmKRSEWindow::Command2.Visible = visible;
    frmKRSEWindow::Command3.Visible = visible;
    frmKRSEWindow::Command7.Visible = visible;
    frmKRSEWindow::Command4.Visible = visible;
}

// Samples only when Int(Rnd()*25) comes out 0; it switches effects off but nothing here switches
// them back on.
void Vigilante() {
    if (!J::EfectosActivos) return;
    int32_t r = vb::Int(plat::Rnd() * 25.0f);
    if (r != 0) return;
    // Shifts the 25-slot history from the top down so each slot is read before it is overwritten;
    // slot 24 is dropped and the newest sample goes to slot 0.
    for (int i = 24; i >= 1; --i) J::HistorialFPS[i] = J::HistorialFPS[i - 1];
    int32_t fps = mKRSE::FPS;  // a count of frames, never below 0
    // Clamped so the cast to int16_t cannot wrap.
    if (fps > 32767) fps = 32767;
    J::HistorialFPS[0] = static_cast<int16_t>(fps);
    int32_t suma = 0;
    for (int16_t h : J::HistorialFPS) suma += h;
    int32_t media = vb::CLng(static_cast<double>(suma) / 25.0);
    // Example: 25 samples summing 475 give a mean of 19 and effects go off; a sum of 500 gives 20
    // and they stay on.
    if (media < 20) J::EfectosActivos = FALSO;
}

std::string Texto(int32_t v) { return std::to_string(v); }

// The profile's 15 bytes as the overlay shows them: never-assigned bytes as blanks.
std::string NombreVisible(const std::string& nombre) {
    // Works on a copy; the zero bytes become blanks in the overlay line.
    std::string s = nombre;
    for (char& c : s)
        if (c == '\0') c = ' ';
    return s;
}

// Two bytes per pixel per surface that exists: an 800x600 screen plus an 800x600 back buffer use
// 1,920,000 bytes, which is 1875 KB, leaving 65536 - 1875 = 63661 KB.
int32_t MemoriaLibreKB() {
    int64_t usado = 0;
    for (const tImagen* im : {&mKRSE::Primaria, &mKRSE::BackBuffer})
        if (im->Superficie) usado += int64_t(im->Superficie->Ancho()) * im->Superficie->Alto() * 2;
    return kMemoriaTotalKB - static_cast<int32_t>(usado / 1024);
}

void DibujarEnBackBuffer(int32_t x, int32_t y, tImagen& imagen) {
    RECT todo{};
    mKRIM::DibujarImagen(mKRSE::BackBuffer, x, y, todo, imagen, 1.0f, 1.0f, 1.0f);
}

}  // namespace

// The first number is the Windows virtual-key code (113 F2, 112 F1, 38 Up, 40 Down, 13 Enter, 32
// Space, 17 Ctrl, 27 Esc), or 0 for mouse-only actions. The second number picks the mouse button,
// and the two left-button actions differ only in the last value, 20 against 10.
void DefinirAccionesJuego() {
    auto& a = mKRSE::Acciones;
    mKRIN::DefinirAccion(a[ACC_F2], 113, 0, 0);
    mKRIN::DefinirAccion(a[ACC_F1], 112, 0, 15);
    mKRIN::DefinirAccion(a[ACC_ARRIBA], 38, 0, 15);
    mKRIN::DefinirAccion(a[ACC_ABAJO], 40, 0, 15);
    mKRIN::DefinirAccion(a[ACC_ENTER], 13, 0, 50);
    mKRIN::DefinirAccion(a[ACC_IZQ_LENTO], 0, 1, 20);
    mKRIN::DefinirAccion(a[ACC_IZQ_RAPIDO], 0, 1, 10);
    mKRIN::DefinirAccion(a[ACC_DERECHO], 0, 2, 10);
    mKRIN::DefinirAccion(a[ACC_ESPACIO], 32, 3, 0);
    mKRIN::DefinirAccion(a[ACC_CTRL], 17, 0, 0);
    mKRIN::DefinirAccion(a[ACC_ESC], 27, 0, 0);
}

void ActualizarAccionesJuego() {
    for (auto& accion : mKRSE::Acciones) mKRIN::ActualizarAccion(accion);
}

// An unknown code or a null Procesar skips the state's logic.
void ActualizarEstado() {
    if (const RegistroEstados::tEstado* e = RegistroEstados::Buscar(mKRSE::EstadoActual))
        if (e->Procesar) e->Procesar();

    // The return state is saved only when not already in the debug state, so that a second F2
    // press cannot store EST_DEBUG as the place to go back to.
    if (mKRSE::ModoDebug && mKRSE::Acciones[ACC_F2].Activa && mKRSE::EstadoActual != EST_DEBUG) {
        J::EstadoRetorno = mKRSE::EstadoActual;
        mKRSE::CambiarEstado(EST_DEBUG, 0);
    }
    if (mKRSE::ModoDebug && mKRSE::Acciones[ACC_F1].Activa)
        J::MostrarDepuracion = J::MostrarDepuracion ? FALSO : VERDADERO;

    if (mKRSE::ModoVideo == 1 || mKRSE::ModoVideo == 2) PonerBotonesDesarrollo(J::MostrarDepuracion);

    Vigilante();
}

void DibujarEstado() {
    if (const RegistroEstados::tEstado* e = RegistroEstados::Buscar(mKRSE::EstadoActual))
        if (e->Dibujar) e->Dibujar();

    // No cursor in state 0 or while the basic data loads. The cursor is drawn after the state, so
    // it appears on top; the corner images are added only in video modes 3 and 4.
    if (mKRSE::EstadoActual != 0 && mKRSE::EstadoActual != EST_CARGANDO_DATOS_BASICOS) {
        DibujarEnBackBuffer(mKRSE::RatonX(), mKRSE::RatonY(), SFs::Cursor);
        if (mKRSE::ModoVideo == 3 || mKRSE::ModoVideo == 4) {
            DibujarEnBackBuffer(0, 0, SFs::Esquinas[0]);
            DibujarEnBackBuffer(790, 0, SFs::Esquinas[1]);
            DibujarEnBackBuffer(790, 590, SFs::Esquinas[2]);
            DibujarEnBackBuffer(0, 590, SFs::Esquinas[3]);
        }
    }

    if (J::MostrarDepuracion) {
        mKRIM::DibujarTextoGDI("Actual: " + Texto(mKRSE::EstadoActual) + " Futuro: " + Texto(mKRSE::EstadoFuturo) +
                                   " Contador: " + Texto(mKRSE::CuentaCambio),
                               0, 400, 0);
        // The Windows cursor is shown while the overlay is on and hidden otherwise.
        mKRIM::EstablecerCursorDeWindows(VERDADERO);
    } else {
        mKRIM::EstablecerCursorDeWindows(FALSO);
    }

    auto& l = mKRSE::LineasDepuracion;
    l[0] = "KRSE v" + mKRSE::Version;
    l[1] = "FPS: " + Texto(mKRSE::FPS);
    l[2] = Texto(mKRSE::AnchoPantalla) + "x" + Texto(mKRSE::AltoPantalla);
    l[3] = "Total Mem: " + Texto(kMemoriaTotalKB) + "KB";
    l[4] = "Free Mem: " + Texto(MemoriaLibreKB()) + "KB";
    l[5] = "Rat\xF3n: ( " + Texto(mKRSE::Raton[1]) + "," + Texto(mKRSE::Raton[2]) + "," + Texto(mKRSE::Raton[3]) +
           " ) ( " + Texto(mKRSE::RatonX()) + " , " + Texto(mKRSE::RatonY()) + " )";
    l[6] = "FormularioEsActivo: " + vb::BoolTexto(mKRSE::AppActiva);
    l[7] = "Id:" + Texto(J::JugadorActual.Id) + " (" + NombreVisible(J::JugadorActual.Nombre) +
           ") Dif:" + Texto(J::Dificultad) + "/2 Ola:" + Texto(J::OlaActual) + "/" + Texto(N::Nivel.NumOlaMax);
    l[8].clear();
    l[9].clear();

    // Each non-empty line is drawn in its own 12-pixel row, from y 0 to y 108.
    if (J::MostrarDepuracion)
        for (int i = 0; i <= 9; ++i)
            if (!l[i].empty()) mKRIM::DibujarTextoGDI(l[i], 2, 12 * i, 255);
}

void InstalarGanchos() {
    mKRSE::Ganchos.ActualizarEstado = &ActualizarEstado;
    mKRSE::Ganchos.DibujarEstado = &DibujarEstado;
    mKRSE::Ganchos.DefinirAccionesJuego = &DefinirAccionesJuego;
    mKRSE::Ganchos.ActualizarAccionesJuego = &ActualizarAccionesJuego;
}

// The module has no state of its own, so reinstalling the hooks is the whole reset.
void Reiniciar() { InstalarGanchos(); }

}  // namespace mKRUS
