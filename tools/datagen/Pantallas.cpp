#include "Generadores.h"

namespace dg {

void GenerarPantallas(Datos&) {}

}  // namespace dg
