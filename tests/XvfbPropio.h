// An X server of a test's own: Xvfb on a display it picks, named in DISPLAY, SDL's video on X.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

// The server, stopped as the handle goes; no handle when it did not start.
inline std::shared_ptr<void> XvfbPropio() {
    int tubo[2];
    if (::pipe(tubo) != 0) return nullptr;
    const pid_t xvfb = ::fork();
    if (xvfb == 0) ::_exit(::execlp("Xvfb", "Xvfb", "-displayfd", std::to_string(tubo[1]).c_str(), nullptr));
    std::shared_ptr<void> fin(reinterpret_cast<void*>(1), [xvfb](void*) { ::kill(xvfb, SIGTERM), ::waitpid(xvfb, nullptr, 0); });
    char n[16] = {};
    ::close(tubo[1]);
    const bool listo = ::read(tubo[0], n, sizeof n - 1) > 0;
    ::close(tubo[0]);
    if (!listo) return nullptr;
    ::setenv("DISPLAY", (":" + std::string(n, std::strcspn(n, "\n"))).c_str(), 1);
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    return fin;
}
