// The clock, the shell and the single-copy lock of the real platform.
#pragma once

#include "platform/Clock.h"
#include "platform/Shell.h"
#include "platform/SingleInstance.h"

namespace platsdl {

class RelojSDL : public plat::Clock {
public:
    uint32_t TickMs() override;
    float SecondsSinceMidnight() override;
    plat::FechaHora LocalNow() override;
    void Dormir(uint32_t ms) override;
};

// Opens addresses and folders with xdg-open, without waiting for it.
class ShellReal : public plat::Shell {
public:
    bool Abrir(const std::string& destino) override;
};

// An exclusive flock on the program folder itself: it is always there and nothing is
// created for the lock, so a missing or read-only save folder never stops it. The
// kernel drops the lock when the process ends, so a copy that was killed never
// blocks the next start.
class InstanciaReal : public plat::SingleInstance {
public:
    ~InstanciaReal() override;
    bool OtraCopiaEnMarcha() override;

private:
    int fd_ = -1;
    bool consultado_ = false;
    bool otra_ = false;
};

}  // namespace platsdl
