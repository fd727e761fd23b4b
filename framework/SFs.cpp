/*
 * Defines every shared image and the main font, and resets each of them to a default-constructed
 * value. The inline aliases in the header name the same objects, so resetting these clears them
 * too.
 */
#include "framework/SFs.h"

namespace SFs {

std::array<std::array<std::array<tImagen, 2>, 3>, 3> PiezasPanel;
tFuente FuentePrincipal;
tImagen Cursor;
std::array<tImagen, 4> Esquinas;
std::array<tImagen, 5> Button_White;
tImagen LogoBack, LogoTitle, MainTitle;
tImagen IntroWhiteBarUp, IntroWhiteBarDown, IntroQuenorli, IntroPresents, IntroWeb, IntroCopyright,
    IntroKestoVarlun, IntroCreatedBy, IntroSquareBlue, IntroSquareGreen;

tImagen GameGUI_Back, GameGUI_BarUp, GameGUI_RainbowOn, GameGUI_RainbowOff, GameGUI_MagicWaterOn,
    GameGUI_MagicWaterOff, GameGUI_GoalCompleted, GameGUI_ScoreBackOff, GameGUI_ScoreBackOn;
tImagen LineaBlanca;
std::array<std::array<tImagen, 8>, 2> Fairy, FairyHappy, FairySad;
std::array<tImagen, 2> Crown, FairySelected, CrownSelected;
tImagen BandaMensajeBonus;
tImagen FondoNivel;
std::array<tImagen, 100> BGTiles;
std::array<tImagen, 200> BGObjects;
std::array<std::array<tImagen, 7>, 3> Star;
tImagen Lienzo;
tImagen LevelRepeat, LevelFinished;
tImagen BonusStarSlow, BonusStarWhite, BonusStarDiamond1, BonusStarDiamond2, BonusStarDiamond3;
tImagen Map;
std::array<tImagen, 2> MapDotBig, MapDotSmall;
std::array<tImagen, 20> MarcaMapa;
tImagen QuenorliGreeting, FairyQueen, HelpScreen_WayBack, CreditsWhiteLines;
std::array<tImagen, 3> HelpScreen_Mouse;

void Reiniciar() {
    // The three-level panel-piece table is cleared element by element, one piece per type, colour
    // and light.
    for (auto& t : PiezasPanel)
        for (auto& c : t)
            for (auto& l : c) l = tImagen{};
    FuentePrincipal = tFuente{};
    Cursor = tImagen{};
    Esquinas = {};
    Button_White = {};
    // Single images are reset through one list of their addresses. An image declared later but
    // left out of this list would keep its contents across a reset.
    for (tImagen* i : {&LogoBack, &LogoTitle, &MainTitle, &IntroWhiteBarUp, &IntroWhiteBarDown,
                       &IntroQuenorli, &IntroPresents, &IntroWeb, &IntroCopyright, &IntroKestoVarlun,
                       &IntroCreatedBy, &IntroSquareBlue, &IntroSquareGreen, &GameGUI_Back,
                       &GameGUI_BarUp, &GameGUI_RainbowOn, &GameGUI_RainbowOff, &GameGUI_MagicWaterOn,
                       &GameGUI_MagicWaterOff, &GameGUI_GoalCompleted, &GameGUI_ScoreBackOff,
                       &GameGUI_ScoreBackOn, &LineaBlanca, &BandaMensajeBonus, &FondoNivel, &Lienzo,
                       &LevelRepeat, &LevelFinished, &BonusStarSlow, &BonusStarWhite,
                       &BonusStarDiamond1, &BonusStarDiamond2, &BonusStarDiamond3, &Map,
                       &QuenorliGreeting, &FairyQueen, &HelpScreen_WayBack, &CreditsWhiteLines})
        *i = tImagen{};
    // Assigning {} to each array value-initialises every element, which gives the same empty image
    // as the loops above.
    Fairy = {};
    FairyHappy = {};
    FairySad = {};
    Crown = {};
    FairySelected = {};
    CrownSelected = {};
    BGTiles = {};
    BGObjects = {};
    Star = {};
    MapDotBig = {};
    MapDotSmall = {};
    MarcaMapa = {};
    HelpScreen_Mouse = {};
}

}  // namespace SFs
