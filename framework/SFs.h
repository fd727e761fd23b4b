// Every image and font of the game, loaded or made once by the two loading states
// and kept for the whole run.
#pragma once

#include <array>

#include "engine/mKRIM.h"

namespace SFs {

// ---- Start-up loading -------------------------------------------------------
// Panel pieces [tipo 0..2][color 0..2][luz 0..1], each 500 x 400.
extern std::array<std::array<std::array<tImagen, 2>, 3>, 3> PiezasPanel;
extern tFuente FuentePrincipal;          // cells 10 x 10, 16 per row
extern tImagen Cursor;                   // hot-spot (3, 3)
extern std::array<tImagen, 4> Esquinas;  // screen corners: top-left, top-right, bottom-right, bottom-left
// 0 the white piece of XF::DibujarRecuadro; 1 the bubble tail, 2 mirrored,
// 3 turned by 270 degrees, 4 turned and mirrored.
extern std::array<tImagen, 5> Button_White;
extern tImagen LogoBack, LogoTitle, MainTitle;
extern tImagen IntroWhiteBarUp, IntroWhiteBarDown, IntroQuenorli, IntroPresents, IntroWeb,
    IntroCopyright, IntroKestoVarlun, IntroCreatedBy, IntroSquareBlue, IntroSquareGreen;

// ---- Game-data loading --------------------------------------------------------
extern tImagen GameGUI_Back, GameGUI_BarUp, GameGUI_RainbowOn, GameGUI_RainbowOff,
    GameGUI_MagicWaterOn, GameGUI_MagicWaterOff, GameGUI_GoalCompleted, GameGUI_ScoreBackOff,
    GameGUI_ScoreBackOn;
extern tImagen LineaBlanca;  // 1 x 17, all white
// Fairy sets [side 0..1][colour 0..7]: colour 0 the white fairy, c + 1 fairy colour c;
// side 0 as drawn (facing right), side 1 its mirror image.
extern std::array<std::array<tImagen, 8>, 2> Fairy, FairyHappy, FairySad;
// [side 0..1]
extern std::array<tImagen, 2> Crown, FairySelected, CrownSelected;
extern tImagen BandaMensajeBonus;             // 600 x 20, hot-spot (300, 0)
extern tImagen FondoNivel;                    // 800 x 540 level background
extern std::array<tImagen, 100> BGTiles;      // path tiles
extern std::array<tImagen, 200> BGObjects;    // decorations
// Stars [set 0..2][colour 0..6]: 0 greys 80 + 20c, 1 fairy colour tinted pale, 2 fairy colour.
extern std::array<std::array<tImagen, 7>, 3> Star;
extern tImagen Lienzo;                        // 800 x 600 drawing surface of the end screens
extern tImagen LevelRepeat, LevelFinished;    // hot-spot (300, 0)
extern tImagen BonusStarSlow, BonusStarWhite, BonusStarDiamond1, BonusStarDiamond2,
    BonusStarDiamond3;
extern tImagen Map;
extern std::array<tImagen, 2> MapDotBig, MapDotSmall;  // 0 not done, 1 done
extern std::array<tImagen, 20> MarcaMapa;     // shrinking rings, hot-spot (30, 30)
extern tImagen QuenorliGreeting, FairyQueen, HelpScreen_WayBack, CreditsWhiteLines;
// 0 no button marked, 1 left button lit, 2 right button lit.
extern std::array<tImagen, 3> HelpScreen_Mouse;

// Other names the screens use for some of the images above.
inline auto& ImagenesRecuadroBlanco = Button_White;
inline auto& ImagenFondoNivel = FondoNivel;
inline auto& ImagenFondoFinal = Lienzo;
inline auto& ImagenesEstrella = Star;
inline auto& ImagenNivelRepetir = LevelRepeat;

// Every image back to empty.
void Reiniciar();

}  // namespace SFs
