// The level editor's tool windows on SDL2: each window is an SDL window of its
// own with its own Dear ImGui context, drawn from the editor's description of its
// controls. Its events arrive through the display's event delivery (routed by
// window id); its timer and its drawing run in the editor view's pass.
#pragma once

#include <memory>
#include <string>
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

// Where the windows draw each caption (of a label, a button, a check box) of a window,
// at 96 dots per inch with the windows' own font: the control's box and the rectangle
// its caption covers, in client-area pixels. Needs no display.
struct TituloColocado {
    std::string Nombre;
    RECT Caja;
    RECT Texto;
};
std::vector<TituloColocado> ColocarTitulos(const plat::VentanaEditor& ventana);

// Installs the SDL editor windows into plat::S().editor (SDL's video must be up).
void InstalarEditorUI();

}  // namespace platsdl
