#include "Generadores.h"

namespace dg {

void GenerarDecorados(Datos&) {}

}  // namespace dg
