// Message and input boxes on SDL2: each box is a small window of its own with its
// own Dear ImGui context, run by a nested event loop until it is answered.
#pragma once

#include "platform/Dialogs.h"

namespace platsdl {

class DialogosSDL : public plat::Dialogs {
protected:
    plat::RespuestaMensaje Mensaje(const std::string& texto, plat::BotonesMensaje botones, plat::IconoMensaje icono,
                                  const std::string& titulo) override;
    std::optional<std::string> Entrada(const std::string& prompt, const std::string& titulo,
                                        const std::string& porDefecto) override;
};

}  // namespace platsdl
