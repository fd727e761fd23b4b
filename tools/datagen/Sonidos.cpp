#include "Generadores.h"

namespace dg {

void GenerarSonidos(Datos&) {}

}  // namespace dg
