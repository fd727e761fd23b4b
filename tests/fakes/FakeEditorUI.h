// Editor windows without a screen: they keep the descriptions they were given and
// let a test act as the designer would (press a button, type into a box, pick a
// list item, tick a box, close a window), each through the window's own handlers.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "platform/EditorUI.h"

namespace fakes {

class FakeEditorUI : public plat::EditorUI {
public:
    void Mostrar(const plat::VentanaEditor& ventana) override;
    void Cerrar(int32_t id) override;
    bool Abierta(int32_t id) override { return ventanas_.count(id) != 0; }
    // Runs each open window's timer once per pass.
    void Pasada() override;

    // The description of an open window; nullptr when it is closed.
    const plat::VentanaEditor* Ventana(int32_t id) const;
    // The control of that name in an open window; nullptr when there is none.
    const plat::ControlEditor* Control(int32_t id, const std::string& nombre) const;
    // The designer's actions; false when the window or control is not there.
    bool Pulsar(int32_t id, const std::string& nombre);
    bool Escribir(int32_t id, const std::string& nombre, const std::string& texto);
    bool Elegir(int32_t id, const std::string& nombre, int16_t posicion);
    bool Marcar(int32_t id, const std::string& nombre, bool marcada);
    // The close box.
    bool CerrarConCaja(int32_t id);

    // How many times each window was shown or brought forward.
    int32_t VecesMostrada(int32_t id) const;
    int32_t Pasadas() const { return pasadas_; }
    void Reiniciar();

private:
    plat::ControlEditor* Buscar(int32_t id, const std::string& nombre);
    std::map<int32_t, plat::VentanaEditor> ventanas_;
    std::map<int32_t, int32_t> mostradas_;
    int32_t pasadas_ = 0;
};

// The one fake of the headless host: reset and installed into plat::S().
FakeEditorUI& VentanasEditor();
void InstalarVentanasEditor();

}  // namespace fakes
