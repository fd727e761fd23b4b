/*
 * Implements the shared screen frame in two halves. The logic half reads and writes engine state
 * in mKRSE (FramesEnEstado, AppActiva, CuentaCambio) and J::EstadoRetorno. The drawing half draws
 * everything into mKRSE::BackBuffer using the main font and the panel pieces. Nothing here keeps
 * state of its own, so each helper's effect lasts only as long as those globals do.
 */
#include "framework/MarcoPantalla.h"

#include "engine/mKRIM.h"
#include "engine/mKRSE.h"
#include "framework/J.h"
#include "framework/SFs.h"
#include "framework/XF.h"

namespace MarcoPantalla {

// ---- The logic step -----------------------------------------------------------

bool EsPrimerPaso() { return mKRSE::FramesEnEstado == 0; }

void MusicaMenu() { XF::ReproducirMusica(J::RutaMusicaGUI + "Main.vkm", 1, 0, 100, 0, 100, VERDADERO); }

void TerminarPrimerPaso() { mKRSE::FramesEnEstado = 1; }

// Past the first step it returns false without touching anything, so a screen may call it on every
// step. FramesEnEstado becomes 1 only after `preparar` has run, so the set-up still sees
// EsPrimerPaso() as true.
bool PrimerPaso(bool musica, void (*preparar)()) {
    if (!EsPrimerPaso()) return false;
    if (musica) MusicaMenu();
    if (preparar) preparar();
    TerminarPrimerPaso();
    return true;
}

void ActualizarSiActiva(void (*actualizar)()) {
    if (mKRSE::AppActiva && actualizar) actualizar();
}

bool SinCambioPendiente() { return mKRSE::CuentaCambio == -1; }

void IrA(int32_t estado, int32_t retardo) { mKRSE::CambiarEstado(estado, retardo); }

void AbrirCompartida(int32_t estado, int32_t retorno) {
    // The return state is written before the request, so the shared screen finds it already set
    // when it comes to act on it.
    J::EstadoRetorno = retorno;
    IrA(estado);
}

// ---- The drawing pass ---------------------------------------------------------

void Texto(const std::string& texto, int32_t x, int32_t y, int16_t alineacionH, int16_t alineacionV) {
    mKRIM::DibujarTextoConFuente(mKRSE::BackBuffer, texto, x, y, SFs::FuentePrincipal, 2, 1.0f, 1.0f, alineacionH,
                                 alineacionV, 1.0f);
}

void Panel(int32_t x, int32_t y, int32_t ancho, int32_t alto, int16_t color, int32_t luz) {
    XF::DibujarPanel(mKRSE::BackBuffer, x, y, ancho, alto, 0, 0, 0, 0, color, luz);
}

// The backdrop spans -20 to 820 across and -20 to 620 down, so its rounded corners fall outside an
// 800 by 600 view.
void Fondo() { Panel(-20, -20, 840, 640, 1, 1); }

void Imagen(tImagen& imagen, int32_t x, int32_t y) {
    mKRIM::DibujarImagen(mKRSE::BackBuffer, x, y, RECT{}, imagen, 1.0f, 1.0f, 1.0f);
}

void Relleno(int16_t r, int16_t g, int16_t b) {
    tImagen& bb = mKRSE::BackBuffer;
    // With no surface yet, nothing is filled.
    if (!bb.Superficie) return;
    const RECT todo{0, 0, mKRSE::AnchoPantalla, mKRSE::AltoPantalla};
    bb.Superficie->Rellenar(&todo, static_cast<uint16_t>(mKRIM::RGBAPixel(r, g, b)));
}

void Etiqueta(std::string_view nombre) {
    if (J::MostrarDepuracion) mKRIM::DibujarTextoGDI(std::string(nombre), 400, 10, 255);
}

void PanelesPerfil(const std::string& encabezado) {
    Fondo();
    // Three mirrored pairs about x 400, stepping 150 up and 30 inward each time: 60 + 80 = 140 and
    // 800 - 140 = 660.
    static constexpr int32_t kCuadros[6][2] = {{60, 450}, {660, 450}, {90, 300}, {630, 300}, {120, 150}, {600, 150}};
    for (const auto& c : kCuadros) Panel(c[0], c[1], 80, 80, 2, 1);
    Panel(200, -20, 400, 100, 0, 1);
    Panel(300, 20, 200, 40, 2, 1);
    Texto("profiles", 400, 35, 0, -1);
    Panel(100, 490, 600, 130, 0, 1);
    Panel(230, 130, 340, 420, 2, 1);
    // With an empty heading no text call is made; the panels under it are still drawn.
    if (!encabezado.empty()) Texto(encabezado, 280, 160, -1, -1);
    Panel(280, 190, 240, 240, 0, 1);
}

void AvisoPerfil(std::initializer_list<const char*> lineas) {
    PanelesPerfil("");
    // Three lines land at y 240, 260 and 280.
    int32_t y = 240;
    for (const char* linea : lineas) {
        Texto(linea, 400, y, 0, -1);
        y += 20;
    }
}

std::string SinBlancos(const std::string& texto) {
    // A name field never assigned holds NUL bytes: they count as blanks too.
    static const std::string kBlancos(" \0", 2);
    // The blank set has an explicit length of 2, so the NUL is part of it and is not taken as the
    // end of the string.
    const auto ini = texto.find_first_not_of(kBlancos);
    // An empty text, or one made only of blanks and NULs, gives "".
    if (ini == std::string::npos) return "";
    const auto fin = texto.find_last_not_of(kBlancos);
    // Worked example: "  Ann \0" has ini 2 and fin 4, so it keeps 3 characters, "Ann".
    return texto.substr(ini, fin - ini + 1);
}

}  // namespace MarcoPantalla
