#include "Generadores.h"

namespace dg {

void GenerarMusica(Datos&) {}

}  // namespace dg
