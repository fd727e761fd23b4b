/*
 * Moves the fake clock forward and sets it back to zero.
 */
#include "tests/fakes/FakeClock.h"

#include <cmath>

namespace fakes {

void FakeClock::Avanzar(uint32_t ms) {
    tick_ += ms;
    // Summed in double, then wrapped below 86400 seconds.
    double s = static_cast<double>(segundos_) + ms / 1000.0;
    segundos_ = static_cast<float>(std::fmod(s, 86400.0));
}

void FakeClock::Reiniciar() {
    tick_ = 0;
    segundos_ = 0;
    ahora_ = plat::FechaHora{};
}

}  // namespace fakes
