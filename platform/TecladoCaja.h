// The keyboard of a modal box's row of buttons, answered as on any desktop: the
// focus starts on the default button (the first one); Tab, Shift+Tab and the arrow
// keys move it along the row, wrapping at both ends; Enter or Space presses the
// button that has the focus; Esc and the window's close box press the box's cancel
// button. A box without a cancel button must be answered with one of its buttons:
// Esc and the close box do nothing there. A Yes/No box also answers the Y and N keys.
// The view draws the focused button as focused and reports the keys; this part
// decides what they do.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/Dialogs.h"

namespace plat {

class TecladoCaja {
public:
    // Cierre: the window's close request (its close box, Alt+F4), which answers as Esc does.
    // Si and No: the Y and N keys.
    enum class Tecla : uint8_t { Tab, TabAtras, Izquierda, Derecha, Arriba, Abajo, Enter, Espacio, Escape, Cierre, Si, No };
    static constexpr int NINGUNO = -1;

    // `botones` buttons (at least one), the focus on `porDefecto`; `cancelar` is the
    // button Esc and the close box press, or NINGUNO; `si` and `no` the buttons the Y
    // and N keys press, or NINGUNO.
    TecladoCaja(int botones, int porDefecto, int cancelar, int si = NINGUNO, int no = NINGUNO);

    int Foco() const { return foco_; }
    // A key: the button it presses, or NINGUNO (a move of the focus, or nothing).
    int Pulsar(Tecla t);
    // Whether the window may offer a close box at all.
    bool ConCierre() const { return cancelar_ != NINGUNO; }

private:
    int botones_;
    int foco_;
    int cancelar_;
    int si_, no_;
};

// The keys held down when a box opens: they answer nothing and type nothing until
// they have been let go, however the window system reports them meanwhile (as
// auto-repeats, or as a fresh press once the box has the keyboard: the window system
// forgets which keys are down when the keyboard moves to another window). Only a
// press after their release counts. Keys are numbered as the platform numbers them.
class TeclasRetenidas {
public:
    explicit TeclasRetenidas(std::vector<int> abajo = {});

    // A press that reaches the box: whether it counts.
    bool Pulsar(int tecla);
    // A release that reaches the box: whether it counts (the key's press did).
    bool Soltar(int tecla);
    // A character typed: whether it counts (the press that typed it did).
    bool Caracter() const { return ultimaContada_; }
    // What the devices hold now (`abajo` says whether they hold a key): a held key
    // they no longer hold has been let go, wherever its release went.
    void Quedan(const std::function<bool(int)>& abajo);
    bool Retenida(int tecla) const;
    // No key is held any more: nothing left to wait for.
    bool Ninguna() const { return retenidas_.empty(); }

private:
    std::vector<int> retenidas_;
    bool ultimaContada_ = true;
};

// The buttons of a message box, left to right, and how its keyboard behaves: OK
// (Esc and the close box answer OK), Yes and No (they answer No), Yes and No that
// must be chosen (they do nothing).
std::vector<std::string> BotonesDe(BotonesMensaje botones);
TecladoCaja TecladoDe(BotonesMensaje botones);
// The answer of button `boton` of a box of that kind.
RespuestaMensaje RespuestaDe(BotonesMensaje botones, int boton);

}  // namespace plat
