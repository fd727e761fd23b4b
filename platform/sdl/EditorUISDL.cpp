#include "platform/sdl/EditorUISDL.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_sdl.h>
#include <imgui_impl_sdlrenderer.h>

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <deque>
#include <functional>
#include <map>
#include <string>

#include "platform/Plataforma.h"
#include "platform/Texto.h"
#include "platform/sdl/DialogosSDL.h"
#include "platform/sdl/Eventos.h"
#include "platform/sdl/FuentesSDL.h"
#include "platform/sdl/LlamadasX.h"

namespace platsdl {

namespace {

constexpr const char* kFuente = "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf";
constexpr uint32_t kMsEntreCuadros = 33;  // about 30 redraws a second while nothing happens
constexpr float kHuecoCasilla = 3.0f;      // between a check box's square and its caption
constexpr double kReposoAyuda = 0.5;       // seconds the pointer rests on a row before its whole caption shows

using Tipo = plat::ControlEditor::Tipo;

// A text box's own copy of its text while the designer edits it.
struct Caja {
    std::array<char, 512> Texto{};
    bool Activa = false;
};

// A list's selection as the window last showed it, and the row the designer's click
// chose since (-2: none): a selection the click made is where the pointer is already.
struct EstadoLista {
    int16_t Vista = -1;
    int16_t Pedida = -2;
};

// The whole caption of the list row under the pointer, shown as tooltips are: once
// the pointer has rested on the row for a moment, until it leaves the row; a click
// (or the wheel) takes it away until then.
struct Ayuda {
    std::string Fila;  // the row under the pointer ("" none)
    double Desde = 0.0;
    bool Mostrada = false;
    bool Quitada = false;
};

// The desktop's usable area (without the panels of the desktop's own), in screen pixels.
RECT Escritorio() {
    SDL_Rect r{0, 0, 1024, 768};
    SDL_DisplayMode modo;
    if (SDL_GetDisplayUsableBounds(0, &r) != 0 || r.w <= 0 || r.h <= 0) {
        r = {0, 0, 1024, 768};
        if (SDL_GetDesktopDisplayMode(0, &modo) == 0 && modo.w > 0 && modo.h > 0) {
            r.w = modo.w;
            r.h = modo.h;
        }
    }
    return {r.x, r.y, r.x + r.w, r.y + r.h};
}

// The layout is given at 96 dots per inch: a display of many more needs it larger.
float EscalaTexto() {
    float ppp = 0.0f;
    if (SDL_GetDisplayDPI(0, nullptr, &ppp, nullptr) != 0 || !(ppp > 0.0f)) return 1.0f;
    return ppp / 96.0f;
}

// The frame the window manager puts around a window, as it has put it around the
// window `id` (the render window); nothing when that cannot be told.
RECT MarcoComo(uint32_t id) {
    int top = 0, left = 0, bottom = 0, right = 0;
    SDL_Window* w = id ? SDL_GetWindowFromID(id) : nullptr;
    if (!w || SDL_GetWindowBordersSize(w, &top, &left, &bottom, &right) != 0) return {};
    return {left, top, right, bottom};
}

std::string Utf8(const std::string& s) {
    std::string r = plat::Win1252AUtf8(s);
    r.erase(std::remove(r.begin(), r.end(), '\r'), r.end());
    return r;
}

// Every text the window shows, for the letters its font needs.
// Asked every frame, so a text of plain ASCII (whose letters the font always has) is
// passed over without being converted.
std::string TextosDe(const plat::VentanaEditor& v) {
    std::string r;
    auto agregar = [&r](const std::string& s) {
        if (std::any_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
            r += Utf8(s);
    };
    for (const plat::ControlEditor& c : v.Controles) {
        agregar(c.Titulo);
        if (c.Texto) agregar(*c.Texto);
        if (c.Elementos)
            for (const std::string& e : *c.Elementos) agregar(e);
    }
    return r;
}

// The size of the window's font at a scale: the same in the view and in the measures.
float TamanoFuente(float escala) { return std::max(13.0f, std::round(10.0f * escala)); }

// A caption laid out in its control: each line with its top-left corner (window
// pixels), and the rectangle they cover together.
struct Rotulo {
    std::vector<std::pair<std::string, ImVec2>> Lineas;
    ImVec2 Min{0, 0}, Max{0, 0};
};

// The text in lines no wider than `ancho` where it has blanks to break at; CR LF and
// LF start a new line.
std::vector<std::string> Partir(ImFont* fuente, float tamano, const std::string& texto, float ancho) {
    std::vector<std::string> lineas;
    size_t inicio = 0;
    while (inicio <= texto.size()) {
        size_t fin = texto.find('\n', inicio);
        if (fin == std::string::npos) fin = texto.size();
        const char* p = texto.c_str() + inicio;
        const char* const final = texto.c_str() + fin;
        do {
            const char* corte = fuente->CalcWordWrapPositionA(tamano / fuente->FontSize, p, final, ancho);
            if (corte == p) corte = std::min(final, p + 1);  // a word wider than the line stays whole
            std::string linea(p, corte);
            while (!linea.empty() && linea.back() == ' ') linea.pop_back();
            lineas.push_back(linea);
            p = corte;
            while (p < final && *p == ' ') ++p;
        } while (p < final);
        inicio = fin + 1;
    }
    return lineas;
}

float AnchoTexto(ImFont* fuente, float tamano, const std::string& s) {
    return fuente->CalcTextSizeA(tamano, FLT_MAX, 0.0f, s.c_str(), s.c_str() + s.size()).x;
}

// Where the caption of a control goes, in window pixels at `escala`, with the font at
// `tamano`. A label's text starts at its corner and wraps at its width. A button's
// caption is centred in the button, a check box's follows its square (one line high,
// centred on the box's height) and wraps in the width left beside it.
Rotulo ColocarRotulo(const plat::ControlEditor& c, float escala, ImFont* fuente, float tamano) {
    Rotulo r;
    const float x = c.Left * escala, y = c.Top * escala, w = c.Width * escala, h = c.Height * escala;
    const std::string texto = Utf8(c.Texto && c.Clase == Tipo::Etiqueta ? *c.Texto : c.Titulo);
    std::vector<std::string> lineas;
    float x0 = x, y0 = y;
    switch (c.Clase) {
        case Tipo::Etiqueta:
            lineas = Partir(fuente, tamano, texto, w);
            break;
        case Tipo::Boton:
            lineas = {texto};
            x0 = x + (w - AnchoTexto(fuente, tamano, texto)) / 2.0f;
            y0 = y + (h - tamano) / 2.0f;
            break;
        case Tipo::Casilla: {
            x0 = x + tamano + kHuecoCasilla * escala;
            lineas = Partir(fuente, tamano, texto, x + w - x0);
            y0 = y + std::max(0.0f, (h - tamano * static_cast<float>(lineas.size())) / 2.0f);
            break;
        }
        default:
            return r;
    }
    r.Min = r.Max = ImVec2(x0, y0);
    for (size_t i = 0; i < lineas.size(); ++i) {
        const ImVec2 en(std::round(x0), std::round(y0 + tamano * static_cast<float>(i)));
        r.Max.x = std::max(r.Max.x, x0 + AnchoTexto(fuente, tamano, lineas[i]));
        r.Max.y = y0 + tamano * static_cast<float>(i + 1);
        r.Lineas.emplace_back(lineas[i], en);
    }
    return r;
}

}  // namespace

std::vector<TituloColocado> ColocarTitulos(const plat::VentanaEditor& v) {
    // The font as the window loads it at 96 dots per inch, without a window or a context.
    static ImFontAtlas* atlas = nullptr;
    static ImFont* fuente = nullptr;
    if (!atlas) {
        atlas = new ImFontAtlas();
        if (SDL_RWops* f = SDL_RWFromFile(kFuente, "rb")) {
            SDL_RWclose(f);
            fuente = atlas->AddFontFromFileTTF(kFuente, TamanoFuente(1.0f), nullptr, atlas->GetGlyphRangesDefault());
        }
        if (!fuente) fuente = atlas->AddFontDefault();  // what the windows fall back on too
        atlas->Build();
    }
    std::vector<TituloColocado> titulos;
    for (const plat::ControlEditor& c : v.Controles) {
        if (c.Clase != Tipo::Etiqueta && c.Clase != Tipo::Boton && c.Clase != Tipo::Casilla) continue;
        const Rotulo r = ColocarRotulo(c, 1.0f, fuente, TamanoFuente(1.0f));
        titulos.push_back({c.Nombre,
                           {c.Left, c.Top, c.Left + c.Width, c.Top + c.Height},
                           {static_cast<int32_t>(std::floor(r.Min.x)), static_cast<int32_t>(std::floor(r.Min.y)),
                            static_cast<int32_t>(std::ceil(r.Max.x)), static_cast<int32_t>(std::ceil(r.Max.y))}});
    }
    return titulos;
}

namespace {
// Draws a caption laid out by ColocarRotulo, clipped to `recorte` (screen pixels).
void DibujarRotulo(const Rotulo& r, ImVec2 origen, const ImVec4& recorte) {
    ImDrawList* dl = ImGui::GetWindowDrawList();
    const ImU32 color = ImGui::GetColorU32(ImGuiCol_Text);
    for (const auto& [linea, en] : r.Lineas)
        dl->AddText(ImGui::GetFont(), ImGui::GetFontSize(), ImVec2(origen.x + en.x, origen.y + en.y), color,
                    linea.c_str(), linea.c_str() + linea.size(), 0.0f, &recorte);
}
}  // namespace

struct EditorUISDL::VentanaSDL {
    plat::VentanaEditor Descripcion;
    SDL_Window* Ventana = nullptr;
    SDL_Renderer* Renderer = nullptr;
    ImGuiContext* Contexto = nullptr;
    uint32_t IdSDL = 0;
    float Escala = 1.0f;
    std::deque<SDL_Event> Cola;
    bool CierrePedido = false;
    uint32_t UltimoTimer = 0;
    uint32_t UltimoCuadro = 0;
    std::map<std::string, Caja> Cajas;
    std::map<std::string, EstadoLista> Listas;
    Ayuda AyudaFila;
    bool FilaConAyuda = false;  // this frame, the pointer is on a row whose caption is cut
    FuenteConRespaldo Fuente;
    uint32_t IdAnterior = 0;  // the window that had the keyboard when this one opened

    ~VentanaSDL() {
        if (IdSDL) QuitarVentana(IdSDL);
        if (IdSDL) QuitarRepintado(IdSDL);
        // Closing the window that has the keyboard (or right after a modal box, when
        // no window has it) hands it back to the window that had it before, as a
        // tool window gives the focus back to its owner.
        SDL_Window* foco = SDL_GetKeyboardFocus();
        SDL_Window* anterior = nullptr;
        if (Ventana && (foco == Ventana || foco == nullptr) && IdAnterior) anterior = SDL_GetWindowFromID(IdAnterior);
        // Only a window the window system shows can take it (see Enfocar).
        if (anterior && !Enfocar(anterior)) anterior = nullptr;
        Liberar();
        // The window system hands the keyboard over a moment later. The game reads
        // the focus in its next logic steps (and after a modal box it runs several
        // at once), so a test play would start paused: wait for it, briefly.
        if (anterior) {
            const uint32_t limite = SDL_GetTicks() + 250;
            while (SDL_GetKeyboardFocus() != anterior && !SDL_TICKS_PASSED(SDL_GetTicks(), limite)) {
                SDL_PumpEvents();
                SDL_Delay(2);
            }
        }
    }

    void Liberar() {
        if (Contexto) {
            ImGuiContext* anterior = ImGui::GetCurrentContext();
            ImGui::SetCurrentContext(Contexto);
            ImGui_ImplSDLRenderer_Shutdown();
            ImGui_ImplSDL2_Shutdown();
            ImGui::DestroyContext(Contexto);
            ImGui::SetCurrentContext(anterior == Contexto ? nullptr : anterior);
        }
        CerrarVentanaPropia("editor", {Ventana, Renderer});
        Contexto = nullptr;
        Renderer = nullptr;
        Ventana = nullptr;
    }

    bool Abrir(const plat::VentanaEditor& d) {
        Descripcion = d;
        if (SDL_Window* foco = SDL_GetKeyboardFocus()) IdAnterior = SDL_GetWindowID(foco);
        const RECT marco = MarcoComo(IdAnterior);
        const plat::LugarVentana lugar = plat::ColocarVentana(d, Escritorio(), marco, EscalaTexto());
        Escala = lugar.Escala;
        // SDL places and sizes the client area; the frame goes around it.
        const int x = lugar.Marco.Left + marco.Left, y = lugar.Marco.Top + marco.Top;
        const int ancho = lugar.Marco.Right - lugar.Marco.Left - marco.Left - marco.Right;
        const int alto = lugar.Marco.Bottom - lugar.Marco.Top - marco.Top - marco.Bottom;
        // No vertical sync: the game's own window sets the pace.
        const VentanaPropia propia = AbrirVentanaPropia("editor", Utf8(d.Titulo), x, y, ancho, alto, false, false);
        if (!propia.Ventana) {
            SDL_Log("The editor window cannot be opened: %s", SDL_GetError());
            return false;
        }
        Ventana = propia.Ventana;
        Renderer = propia.Renderer;
        ImGuiContext* anterior = ImGui::GetCurrentContext();
        Contexto = ImGui::CreateContext();
        ImGui::SetCurrentContext(Contexto);
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;
        io.ConfigFlags |= ImGuiConfigFlags_NoMouseCursorChange;
        const float tamano = TamanoFuente(Escala);
        Fuente.Cargar(kFuente, tamano, TextosDe(Descripcion));
        ImGui::StyleColorsLight();
        ImGuiStyle& estilo = ImGui::GetStyle();
        estilo.WindowPadding = ImVec2(0, 0);
        estilo.WindowRounding = 0;
        estilo.FrameRounding = 2;
        estilo.FrameBorderSize = 1;
        estilo.FramePadding = ImVec2(3, std::max(1.0f, std::floor((18.0f * Escala - tamano) / 2.0f) - 1.0f));
        estilo.ItemSpacing = ImVec2(4, 2);
        estilo.Colors[ImGuiCol_WindowBg] = ImVec4(0.94f, 0.94f, 0.94f, 1.0f);
        estilo.Colors[ImGuiCol_FrameBg] = ImVec4(1.0f, 1.0f, 1.0f, 1.0f);
        estilo.Colors[ImGuiCol_Button] = ImVec4(0.88f, 0.88f, 0.88f, 1.0f);
        ImGui_ImplSDL2_InitForSDLRenderer(Ventana);
        ImGui_ImplSDLRenderer_Init(Renderer);
        ImGui::SetCurrentContext(anterior);

        IdSDL = SDL_GetWindowID(Ventana);
        RegistrarVentana(IdSDL, [this](const SDL_Event& e) {
            if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE) CierrePedido = true;
            Cola.push_back(e);
        });
        RegistrarRepintado(IdSDL, [this] { Repintar(); });
        UltimoTimer = SDL_GetTicks();
        return true;
    }

    void Traer() {
        SDL_ShowWindow(Ventana);
        SDL_RaiseWindow(Ventana);
    }

    // Hands the queued events to the window's context. A key pressed and released
    // between two frames would never be seen as pressed: its release waits.
    void Entregar() {
        std::vector<SDL_Keycode> pulsadas;
        while (!Cola.empty()) {
            const SDL_Event& e = Cola.front();
            if (e.type == SDL_KEYUP &&
                std::find(pulsadas.begin(), pulsadas.end(), e.key.keysym.sym) != pulsadas.end())
                break;
            if (e.type == SDL_KEYDOWN) pulsadas.push_back(e.key.keysym.sym);
            ImGui_ImplSDL2_ProcessEvent(&e);
            if (e.type == SDL_KEYDOWN || e.type == SDL_KEYUP) {
                // The modifiers as they were when the key went down, not as they are
                // now: a queued Ctrl+A must still select the whole box.
                ImGuiIO& io = ImGui::GetIO();
                const uint16_t mod = e.key.keysym.mod;
                io.KeyShift = (mod & KMOD_SHIFT) != 0;
                io.KeyCtrl = (mod & KMOD_CTRL) != 0;
                io.KeyAlt = (mod & KMOD_ALT) != 0;
                io.KeySuper = (mod & KMOD_GUI) != 0;
            }
            Cola.pop_front();
        }
    }

    void DibujarControl(const plat::ControlEditor& c, std::vector<std::function<void()>>& acciones) {
        const float x = c.Left * Escala, y = c.Top * Escala;
        const float w = std::max(1.0f, c.Width * Escala), h = std::max(1.0f, c.Height * Escala);
        // Controls placed beyond the client area stay out of sight, as the form has them.
        if (x >= Descripcion.Ancho * Escala || y >= Descripcion.Alto * Escala) return;
        ImGui::SetCursorPos(ImVec2(x, y));
        ImGui::PushID(c.Nombre.c_str());
        // Captions are laid out in window pixels; the window stands at the screen point `origen`.
        const ImVec2 origen = ImGui::GetWindowPos();
        const ImVec4 todo(origen.x, origen.y, origen.x + Descripcion.Ancho * Escala, origen.y + Descripcion.Alto * Escala);
        switch (c.Clase) {
            case Tipo::Etiqueta: {
                const bool encabezado = c.Nombre == "lblParteConceptual" || c.Nombre == "lblParteGrafica";
                if (encabezado) ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(0.1f, 0.2f, 0.55f, 1.0f));
                DibujarRotulo(ColocarRotulo(c, Escala, ImGui::GetFont(), ImGui::GetFontSize()), origen, todo);
                if (encabezado) ImGui::PopStyleColor();
                break;
            }
            case Tipo::Boton: {
                // The frame alone; the caption centred in it, on the frame's full width
                // inside its border, so a caption as wide as the button still reads whole.
                if (ImGui::Button("##b", ImVec2(w, h)) && c.Click) acciones.push_back(c.Click);
                const ImVec2 a = ImGui::GetItemRectMin(), b = ImGui::GetItemRectMax();
                DibujarRotulo(ColocarRotulo(c, Escala, ImGui::GetFont(), ImGui::GetFontSize()), origen,
                              ImVec4(a.x + 1, a.y + 1, b.x - 1, b.y - 1));
                break;
            }
            case Tipo::CajaTexto: {
                if (!c.Texto) break;
                Caja& caja = Cajas[c.Nombre];
                if (!caja.Activa) {
                    caja.Texto.fill(0);
                    std::strncpy(caja.Texto.data(), plat::Win1252AUtf8(*c.Texto).c_str(), caja.Texto.size() - 1);
                }
                ImGui::SetNextItemWidth(w);
                if (ImGui::InputText("##t", caja.Texto.data(), caja.Texto.size())) *c.Texto = plat::Utf8AWin1252(caja.Texto.data());
                caja.Activa = ImGui::IsItemActive();
                break;
            }
            case Tipo::Casilla: {
                if (!c.Valor) break;
                bool marcada = *c.Valor != 0;
                // A square one line high, centred on the box's height; its caption beside
                // it (wrapped within the box) is clicked as the square is.
                const float lado = ImGui::GetFontSize();
                ImGui::SetCursorPos(ImVec2(x, y + std::max(0.0f, (h - lado) / 2.0f)));
                ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(ImGui::GetStyle().FramePadding.x, 0.0f));
                bool cambio = ImGui::Checkbox("##c", &marcada);
                ImGui::PopStyleVar();
                const Rotulo r = ColocarRotulo(c, Escala, ImGui::GetFont(), ImGui::GetFontSize());
                if (r.Max.x > r.Min.x && r.Max.y > r.Min.y) {
                    ImGui::SetCursorPos(r.Min);
                    if (ImGui::InvisibleButton("##ct", ImVec2(r.Max.x - r.Min.x, r.Max.y - r.Min.y))) {
                        marcada = !marcada;
                        cambio = true;
                    }
                }
                DibujarRotulo(r, origen, todo);
                if (cambio) *c.Valor = marcada ? 1 : 0;
                break;
            }
            case Tipo::Lista:
            case Tipo::ListaArchivos: {
                if (!c.Elementos) break;
                const int16_t elegida = c.Indice ? *c.Indice : int16_t{-1};
                EstadoLista& lista = Listas[c.Nombre];
                // A click never moves the list; a selection set by the editor's code
                // comes into view as far as needed, as list boxes do.
                const bool traer = elegida != lista.Vista && elegida != lista.Pedida;
                lista.Vista = elegida;
                lista.Pedida = -2;
                if (ImGui::BeginListBox("##l", ImVec2(w, h))) {
                    // The rows in sight: inside the list's frame (screen pixels).
                    const float vistaArriba = ImGui::GetWindowDrawList()->GetClipRectMin().y;
                    const float vistaAbajo = ImGui::GetWindowDrawList()->GetClipRectMax().y;
                    for (size_t i = 0; i < c.Elementos->size(); ++i) {
                        const std::string texto = Utf8((*c.Elementos)[i]);
                        ImGui::PushID(static_cast<int>(i));
                        const bool esta = static_cast<int32_t>(i) == elegida;
                        const auto pos = static_cast<int16_t>(i);
                        if (ImGui::Selectable(texto.c_str(), esta) && c.Seleccionar) {
                            auto elegir = c.Seleccionar;
                            lista.Pedida = pos;
                            acciones.push_back([elegir, pos] { elegir(pos); });
                        }
                        // Captions wider than the list show whole under the pointer.
                        if (ImGui::IsItemHovered() && ImGui::CalcTextSize(texto.c_str()).x > w - 8)
                            AyudaDeFila(c.Nombre + "#" + std::to_string(i), texto);
                        if (esta && traer) {
                            // Scrolled only so far that the row stands whole at the top or
                            // bottom edge; a row in sight stays where it is.
                            const float arriba = ImGui::GetItemRectMin().y, abajo = ImGui::GetItemRectMax().y;
                            if (arriba < vistaArriba)
                                ImGui::SetScrollY(ImGui::GetScrollY() - (vistaArriba - arriba));
                            else if (abajo > vistaAbajo)
                                ImGui::SetScrollY(ImGui::GetScrollY() + (abajo - vistaAbajo));
                        }
                        ImGui::PopID();
                    }
                    ImGui::EndListBox();
                }
                break;
            }
        }
        ImGui::PopID();
    }

    // The pointer is on list row `fila`, whose caption `texto` the list cuts.
    void AyudaDeFila(const std::string& fila, const std::string& texto) {
        const ImGuiIO& io = ImGui::GetIO();
        const double ahora = ImGui::GetTime();
        FilaConAyuda = true;
        if (fila != AyudaFila.Fila)
            AyudaFila = {fila, ahora, false, false};
        else if (!AyudaFila.Mostrada && (io.MouseDelta.x != 0.0f || io.MouseDelta.y != 0.0f))
            AyudaFila.Desde = ahora;  // not resting yet
        if (ImGui::IsAnyMouseDown() || io.MouseWheel != 0.0f) AyudaFila.Quitada = true;
        AyudaFila.Mostrada = !AyudaFila.Quitada && ahora - AyudaFila.Desde >= kReposoAyuda;
        if (AyudaFila.Mostrada) ImGui::SetTooltip("%s", texto.c_str());
    }

    // The window's last frame on its background, presented (its context is current).
    void MostrarCuadro() {
        SDL_SetRenderDrawColor(Renderer, 240, 240, 240, 255);
        SDL_RenderClear(Renderer);
        if (ImDrawData* d = ImGui::GetDrawData()) ImGui_ImplSDLRenderer_RenderDrawData(d);
        SDL_RenderPresent(Renderer);
    }

    // The last frame again, as it was drawn (a box is open: the editor draws no new one).
    void Repintar() {
        if (!Contexto || !Renderer) return;
        ImGuiContext* anterior = ImGui::GetCurrentContext();
        ImGui::SetCurrentContext(Contexto);
        MostrarCuadro();
        ImGui::SetCurrentContext(anterior);
    }

    // One frame of the window; the handlers the designer triggered go to `acciones`.
    void Dibujar(std::vector<std::function<void()>>& acciones) {
        ImGuiContext* anterior = ImGui::GetCurrentContext();
        ImGui::SetCurrentContext(Contexto);
        Entregar();
        ImGuiIO& io = ImGui::GetIO();
        // Where the game hides the system pointer the window draws its own.
        io.MouseDrawCursor = SDL_ShowCursor(SDL_QUERY) == SDL_DISABLE;
        // A file list refreshed with names in other scripts brings their letters in.
        if (Fuente.Ampliar(TextosDe(Descripcion))) ImGui_ImplSDLRenderer_DestroyFontsTexture();
        ImGui_ImplSDLRenderer_NewFrame();
        ImGui_ImplSDL2_NewFrame();
        PunteroDeImGuiEnVentana(Ventana);
        ImGui::NewFrame();
        int ancho = 0, alto = 0;
        SDL_GetWindowSize(Ventana, &ancho, &alto);
        ImGui::SetNextWindowPos(ImVec2(0, 0));
        ImGui::SetNextWindowSize(ImVec2(static_cast<float>(ancho), static_cast<float>(alto)));
        ImGui::Begin("##forma", nullptr,
                     ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoMove |
                         ImGuiWindowFlags_NoScrollWithMouse | ImGuiWindowFlags_NoBringToFrontOnFocus);
        FilaConAyuda = false;
        for (const plat::ControlEditor& c : Descripcion.Controles) DibujarControl(c, acciones);
        if (!FilaConAyuda) AyudaFila = {};
        ImGui::End();
        ImGui::Render();
        MostrarCuadro();
        ImGui::SetCurrentContext(anterior);
        UltimoCuadro = SDL_GetTicks();
    }
};

EditorUISDL::EditorUISDL() = default;
EditorUISDL::~EditorUISDL() = default;

EditorUISDL::VentanaSDL* EditorUISDL::Buscar(int32_t id) {
    for (auto& v : ventanas_)
        if (v->Descripcion.Id == id) return v.get();
    return nullptr;
}

void EditorUISDL::Mostrar(const plat::VentanaEditor& ventana) {
    if (VentanaSDL* v = Buscar(ventana.Id)) {
        v->Traer();
        return;
    }
    auto nueva = std::make_unique<VentanaSDL>();
    if (!nueva->Abrir(ventana)) return;
    nueva->Traer();
    ventanas_.push_back(std::move(nueva));
}

void EditorUISDL::Cerrar(int32_t id) {
    ventanas_.erase(std::remove_if(ventanas_.begin(), ventanas_.end(),
                                   [id](const std::unique_ptr<VentanaSDL>& v) { return v->Descripcion.Id == id; }),
                    ventanas_.end());
}

bool EditorUISDL::Abierta(int32_t id) { return Buscar(id) != nullptr; }

void EditorUISDL::Pasada() {
    std::vector<std::function<void()>> acciones;
    std::vector<int32_t> ids;
    for (auto& v : ventanas_) ids.push_back(v->Descripcion.Id);
    const uint32_t ahora = SDL_GetTicks();
    for (int32_t id : ids) {
        VentanaSDL* v = Buscar(id);
        if (!v) continue;
        if (v->CierrePedido) {
            auto alCerrar = v->Descripcion.AlCerrar;
            Cerrar(id);
            if (alCerrar) acciones.push_back(alCerrar);
            continue;
        }
        const plat::VentanaEditor& d = v->Descripcion;
        if (d.IntervaloTimerMs > 0 && d.Timer && ahora - v->UltimoTimer >= d.IntervaloTimerMs) {
            v->UltimoTimer = ahora;
            d.Timer();
        }
        if (!v->Cola.empty() || ahora - v->UltimoCuadro >= kMsEntreCuadros) v->Dibujar(acciones);
    }
    // The handlers run after every window has drawn: they may ask questions in
    // modal boxes or close windows.
    for (auto& accion : acciones) accion();
}

void InstalarEditorUI() {
    // Kept for the whole run: the process ends without tearing the windows down.
    static EditorUISDL* editor = new EditorUISDL();
    plat::S().editor = editor;
}

}  // namespace platsdl
