// The editor preview (state 31000): the level under edit as the game shows it.
//
// The preview is also where two derived parts of the level record are made: the
// height table of every path from its vertices and the positions of all 160 tiles
// from each path's meeting point and heights. Levels written by the editor carry
// them as they stood the last time the preview computed them.
#pragma once

namespace mEstEditor {

// Recomputes, in N::Nivel, matYPorX of all four paths from their vertices, then
// matBaldosas_X and matBaldosas_Y of every tile of every path, active or not:
// side 0 at P - 14 - 50 (k + 1), side 1 at P + 14 + 50 k (P the meeting point),
// each at the path height of its column X + 25 less 20; a tile whose column lies
// outside -100..899 keeps its Y.
void CalcularDatosDerivados();

}  // namespace mEstEditor
