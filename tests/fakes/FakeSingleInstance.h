// "Is another copy running?" as a test decides.
#pragma once

#include "platform/SingleInstance.h"

namespace fakes {

class FakeSingleInstance : public plat::SingleInstance {
public:
    bool OtraCopiaEnMarcha() override {
        ++consultas_;
        return otra_;
    }
    void FijarOtraCopia(bool otra) { otra_ = otra; }
    int Consultas() const { return consultas_; }
    void Reiniciar() { otra_ = false; consultas_ = 0; }

private:
    bool otra_ = false;
    int consultas_ = 0;
};

}  // namespace fakes
