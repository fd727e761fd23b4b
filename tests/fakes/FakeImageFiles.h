// Image files read by the small BMP reader of the platform layer, no SDL.
#pragma once

#include <string>
#include <vector>

#include "platform/Files.h"
#include "platform/ImageFiles.h"

namespace fakes {

class FakeImageFiles : public plat::ImageFiles {
public:
    plat::SuperficiePtr Cargar(const std::string& ruta) override {
        Pedidos.push_back(ruta);
        return plat::LeerBMP(ruta);
    }
    std::vector<std::string> Pedidos;  // every path asked for
    void Reiniciar() { Pedidos.clear(); }
};

}  // namespace fakes
