// The level editor's tool windows on SDL2: each window is an SDL window of its
// own with its own Dear ImGui context, drawn from the editor's description of its
// controls. Its events arrive through the display's event delivery (routed by
// window id); its timer and its drawing run in the editor view's pass.
#pragma once

#include <memory>
#include <vector>

#include "platform/EditorUI.h"

namespace platsdl {

class EditorUISDL : public plat::EditorUI {
public:
    EditorUISDL();
    ~EditorUISDL() override;
    void Mostrar(const plat::VentanaEditor& ventana) override;
    void Cerrar(int32_t id) override;
    bool Abierta(int32_t id) override;
    void Pasada() override;

    struct VentanaSDL;

private:
    VentanaSDL* Buscar(int32_t id);
    std::vector<std::unique_ptr<VentanaSDL>> ventanas_;
};

// Installs the SDL editor windows into plat::S().editor (SDL's video must be up).
void InstalarEditorUI();

}  // namespace platsdl
