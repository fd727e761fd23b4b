// Images and drawing: the image and bitmap-font records, the display's pixel
// format and colour packing, blank images and images and fonts from files, the
// whole-image pixel operations of the loading screens (duplicate, rotate,
// mirror, tint, recolour), and the drawing into an image: images with hot-spot,
// scale, clipping, colour key or opacity; bitmap-font text; primitives;
// system-font text; and the main loop's draw step.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/Basico.h"
#include "platform/Surface.h"

// The surface description fields the game uses.
struct tDescripcionSuperficie {
    int32_t lFlags = 0;
    int32_t lHeight = 0;
    int32_t lWidth = 0;
    int32_t lCaps = 0;            // ddsCaps.lCaps
    int32_t lRBitMask = 0;        // pixel format: red, green and blue masks
    int32_t lGBitMask = 0;
    int32_t lBBitMask = 0;
};

// An image: its surface (shared handle; none before the first creation), its
// description and a hot-spot subtracted from every draw position.
struct tImagen {
    plat::SuperficiePtr Superficie;
    tDescripcionSuperficie Descripcion;
    int32_t HotX = 0;
    int32_t HotY = 0;
};

// A bitmap font: a sheet of character cells. Character code c sits in cell
// column c mod CeldasPorFila, row c \ CeldasPorFila. HotX/HotY are overwritten
// by every character drawn.
struct tFuente : tImagen {
    int32_t AnchoCelda = 0;
    int32_t AltoCelda = 0;
    int32_t CeldasPorFila = 0;
};

// The system font of the back buffer.
struct tFuenteSistema {
    std::string Name;
    int16_t Size = 0;
    Boolean Bold = FALSO;
    Boolean Creada = FALSO;
};

namespace mKRIM {

constexpr int32_t DDSD_CAPS = 1;
constexpr int32_t DDSD_HEIGHT = 2;
constexpr int32_t DDSD_WIDTH = 4;
constexpr int32_t DDSCAPS_OFFSCREENPLAIN = 64;

// The red, green and blue masks of the 5-6-5 pixel format of every surface.
constexpr int32_t MASCARA_R = 0xF800;
constexpr int32_t MASCARA_G = 0x07E0;
constexpr int32_t MASCARA_B = 0x001F;

// Red multiplier, red divisor, green multiplier, green divisor, blue multiplier, blue divisor.
extern std::array<int32_t, 6> FormatoPixel;
// The back buffer's system font.
extern tFuenteSistema Fuente;

// ---- Pixel format ---------------------------------------------------------
void AnalizarFormatoDePixel(tImagen& imagen);
int32_t RGBAPixel(int16_t r, int16_t g, int16_t b);

// ---- Image records --------------------------------------------------------
// A new black image ancho x alto keyed on (r, g, b) (any -1: no key).
void CrearImagenVacia(tImagen& imagen, int32_t ancho, int32_t alto, int16_t r, int16_t g, int16_t b,
                      int32_t hotX, int32_t hotY);
// The image from a bitmap file. A missing or unreadable file is reported in a
// message box naming it and ends the program; the image is left empty (0 x 0),
// so it draws nothing where the end does not happen at once.
void CargarImagen(tImagen& imagen, const std::string& fichero, int16_t r, int16_t g, int16_t b,
                  int32_t hotX, int32_t hotY);
void CargarFuente(tFuente& fuente, const std::string& fichero, int32_t anchoCelda, int32_t altoCelda,
                  int32_t celdasPorFila, int16_t r, int16_t g, int16_t b);
void InicializarFuenteGDI();
void EstablecerCursorDeWindows(Boolean valor);

// ---- Whole-image pixel operations ----------------------------------------
void DuplicarImagen(tImagen& origen, tImagen& destino);
void RotarImagen(tImagen& imagen, int32_t angulo, Boolean conservarPunto);
void VoltearImagen(tImagen& imagen, Boolean horizontal, Boolean vertical, Boolean conservarPunto);
void TenirImagen(tImagen& imagen, int16_t r, int16_t g, int16_t b, float factor, Boolean directo);
void CambiarColorImagen(tImagen& imagen, int16_t r1, int16_t g1, int16_t b1, int16_t r2, int16_t g2, int16_t b2);

// ---- Drawing ----------------------------------------------------------------
// Draws rectOrigen of imagen so that its hot-spot lands on (x, y); an all-zero
// rectOrigen means the whole image and is written back as (0, 0, width, height).
void DibujarImagen(tImagen& destino, int32_t x, int32_t y, RECT& rectOrigen, tImagen& imagen,
                   float escalaX, float escalaY, float alfa);
// The same with a source rectangle the caller does not keep.
void DibujarImagen(tImagen& destino, int32_t x, int32_t y, const RECT& rectOrigen, tImagen& imagen,
                   float escalaX, float escalaY, float alfa);
// Bitmap-font text. alineacionH: 0 centre, 1 right, other left; alineacionV: 0
// centre, 1 bottom, other top. The aligned x and y are written back.
void DibujarTextoConFuente(tImagen& destino, const std::string& texto, int32_t& x, int32_t& y, tFuente& fuente,
                           int32_t espaciado, float escalaX, float escalaY, int16_t alineacionH,
                           int16_t alineacionV, float alfa);
// Kinds: 1 point, 2 line, 3 box, 4 rounded box, 5 circle, 6 ellipse. Colours are
// system colour values R + 256 G + 65536 B.
void DibujarPrimitiva(tImagen& destino, int32_t tipo, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                      int32_t anchoEsquina, int32_t altoEsquina, Boolean conBorde, int32_t grosor, int32_t color,
                      Boolean conRelleno, int32_t colorRelleno);
// System-font text into the back buffer, top-left at (x, y).
void DibujarTextoGDI(const std::string& texto, int32_t x, int32_t y, int32_t color);
// The main loop's draw step: the current state's drawing (mKRSE::Ganchos.DibujarEstado).
void DibujarFrame();

// ---- Render-window placement (render windows' block) -----------------------
// Places the render window, picVisual and picRender for a video mode: 1 window,
// 2 window with the picture at the second rectangle, 3 full screen on the
// desktop's resolution with the picture centred, 4 full screen at the first
// rectangle's size, 5 not supported. The first rectangle is the window's, the
// second the picture's, in pixels; four zeros mean "not given". Sets
// mKRSE::ModoVideo, and mKRSE::PantallaCompleta in mode 4.
void InicializarFormulario(int32_t modo, int32_t x1, int32_t y1, int32_t ancho1, int32_t alto1, int32_t x2,
                           int32_t y2, int32_t ancho2, int32_t alto2);
// ---- end of render windows' block ----

void Reiniciar();

}  // namespace mKRIM
