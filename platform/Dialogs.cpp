/*
 * Wraps the two modal boxes so that each one, once answered, runs the after-box hook before its
 * answer reaches the caller. A derived class supplies only the boxes themselves, through Mensaje
 * and Entrada.
 */
#include "platform/Dialogs.h"

#include "platform/Plataforma.h"

namespace plat {

namespace {
// The hook is optional: with none set, closing a box has no further effect.
void TrasCaja() {
    if (S().trasCaja) S().trasCaja();
}
}  // namespace

RespuestaMensaje Dialogs::MsgBox(const std::string& texto, BotonesMensaje botones, IconoMensaje icono,
                                 const std::string& titulo) {
    // The answer is held until the hook has run, so the caller acts on keyboard and mouse state
    // read afresh.
    const RespuestaMensaje r = Mensaje(texto, botones, icono, titulo);
    TrasCaja();
    return r;
}

std::optional<std::string> Dialogs::InputBox(const std::string& prompt, const std::string& titulo,
                                             const std::string& porDefecto) {
    std::optional<std::string> r = Entrada(prompt, titulo, porDefecto);
    TrasCaja();
    return r;
}

}  // namespace plat
