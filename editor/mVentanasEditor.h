// The editor windows on screen: each editor form (frmMenuDelEditor and
// frmMenuDelEditorMiniGra) is described to the platform's editor view as its
// controls, laid out as the designer knows them, bound to the form's own boxes,
// lists and handlers. The view draws them; every change goes through the form.
#pragma once

#include <cstdint>

#include "platform/EditorUI.h"

class clsMenuDelEditor;

namespace mVentanasEditor {

constexpr int32_t ID_EDITOR = 1;       // "Level Editor"
constexpr int32_t ID_MINI_EDITOR = 2;  // "MiniEditorGra"

// The window description of a form: every control of the form, once.
plat::VentanaEditor Describir(clsMenuDelEditor& forma);

// Brings the view in line with the forms: a form that opened gets its window, a
// form that closed (a test play, for one) loses it, a form asked to show again
// comes forward. Then the view's own pass, and the same again for what its
// handlers opened or closed.
// Without an installed view nothing happens.
void Pasada();

// Forgets which windows the view was given (tests start clean).
void Reiniciar();

// The program's start-up: installs the developer buttons' handlers and has the
// editor windows served once per pass of the main loop.
void Instalar();

}  // namespace mVentanasEditor
