// A shell that opens nothing and counts what it was asked to open.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Shell.h"

namespace fakes {

class FakeShell : public plat::Shell {
public:
    bool Abrir(const std::string& destino) override {
        abiertos_.push_back(destino);
        return true;
    }
    int32_t Aperturas() const { return static_cast<int32_t>(abiertos_.size()); }
    const std::vector<std::string>& Abiertos() const { return abiertos_; }
    void Reiniciar() { abiertos_.clear(); }

private:
    std::vector<std::string> abiertos_;
};

}  // namespace fakes
