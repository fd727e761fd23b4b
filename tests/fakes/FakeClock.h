// A clock that only moves when a test moves it.
#pragma once

#include "platform/Clock.h"

namespace fakes {

class FakeClock : public plat::Clock {
public:
    uint32_t TickMs() override { return tick_; }
    float SecondsSinceMidnight() override { return segundos_; }
    plat::FechaHora LocalNow() override { return ahora_; }
    // Sleeping moves the clock forward by the time slept.
    void Dormir(uint32_t ms) override { Avanzar(ms); }

    // Sets the tick count (wrapping values are welcome).
    void FijarTick(uint32_t ms) { tick_ = ms; }
    // Moves the tick count and the time of day forward (the time of day wraps at midnight).
    void Avanzar(uint32_t ms);
    void FijarSegundos(float s) { segundos_ = s; }
    void FijarFechaHora(const plat::FechaHora& f) { ahora_ = f; }
    // Back to tick 0, midnight, 1 January 2000.
    void Reiniciar();

private:
    uint32_t tick_ = 0;
    float segundos_ = 0;
    plat::FechaHora ahora_;
};

}  // namespace fakes
