#include "engine/mKRIN.h"

#include "engine/mKRSE.h"
#include "platform/Display.h"
#include "platform/Plataforma.h"

namespace mKRIN {

Boolean PunteroVirtual = FALSO;
int32_t PunteroVirtualX = 0, PunteroVirtualY = 0;

namespace {
// Where the real pointer stood when the warp was refused.
int32_t realEnRechazoX = 0, realEnRechazoY = 0;

// The pointer in screen pixels: the game's own while the real one has not moved
// since a refused warp.
void LeerPunteroPantalla(int32_t& x, int32_t& y) {
    x = y = 0;
    plat::Display* pantalla = plat::S().pantalla;
    if (pantalla) pantalla->LeerPuntero(x, y);
    if (PunteroVirtual) {
        if (x == realEnRechazoX && y == realEnRechazoY) {
            x = PunteroVirtualX;
            y = PunteroVirtualY;
        } else {
            PunteroVirtual = FALSO;
        }
    }
}

void RefrescarRectVentana() {
    if (plat::S().pantalla) mKRSE::RectVentana = plat::S().pantalla->RectRenderEnPantalla();
}
}  // namespace

void DefinirAccion(tAccion& accion, int16_t tecla, int16_t boton, int16_t retardo) {
    accion.Activa = 0;
    accion.Tecla = tecla;
    accion.BotonRaton = boton;
    accion.Retardo = retardo;
    accion.Cuenta = 0;
}

void ActualizarAccion(tAccion& accion) {
    accion.Activa = 0;
    if (accion.Cuenta != 0) {
        accion.Cuenta = static_cast<int16_t>(accion.Cuenta - 1);
        return;
    }
    // A key or button outside its table is never down.
    const bool boton = accion.BotonRaton >= 0 && accion.BotonRaton < 6 && mKRSE::Raton[accion.BotonRaton] != 0;
    const bool tecla = accion.Tecla >= 0 && accion.Tecla < 256 && mKRSE::Teclas[accion.Tecla] != 0;
    if (boton || tecla) {
        accion.Activa = -1;
        accion.Cuenta = accion.Retardo;
    }
}

void InicializarEntrada() {
    mKRSE::Teclas.fill(0);
    for (int i = 0; i <= 3; ++i) mKRSE::Raton[i] = 0;
    if (mKRSE::Ganchos.DefinirAccionesJuego) mKRSE::Ganchos.DefinirAccionesJuego();
}

void ActualizarEntrada() {
    if (mKRSE::Ganchos.ActualizarAccionesJuego)
        mKRSE::Ganchos.ActualizarAccionesJuego();
    else
        for (tAccion& a : mKRSE::Acciones) ActualizarAccion(a);
    for (int32_t& t : mKRSE::Teclas)
        if (t == 2) t = 0;
    for (int i = 0; i <= 3; ++i)
        if (mKRSE::Raton[i] == 2) mKRSE::Raton[i] = 0;
    int32_t x, y;
    LeerPunteroPantalla(x, y);
    RefrescarRectVentana();
    mKRSE::RatonX() = x - mKRSE::RectVentana.Left;
    mKRSE::RatonY() = y - mKRSE::RectVentana.Top;
}

void PonerRaton(int32_t x, int32_t y, Boolean relativo) {
    if (relativo) {
        RefrescarRectVentana();
        x += mKRSE::RectVentana.Left;
        y += mKRSE::RectVentana.Top;
    }
    plat::Display* pantalla = plat::S().pantalla;
    int32_t rx = x, ry = y;
    if (pantalla) {
        pantalla->PonerPuntero(x, y);
        pantalla->LeerPuntero(rx, ry);
    }
    if (rx != x || ry != y) {
        // The window system kept the pointer where it was: the game's pointer moves instead.
        PunteroVirtual = VERDADERO;
        PunteroVirtualX = x;
        PunteroVirtualY = y;
        realEnRechazoX = rx;
        realEnRechazoY = ry;
    } else {
        PunteroVirtual = FALSO;
    }
}

void Reiniciar() {
    PunteroVirtual = FALSO;
    PunteroVirtualX = PunteroVirtualY = 0;
    realEnRechazoX = realEnRechazoY = 0;
}

}  // namespace mKRIN
