// Message and input boxes on SDL2: each box is a small window of its own with its
// own Dear ImGui context, run by a nested event loop until it is answered.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/Dialogs.h"

namespace platsdl {

// The windows a box may belong to (the render window, the editor's windows) say how
// they show their last picture again: while a box is open the game draws nothing, and
// on a desktop without a compositor what the box covered, or a window moved over
// them, would stay on them until it closed. The box's loop repaints them whenever the
// window system says their picture was lost.
void RegistrarRepintado(uint32_t idVentana, std::function<void()> repintar);
void QuitarRepintado(uint32_t idVentana);

class DialogosSDL : public plat::Dialogs {
protected:
    plat::RespuestaMensaje Mensaje(const std::string& texto, plat::BotonesMensaje botones, plat::IconoMensaje icono,
                                  const std::string& titulo) override;
    std::optional<std::string> Entrada(const std::string& prompt, const std::string& titulo,
                                        const std::string& porDefecto) override;
};

}  // namespace platsdl
