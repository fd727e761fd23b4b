/*
 * Holds the single set of installed services, built on first use.
 */
#include "platform/Plataforma.h"

namespace plat {

Servicios& S() {
    static Servicios servicios;
    return servicios;
}

}  // namespace plat
