/*
 * The playing screen. Each step, Procesar does the first-entry setup, checks for pause, the menu
 * and speed mode, then runs ActualizarJuego over J::Hadas, which is indexed by side (2), path (4)
 * and slot (5). After that it advances the wave, judges the end of the level, runs the bonus star
 * and its timers, rolls the shown score and reads the buttons. Dibujar paints the level
 * background, the fairies between decor layers, the bonus banner, the score bar, an optional
 * clock, the buttons, the star and debug overlays. The state lives in J, the level data in
 * N::Nivel, and the per-game counters in XV.
 */
#include "gameplay/mEstJugando.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/mKRIM.h"
#include "engine/mKRIN.h"
#include "engine/mKRSE.h"
#include "engine/mKRSO.h"
#include "engine/mKRUT.h"
#include "framework/J.h"
#include "framework/MarcoPantalla.h"
#include "framework/N.h"
#include "framework/SFs.h"
#include "framework/SPs.h"
#include "framework/XF.h"
#include "framework/XV.h"
#include "framework/clsBoton.h"
#include "gameplay/mEstFinalJuego.h"
#include "platform/Clock.h"
#include "platform/Plataforma.h"
#include "platform/Random.h"

namespace mEstJugando {

namespace {

// Input actions the screen reads.
constexpr int ACCION_IZQUIERDO = 6;
constexpr int ACCION_DERECHO = 7;
constexpr int ACCION_ESPACIO = 8;
constexpr int ACCION_CONTROL = 9;
constexpr int ACCION_ESC = 10;

// An action counts only when its Activa is exactly -1.
bool Disparada(int i) { return mKRSE::Acciones[i].Activa == -1; }

// Int(Rnd x n): a choice among n. The product is a Single, rounded to float before it
// is floored, so a draw just below a boundary can land on the next choice.
int32_t Elegir(int32_t n) {
    const float producto = plat::Rnd() * static_cast<float>(n);
    // The clamp keeps the choice inside 0..n-1 when the rounded product reaches n.
    return std::clamp<int32_t>(vb::Int(producto), 0, n - 1);
}

void Sonar(tBufferSonido s, int16_t volumen) {
    int16_t pan = 0, frecuencia = 100;
    mKRSO::ReproducirSonido(s, volumen, pan, frecuencia);
}

// The water and the diamonds of one fairy of a pair.
int32_t PuntosDe(const tHada& h) { return (h.Princesa + 1) * 100 * (J::Dificultad + 1); }

// Colour -1, the white that bonus 2 gives, matches any colour.
bool Emparejan(const tHada& a, const tHada& b) { return a.Color == -1 || b.Color == -1 || a.Color == b.Color; }

// Sums saturate at the type's limits instead of wrapping: INT32_MAX + 1 stays INT32_MAX. Sumar16
// does the same for 16-bit counters.
int32_t Sumar32(int32_t a, int64_t b) {
    return static_cast<int32_t>(std::clamp<int64_t>(static_cast<int64_t>(a) + b, INT32_MIN, INT32_MAX));
}
int16_t Sumar16(int16_t a, int32_t b) { return static_cast<int16_t>(std::clamp<int32_t>(a + b, INT16_MIN, INT16_MAX)); }

// Pairs of waves 0 to `hasta` (included) over the four paths.
int32_t ParejasHastaOla(int32_t hasta) {
    // Passing -1 gives 0, because the loop does not run. Waves past 9 are not counted.
    int32_t s = 0;
    for (int32_t w = 0; w <= std::min<int32_t>(hasta, 9); ++w)
        for (int32_t c = 0; c <= 3; ++c)
            s += N::Nivel.matOlas[w].matCaminos_NumParHadasNormales[c] +
                 N::Nivel.matOlas[w].matCaminos_NumParHadasPrincesa[c];
    return s;
}

int32_t PEX(int32_t c) { return N::Nivel.matCaminos[c].PuntoEncuentroX; }

// Entry: every path from `desde` to `hasta` that can take its next fairy gets one.
bool Entrar(int32_t w, int32_t s, int32_t desde, int32_t hasta) {
    // A path is skipped when its queue index is outside 0..199 or when the queued fairy at that
    // index is inactive. A path whose five slots are all taken also gets nothing. The queued fairy
    // is copied into the first free slot and the index moves on.
    bool servido = false;
    for (int32_t c = desde; c <= hasta; ++c) {
        int16_t& siguiente = J::SiguienteHada[w][s][c];
        if (siguiente < 0 || siguiente > 199) continue;
        const tHada& enCola = J::HadasEnCola[w][s][c][siguiente];
        if (enCola.Activa != VERDADERO) continue;
        auto& linea = J::Hadas[s][c];
        for (auto& hueco : linea) {
            if (hueco.Activa == 0) {
                hueco = enCola;
                ++siguiente;
                servido = true;
                break;
            }
        }
    }
    return servido;
}

void PasoEntrada() {
    if (J::OlaActual < 0 || J::OlaActual > 9) return;
    const int32_t w = J::OlaActual;
    // A new fairy enters on a given step with the wave's probability ProbNuevaHada.
    if (!(plat::Rnd() <= N::Nivel.matOlas[w].ProbNuevaHada)) return;
    // Example: with p0 = 2, paths 2 and 3 are tried first, then 0 and 1 only if neither took a
    // fairy. With p0 = 0 the second range is empty.
    const int32_t s = Elegir(2);
    const int32_t p0 = Elegir(4);
    if (!Entrar(w, s, p0, 3)) Entrar(w, s, 0, p0 - 1);
}

void PasoMovimiento() {
    // With speed mode on, the turbo factor is 10, and during a slow-down bonus the slow factor is
    // 0.2; all four factors multiply each fairy's own speed.
    const float fT = J::FactorTurbo, fL = J::FactorLento, fN = J::FactorVelocidadNivel, fV = J::FactorVelocidad;
    for (int32_t s = 0; s <= 1; ++s)
        for (int32_t c = 0; c <= 3; ++c) {
            const tCamino& cam = N::Nivel.matCaminos[c];
            const float pex = static_cast<float>(cam.PuntoEncuentroX);
            auto& linea = J::Hadas[s][c];
            for (int32_t h = 0; h <= 4; ++h) {
                tHada& f = linea[h];
                f.X = f.X + fT * f.Velocidad * fL * fN * fV;
                if (s == 0) {
                    // Left-side fairies stop 35 px before the meeting point, and each is kept 60
                    // px behind the fairy in the slot ahead. The right side mirrors this from the
                    // other direction.
                    if (f.X > pex - 35) f.X = pex - 35;
                    if (h > 0 && f.X > linea[h - 1].X - 60) f.X = linea[h - 1].X - 60;
                } else {
                    if (f.X < pex + 35) f.X = pex + 35;
                    if (h > 0 && f.X < linea[h - 1].X + 60) f.X = linea[h - 1].X + 60;
                }
                // Y is looked up only for x within -100..899, so col = x + 100 stays inside the
                // 1000-entry matYPorX table. The sine of x adds a wobble of at most one pixel.
                if (f.X >= -100.0f && f.X <= 899.0f) {
                    const int32_t col = std::clamp<int32_t>(vb::CLng(f.X) + 100, 0, 999);
                    f.Y = static_cast<float>(static_cast<double>(cam.matYPorX[col]) + std::sin(static_cast<double>(f.X)));
                }
            }
        }
}

void PasoPuntero() {
    for (auto& lado : J::Hadas)
        for (auto& camino : lado)
            for (auto& h : camino) h.Resaltada = 0;
    // Every highlight is cleared first, so at most one fairy is highlighted when the scan ends.
    const float px = static_cast<float>(mKRSE::RatonX());
    const float py = static_cast<float>(mKRSE::RatonY());
    const int16_t maxColor = N::Nivel.NumColorMax;
    // The scan runs from side 0 to side 1 and from path 3 down to 0. The first active fairy whose
    // 60×80 box, offset by Caja, holds the pointer wins.
    for (int32_t s = 0; s <= 1; ++s)
        for (int32_t c = 3; c >= 0; --c)
            for (int32_t h = 0; h <= 4; ++h) {
                tHada& f = J::Hadas[s][c][h];
                if (f.Activa != VERDADERO) continue;
                const float x = static_cast<float>(static_cast<double>(f.X) + f.Caja.Left);
                const float y = static_cast<float>(static_cast<double>(f.Y) + f.Caja.Top);
                if (mKRUT::PuntoEnRectangulo(px, py, x, y, 60, 80) == 0) continue;
                f.Resaltada = VERDADERO;
                if (s == 1) {
                    if (Disparada(ACCION_IZQUIERDO) && f.Color != -1 && f.Estado == -1) {
                        // Only right-side fairies that are neither white nor leaving (Estado -1)
                        // change colour. The left button steps up and wraps to 0 past NumColorMax;
                        // the right button steps down and wraps to NumColorMax. Example: with
                        // NumColorMax 3, colour 3 plus a left click gives 0.
                        f.Color = static_cast<int16_t>(f.Color + 1);
                        if (f.Color > maxColor) f.Color = 0;
                        Sonar(J::Sonidos[0], 100);
                    }
                    if (Disparada(ACCION_DERECHO) && f.Color != -1 && f.Estado == -1) {
                        f.Color = static_cast<int16_t>(f.Color - 1);
                        if (f.Color < 0) f.Color = maxColor;
                        Sonar(J::Sonidos[0], 100);
                    }
                } else if (Disparada(ACCION_IZQUIERDO) || Disparada(ACCION_DERECHO)) {
                    // A click on a left-side fairy changes nothing and only plays sound 1.
                    Sonar(J::Sonidos[1], 95);
                }
                return;  // one fairy per step
            }
}

// Matches play one of sounds 10..29 and mismatches one of 30..49.
int32_t SonidoAlAzar(int32_t base) { return base + Elegir(20); }

void PasoEncuentros() {
    for (int32_t c = 0; c <= 3; ++c) {
        tHada& a = J::Hadas[0][c][0];
        tHada& b = J::Hadas[1][c][0];
        const float pex = static_cast<float>(PEX(c));
        // The front fairies of a path meet once the left one is within 35 px of the meeting point
        // and the right one too. Movement holds them exactly at those edges.
        if (a.X < pex - 35 || b.X > pex + 35) continue;
        if (a.Activa != VERDADERO || b.Activa != VERDADERO || a.Estado != -1 || b.Estado != -1) continue;
        // Water per pair: 2 for two normal fairies, 3 with one princess, 4 with two.
        const int32_t v = (a.Princesa + 1) + (b.Princesa + 1);
        J::ParejasHechas = Sumar16(J::ParejasHechas, 1);
        if (Emparejan(a, b)) {
            // Example: two matching princesses at Dificultad 1 give 400 + 400 = 800 diamonds and 4
            // water.
            const int32_t d = PuntosDe(a) + PuntosDe(b);
            J::Diamantes = Sumar32(J::Diamantes, d);
            J::AguaConseguida = Sumar16(J::AguaConseguida, v);
            Sonar(J::Sonidos[SonidoAlAzar(10)], 100);
            XV::PuntosHadas = Sumar32(XV::PuntosHadas, d);
        } else {
            Sonar(J::Sonidos[SonidoAlAzar(30)], 100);
            J::ParejasIncorrectas = Sumar16(J::ParejasIncorrectas, 1);
            XV::ParejasIncorrectas = Sumar16(XV::ParejasIncorrectas, 1);
        }
        // Estado 50 starts the leaving countdown in PasoSalida. The Estado -1 test above keeps the
        // same pair from being counted again.
        a.Estado = 50;
        b.Estado = 50;
        // Possible water drops by the pair's share whether or not the colours matched, since a
        // mismatch gains nothing.
        J::AguaPosible = Sumar16(J::AguaPosible, -v);
    }
}

void PasoSalida() {
    // Only a front fairy counts down. Set to 50, it reaches 0 on the 50th step and is removed in
    // that same step.
    for (int32_t c = 0; c <= 3; ++c)
        for (int32_t s = 0; s <= 1; ++s)
            if (J::Hadas[s][c][0].Estado >= 0) J::Hadas[s][c][0].Estado = static_cast<int16_t>(J::Hadas[s][c][0].Estado - 1);
    for (int32_t c = 0; c <= 3; ++c)
        for (int32_t s = 0; s <= 1; ++s) {
            auto& linea = J::Hadas[s][c];
            if (linea[0].Estado != 0) continue;
            // The line moves up one slot, and the emptied last slot is parked far beyond its side.
            for (int32_t h = 0; h <= 3; ++h) linea[h] = linea[h + 1];
            linea[4].Activa = 0;
            linea[4].X = (s == 0) ? -20000.0f : 28000.0f;
        }
}

void PasoCaras() {
    for (int32_t c = 0; c <= 3; ++c) {
        tHada& a = J::Hadas[0][c][0];
        tHada& b = J::Hadas[1][c][0];
        // A pair closer than 200 px shows happy faces (1) if the colours match and sad faces (-1)
        // if not; farther apart they show 0. Cuerpo picks the body image from this value.
        const float d = b.X - a.X;
        if (d <= 200) {
            const int16_t cara = Emparejan(a, b) ? 1 : -1;
            a.Cara = cara;
            b.Cara = cara;
        } else {
            a.Cara = 0;
            b.Cara = 0;
        }
    }
}

}  // namespace

// Once the last wave has passed, 0 pairs are needed.
int32_t ParejasParaCambiarOla() { return J::OlaActual <= 9 ? ParejasHastaOla(J::OlaActual) : 0; }

void ActualizarJuego() {
    // The simulation draws from a sequence seeded by the time of day.
    if (plat::S().reloj) plat::Randomize(plat::S().reloj->SecondsSinceMidnight());
    // Order matters here: meetings must see the positions after movement, and removals must follow
    // the meetings that set Estado.
    PasoEntrada();
    PasoMovimiento();
    PasoPuntero();
    PasoEncuentros();
    PasoSalida();
    PasoCaras();
    if (J::Diamantes < 0) J::Diamantes = 0;
}


namespace {

void JuzgarFinDeNivel() {
    // A pass already judged in this play of the level: ask for the same screen again,
    // without moving the game position a second time. A lost level is judged again on
    // the current values like any step: losing never moves the game position.
    if (J::EstadoFinNivel != 0) {
        mKRSE::CambiarEstado(J::EstadoFinNivel, 75);
        return;
    }
    const int16_t necesaria = N::Nivel.UnidadesAguaLlenarBotella;
    auto perder = [] {
        J::EpisodioTerminado = J::Episodio;
        J::NivelTerminado = J::Nivel;
        J::OlaActual = 0;
        J::Diamantes = J::DiamantesInicioNivel;
        mKRSE::CambiarEstado(EST_REPITE_NIVEL, 75);
    };
    // The level ends once the wave passes NumOlaMax, which is clamped to 0..9. Without enough
    // water the level is lost.
    if (J::OlaActual > std::clamp<int32_t>(N::Nivel.NumOlaMax, 0, 9)) {
        if (J::AguaConseguida < necesaria) {
            perder();
        } else {
            J::EpisodioTerminado = J::Episodio;
            J::NivelTerminado = J::Nivel;
            // There are five levels per episode. Example: episode 3, level 4 becomes episode 4,
            // level 0, which shows the level-finished screen. After episode 14, level 4, the
            // episode becomes 15 and the game-finished screen follows.
            J::Nivel = static_cast<int16_t>(J::Nivel + 1);
            if (J::Nivel > 4) {
                J::Nivel = 0;
                J::Episodio = static_cast<int16_t>(J::Episodio + 1);
            }
            if (J::Episodio > 14) {
                J::EstadoFinNivel = EST_FINAL_JUEGO;
                // The new game-finished screen must offer this score to the table once.
                mEstFinalJuego::PuntuacionRegistrada = false;
            } else {
                J::EstadoFinNivel = EST_FINAL_NIVEL;
            }
            mKRSE::CambiarEstado(J::EstadoFinNivel, 75);
        }
    }
    // The level is lost early when even all remaining water plus a margin of 10 cannot reach the
    // need. Example: need 40, gained 20, possible 9, so 20 > 19 and the level is lost.
    if (mKRSE::CuentaCambio == -1 &&
        static_cast<int32_t>(necesaria) - J::AguaConseguida > static_cast<int32_t>(J::AguaPosible) + 10) {
        perder();
    }
}

// Type 1 slows the game for 500 steps. Type 2 turns every fairy in the lines white; queued fairies
// keep their colours. Types 11, 12 and 13 pay 1000, 5000 and 10000 times (Dificultad + 1), so
// 3000, 15000 and 30000 at Dificultad 2.
void AplicarBonus(int16_t tipo) {
    const int32_t d = J::Dificultad + 1;
    int32_t premio = 0;
    switch (tipo) {
        case 1: J::TiempoLento = 500; break;
        case 2:
            for (auto& lado : J::Hadas)
                for (auto& camino : lado)
                    for (auto& h : camino) h.Color = -1;
            break;
        case 11: premio = d * 1000; break;
        case 12: premio = d * 5000; break;
        case 13: premio = d * 10000; break;
        default: break;
    }
    if (premio != 0) {
        J::Diamantes = Sumar32(J::Diamantes, premio);
        XV::PuntosBonus = Sumar32(XV::PuntosBonus, premio);
    }
}

void PasoEstrellaYTemporizadores() {
    if (J::OlaActual < 0 || J::OlaActual > 9) return;
    tOla& ola = N::Nivel.matOlas[J::OlaActual];
    // Pairs made in the current wave: the level total minus the pairs of all earlier waves.
    J::ParejasHechasOla = static_cast<int16_t>(J::ParejasHechas - ParejasHastaOla(J::OlaActual - 1));
    for (int32_t b = 0; b <= 4; ++b) {
        // A threshold reached while no star is showing (TiempoEstrella -1) brings out the star of
        // that bonus slot.
        if (ola.matBonus_numparejashechas[b] == J::ParejasHechasOla && J::TiempoEstrella == -1) {
            J::TiempoEstrella = 0;
            J::EstrellaBonus = static_cast<int16_t>(b);
            J::EstrellaTipoBonus = ola.matBonus_tipobonus[b];
            Sonar(J::SonidoBonusOut, 95);
        }
    }
    if (J::TiempoEstrella >= 0) {
        J::TiempoEstrella = static_cast<int16_t>(J::TiempoEstrella + 1);
        // The star lives 500 steps: 0..100 fading in, 101..400 steady and clickable, and past 400
        // fading out. At 500 it is gone.
        if (J::TiempoEstrella >= 500) J::TiempoEstrella = -1;
    }
    // The star can be clicked in the 50×50 square at x 375..425 at the top, during steps 0..400.
    if (mKRUT::PuntoEnRectangulo(static_cast<float>(mKRSE::RatonX()), static_cast<float>(mKRSE::RatonY()), 375, 0, 50,
                                 50) != 0 &&
        Disparada(ACCION_IZQUIERDO) && J::TiempoEstrella >= 0 && J::TiempoEstrella <= 400) {
        // A click jumps straight to the fade-out. Writing -1 into the level's threshold keeps the
        // same bonus from coming out again for the level data in memory.
        J::TiempoEstrella = 401;
        Sonar(J::SonidoBonusGot, 95);
        J::MensajeBonusActivo = VERDADERO;
        J::TiempoMensajeBonus = 200;
        J::TipoMensajeBonus = J::EstrellaTipoBonus;
        ola.matBonus_numparejashechas[std::clamp<int32_t>(J::EstrellaBonus, 0, 4)] = -1;
        AplicarBonus(J::EstrellaTipoBonus);
    }
    if (J::TiempoLento > 0) {
        --J::TiempoLento;
        // The slow factor is 0.2 while the countdown runs; TiempoLento rests at -1 when no
        // slow-down is active.
        J::FactorLento = 0.2f;
    } else {
        J::FactorLento = 1.0f;
        J::TiempoLento = -1;
    }
    if (J::MensajeBonusActivo == VERDADERO) {
        // The banner lasts 200 steps, and DibujarMensajeBonus slides it in and out from this
        // count.
        --J::TiempoMensajeBonus;
        if (J::TiempoMensajeBonus <= 0) {
            J::TiempoMensajeBonus = -1;
            J::MensajeBonusActivo = FALSO;
        }
    }
}

void PasoMarcador() {
    const int64_t dif = static_cast<int64_t>(J::Diamantes) - J::DiamantesMostrados;
    const int64_t d = dif < 0 ? -dif : dif;
    // The step size grows with the gap: 10 up to 500, 100 up to 5000, 2000 beyond. Example: shown
    // 0 and score 8000 gives 2000; from 4000 the gap of 4000 gives steps of 100.
    const int64_t paso = d <= 500 ? 10 : (d <= 5000 ? 100 : 2000);
    int64_t mostrado = J::DiamantesMostrados;
    if (mostrado < J::Diamantes)
        mostrado += paso;
    else if (mostrado > J::Diamantes)
        mostrado -= paso;
    const int64_t resto = static_cast<int64_t>(J::Diamantes) - mostrado;
    // A remaining gap smaller than the step snaps straight to the score, so the roll never
    // overshoots.
    if ((resto < 0 ? -resto : resto) < paso) mostrado = J::Diamantes;
    J::DiamantesMostrados = static_cast<int32_t>(mostrado);
    if (J::Diamantes < 0) J::Diamantes = 0;
    if (J::DiamantesMostrados < 0) J::DiamantesMostrados = 0;
}

}  // namespace

void Procesar() {
    // 1. Every entry: the menu music goes on, speed mode off, the pointer to the centre.
    if (mKRSE::FramesEnEstado == 0) {
        XF::ReproducirMusica(J::RutaMusicaGUI + "Main.vkm", 1, 0, 100, 0, 100, VERDADERO);
        J::TurboActivo = FALSO;
        mKRIN::PonerRaton(400, 300, FALSO);
        mKRSE::FramesEnEstado = 1;
    }
    // 2. A window that is not active pauses the game.
    if (mKRSE::AppActiva == 0) mKRSE::CambiarEstado(EST_JUEGO_PAUSADO, 0);
    // 3.
    if (mKRSE::AppActiva != 0) ActualizarBotones();
    // 4. Esc opens the in-game menu.
    if (Disparada(ACCION_ESC)) mKRSE::CambiarEstado(EST_MENU_MINI, 0);
    // 5. Speed mode while Space, the middle button or Ctrl is held.
    if (Disparada(ACCION_ESPACIO) || Disparada(ACCION_CONTROL)) {
        // Speed mode moves fairies ten times faster. The accumulator gains (Dificultad + 1) × 0.1
        // per held step, so at Dificultad 0 a reward comes about every ten steps.
        J::FactorTurbo = 10.0f;
        J::AcumuladorTurbo =
            static_cast<float>(static_cast<double>(J::AcumuladorTurbo) + (J::Dificultad + 1) * 0.1);
        J::TurboActivo = VERDADERO;
    } else {
        J::FactorTurbo = 1.0f;
        J::TurboActivo = FALSO;
    }
    // 6. Its reward, at most once per step.
    if (J::AcumuladorTurbo >= 1.0f) {
        J::AcumuladorTurbo = static_cast<float>(static_cast<double>(J::AcumuladorTurbo) - 1.0);
        // Each reward is (Dificultad + 1) × 10 diamonds, and it counts in XV::PuntosTurbo too.
        const int32_t premio = (J::Dificultad + 1) * 10;
        J::Diamantes = Sumar32(J::Diamantes, premio);
        XV::PuntosTurbo = Sumar32(XV::PuntosTurbo, premio);
    }
    // 7. The fairies.
    ActualizarJuego();
    // 8. Wave advance.
    if (J::OlaActual <= 9 && J::ParejasHechas >= ParejasHastaOla(J::OlaActual))
        J::OlaActual = static_cast<int16_t>(J::OlaActual + 1);
    // 9. End of the level.
    if (mKRSE::CuentaCambio == -1) JuzgarFinDeNivel();
    // 10. Bonus star, slow-down, banner.
    PasoEstrellaYTemporizadores();
    // 11. The shown score rolls towards the score.
    PasoMarcador();
    // 12.
    XV::Segundos = Sumar32(XV::Segundos, 1);
    // 13. The buttons.
    if (mKRSE::CuentaCambio == -1) {
        if (J::BotonesJugando[0].Pulsado == VERDADERO) mKRSE::CambiarEstado(EST_MENU_MINI, 20);
        if (J::BotonesJugando[1].Pulsado == VERDADERO) {
            // EST_JUGANDO makes the notice's OK open the quit question. At episode 0, level 0 the
            // notice is skipped and the quit question comes directly. No progress is written here.
            J::EstadoRetorno = EST_JUGANDO;
            if (J::Episodio == 0 && J::Nivel == 0)
                mKRSE::CambiarEstado(EST_SALIR, 20);
            else
                mKRSE::CambiarEstado(EST_JUEGO_GUARDADO, 20);
        }
    }
}

namespace {

// Colours are R + 256 G + 65536 B, so these are pure red and pure blue.
constexpr int32_t ROJO = 255;
constexpr int32_t AZUL = 65536 * 255;

// The playing screen's images drawn whole, at scale 1.
void Pintar(tImagen& img, int32_t x, int32_t y, float alfa = 1.0f) {
    mKRIM::DibujarImagen(mKRSE::BackBuffer, x, y, RECT{}, img, 1.0f, 1.0f, alfa);
}
void PintarParte(tImagen& img, int32_t x, int32_t y, const RECT& r) {
    mKRIM::DibujarImagen(mKRSE::BackBuffer, x, y, r, img, 1.0f, 1.0f, 1.0f);
}
void Texto(const std::string& t, int32_t x, int32_t y, int32_t espaciado, int16_t alH, int16_t alV) {
    mKRIM::DibujarTextoConFuente(mKRSE::BackBuffer, t, x, y, SFs::FuentePrincipal, espaciado, 1.0f, 1.0f, alH, alV,
                                 1.0f);
}

// Zero-padded to the given width, so Ceros(4200, 10) gives "0000004200". Longer values are not
// cut.
std::string Ceros(int64_t v, int digitos) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%0*lld", digitos, static_cast<long long>(v));
    return buf;
}

// Body image of a fairy: the set by face, element (side, colour + 1). Nullptr: no body.
tImagen* Cuerpo(int32_t lado, const tHada& f) {
    // The face picks the set. The colour index is shifted by one, so white (-1) uses element 0.
    // Any other face value draws no body.
    std::array<std::array<tImagen, 8>, 2>* set = nullptr;
    if (f.Cara == 0) set = &SFs::Fairy;
    else if (f.Cara == 1) set = &SFs::FairyHappy;
    else if (f.Cara == -1) set = &SFs::FairySad;
    if (!set) return nullptr;
    const int32_t i = std::clamp<int32_t>(f.Color + 1, 0, 7);
    return &(*set)[lado][i];
}

// Example: with ancho 5 the image shows on steps 0-4, 10-14, 20-24, 30-34 and 40-44, and never
// from 50 on.
bool EnFaseVisible(int32_t e, int32_t ancho) {
    // Blink phases of `ancho` steps on, `ancho` off, five times from 0.
    return e >= 0 && e < 10 * ancho && (e / ancho) % 2 == 0;
}

void DibujarDecorados(int32_t capa) {
    const tNivel& L = N::Nivel;
    for (int32_t k = 0; k <= 9; ++k) {
        // Entries whose file id is outside 0..199 are empty and are skipped.
        const int32_t id = L.matDecoradoMovil_ArchivoID[capa][k];
        if (id < 0 || id > 199) continue;
        Pintar(SFs::BGObjects[id], L.matDecoradoMovil_X[capa][k], L.matDecoradoMovil_Y[capa][k]);
    }
}

void DibujarHada(int32_t lado, int32_t c, int32_t h) {
    const tHada& f = J::Hadas[lado][c][h];
    const int32_t x = vb::CLng(f.X);
    const int32_t y = vb::CLng(f.Y);
    const bool depuracion = J::MostrarDepuracion != 0;
    // An inactive slot is drawn only as debug text.
    if (f.Activa != VERDADERO) {
        if (depuracion) {
            int32_t tx = x, ty = y;
            mKRIM::DibujarTextoConFuente(mKRSE::BackBuffer, "Fantasma", tx, ty, SFs::FuentePrincipal, 0, 1.0f, 1.0f,
                                         -1, -1, 1.0f);
        }
        return;
    }
    tImagen* cuerpo = Cuerpo(lado, f);
    const bool princesa = f.Princesa == 1;
    if (f.Estado == -1) {
        // With MuestraPareja set, a left fairy is highlighted along with the right fairy in the
        // same path and slot. This shows which pair the pointer's fairy will meet.
        const bool resaltar = (lado == 0) ? (J::MuestraPareja != 0 && J::Hadas[1][c][h].Resaltada != 0)
                                          : (f.Resaltada != 0);
        if (resaltar) {
            Pintar(SFs::FairySelected[lado], x, y);
            if (princesa) Pintar(SFs::CrownSelected[lado], x, y - 74);
        }
        if (cuerpo) Pintar(*cuerpo, x, y);
        if (princesa) Pintar(SFs::Crown[lado], x, y - 74);
    } else {
        const int32_t e = f.Estado;
        if (J::EfectosActivos != 0) {
            // With effects on, a leaving fairy rises and fades as Estado counts down. At e 50 it
            // is at y with alpha 1; at e 25 it is at y - 25 with alpha 0.5.
            const float alfa = static_cast<float>(e) / 50.0f;
            if (cuerpo) Pintar(*cuerpo, x, y - 50 + e, alfa);
            if (princesa) Pintar(SFs::Crown[lado], x, y - 124 + e, alfa);
        } else if (EnFaseVisible(e, 5)) {
            if (cuerpo) Pintar(*cuerpo, x, y - 50 + e);
            if (princesa) Pintar(SFs::Crown[lado], x, y - 124 + e);
        }
        if (f.Cara == 1) {
            const int32_t premio = (f.Princesa + 1) * 100 * (J::Dificultad + 1);
            // The prize uses the same formula as PuntosDe and rises from y - 65 to y - 90 as
            // Estado falls from 50 to 0.
            Texto(std::to_string(premio), x, vb::CLng((y - 90) + e / 2.0), 2, 0, 0);
        }
    }
    if (depuracion) {
        int32_t tx = x, ty = y;
        mKRIM::DibujarTextoConFuente(mKRSE::BackBuffer, std::to_string(f.Color), tx, ty, SFs::FuentePrincipal, 0, 1.0f,
                                     1.0f, -1, -1, 1.0f);
    }
}

// The types are those of AplicarBonus; any other type shows no star.
tImagen* ImagenEstrella(int16_t tipo) {
    switch (tipo) {
        case 1: return &SFs::BonusStarSlow;
        case 2: return &SFs::BonusStarWhite;
        case 11: return &SFs::BonusStarDiamond1;
        case 12: return &SFs::BonusStarDiamond2;
        case 13: return &SFs::BonusStarDiamond3;
        default: return nullptr;
    }
}

void DibujarEstrella() {
    tImagen* img = ImagenEstrella(J::EstrellaTipoBonus);
    const int32_t t = J::TiempoEstrella;
    if (!img || t < 0 || t > 500) return;
    const bool efectos = J::EfectosActivos != 0;
    if (t <= 100) {
        if (efectos) Pintar(*img, 400, 25, static_cast<float>(t) / 100.0f);
        else if (EnFaseVisible(t, 10)) Pintar(*img, 400, 25);
    } else if (t <= 400) {
        Pintar(*img, 400, 25);
    } else {
        if (efectos) {
            // The fade-out runs from alpha 1 at step 401 down toward 0 at step 500. Without
            // effects the star blinks in ten-step phases instead.
            Pintar(*img, 400, 25, 1.0f - static_cast<float>(t - 401) / 100.0f);
        } else if ((t >= 410 && t <= 419) || (t >= 430 && t <= 439) || (t >= 450 && t <= 459) ||
                   (t >= 470 && t <= 479) || (t >= 490 && t <= 500)) {
            Pintar(*img, 400, 25);
        }
    }
}

void DibujarDepuracion() {
    const tNivel& L = N::Nivel;
    for (int32_t c = 0; c <= 3; ++c) {
        const tCamino& cam = L.matCaminos[c];
        // Each path is drawn as three segments through its four vertices, with a red tick at its
        // meeting point.
        for (int32_t v = 0; v <= 2; ++v)
            mKRIM::DibujarPrimitiva(mKRSE::BackBuffer, 2, cam.matVertices[v].X, cam.matVertices[v].Y,
                                    cam.matVertices[v + 1].X, cam.matVertices[v + 1].Y, 0, 0, VERDADERO, 1, 0, FALSO, 0);
        const int32_t p = cam.PuntoEncuentroX;
        const int32_t yp = cam.matYPorX[std::clamp<int32_t>(p + 100, 0, 999)];
        mKRIM::DibujarPrimitiva(mKRSE::BackBuffer, 2, p, yp - 20, p - 1, yp + 20, 0, 0, VERDADERO, 3, ROJO, FALSO, 0);
    }
    mKRIM::DibujarTextoGDI("Agua conseguida: " + std::to_string(J::AguaConseguida), 10, 450, AZUL);
    mKRIM::DibujarTextoGDI("Agua necesaria: " + std::to_string(L.UnidadesAguaLlenarBotella), 10, 470, AZUL);
    mKRIM::DibujarTextoGDI("Agua posible a\xFAn: " + std::to_string(J::AguaPosible), 10, 490, AZUL);
    mKRIM::DibujarTextoGDI("Ola:" + std::to_string(J::OlaActual) +
                               " NumParHadasEmparejadasEnElNivel:" + std::to_string(J::ParejasHechas) +
                               " Para cambiar:" + std::to_string(ParejasParaCambiarOla()),
                           10, 430, AZUL);
    mKRIM::DibujarTextoGDI("EstJugando", 400, 10, ROJO);
}

}  // namespace

void DibujarHadas() {
    // Layer 0 lies behind everything. Layer c + 1 is drawn after path c, so scenery can cover the
    // paths above it.
    DibujarDecorados(0);
    for (int32_t c = 0; c <= 3; ++c) {
        for (int32_t lado = 0; lado <= 1; ++lado)
            for (int32_t h = 0; h <= 4; ++h) DibujarHada(lado, c, h);
        DibujarDecorados(c + 1);
    }
}

void DibujarMensajeBonus() {
    std::string texto;
    const int32_t d = J::Dificultad + 1;
    switch (J::TipoMensajeBonus) {
        case 1: texto = "BONUS! EVERYTHING SLOWS DOWN FOR A WHILE!"; break;
        case 2: texto = "BONUS! EVERY FAIRY ON SCREEN GETS WHITE!"; break;
        case 11: texto = "BONUS! YOU GET " + std::to_string(d * 1000) + " EXTRA GOLDEN DIAMONDS!"; break;
        case 12: texto = "BONUS! YOU GET " + std::to_string(d * 5000) + " EXTRA GOLDEN DIAMONDS!"; break;
        case 13: texto = "BONUS! YOU GET " + std::to_string(d * 10000) + " EXTRA GOLDEN DIAMONDS!"; break;
        default: break;
    }
    const int32_t t = J::TiempoMensajeBonus;
    int32_t y;
    // The count falls from 200, so the banner slides down from y 0 to 20, holds there from 160 to
    // 41, then slides back to 0. At count 0 or -1 it is not drawn.
    if (t >= 161 && t <= 200) y = 20 - (t - 160) / 2;
    else if (t >= 41 && t <= 160) y = 20;
    else if (t >= 1 && t <= 40) y = t / 2;
    else return;
    Pintar(SFs::BandaMensajeBonus, 400, y);
    Texto(texto, 400, y + 4, 2, 0, -1);
}

void DibujarMarcador() {
    const tNivel& L = N::Nivel;
    Pintar(SFs::GameGUI_BarUp, 0, 0);
    Pintar(SFs::GameGUI_Back, 0, 520);
    Texto(MarcoPantalla::SinBlancos(L.NombreNivel), 400, 537, 1, 0, 0);
    // The lit score background shows while the shown score is still rolling toward the real one.
    Pintar(J::Diamantes == J::DiamantesMostrados ? SFs::GameGUI_ScoreBackOff : SFs::GameGUI_ScoreBackOn, 540, 555);
    Texto(Ceros(J::DiamantesMostrados, 10), 615, 580, 2, 0, -1);
    if (J::MostrarDepuracion != 0) Texto(Ceros(J::Diamantes, 10), 620, 540, 2, 0, -1);
    // Colours in play: the first NumColorMax + 1 cells lit.
    const int32_t k = std::clamp<int32_t>(L.NumColorMax, 0, 6);
    if (k == 6) {
        Pintar(SFs::GameGUI_RainbowOn, 110, 555);
    } else {
        // Each colour cell is 21 px wide. Example: NumColorMax 2 lights (2 + 1) × 21 + 3 = 66 px
        // and leaves the rest of the 150 px strip unlit.
        const int32_t w = (k + 1) * 21 + 3;
        PintarParte(SFs::GameGUI_RainbowOn, 110, 555, RECT{0, 0, w, 40});
        PintarParte(SFs::GameGUI_RainbowOff, 110, 555, RECT{w, 0, 150, 40});
    }
    // The water bottle, lit up to the share of the need gathered.
    const int32_t W = J::AguaConseguida;
    const int32_t Nn = L.UnidadesAguaLlenarBotella;
    Pintar(SFs::GameGUI_MagicWaterOn, 290, 555);
    if (W <= 0) {
        Pintar(SFs::GameGUI_MagicWaterOff, 290, 555);
    } else if (W >= Nn) {
        Pintar(SFs::GameGUI_MagicWaterOn, 290, 555);
    } else {
        // The bottle is 220 px wide. Example: 10 of 40 units lights 55 px.
        const int32_t cf = vb::CLng(static_cast<double>(W) / Nn * 220.0);
        PintarParte(SFs::GameGUI_MagicWaterOn, 290, 555, RECT{0, 0, cf, 40});
        PintarParte(SFs::GameGUI_MagicWaterOff, 290, 555, RECT{cf, 0, 220, 40});
    }
}

void DibujarInterfaz() {
    DibujarMarcador();
    // The white marks at the water's edge in the bottle.
    const int32_t W = J::AguaConseguida;
    const int32_t Nn = N::Nivel.UnidadesAguaLlenarBotella;
    if (W <= 0) {
        PintarParte(SFs::LineaBlanca, 292, 576, RECT{0, 0, 1, 16});
        Pintar(SFs::LineaBlanca, 293, 576);
        Pintar(SFs::LineaBlanca, 294, 576);
    } else if (W >= Nn) {
        PintarParte(SFs::LineaBlanca, 507, 576, RECT{0, 0, 1, 16});
        Pintar(SFs::LineaBlanca, 506, 576);
        Pintar(SFs::LineaBlanca, 505, 576);
    } else {
        // The 3 px mark sits at the water's edge but stays inside x 293..506, so it never crosses
        // the bottle's frame.
        const double f = static_cast<double>(W) / Nn * 220.0;
        const double p = f + 290.0;
        if (p < 293) {
            for (int32_t x : {293, 294, 295}) Pintar(SFs::LineaBlanca, x, 576);
        } else if (p > 506) {
            for (int32_t x : {506, 505, 504}) Pintar(SFs::LineaBlanca, x, 576);
        } else {
            for (int32_t x : {vb::CLng(f + 290), vb::CLng(f + 289), vb::CLng(f + 291)}) Pintar(SFs::LineaBlanca, x, 576);
        }
    }
    // The goal, with its sound once per level.
    if (W >= Nn) {
        Pintar(SFs::GameGUI_GoalCompleted, 290, 555);
        // The goal sound plays only while ObjetivoCumplido is 0, so it sounds once until that flag
        // is cleared.
        if (J::ObjetivoCumplido == 0) {
            Sonar(J::SonidoObjetivo, 95);
            J::ObjetivoCumplido = VERDADERO;
        }
    }
}

void Dibujar() {
    Pintar(SFs::FondoNivel, 0, 0);
    DibujarHadas();
    DibujarMensajeBonus();
    DibujarInterfaz();
    // The clock shows only in video modes 3 and 4. Without a clock service, the zeroed time reads
    // 00:00.
    if (mKRSE::ModoVideo == 3 || mKRSE::ModoVideo == 4) {
        XF::DibujarPanel(mKRSE::BackBuffer, 20, -20, 140, 40, 0, 0, 0, 0, 1, 0);
        plat::FechaHora ahora{};
        if (plat::S().reloj) ahora = plat::S().reloj->LocalNow();
        Texto("It's " + Ceros(ahora.Hora, 2) + ":" + Ceros(ahora.Minuto, 2), 30, 4, 2, -1, -1);
    }
    DibujarBotones();
    DibujarEstrella();
    if (J::MostrarDepuracion != 0) DibujarDepuracion();
}

// The playing screen draws its buttons from prototype 1; Procesar reads buttons 0 and 1 by index.
void ActualizarBotones() { XF::ActualizarBotonesDe(J::BotonesJugando, SPs::Prototipos[1]); }
void DibujarBotones() { XF::DibujarBotonesDe(J::BotonesJugando, SPs::Prototipos[1]); }

void Reiniciar() {}

}  // namespace mEstJugando
