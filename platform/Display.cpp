#include "platform/Display.h"

#include <algorithm>

namespace plat {

void Temporizadores::Iniciar(int32_t id, uint32_t intervaloMs, uint32_t ahora) {
    Detener(id);
    lista_.push_back({id, intervaloMs == 0 ? 1u : intervaloMs, ahora});
}

void Temporizadores::Detener(int32_t id) {
    lista_.erase(std::remove_if(lista_.begin(), lista_.end(),
                                [id](const Temporizador& t) { return t.Id == id; }),
                 lista_.end());
}

bool Temporizadores::Activo(int32_t id) const {
    return std::any_of(lista_.begin(), lista_.end(), [id](const Temporizador& t) { return t.Id == id; });
}

std::vector<int32_t> Temporizadores::Vencidos(uint32_t ahora) {
    std::vector<int32_t> ids;
    for (auto& t : lista_) {
        // Unsigned difference: right across the wrap of the tick count.
        if (static_cast<uint32_t>(ahora - t.Ultimo) >= t.Intervalo) {
            ids.push_back(t.Id);
            t.Ultimo = ahora;
        }
    }
    return ids;
}

void Temporizadores::Limpiar() { lista_.clear(); }

}  // namespace plat
