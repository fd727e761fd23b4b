/*
 * Runs the level editor's screen state: each frame Procesar polls the editor's buttons and leaves
 * for the main menu once the first button is pressed, and Dibujar draws a preview of the level
 * held in N::Nivel. Dibujar first recomputes the path data and tile positions from the level's
 * vertices and meeting points. It then composes the ground, fixed decorations, tiles and meeting
 * markers into the shared level background image and copies that image to the back buffer. Fairies
 * from J::Hadas are drawn path by path between the layers of moving decorations, then the game's
 * scoreboard and the buttons; with the debug flag on, the paths' lines and numbered tags are laid
 * over the scene.
 */
#include "editor/mEstEditor.h"

#include <algorithm>
#include <array>
#include <string>

#include "editor/mNumerosEditor.h"
#include "engine/mKRIM.h"
#include "engine/mKRIN.h"
#include "engine/mKRSE.h"
#include "framework/J.h"
#include "framework/MarcoPantalla.h"
#include "framework/N.h"
#include "framework/SFs.h"
#include "framework/XF.h"
#include "gameplay/mEstJugando.h"

namespace mEstEditor {

namespace {

// Input actions the preview reads (the game's table: up, down, enter).
constexpr int ACC_ARRIBA = 2;
constexpr int ACC_ABAJO = 3;
constexpr int ACC_ENTER = 4;

// A window-system colour value.
constexpr int32_t RGB(int32_t r, int32_t g, int32_t b) { return r + 256 * g + 65536 * b; }

// Keeps a stored colour component within one byte, so 300 gives 255 and -5 gives 0, and no
// component can spill into its neighbour inside RGB.
int16_t Componente(int16_t v) { return static_cast<int16_t>(std::clamp<int32_t>(v, 0, 255)); }

// The whole image with its hot spot at (x, y), colour keyed.
void Pintar(tImagen& destino, tImagen& imagen, int32_t x, int32_t y) {
    mKRIM::DibujarImagen(destino, x, y, RECT{}, imagen, 1.0f, 1.0f, 1.0f);
}

// Decoration and tile images by ID; an ID without an image draws nothing.
tImagen* Decorado(int32_t id) { return (id >= 0 && id < 200) ? &SFs::BGObjects.at(static_cast<size_t>(id)) : nullptr; }
tImagen* Baldosa(int32_t id) { return (id >= 0 && id < 100) ? &SFs::BGTiles.at(static_cast<size_t>(id)) : nullptr; }

// The path's height at a screen column; the nearest stored column outside -100..899.
int32_t Altura(const tCamino& camino, int32_t x) {
    // The stored table holds 1000 columns, with column x at index x + 100; x = -150 reads index 0
    // and x = 950 reads index 999.
    return camino.matYPorX[static_cast<size_t>(std::clamp<int32_t>(x, -100, 899) + 100)];
}

void TextoFuente(const std::string& texto, int32_t x, int32_t y, int32_t espaciado, int16_t alH, int16_t alV) {
    mKRIM::DibujarTextoConFuente(mKRSE::BackBuffer, texto, x, y, SFs::FuentePrincipal, espaciado, 1.0f, 1.0f, alH, alV,
                                 1.0f);
}

// A white, yellow or pink tag with a number over a vertex or decoration slot.
void Etiqueta(int32_t x, int32_t y, int32_t fondo, const std::string& texto, int32_t color) {
    // The tag is a filled 20 by 15 box with its top-left corner at (x, y), and the number is
    // written from that same corner.
    mKRIM::DibujarPrimitiva(mKRSE::BackBuffer, 3, x, y, x + 20, y + 15, 0, 0, FALSO, 1, 0, VERDADERO, fondo);
    mKRIM::DibujarTextoGDI(texto, x, y, color);
}

// Reads the tile positions and path heights that CalcularDatosDerivados has just filled in, so
// Dibujar calls it only after that step; without a background surface nothing is composed.
void ComponerFondo() {
    tImagen& fondo = SFs::ImagenFondoNivel;
    if (!fondo.Superficie) return;
    tNivel& n = N::Nivel;
    // The ground in the level's own colour; the rows above 100 keep what they hold.
    mKRIM::DibujarPrimitiva(fondo, 3, 0, 100, 799, 539, 0, 0, FALSO, 1, 0, VERDADERO,
                            RGB(Componente(n.SueloRGB.R), Componente(n.SueloRGB.G), Componente(n.SueloRGB.B)));
    for (int i = 0; i < 40; ++i)
        if (tImagen* im = Decorado(n.matDecoradoFijo_ArchivoID[i]))
            Pintar(fondo, *im, n.matDecoradoFijo_X[i], n.matDecoradoFijo_Y[i]);
    // Paths that are not active add neither tiles nor a meeting marker, and each path's tiles are
    // drawn over those of the paths before it.
    for (int c = 0; c < 4; ++c) {
        const tCamino& camino = n.matCaminos[c];
        if (camino.Activo != VERDADERO) continue;
        const int32_t p = camino.PuntoEncuentroX;
        const int32_t h = Altura(camino, p);
        for (int l = 0; l < 2; ++l)
            for (int k = 0; k < 20; ++k)
                if (tImagen* im = Baldosa(n.matBaldosas_ArchivoID[c][l][k]))
                    Pintar(fondo, *im, n.matBaldosas_X[c][l][k], n.matBaldosas_Y[c][l][k]);
        // The meeting-point marker lies over all of the path's tiles (and under the
        // next path's): drawn once after them, it shows as drawn after every tile.
        Pintar(fondo, SFs::BGTiles[1], p - 14, h - 20);
    }
}

// Layer s holds up to ten moving decorations; an ID outside the image table is skipped.
void DibujarDecoradosMoviles(int s) {
    const tNivel& n = N::Nivel;
    for (int o = 0; o < 10; ++o)
        if (tImagen* im = Decorado(n.matDecoradoMovil_ArchivoID[s][o]))
            Pintar(mKRSE::BackBuffer, *im, n.matDecoradoMovil_X[s][o], n.matDecoradoMovil_Y[s][o]);
}

// A fairy that has met her partner blinks: shown in the first five steps of every ten.
bool VisibleTrasEncuentro(int32_t estado) { return estado >= 0 && estado <= 44 && estado % 10 <= 4; }

void DibujarHada(int lado, int c, int h) {
    const tHada& f = J::Hadas[lado][c][h];
    const int32_t x = vb::CLng(f.X);
    const int32_t y = vb::CLng(f.Y);
    const bool depuracion = J::MostrarDepuracion != FALSO;
    // An inactive fairy draws nothing, apart from the word shown in debug mode.
    if (f.Activa != VERDADERO) {
        if (depuracion) TextoFuente("Fantasma", x, y, 0, -1, -1);
        return;
    }
    if (f.Estado == VERDADERO || VisibleTrasEncuentro(f.Estado)) {
        const tHada& pareja = J::Hadas[1 - lado][c][h];
        // With the pair hint on, a fairy also lights up when her partner does: the fairy at the
        // same path and index on the other side.
        const bool resaltada = J::MuestraPareja != FALSO
                                   ? (f.Resaltada == VERDADERO || pareja.Resaltada == VERDADERO)
                                   : f.Resaltada == VERDADERO;
        const bool princesa = f.Princesa == 1;
        // The highlight and its crown are drawn before the body, so they lie under the fairy's
        // sprite.
        if (resaltada) {
            Pintar(mKRSE::BackBuffer, SFs::FairySelected[lado], x, y);
            if (princesa) Pintar(mKRSE::BackBuffer, SFs::CrownSelected[lado], x, y - 74);
        }
        std::array<std::array<tImagen, 8>, 2>* sprites = nullptr;
        if (f.Cara == -1) sprites = &SFs::FairySad;
        if (f.Cara == 1) sprites = &SFs::FairyHappy;
        if (f.Cara == 0) sprites = &SFs::Fairy;
        // White is -1, the colours 0 to 6; any other colour has no sprite.
        if (sprites && f.Color >= -1 && f.Color <= 6)
            Pintar(mKRSE::BackBuffer, (*sprites)[lado][static_cast<size_t>(f.Color + 1)], x, y);
        if (princesa) Pintar(mKRSE::BackBuffer, SFs::Crown[lado], x, y - 74);
    }
    // The colour number appears in debug mode even during the hidden steps of the blink.
    if (depuracion) TextoFuente(std::to_string(f.Color), x, y, 0, -1, -1);
}

void DibujarConstruccion() {
    const tNivel& n = N::Nivel;
    for (int c = 0; c < 4; ++c) {
        const tCamino& camino = n.matCaminos[c];
        // Draws the 49 segments joining vertices 0 to 49 for every path, active or not, and then a
        // red stroke from 20 above to 20 below the path's height at its meeting point.
        for (int v = 0; v < 49; ++v)
            mKRIM::DibujarPrimitiva(mKRSE::BackBuffer, 2, camino.matVertices[v].X, camino.matVertices[v].Y,
                                    camino.matVertices[v + 1].X, camino.matVertices[v + 1].Y, 0, 0, VERDADERO, 1,
                                    RGB(0, 0, 0), FALSO, 0);
        const int32_t p = camino.PuntoEncuentroX;
        const int32_t h = Altura(camino, p);
        mKRIM::DibujarPrimitiva(mKRSE::BackBuffer, 2, p, h - 20, p - 1, h + 20, 0, 0, VERDADERO, 3, RGB(255, 0, 0),
                                FALSO, 0);
    }
    // The tags come after every path's lines, so no line covers a tag.
    for (int c = 0; c < 4; ++c)
        for (int v = 0; v < 49; ++v) {
            const tVertice& vx = n.matCaminos[c].matVertices[v];
            Etiqueta(vx.X, vx.Y, RGB(255, 255, 255), std::to_string(c) + ":" + std::to_string(v), RGB(0, 0, 255));
        }
    for (int i = 0; i < 40; ++i)
        if (n.matDecoradoFijo_ArchivoID[i] != 0)
            Etiqueta(n.matDecoradoFijo_X[i], n.matDecoradoFijo_Y[i], RGB(255, 255, 150), "F" + std::to_string(i),
                     RGB(0, 0, 0));
    for (int s = 0; s < 5; ++s)
        for (int o = 0; o < 10; ++o)
            if (n.matDecoradoMovil_ArchivoID[s][o] != 0)
                Etiqueta(n.matDecoradoMovil_X[s][o], n.matDecoradoMovil_Y[s][o], RGB(255, 150, 255),
                         std::to_string(s) + ":" + std::to_string(o), RGB(0, 0, 0));
}

}  // namespace

void Procesar() {
    // From the first call on, the frame counter of this state is never zero.
    if (mKRSE::FramesEnEstado == 0) mKRSE::FramesEnEstado = 1;
    if (mKRSE::AppActiva != FALSO) ActualizarBotones();
    // Leaves for the main menu only while CuentaCambio is -1.
    if (mKRSE::CuentaCambio == -1 && J::BotonesEditor[0].Pulsado != FALSO)
        mKRSE::CambiarEstado(EST_MENU_PRINCIPAL, 20);
}

void ActualizarBotones() {
    auto& botones = J::BotonesEditor;
    for (clsBoton& b : botones) b.ComprobarEstado();
    // Down moves the selection forward and up moves it back; both are read in the same frame.
    if (mKRSE::Acciones[ACC_ABAJO].Activa != FALSO) mKRSE::MoverSeleccion(botones, VERDADERO);
    if (mKRSE::Acciones[ACC_ARRIBA].Activa != FALSO) mKRSE::MoverSeleccion(botones, FALSO);
    const int16_t elegido = mKRSE::BuscarBotonSeleccionado(botones);
    // Enter presses a button only when one is selected; -1 means that none is.
    if (elegido != -1 && mKRSE::Acciones[ACC_ENTER].Activa != FALSO)
        botones[static_cast<size_t>(elegido)].Pulsa(FALSO, FALSO);
}

void Dibujar() {
    tImagen& bb = mKRSE::BackBuffer;
    MarcoPantalla::Relleno(0, 255, 255);
    // The derived data is rebuilt every frame, so edits to vertices or meeting points show in the
    // very next frame.
    CalcularDatosDerivados();
    ComponerFondo();
    Pintar(bb, SFs::ImagenFondoNivel, 0, 0);
    DibujarHadas();
    DibujarMarcador();
    if (J::MostrarDepuracion != FALSO) DibujarConstruccion();
    DibujarBotones();
    if (J::MostrarDepuracion != FALSO) mKRIM::DibujarTextoGDI("EstEditor", 400, 10, 255);
}

// Layer 0 lies under every fairy; layer c + 1 lies over path c's fairies and under those of path c
// + 1.
void DibujarHadas() {
    DibujarDecoradosMoviles(0);
    for (int c = 0; c < 4; ++c) {
        for (int lado = 0; lado < 2; ++lado)
            for (int h = 0; h < 5; ++h) DibujarHada(lado, c, h);
        DibujarDecoradosMoviles(c + 1);
    }
}

void DibujarMarcador() { mEstJugando::DibujarMarcador(); }

void DibujarBotones() {
    for (const clsBoton& b : J::BotonesEditor) {
        // Button positions are hot spots: the box's corner is the position minus the button's
        // centre offset.
        const int32_t izquierda = b.X - b.CentroX;
        const int32_t arriba = b.Y - b.CentroY;
        mKRIM::DibujarPrimitiva(mKRSE::BackBuffer, 4, izquierda, arriba, izquierda + b.W, arriba + b.H, 20, 20,
                                VERDADERO, 3, RGB(0, 0, 255), VERDADERO, RGB(0, 255, 0));
        mKRIM::DibujarTextoGDI(b.Id, izquierda + 10, arriba + 2, RGB(0, 0, 100));
    }
}

void CalcularDatosDerivados() {
    tNivel& n = N::Nivel;
    for (int16_t c = 0; c < 4; ++c) XF::CalcularCamino(n.matCaminos[c].matVertices, c);
    for (int c = 0; c < 4; ++c) {
        int32_t p = n.matCaminos[c].PuntoEncuentroX;
        for (int l = 0; l < 2; ++l)
            for (int k = 0; k < 20; ++k) {
                // Left tiles run leftwards from 64 pixels before the meeting point, and right
                // tiles run rightwards from 14 after it, 50 apart; with p = 400 the left tiles
                // start at 336 and 286, the right ones at 414 and 464.
                int32_t x = (l == 0) ? p - 14 - 50 * (k + 1) : p + 14 + 50 * k;
                n.matBaldosas_X[c][l][k] = static_cast<int16_t>(x);
                // Reads back the stored 16-bit value, so the range test and the height lookup use
                // the same x that is drawn.
                x = n.matBaldosas_X[c][l][k];
                // Each tile sits 20 pixels above the path at its centre column x + 25 (table index
                // x + 125); a tile whose centre lies outside -100..899 keeps its previous Y.
                if (x + 25 >= -100 && x + 25 <= 899)
                    n.matBaldosas_Y[c][l][k] = static_cast<int16_t>(n.matCaminos[c].matYPorX[x + 125] - 20);
            }
    }
}

}  // namespace mEstEditor
