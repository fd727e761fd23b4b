#include "platform/sdl/DialogosSDL.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_sdl.h>
#include <imgui_impl_sdlrenderer.h>

#include <algorithm>
#include <array>
#include <deque>
#include <vector>
#include <cstring>
#include <functional>
#include <map>
#include <set>
#include <utility>
#include <optional>

#include "platform/TecladoCaja.h"
#include "platform/Texto.h"
#include "platform/sdl/Eventos.h"
#include "platform/sdl/FuentesSDL.h"
#include "platform/sdl/LlamadasX.h"
#include "platform/sdl/SinCierre.h"

namespace platsdl {

namespace {

std::map<uint32_t, std::function<void()>>& Repintados() {
    static std::map<uint32_t, std::function<void()>> tabla;
    return tabla;
}

}  // namespace

void RegistrarRepintado(uint32_t idVentana, std::function<void()> repintar) {
    Repintados()[idVentana] = std::move(repintar);
}

void QuitarRepintado(uint32_t idVentana) { Repintados().erase(idVentana); }

namespace {

// The windows kept for their next use, by class (Wayland only).
std::map<std::string, std::vector<VentanaPropia>>& Guardadas() {
    static std::map<std::string, std::vector<VentanaPropia>> tabla;
    return tabla;
}

}  // namespace

VentanaPropia AbrirVentanaPropia(const char* clase, const std::string& tituloUtf8, int x, int y, int ancho, int alto,
                                 bool oculta, bool sincronia) {
    VentanaPropia p;
    std::vector<VentanaPropia>& guardadas = Guardadas()[clase];
    if (WaylandNativo() && !guardadas.empty()) {
        p = guardadas.back();
        guardadas.pop_back();
        SDL_SetWindowTitle(p.Ventana, tituloUtf8.c_str());
        SDL_SetWindowSize(p.Ventana, ancho, alto);
        SDL_SetWindowPosition(p.Ventana, x, y);
        SDL_RenderSetVSync(p.Renderer, sincronia ? 1 : 0);
        if (!oculta) SDL_ShowWindow(p.Ventana);
        return p;
    }
    p.Ventana = SDL_CreateWindow(tituloUtf8.c_str(), x, y, ancho, alto, oculta ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    if (!p.Ventana) return {};
    p.Renderer = SDL_CreateRenderer(p.Ventana, -1, SDL_RENDERER_ACCELERATED | (sincronia ? SDL_RENDERER_PRESENTVSYNC : 0));
    if (!p.Renderer) p.Renderer = SDL_CreateRenderer(p.Ventana, -1, SDL_RENDERER_SOFTWARE);
    if (!p.Renderer) {
        // A window that cannot draw is of no use; on Wayland it is kept hidden all the same.
        const std::string error = SDL_GetError();
        CerrarVentanaPropia(clase, {p.Ventana, nullptr});
        SDL_SetError("%s", error.c_str());
        return {};
    }
    return p;
}

void CerrarVentanaPropia(const char* clase, VentanaPropia v) {
    if (!v.Ventana) return;
    if (WaylandNativo()) {
        SDL_HideWindow(v.Ventana);
        if (v.Renderer) Guardadas()[clase].push_back(v);
        return;
    }
    if (v.Renderer) SDL_DestroyRenderer(v.Renderer);
    SDL_DestroyWindow(v.Ventana);
}

void PunteroDeImGuiEnVentana(SDL_Window* v) {
    // The backend leaves no pointer when it is over none of the window and the window
    // has not the keyboard either; off X its place already comes from the window's own
    // motion events.
    if (!ImGui::IsMousePosValid()) return;
    if (const std::optional<PunteroServidor> p = PunteroDelServidor(v))
        ImGui::GetIO().MousePos = ImVec2(static_cast<float>(p->X), static_cast<float>(p->Y));
}

namespace {

constexpr const char* kFuente = "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf";
constexpr const char* kNombreJuego = "Fennowick";
constexpr float kAncho = 420.0f;

enum class Fin { Ninguno, Aceptar, Cancelar };

// The box's own keys: each key pressed while it is open (auto-repeats included),
// with its modifiers; it returns how the box ends (Ninguno: it stays open).
using AlTeclear = std::function<Fin(const SDL_KeyboardEvent&)>;

// The keys held down as box `v` opens: those SDL holds and those the X server holds
// (SDL forgets them as the keyboard moves, so a box opened right after another one
// finds none in SDL's view).
plat::TeclasRetenidas RetenidasAlAbrir(SDL_Window* v) {
    int n = 0;
    const Uint8* sdl = SDL_GetKeyboardState(&n);
    const std::optional<TeclasServidor> servidor = TeclasDelServidor(v);
    std::vector<int> abajo;
    for (int c = 0; c < SDL_NUM_SCANCODES; ++c)
        if ((sdl && c < n && sdl[c]) || (servidor && servidor->Abajo.test(static_cast<size_t>(c)))) abajo.push_back(c);
    return plat::TeclasRetenidas(std::move(abajo));
}

// Natively on Wayland, the compositor of box `v` is gone: the display's connection is in
// error, and no picture may be presented any more (SDL's wait for the compositor's frame
// spins for good on a connection in error). False elsewhere.
bool CompositorIdo(SDL_Window* v) {
#if defined(SDL_VIDEO_DRIVER_WAYLAND)
    if (!WaylandNativo()) return false;
    using LeerError = int (*)(struct wl_display*);
    static const LeerError leer = [] {
        void* biblioteca = SDL_LoadObject("libwayland-client.so.0");
        return biblioteca ? reinterpret_cast<LeerError>(SDL_LoadFunction(biblioteca, "wl_display_get_error"))
                          : nullptr;
    }();
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!leer || !SDL_GetWindowWMInfo(v, &info) || info.subsystem != SDL_SYSWM_WAYLAND) return false;
    return leer(info.info.wl.display) != 0;
#else
    (void)v;
    return false;
#endif
}

// A key or a text of the keyboard: true, and `e` now names window `id` as its own.
bool DeTeclado(SDL_Event& e, uint32_t id) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: e.key.windowID = id; return true;
        case SDL_TEXTEDITING: e.edit.windowID = id; return true;
        case SDL_TEXTINPUT: e.text.windowID = id; return true;
        default: return false;
    }
}

// One modal box on the desktop, in the steps of its life: it is shown, kept in sight,
// handed the keyboard, and its owner is put back as it was when it goes. Each window
// manager's rule sits in the step it belongs to, with the managers it is there for.
class Caja {
public:
    Caja(const std::string& tituloUtf8, bool conCierre) : titulo_(tituloUtf8), conCierre_(conCierre) {}
    Caja(const Caja&) = delete;
    Caja& operator=(const Caja&) = delete;

    SDL_Window* Ventana() const { return v_; }
    SDL_Renderer* Renderer() const { return r_; }
    bool ConCierre() const { return conCierre_; }
    // The close box was pressed since the last frame (asked once per frame).
    bool PidioCierre() { return std::exchange(cerrar_, false); }
    // The mouse buttons the box's controls see now: those pressed on the box itself,
    // still held or pressed since the last frame (a click shorter than a frame still
    // counts). The backend reads the buttons from SDL's one state for all windows: a
    // press on the game would reach the box as a press beside its field, which would
    // lose the keyboard. One let go elsewhere is up.
    uint32_t Botones() {
        botonesAbajo_ &= SDL_GetMouseState(nullptr, nullptr);
        return botonesAbajo_ | std::exchange(botonesPulsados_, 0);
    }

    // ---- Showing it ----

    // Opens the box hidden, a modal dialog of the window that had the keyboard, with its
    // own ImGui; false (and a line in the log) when no window can be opened.
    bool Abrir(const std::string& textosUtf8) {
        anterior_ = ImGui::GetCurrentContext();
        ElegirDuenio();
        // Natively on Wayland the box does not wait for the compositor's frame as it presents:
        // SDL's wait for it spins for good once the compositor is gone (the display's queue
        // stays in error), where reading the events tells the game its display went away.
        propia_ = AbrirVentanaPropia("caja", titulo_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     static_cast<int>(kAncho), 140, true, !WaylandNativo());
        if (!propia_.Ventana) {
            SDL_Log("A message box cannot be opened: %s", SDL_GetError());
            return false;
        }
        v_ = propia_.Ventana;
        r_ = propia_.Renderer;
        id_ = SDL_GetWindowID(v_);
        ctx_ = ImGui::CreateContext();
        ImGui::SetCurrentContext(ctx_);
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;
        io.ConfigFlags |= ImGuiConfigFlags_NoMouseCursorChange;
        fuente_.Cargar(kFuente, 15.0f, titulo_ + textosUtf8);
        ImGui::StyleColorsLight();
        // Grey buttons with a thin frame, so the focused one stands out.
        ImGuiStyle& estilo = ImGui::GetStyle();
        estilo.FrameBorderSize = 1;
        estilo.FrameRounding = 2;
        estilo.Colors[ImGuiCol_Button] = ImVec4(0.88f, 0.88f, 0.88f, 1.0f);
        estilo.Colors[ImGuiCol_ButtonHovered] = ImVec4(0.82f, 0.88f, 0.97f, 1.0f);
        estilo.Colors[ImGuiCol_ButtonActive] = ImVec4(0.70f, 0.80f, 0.95f, 1.0f);
        estilo.Colors[ImGuiCol_Border] = ImVec4(0.55f, 0.55f, 0.55f, 1.0f);
        ImGui_ImplSDL2_InitForSDLRenderer(v_);
        ImGui_ImplSDLRenderer_Init(r_);

        // The game may have hidden the system cursor over its window: a box always shows it.
        cursorAntes_ = SDL_ShowCursor(SDL_QUERY);
        SDL_ShowCursor(SDL_ENABLE);

        // A modal dialog of its owner, with no way to hide it on its own.
        HacerModal(v_, duenioV_);
        SoloMover(v_, conCierre_);
        AbrirSobreCompleta();
        RegistrarVentana(id_, [this](const SDL_Event& e) { AlEvento(e); });
        return true;
    }

    // Shows the box once ImGui has laid it out (its second frame), at the size of what
    // it holds; called every frame.
    void Mostrar() {
        if (mostrada_ || ImGui::GetFrameCount() <= 1 || Perdida()) return;
        SoloMover(v_, conCierre_);
        SDL_ShowWindow(v_);
        NombrarDuenioEnWayland();
        mostrada_ = true;
    }

    // The window takes the height `alto` of what the box holds.
    void Medir(float alto) {
        int w = 0, h = 0;
        SDL_GetWindowSize(v_, &w, &h);
        if (alto > 10 && static_cast<int>(alto) != h) {
            SDL_SetWindowSize(v_, static_cast<int>(kAncho), static_cast<int>(alto));
            // SDL sets the window's decorations again as it resizes it.
            SoloMover(v_, conCierre_);
        }
    }

    // Once the box is shown, every frame: it comes back when it has gone from the screen,
    // is handed the keyboard, and a moment after it showed and after each click on its
    // owner (`traer`, `clic`: see LeerEventos) the game looks where the window manager
    // put it, not at the manager's name.
    void Vigilar(bool traer, bool clic) {
        if (!mostrada_) return;
        if (EnPantalla()) DarTeclado(traer, clic);
        if (ticMirar_ != 0 && SDL_TICKS_PASSED(SDL_GetTicks(), ticMirar_)) {
            ticMirar_ = 0;
            if (!QuedaALaVista() || !QuedaConTeclado()) MostrarDeNuevo();
        }
    }

    // Sorts the events of one frame: the box's own go to `cola`; the keys another window
    // of the game holds the keyboard for go there too; a game window whose picture was
    // lost shows its last one again; a click on another window of the game, or the
    // keyboard given to one, sets `traer` (and `clic` for a click), and the box comes
    // forward with the keyboard, as a modal dialog does. `servidor` is what the X server
    // told of the keys held, if it was asked.
    void LeerEventos(std::deque<SDL_Event>& cola, plat::TeclasRetenidas& retenidas,
                     const std::optional<TeclasServidor>& servidor, bool& traer, bool& clic) {
        SDL_Event e;
        std::set<uint32_t> expuestas;
        while (SDL_PollEvent(&e)) {
            const uint32_t de = VentanaDelEvento(e);
            if (de == id_) {
                cola.push_back(e);
                if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED && !servidor &&
                    !retenidas.Ninguna()) {
                    // With no server to ask (natively on Wayland) SDL forgets the keys held as
                    // the keyboard moves and drops their releases: a key it does not hold
                    // now has been let go, or its next press would be lost.
                    int n = 0;
                    const Uint8* sdl = SDL_GetKeyboardState(&n);
                    retenidas.Quedan([&](int t) { return sdl && t < n && sdl[t]; });
                }
            } else if (de != 0 && SDL_GetKeyboardFocus() == SDL_GetWindowFromID(de) && DeTeclado(e, id_)) {
                // Keyboard (sway natively): a compositor that keeps the keyboard on the
                // window clicked and only marks a program's request for it as urgent would
                // leave the box deaf until the player clicks it; the keys another window
                // of the game holds the keyboard for are the box's too. (The releases SDL
                // makes up for a window that has lost the keyboard are not the player's.)
                cola.push_back(e);
            } else if (de != 0 && e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_EXPOSED) {
                expuestas.insert(de);
            } else if (de != 0 && (e.type == SDL_MOUSEBUTTONDOWN ||
                                   (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED))) {
                traer = true;
                clic = clic || e.type == SDL_MOUSEBUTTONDOWN;
            }
        }
        if (CompositorIdo(v_)) return;
        for (uint32_t x : expuestas) {
            const auto r = Repintados().find(x);
            if (r != Repintados().end() && r->second) r->second();
        }
    }

    // True once another program has destroyed the box's window (any client on an X display
    // may): the box ends as if cancelled. Nothing shows, hides or raises a window that is
    // gone: SDL would wait for good for the window system to say it was mapped or unmapped.
    bool Perdida() {
        if (!perdida_ && v_ && !VentanaViva(v_)) perdida_ = true;
        return perdida_;
    }

    // ---- Putting the owner back ----

    // Closes the box and gives its owner back the layer, the full-screen state and the
    // keyboard it had before it.
    void Cerrar() {
        if (!v_) return;
        QuitarVentana(id_);
        if (perdida_) DarPorOculta();
        SinErroresSiPerdida([&] { ImGui_ImplSDLRenderer_Shutdown(); });
        ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext(ctx_);
        ImGui::SetCurrentContext(anterior_);
        // Layers (IceWM): the owner takes its usual layer back while the box still holds
        // the keyboard: the manager then raises the full-screen owner above its panels as
        // it hands it the keyboard. Asked after that, IceWM left its task bar over the game
        // for good.
        SDL_Window* const completa = sobrePaneles_ != 0 ? SDL_GetWindowFromID(sobrePaneles_) : nullptr;
        const bool estabaEncima = completa && !sinCompleta_ && EnEstadoDelGestor(completa, "_NET_WM_STATE_ABOVE");
        if (completa) DuenioSobrePaneles(completa, false);
        SinErroresSiPerdida([&] { CerrarVentanaPropia("caja", propia_); });
        v_ = nullptr;
        SDL_ShowCursor(cursorAntes_);
        // Full screen (spectrwm, XWayland; i3, awesome): the owner that left it for the box
        // asks for it again, and so does one that the manager took out of it while the box
        // was open (i3 does for any window activated over a full-screen one, awesome for one
        // that asks for the state above the others, as the owner did). The state to restore
        // is the game's own, not what the manager said of it at some moment: with the
        // manager's answer to the owner's own requests still on its way, a read of the state
        // as the box opened saw it or not as it happened.
        if (completa && (sinCompleta_ || (GestorConEstado(completa, "_NET_WM_STATE_FULLSCREEN") &&
                                          !CompletaParaElGestor(completa))))
            PedirPantallaCompleta(completa, true);
        DevolverTeclado();
        // Layers (Window Maker): a manager that takes the state above the others for a
        // layer of its own, below its full-screen one, puts the owner back in its normal
        // layer as the state goes, under its dock and clip: once the manager has dropped
        // the state, an owner it keeps full screen with something over it asks anew for
        // full screen, which puts it back above all that.
        if (estabaEncima) {
            const uint32_t limite = SDL_GetTicks() + 250;
            while (EnEstadoDelGestor(completa, "_NET_WM_STATE_ABOVE") && !SDL_TICKS_PASSED(SDL_GetTicks(), limite))
                SDL_Delay(5);
            if (CompletaParaElGestor(completa) && TapadaPorOtra(completa)) {
                PedirPantallaCompleta(completa, false);
                PedirPantallaCompleta(completa, true);
            }
        }
    }

private:
    // ---- Showing it (the owner and the hints) ----

    // The window that had the keyboard gets it back when the box closes, as the owner of
    // a modal box does. Without a window manager nobody else would give it back, and the
    // game would read its keys as up for the rest of the run. The focus comes back
    // asynchronously: a box opened right after another one finds nobody holding it yet
    // and takes the previous box's owner. The box belongs to that window; with none known
    // (the game was not active), to the first window that can own one (the render window,
    // opened before any other).
    void ElegirDuenio() {
        static uint32_t ultimoDuenio = 0;
        if (SDL_Window* foco = SDL_GetKeyboardFocus()) ultimoDuenio = SDL_GetWindowID(foco);
        duenioV_ = ultimoDuenio != 0 ? SDL_GetWindowFromID(ultimoDuenio) : nullptr;
        if (!duenioV_ && !Repintados().empty()) duenioV_ = SDL_GetWindowFromID(Repintados().begin()->first);
        if (duenioV_ && (SDL_GetWindowFlags(duenioV_) & SDL_WINDOW_SHOWN) == 0) duenioV_ = nullptr;
        duenio_ = ultimoDuenio;
    }

    // Over a full-screen owner, as the box opens.
    void AbrirSobreCompleta() {
        sobrePaneles_ =
            duenioV_ && (SDL_GetWindowFlags(duenioV_) & SDL_WINDOW_FULLSCREEN) != 0 ? SDL_GetWindowID(duenioV_) : 0;
        if (sobrePaneles_ == 0) return;
        // Layers (IceWM, jwm): the owner stays above the desktop's panels while the box is open.
        DuenioSobrePaneles(duenioV_, true);
        // Full screen (KWin and sway through XWayland): the owner leaves its full-screen
        // state while the box is open (its size and place kept, so the picture stays as it
        // was) where the box could not be seen over it. Through XWayland the stacking the
        // X server holds is not the one the compositor shows (KWin keeps a full-screen
        // window it holds active above that window's own dialogs while the X stacking has
        // them on top), so there is no telling: it leaves it at once. Elsewhere it leaves
        // it once the box is seen to stay under it (QuedaALaVista).
        sinCompleta_ = SobreXWayland(duenioV_);
        if (sinCompleta_) PedirPantallaCompleta(duenioV_, false);
    }

    // Stacking (Wayland natively: sway, weston): where windows are kept, the box can
    // name its owner only once it is shown, before its first picture, from which the
    // compositor floats it above its owner.
    void NombrarDuenioEnWayland() {
        if (duenioV_ && WaylandNativo()) SDL_SetWindowModalFor(v_, duenioV_);
    }

    // ---- Keeping it in sight ----

    // False while the box is minimised or hidden anyway (a manager that ignores the
    // hints, a command of the desktop): it comes back, asked again now and then until
    // it has.
    bool EnPantalla() {
        if ((SDL_GetWindowFlags(v_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0) return true;
        if (SDL_TICKS_PASSED(SDL_GetTicks(), ticReactivar_)) {
            Reactivar(v_);
            ticReactivar_ = SDL_GetTicks() + 250;
        }
        enfocada_ = false;
        return false;
    }

    // False when the box must be shown anew: the manager left it under its owner, whatever
    // it was asked.
    bool QuedaALaVista() {
        if (!duenioV_ || EncimaDe(v_, duenioV_)) return true;
        // Stacking (dwm): a manager that raises the window clicked over its dialogs and
        // heeds no program's request to raise or activate another stacks a window that
        // comes on the screen above the others.
        if (!rehecha_) return false;
        // Full screen (spectrwm): one that keeps every full-screen window above all the
        // others, its dialogs too, would hide it for good even so: the owner leaves that
        // state first.
        if (sobrePaneles_ != 0 && !sinCompleta_) {
            PedirPantallaCompleta(duenioV_, false);
            sinCompleta_ = true;
            return false;
        }
        return true;
    }

    // Hides the box and shows it again, a modal dialog as at first. (Natively on Wayland
    // hiding a window ends it there, and the one shown is new: it names its owner anew.)
    void MostrarDeNuevo() {
        if (Perdida()) return;
        SDL_HideWindow(v_);
        HacerModal(v_, duenioV_);
        SoloMover(v_, conCierre_);
        SDL_ShowWindow(v_);
        NombrarDuenioEnWayland();
        rehecha_ = true;
        enfocada_ = false;
        ticMirar_ = SDL_GetTicks() + 150;
    }

    // ---- Handing it the keyboard ----

    // Asked once the window manager shows the box (its frame may come on the screen a
    // while after the box itself), and whenever the owner is clicked.
    void DarTeclado(bool traer, bool clic) {
        if (enfocada_ && !traer) return;
        enfocada_ = Enfocar(v_);
        // Activation (herbstluftwm): over a full-screen owner the window manager itself is
        // asked to make the box its active window as well: a manager that keeps the window
        // it holds active above the others and refuses a program's own request would
        // otherwise leave the clicked game over the box for good.
        if (traer && sobrePaneles_ != 0) Reactivar(v_);
        if ((traer || enfocada_) && ticMirar_ == 0) ticMirar_ = SDL_GetTicks() + 150;
        if (clic) rehecha_ = false;
    }

    // False when the box must be shown anew: the owner holds the keyboard the box asked
    // for, so the manager gave it back. Focus (dwm): it gives the keyboard to the window
    // the pointer enters, and then sees no click on it: the pointer going from the box to
    // the game left the box on top, the game with the keyboard. Shown anew (once), the
    // box comes on the screen above the others and gets the keyboard. Not natively on
    // Wayland, where a program cannot take the keyboard nor a new window get it that way:
    // a compositor that leaves it on the full-screen owner (sway) has the owner's keys
    // handed to the box (LeerEventos), and a box shown anew there lost its place.
    bool QuedaConTeclado() const {
        return WaylandNativo() || !(duenioV_ && SDL_GetKeyboardFocus() == duenioV_ && !rehecha_);
    }

    // The box's keyboard focus coming and going does not reach ImGui, which lets go of
    // every key it holds as the focus goes. Focus (dwm): a key the box takes from its owner
    // (see LeerEventos) would be lost when the manager hands the focus to and fro in the
    // same frame (dwm gives it back to the owner as fast as the box asks for it). SDL
    // itself lets go of the keys held as the box loses the keyboard.
    void AlEvento(const SDL_Event& e) {
        if (e.type != SDL_WINDOWEVENT ||
            (e.window.event != SDL_WINDOWEVENT_FOCUS_GAINED && e.window.event != SDL_WINDOWEVENT_FOCUS_LOST))
            ImGui_ImplSDL2_ProcessEvent(&e);
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE) cerrar_ = true;
        if (e.type == SDL_MOUSEBUTTONDOWN) {
            botonesAbajo_ |= SDL_BUTTON(e.button.button);
            botonesPulsados_ |= SDL_BUTTON(e.button.button);
        } else if (e.type == SDL_MOUSEBUTTONUP) {
            botonesAbajo_ &= ~SDL_BUTTON(e.button.button);
        }
    }

    // ---- Putting the owner back (a window another program destroyed) ----

    // SDL still takes the window for shown, and would hide it before it destroys it,
    // waiting for good for the window system to say it was unmapped: it is told so.
    void DarPorOculta() {
        if ((SDL_GetWindowFlags(v_) & SDL_WINDOW_SHOWN) != 0) TomarPorDesmapeada(v_);
    }

    // Runs `llamadas` to the box's window with the errors a window that is gone causes
    // trapped (the window system refuses every request to it).
    void SinErroresSiPerdida(const std::function<void()>& llamadas) {
#if defined(SDL_VIDEO_DRIVER_X11)
        Display* d = nullptr;
        Window w = 0;
        if (perdida_ && VentanaX(v_, d, w)) {
            SinErroresX(d, llamadas);
            return;
        }
#endif
        llamadas();
    }

    // ---- Putting the owner back (the keyboard) ----

    // The window that had the keyboard before the box gets it back. The window system
    // hands it over a moment later, while the game runs the logic steps that fell due
    // during the box right away: wait for it, briefly, so those steps see their window
    // active again, as after a box on any desktop.
    void DevolverTeclado() const {
        SDL_Window* w = duenio_ != 0 ? SDL_GetWindowFromID(duenio_) : nullptr;
        if (!w || !Enfocar(w)) return;
        const uint32_t limite = SDL_GetTicks() + 250;
        while (SDL_GetKeyboardFocus() != w && !SDL_TICKS_PASSED(SDL_GetTicks(), limite)) {
            SDL_PumpEvents();
            SDL_Delay(2);
        }
    }

    const std::string titulo_;
    const bool conCierre_;
    ImGuiContext* anterior_ = nullptr;
    ImGuiContext* ctx_ = nullptr;
    FuenteConRespaldo fuente_;
    uint32_t duenio_ = 0;          // the window that had the keyboard (0: none known)
    SDL_Window* duenioV_ = nullptr;  // the box's owner, if it is on the screen
    VentanaPropia propia_;
    SDL_Window* v_ = nullptr;
    SDL_Renderer* r_ = nullptr;
    uint32_t id_ = 0;
    int cursorAntes_ = SDL_ENABLE;
    uint32_t sobrePaneles_ = 0;  // the full-screen owner's id (0: the owner is not full screen)
    bool sinCompleta_ = false;   // the owner left its full-screen state for the box
    bool cerrar_ = false;
    uint32_t botonesAbajo_ = 0, botonesPulsados_ = 0;
    bool mostrada_ = false;
    bool enfocada_ = false;  // the keyboard was asked for since the box last came on the screen
    uint32_t ticReactivar_ = 0;
    // When the box's place is looked at (0: not now), once the manager has stacked it.
    uint32_t ticMirar_ = 0;
    bool rehecha_ = false;  // shown again since it was last looked at
    bool perdida_ = false;  // another program destroyed the box's window
};

// Runs one modal box: `contenido` draws its widgets every frame and returns how the
// box ended (Ninguno while it stays open). Closing the window answers Cancelar; a
// box without `conCierre` has no close box and ignores the request.
// `textosUtf8` are the texts it shows, for the letters its font needs.
Fin Ejecutar(const std::string& tituloUtf8, const std::function<Fin()>& contenido, bool conCierre = true,
             const AlTeclear& alTeclear = nullptr, const std::string& textosUtf8 = "") {
    Caja caja(tituloUtf8, conCierre);
    if (!caja.Abrir(textosUtf8)) return Fin::Cancelar;
    SDL_Window* v = caja.Ventana();
    SDL_Renderer* r = caja.Renderer();
    ImGuiIO& io = ImGui::GetIO();

    Fin fin = Fin::Ninguno;
    std::deque<SDL_Event> cola;
    // A key held down as the box opens neither answers it nor types into it until it
    // has been let go (the player was holding it for the game, not for the box).
    plat::TeclasRetenidas retenidas = RetenidasAlAbrir(v);
    while (fin == Fin::Ninguno) {
        // Asked before the events are read: a key the server no longer holds has sent
        // all its events by then. Once no key is held there is nothing to ask.
        const std::optional<TeclasServidor> servidor =
            retenidas.Ninguna() ? std::nullopt : TeclasDelServidor(v);
        bool traer = false, clic = false;
        caja.LeerEventos(cola, retenidas, servidor, traer, clic);
        if (caja.Perdida()) {
            fin = Fin::Cancelar;
            break;
        }
        if (CompositorIdo(v)) {
            // The display went away: SDL tells the game so as it reads the events (a quit
            // request), or the box tells it, and it ends as if cancelled.
            SDL_PumpEvents();
            SDL_Event salir{};
            salir.type = SDL_QUIT;
            SDL_PushEvent(&salir);
            fin = Fin::Cancelar;
            break;
        }
        caja.Vigilar(traer, clic);
        // A key pressed and released between two frames would never be seen as
        // pressed: its release waits for the next frame.
        std::vector<SDL_Keycode> pulsadas;
        while (!cola.empty()) {
            const SDL_Event& p = cola.front();
            if (p.type == SDL_KEYUP &&
                std::find(pulsadas.begin(), pulsadas.end(), p.key.keysym.sym) != pulsadas.end())
                break;
            bool cuenta = true;
            if (p.type == SDL_KEYDOWN) {
                cuenta = retenidas.Pulsar(p.key.keysym.scancode);
            } else if (p.type == SDL_KEYUP) {
                cuenta = retenidas.Soltar(p.key.keysym.scancode);
            } else if (p.type == SDL_TEXTINPUT || p.type == SDL_TEXTEDITING) {
                cuenta = retenidas.Caracter();
            }
            if (cuenta) {
                if (p.type == SDL_KEYDOWN) pulsadas.push_back(p.key.keysym.sym);
                Despachar(p);
                if (p.type == SDL_KEYDOWN && alTeclear && fin == Fin::Ninguno) fin = alTeclear(p.key);
            }
            cola.pop_front();
        }
        // The releases that went to another window (before the box had the keyboard);
        // a key the server cannot tell of waits for its own.
        if (servidor && cola.empty())
            retenidas.Quedan([&](int t) {
                const size_t c = static_cast<size_t>(t);
                return !servidor->Conocidas.test(c) || servidor->Abajo.test(c);
            });
        if (fin != Fin::Ninguno) break;
        if (caja.PidioCierre() && caja.ConCierre()) {
            fin = Fin::Cancelar;
            break;
        }
        ImGui_ImplSDLRenderer_NewFrame();
        ImGui_ImplSDL2_NewFrame();
        PunteroDeImGuiEnVentana(v);
        const uint32_t botones = caja.Botones();
        io.MouseDown[0] = (botones & SDL_BUTTON(SDL_BUTTON_LEFT)) != 0;
        io.MouseDown[1] = (botones & SDL_BUTTON(SDL_BUTTON_RIGHT)) != 0;
        io.MouseDown[2] = (botones & SDL_BUTTON(SDL_BUTTON_MIDDLE)) != 0;
        ImGui::NewFrame();
        int w = 0, h = 0;
        SDL_GetWindowSize(v, &w, &h);
        ImGui::SetNextWindowPos(ImVec2(0, 0));
        ImGui::SetNextWindowSize(ImVec2(kAncho, static_cast<float>(h)));
        ImGui::Begin("##caja", nullptr,
                     ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoMove);
        fin = contenido();
        const float alto = ImGui::GetCursorPosY() + ImGui::GetStyle().WindowPadding.y;
        ImGui::End();
        ImGui::Render();
        caja.Medir(alto);
        caja.Mostrar();
        SDL_SetRenderDrawColor(r, 240, 240, 240, 255);
        SDL_RenderClear(r);
        ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
        SDL_RenderPresent(r);
        SDL_Delay(WaylandNativo() ? 15 : 5);
    }
    caja.Cerrar();
    return fin;
}

void Icono(plat::IconoMensaje icono) {
    if (icono == plat::IconoMensaje::Ninguno) return;
    ImVec4 color;
    const char* signo = "i";
    switch (icono) {
        case plat::IconoMensaje::Exclamacion: color = ImVec4(0.95f, 0.75f, 0.1f, 1); signo = "!"; break;
        case plat::IconoMensaje::Critico: color = ImVec4(0.85f, 0.15f, 0.1f, 1); signo = "X"; break;
        case plat::IconoMensaje::Pregunta: color = ImVec4(0.2f, 0.4f, 0.85f, 1); signo = "?"; break;
        default: color = ImVec4(0.2f, 0.4f, 0.85f, 1); break;
    }
    ImVec2 p = ImGui::GetCursorScreenPos();
    ImDrawList* dl = ImGui::GetWindowDrawList();
    dl->AddCircleFilled(ImVec2(p.x + 16, p.y + 16), 15, ImGui::GetColorU32(color));
    ImVec2 t = ImGui::CalcTextSize(signo);
    dl->AddText(ImVec2(p.x + 16 - t.x / 2, p.y + 16 - t.y / 2), IM_COL32(255, 255, 255, 255), signo);
    ImGui::Dummy(ImVec2(34, 34));
    ImGui::SameLine();
}

bool Tecla(ImGuiKey k) { return ImGui::IsKeyPressed(ImGui::GetKeyIndex(k), false); }

std::string Titulo(const std::string& titulo) { return plat::Win1252AUtf8(titulo.empty() ? kNombreJuego : titulo); }

// The key of the box's keyboard that an SDL key stands for; false for any other key.
// The keys that answer the box answer it once: their auto-repeats do nothing.
bool TeclaDeCaja(const SDL_KeyboardEvent& k, plat::TecladoCaja::Tecla& t) {
    using T = plat::TecladoCaja::Tecla;
    const bool repetida = k.repeat != 0;
    switch (k.keysym.sym) {
        case SDLK_TAB: t = (k.keysym.mod & KMOD_SHIFT) ? T::TabAtras : T::Tab; return true;
        case SDLK_LEFT: t = T::Izquierda; return true;
        case SDLK_RIGHT: t = T::Derecha; return true;
        case SDLK_UP: t = T::Arriba; return true;
        case SDLK_DOWN: t = T::Abajo; return true;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: t = T::Enter; return !repetida;
        case SDLK_SPACE: t = T::Espacio; return !repetida;
        case SDLK_ESCAPE: t = T::Escape; return !repetida;
        case SDLK_y: t = T::Si; return !repetida;
        case SDLK_n: t = T::No; return !repetida;
        default: return false;
    }
}

// A button of the box; the one with the keyboard focus is drawn focused: a light
// face inside a strong blue frame, as the button Enter would press.
bool BotonDeCaja(const std::string& titulo, bool enfocado) {
    if (!enfocado) return ImGui::Button(titulo.c_str(), ImVec2(80, 0));
    ImGui::PushStyleColor(ImGuiCol_Button, ImVec4(0.90f, 0.94f, 1.0f, 1.0f));
    ImGui::PushStyleColor(ImGuiCol_ButtonHovered, ImVec4(0.82f, 0.88f, 0.97f, 1.0f));
    ImGui::PushStyleColor(ImGuiCol_Border, ImVec4(0.10f, 0.35f, 0.80f, 1.0f));
    ImGui::PushStyleVar(ImGuiStyleVar_FrameBorderSize, 2.0f);
    const bool pulsado = ImGui::Button(titulo.c_str(), ImVec2(80, 0));
    ImGui::PopStyleVar();
    ImGui::PopStyleColor(3);
    return pulsado;
}

}  // namespace

plat::RespuestaMensaje DialogosSDL::Mensaje(const std::string& texto, plat::BotonesMensaje botones,
                                           plat::IconoMensaje icono, const std::string& titulo) {
    std::string cuerpo = plat::Win1252AUtf8(texto);
    const std::vector<std::string> nombres = plat::BotonesDe(botones);
    plat::TecladoCaja teclado = plat::TecladoDe(botones);
    const int n = static_cast<int>(nombres.size());
    int elegido = plat::TecladoCaja::NINGUNO;
    // Fin::Aceptar only says that `elegido` holds the answer.
    auto responder = [&](int boton) {
        if (boton == plat::TecladoCaja::NINGUNO) return Fin::Ninguno;
        elegido = boton;
        return Fin::Aceptar;
    };
    Fin fin = Ejecutar(
        Titulo(titulo),
        [&]() {
            ImGui::Dummy(ImVec2(0, 4));
            ImGui::Indent(8);
            Icono(icono);
            ImGui::PushTextWrapPos(kAncho - 16);
            ImGui::TextUnformatted(cuerpo.c_str());
            ImGui::PopTextWrapPos();
            ImGui::Unindent(8);
            ImGui::Dummy(ImVec2(0, 6));
            ImGui::SetCursorPosX(n == 1 ? (kAncho - 80) / 2 : kAncho - n * 80 - (n - 1) * 8 - 12);
            Fin f = Fin::Ninguno;
            for (int i = 0; i < n; ++i) {
                if (i > 0) ImGui::SameLine(0, 8);
                if (BotonDeCaja(nombres[static_cast<size_t>(i)], i == teclado.Foco()) && f == Fin::Ninguno)
                    f = responder(i);
            }
            ImGui::Dummy(ImVec2(0, 4));
            return f;
        },
        teclado.ConCierre(),
        [&](const SDL_KeyboardEvent& k) {
            plat::TecladoCaja::Tecla t;
            return TeclaDeCaja(k, t) ? responder(teclado.Pulsar(t)) : Fin::Ninguno;
        },
        cuerpo);
    if (fin == Fin::Cancelar) elegido = teclado.Pulsar(plat::TecladoCaja::Tecla::Cierre);
    return plat::RespuestaDe(botones, elegido == plat::TecladoCaja::NINGUNO ? n - 1 : elegido);
}

std::optional<std::string> DialogosSDL::Entrada(const std::string& prompt, const std::string& titulo,
                                                 const std::string& porDefecto) {
    std::string cuerpo = plat::Win1252AUtf8(prompt);
    std::array<char, 512> texto{};
    std::strncpy(texto.data(), plat::Win1252AUtf8(porDefecto).c_str(), texto.size() - 1);
    bool primera = true;
    Fin fin = Ejecutar(Titulo(titulo), [&]() {
        ImGui::Dummy(ImVec2(0, 4));
        ImGui::Indent(8);
        ImGui::PushTextWrapPos(kAncho - 16);
        ImGui::TextUnformatted(cuerpo.c_str());
        ImGui::PopTextWrapPos();
        ImGui::Dummy(ImVec2(0, 4));
        if (primera) {
            ImGui::SetKeyboardFocusHere();
            primera = false;
        }
        ImGui::SetNextItemWidth(kAncho - 24);
        Fin f = Fin::Ninguno;
        if (ImGui::InputText("##respuesta", texto.data(), texto.size(),
                             ImGuiInputTextFlags_EnterReturnsTrue | ImGuiInputTextFlags_AutoSelectAll))
            f = Fin::Aceptar;
        ImGui::Unindent(8);
        ImGui::Dummy(ImVec2(0, 6));
        ImGui::SetCursorPosX(kAncho - 2 * 80 - 20);
        if (ImGui::Button("OK", ImVec2(80, 0))) f = Fin::Aceptar;
        ImGui::SameLine();
        if (ImGui::Button("Cancel", ImVec2(80, 0)) || Tecla(ImGuiKey_Escape)) f = Fin::Cancelar;
        ImGui::Dummy(ImVec2(0, 4));
        return f;
    }, true, nullptr, cuerpo + texto.data());
    if (fin != Fin::Aceptar) return std::nullopt;
    // What was typed is kept whole, letters outside Windows-1252 too: it may name a file.
    return plat::TextoDeNombre(texto.data());
}

}  // namespace platsdl
