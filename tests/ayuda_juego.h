// Shared set-up of the gameplay tests: a clean headless game, small levels built in
// memory, and one logic step at a time with the clock moving 20 ms per step.
#pragma once

#include <string>

#include "framework/XF.h"
#include "gameplay/mEstFinalJuego.h"
#include "gameplay/mEstJugando.h"
#include "gameplay/mEstOrlipedia.h"
#include "platform/Random.h"
#include "tests/Limpio.h"

namespace prueba {

inline void Arrancar() {
    limpio::Motor();
    J::Reiniciar();
    N::Reiniciar();
    XV::Reiniciar();
    mKRUS::Reiniciar();
    mEstJugando::Reiniciar();
    mEstFinalJuego::Reiniciar();
    mEstOrlipedia::Reiniciar();
    mKRUS::InstalarGanchos();
    fakes::Pantalla().MostrarVentanaRender(false);
    mKRIN::InicializarEntrada();
    mEstCargandoDatosBasicos::InicializarBotones();
    fakes::Reloj().FijarTick(1000);
    mKRSE::PrepararBucle();
    J::RutaGuardado = fakes::CarpetaTemporal();
    plat::Randomize(12345);
}

// A level with path 0 flat at y 300 meeting at x 400, and the given wave counts on it.
inline tNivel NivelDePrueba(int16_t olas, int16_t normales, int16_t princesas, int16_t colorMax = 3) {
    tNivel n;
    n.NombreNivel = vb::Fijo("  Prueba  ", 200);
    n.NumColorMax = colorMax;
    n.UnidadesAguaLlenarBotella = 10;
    n.NumOlaMax = static_cast<int16_t>(olas - 1);
    for (auto& c : n.matCaminos) {
        c.PuntoEncuentroX = 400;
        c.matYPorX.fill(300);
    }
    n.matCaminos[0].Activo = VERDADERO;
    for (int w = 0; w < olas; ++w) {
        tOla& o = n.matOlas[w];
        o.VelMediaHada = 2.0f;
        o.ProbNuevaHada = 1.0f;
        o.ProbHadaBlanca = 0.0f;
        o.matCaminos_NumParHadasNormales[0] = normales;
        o.matCaminos_NumParHadasPrincesa[0] = princesas;
        o.matBonus_numparejashechas.fill(-1);
    }
    return n;
}

// Stores the level at (episode, level) and prepares it as the progress map does.
inline void Preparar(const tNivel& n, int16_t episodio = 1, int16_t nivel = 2) {
    J::Episodio = episodio;
    J::Nivel = nivel;
    N::Niveles[episodio][nivel] = n;
    XF::CargarNivelActual(J::Episodio, J::Nivel);
}

// Runs `f` on every on-screen fairy slot: both sides, every path, every slot.
template <class F>
inline void CadaHada(F f) {
    for (auto& lado : J::Hadas)
        for (auto& camino : lado)
            for (auto& h : camino) f(h);
}

inline void Paso() {
    fakes::Reloj().Avanzar(20);
    mKRSE::PasoLogico();
}
inline void Pasos(int n) {
    for (int i = 0; i < n; ++i) Paso();
}

// Switches to a state and runs its first step.
inline void Entrar(int32_t estado) {
    mKRSE::CambiarEstado(estado, 0);
    Paso();
}

// The pointer at playfield pixel (x, y).
inline void Apuntar(int32_t x, int32_t y) {
    const RECT r = plat::S().pantalla->RectRenderEnPantalla();
    fakes::Pantalla().PonerPuntero(r.Left + x, r.Top + y);
}

// The left button down for one step with the pointer at playfield pixel (x, y), then up.
inline void Clic(int32_t x, int32_t y) {
    Apuntar(x, y);
    mKRSE::Raton[1] = 1;
    Paso();
    mKRSE::Raton[1] = 0;
}

// A fairy placed in an on-screen slot.
inline tHada& Poner(int lado, int camino, int hueco, float x, int16_t color, int16_t princesa = 0) {
    tHada& h = J::Hadas[lado][camino][hueco];
    h = tHada{};
    h.Activa = VERDADERO;
    h.X = x;
    h.Y = 300;
    h.Color = color;
    h.Princesa = princesa;
    h.Estado = -1;
    h.Velocidad = lado == 0 ? 2.0f : -2.0f;
    h.Caja = lado == 0 ? RECT{-25, -80, 35, 0} : RECT{-35, -80, 25, 0};
    return h;
}

}  // namespace prueba
