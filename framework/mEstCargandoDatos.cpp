/*
 * Runs the loading screen, which spreads the game's data loading over successive logic steps.
 * Procesar starts the menu music and disables the single button on the first step, then each step
 * calls CargarDatos and advances Paso up to 100; CargarDatos runs one chunk of loading whenever
 * Paso hits one of its steps and enables the button at 99. Dibujar turns Paso into a progress bar
 * while the button is disabled. Pressing the enabled button switches to the main menu when a
 * profile exists, otherwise to new-user creation. Paso is the only state shared between these
 * steps, and Reiniciar sets it back to 0.
 */
#include "framework/mEstCargandoDatos.h"

#include <array>
#include <cstdio>
#include <map>
#include <string>

#include "engine/mKRIM.h"
#include "engine/mKRSE.h"
#include "engine/mKRSO.h"
#include "framework/J.h"
#include "framework/MarcoPantalla.h"
#include "framework/N.h"
#include "framework/SFs.h"
#include "framework/SPs.h"
#include "framework/XF.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/Plataforma.h"

namespace mEstCargandoDatos {

// Progress from 0 to 100, read by CargarDatos to pick the chunk and by Dibujar for the bar.
int16_t Paso = 0;

namespace {

// 255 + 65536 x 255 = 16711935, the magenta every image here is keyed on.
constexpr int32_t MAGENTA = XF::ColorSistema(255, 0, 255);

// The screen's one button: disabled while loading, enabled at step 99; its press leaves the
// screen.
clsBoton& Jugar() { return J::BotonesCargandoDatos[0]; }

// Every image keys out magenta (255, 0, 255) and takes the given hot spot.
void Cargar(tImagen& imagen, const std::string& ruta, int32_t hotX = 0, int32_t hotY = 0) {
    mKRIM::CargarImagen(imagen, ruta, 255, 0, 255, hotX, hotY);
}
void Gui(tImagen& imagen, const char* fichero, int32_t hotX = 0, int32_t hotY = 0) {
    Cargar(imagen, J::RutaImagenesGUI + fichero, hotX, hotY);
}
void Juego(tImagen& imagen, const char* fichero, int32_t hotX = 0, int32_t hotY = 0) {
    Cargar(imagen, J::RutaImagenesJuego + fichero, hotX, hotY);
}

// A blank image keyed on magenta and filled with it, so it draws nothing until
// something is drawn into it.
void Transparente(tImagen& imagen, int32_t w, int32_t h, int32_t hotX, int32_t hotY, int32_t x2, int32_t y2) {
    mKRIM::CrearImagenVacia(imagen, w, h, 255, 0, 255, hotX, hotY);
    mKRIM::DibujarPrimitiva(imagen, 3, 0, 0, x2, y2, 0, 0, FALSO, 1, 0, VERDADERO, MAGENTA);
}

// Replaces one exact colour with another throughout the image.
void Recolorear(tImagen& i, const tColor& de, const tColor& a) {
    mKRIM::CambiarColorImagen(i, de.R, de.G, de.B, a.R, a.G, a.B);
}

// A fairy set: the white fairy, then the seven fairy colours from the red, green
// and blue marker regions of the picture (dark, normal and light shade, in that
// order), and the mirror image of each on side 1.
void CargarHadas(std::array<std::array<tImagen, 8>, 2>& set, const char* fichero) {
    const std::string ruta = J::RutaImagenesJuego + fichero;
    const tColor rojo{255, 0, 0}, verde{0, 255, 0}, azul{0, 0, 255};
    Cargar(set[0][0], ruta, 25, 79);
    // The white fairy turns the three marker colours into three greys instead of a fairy colour.
    Recolorear(set[0][0], rojo, {199, 199, 199});
    Recolorear(set[0][0], verde, {226, 226, 226});
    Recolorear(set[0][0], azul, {255, 255, 255});
    // Colour c goes to slot c + 1, leaving slot 0 for the white fairy.
    for (size_t c = 0; c < 7; ++c) {
        tImagen& h = set[0][c + 1];
        Cargar(h, ruta, 25, 79);
        Recolorear(h, rojo, J::ColorHadaOscuro[c]);
        Recolorear(h, verde, J::ColorHada[c]);
        Recolorear(h, azul, J::ColorHadaClaro[c]);
    }
    // The mirrors are taken after recolouring, so side 1 has the same colours as side 0.
    for (size_t c = 0; c < 8; ++c) {
        mKRIM::DuplicarImagen(set[0][c], set[1][c]);
        mKRIM::VoltearImagen(set[1][c], VERDADERO, FALSO, FALSO);
    }
}

// Slot 0 is the image as loaded and slot 1 its horizontal mirror, both with one hot spot.
void ConEspejo(std::array<tImagen, 2>& par, const char* fichero, int32_t hotX, int32_t hotY) {
    Juego(par[0], fichero, hotX, hotY);
    mKRIM::DuplicarImagen(par[0], par[1]);
    mKRIM::VoltearImagen(par[1], VERDADERO, FALSO, FALSO);
}

// A tile or decoration; a missing file gets a 5 x 5 transparent stand-in.
void CargarOpcional(tImagen& imagen, const std::string& ruta) {
    if (plat::ExisteArchivo(ruta))
        Cargar(imagen, ruta);
    else
        Transparente(imagen, 5, 5, 0, 0, 5, 5);
}

// Zero-padded to cifras digits: Numero(7, 2) is "07" and Numero(7, 3) is "007"; wider numbers keep
// all their digits.
std::string Numero(int n, int cifras) {
    char t[16];
    std::snprintf(t, sizeof t, "%0*d", cifras, n);
    return t;
}

void InterfazDeJuego() {
    Gui(SFs::GameGUI_Back, "GameGUI_Back.vki");
    Gui(SFs::GameGUI_BarUp, "GameGUI_BarUp.vki");
    Gui(SFs::GameGUI_RainbowOn, "GameGUI_RainbowOn.vki");
    Gui(SFs::GameGUI_RainbowOff, "GameGUI_RainbowOff.vki");
    Gui(SFs::GameGUI_MagicWaterOn, "GameGUI_MagicWaterOn.vki");
    Gui(SFs::GameGUI_MagicWaterOff, "GameGUI_MagicWaterOff.vki");
    mKRIM::CrearImagenVacia(SFs::LineaBlanca, 1, 17, 255, 0, 255, 0, 0);
    // The white rectangle reaches past every edge of the 1 x 17 image, so all of it turns white.
    mKRIM::DibujarPrimitiva(SFs::LineaBlanca, 3, -5, -5, 5, 20, 0, 0, FALSO, 1, 0, VERDADERO, 0xFFFFFF);
    Gui(SFs::GameGUI_GoalCompleted, "GameGUI_GoalCompleted.vki");
    Gui(SFs::GameGUI_ScoreBackOff, "GameGUI_ScoreBackOff.vki");
    Gui(SFs::GameGUI_ScoreBackOn, "GameGUI_ScoreBackOn.vki");
}

void CoronasYBanda() {
    ConEspejo(SFs::Crown, "Crown.vki", -3, 19);
    ConEspejo(SFs::FairySelected, "FairySelected.vki", 28, 82);
    ConEspejo(SFs::CrownSelected, "CrownSelected.vki", 0, 22);
    // Hot spot (300, 0) is the band's horizontal centre.
    Transparente(SFs::BandaMensajeBonus, 600, 20, 300, 0, 600, 20);
    // The 40-high panel starts at y -20, so only its lower 20-pixel half falls inside the band.
    XF::DibujarPanel(SFs::BandaMensajeBonus, 0, -20, 600, 40, 0, 0, 0, 0, 2, 1);
}

void FondoYBaldosas() {
    // Created blank here; each level load fills it with that level's picture.
    mKRIM::CrearImagenVacia(SFs::FondoNivel, 800, 540, 255, 0, 255, 0, 0);
    for (int n = 0; n < 100; ++n)
        CargarOpcional(SFs::BGTiles[static_cast<size_t>(n)], J::RutaImagenesJuego + "BGTiles/" + Numero(n, 2) + ".vki");
}

void Decorados() {
    // BGObjects/000.vki to 199.vki, loaded the same way.
    for (int n = 0; n < 200; ++n)
        CargarOpcional(SFs::BGObjects[static_cast<size_t>(n)],
                       J::RutaImagenesJuego + "BGObjects/" + Numero(n, 3) + ".vki");
}

void EstrellasYFinales() {
    // Black pixels of each star are replaced: row 0 with grey 80 + 20c (80 for c 0, 200 for c 6),
    // row 1 with the fairy colour tinted 0.7 toward white, and row 2 with the plain fairy colour.
    for (size_t c = 0; c < 7; ++c) {
        const auto g = static_cast<int16_t>(80 + 20 * c);
        const tColor& color = J::ColorHada[c];
        Gui(SFs::Star[0][c], "Star.vki", 26, 27);
        mKRIM::CambiarColorImagen(SFs::Star[0][c], 0, 0, 0, g, g, g);
        Gui(SFs::Star[1][c], "Star.vki", 26, 27);
        mKRIM::CambiarColorImagen(SFs::Star[1][c], 0, 0, 0, color.R, color.G, color.B);
        mKRIM::TenirImagen(SFs::Star[1][c], 255, 255, 255, 0.7f, VERDADERO);
        Gui(SFs::Star[2][c], "Star.vki", 26, 27);
        mKRIM::CambiarColorImagen(SFs::Star[2][c], 0, 0, 0, color.R, color.G, color.B);
    }
    mKRIM::CrearImagenVacia(SFs::Lienzo, 800, 600, 255, 0, 255, 0, 0);
    Gui(SFs::LevelRepeat, "LevelRepeat.vki", 300, 0);
    Gui(SFs::LevelFinished, "LevelFinished.vki", 300, 0);
    Juego(SFs::BonusStarSlow, "BonusStarSlow.vki", 26, 27);
    Juego(SFs::BonusStarWhite, "BonusStarWhite.vki", 26, 27);
    Juego(SFs::BonusStarDiamond1, "BonusStarDiamond1.vki", 26, 27);
    Juego(SFs::BonusStarDiamond2, "BonusStarDiamond2.vki", 26, 27);
    Juego(SFs::BonusStarDiamond3, "BonusStarDiamond3.vki", 26, 27);
}

// Index 0 holds the plain map dots and index 1 the done ones.
void Mapa() {
    Gui(SFs::Map, "Map.vki");
    Gui(SFs::MapDotBig[0], "MapDotBig.vki", 7, 7);
    Gui(SFs::MapDotSmall[0], "MapDotSmall.vki", 4, 4);
    Gui(SFs::MapDotBig[1], "MapDotBigDone.vki", 7, 7);
    Gui(SFs::MapDotSmall[1], "MapDotSmallDone.vki", 4, 4);
    // Ring n spans (n, n) to (58 - n, 58 - n) around hot spot (30, 30); its colour runs from (0,
    // 0, 150) at n 0 to (76, 76, 226) at n 19.
    for (int32_t n = 0; n < 20; ++n) {
        tImagen& anillo = SFs::MarcaMapa[static_cast<size_t>(n)];
        Transparente(anillo, 61, 61, 30, 30, 60, 60);
        const int32_t color = 4 * n + 256 * (4 * n) + 65536 * (150 + 4 * n);
        mKRIM::DibujarPrimitiva(anillo, 5, n, n, 58 - n, 58 - n, 0, 0, VERDADERO, 1, color, FALSO, 0);
    }
}

void Ayudas() {
    Gui(SFs::QuenorliGreeting, "QuenorliGreeting.vki");
    Gui(SFs::FairyQueen, "FairyQueen.vki", 100, 210);
    Gui(SFs::HelpScreen_WayBack, "HelpScreen_WayBack.vki");
    for (auto& raton : SFs::HelpScreen_Mouse) Gui(raton, "HelpScreen_Mouse.vki");
    const tColor n1{205, 180, 150}, n2{175, 150, 100};
    const tColor verde{0, 255, 0}, verdeOscuro{0, 128, 0}, rojo{255, 0, 0}, rojoOscuro{128, 0, 0};
    auto& m = SFs::HelpScreen_Mouse;
    // Mouse 0 has both marked regions turned neutral.
    Recolorear(m[0], verde, n1);
    Recolorear(m[0], verdeOscuro, n2);
    Recolorear(m[0], rojo, n1);
    Recolorear(m[0], rojoOscuro, n2);
    // Red is neutralised before green becomes red; the other order would turn the new red neutral
    // too, so mouse 1 shows red only where green was.
    Recolorear(m[1], rojo, n1);
    Recolorear(m[1], rojoOscuro, n2);
    Recolorear(m[1], verde, rojo);
    Recolorear(m[1], verdeOscuro, rojoOscuro);
    // Mouse 2 has only the green region neutral and keeps its red.
    Recolorear(m[2], verde, n1);
    Recolorear(m[2], verdeOscuro, n2);
    Gui(SFs::CreditsWhiteLines, "CreditsWhiteLines.vki");
}

void Sonidos() {
    const std::string carpeta = J::RutaSonidosJuego;
    mKRSO::CargarSonido(J::Sonidos[0], carpeta + "Fairy_Blip.vks");
    mKRSO::CargarSonido(J::Sonidos[1], carpeta + "FairyNotClick.vks");
    // FairyGood01..20 go to slots 10..29 and FairyBad01..20 to slots 30..49 (n 1 gives 10 and 30,
    // n 20 gives 29 and 49).
    for (int n = 1; n <= 20; ++n) {
        mKRSO::CargarSonido(J::Sonidos[static_cast<size_t>(n + 9)], carpeta + "FairyGood" + Numero(n, 2) + ".vks");
        mKRSO::CargarSonido(J::Sonidos[static_cast<size_t>(n + 29)], carpeta + "FairyBad" + Numero(n, 2) + ".vks");
    }
    mKRSO::CargarSonido(J::SonidoBonusOut, carpeta + "BonusOut.vks");
    mKRSO::CargarSonido(J::SonidoBonusGot, carpeta + "BonusGot.vks");
    mKRSO::CargarSonido(J::SonidoObjetivo, carpeta + "GoalCompleted.vks");
}

}  // namespace

void CargarNiveles() {
    // A missing file leaves its slot as it was, without a word. Every file that is there
    // but cannot be played as it was made is named, with why, so that it can be put back:
    // one line per reason, in the order unreadable, cut short, out of range.
    std::map<std::pair<XF::tLecturaNivel, std::string>, std::string> danados;
    // 15 episodes of 5 levels, numbered from 0, each read into its own slot of N::Niveles.
    for (int e = 0; e < 15; ++e)
        for (int l = 0; l < 5; ++l) {
            const std::string nombre = XF::NombreFicheroNivel(e, l);
            const XF::tCargaNivel carga = XF::CargarNivelDelJuego(
                J::RutaNiveles + nombre, N::Niveles[static_cast<size_t>(e)][static_cast<size_t>(l)]);
            if (carga.lectura == XF::tLecturaNivel::Falta || carga.lectura == XF::tLecturaNivel::Buena) continue;
            // Files sharing a reading and a reason share one line, e.g. "E00L01.lvl, E02L03.lvl";
            // the map orders keys by the enum, which puts unreadable, cut short and out of range
            // in that order.
            std::string& lista = danados[{carga.lectura, carga.motivo}];
            lista += (lista.empty() ? "" : ", ") + nombre;
        }
    // No box when every file is missing or good, or when the platform has no dialogs.
    if (danados.empty() || !plat::S().dialogos) return;
    std::string texto = "These level files in\n" + J::RutaNiveles + "\ncannot be played as they were made:";
    // These flags let each explanation below appear once, however many lines share its kind.
    bool ilegible = false, corto = false, fuera = false;
    for (const auto& [clave, lista] : danados) {
        const auto& [lectura, motivo] = clave;
        ilegible |= lectura == XF::tLecturaNivel::Ilegible;
        corto |= lectura == XF::tLecturaNivel::Corta;
        fuera |= lectura == XF::tLecturaNivel::FueraDeRango;
        if (lectura == XF::tLecturaNivel::Ilegible) texto += "\ncannot be read (" + motivo + "): " + lista;
        if (lectura == XF::tLecturaNivel::Corta) texto += "\ncut short: " + lista;
        if (lectura == XF::tLecturaNivel::FueraDeRango) texto += "\n" + motivo + " out of range: " + lista;
    }
    texto += "\n";
    if (ilegible)
        texto += "\nA file that cannot be read is left out: its level has no fairies and is passed as soon as it is "
                 "played.";
    if (corto) texto += "\nA cut file is played as far as it goes, with nothing past its end.";
    if (fuera)
        texto += "\nValues out of range are brought into range: 1 to 6 colours, at most 10 waves, 0 to 99 pairs, 0 for a "
                 "speed or chance that is no number and for an image number past its table.";
    plat::S().dialogos->MsgBox(texto + "\nThe game goes on.", plat::BotonesMensaje::Aceptar,
                               plat::IconoMensaje::Exclamacion);
}

void Procesar() {
    // The first step of the screen starts the music, disables the button and sets Paso to 1.
    if (mKRSE::FramesEnEstado == 0) {
        XF::ReproducirMusica(J::RutaMusicaGUI + "Main.vkm", 1, 0, 50, 0, 100, VERDADERO);
        Jugar().Habilitado = FALSO;
        Paso = 1;
        mKRSE::FramesEnEstado = 1;
    }
    CargarDatos();
    Paso = static_cast<int16_t>(Paso + 1);
    // Capped at 100, so CargarDatos sees each value from 1 to 99 once and then 100 on every later
    // step.
    if (Paso > 100) Paso = 100;
    // The buttons are updated only while the application is active.
    if (mKRSE::AppActiva) ActualizarBotones();
    // A press changes state only while CuentaCambio is -1; with a profile in use it goes to the
    // main menu, otherwise to new-user creation, passing 20 to CambiarEstado.
    if (mKRSE::CuentaCambio == -1 && Jugar().Pulsado == VERDADERO)
        mKRSE::CambiarEstado(XF::HayPerfilEnUso() ? EST_MENU_PRINCIPAL : EST_CAMBIO_USUARIO_NUEVO, 20);
}

void CargarDatos() {
    // Each chunk runs on its own step, five steps apart, so the bar moves between chunks.
    switch (Paso) {
        case 25:
            // Set to -1 before the levels are loaded.
            J::TiempoMensajeBonus = -1;
            CargarNiveles();
            break;
        case 30: InterfazDeJuego(); break;
        case 35: CargarHadas(SFs::Fairy, "Fairy.vki"); break;
        case 40: CargarHadas(SFs::FairyHappy, "FairyHappy.vki"); break;
        case 45: CargarHadas(SFs::FairySad, "FairySad.vki"); break;
        case 50: CoronasYBanda(); break;
        case 55: FondoYBaldosas(); break;
        case 60: Decorados(); break;
        case 65: EstrellasYFinales(); break;
        case 70: Mapa(); break;
        case 75: Ayudas(); break;
        case 95:
            InicializarPosicionesMapa();
            Sonidos();
            break;
        case 99: Jugar().Habilitado = VERDADERO; break;
        default: break;
    }
}

// Copies the map dot of every episode and level: PosicionesMapa[0] takes x and [1] takes y.
void InicializarPosicionesMapa() {
    static constexpr int16_t puntos[15][5][2] = {
        {{86, 499}, {70, 482}, {59, 460}, {68, 437}, {86, 420}},
        {{103, 407}, {124, 391}, {138, 365}, {126, 340}, {106, 326}},
        {{85, 319}, {65, 304}, {48, 287}, {41, 261}, {49, 238}},
        {{62, 221}, {78, 205}, {97, 193}, {118, 189}, {137, 189}},
        {{156, 195}, {174, 202}, {198, 205}, {219, 206}, {244, 199}},
        {{265, 191}, {290, 184}, {313, 185}, {334, 190}, {349, 202}},
        {{362, 220}, {371, 236}, {378, 256}, {380, 276}, {383, 293}},
        {{389, 313}, {399, 328}, {409, 345}, {420, 357}, {434, 368}},
        {{447, 378}, {464, 389}, {489, 397}, {513, 402}, {537, 402}},
        {{558, 401}, {583, 400}, {605, 398}, {629, 392}, {648, 382}},
        {{670, 368}, {688, 352}, {700, 335}, {710, 314}, {716, 292}},
        {{714, 270}, {712, 251}, {708, 232}, {700, 215}, {691, 201}},
        {{675, 192}, {648, 190}, {620, 190}, {596, 187}, {570, 182}},
        {{559, 163}, {579, 147}, {599, 135}, {619, 118}, {633, 99}},
        {{625, 81}, {604, 80}, {582, 82}, {559, 86}, {535, 90}},
    };
    for (size_t e = 0; e < 15; ++e)
        for (size_t l = 0; l < 5; ++l) {
            J::PosicionesMapa[0][e][l] = puntos[e][l][0];
            J::PosicionesMapa[1][e][l] = puntos[e][l][1];
        }
}

void Dibujar() {
    tImagen& bb = mKRSE::BackBuffer;
    // A panel 20 pixels past each screen edge covers the whole 800 x 600 back buffer.
    XF::DibujarPanel(bb, -20, -20, 840, 640, 0, 0, 0, 0, 1, 1);
    mKRIM::DibujarImagen(bb, 230, 40, RECT{}, SFs::MainTitle, 1.0f, 1.0f, 1.0f);
    XF::DibujarPanel(bb, 250, 460, 300, 100, 0, 0, 0, 0, 2, 1);
    if (Jugar().Habilitado == FALSO) {
        int32_t x = 400, y = 470;
        mKRIM::DibujarTextoConFuente(bb, "loading", x, y, SFs::FuentePrincipal, 2, 1.0f, 1.0f, 0, -1, 1.0f);
        XF::DibujarPanel(bb, 280, 490, 240, 40, 0, 0, 0, 0, 0, 0);
        // The filled part grows 2 pixels per step, from 40 wide at Paso 0 to 240 at 100, the
        // trough's full width.
        XF::DibujarPanel(bb, 280, 490, 2 * Paso + 40, 40, 0, 0, 0, 0, 0, 1);
        // The marker sits at the end of the fill: at Paso 100 it spans 480 to 520, the trough's
        // right edge.
        XF::DibujarPanel(bb, 280 + 2 * Paso, 490, 40, 40, 0, 0, 0, 0, 2, 1);
    }
    DibujarBotones();
    MarcoPantalla::Etiqueta("EstCargandoDatos");
}

// Both the update and the drawing use prototype 3 of SPs::Prototipos.
void ActualizarBotones() { XF::ActualizarBotonesDe(J::BotonesCargandoDatos, SPs::Prototipos[3]); }
void DibujarBotones() { XF::DibujarBotonesDe(J::BotonesCargandoDatos, SPs::Prototipos[3]); }

// Until Procesar next sets it to 1, Dibujar shows the bar at its starting width of 40.
void Reiniciar() { Paso = 0; }

}  // namespace mEstCargandoDatos
