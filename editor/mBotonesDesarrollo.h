// The developer buttons of the windowed render window, shown while the debug
// overlay is on. They work straight on the game's shared data, whatever screen is
// running: "Editor" opens the level editor with its preview, "MuestraPareja" flips
// the pair hint, "ir a nivel" jumps to any episode, level and difficulty through
// the progress map, "Simula Fin Nivel" ends the level as passed or failed, and
// "LogNivelesDiseño" writes the design log; "borrar" (hidden unless shown from
// code) clears the render window's two text boxes. Questions go through the platform's
// dialogs; none of the buttons keeps anything between clicks.
#pragma once

#include <cstdint>
#include <string>

namespace mBotonesDesarrollo {

void Command1_Click();  // "Editor"
void Command2_Click();  // "MuestraPareja"
void Command3_Click();  // "ir a nivel"
void Command4_Click();  // "Simula Fin Nivel"
void Command6_Click();  // "borrar": both text boxes of the render window read "0"
void Command7_Click();  // "LogNivelesDiseño"

// Installs the six handlers above as the render window's click hooks.
void InstalarManejadores();

// ---- The design log ----
// The log file in the program folder (UTF-8 name on disk).
std::string RutaLog();
// The decimal separator of the user's locale (LC_NUMERIC, LC_ALL or LANG); a point
// when the locale is unknown or not installed.
char SeparadorDecimal();
// Play steps as seconds: steps / 50 with no fraction when whole, else one or two
// decimals (1234 -> "24.68", 1000 -> "20", 1025 -> "20.5"), with that separator.
std::string TextoSegundos(int32_t pasos, char separador = SeparadorDecimal());
// The section name of an entry: the local date and time now, to the second.
std::string SeccionAhora();

}  // namespace mBotonesDesarrollo
