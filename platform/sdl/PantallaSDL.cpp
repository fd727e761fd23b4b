#include "platform/sdl/PantallaSDL.h"

#include <SDL_ttf.h>
#include <imgui.h>
#include <imgui_impl_sdl.h>
#include <imgui_impl_sdlrenderer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "platform/Texto.h"
#include "platform/sdl/DialogosSDL.h"
#include "platform/sdl/Eventos.h"
#include "platform/sdl/LlamadasX.h"

namespace platsdl {

namespace {

constexpr const char* kFuenteNormal = "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf";
constexpr const char* kFuenteNegrita = "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf";
constexpr size_t kLargoCaja = 256;

// Keeps the caller's ImGui context current again when it goes out of scope.
class ContextoImGui {
public:
    explicit ContextoImGui(ImGuiContext* c) : anterior_(ImGui::GetCurrentContext()) { ImGui::SetCurrentContext(c); }
    ~ContextoImGui() { ImGui::SetCurrentContext(anterior_); }

private:
    ImGuiContext* anterior_;
};

SDL_Renderer* CrearRenderer(SDL_Window* v) {
    SDL_Renderer* r = SDL_CreateRenderer(v, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!r) r = SDL_CreateRenderer(v, -1, SDL_RENDERER_SOFTWARE);
    return r;
}

void Color(SDL_Renderer* r, uint8_t rr, uint8_t g, uint8_t b) { SDL_SetRenderDrawColor(r, rr, g, b, 255); }

void Caja(SDL_Renderer* r, int x, int y, int w, int h) {
    SDL_Rect q{x, y, w, h};
    SDL_RenderFillRect(r, &q);
}

void Circulo(SDL_Renderer* r, int cx, int cy, int radio) {
    for (int dy = -radio; dy <= radio; ++dy) {
        int dx = static_cast<int>(std::sqrt(static_cast<double>(radio * radio - dy * dy)));
        SDL_RenderDrawLine(r, cx - dx, cy + dy, cx + dx, cy + dy);
    }
}

// A little picture of the game: sky, two paths and fairies facing each other.
void EscenaJuego(SDL_Renderer* r, int x, int y, int w, int h) {
    for (int i = 0; i < h; ++i) {
        int t = h > 1 ? i * 255 / (h - 1) : 0;
        Color(r, static_cast<uint8_t>(90 + t * 60 / 255), static_cast<uint8_t>(150 + t * 60 / 255), 230);
        SDL_RenderDrawLine(r, x, y + i, x + w - 1, y + i);
    }
    Color(r, 70, 150, 60);
    Caja(r, x, y + h * 2 / 3, w, h - h * 2 / 3);
    const uint8_t colores[4][3] = {{230, 60, 60}, {250, 210, 40}, {80, 120, 240}, {240, 120, 200}};
    for (int camino = 0; camino < 2; ++camino) {
        int cy = y + h * (38 + camino * 30) / 100;
        Color(r, 170, 130, 80);
        Caja(r, x + 2, cy + 3, w - 4, 3);
        int radio = std::max(2, h / 14);
        for (int k = 0; k < 2; ++k) {
            const uint8_t* c = colores[camino * 2 + k];
            Color(r, c[0], c[1], c[2]);
            int cx = x + w / 2 + (k == 0 ? -radio - 1 : radio + 1);
            Circulo(r, cx, cy, radio);
        }
    }
}

// A monitor on its stand; returns the screen area through the out parameters.
void Monitor(SDL_Renderer* r, int x, int y, int w, int h, int& sx, int& sy, int& sw, int& sh) {
    Color(r, 60, 60, 70);
    Caja(r, x + w / 2 - 12, y + h - 16, 24, 10);
    Caja(r, x + w / 2 - 34, y + h - 7, 68, 7);
    Color(r, 40, 40, 48);
    Caja(r, x, y, w, h - 16);
    Color(r, 90, 90, 100);
    Caja(r, x + 3, y + 3, w - 6, h - 22);
    sx = x + 8;
    sy = y + 8;
    sw = w - 16;
    sh = h - 32;
}

// A little mouse, 9 x 13 with its corners rounded, the left button lit: the sign of a click.
void Raton(SDL_Renderer* r, int x, int y) {
    Color(r, 40, 40, 60);
    Caja(r, x + 2, y, 5, 13);
    Caja(r, x + 1, y + 1, 7, 11);
    Caja(r, x, y + 2, 9, 9);
    Color(r, 245, 245, 250);
    Caja(r, x + 2, y + 1, 5, 11);
    Caja(r, x + 1, y + 2, 7, 9);
    Color(r, 250, 170, 40);
    Caja(r, x + 2, y + 1, 2, 5);
    Caja(r, x + 1, y + 2, 3, 4);
    Color(r, 40, 40, 60);
    Caja(r, x + 4, y + 1, 1, 5);
    Caja(r, x + 1, y + 6, 7, 1);
}

}  // namespace

int ModoDeLaLista(const std::vector<plat::ModoPantalla>& lista, int32_t ancho, int32_t alto, int32_t bits) {
    int elegido = -1;
    for (size_t i = 0; i < lista.size(); ++i) {
        if (lista[i].Ancho != ancho || lista[i].Alto != alto) continue;
        if (lista[i].Bits == bits) return static_cast<int>(i);
        if (elegido < 0) elegido = static_cast<int>(i);
    }
    return elegido;
}

PantallaSDL::PantallaSDL() {
    // A click that activates a window is a click in it (SDL drops one that comes right
    // after the focus by default).
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
}

PantallaSDL::~PantallaSDL() { Cerrar(); }

plat::ModoPantalla PantallaSDL::Escritorio() {
    SDL_DisplayMode m;
    if (SDL_GetDesktopDisplayMode(0, &m) != 0) return {0, 0, 0};
    return {m.w, m.h, static_cast<int32_t>(SDL_BYTESPERPIXEL(m.format) * 8)};
}

std::vector<plat::ModoPantalla> PantallaSDL::ModosDisponibles() {
    std::vector<plat::ModoPantalla> modos;
    int n = SDL_GetNumDisplayModes(0);
    for (int i = 0; i < n; ++i) {
        SDL_DisplayMode m;
        if (SDL_GetDisplayMode(0, i, &m) != 0) continue;
        plat::ModoPantalla p{m.w, m.h, static_cast<int32_t>(SDL_BYTESPERPIXEL(m.format) * 8)};
        if (std::find(modos.begin(), modos.end(), p) == modos.end()) modos.push_back(p);
    }
    return modos;
}

void PantallaSDL::MostrarVentanaRender(bool pantallaCompleta) {
    if (ventana_) return;
    completa_ = pantallaCompleta;
    uint32_t banderas = SDL_WINDOW_SHOWN;
    int w = 800, h = 600;
    if (pantallaCompleta) {
        // Of no fixed size: a window manager may refuse full screen to a window that
        // says it cannot be resized (fvwm keeps its title and border on it then).
        banderas |= SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_BORDERLESS | SDL_WINDOW_RESIZABLE;
        plat::ModoPantalla e = Escritorio();
        if (e.Ancho > 0) {
            w = e.Ancho;
            h = e.Alto;
        }
    }
    ventana_ = SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, banderas);
    if (!ventana_) {
        SDL_Log("The game window cannot be opened: %s", SDL_GetError());
        return;
    }
    anchoPedido_ = w;
    altoPedido_ = h;
    VigilarCompositor(ventana_);
    renderer_ = CrearRenderer(ventana_);
    visual_ = {0, 0, 800, 600};
    render_ = {0, 0, 800, 600};
    // In front with the keyboard once the window manager shows it (DoEvents asks again
    // until it has).
    focoPendiente_ = !Enfocar(ventana_);
    RegistrarRepintado(SDL_GetWindowID(ventana_), [this] { Repintar(); });

    // The developer controls' own ImGui context.
    ContextoImGui guardia(nullptr);
    imgui_ = ImGui::CreateContext();
    ImGui::SetCurrentContext(imgui_);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.ConfigFlags |= ImGuiConfigFlags_NoMouseCursorChange;  // the game decides the cursor
    if (SDL_RWops* f = SDL_RWFromFile(kFuenteNormal, "rb")) {
        SDL_RWclose(f);
        io.Fonts->AddFontFromFileTTF(kFuenteNormal, 13.0f, nullptr, io.Fonts->GetGlyphRangesDefault());
    }
    ImGui::StyleColorsLight();
    ImGuiStyle& st = ImGui::GetStyle();
    st.FrameRounding = 0;
    st.FrameBorderSize = 1;
    st.WindowPadding = ImVec2(0, 0);
    st.WindowBorderSize = 0;
    st.WindowMinSize = ImVec2(1, 1);
    st.FramePadding = ImVec2(2, 1);
    st.Colors[ImGuiCol_Button] = ImVec4(0.83f, 0.82f, 0.78f, 1.0f);
    st.Colors[ImGuiCol_ButtonHovered] = ImVec4(0.90f, 0.89f, 0.86f, 1.0f);
    st.Colors[ImGuiCol_ButtonActive] = ImVec4(0.70f, 0.69f, 0.66f, 1.0f);
    st.Colors[ImGuiCol_Border] = ImVec4(0.25f, 0.25f, 0.25f, 1.0f);
    ImGui_ImplSDL2_InitForSDLRenderer(ventana_);
    if (renderer_) ImGui_ImplSDLRenderer_Init(renderer_);
}

void PantallaSDL::FijarTitulo(const std::string& titulo) {
    if (ventana_) SDL_SetWindowTitle(ventana_, plat::Win1252AUtf8(titulo).c_str());
}

RECT PantallaSDL::RectFormulario() {
    if (!ventana_) return {};
    int x = 0, y = 0;
    SDL_GetWindowPosition(ventana_, &x, &y);
    if (completa_) return {x, y, x + anchoPedido_, y + altoPedido_};
    // The size the game placed: a window manager may show the window at another
    // size, and the picture is fitted to that (Encajado).
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(ventana_, &top, &left, &bottom, &right) != 0) top = left = bottom = right = 0;
    return {x - left, y - top, x + anchoPedido_ + right, y + altoPedido_ + bottom};
}

RECT PantallaSDL::RectCliente() {
    if (!ventana_) return {};
    return {0, 0, anchoPedido_, altoPedido_};
}

void PantallaSDL::MoverFormulario(int32_t x, int32_t y, int32_t ancho, int32_t alto) {
    if (!ventana_) return;
    if (completa_) {
        // A full-screen window always starts at the top-left corner of the display.
        anchoPedido_ = ancho;
        altoPedido_ = alto;
        return;
    }
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(ventana_, &top, &left, &bottom, &right) != 0) top = left = bottom = right = 0;
    int w = std::max(1, ancho - left - right);
    int h = std::max(1, alto - top - bottom);
    // A size already asked for is not asked again: a window manager that gave the
    // window a size of its own may refuse it once more without a word, and SDL would
    // then take the window for the size asked and draw for that size.
    if (w != anchoPedido_ || h != altoPedido_) SDL_SetWindowSize(ventana_, w, h);
    anchoPedido_ = w;
    altoPedido_ = h;
    SDL_SetWindowPosition(ventana_, x + left, y + top);
    // With no frame extents published, the manager may take the place for the client's
    // and put its own frame off the screen: the frame is brought back in until the
    // manager is done with it (VigiaDelMarco).
    if (left == 0 && top == 0 && right == 0 && bottom == 0) {
        vigiaMarco_.Colocada(x + left, y + top, SDL_GetTicks());
        ticMarco_ = SDL_GetTicks() - 100;
    }
}

plat::Encaje PantallaSDL::Encajado() {
    if (!ventana_) return {};
    int w = 0, h = 0;
    SDL_GetWindowSize(ventana_, &w, &h);
    // The part of the client area the picture covers: the render picture inside the visual area.
    RECT imagen{std::max(visual_.Left, visual_.Left + render_.Left), std::max(visual_.Top, visual_.Top + render_.Top),
                std::min(visual_.Right, visual_.Left + render_.Right),
                std::min(visual_.Bottom, visual_.Top + render_.Bottom)};
    return plat::Encajar(w, h, anchoPedido_, altoPedido_, imagen);
}

RECT PantallaSDL::RectRenderEnPantalla() {
    if (!ventana_) return {};
    // Where SDL has the window plus where the client area starts in it. The pointer
    // is given in the same terms (LeerPuntero), so what the window manager reports of
    // the window's place cancels out: only the pointer's place over the window counts.
    int x = 0, y = 0;
    SDL_GetWindowPosition(ventana_, &x, &y);
    const plat::Encaje e = Encajado();
    int32_t l = x + e.VentanaX(0) + visual_.Left + render_.Left;
    int32_t t = y + e.VentanaY(0) + visual_.Top + render_.Top;
    return {l, t, l + (render_.Right - render_.Left), t + (render_.Bottom - render_.Top)};
}

bool PantallaSDL::CambiarModoPantalla(int32_t ancho, int32_t alto, int32_t bits) {
    plat::ModoPantalla e = Escritorio();
    if (ancho == e.Ancho && alto == e.Alto) return true;  // the desktop keeps its own mode
    if (!ventana_ || !completa_) return false;
    std::vector<plat::ModoPantalla> lista;
    for (int i = 0, n = SDL_GetNumDisplayModes(0); i < n; ++i) {
        SDL_DisplayMode m;
        lista.push_back(SDL_GetDisplayMode(0, i, &m) != 0
                            ? plat::ModoPantalla{0, 0, 0}
                            : plat::ModoPantalla{m.w, m.h, static_cast<int32_t>(SDL_BYTESPERPIXEL(m.format) * 8)});
    }
    SDL_DisplayMode cercano{};
    const int elegido = ModoDeLaLista(lista, ancho, alto, bits);
    if (elegido < 0 || SDL_GetDisplayMode(0, elegido, &cercano) != 0) return false;
    SDL_SetWindowFullscreen(ventana_, 0);
    SDL_SetWindowSize(ventana_, ancho, alto);
    if (SDL_SetWindowDisplayMode(ventana_, &cercano) != 0 ||
        SDL_SetWindowFullscreen(ventana_, SDL_WINDOW_FULLSCREEN) != 0) {
        SDL_SetWindowFullscreen(ventana_, SDL_WINDOW_FULLSCREEN_DESKTOP);
        return false;
    }
    modoExclusivo_ = true;
    return true;
}

void PantallaSDL::RestaurarModoPantalla() {
    if (ventana_ && modoExclusivo_) {
        SDL_SetWindowFullscreen(ventana_, SDL_WINDOW_FULLSCREEN_DESKTOP);
        modoExclusivo_ = false;
    }
}

void PantallaSDL::Presentar(const uint16_t* pixeles, int32_t ancho, int32_t alto) {
    if (!renderer_ || !pixeles || ancho <= 0 || alto <= 0) return;
    if (!textura_ || ancho != anchoTextura_ || alto != altoTextura_) {
        if (textura_) SDL_DestroyTexture(textura_);
        textura_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB565, SDL_TEXTUREACCESS_STREAMING, ancho, alto);
        anchoTextura_ = ancho;
        altoTextura_ = alto;
        if (!textura_) return;
    }
    SDL_UpdateTexture(textura_, nullptr, pixeles, ancho * 2);
    MostrarImagen();
    DibujarControles();
    SDL_RenderPresent(renderer_);
}

void PantallaSDL::MostrarImagen() {
    SDL_RenderSetClipRect(renderer_, nullptr);
    Color(renderer_, colorFondo_ & 0xFF, (colorFondo_ >> 8) & 0xFF, (colorFondo_ >> 16) & 0xFF);
    SDL_RenderClear(renderer_);
    const plat::Encaje e = Encajado();
    const RECT v = e.EnVentana(visual_);
    const RECT d = e.EnVentana({visual_.Left + render_.Left, visual_.Top + render_.Top, visual_.Left + render_.Right,
                                visual_.Top + render_.Bottom});
    SDL_Rect clip{v.Left, v.Top, v.Right - v.Left, v.Bottom - v.Top};
    SDL_Rect destino{d.Left, d.Top, d.Right - d.Left, d.Bottom - d.Top};
    // Pixel for pixel at its own size; smoothed where it is scaled down.
    SDL_SetTextureScaleMode(textura_, e.Escala == 1.0 ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    SDL_RenderSetClipRect(renderer_, &clip);
    SDL_RenderCopy(renderer_, textura_, nullptr, &destino);
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void PantallaSDL::Repintar() {
    if (!renderer_ || !textura_) return;
    MostrarImagen();
    // The controls' last frame, not a new one: a new frame would read the mouse.
    if (imguiActivo_ && imgui_) {
        ContextoImGui guardia(imgui_);
        if (ImDrawData* d = ImGui::GetDrawData()) ImGui_ImplSDLRenderer_RenderDrawData(d);
    }
    SDL_RenderPresent(renderer_);
}

void PantallaSDL::DibujarControles() {
    if (!imgui_ || !renderer_) return;
    bool alguno = std::any_of(controles_.begin(), controles_.end(),
                              [](const plat::ControlSuperpuesto* c) { return c && c->Visible != FALSO; });
    if (!alguno) {
        imguiActivo_ = false;
        return;
    }
    ContextoImGui guardia(imgui_);
    imguiActivo_ = true;
    ImGui_ImplSDLRenderer_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    // The pointer over the window as the X server has it, as in the boxes.
    PunteroDeImGuiEnVentana(ventana_);
    ImGuiIO& io = ImGui::GetIO();
    // The controls at the picture's scale, over the picture wherever it shows.
    const plat::Encaje e = Encajado();
    io.FontGlobalScale = static_cast<float>(e.Escala);
    ImGui::NewFrame();
    const int32_t ox = visual_.Left + render_.Left;
    const int32_t oy = visual_.Top + render_.Top;
    for (size_t i = 0; i < controles_.size(); ++i) {
        const plat::ControlSuperpuesto* c = controles_[i];
        if (!c || c->Visible == FALSO) continue;
        const RECT r = e.EnVentana({ox + c->Left, oy + c->Top, ox + c->Left + c->Width, oy + c->Top + c->Height});
        ImGui::SetNextWindowPos(ImVec2(static_cast<float>(r.Left), static_cast<float>(r.Top)));
        ImGui::SetNextWindowSize(ImVec2(static_cast<float>(r.Right - r.Left), static_cast<float>(r.Bottom - r.Top)));
        std::string id = "##control" + std::to_string(i);
        ImGui::Begin(id.c_str(), nullptr,
                     ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoSavedSettings |
                         ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoNav);
        ImVec2 tam(static_cast<float>(r.Right - r.Left), static_cast<float>(r.Bottom - r.Top));
        if (c->Clase == plat::ControlSuperpuesto::Tipo::Boton) {
            std::string etiqueta = plat::Win1252AUtf8(c->Caption) + id;
            if (ImGui::Button(etiqueta.c_str(), tam)) {
                plat::Evento e;
                e.Tipo = plat::TipoEvento::ControlPulsado;
                e.Origen = plat::Ventana::Render;
                e.Control = static_cast<int32_t>(i);
                pendientes_.push_back(e);
            }
        } else {
            std::array<char, kLargoCaja> texto{};
            std::string actual = plat::Win1252AUtf8(c->Text);
            std::strncpy(texto.data(), actual.c_str(), kLargoCaja - 1);
            ImGui::SetNextItemWidth(tam.x);
            if (ImGui::InputText(id.c_str(), texto.data(), texto.size())) {
                plat::Evento e;
                e.Tipo = plat::TipoEvento::TextoControl;
                e.Origen = plat::Ventana::Render;
                e.Control = static_cast<int32_t>(i);
                e.Texto = plat::Utf8AWin1252(texto.data());
                pendientes_.push_back(e);
            }
        }
        ImGui::End();
    }
    ImGui::Render();
    ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
}

bool PantallaSDL::VentanaRenderActiva() {
    if (!ventana_) return false;
    if ((SDL_GetWindowFlags(ventana_) & SDL_WINDOW_INPUT_FOCUS) != 0) return true;
    // Clicked and not yet told the focus arrived: active, as the window system makes
    // the window a click lands on active before the click. The X server answers in
    // milliseconds; after a second without an answer its word holds again.
    return activadaPorClic_ && SDL_GetTicks() - ticClic_ < 1000;
}

void PantallaSDL::SiempreEncima(bool encima) {
    if (!ventana_) return;
    bool ahora = (SDL_GetWindowFlags(ventana_) & SDL_WINDOW_ALWAYS_ON_TOP) != 0;
    if (ahora != encima) SDL_SetWindowAlwaysOnTop(ventana_, encima ? SDL_TRUE : SDL_FALSE);
}

void PantallaSDL::FijarControles(const std::vector<const plat::ControlSuperpuesto*>& controles) {
    controles_ = controles;
}

void PantallaSDL::CerrarVentanaRender() {
    if (imgui_) {
        ContextoImGui guardia(imgui_);
        if (renderer_) ImGui_ImplSDLRenderer_Shutdown();
        ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext(imgui_);
        imgui_ = nullptr;
    }
    if (ventana_) QuitarRepintado(SDL_GetWindowID(ventana_));
    if (textura_) SDL_DestroyTexture(textura_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (ventana_) SDL_DestroyWindow(ventana_);
    textura_ = nullptr;
    renderer_ = nullptr;
    ventana_ = nullptr;
    imguiActivo_ = false;
    modoExclusivo_ = false;
    activadaPorClic_ = false;
    vigiaMarco_ = VigiaDelMarco{};
}

int32_t PantallaSDL::MostrarCursor(bool mostrar) {
    cuentaCursor_ += mostrar ? 1 : -1;
    SDL_ShowCursor(cuentaCursor_ >= 0 ? SDL_ENABLE : SDL_DISABLE);
    return cuentaCursor_;
}

void PantallaSDL::LeerPuntero(int32_t& x, int32_t& y) {
    // The pointer's place over the render window, in the terms of RectRenderEnPantalla:
    // where SDL has the window plus the client pixel under the pointer. The X server's
    // word first: SDL keeps the pointer where it last saw it move, and a pointer that
    // comes back into the window without moving inside it (a tap on a touch screen, a
    // remote desktop's jump) would read where it had left.
    int px = 0, py = 0;
    if (ventana_) {
        bool sobre = false;
        if (const std::optional<PunteroServidor> p = PunteroDelServidor(ventana_)) {
            px = p->X;
            py = p->Y;
            sobre = true;
        } else if (SDL_Window* foco = SDL_GetMouseFocus()) {
            // Elsewhere, over one of the game's windows the pointer comes from its motion events.
            int fx = 0, fy = 0, wx = 0, wy = 0;
            SDL_GetMouseState(&px, &py);
            if (foco != ventana_) {
                SDL_GetWindowPosition(foco, &fx, &fy);
                SDL_GetWindowPosition(ventana_, &wx, &wy);
                px += fx - wx;
                py += fy - wy;
            }
            sobre = true;
        }
        if (sobre) {
            int wx = 0, wy = 0;
            SDL_GetWindowPosition(ventana_, &wx, &wy);
            const plat::Encaje e = Encajado();
            x = wx + e.VentanaX(0) + e.ClienteX(px);
            y = wy + e.VentanaY(0) + e.ClienteY(py);
            return;
        }
    }
    // SDL's global pointer state is only refreshed by some window systems, so it is the fallback.
    SDL_GetGlobalMouseState(&px, &py);
    x = px;
    y = py;
}

void PantallaSDL::PonerPuntero(int32_t x, int32_t y) {
    // On Wayland the pointer is left where it is. A compositor lets no program move it:
    // natively SDL would fake the move with a pointer lock (the pointer could no longer
    // leave the window, and some compositors then keep it still or end the game as the
    // cursor is shown again); under XWayland the X server's pointer alone would move,
    // the compositor's not, and with the game's cursor hidden XWayland then moves its
    // own by the player's moves, that far from the compositor's for good. The game
    // shows its pointer at the place asked until the player moves it, as where a
    // window system keeps the pointer where it was.
    if (platsdl::WaylandNativo() || platsdl::SobreXWayland(ventana_)) return;
    if (!ventana_) {
        SDL_WarpMouseGlobal(x, y);
        return;
    }
    // The inverse of LeerPuntero: moved over the window itself, so that no place a
    // window manager reports of it counts.
    int wx = 0, wy = 0;
    SDL_GetWindowPosition(ventana_, &wx, &wy);
    const plat::Encaje e = Encajado();
    SDL_WarpMouseInWindow(ventana_, e.VentanaX(x - wx - e.VentanaX(0)), e.VentanaY(y - wy - e.VentanaY(0)));
}

// ---- The start-up choice window ----

void PantallaSDL::MostrarVentanaModo(const plat::DescripcionVentanaModo& d) {
    descripcion_ = d;
    if (!ventanaModo_) {
        // Made hidden and shown once its renderer stands: a renderer may make the
        // window again in its own kind, and a window so replaced while on the screen
        // was sometimes never shown again.
        ventanaModo_ = SDL_CreateWindow(plat::Win1252AUtf8(d.Titulo).c_str(), SDL_WINDOWPOS_CENTERED,
                                        SDL_WINDOWPOS_CENTERED, d.Ancho, d.Alto, SDL_WINDOW_HIDDEN);
        if (!ventanaModo_) {
            SDL_Log("The video mode window cannot be opened: %s", SDL_GetError());
            return;
        }
        VigilarCompositor(ventanaModo_);
        rendererModo_ = CrearRenderer(ventanaModo_);
        SDL_ShowWindow(ventanaModo_);
        if (!TTF_WasInit()) TTF_Init();
        fuenteTitulo_ = TTF_OpenFont(kFuenteNegrita, 19);
        fuenteTexto_ = TTF_OpenFont(kFuenteNegrita, 13);
    } else {
        SDL_SetWindowTitle(ventanaModo_, plat::Win1252AUtf8(d.Titulo).c_str());
        SDL_SetWindowSize(ventanaModo_, d.Ancho, d.Alto);
        SDL_ShowWindow(ventanaModo_);
    }
    SDL_RaiseWindow(ventanaModo_);
    modoVisible_ = true;
    modoSucio_ = true;
    DibujarVentanaModo();
}

void PantallaSDL::OcultarVentanaModo() {
    if (ventanaModo_) SDL_HideWindow(ventanaModo_);
    modoVisible_ = false;
}

void PantallaSDL::Texto(TTF_Font* f, const std::string& texto1252, const RECT& caja, SDL_Color c) {
    if (!f || texto1252.empty() || !rendererModo_) return;
    std::string utf8 = plat::Win1252AUtf8(texto1252);
    SDL_Surface* s = TTF_RenderUTF8_Blended(f, utf8.c_str(), c);
    if (!s) return;
    SDL_Texture* t = SDL_CreateTextureFromSurface(rendererModo_, s);
    if (t) {
        int w = std::min(s->w, static_cast<int>(caja.Right - caja.Left));
        SDL_Rect origen{0, 0, w, s->h};
        SDL_Rect destino{caja.Left + (caja.Right - caja.Left - w) / 2, caja.Top + (caja.Bottom - caja.Top - s->h) / 2, w,
                         s->h};
        SDL_RenderCopy(rendererModo_, t, &origen, &destino);
        SDL_DestroyTexture(t);
    }
    SDL_FreeSurface(s);
}

void PantallaSDL::DibujarVentanaModo() {
    if (!rendererModo_ || !modoVisible_) return;
    SDL_Renderer* r = rendererModo_;
    const auto& d = descripcion_;
    Color(r, d.ColorFondo & 0xFF, (d.ColorFondo >> 8) & 0xFF, (d.ColorFondo >> 16) & 0xFF);
    SDL_RenderClear(r);
    // Filled as well: a clear alone leaves the window transparent on some Wayland compositors.
    SDL_RenderFillRect(r, nullptr);
    // In the middle of a window the window manager made larger (the background fills it all).
    int ox = 0, oy = 0;
    OrigenModo(ox, oy);
    const SDL_Rect vista{ox, oy, d.Ancho, d.Alto};
    SDL_RenderSetViewport(r, &vista);
    auto ancho = [](const RECT& q) { return static_cast<int>(q.Right - q.Left); };
    auto alto = [](const RECT& q) { return static_cast<int>(q.Bottom - q.Top); };
    const SDL_Color blanco{255, 255, 255, 255}, negro{0, 0, 0, 255};

    // Title: a blue bar with the question.
    const RECT& t = d.RectTitulo;
    Color(r, 20, 50, 150);
    Caja(r, t.Left, t.Top, ancho(t), alto(t));
    Color(r, 60, 100, 210);
    Caja(r, t.Left + 3, t.Top + 3, ancho(t) - 6, alto(t) - 6);
    Texto(fuenteTitulo_, "How would you like to play?", t, blanco);

    // The two monitors.
    for (int k = 0; k < 2; ++k) {
        const RECT& p = k == 0 ? d.RectVentana : d.RectCompleta;
        Color(r, 255, 240, 215);
        Caja(r, p.Left, p.Top, ancho(p), alto(p));
        int sx, sy, sw, sh;
        Monitor(r, p.Left + 10, p.Top + 20, ancho(p) - 20, 150, sx, sy, sw, sh);
        if (k == 0) {
            Color(r, 0, 110, 120);  // the desktop, with the game in a window on it
            Caja(r, sx, sy, sw, sh);
            int wx = sx + sw / 8, wy = sy + sh / 7, ww = sw * 3 / 4, wh = sh * 5 / 7;
            Color(r, 220, 220, 220);
            Caja(r, wx - 1, wy - 1, ww + 2, wh + 2);
            Color(r, 20, 40, 130);
            Caja(r, wx, wy, ww, 8);
            Color(r, 200, 60, 60);
            Caja(r, wx + ww - 8, wy + 1, 7, 6);
            EscenaJuego(r, wx, wy + 8, ww, wh - 8);
        } else {
            EscenaJuego(r, sx, sy, sw, sh);
        }
        RECT leyenda{p.Left, p.Top + 180, p.Right, p.Top + 205};
        RECT leyenda2{p.Left, p.Top + 202, p.Right, p.Top + 227};
        Texto(fuenteTexto_, "I want to play", leyenda, negro);
        Texto(fuenteTexto_, k == 0 ? "in a window" : "full screen", leyenda2, negro);
        // Only a double click chooses, so the picture says so in the strip under its captions:
        // a mouse and the words on a blue tag, centred.
        const char* kPista = "double-click";
        int tw = 70, th = 15;
        if (fuenteTexto_) TTF_SizeUTF8(fuenteTexto_, kPista, &tw, &th);
        const int pw = 8 + 9 + 6 + tw + 10, ph = 17;
        const int px = p.Left + (ancho(p) - pw) / 2, py = p.Top + 229;
        Color(r, 30, 70, 170);
        Caja(r, px + 2, py, pw - 4, ph);
        Caja(r, px, py + 2, pw, ph - 4);
        Caja(r, px + 1, py + 1, pw - 2, ph - 2);
        Raton(r, px + 8, py + 2);
        Texto(fuenteTexto_, kPista, RECT{px + 23, py, px + 23 + tw, py + ph}, blanco);
    }

    // Bottom bar with the name and version.
    const RECT& b = d.RectBarra;
    Color(r, 40, 130, 50);
    Caja(r, b.Left, b.Top, ancho(b), alto(b));
    Color(r, 110, 200, 110);
    Caja(r, b.Left + 3, b.Top + 3, ancho(b) - 6, alto(b) - 6);
    Texto(fuenteTexto_, d.Nombre, d.RectNombre, negro);
    Texto(fuenteTexto_, d.Version, d.RectVersion, negro);

    // The frame around the picture of the mode used last time.
    const RECT& m = d.RectMarco;
    if (ancho(m) > 0 && alto(m) > 0) {
        Color(r, d.ColorMarco & 0xFF, (d.ColorMarco >> 8) & 0xFF, (d.ColorMarco >> 16) & 0xFF);
        for (int g = 0; g < 2; ++g) {
            SDL_Rect q{m.Left + g, m.Top + g, ancho(m) - 2 * g, alto(m) - 2 * g};
            SDL_RenderDrawRect(r, &q);
        }
    }
    SDL_RenderSetViewport(r, nullptr);
    SDL_RenderPresent(r);
    modoSucio_ = false;
    ticDibujoModo_ = SDL_GetTicks();
}

void PantallaSDL::OrigenModo(int& x, int& y) {
    int w = 0, h = 0;
    SDL_GetWindowSize(ventanaModo_, &w, &h);
    x = std::max(0, (w - descripcion_.Ancho) / 2);
    y = std::max(0, (h - descripcion_.Alto) / 2);
}

// ---- Events ----

void PantallaSDL::IniciarTemporizador(int32_t id, uint32_t intervaloMs) {
    temporizadores_.Iniciar(id, intervaloMs, SDL_GetTicks());
}

void PantallaSDL::Entregar(const plat::Evento& e) {
    // A copy runs: the handler may install another one (the choice window opening the game).
    auto m = manejador_;
    if (m) m(e);
}

void PantallaSDL::EventoRender(const SDL_Event& e) {
    if (imguiActivo_ && imgui_) {
        ContextoImGui guardia(imgui_);
        ImGui_ImplSDL2_ProcessEvent(&e);
    }
    plat::Evento ev;
    ev.Origen = plat::Ventana::Render;
    switch (e.type) {
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
                ev.Tipo = plat::TipoEvento::Cerrar;
                Entregar(ev);
            } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                activadaPorClic_ = false;  // the focus itself says it from now on
            } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && SDL_GetTicks() - ticClic_ > 300) {
                // SDL reports a focus loss up to 200 ms late: one from before the click is stale.
                activadaPorClic_ = false;
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            int32_t vk = CodigoVirtual(e.key.keysym);
            if (vk == 0) break;
            ev.Tipo = e.type == SDL_KEYDOWN ? plat::TipoEvento::TeclaAbajo : plat::TipoEvento::TeclaArriba;
            ev.Tecla = vk;
            ev.Shift = MascaraShift(e.key.keysym.mod);
            Entregar(ev);
            if (e.type == SDL_KEYDOWN && vk == 8) {
                plat::Evento c;
                c.Tipo = plat::TipoEvento::Caracter;
                c.Origen = plat::Ventana::Render;
                c.Caracter = 8;
                Entregar(c);
            }
            break;
        }
        case SDL_TEXTINPUT: {
            for (unsigned char ch : plat::Utf8AWin1252(e.text.text)) {
                if (ch < 32) continue;
                plat::Evento c;
                c.Tipo = plat::TipoEvento::Caracter;
                c.Origen = plat::Ventana::Render;
                c.Caracter = ch;
                Entregar(c);
            }
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            int32_t boton = BotonVirtual(e.button.button);
            if (boton == 0) break;
            // A click on the window brings it to the front and gives it the keyboard, as a
            // window manager would (without one the window could never get either back).
            // The window is active from this press on, so the press itself reaches the game
            // (the focus event comes back later, after the next logic step may have run).
            if (e.type == SDL_MOUSEBUTTONDOWN && (SDL_GetWindowFlags(ventana_) & SDL_WINDOW_INPUT_FOCUS) == 0) {
                Enfocar(ventana_);
                activadaPorClic_ = true;
                ticClic_ = SDL_GetTicks();
            }
            // The press is where the X server has the pointer: SDL gives it the place it
            // last saw the pointer move, which a pointer that came back without moving
            // inside the window never updated.
            int32_t bx = e.button.x, by = e.button.y;
            if (e.button.which != SDL_TOUCH_MOUSEID)
                if (const std::optional<PunteroServidor> p = PunteroDelServidor(ventana_)) {
                    bx = p->X;
                    by = p->Y;
                }
            const plat::Encaje encaje = Encajado();
            ev.Tipo = e.type == SDL_MOUSEBUTTONDOWN ? plat::TipoEvento::RatonAbajo : plat::TipoEvento::RatonArriba;
            ev.Boton = boton;
            ev.Shift = MascaraShift(static_cast<uint16_t>(SDL_GetModState()));
            ev.X = encaje.ClienteX(bx) - (visual_.Left + render_.Left);
            ev.Y = encaje.ClienteY(by) - (visual_.Top + render_.Top);
            Entregar(ev);
            break;
        }
        default: break;
    }
}

void PantallaSDL::AlinearBotones() {
    // A button let go over another program's window (it took the keyboard while the
    // button was down, and SDL let go of the pointer with it) never sent its release
    // here: SDL would still hold it down and drop the next press as no change, so the
    // first click back would be lost. Its release is delivered now, to SDL and so to
    // the game's tables.
    const std::optional<PunteroServidor> servidor = PunteroDelServidor(ventana_);
    if (!servidor) return;
    const uint32_t sueltos = BotonesQueSoltar(SDL_GetMouseState(nullptr, nullptr), servidor->Botones);
    for (uint8_t b = SDL_BUTTON_LEFT; b <= SDL_BUTTON_RIGHT; ++b)
        if (sueltos & SDL_BUTTON(b)) SoltarBotonEnSDL(ventana_, b);
}

void PantallaSDL::EventoModo(const SDL_Event& e) {
    plat::Evento ev;
    ev.Origen = plat::Ventana::ModoVideo;
    if (e.type == SDL_WINDOWEVENT) {
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
            ev.Tipo = plat::TipoEvento::Cerrar;
            Entregar(ev);
        } else if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN) {
            modoSucio_ = true;
        }
    } else if (e.type == SDL_MOUSEBUTTONDOWN && e.button.clicks >= 2) {
        ev.Tipo = plat::TipoEvento::DobleClic;
        ev.Boton = BotonVirtual(e.button.button);
        int ox = 0, oy = 0;
        OrigenModo(ox, oy);
        ev.X = e.button.x - ox;
        ev.Y = e.button.y - oy;
        Entregar(ev);
    }
}

void PantallaSDL::DoEvents() {
    // While SDL holds a button down the X server is asked, before the events are read,
    // whether the devices still do: SDL lets go of the pointer whenever the keyboard or
    // the pointer moves to another window, so a release over another program's window
    // never reaches it, with the focus gone or already back (by a click, Alt+Tab or the
    // pointer coming in).
    constexpr uint32_t kBotones = SDL_BUTTON_LMASK | SDL_BUTTON_MMASK | SDL_BUTTON_RMASK;
    if (ventana_ && (SDL_GetMouseState(nullptr, nullptr) & kBotones) != 0) AlinearBotones();
    if (focoPendiente_ && ventana_)
        focoPendiente_ = (SDL_GetWindowFlags(ventana_) & SDL_WINDOW_INPUT_FOCUS) == 0 && !Enfocar(ventana_);
    if (vigiaMarco_.Activa() && ventana_ && SDL_GetTicks() - ticMarco_ >= 100) {
        ticMarco_ = SDL_GetTicks();
        vigiaMarco_.Seguir(MarcoEnAreaDeTrabajo(ventana_, vigiaMarco_.PedidoX(), vigiaMarco_.PedidoY()), ticMarco_);
    }
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        uint32_t id = VentanaDelEvento(e);
        if (ventana_ && id != 0 && id == SDL_GetWindowID(ventana_)) {
            EventoRender(e);
        } else if (ventanaModo_ && id != 0 && id == SDL_GetWindowID(ventanaModo_)) {
            EventoModo(e);
        } else {
            Despachar(e);
        }
    }
    std::deque<plat::Evento> lote;
    lote.swap(pendientes_);
    for (const auto& ev : lote) Entregar(ev);
    for (int32_t id : temporizadores_.Vencidos(SDL_GetTicks())) {
        plat::Evento ev;
        ev.Tipo = plat::TipoEvento::Temporizador;
        ev.Origen = plat::Ventana::Render;
        ev.Temporizador = id;
        Entregar(ev);
    }
    // Drawn again when the system says its picture was lost, and twice a second anyway:
    // an exposure reported before the window was really on the screen would otherwise
    // leave it blank until the player moved something over it.
    if (modoVisible_ && (modoSucio_ || SDL_GetTicks() - ticDibujoModo_ >= 500)) DibujarVentanaModo();
}

plat::EntradaPulsada PantallaSDL::Pulsado() {
    // SDL keeps what the devices hold as it reads their events, also those of windows
    // (a message box) whose events the game never sees.
    SDL_PumpEvents();
    plat::EntradaPulsada p;
    int n = 0;
    const Uint8* teclas = SDL_GetKeyboardState(&n);
    for (int c = 0; teclas && c < n; ++c) {
        if (!teclas[c]) continue;
        SDL_Keysym k{};
        k.scancode = static_cast<SDL_Scancode>(c);
        k.sym = SDL_GetKeyFromScancode(k.scancode);
        const int32_t vk = CodigoVirtual(k);
        if (vk > 0 && vk < 256) p.Teclas.set(static_cast<size_t>(vk));
    }
    const Uint32 botones = SDL_GetMouseState(nullptr, nullptr);
    for (uint8_t b = SDL_BUTTON_LEFT; b <= SDL_BUTTON_X2; ++b)
        if (botones & SDL_BUTTON(b)) p.Botones |= BotonVirtual(b);
    return p;
}

void PantallaSDL::Cerrar() {
    CerrarVentanaRender();
    if (fuenteTitulo_) TTF_CloseFont(fuenteTitulo_);
    if (fuenteTexto_) TTF_CloseFont(fuenteTexto_);
    fuenteTitulo_ = fuenteTexto_ = nullptr;
    if (rendererModo_) SDL_DestroyRenderer(rendererModo_);
    if (ventanaModo_) SDL_DestroyWindow(ventanaModo_);
    rendererModo_ = nullptr;
    ventanaModo_ = nullptr;
    modoVisible_ = false;
}

}  // namespace platsdl
