#include "engine/mKRIN.h"

#include <array>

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

// A press the logic has not read yet, and a release waiting for it.
struct tPendiente {
    bool Visto = false;
    bool Soltar = false;
};
std::array<tPendiente, 256> teclasPendientes{};
std::array<tPendiente, 6> botonesPendientes{};

void Pulsar(int32_t& estado, tPendiente& p) {
    if (estado != 1) p.Visto = false;  // a key's auto-repeat is the same press
    p.Soltar = false;
    estado = 1;
}

void Soltar(int32_t& estado, tPendiente& p) {
    if (estado != 1) return;
    if (p.Visto) {
        estado = 2;
    } else {
        p.Soltar = true;
    }
}

// At the start of a step: the releases held back for a press an earlier step read,
// then every press this step reads marked as read. A held-back release whose key the
// game has cleared meanwhile (focus lost, the debug chord) is forgotten.
void AvanzarPendientes(int32_t& estado, tPendiente& p) {
    if (p.Soltar && (estado != 1 || p.Visto)) {
        if (estado == 1) estado = 2;
        p.Soltar = false;
    }
    p.Visto = estado == 1;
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
    teclasPendientes.fill({});
    botonesPendientes.fill({});
    plat::S().trasCaja = Resincronizar;
    if (mKRSE::Ganchos.DefinirAccionesJuego) mKRSE::Ganchos.DefinirAccionesJuego();
}

void ActualizarEntrada() {
    for (size_t i = 0; i < mKRSE::Teclas.size(); ++i) AvanzarPendientes(mKRSE::Teclas[i], teclasPendientes[i]);
    for (size_t i = 1; i <= 3; ++i) AvanzarPendientes(mKRSE::Raton[i], botonesPendientes[i]);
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

void PulsarTecla(int32_t tecla) {
    if (tecla >= 0 && tecla < 256) Pulsar(mKRSE::Teclas.at(static_cast<size_t>(tecla)), teclasPendientes.at(static_cast<size_t>(tecla)));
}

void SoltarTecla(int32_t tecla) {
    if (tecla >= 0 && tecla < 256) Soltar(mKRSE::Teclas.at(static_cast<size_t>(tecla)), teclasPendientes.at(static_cast<size_t>(tecla)));
}

void PulsarBoton(int32_t boton) {
    if (boton >= 1 && boton <= 3) Pulsar(mKRSE::Raton.at(static_cast<size_t>(boton)), botonesPendientes.at(static_cast<size_t>(boton)));
}

void SoltarBoton(int32_t boton) {
    if (boton >= 1 && boton <= 3) Soltar(mKRSE::Raton.at(static_cast<size_t>(boton)), botonesPendientes.at(static_cast<size_t>(boton)));
}

void Resincronizar() {
    plat::Display* pantalla = plat::S().pantalla;
    if (!pantalla) return;
    const plat::EntradaPulsada ahora = pantalla->Pulsado();
    for (int32_t t = 0; t < 256; ++t)
        if (mKRSE::Teclas[static_cast<size_t>(t)] == 1 && !ahora.Teclas.test(static_cast<size_t>(t))) SoltarTecla(t);
    constexpr int32_t kBotones[4] = {0, plat::BOTON_IZQUIERDO, plat::BOTON_DERECHO, plat::BOTON_CENTRAL};
    for (int32_t b = 1; b <= 3; ++b)
        if (mKRSE::Raton[static_cast<size_t>(b)] == 1 && (ahora.Botones & kBotones[b]) == 0) SoltarBoton(b);
}

void Reiniciar() {
    teclasPendientes.fill({});
    botonesPendientes.fill({});
    PunteroVirtual = FALSO;
    PunteroVirtualX = PunteroVirtualY = 0;
    realEnRechazoX = realEnRechazoY = 0;
}

}  // namespace mKRIN
