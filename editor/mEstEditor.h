// The editor preview (state 31000): the level under edit as the game shows it.
//
// While the level editor is open the render window draws N::Nivel here every
// frame: its ground in the level's own colour, fixed decorations, the tiles of the
// active paths with their meeting-point marker, moving decorations in their five
// depth layers around the fairies, and the interface bars. With the debug overlay
// on it adds the paths with numbered vertices, the meeting marks and a label on
// every used decoration slot. Its one button, "Main menu", leads to the main menu.
//
// The preview is also where two derived parts of the level record are made: the
// height table of every path from its vertices and the positions of all 160 tiles
// from each path's meeting point and heights. Levels written by the editor carry
// them as they stood the last time the preview computed them.
#pragma once

namespace mEstEditor {

// One logic step: the button (while the render window is active) and, when no
// change is pending, the main menu 20 steps after "Main menu" was pressed.
void Procesar();
// One frame into the back buffer.
void Dibujar();

// The plain button routine: mouse test, Up/Down selection, Enter press.
void ActualizarBotones();
// The button as a green plate with a blue rim and its caption in dark blue.
void DibujarBotones();
// Moving decoration layer 0, then each path's fairies followed by layer path + 1.
void DibujarHadas();
// The interface bars: title, score, colour rainbow and water bottle.
void DibujarMarcador();

// Recomputes, in N::Nivel, matYPorX of all four paths from their vertices, then
// matBaldosas_X and matBaldosas_Y of every tile of every path, active or not:
// side 0 at P - 14 - 50 (k + 1), side 1 at P + 14 + 50 k (P the meeting point),
// each at the path height of its column X + 25 less 20; a tile whose column lies
// outside -100..899 keeps its Y.
void CalcularDatosDerivados();

}  // namespace mEstEditor
