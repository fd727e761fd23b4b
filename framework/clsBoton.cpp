/*
 * Implements the button's mouse test, keyboard highlight and press, and its private sound voice,
 * plus two helpers over a screen's button array. Each logic step ComprobarEstado sets Estado and
 * Pulsado from the pointer; MoverSeleccion and Selecciona then move the highlight by placing the
 * pointer over a button, so the next mouse test keeps that button highlighted.
 * BuscarBotonSeleccionado reads back the highlighted usable button. The sound methods run only
 * when mKRSE::AudioDisponible is set, and all of them act on the one buffer BufferBoton.
 */
#include "framework/clsBoton.h"

#include "engine/mKRIN.h"
#include "engine/mKRSE.h"

namespace {

// Clamps to the closed range: Acotar(150, 0, 100) is 100 and Acotar(-5, 0, 100) is 0.
int16_t Acotar(int16_t v, int16_t minimo, int16_t maximo) {
    return v < minimo ? minimo : (v > maximo ? maximo : v);
}

// A button counts for highlight and press only when both flags are exactly VERDADERO.
bool Usable(const clsBoton& b) { return b.Habilitado == VERDADERO && b.Visible == VERDADERO; }

}  // namespace

clsBoton::clsBoton() {
    // Without audio BufferBoton stays 0, and every sound method returns before touching it.
    if (mKRSE::AudioDisponible) BufferBoton = mKRSO::CrearBufferVacio();
}

void clsBoton::Inicializar(int32_t x, int32_t y, int32_t w, int32_t h, int32_t centroX, int32_t centroY,
                           Boolean visible, Boolean habilitado, const std::string& id, int16_t estado,
                           Boolean pulsado, float animPaso, float animPasoAnterior, float animVel) {
    X = x;
    Y = y;
    W = w;
    H = h;
    CentroX = centroX;
    CentroY = centroY;
    Visible = visible;
    Habilitado = habilitado;
    Id = id;
    Estado = estado;
    Pulsado = pulsado;
    AnimPaso = animPaso;
    AnimPasoAnterior = animPasoAnterior;
    AnimVel = animVel;
}

void clsBoton::ComprobarEstado() {
    // The rectangle runs from the anchor minus the centre offset: X 400, CentroX 50, W 100 gives
    // edges 350 and 450.
    const int32_t izquierda = X - CentroX, derecha = izquierda + W;
    const int32_t arriba = Y - CentroY, abajo = arriba + H;
    const int32_t rx = mKRSE::RatonX(), ry = mKRSE::RatonY();
    // The comparisons are strict, so a pointer exactly on an edge counts as inside.
    if (rx < izquierda || rx > derecha || ry < arriba || ry > abajo)
        Estado = 0;
    else
        Estado = (mKRSE::Raton[1] == 1) ? 2 : 1;
    // Estado can be 2 on a hidden or disabled button, but Pulsado then stays false, so screens
    // acting on Pulsado ignore it.
    Pulsado = ABool(Estado == 2 && Usable(*this));
}

void clsBoton::Selecciona(Boolean comprobarVisible, Boolean comprobarHabilitado) {
    if (comprobarVisible == VERDADERO && Visible == FALSO) return;
    if (comprobarHabilitado == VERDADERO && Habilitado == FALSO) return;
    // With the edges 350 to 450 the pointer goes to x 440, inside the rectangle, so the next
    // ComprobarEstado keeps the state at 1 rather than clearing it.
    mKRIN::PonerRaton(X - CentroX + W - 10, Y - CentroY + H - 10, VERDADERO);
    Estado = 1;
}

void clsBoton::Pulsa(Boolean comprobarVisible, Boolean comprobarHabilitado) {
    if (comprobarVisible == VERDADERO && Visible == FALSO) return;
    if (comprobarHabilitado == VERDADERO && Habilitado == FALSO) return;
    Estado = 2;
    Pulsado = VERDADERO;
}

void clsBoton::SoPlayBoton(tBufferSonido buffer, int16_t& volumen, int16_t& pan, int16_t& frecuencia) {
    if (!mKRSE::AudioDisponible) return;
    // The clamped values are written back through the references, so the caller's variables end in
    // range.
    volumen = Acotar(volumen, 0, 100);
    pan = Acotar(pan, -100, 100);
    frecuencia = Acotar(frecuencia, 0, 1000);
    // Each play gets a fresh copy of the sound on the button's own voice; the copy
    // of the previous play is let go.
    tBufferSonido anterior = BufferBoton;
    BufferBoton = mKRSO::DuplicarBuffer(buffer);
    // The old copy is released only when it exists and is not the buffer just made, so a duplicate
    // that returns the same handle is not freed while in use.
    if (anterior != 0 && anterior != BufferBoton) mKRSO::LiberarBuffer(anterior);
    mKRSO::PonerVolumenBuffer(BufferBoton, mKRSO::Decibelios(volumen, mKRSO::Volumen));
    // Pan -100..100 is scaled by 100, so the buffer receives -10000..10000.
    mKRSO::PonerPanBuffer(BufferBoton, static_cast<int32_t>(pan) * 100);
    mKRSO::PonerFrecuenciaBuffer(BufferBoton, mKRSO::Hercios(frecuencia));
    mKRSO::ReproducirBuffer(BufferBoton);
    VolumenBoton = volumen;
    PanBoton = pan;
    FrecuenciaBoton = frecuencia;
}

// Lets callers pass literals; the clamped values land in temporaries and are then dropped.
void clsBoton::SoPlayBoton(tBufferSonido buffer, int16_t&& volumen, int16_t&& pan, int16_t&& frecuencia) {
    SoPlayBoton(buffer, volumen, pan, frecuencia);
}

void clsBoton::SoStopBoton() {
    if (!mKRSE::AudioDisponible) return;
    mKRSO::PararBuffer(BufferBoton);
    // Rewinding after the stop makes the next play of this buffer start at the beginning.
    mKRSO::PonerPosicionBuffer(BufferBoton, 0);
}

void clsBoton::SoVolBoton(int16_t& volumen) {
    if (!mKRSE::AudioDisponible) return;
    volumen = Acotar(volumen, 0, 100);
    mKRSO::PonerVolumenBuffer(BufferBoton, mKRSO::Decibelios(volumen, mKRSO::Volumen));
    VolumenBoton = volumen;
}

void clsBoton::SoVolBoton(int16_t&& volumen) { SoVolBoton(volumen); }

namespace mKRSE {

// The current button is the first with state 1, usable or not; with none, forward starts at 0 and
// backward at the last index.
void MoverSeleccion(std::span<clsBoton> botones, Boolean adelante) {
    const int32_t ultimo = static_cast<int32_t>(botones.size()) - 1;
    if (ultimo < 0) return;
    int32_t actual = -1;
    for (int32_t i = 0; i <= ultimo; ++i)
        if (botones[static_cast<size_t>(i)].Estado == 1) {
            actual = i;
            break;
        }
    auto usable = [&](int32_t i) { return Usable(botones[static_cast<size_t>(i)]); };
    int32_t hallado = -1;
    if (adelante == VERDADERO) {
        int32_t inicio = (actual < 0) ? 0 : actual + 1;
        // Past the end wraps to 0: with four buttons and button 3 highlighted, the forward search
        // starts at 0.
        if (inicio > ultimo) inicio = 0;
        for (int32_t i = inicio; i <= ultimo && hallado < 0; ++i)
            if (usable(i)) hallado = i;
        // The second pass covers the indices before the start, so the search wraps once; it never
        // selects an unusable button.
        for (int32_t i = 0; i <= inicio && hallado < 0; ++i)
            if (usable(i)) hallado = i;
    } else {
        // Any negative start falls into the next line and becomes the last index, so -2 stands for
        // no highlight just as -1 would.
        int32_t inicio = (actual < 0) ? -2 : actual - 1;
        if (inicio < 0) inicio = ultimo;
        for (int32_t i = inicio; i >= 0 && hallado < 0; --i)
            if (usable(i)) hallado = i;
        for (int32_t i = ultimo; i >= inicio && hallado < 0; --i)
            if (usable(i)) hallado = i;
    }
    // The checks are off because usable() has already tested both flags.
    if (hallado >= 0) botones[static_cast<size_t>(hallado)].Selecciona(FALSO, FALSO);
}

// Unlike MoverSeleccion, a highlighted button that is hidden or disabled is skipped here, so the
// result can be -1 while some Estado is 1.
int16_t BuscarBotonSeleccionado(std::span<clsBoton> botones) {
    for (size_t i = 0; i < botones.size(); ++i)
        if (botones[i].Estado == 1 && Usable(botones[i])) return static_cast<int16_t>(i);
    return -1;
}

}  // namespace mKRSE
