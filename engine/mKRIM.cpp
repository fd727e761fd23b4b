/*
 * Holds 16-bit 5-6-5 images (tImagen records sharing an off-screen surface plus a description) and
 * draws them. Creating, loading and transforming all end in Adoptar, which refreshes the
 * description's size and masks from the surface; code that reads Descripcion.lWidth and lHeight
 * depends on that having run after the surface changed. Drawing maps the source rectangle through
 * the hot spot and scale to the destination, clips it, and maps the clip back. It then does a
 * keyed copy, or blends per pixel with cached per-channel tables, or uses a packed half-blend for
 * opacity 0.5. The second block places the render form and its two pictures for a video mode and
 * copies their geometry, in twips, into mKRSE's records.
 */
#include "engine/mKRIM.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/mKRSE.h"
#include "platform/Dialogs.h"
#include "platform/Display.h"
#include "platform/ImageFiles.h"
#include "platform/Plataforma.h"
#include "platform/SystemFont.h"

namespace mKRIM {

// A (multiplier, divisor) pair per channel, filled by AnalizarFormatoDePixel; the start values fit
// 5-6-5: red times 2048 after dividing by 8, green times 32 after 4, blue times 1 after 8.
std::array<int32_t, 6> FormatoPixel{2048, 8, 32, 4, 1, 8};
tFuenteSistema Fuente;

namespace {

// The nearest Long, halves to even.
int32_t R(double v) {
    // NaN fails this test too and becomes INT32_MIN; values beyond the range saturate instead of
    // overflowing.
    if (!(v > -2147483648.0)) return INT32_MIN;
    if (!(v < 2147483647.0)) return INT32_MAX;
    return static_cast<int32_t>(std::nearbyint(v));
}

// Refreshes the description from the surface: its size and its 5-6-5 masks.
void Describir(tImagen& imagen) {
    // The masks are always reset; the size is refreshed only when there is a surface, so a record
    // without one keeps its old size.
    imagen.Descripcion.lRBitMask = MASCARA_R;
    imagen.Descripcion.lGBitMask = MASCARA_G;
    imagen.Descripcion.lBBitMask = MASCARA_B;
    if (imagen.Superficie) {
        imagen.Descripcion.lWidth = imagen.Superficie->Ancho();
        imagen.Descripcion.lHeight = imagen.Superficie->Alto();
    }
}

// The record takes an off-screen surface as its own.
void Adoptar(tImagen& imagen, plat::SuperficiePtr superficie) {
    // The record now shares ownership of the surface, and its description is rebuilt to match.
    imagen.Superficie = std::move(superficie);
    imagen.Descripcion.lFlags = DDSD_CAPS | DDSD_HEIGHT | DDSD_WIDTH;
    imagen.Descripcion.lCaps = DDSCAPS_OFFSCREENPLAIN;
    Describir(imagen);
}

// A new off-screen surface for the record.
void NuevaSuperficie(tImagen& imagen, int32_t ancho, int32_t alto) {
    // Negative sizes become 0.
    Adoptar(imagen, std::make_shared<plat::Superficie>(std::max(ancho, 0), std::max(alto, 0)));
}

// -1 in any channel means "no colour key".
bool AlgunoSinColor(int16_t r, int16_t g, int16_t b) { return r == -1 || g == -1 || b == -1; }

// Every image has a surface to draw from, even one never created.
plat::Superficie& SuperficieDe(tImagen& imagen) {
    // A 0x0 surface is created on demand, so callers never dereference a missing surface.
    if (!imagen.Superficie) NuevaSuperficie(imagen, 0, 0);
    return *imagen.Superficie;
}

// Replaces the image by a remapped copy: nuevo(x, y) = old pixel mapped by f.
template <typename F>
void Remapear(tImagen& imagen, int32_t nuevoAncho, int32_t nuevoAlto, F destinoDe) {
    // Every old pixel is written once, to the position destinoDe gives, so the mapping must cover
    // the new surface exactly; the colour key carries over.
    plat::Superficie& vieja = SuperficieDe(imagen);
    auto nueva = std::make_shared<plat::Superficie>(nuevoAncho, nuevoAlto);
    nueva->PonerClave(vieja.ClaveBaja(), vieja.ClaveAlta());
    const int32_t w = vieja.Ancho(), h = vieja.Alto();
    const uint16_t* o = vieja.Pixeles();
    uint16_t* d = nueva->Pixeles();
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) {
            int32_t nx, ny;
            destinoDe(x, y, nx, ny);
            // The target row stride is the new width, which differs from w on quarter turns.
            d[static_cast<size_t>(ny) * nuevoAncho + nx] = o[static_cast<size_t>(y) * w + x];
        }
    Adoptar(imagen, nueva);
}

// One channel blend: R((1 - alfa) x d + alfa x s) and mask, in the game's precision.
inline int32_t Mezclar(double unoMenos, double alfa, int32_t d, int32_t s, int32_t m) {
    // The channel stays in place, unshifted, so the mask drops the fraction: red field 31 blended
    // at 0.25 over field 0 gives 0.75 x 31 = 23.25, kept as 23.
    return R(unoMenos * (d & m) + alfa * (s & m)) & m;
}

// The blend of one opacity as three tables, one per channel: the result of Mezclar
// for every pair of destination and source channel values (32 x 32 for red and blue,
// 64 x 64 for green). A channel's result depends on nothing else, so a pixel is three
// look-ups, the same values the per-pixel formula gives. The last few opacities are
// kept: a fading sprite is drawn with one opacity per frame.
struct TablaMezcla {
    // -1 marks a slot that has not been filled yet.
    float Alfa = -1.0f;
    std::array<uint16_t, 32 * 32> Rojo{};
    std::array<uint16_t, 64 * 64> Verde{};
    std::array<uint16_t, 32 * 32> Azul{};

    uint16_t Pixel(uint16_t d, uint16_t s) const {
        // Each index is the destination field times the field count plus the source field.
        const uint32_t r = (d >> 11) * 32u + (s >> 11);
        const uint32_t g = ((d >> 5) & 63u) * 64u + ((s >> 5) & 63u);
        const uint32_t b = (d & 31u) * 32u + (s & 31u);
        return static_cast<uint16_t>(Rojo[r] | Verde[g] | Azul[b]);
    }
};

const TablaMezcla& TablaDe(float alfa) {
    // Eight slots reused in turn; a hit needs the exact same float opacity.
    static std::array<TablaMezcla, 8> tablas;
    static size_t siguiente = 0;
    for (const TablaMezcla& t : tablas)
        if (t.Alfa == alfa) return t;
    TablaMezcla& t = tablas[siguiente];
    siguiente = (siguiente + 1) % tablas.size();
    // 1 - alfa is taken in float and then widened, the same way TenirImagen does it, so table
    // results match the per-pixel formula.
    const double unoMenos = static_cast<double>(1.0f - alfa), a = alfa;
    for (int32_t dv = 0; dv < 32; ++dv)
        for (int32_t sv = 0; sv < 32; ++sv) {
            t.Rojo[dv * 32 + sv] = static_cast<uint16_t>(Mezclar(unoMenos, a, dv << 11, sv << 11, MASCARA_R));
            t.Azul[dv * 32 + sv] = static_cast<uint16_t>(Mezclar(unoMenos, a, dv, sv, MASCARA_B));
        }
    for (int32_t dv = 0; dv < 64; ++dv)
        for (int32_t sv = 0; sv < 64; ++sv)
            t.Verde[dv * 64 + sv] = static_cast<uint16_t>(Mezclar(unoMenos, a, dv << 5, sv << 5, MASCARA_G));
    t.Alfa = alfa;
    return t;
}

// The 0.5 blend of one pixel, per masked channel R((d + s) / 2) and mask: for red
// and green that is the rounded-down mean of the fields (the halves fall below
// the mask), for blue the mean rounded half to even. Done on the packed 16 bits.
inline uint16_t MitadPixel(uint16_t d, uint16_t s) {
    // (d & s) + ((d ^ s) >> 1) is the mean without overflow; the mask clears each field's lowest
    // bit before the shift, so no bit carries into the field below.
    uint16_t media = static_cast<uint16_t>((d & s) + (((d ^ s) & 0xF7DE) >> 1));
    // Adds 1 when blue's low bits differ and the mean is odd. Blue 3 and 0 give mean 1, raised to
    // 2 (1.5 to even); blue 1 and 0 give mean 0, which stays 0 (0.5 to even).
    media = static_cast<uint16_t>(media + ((d ^ s) & media & 1u));
    return media;
}

// A 0.5 row blend without scaling, in blocks the compiler vectorises.
void MitadFila(uint16_t* __restrict d, const uint16_t* __restrict s, int32_t n, int32_t clave) {
    // Blocks of 16 with no branch that leaves the inner loop; key pixels choose the old
    // destination value instead of being skipped.
    constexpr int BLOQUE = 16;
    // A key outside 0 to 65535, such as the -1 of an image created without a colour, matches no
    // 16-bit pixel.
    if (clave < 0 || clave > 65535) {  // no pixel is the key
        int32_t i = 0;
        for (; i + BLOQUE <= n; i += BLOQUE)
            for (int j = 0; j < BLOQUE; ++j) d[i + j] = MitadPixel(d[i + j], s[i + j]);
        for (; i < n; ++i) d[i] = MitadPixel(d[i], s[i]);
        return;
    }
    const uint16_t k = static_cast<uint16_t>(clave);
    int32_t i = 0;
    for (; i + BLOQUE <= n; i += BLOQUE)
        for (int j = 0; j < BLOQUE; ++j) {
            const uint16_t sp = s[i + j], dp = d[i + j];
            const uint16_t m = MitadPixel(dp, sp);
            d[i + j] = sp == k ? dp : m;
        }
    for (; i < n; ++i)
        if (s[i] != k) d[i] = MitadPixel(d[i], s[i]);
}

}  // namespace

// For each mask it counts the zeros below the field (the shift) and then the ones (the width). The
// multiplier is 2^shift and the divisor 2^(8 - width): a mask of 6 ones above 5 zeros gives 32 and
// 4. A zero mask gives 1 and 256.
void AnalizarFormatoDePixel(tImagen& imagen) {
    Describir(imagen);
    const std::array<int32_t, 3> mascaras = {imagen.Descripcion.lRBitMask, imagen.Descripcion.lGBitMask,
                                             imagen.Descripcion.lBBitMask};
    for (int c = 0; c < 3; ++c) {
        uint32_t m = static_cast<uint32_t>(mascaras.at(static_cast<size_t>(c)));
        int desplazamiento = 0, bits = 0;
        while (m != 0 && (m & 1u) == 0) { m >>= 1; ++desplazamiento; }
        while (m & 1u) { m >>= 1; ++bits; }
        FormatoPixel[c * 2] = static_cast<int32_t>(1u << desplazamiento);
        FormatoPixel[c * 2 + 1] = static_cast<int32_t>(std::pow(2.0, 8 - bits));
    }
}

// Each channel is divided and then multiplied, so with the start values RGB(255, 128, 0) is 31 x
// 2048 + 32 x 32 + 0 = 64512; a zero divisor makes that channel 0.
int32_t RGBAPixel(int16_t r, int16_t g, int16_t b) {
    auto canal = [](int32_t v, int32_t divisor, int32_t multiplicador) {
        return divisor == 0 ? 0 : (v / divisor) * multiplicador;
    };
    return canal(r, FormatoPixel[1], FormatoPixel[0]) + canal(g, FormatoPixel[3], FormatoPixel[2]) +
           canal(b, FormatoPixel[5], FormatoPixel[4]);
}

// The surface is replaced and filled with 0, and the key's low and high ends are the packed
// colour, or -1 (no key) when any channel is -1.
void CrearImagenVacia(tImagen& imagen, int32_t ancho, int32_t alto, int16_t r, int16_t g, int16_t b, int32_t hotX,
                      int32_t hotY) {
    imagen.Superficie.reset();
    NuevaSuperficie(imagen, ancho, alto);
    imagen.Superficie->Rellenar(nullptr, 0);
    const int32_t clave = AlgunoSinColor(r, g, b) ? -1 : RGBAPixel(r, g, b);
    imagen.Superficie->PonerClave(clave, clave);
    imagen.HotX = hotX;
    imagen.HotY = hotY;
}

void CargarImagen(tImagen& imagen, const std::string& fichero, int16_t r, int16_t g, int16_t b, int32_t hotX,
                  int32_t hotY) {
    imagen.Superficie.reset();
    // The image service when present, otherwise the BMP reader.
    plat::SuperficiePtr s = plat::S().imagenes ? plat::S().imagenes->Cargar(fichero) : plat::LeerBMP(fichero);
    const bool fallo = !s;
    // A failed load still leaves a 0x0 surface and a valid record before the engine is told to
    // end.
    if (fallo) s = std::make_shared<plat::Superficie>(0, 0);
    Adoptar(imagen, s);
    if (AlgunoSinColor(r, g, b))
        s->PonerClave(1, 0);
    else
        s->PonerClave(RGBAPixel(r, g, b), RGBAPixel(r, g, b));
    imagen.HotX = hotX;
    imagen.HotY = hotY;
    if (fallo) {
        // The game cannot go on without its pictures: say which file, then end.
        if (plat::S().dialogos)
            plat::S().dialogos->MsgBox("The image file \"" + fichero + "\" is missing or cannot be read.",
                                       plat::BotonesMensaje::Aceptar, plat::IconoMensaje::Critico);
        mKRSE::FinalizarEngine();
    }
}

void CargarFuente(tFuente& fuente, const std::string& fichero, int32_t anchoCelda, int32_t altoCelda,
                  int32_t celdasPorFila, int16_t r, int16_t g, int16_t b) {
    CargarImagen(fuente, fichero, r, g, b, 0, 0);
    // All three 0 means a 16x16 grid: a 256x128 picture gives 16x8 cells.
    if (anchoCelda == 0 && altoCelda == 0 && celdasPorFila == 0) {
        anchoCelda = fuente.Descripcion.lWidth / 16;
        altoCelda = fuente.Descripcion.lHeight / 16;
        celdasPorFila = 16;
    }
    fuente.AnchoCelda = anchoCelda;
    fuente.AltoCelda = altoCelda;
    fuente.CeldasPorFila = celdasPorFila;
}

void InicializarFuenteGDI() {
    // The pixel format is read from the primary surface on every call; the font defaults are set
    // only the first time.
    AnalizarFormatoDePixel(mKRSE::Primaria);
    if (!Fuente.Creada) {
        Fuente.Bold = VERDADERO;
        Fuente.Size = 10;
        Fuente.Name = "Arial";
        Fuente.Creada = VERDADERO;
    }
}

void EstablecerCursorDeWindows(Boolean valor) { mKRSE::CursorWindows = valor; }

// The destination takes the origin's key and is filled with its low key, so whatever the keyed
// copy skips stays key. Drawing at the hot spot with the whole rect puts the origin's corner at
// 0,0. Size comes from the origin's description, not its surface.
void DuplicarImagen(tImagen& origen, tImagen& destino) {
    plat::Superficie& o = SuperficieDe(origen);
    const int32_t bajo = o.ClaveBaja(), alto = o.ClaveAlta();
    const int32_t ancho = origen.Descripcion.lWidth, altura = origen.Descripcion.lHeight;
    const int32_t hx = origen.HotX, hy = origen.HotY;
    CrearImagenVacia(destino, ancho, altura, -1, -1, -1, hx, hy);
    destino.Superficie->PonerClave(bajo, alto);
    destino.Superficie->Rellenar(nullptr, static_cast<uint16_t>(bajo));
    // An all-zero rect means the whole image.
    RECT todo{0, 0, 0, 0};
    DibujarImagen(destino, hx, hy, todo, origen, 1.0f, 1.0f, 1.0f);
}

// A quarter turn to 90 makes the image H wide and W tall and sends pixel (x, y) to (y, W - 1 - x):
// with W = 4, pixel (0, 0) lands at (0, 3). Unless conservarPunto is set, the hot spot becomes
// (hy, W - hx), so (1, 0) becomes (0, 3).
void RotarImagen(tImagen& imagen, int32_t angulo, Boolean conservarPunto) {
    // Only quarter turns move anything; any other angle (0 included) leaves the image as it is.
    if (angulo != 90 && angulo != 180 && angulo != 270) return;
    plat::Superficie& s = SuperficieDe(imagen);
    const int32_t W = s.Ancho(), H = s.Alto();
    const int32_t hx = imagen.HotX, hy = imagen.HotY;
    switch (angulo) {
        case 90:
            Remapear(imagen, H, W, [W](int32_t x, int32_t y, int32_t& nx, int32_t& ny) { nx = y; ny = W - 1 - x; });
            if (!conservarPunto) { imagen.HotX = hy; imagen.HotY = W - hx; }
            break;
        case 180:
            Remapear(imagen, W, H,
                     [W, H](int32_t x, int32_t y, int32_t& nx, int32_t& ny) { nx = W - 1 - x; ny = H - 1 - y; });
            if (!conservarPunto) { imagen.HotX = W - hx; imagen.HotY = H - hy; }
            break;
        case 270:
            Remapear(imagen, H, W, [H](int32_t x, int32_t y, int32_t& nx, int32_t& ny) { nx = H - 1 - y; ny = x; });
            if (!conservarPunto) { imagen.HotX = H - hy; imagen.HotY = hx; }
            break;
    }
}

// Flips horizontally first, then flips that result vertically; the hot spot mirrors with the -1,
// so HotX 0 in a 10-wide image becomes 9.
void VoltearImagen(tImagen& imagen, Boolean horizontal, Boolean vertical, Boolean conservarPunto) {
    if (horizontal) {
        const int32_t W = SuperficieDe(imagen).Ancho(), H = SuperficieDe(imagen).Alto();
        Remapear(imagen, W, H, [W](int32_t x, int32_t y, int32_t& nx, int32_t& ny) { nx = W - 1 - x; ny = y; });
        if (!conservarPunto) imagen.HotX = W - imagen.HotX - 1;
    }
    if (vertical) {
        const int32_t W = SuperficieDe(imagen).Ancho(), H = SuperficieDe(imagen).Alto();
        Remapear(imagen, W, H, [H](int32_t x, int32_t y, int32_t& nx, int32_t& ny) { nx = x; ny = H - 1 - y; });
        if (!conservarPunto) imagen.HotY = H - imagen.HotY - 1;
    }
}

// Every pixel but the low key has each channel blended towards the packed colour by factor; when
// directo is FALSO, the negated packed value is blended instead.
void TenirImagen(tImagen& imagen, int16_t r, int16_t g, int16_t b, float factor, Boolean directo) {
    plat::Superficie& s = SuperficieDe(imagen);
    const int32_t clave = s.ClaveBaja();
    Describir(imagen);
    const int32_t mR = imagen.Descripcion.lRBitMask, mG = imagen.Descripcion.lGBitMask,
                  mB = imagen.Descripcion.lBBitMask;
    const int32_t color = RGBAPixel(r, g, b);
    const int32_t T = directo ? color : -color;
    const double unoMenos = static_cast<double>(1.0f - factor), f = factor;
    uint16_t* p = s.Pixeles();
    const size_t n = static_cast<size_t>(s.Ancho()) * s.Alto();
    for (size_t i = 0; i < n; ++i) {
        const int32_t v = p[i];
        if (v == clave) continue;
        p[i] = static_cast<uint16_t>(Mezclar(unoMenos, f, v, T, mR) | Mezclar(unoMenos, f, v, T, mG) |
                                     Mezclar(unoMenos, f, v, T, mB));
    }
}

// Only pixels whose packed value equals the first colour exactly are replaced.
void CambiarColorImagen(tImagen& imagen, int16_t r1, int16_t g1, int16_t b1, int16_t r2, int16_t g2, int16_t b2) {
    const int32_t de = RGBAPixel(r1, g1, b1), a = RGBAPixel(r2, g2, b2);
    plat::Superficie& s = SuperficieDe(imagen);
    Describir(imagen);
    uint16_t* p = s.Pixeles();
    const size_t n = static_cast<size_t>(s.Ancho()) * s.Alto();
    for (size_t i = 0; i < n; ++i)
        if (p[i] == de) p[i] = static_cast<uint16_t>(a);
}

// ---- Drawing ------------------------------------------------------------------

void DibujarImagen(tImagen& destino, int32_t x, int32_t y, RECT& rectOrigen, tImagen& imagen, float escalaX,
                   float escalaY, float alfa) {
    // This overload writes the whole-image rect back into the caller's variable when it is all
    // zero.
    if (rectOrigen.Left == 0 && rectOrigen.Top == 0 && rectOrigen.Right == 0 && rectOrigen.Bottom == 0)
        rectOrigen = RECT{0, 0, imagen.Descripcion.lWidth, imagen.Descripcion.lHeight};
    DibujarImagen(destino, x, y, static_cast<const RECT&>(rectOrigen), imagen, escalaX, escalaY, alfa);
}

void DibujarImagen(tImagen& destino, int32_t x, int32_t y, const RECT& rectOrigen, tImagen& imagen, float escalaX,
                   float escalaY, float alfa) {
    RECT src = rectOrigen;
    if (src.Left == 0 && src.Top == 0 && src.Right == 0 && src.Bottom == 0)
        src = RECT{0, 0, imagen.Descripcion.lWidth, imagen.Descripcion.lHeight};
    // Zero opacity or zero scale draws nothing.
    if (alfa == 0.0f || escalaX == 0.0f || escalaY == 0.0f) return;
    if (!destino.Superficie || !imagen.Superficie) return;
    const double ex = escalaX, ey = escalaY;
    const double hx = imagen.HotX, hy = imagen.HotY;

    // Edges are the position minus the scaled hot-spot offset: x = 100, HotX 10, source 0 to 32,
    // scale 2 gives 80 to 144.
    RECT dst{R(x + (src.Left - hx) * ex), R(y + (src.Top - hy) * ey), R(x + (src.Right - hx) * ex),
             R(y + (src.Bottom - hy) * ey)};
    // Clipped to the destination's described size.
    if (dst.Left < 0) dst.Left = 0;
    if (dst.Top < 0) dst.Top = 0;
    if (dst.Right > destino.Descripcion.lWidth) dst.Right = destino.Descripcion.lWidth;
    if (dst.Bottom > destino.Descripcion.lHeight) dst.Bottom = destino.Descripcion.lHeight;
    // The clipped edges are mapped back to the source: x = 0, HotX 10, scale 2 gives a left edge
    // of -20, clipped to 0, so the source starts at column 10.
    src = RECT{R((dst.Left - x) / ex + hx), R((dst.Top - y) / ey + hy), R((dst.Right - x) / ex + hx),
               R((dst.Bottom - y) / ey + hy)};
    if (dst.Left >= dst.Right || dst.Top >= dst.Bottom) return;

    plat::Superficie& d = *destino.Superficie;
    const plat::Superficie& s = *imagen.Superficie;
    if (alfa == 1.0f) {
        // Full opacity is a keyed copy, and Copiar does any scaling.
        d.Copiar(dst, s, src, true);
        return;
    }

    // Per-pixel blend: the source pixel of every destination pixel, key left out.
    const int32_t clave = s.ClaveBaja();
    // Clamped again to the surface's real size, in case the description differs from it.
    const int32_t x0 = std::max(dst.Left, 0), x1 = std::min(dst.Right, d.Ancho());
    const int32_t y0 = std::max(dst.Top, 0), y1 = std::min(dst.Bottom, d.Alto());
    if (x0 >= x1 || y0 >= y1) return;
    const bool mitad = alfa == 0.5f;
    const bool directo = escalaX == 1.0f && escalaY == 1.0f;
    // The packed half-blend runs row by row only when unscaled and when the needed source columns
    // all exist.
    if (directo && mitad && src.Left + (x0 - dst.Left) >= 0 && src.Left + (x1 - dst.Left) <= s.Ancho()) {
        for (int32_t dy = y0; dy < y1; ++dy) {
            const int32_t sy = dy - dst.Top + src.Top;
            if (sy < 0 || sy >= s.Alto()) continue;
            MitadFila(&d.Pixel(x0, dy), s.Pixeles() + static_cast<size_t>(sy) * s.Ancho() + (x0 - dst.Left + src.Left),
                      x1 - x0, clave);
        }
        return;
    }
    if (directo && !mitad && src.Left + (x0 - dst.Left) >= 0 && src.Left + (x1 - dst.Left) <= s.Ancho()) {
        // Unscaled: source and destination rows run side by side.
        const TablaMezcla& t = TablaDe(alfa);
        for (int32_t dy = y0; dy < y1; ++dy) {
            const int32_t sy = dy - dst.Top + src.Top;
            if (sy < 0 || sy >= s.Alto()) continue;
            const uint16_t* filaS = s.Pixeles() + static_cast<size_t>(sy) * s.Ancho() + (x0 - dst.Left + src.Left);
            uint16_t* filaD = &d.Pixel(x0, dy);
            for (int32_t i = 0, n = x1 - x0; i < n; ++i) {
                const uint16_t sp = filaS[i];
                if (sp != clave) filaD[i] = t.Pixel(filaD[i], sp);
            }
        }
        return;
    }
    std::vector<int32_t> columnas(static_cast<size_t>(x1 - x0));
    // Nearest source column for each destination column, worked out once per draw; rows use the
    // same mapping per dy.
    for (int32_t dx = x0; dx < x1; ++dx) columnas[dx - x0] = R((dx - dst.Left) / ex + src.Left);
    const TablaMezcla* tabla = mitad ? nullptr : &TablaDe(alfa);
    for (int32_t dy = y0; dy < y1; ++dy) {
        const int32_t sy = R((dy - dst.Top) / ey + src.Top);
        if (sy < 0 || sy >= s.Alto()) continue;
        const uint16_t* filaS = s.Pixeles() + static_cast<size_t>(sy) * s.Ancho();
        uint16_t* filaD = &d.Pixel(0, dy);
        for (int32_t dx = x0; dx < x1; ++dx) {
            const int32_t sx = columnas[dx - x0];
            if (sx < 0 || sx >= s.Ancho()) continue;
            const int32_t sp = filaS[sx];
            if (sp == clave) continue;
            const int32_t dp = filaD[dx];
            filaD[dx] = mitad ? MitadPixel(static_cast<uint16_t>(dp), static_cast<uint16_t>(sp))
                              : tabla->Pixel(static_cast<uint16_t>(dp), static_cast<uint16_t>(sp));
        }
    }
}

// Alignment 0 centres and 1 aligns right or bottom; any other value leaves x or y alone, and the
// caller's variables are changed. Five characters with cell 8, spacing 2, scale 1 are 48 wide, so
// centring at 100 moves x to 76. The vertical shift uses the unscaled cell height.
void DibujarTextoConFuente(tImagen& destino, const std::string& texto, int32_t& x, int32_t& y, tFuente& fuente,
                           int32_t espaciado, float escalaX, float escalaY, int16_t alineacionH, int16_t alineacionV,
                           float alfa) {
    const int32_t largo = static_cast<int32_t>(texto.size());
    const int32_t celdas = largo * (fuente.AnchoCelda + espaciado);
    const int16_t ancho = vb::CInt(static_cast<double>(escalaX) * celdas - static_cast<double>(escalaX) * espaciado);
    if (alineacionH == 0)
        x = x - ancho / 2;
    else if (alineacionH == 1)
        x = x - ancho;
    if (alineacionV == 0)
        y = y - fuente.AltoCelda / 2;
    else if (alineacionV == 1)
        y = y - fuente.AltoCelda;
    // Zero cells per row would divide by zero below; the caller's x and y are still aligned.
    if (fuente.CeldasPorFila == 0) return;
    for (int32_t i = 1; i <= largo; ++i) {
        const int32_t codigo = static_cast<unsigned char>(texto[static_cast<size_t>(i - 1)]);
        // The font's hot spot is set to the cell's corner, so DibujarImagen puts the cell's
        // top-left at (px, y); code 65 with 16 cells per row is column 1, row 4.
        fuente.HotX = (codigo % fuente.CeldasPorFila) * fuente.AnchoCelda;
        fuente.HotY = (codigo / fuente.CeldasPorFila) * fuente.AltoCelda;
        const RECT celda{fuente.HotX, fuente.HotY, fuente.HotX + fuente.AnchoCelda, fuente.HotY + fuente.AltoCelda};
        const int32_t px =
            R(x + static_cast<double>(escalaX) * ((fuente.AnchoCelda + espaciado) * static_cast<double>(i - 1)));
        DibujarImagen(destino, px, y, celda, fuente, escalaX, escalaY, alfa);
    }
}

void DibujarPrimitiva(tImagen& destino, int32_t tipo, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                      int32_t anchoEsquina, int32_t altoEsquina, Boolean conBorde, int32_t grosor, int32_t color,
                      Boolean conRelleno, int32_t colorRelleno) {
    plat::Superficie& s = SuperficieDe(destino);
    s.PonerGrosor(grosor);
    s.PonerColorLapiz(color);
    s.PonerEstiloLapiz(conBorde ? plat::ESTILO_LAPIZ_SOLIDO : plat::ESTILO_LAPIZ_INVISIBLE);
    s.PonerColorRelleno(colorRelleno);
    s.PonerEstiloRelleno(conRelleno ? plat::ESTILO_RELLENO_SOLIDO : plat::ESTILO_RELLENO_HUECO);
    // Boxes and ellipses reach one pixel further to the right and down without a border (2) than
    // with one (1).
    const int32_t e = conBorde ? 1 : 2;
    switch (tipo) {
        case 1:
            // Points and lines always use a solid pen, even when conBorde is FALSO.
            s.PonerEstiloLapiz(plat::ESTILO_LAPIZ_SOLIDO);
            s.Linea(x1, y1, x1 + 1, y1 + 1);
            break;
        case 2:
            s.PonerEstiloLapiz(plat::ESTILO_LAPIZ_SOLIDO);
            s.Linea(x1, y1, x2 + 1, y2 + 1);
            break;
        case 3: s.Caja(x1, y1, x2 + e, y2 + e); break;
        case 4: s.CajaRedondeada(x1, y1, x2 + e, y2 + e, anchoEsquina, altoEsquina); break;
        // Type 5 takes its height from the width, x2 - x1, and ignores y2.
        case 5: s.Elipse(x1, y1, x2 + e, y1 + (x2 - x1) + e); break;
        case 6: s.Elipse(x1, y1, x2 + e, y2 + e); break;
        default: break;
    }
}

void DibujarTextoGDI(const std::string& texto, int32_t x, int32_t y, int32_t color) {
    plat::Superficie& s = SuperficieDe(mKRSE::BackBuffer);
    // The text colour is set even when nothing is drawn.
    s.PonerColorTexto(color);
    if (texto.empty() || !plat::S().fuente) return;
    plat::S().fuente->Dibujar(s, texto, x, y, color);
}

void DibujarFrame() {
    // Without the hook nothing is drawn.
    if (mKRSE::Ganchos.DibujarEstado) mKRSE::Ganchos.DibujarEstado();
}

void Reiniciar() {
    FormatoPixel = {2048, 8, 32, 4, 1, 8};
    Fuente = tFuenteSistema{};
}

}  // namespace mKRIM

// ---- Render-window placement (render windows' block) -----------------------
namespace mKRIM {

namespace {

void AvisoPlacement(const std::string& texto) {
    if (plat::S().dialogos) plat::S().dialogos->MsgBox(texto, plat::BotonesMensaje::Aceptar);
}

int32_t AnchoDe(const RECT& r) { return r.Right - r.Left; }
int32_t AltoDe(const RECT& r) { return r.Bottom - r.Top; }

// Keeps the engine's records of the window and its pictures (twips) in step with the display.
void CopiarGeometria(plat::Display& d) {
    // 15 twips per pixel when the display reports none.
    const int32_t tx = d.TwipsPorPixelX() > 0 ? d.TwipsPorPixelX() : 15;
    const int32_t ty = d.TwipsPorPixelY() > 0 ? d.TwipsPorPixelY() : 15;
    auto copiar = [&](mKRSE::tVentana& v, const RECT& r) {
        v.Left = r.Left * tx;
        v.Top = r.Top * ty;
        v.Width = AnchoDe(r) * tx;
        v.Height = AltoDe(r) * ty;
    };
    copiar(mKRSE::Formulario, d.RectFormulario());
    copiar(mKRSE::ControlVisual, d.RectVisual());
    copiar(mKRSE::ControlRender, d.RectRender());
}

}  // namespace

// Mode 1 fills the client with the visual picture. Mode 2 places the visual at the second rect
// when one is given. Mode 3 covers the desktop and centres the visual. Mode 4 sizes the form to
// the first rect and fills it. Mode 5 only warns. A rect counts as given unless all four values
// are 0. Each mode then fills the render picture from the visual, where it reaches that step.
void InicializarFormulario(int32_t modo, int32_t x1, int32_t y1, int32_t ancho1, int32_t alto1, int32_t x2,
                           int32_t y2, int32_t ancho2, int32_t alto2) {
    plat::Display* d = plat::S().pantalla;
    if (d) {
        const bool dado1 = !(x1 == 0 && y1 == 0 && ancho1 == 0 && alto1 == 0);
        const bool dado2 = !(x2 == 0 && y2 == 0 && ancho2 == 0 && alto2 == 0);
        const RECT formulario = d->RectFormulario();
        const RECT cliente = d->RectCliente();
        const int32_t bordeX = AnchoDe(formulario) - AnchoDe(cliente);
        const int32_t bordeY = AltoDe(formulario) - AltoDe(cliente);
        const bool conBorde = bordeX != 0 || bordeY != 0;
        const std::string inestable = " El engine se inicializar\xE1 de manera inestable";

        auto visualLleno = [&]() {
            RECT c = d->RectCliente();
            d->ColocarVisual({0, 0, AnchoDe(c), AltoDe(c)});
        };
        auto renderLleno = [&]() {
            RECT v = d->RectVisual();
            d->ColocarRender({0, 0, AnchoDe(v), AltoDe(v)});
        };

        switch (modo) {
            case 1:
            case 2:
                // The border is added so the client area, not the form, is ancho1 by alto1.
                if (dado1) d->MoverFormulario(x1, y1, ancho1 + bordeX, alto1 + bordeY);
                // Mode 2 without a second rect leaves the visual picture where it is.
                if (modo == 1 || dado2) {
                    if (modo == 1) {
                        visualLleno();
                    } else {
                        d->ColocarVisual({x2, y2, x2 + ancho2, y2 + alto2});
                    }
                }
                renderLleno();
                mKRSE::PantallaCompleta = FALSO;
                break;
            case 3: {
                if (conBorde) AvisoPlacement("Modo de v\xED" "deo no permitido en Formularios con borde." + inestable);
                const int32_t anchoVentana = mKRSE::AnchoEscritorio;
                const int32_t altoVentana = mKRSE::AltoEscritorio;
                d->MoverFormulario(0, 0, anchoVentana, altoVentana);
                RECT v = d->RectVisual();
                int32_t w = dado2 ? ancho2 : AnchoDe(v);
                int32_t h = dado2 ? alto2 : AltoDe(v);
                // Centring: a 1024x768 desktop and an 800x600 visual give left 112 and top 84.
                int32_t left = vb::Int(anchoVentana / 2.0) - vb::Int(w / 2.0);
                int32_t top = vb::Int(altoVentana / 2.0) - vb::Int(h / 2.0);
                d->ColocarVisual({left, top, left + w, top + h});
                renderLleno();
                mKRSE::PantallaCompleta = FALSO;
                break;
            }
            case 4:
                if (conBorde) AvisoPlacement("Modo de v\xED" "deo no permitido en Formularios con borde." + inestable);
                // Without a form size, mode 4 only warns: nothing moves and PantallaCompleta keeps
                // its value.
                if (!dado1) {
                    AvisoPlacement("Debes especificar ancho y alto del formulario." + inestable);
                    break;
                }
                d->MoverFormulario(0, 0, ancho1, alto1);
                visualLleno();
                renderLleno();
                mKRSE::PantallaCompleta = VERDADERO;
                break;
            case 5:
                AvisoPlacement("Modo a\xFAn no soportado." + inestable);
                break;
            default:
                break;
        }
        // The geometry is copied for every mode once a display exists.
        CopiarGeometria(*d);
    }
    // Recorded even without a display; tmrSiempreVisible_Timer reads it.
    mKRSE::ModoVideo = modo;
}

}  // namespace mKRIM
// ---- end of render windows' block ----
