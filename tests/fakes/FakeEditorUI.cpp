/*
 * Holds open editor windows as their descriptions keyed by id and drives them as a designer would,
 * each action finding a control by name and calling its own handler or writing through its own
 * pointer. Handlers are copied before they run, since a handler may close or replace the window
 * that owns it. The shown count per id outlives closing; Reiniciar empties every record, and
 * InstalarVentanasEditor hands the single static instance to the platform.
 */
#include "tests/fakes/FakeEditorUI.h"

#include <vector>

#include "platform/Plataforma.h"

namespace fakes {

void FakeEditorUI::Mostrar(const plat::VentanaEditor& ventana) {
    // Counted even when the id is already open, so VecesMostrada also counts bringing a window
    // forward.
    ++mostradas_[ventana.Id];
    // A window already open keeps its description, as a real one keeps its controls.
    ventanas_.emplace(ventana.Id, ventana);
}

void FakeEditorUI::Cerrar(int32_t id) { ventanas_.erase(id); }

void FakeEditorUI::Pasada() {
    ++pasadas_;
    // Ids are gathered first and each is looked up again, because a timer may open or close
    // windows while the pass runs.
    std::vector<int32_t> ids;
    for (const auto& [id, v] : ventanas_) ids.push_back(id);
    for (int32_t id : ids) {
        auto it = ventanas_.find(id);
        if (it != ventanas_.end() && it->second.IntervaloTimerMs > 0 && it->second.Timer) {
            auto timer = it->second.Timer;
            timer();
        }
    }
}

const plat::VentanaEditor* FakeEditorUI::Ventana(int32_t id) const {
    auto it = ventanas_.find(id);
    return it == ventanas_.end() ? nullptr : &it->second;
}

const plat::ControlEditor* FakeEditorUI::Control(int32_t id, const std::string& nombre) const {
    const plat::VentanaEditor* v = Ventana(id);
    if (!v) return nullptr;
    for (const auto& c : v->Controles)
        if (c.Nombre == nombre) return &c;
    return nullptr;
}

plat::ControlEditor* FakeEditorUI::Buscar(int32_t id, const std::string& nombre) {
    return const_cast<plat::ControlEditor*>(Control(id, nombre));
}

bool FakeEditorUI::Pulsar(int32_t id, const std::string& nombre) {
    plat::ControlEditor* c = Buscar(id, nombre);
    if (!c || c->Clase != plat::ControlEditor::Tipo::Boton || !c->Click) return false;
    auto click = c->Click;  // the handler may close this window
    click();
    return true;
}

bool FakeEditorUI::Escribir(int32_t id, const std::string& nombre, const std::string& texto) {
    plat::ControlEditor* c = Buscar(id, nombre);
    if (!c || c->Clase != plat::ControlEditor::Tipo::CajaTexto || !c->Texto) return false;
    *c->Texto = texto;
    return true;
}

bool FakeEditorUI::Elegir(int32_t id, const std::string& nombre, int16_t posicion) {
    plat::ControlEditor* c = Buscar(id, nombre);
    // Choosing needs no particular control kind, only a selection handler.
    if (!c || !c->Seleccionar) return false;
    auto elegir = c->Seleccionar;
    elegir(posicion);
    return true;
}

bool FakeEditorUI::Marcar(int32_t id, const std::string& nombre, bool marcada) {
    plat::ControlEditor* c = Buscar(id, nombre);
    if (!c || c->Clase != plat::ControlEditor::Tipo::Casilla || !c->Valor) return false;
    *c->Valor = marcada ? 1 : 0;
    return true;
}

bool FakeEditorUI::CerrarConCaja(int32_t id) {
    auto it = ventanas_.find(id);
    if (it == ventanas_.end()) return false;
    // The close handler is copied and the window erased first, so the handler already sees it
    // closed.
    auto alCerrar = it->second.AlCerrar;
    ventanas_.erase(it);
    if (alCerrar) alCerrar();
    return true;
}

int32_t FakeEditorUI::VecesMostrada(int32_t id) const {
    auto it = mostradas_.find(id);
    return it == mostradas_.end() ? 0 : it->second;
}

void FakeEditorUI::Reiniciar() {
    ventanas_.clear();
    mostradas_.clear();
    pasadas_ = 0;
}

FakeEditorUI& VentanasEditor() {
    static FakeEditorUI f;
    return f;
}

void InstalarVentanasEditor() {
    VentanasEditor().Reiniciar();
    plat::S().editor = &VentanasEditor();
}

}  // namespace fakes
