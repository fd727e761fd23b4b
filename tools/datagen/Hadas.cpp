#include "Generadores.h"

namespace dg {

void GenerarHadas(Datos&) {}

}  // namespace dg
