// The font of the tool windows and boxes, with the letters its texts need.
//
// Liberation Sans has the Latin letters of the game's own texts; a name the system
// gives (a level file in Japanese, a home folder in Greek) may need others. Those are
// taken from the system's fallback fonts where it has them.
#pragma once

#include <imgui.h>

#include <string>

namespace platsdl {

class FuenteConRespaldo {
public:
    // Puts the font at `tamano` pixels into the current context's atlas, with the
    // glyphs of every character of `textos` (UTF-8) that a font of the system has.
    void Cargar(const char* principal, float tamano, const std::string& textos);
    // Adds the characters of `textos` that the atlas lacks and builds it again; true
    // when it did (the renderer's font texture must then be made again).
    bool Ampliar(const std::string& textos);

private:
    void Construir();
    std::string principal_;
    float tamano_ = 13.0f;
    ImVector<ImWchar> rangos_;
    ImVector<ImU32> tiene_;  // bit set of the characters in rangos_
};

}  // namespace platsdl
