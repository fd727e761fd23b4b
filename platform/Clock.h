// The machine's clock: the millisecond tick, the time of day and the local date.
#pragma once

#include <cstdint>

namespace plat {

// A local calendar date and time of day.
struct FechaHora {
    int32_t Anio = 2000;   // four digits
    int32_t Mes = 1;       // 1 to 12
    int32_t Dia = 1;       // 1 to 31
    int32_t Hora = 0;      // 0 to 23
    int32_t Minuto = 0;    // 0 to 59
    int32_t Segundo = 0;   // 0 to 59
};

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since an arbitrary start; 32 bits, wraps after about 49 days.
    // Differences of two readings (b - a, unsigned) stay right across the wrap.
    virtual uint32_t TickMs() = 0;
    // Seconds since local midnight, with fractions (0 <= value < 86400).
    virtual float SecondsSinceMidnight() = 0;
    // The local date and time now.
    virtual FechaHora LocalNow() = 0;
    // Waits about ms milliseconds (used only by waiting loops outside the game's
    // main loop, such as the start-up choice window; the main loop never sleeps).
    virtual void Dormir(uint32_t ms) = 0;
};

}  // namespace plat
