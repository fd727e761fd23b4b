#include "platform/sdl/RealesSDL.h"

#include <SDL.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

#include "platform/Files.h"

extern char** environ;

namespace platsdl {

uint32_t RelojSDL::TickMs() { return SDL_GetTicks(); }

float RelojSDL::SecondsSinceMidnight() {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    time_t t = ts.tv_sec;
    tm local{};
    localtime_r(&t, &local);
    double s = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + ts.tv_nsec / 1e9;
    return static_cast<float>(s);
}

plat::FechaHora RelojSDL::LocalNow() {
    time_t t = time(nullptr);
    tm local{};
    localtime_r(&t, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

void RelojSDL::Dormir(uint32_t ms) { SDL_Delay(ms); }

bool ShellReal::Abrir(const std::string& destino) {
    // A shell that starts xdg-open in the background and ends at once: it is reaped
    // here, and xdg-open itself is adopted by the system.
    std::string ruta = destino.find("://") == std::string::npos ? plat::RutaNativa(destino) : destino;
    const char* argv[] = {"sh", "-c", "xdg-open \"$1\" >/dev/null 2>&1 &", "sh", ruta.c_str(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "sh", nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0) return false;
    int estado = 0;
    while (waitpid(pid, &estado, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(estado) && WEXITSTATUS(estado) == 0;
}

InstanciaReal::~InstanciaReal() {
    if (fd_ >= 0) close(fd_);
}

bool InstanciaReal::OtraCopiaEnMarcha() {
    if (consultado_) return otra_;
    consultado_ = true;
    // The program folder itself is locked: it is always there, and locking it creates
    // nothing, so the lock neither waits for the save folder nor fails when the save
    // folder is read-only. Close-on-exec: programs the game starts (a browser) must
    // not inherit the lock.
    const std::string ruta = plat::RutaNativa(plat::CarpetaPrograma());
    fd_ = open(ruta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) return otra_ = false;  // no folder to lock: never refuse to start
    if (flock(fd_, LOCK_EX | LOCK_NB) == 0) return otra_ = false;
    otra_ = (errno == EWOULDBLOCK);
    close(fd_);
    fd_ = -1;
    return otra_;
}

}  // namespace platsdl
