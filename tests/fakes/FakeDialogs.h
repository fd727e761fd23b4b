// Message and input boxes that answer from a script and remember what was shown.
// Unscripted answers: OK for an OK box, Yes for either Yes/No box, the default text
// for an input box.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Dialogs.h"

namespace fakes {

class FakeDialogs : public plat::Dialogs {
public:
    struct Mostrado {
        bool EsEntrada = false;  // input box (else message box)
        std::string Texto;       // message or prompt
        std::string Titulo;
        std::string PorDefecto;
        plat::BotonesMensaje Botones = plat::BotonesMensaje::Aceptar;
        plat::IconoMensaje Icono = plat::IconoMensaje::Ninguno;
    };

    void EncolarRespuesta(plat::RespuestaMensaje r) { respuestas_.push_back(r); }
    void EncolarTexto(std::optional<std::string> t) { textos_.push_back(std::move(t)); }
    const std::vector<Mostrado>& Mostrados() const { return mostrados_; }
    // The text of the last box shown ("" when none).
    std::string UltimoTexto() const { return mostrados_.empty() ? "" : mostrados_.back().Texto; }
    // Runs once while the next box is open (what the player does meanwhile).
    void MientrasAbierta(std::function<void()> f) { mientras_ = std::move(f); }
    void Reiniciar();

protected:
    plat::RespuestaMensaje Mensaje(const std::string& texto, plat::BotonesMensaje botones, plat::IconoMensaje icono,
                                   const std::string& titulo) override;
    std::optional<std::string> Entrada(const std::string& prompt, const std::string& titulo,
                                       const std::string& porDefecto) override;

private:
    void Abierta();
    std::function<void()> mientras_;
    std::deque<plat::RespuestaMensaje> respuestas_;
    std::deque<std::optional<std::string>> textos_;
    std::vector<Mostrado> mostrados_;
};

}  // namespace fakes
