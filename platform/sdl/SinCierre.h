// A window of SDL2 without a close box: its title bar shows the caption only, for
// the boxes that must be answered with one of their own buttons.
#pragma once

struct SDL_Window;

namespace platsdl {

// Asks the window manager (X11: the Motif hints every common manager reads) for a
// movable window with a title and a border but no close, minimise or maximise
// box. SDL sets the decorations itself when it shows a window: call it after. Where the window system cannot
// be asked, nothing changes: the box still ignores its close request.
void QuitarCajaDeCierre(SDL_Window* ventana);

}  // namespace platsdl
