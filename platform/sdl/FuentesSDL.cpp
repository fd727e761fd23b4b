#include "platform/sdl/FuentesSDL.h"

#include <SDL.h>

namespace platsdl {

namespace {

// Where the system keeps fonts with the letters Liberation Sans has not: DejaVu for
// the European, Middle-Eastern and Indian scripts, Droid Sans Fallback for Chinese,
// Japanese and Korean.
constexpr const char* kRespaldos[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf",
};

bool Existe(const char* ruta) {
    SDL_RWops* f = SDL_RWFromFile(ruta, "rb");
    if (!f) return false;
    SDL_RWclose(f);
    return true;
}

}  // namespace

void FuenteConRespaldo::Cargar(const char* principal, float tamano, const std::string& textos) {
    principal_ = principal;
    tamano_ = tamano;
    ImFontGlyphRangesBuilder b;
    b.AddRanges(ImGui::GetIO().Fonts->GetGlyphRangesDefault());
    b.AddText(textos.c_str());
    rangos_.clear();
    b.BuildRanges(&rangos_);
    tiene_ = b.UsedChars;
    Construir();
}

bool FuenteConRespaldo::Ampliar(const std::string& textos) {
    ImFontGlyphRangesBuilder b;
    b.UsedChars = tiene_;
    b.AddText(textos.c_str());
    bool nuevo = false;
    for (int i = 0; i < b.UsedChars.Size && !nuevo; ++i)
        nuevo = b.UsedChars[i] != (i < tiene_.Size ? tiene_[i] : 0u);
    if (!nuevo) return false;
    rangos_.clear();
    b.BuildRanges(&rangos_);
    tiene_ = b.UsedChars;
    Construir();
    return true;
}

void FuenteConRespaldo::Construir() {
    ImFontAtlas* atlas = ImGui::GetIO().Fonts;
    atlas->Clear();
    bool principal = false;
    if (Existe(principal_.c_str()))
        principal = atlas->AddFontFromFileTTF(principal_.c_str(), tamano_, nullptr, rangos_.Data) != nullptr;
    if (!principal) atlas->AddFontDefault();
    // Each further font only adds the glyphs the ones before it lack.
    for (const char* respaldo : kRespaldos) {
        if (!Existe(respaldo)) continue;
        ImFontConfig c;
        c.MergeMode = true;
        atlas->AddFontFromFileTTF(respaldo, tamano_, &c, rangos_.Data);
    }
    atlas->Build();
}

}  // namespace platsdl
