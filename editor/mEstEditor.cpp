#include "editor/mEstEditor.h"

#include "framework/N.h"
#include "framework/XF.h"

namespace mEstEditor {

void CalcularDatosDerivados() {
    tNivel& n = N::Nivel;
    for (int16_t c = 0; c < 4; ++c) XF::CalcularCamino(n.matCaminos[c].matVertices, c);
    for (int c = 0; c < 4; ++c) {
        int32_t p = n.matCaminos[c].PuntoEncuentroX;
        for (int l = 0; l < 2; ++l)
            for (int k = 0; k < 20; ++k) {
                int32_t x = (l == 0) ? p - 14 - 50 * (k + 1) : p + 14 + 50 * k;
                n.matBaldosas_X[c][l][k] = static_cast<int16_t>(x);
                x = n.matBaldosas_X[c][l][k];
                if (x + 25 >= -100 && x + 25 <= 899)
                    n.matBaldosas_Y[c][l][k] = static_cast<int16_t>(n.matCaminos[c].matYPorX[x + 125] - 20);
            }
    }
}

}  // namespace mEstEditor
