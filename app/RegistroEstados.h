// The state table: every state code of the game and the two procedures of its
// module that the engine's dispatchers call.
#pragma once

#include <cstdint>

namespace RegistroEstados {

struct tEstado {
    int32_t Codigo;
    const char* Nombre;         // the module's name, for the debug tools
    void (*Procesar)();         // one logic step
    void (*Dibujar)();          // draws the state into the back buffer
};

// The entry of a state code, or nullptr for a code that is not in the table.
const tEstado* Buscar(int32_t codigo);

// Every entry, in ascending code order.
const tEstado* Tabla();
int32_t NumEstados();

}  // namespace RegistroEstados
