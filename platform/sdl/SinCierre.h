// A window of SDL2 without a close box: its title bar is asked to show the caption only, for
// the boxes that must be answered with one of their own buttons.
#pragma once

struct SDL_Window;

namespace platsdl {

// Asks the window manager (X11: the Motif hints that desktop toolkits use for a
// window that cannot be closed, which most window managers honour) for a movable
// window with a title and a border but no close, minimise or maximise box. Call it
// before the window is first shown and again after each change of its size (SDL
// sets the decorations anew then). A manager that keeps its close box anyway
// (Openbox does) still cannot close the box: the box ignores the request.
void QuitarCajaDeCierre(SDL_Window* ventana);

}  // namespace platsdl
