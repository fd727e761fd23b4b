// Message and input boxes on SDL2: each box is a small window of its own with its
// own Dear ImGui context, run by a nested event loop until it is answered.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/Dialogs.h"

struct SDL_Window;
struct SDL_Renderer;

namespace platsdl {

// The windows a box may belong to (the render window, the editor's windows) say how
// they show their last picture again: while a box is open the game draws nothing, and
// on a desktop without a compositor what the box covered, or a window moved over
// them, would stay on them until it closed. The box's loop repaints them whenever the
// window system says their picture was lost.
void RegistrarRepintado(uint32_t idVentana, std::function<void()> repintar);
void QuitarRepintado(uint32_t idVentana);

// A window of the game's own besides the render and choice windows (a box, an editor
// window), with its renderer. On X each is made and destroyed as it opens and closes.
// On Wayland, SDL 2.26 with libdecor leaves the frame of a destroyed window calling
// into it, and the next window's first configuration ends the game: there a window
// closed is hidden and kept, and the next window of the same `clase` takes it again
// (its title, size and vertical sync set anew), so no window goes while the game runs.
// The window comes hidden when `oculta`; nothing (both null) when it cannot be made.
struct VentanaPropia {
    SDL_Window* Ventana = nullptr;
    SDL_Renderer* Renderer = nullptr;
};
VentanaPropia AbrirVentanaPropia(const char* clase, const std::string& tituloUtf8, int x, int y, int ancho, int alto,
                                 bool oculta, bool sincronia);
void CerrarVentanaPropia(const char* clase, VentanaPropia v);

// Puts Dear ImGui's pointer (of the context current, set up for window `v`) in the
// window's own coordinates, as the X server gives them; call it after the SDL
// backend's NewFrame. The backend takes the global pointer less the place SDL
// believes the window is at, which a window manager (a frame kept in full screen) or
// XWayland may report otherwise: the pointer would hover and click beside itself.
void PunteroDeImGuiEnVentana(SDL_Window* v);

class DialogosSDL : public plat::Dialogs {
protected:
    plat::RespuestaMensaje Mensaje(const std::string& texto, plat::BotonesMensaje botones, plat::IconoMensaje icono,
                                  const std::string& titulo) override;
    std::optional<std::string> Entrada(const std::string& prompt, const std::string& titulo,
                                        const std::string& porDefecto) override;
};

}  // namespace platsdl
