// The window manager's hints for the game's message and input boxes: each is a modal
// dialog of the window it came from, with no minimise or maximise box (and, for the
// boxes that must be answered with one of their own buttons, no close box).
#pragma once

struct SDL_Window;

namespace platsdl {

// Asks the window manager (X11) to keep box `caja` above its owner `duenio` as a
// modal dialog, the way desktop toolkits mark theirs: transient for the owner, of
// the dialog type and in the modal state. A manager that honours modal dialogs
// hands the box the keyboard whenever the owner is clicked and never leaves the
// owner above it (not in full screen either). Call it before the box is first shown.
void HacerModal(SDL_Window* caja, SDL_Window* duenio);

// While a box is open over its full-screen owner, the owner asks the window manager
// (`encima`) for the layer above the desktop's panels, and then (`!encima`) for its
// usual one again. A manager that keeps a full-screen window above its panels only
// while that window has the keyboard (IceWM) would otherwise show its task bar over
// the game as soon as the box takes it. (The GNOME layer hint, and the state above the
// other windows for managers without it: jwm's tray would come over the game too.)
void DuenioSobrePaneles(SDL_Window* duenio, bool encima);

// Asks the window manager (X11: the Motif hints that desktop toolkits use, which most
// window managers honour) for a movable box with a title and a border, that can be
// closed only when `conCierre`, and never minimised or maximised. Call it before the
// box is first shown and again after each change of its size (SDL sets the
// decorations anew then). A manager may keep its boxes anyway (Openbox keeps close
// and minimise): a box without a close box ignores the request, and a box minimised
// comes back.
void SoloMover(SDL_Window* caja, bool conCierre);

// Asks the window manager to show box `caja` again, in front and with the keyboard:
// it was minimised anyway (a manager that ignores the hints, a command of the desktop).
void Reactivar(SDL_Window* caja);

}  // namespace platsdl
