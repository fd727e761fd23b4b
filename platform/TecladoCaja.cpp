/*
 * Keyboard rules for message boxes. TecladoCaja tracks the focused button and turns each key into
 * a chosen button index or NINGUNO. TeclasRetenidas remembers keys already down when the box
 * opened, so that their press or release is not counted. The free functions map a BotonesMensaje
 * to button labels, to its keyboard and from a chosen index to the answer.
 */
#include "platform/TecladoCaja.h"

#include <algorithm>

namespace plat {

namespace {
// An index outside the buttons means no button. For example, cancelar 2 with 2 buttons gives
// NINGUNO.
int Boton(int b, int botones) { return b >= 0 && b < botones ? b : TecladoCaja::NINGUNO; }
}  // namespace

// At least one button keeps the modulo steps below from dividing by zero. A default of 5 with 2
// buttons focuses button 1.
TecladoCaja::TecladoCaja(int botones, int porDefecto, int cancelar, int si, int no)
    : botones_(std::max(1, botones)),
      foco_(std::clamp(porDefecto, 0, botones_ - 1)),
      cancelar_(Boton(cancelar, botones_)),
      si_(Boton(si, botones_)),
      no_(Boton(no, botones_)) {}

int TecladoCaja::Pulsar(Tecla t) {
    switch (t) {
        case Tecla::Tab:
        case Tecla::Derecha:
        case Tecla::Abajo:
            foco_ = (foco_ + 1) % botones_;
            return NINGUNO;
        case Tecla::TabAtras:
        case Tecla::Izquierda:
        case Tecla::Arriba:
            // Adding botones_ keeps the value non-negative: focus 0 of 2 gives (0 + 2 - 1) % 2 =
            // 1.
            foco_ = (foco_ + botones_ - 1) % botones_;
            return NINGUNO;
        case Tecla::Enter:
        case Tecla::Espacio:
            return foco_;
        case Tecla::Escape:
        case Tecla::Cierre:
            return cancelar_;
        case Tecla::Si: return si_;
        case Tecla::No: return no_;
    }
    // Reached only for a value outside the listed keys.
    return NINGUNO;
}

TeclasRetenidas::TeclasRetenidas(std::vector<int> abajo) : retenidas_(std::move(abajo)) {}

bool TeclasRetenidas::Retenida(int tecla) const {
    return std::find(retenidas_.begin(), retenidas_.end(), tecla) != retenidas_.end();
}

bool TeclasRetenidas::Pulsar(int tecla) {
    ultimaContada_ = !Retenida(tecla);
    return ultimaContada_;
}

// Removes every copy of the key and returns true only when the key was not held.
bool TeclasRetenidas::Soltar(int tecla) {
    const auto fin = std::remove(retenidas_.begin(), retenidas_.end(), tecla);
    const bool retenida = fin != retenidas_.end();
    retenidas_.erase(fin, retenidas_.end());
    return !retenida;
}

// Drops held keys that the callback no longer reports as down.
void TeclasRetenidas::Quedan(const std::function<bool(int)>& abajo) {
    retenidas_.erase(std::remove_if(retenidas_.begin(), retenidas_.end(), [&](int t) { return !abajo(t); }),
                     retenidas_.end());
}

std::vector<std::string> BotonesDe(BotonesMensaje botones) {
    if (botones == BotonesMensaje::Aceptar) return {"OK"};
    return {"Yes", "No"};
}

TecladoCaja TecladoDe(BotonesMensaje botones) {
    switch (botones) {
        case BotonesMensaje::Aceptar: return TecladoCaja(1, 0, 0);
        // Escape and closing choose No (button 1).
        case BotonesMensaje::SiNo: return TecladoCaja(2, 0, 1, 0, 1);
        case BotonesMensaje::SiNoObligatorio: break;
    }
    // SiNoObligatorio has no cancel button, so Escape and closing choose nothing.
    return TecladoCaja(2, 0, TecladoCaja::NINGUNO, 0, 1);
}

RespuestaMensaje RespuestaDe(BotonesMensaje botones, int boton) {
    if (botones == BotonesMensaje::Aceptar) return RespuestaMensaje::Aceptar;
    // Button 0 is Yes; any other index gives No.
    return boton == 0 ? RespuestaMensaje::Si : RespuestaMensaje::No;
}

}  // namespace plat
