/*
 * Answers message and input boxes from the queued scripts, recording each box shown and running
 * the one-shot action registered for while a box is open, then falling back to a default reply
 * when the script is empty.
 */
#include "tests/fakes/FakeDialogs.h"

namespace fakes {

void FakeDialogs::Abierta() {
    if (!mientras_) return;
    // Moved out and cleared before the call, so the action runs once and may register another for
    // the next box.
    auto f = std::move(mientras_);
    mientras_ = nullptr;
    f();
}

plat::RespuestaMensaje FakeDialogs::Mensaje(const std::string& texto, plat::BotonesMensaje botones,
                                            plat::IconoMensaje icono, const std::string& titulo) {
    mostrados_.push_back({false, texto, titulo, "", botones, icono});
    Abierta();
    if (!respuestas_.empty()) {
        auto r = respuestas_.front();
        respuestas_.pop_front();
        return r;
    }
    return botones == plat::BotonesMensaje::Aceptar ? plat::RespuestaMensaje::Aceptar : plat::RespuestaMensaje::Si;
}

std::optional<std::string> FakeDialogs::Entrada(const std::string& prompt, const std::string& titulo,
                                                const std::string& porDefecto) {
    mostrados_.push_back({true, prompt, titulo, porDefecto, plat::BotonesMensaje::Aceptar, plat::IconoMensaje::Ninguno});
    Abierta();
    if (!textos_.empty()) {
        auto t = textos_.front();
        textos_.pop_front();
        return t;
    }
    return porDefecto;
}

void FakeDialogs::Reiniciar() {
    respuestas_.clear();
    textos_.clear();
    mostrados_.clear();
    mientras_ = nullptr;
}

}  // namespace fakes
