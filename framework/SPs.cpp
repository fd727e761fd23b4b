/*
 * Builds the button prototypes. The four sized ones draw their panels from SFs::PiezasPanel, the
 * profile button writes its text in SFs::FuentePrincipal, and the intro button loads two image
 * files. Those pieces and that font must therefore be loaded before these builders run. Each
 * builder fills Imagenes 1 (normal) and 2 (highlight), then CompletarPrototipo adds the same
 * sounds, frame table and state ranges to every prototype.
 */
#include "framework/SPs.h"

#include "engine/mKRIM.h"
#include "engine/mKRSO.h"
#include "framework/J.h"
#include "framework/SFs.h"
#include "framework/XF.h"

namespace SPs {

std::array<tPrototipoBoton, 4> Prototipos;
tPrototipoBoton PrototipoPerfil;
tPrototipoBoton PrototipoIntro;

namespace {

constexpr int32_t MAGENTA = XF::ColorSistema(255, 0, 255);

// A blank w x h image keyed and filled with magenta, hot-spot at its centre.
void ImagenTransparente(tImagen& imagen, int32_t w, int32_t h) {
    mKRIM::CrearImagenVacia(imagen, w, h, 255, 0, 255, w / 2, h / 2);
    mKRIM::DibujarPrimitiva(imagen, 3, 0, 0, w, h, 0, 0, FALSO, 1, 0, VERDADERO, MAGENTA);
}

// Sounds, frame table and frame ranges: the same in every prototype.
void CompletarPrototipo(tPrototipoBoton& p) {
    // There are six sound slots, but only slots 1 and 2 are loaded; a frame's Sonido of 0 plays
    // nothing.
    p.Sonidos.assign(6, 0);
    mKRSO::CargarSonido(p.Sonidos[1], J::RutaSonidosGUI + "Button_On.vks");
    mKRSO::CargarSonido(p.Sonidos[2], J::RutaSonidosGUI + "Button_Click.vks");

    // Of the 100 frames, only 1 to 30 get alpha and scale 1. The rest keep Imagen 0, which the
    // button drawing skips.
    p.Cuadros.assign(100, tCuadroBoton{});
    for (int32_t f = 1; f <= 30; ++f) {
        tCuadroBoton& c = p.Cuadros[static_cast<size_t>(f)];
        c.Alfa = c.EscalaX = c.EscalaY = 1.0f;
    }
    // Frames 1 and 2 show the normal image; frames 11, 12, 21 and 22 show the highlight. Frames 3
    // to 10 and the others show nothing.
    p.Cuadros[1].Imagen = p.Cuadros[2].Imagen = 1;
    p.Cuadros[11].Imagen = p.Cuadros[12].Imagen = 2;
    p.Cuadros[21].Imagen = p.Cuadros[22].Imagen = 2;
    p.Cuadros[11].Sonido = 1;  // hover
    p.Cuadros[21].Sonido = 2;  // click

    p.Estados.assign(4, tEstadoBoton{});
    // Worked example: with AnimVel 0.5, a step going from 2.5 to 3.0 reaches Fin 3 from inside [1,
    // 3) and jumps back to 1. The unset state 3 stays at 0, 0, 0, so its range test can never
    // hold.
    p.Estados[0] = {1, 3, 1};     // normal: frames 1, 2 looping
    p.Estados[1] = {11, 13, 12};  // highlighted: 11 on entry, then 12 looping
    p.Estados[2] = {21, 23, 12};  // pressed: 21, 22, then into the highlighted loop
}

}  // namespace

void CrearPrototiposBotones() {
    static constexpr int32_t tamanos[4][2] = {{260, 30}, {70, 40}, {40, 40}, {120, 30}};
    for (size_t k = 0; k < Prototipos.size(); ++k) {
        tPrototipoBoton& p = Prototipos[k];
        const int32_t w = tamanos[k][0], h = tamanos[k][1];
        p.Imagenes.assign(6, tImagen{});
        // Light 1 makes image 1 (normal) and light 0 makes image 2 (highlight).
        for (int32_t luz : {1, 0}) {
            tImagen& imagen = p.Imagenes[luz == 1 ? 1 : 2];
            ImagenTransparente(imagen, w, h);
            XF::DibujarPanel(imagen, 0, 0, w, h, 0, 0, 0, 0, 1, luz);
        }
        CompletarPrototipo(p);
    }
}

void CrearPrototipoBotonPerfil() {
    tPrototipoBoton& p = PrototipoPerfil;
    p.Imagenes.assign(6, tImagen{});
    for (size_t i : {1, 2}) {
        tImagen& imagen = p.Imagenes[i];
        ImagenTransparente(imagen, 206, 26);
        // Alignment 0 centres the text on x 103, half of the 206-pixel width; y 2 and y 14 are the
        // tops of the two lines.
        int32_t x = 103, y = 2;
        mKRIM::DibujarTextoConFuente(imagen, "click here", x, y, SFs::FuentePrincipal, 2, 1.0f, 1.0f, 0, -1, 1.0f);
        x = 103;
        y = 14;
        mKRIM::DibujarTextoConFuente(imagen, "to change profile", x, y, SFs::FuentePrincipal, 2, 1.0f, 1.0f, 0, -1,
                                     1.0f);
    }
    // Both images carry the same text, so this recolouring of image 2 is the only difference
    // between normal and highlight.
    mKRIM::CambiarColorImagen(p.Imagenes[2], 0, 0, 0, 0, 0, 200);
    CompletarPrototipo(p);
}

void CrearPrototipoBotonIntro() {
    tPrototipoBoton& p = PrototipoIntro;
    p.Imagenes.assign(6, tImagen{});
    mKRIM::CargarImagen(p.Imagenes[1], J::RutaImagenesGUI + "IntroButtonNormal.vki", -1, -1, -1, 40, 14);
    mKRIM::CargarImagen(p.Imagenes[2], J::RutaImagenesGUI + "IntroButtonOver.vki", -1, -1, -1, 40, 14);
    CompletarPrototipo(p);
}

// Emptied prototypes must be built again before use. Until then, the bounds checks in XF's button
// animation and drawing make such buttons show and play nothing.
void Reiniciar() {
    Prototipos = {};
    PrototipoPerfil = tPrototipoBoton{};
    PrototipoIntro = tPrototipoBoton{};
}

}  // namespace SPs
