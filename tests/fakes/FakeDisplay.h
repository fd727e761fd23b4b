// A display without a screen: the render window and the choice window are
// records, events are queued by tests and delivered by DoEvents, timers run on
// the installed clock.
//
// Defaults: a 1280x1024x32 desktop offering 640x480, 800x600 and 1280x1024, all at
// 32 bits (as most Linux displays: full screen goes on the desktop); the
// render window is active whenever it is open (FijarActiva(false) to test focus
// loss); the pointer at (0, 0).
#pragma once

#include <deque>
#include <vector>

#include "platform/Display.h"

namespace fakes {

class FakeDisplay : public plat::Display {
public:
    FakeDisplay() { Reiniciar(); }

    plat::ModoPantalla Escritorio() override { return escritorio_; }
    std::vector<plat::ModoPantalla> ModosDisponibles() override { return modos_; }
    int32_t TwipsPorPixelX() override { return 15; }
    int32_t TwipsPorPixelY() override { return 15; }

    void MostrarVentanaRender(bool pantallaCompleta) override;
    bool VentanaRenderAbierta() override { return abierta_; }
    void FijarTitulo(const std::string& titulo) override { titulo_ = titulo; }
    void FijarColorFondo(uint32_t color) override { colorFondo_ = color; }
    RECT RectFormulario() override { return formulario_; }
    RECT RectCliente() override;
    void MoverFormulario(int32_t x, int32_t y, int32_t ancho, int32_t alto) override;
    RECT RectVisual() override { return visual_; }
    void ColocarVisual(const RECT& r) override { visual_ = r; }
    RECT RectRender() override { return render_; }
    void ColocarRender(const RECT& r) override { render_ = r; }
    RECT RectRenderEnPantalla() override;
    bool CambiarModoPantalla(int32_t ancho, int32_t alto, int32_t bits) override;
    void RestaurarModoPantalla() override { modoCambiado_ = false; }
    void Presentar(const uint16_t* pixeles, int32_t ancho, int32_t alto) override;
    bool VentanaRenderActiva() override { return abierta_ && activa_; }
    void SiempreEncima(bool encima) override { encima_ = encima; ++llamadasEncima_; }
    void FijarControles(const std::vector<const plat::ControlSuperpuesto*>& controles) override { controles_ = controles; }
    void CerrarVentanaRender() override { abierta_ = false; }

    int32_t MostrarCursor(bool mostrar) override { return cuentaCursor_ += mostrar ? 1 : -1; }
    void LeerPuntero(int32_t& x, int32_t& y) override { x = punteroX_; y = punteroY_; }
    void PonerPuntero(int32_t x, int32_t y) override { punteroX_ = x; punteroY_ = y; }

    void MostrarVentanaModo(const plat::DescripcionVentanaModo& d) override;
    void OcultarVentanaModo() override { modoVisible_ = false; }
    bool VentanaModoVisible() override { return modoVisible_; }

    void FijarManejador(std::function<void(const plat::Evento&)> m) override { manejador_ = std::move(m); }
    void IniciarTemporizador(int32_t id, uint32_t intervaloMs) override;
    void DetenerTemporizador(int32_t id) override { temporizadores_.Detener(id); }
    bool TemporizadorActivo(int32_t id) override { return temporizadores_.Activo(id); }
    void DoEvents() override;
    plat::EntradaPulsada Pulsado() override { return pulsado_; }

    // ---- For tests ----
    void Reiniciar();
    void FijarEscritorio(int32_t ancho, int32_t alto, int32_t bits = 32) { escritorio_ = {ancho, alto, bits}; }
    void FijarModos(std::vector<plat::ModoPantalla> modos) { modos_ = std::move(modos); }
    void FijarActiva(bool activa) { activa_ = activa; }
    // Width and height of the window frame (added to the client size of a bordered window).
    void FijarBorde(int32_t ancho, int32_t alto) { bordeX_ = ancho; bordeY_ = alto; }

    // Queues an event for the next DoEvents.
    void Encolar(const plat::Evento& e) { cola_.push_back(e); }
    // Helpers that queue one event of the render window (the choice window for DobleClic).
    void Tecla(int32_t codigo, bool abajo, int32_t shift = 0);
    void Caracter(int32_t codigo);
    void Raton(int32_t boton, bool abajo, int32_t x, int32_t y);
    void DobleClic(int32_t x, int32_t y);
    void PedirCierre(plat::Ventana v = plat::Ventana::Render);
    void PulsarControl(int32_t indice);
    void EditarControl(int32_t indice, const std::string& texto);
    size_t Pendientes() const { return cola_.size(); }
    // The devices press or let go of a key (0 none) and buttons (BOTON_ values) with
    // no event for the render window: another window (a box) had their events.
    void FijarPulsado(int32_t tecla, int32_t botones, bool abajo);

    int32_t CuentaCursor() const { return cuentaCursor_; }
    bool CursorVisible() const { return cuentaCursor_ >= 0; }
    bool Encima() const { return encima_; }
    int32_t LlamadasEncima() const { return llamadasEncima_; }
    bool PantallaCompletaAbierta() const { return completa_; }
    bool ModoCambiado() const { return modoCambiado_; }
    const std::string& Titulo() const { return titulo_; }
    uint32_t ColorFondo() const { return colorFondo_; }
    int32_t Presentaciones() const { return presentaciones_; }
    const std::vector<uint16_t>& UltimoCuadro() const { return ultimoCuadro_; }
    const std::vector<const plat::ControlSuperpuesto*>& Controles() const { return controles_; }
    const plat::DescripcionVentanaModo& VentanaModo() const { return descripcionModo_; }
    int32_t VecesVentanaModo() const { return vecesModo_; }

private:
    plat::ModoPantalla escritorio_;
    std::vector<plat::ModoPantalla> modos_;
    bool abierta_ = false, completa_ = false, activa_ = true, encima_ = false, modoCambiado_ = false;
    int32_t llamadasEncima_ = 0;
    std::string titulo_;
    uint32_t colorFondo_ = 0;
    RECT formulario_, visual_, render_;
    int32_t bordeX_ = 0, bordeY_ = 0;
    int32_t cuentaCursor_ = 0, punteroX_ = 0, punteroY_ = 0;
    int32_t presentaciones_ = 0;
    std::vector<uint16_t> ultimoCuadro_;
    std::vector<const plat::ControlSuperpuesto*> controles_;
    bool modoVisible_ = false;
    int32_t vecesModo_ = 0;
    plat::DescripcionVentanaModo descripcionModo_;
    std::function<void(const plat::Evento&)> manejador_;
    std::deque<plat::Evento> cola_;
    plat::EntradaPulsada pulsado_;  // what the devices hold, from the events delivered
    plat::Temporizadores temporizadores_;
};

}  // namespace fakes
