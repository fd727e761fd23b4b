#include "tests/fakes/HeadlessHost.h"

#include "platform/Plataforma.h"

namespace fakes {

void InstalarHeadless() {
    plat::S() = plat::Servicios{};
}

}  // namespace fakes
