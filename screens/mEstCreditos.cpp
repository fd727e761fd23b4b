/*
 * Runs the credits scroll. Procesar resets both offsets on the first step, advances them on each
 * step, and handles the back and web buttons. Dibujar fills the screen white and draws the
 * scrolling layer moved up by DesplazamientoTexto. It then masks the layer above y 110 and below y
 * 510, and lays the fixed banner, bars and side columns over it, with the columns moved up by
 * DesplazamientoFondo.
 */
#include "screens/mEstCreditos.h"

#include <string>
#include <vector>

#include "engine/mKRIM.h"
#include "engine/mKRSE.h"
#include "framework/J.h"
#include "framework/SFs.h"
#include "framework/SPs.h"
#include "framework/XF.h"
#include "framework/MarcoPantalla.h"

namespace mEstCreditos {

float DesplazamientoFondo = 0.0f;
float DesplazamientoTexto = 0.0f;

namespace M = MarcoPantalla;

namespace {

constexpr int VOLVER = 0, WEB = 1;

void Preparar() {
    DesplazamientoFondo = 0.0f;
    // At -520 the first entry (base 0) is drawn at y 520, just below the lower mask, so the layer
    // enters from the bottom.
    DesplazamientoTexto = -520.0f;
}

// Holding the right button runs the scroll four times as fast.
void Desplazar() {
    const float velocidad = mKRSE::Raton[2] == 1 ? 4.0f : 1.0f;
    DesplazamientoFondo += velocidad;
    // The side panels are spaced 160 apart, so wrapping once the offset passes 159 keeps the
    // columns seamless: 159 plus a step of 1 gives 160, which resets to 0.
    if (DesplazamientoFondo > 159.0f) DesplazamientoFondo = 0.0f;
    DesplazamientoTexto += velocidad;
    // Past 1640 the last entry (base 1718) is at y 78 or higher, above the window's top at 110.
    // Restarting at -600 puts the first entry at y 600, below the window, which leaves a gap
    // between loops.
    if (DesplazamientoTexto > 1640.0f) DesplazamientoTexto = -600.0f;
}

std::string NombreYVersion() { return J::NombreJuego + " " + J::VersionJuego; }

// One entry of the scrolling layer: a picture at x, or a text centred on x 400 (no
// picture and no text: the game's name and version).
struct tEntrada {
    int32_t base;
    int32_t x;
    tImagen* imagen;
    std::string texto;
};

// Made once, so drawing the layer builds no texts.
const std::vector<tEntrada>& Entradas() {
    // This is built on the first call and reused afterwards. Each base is the entry's y before the
    // scroll shift is applied.
    static const std::vector<tEntrada> entradas = {
        {0, 305, &SFs::IntroQuenorli, ""},
        {310, 210, &SFs::LogoTitle, ""},
        {520, 315, &SFs::IntroPresents, ""},
        {580, 315, &SFs::IntroKestoVarlun, ""},
        {770, 315, &SFs::IntroCreatedBy, ""},
        {860, 230, &SFs::MainTitle, ""},
        {1250, 400, nullptr, ""},
        {1310, 400, nullptr, "- - -"},
        {1350, 400, nullptr, "Fennowick is not a typical match 3 game."},
        {1370, 400, nullptr, "It's an astounding match 2 game!"},
        {1390, 400, nullptr, "Fennowick is a simple but addictive"},
        {1410, 400, nullptr, "game, in which you help QUENORLI"},
        {1430, 400, nullptr, "to match pairs of fairies so"},
        {1450, 400, nullptr, "they restore their magic."},
        {1490, 400, nullptr, "A game for all the family,"},
        {1510, 400, nullptr, "with an educational touch."},
        {1530, 400, nullptr, "You play it, you love it!"},
        {1570, 400, nullptr, "- - -"},
        {1610, 400, nullptr, "Music by"},
        {1630, 400, nullptr, J::AUTOR_MUSICA},
        {1670, 292, &SFs::IntroCopyright, ""},
        {1718, 300, &SFs::IntroWeb, ""},
    };
    return entradas;
}

void DibujarCapa(const std::string& nombreYVersion) {
    const int32_t d = vb::CLng(DesplazamientoTexto);
    for (const tEntrada& e : Entradas()) {
        if (e.imagen) {
            M::Imagen(*e.imagen, e.x, e.base - d);
        } else {
            // An empty text marks the name-and-version entry (base 1250). It takes the string that
            // Dibujar builds once per frame.
            M::Texto(e.texto.empty() ? nombreYVersion : e.texto, e.x, e.base - d, 0, 0);
        }
    }
}

}  // namespace

void Procesar() {
    M::PrimerPaso(true, Preparar);
    Desplazar();
    M::ActualizarSiActiva(ActualizarBotones);
    M::Acciones(J::BotonesCreditos, [](int i) {
        if (i == VOLVER) M::IrA(EST_MENU_PRINCIPAL);
        if (i == WEB) M::AbrirCompartida(EST_INTERNET_WEB, EST_MENU_PRINCIPAL);
    });
}

void Dibujar() {
    tImagen& bb = mKRSE::BackBuffer;
    M::Relleno(255, 255, 255);
    const std::string nombreYVersion = NombreYVersion();
    DibujarCapa(nombreYVersion);
    // White masks above and below the window of the scroll (y 110 to 510).
    constexpr int32_t blanco = XF::ColorSistema(255, 255, 255);
    // These two filled white rectangles hide the parts of the layer outside y 110 to 510, so they
    // must be drawn after DibujarCapa.
    mKRIM::DibujarPrimitiva(bb, 3, 0, 0, 800, 110, 0, 0, FALSO, 1, 0, VERDADERO, blanco);
    mKRIM::DibujarPrimitiva(bb, 3, 0, 510, 800, 600, 0, 0, FALSO, 1, 0, VERDADERO, blanco);
    M::Imagen(SFs::CreditsWhiteLines, 0, 110);
    M::Imagen(SFs::CreditsWhiteLines, 0, 470);
    M::Panel(100, -20, 600, 110, 2);
    M::Panel(120, 20, 560, 50, 0);
    M::Texto(nombreYVersion, 400, 35, 0, 0);
    M::Panel(100, 530, 600, 90, 2);
    M::Panel(-20, -20, 60, 640, 2);
    M::Panel(760, -20, 60, 640, 2);
    const int32_t f = vb::CLng(DesplazamientoFondo);
    // There are six panels 160 apart on each side, each moved up by f. Because the spacing equals
    // the wrap length, the reset from 159 to 0 looks continuous.
    for (int32_t x : {-20, 720}) {
        for (int32_t k : {-40, 120, 280, 440, 600, 760}) M::Panel(x, k - f, 100, 80, 0);
    }
    DibujarBotones();
    M::Etiqueta("EstCreditos");
}

void ActualizarBotones() { XF::ActualizarBotonesDe(J::BotonesCreditos, SPs::Prototipos[0]); }

void DibujarBotones() { XF::DibujarBotonesDe(J::BotonesCreditos, SPs::Prototipos[0]); }

// This sets the text offset to 0, not the -520 that Preparar uses.
void Reiniciar() {
    DesplazamientoFondo = 0.0f;
    DesplazamientoTexto = 0.0f;
}

}  // namespace mEstCreditos
