// The display on SDL2: the render window (an SDL window, an SDL_Renderer and one
// RGB565 streaming texture, developer controls drawn over the picture with Dear
// ImGui) and the start-up choice window (drawn with the renderer and SDL_ttf).
#pragma once

#include <SDL.h>

#include <deque>
#include <string>
#include <vector>

#include "platform/Display.h"
#include "platform/sdl/LlamadasX.h"

struct ImGuiContext;
typedef struct _TTF_Font TTF_Font;

namespace platsdl {

// Which of the display's listed modes full screen at `ancho` x `alto` takes: the one of
// that size at `bits` where the display lists one, else the first of that size; -1 when
// none has that size.
int ModoDeLaLista(const std::vector<plat::ModoPantalla>& lista, int32_t ancho, int32_t alto, int32_t bits);

class PantallaSDL : public plat::Display {
public:
    PantallaSDL();
    ~PantallaSDL() override;

    plat::ModoPantalla Escritorio() override;
    std::vector<plat::ModoPantalla> ModosDisponibles() override;
    int32_t TwipsPorPixelX() override { return 15; }
    int32_t TwipsPorPixelY() override { return 15; }

    void MostrarVentanaRender(bool pantallaCompleta) override;
    bool VentanaRenderAbierta() override { return ventana_ != nullptr; }
    void FijarTitulo(const std::string& titulo) override;
    void FijarColorFondo(uint32_t color) override { colorFondo_ = color; }
    RECT RectFormulario() override;
    RECT RectCliente() override;
    void MoverFormulario(int32_t x, int32_t y, int32_t ancho, int32_t alto) override;
    RECT RectVisual() override { return visual_; }
    void ColocarVisual(const RECT& r) override { visual_ = r; }
    RECT RectRender() override { return render_; }
    void ColocarRender(const RECT& r) override { render_ = r; }
    RECT RectRenderEnPantalla() override;
    bool CambiarModoPantalla(int32_t ancho, int32_t alto, int32_t bits) override;
    void RestaurarModoPantalla() override;
    void Presentar(const uint16_t* pixeles, int32_t ancho, int32_t alto) override;
    bool VentanaRenderActiva() override;
    void SiempreEncima(bool encima) override;
    void FijarControles(const std::vector<const plat::ControlSuperpuesto*>& controles) override;
    void CerrarVentanaRender() override;

    int32_t MostrarCursor(bool mostrar) override;
    void LeerPuntero(int32_t& x, int32_t& y) override;
    void PonerPuntero(int32_t x, int32_t y) override;

    void MostrarVentanaModo(const plat::DescripcionVentanaModo& d) override;
    void OcultarVentanaModo() override;
    bool VentanaModoVisible() override { return ventanaModo_ != nullptr && modoVisible_; }

    void FijarManejador(std::function<void(const plat::Evento&)> m) override { manejador_ = std::move(m); }
    void IniciarTemporizador(int32_t id, uint32_t intervaloMs) override;
    void DetenerTemporizador(int32_t id) override { temporizadores_.Detener(id); }
    bool TemporizadorActivo(int32_t id) override { return temporizadores_.Activo(id); }
    void DoEvents() override;
    plat::EntradaPulsada Pulsado() override;

    // Releases every window (before the process ends).
    void Cerrar();
    // Shows the last frame again, developer controls included, as they were drawn
    // (a box stops the game's loop; the window system may lose the picture meanwhile).
    void Repintar();

private:
    void Entregar(const plat::Evento& e);
    void EventoRender(const SDL_Event& e);
    void EventoModo(const SDL_Event& e);
    // The buttons SDL holds down that the devices no longer hold are let go.
    void AlinearBotones();
    // Where the client area the game placed shows in the window as it is now (a
    // window manager may give it another size, a full-screen window may be larger).
    plat::Encaje Encajado();
    // The last picture in its place on the window's background, not yet presented.
    void MostrarImagen();
    void DibujarControles();
    void DibujarVentanaModo();
    // Where the choice window's content starts in the window as it is now.
    void OrigenModo(int& x, int& y);
    void Texto(TTF_Font* f, const std::string& texto1252, const RECT& caja, SDL_Color c);

    SDL_Window* ventana_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* textura_ = nullptr;
    int32_t anchoTextura_ = 0, altoTextura_ = 0;
    bool completa_ = false;
    bool modoExclusivo_ = false;
    int32_t anchoPedido_ = 800, altoPedido_ = 600;  // client size the game asked for
    uint32_t colorFondo_ = 0;
    RECT visual_{0, 0, 800, 600};
    RECT render_{0, 0, 800, 600};
    int32_t cuentaCursor_ = 0;
    bool activadaPorClic_ = false;  // a press made the window active; its focus event is on the way
    uint32_t ticClic_ = 0;
    bool focoPendiente_ = false;  // the window is still to be given the keyboard as it opens
    VigiaDelMarco vigiaMarco_;        // how long the frame is kept inside the work area
    uint32_t ticMarco_ = 0;           // ... looked at last then

    ImGuiContext* imgui_ = nullptr;
    std::vector<const plat::ControlSuperpuesto*> controles_;
    bool imguiActivo_ = false;          // the last frame showed a control

    SDL_Window* ventanaModo_ = nullptr;
    SDL_Renderer* rendererModo_ = nullptr;
    bool modoVisible_ = false;
    bool modoSucio_ = true;
    uint32_t ticDibujoModo_ = 0;  // when the choice window was last drawn
    plat::DescripcionVentanaModo descripcion_;
    TTF_Font* fuenteTitulo_ = nullptr;
    TTF_Font* fuenteTexto_ = nullptr;

    std::function<void(const plat::Evento&)> manejador_;
    std::deque<plat::Evento> pendientes_;  // events raised while drawing (control clicks)
    plat::Temporizadores temporizadores_;
};

}  // namespace platsdl
