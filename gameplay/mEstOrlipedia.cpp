/*
 * This file holds a fixed table of encyclopedia pages keyed by episode and level. Each page is a
 * bubble box with text lines, an optional red tip heading and an optional scene picture. Buscar
 * finds the page for a position, and TienePagina lets the progress map decide whether to come
 * here. Procesar resets ContadorDemo on entry, ticks it each step up to 300 and then sends it to
 * -50, and leaves for play when the first button is pressed. Dibujar draws the frame and the page.
 * The two animated scenes pick their frames from ContadorDemo and draw nothing while it is
 * negative.
 */
#include "gameplay/mEstOrlipedia.h"

#include <string>
#include <vector>

#include "engine/mKRIM.h"
#include "engine/mKRSE.h"
#include "framework/J.h"
#include "framework/MarcoPantalla.h"
#include "framework/SFs.h"
#include "framework/SPs.h"
#include "framework/XF.h"
#include "framework/clsBoton.h"

namespace mEstOrlipedia {

// This is the clock of the animated scenes. It runs from 0 to 300, then through -50 to -1 as a
// pause, and starts over.
int16_t ContadorDemo = 0;

namespace {

// This chooses the picture DibujarEscena draws beside the text. Ninguna draws nothing.
enum class Escena { Ninguna, Princesas, Blancas, OrdenColores, Pareja, Estrellas };

// Y is the line's vertical position. Texto points to a string literal, so it stays valid for the
// whole program.
struct tLinea {
    int32_t Y;
    const char* Texto;
};

// ArribaBocadillo is the top of the bubble box and AltoBocadillo its height. The box is always
// drawn at x 300 with width 460.
struct tPagina {
    int16_t Episodio, Nivel;
    int32_t ArribaBocadillo, AltoBocadillo;
    int32_t YConsejo;  // y of the "important game tip" heading, -1 none
    std::vector<tLinea> Lineas;
    Escena Dibujo;
};

// A quotation page: the author line and, one blank line below, the quotation.
tPagina Cita(int16_t e, int16_t l, const char* autor, std::vector<const char*> cita) {
    // A quotation longer than six lines gets a taller box that starts higher. With 8 lines the box
    // spans y 100 to 410, the author sits at 120 and the lines run from 160 to 300. With 4 lines
    // the box spans 200 to 410, the author sits at 220 and the lines run from 260 to 320.
    const bool larga = cita.size() > 6;
    tPagina p{e, l, larga ? 100 : 200, larga ? 310 : 210, -1, {}, Escena::Ninguna};
    const int32_t y0 = larga ? 120 : 220;
    p.Lineas.push_back({y0, autor});
    for (size_t i = 0; i < cita.size(); ++i) p.Lineas.push_back({y0 + 40 + 20 * static_cast<int32_t>(i), cita[i]});
    return p;
}

const std::vector<tPagina>& Paginas() {
    // The table is built on the first call and kept for the program's lifetime, so pointers
    // returned by Buscar stay valid. Every key is distinct; if a key were repeated, only its first
    // entry would ever be found.
    static const std::vector<tPagina> paginas = {
        {0, 0, 100, 370, -1,
         {{120, "Every year, when winter begins,"}, {140, "all of the fairies of OrliBall,"},
          {160, "QuenOrli's planet, meet close to"}, {180, "the Rainbow Spring, placed in the"},
          {200, "top of the highest mountain"}, {220, "of OrliBall."},
          {260, "There they come together in pairs"}, {280, "to sleep and rest until the end"},
          {300, "of winter."}, {340, "If they meet with another fairy"}, {360, "of the same color, they will"},
          {380, "recover their magical energy"}, {400, "completely. If not, only a part."},
          {440, "Help them to match!"}},
         Escena::Ninguna},
        {0, 1, 160, 270, 180,
         {{220, "Speed up the game by holding"}, {240, "the middle mouse button,"},
          {260, "control key or space bar."}, {300, "Extra golden diamonds are awarded"},
          {320, "for every second in speed mode."}, {360, "This way you can"}, {380, "beat the high scores!"}},
         Escena::Ninguna},
        {0, 2, 260, 170, -1,
         {{280, "Note that you can press"}, {300, "the escape key at any time"}, {320, "to pause the game."}},
         Escena::Ninguna},
        {0, 4, 20, 560, 40,
         {{80, "Some times a star will appear"}, {100, "on the top of the screen"}, {120, "for a few seconds."},
          {160, "Click on it before it disappears"}, {180, "to get a special bonus!"},
          {280, "GET EXTRA GOLDEN DIAMONDS!"}, {380, "EVERYTHING SLOWS DOWN FOR A WHILE!"},
          {480, "EVERY FAIRY ON SCREEN GETS WHITE!"}, {520, "You will be thankful for these"},
          {540, "stars, believe me!"}},
         Escena::Estrellas},
        {1, 0, 190, 240, -1,
         {{210, "Fairy Princesses will give you"}, {230, "more magic water and golden"},
          {250, "diamonds if you match them,"}, {270, "even with a normal fairy."}},
         Escena::Princesas},
        {1, 2, 60, 440, 80,
         {{120, "Right click on a fairy to change"}, {140, "her color in other way."}, {180, "With left click:"},
          {200, "Red, Orange, Yellow, Green,"}, {220, "Blue, Indigo and Violet."}, {260, "With right click:"},
          {280, "Violet, Indigo, Blue, Green,"}, {300, "Yellow, Orange and Red."}, {340, "It's very useful!"}},
         Escena::OrdenColores},
        {2, 0, 230, 200, -1, {{250, "Don't worry about white fairies."}, {270, "They match every color!"}},
         Escena::Blancas},
        {2, 1, 90, 340, 110,
         {{150, "I will give you a magic"}, {170, "present, quenorli."}, {210, "From now on, when you highlight"},
          {230, "a fairy her opposite one"}, {250, "will be highlighted too,"},
          {270, "so you can identify them easier."}},
         Escena::Pareja},
        {1, 4, 260, 170, -1,
         {{280, "Many people ask"}, {300, "why do we wear raincoat."}, {340, "Well, it's simple."},
          {380, "We wear raincoat because"}, {400, "we are rainbow fairies."}},
         Escena::Ninguna},
        {5, 1, 300, 130, -1,
         {{320, "They gave you gold."}, {340, "They gave you diamonds."}, {380, "We give you..."},
          {400, "golden diamonds!"}},
         Escena::Ninguna},
        Cita(2, 3, "Grandmother Tansy said:",
             {"A rainbow is only rain", "that learned to be patient", "with the sun. So when things",
              "look grey, wait a little,", "keep your wings dry", "and look for the colours",
              "hiding in every drop.", "They are always there."}),
        Cita(4, 4, "Old Barnaby Thistle said:",
             {"Two friends who walk", "towards each other", "never have to walk", "the whole way alone."}),
        Cita(13, 2, "Wren Marigold said:",
             {"The stars never hurry,", "and yet every night", "they arrive exactly", "where they should be."}),
        Cita(6, 0, "Captain Puddlefoot said:",
             {"Never trust a cloud", "that promises sunshine", "and carries an umbrella."}),
        Cita(11, 3, "Professor Elmsworth said:", {"A tired fairy is only", "a happy fairy in waiting."}),
        Cita(8, 2, "Auntie Clover said:", {"Matching socks is hard.", "Matching fairies is an art."}),
        Cita(12, 1, "The Hermit of Mossy Hill said:",
             {"I have climbed every", "mountain of OrliBall,", "and on each summit I found",
              "the same thing: a view", "made better because", "somebody shared it."}),
        Cita(5, 3, "Pip Honeydew said:",
             {"If you ever lose your way,", "follow the smallest light", "you can see. Small lights",
              "know the paths that big", "lights are too proud to walk."}),
        Cita(3, 3, "Sir Gilbert Fennel said:", {"Courage is only fear", "that remembered its wings."}),
        Cita(1, 3, "Nanny Bluebell said:", {"Sleep well, little ones:", "winter is only a long night."}),
        Cita(9, 0, "Master Quill said:",
             {"Every colour is beautiful,", "but two colours together", "tell a story."}),
        Cita(14, 0, "Lady Willowby said:", {"The end of a journey", "is the start of a tale."}),
    };
    return paginas;
}

// This is a linear search over the table. It returns null when the position has no page, and both
// Dibujar and TienePagina handle that case.
const tPagina* Buscar(int32_t e, int32_t l) {
    for (const auto& p : Paginas())
        if (p.Episodio == e && p.Nivel == l) return &p;
    return nullptr;
}

// The screen frame's drawing helpers, under the names this page uses.
void Pintar(tImagen& img, int32_t x, int32_t y) { MarcoPantalla::Imagen(img, x, y); }
void Texto(const std::string& t, int32_t x, int32_t y, int16_t alV) { MarcoPantalla::Texto(t, x, y, 0, alV); }
void Panel(int32_t x, int32_t y, int32_t w, int32_t h, int16_t color) { MarcoPantalla::Panel(x, y, w, h, color); }

// The colour-order scene: right clicks step the right-hand fairy backwards.
void EscenaOrdenColores() {
    const int32_t t = ContadorDemo;
    // During the -50 to -1 pause nothing is drawn, which leaves a gap between loops.
    if (t < 0) return;
    const int32_t ox = 360, oy = 370;
    int32_t color = 3, raton = 0;  // yellow, mouse at rest
    bool resaltada = true, sobreHada = true;
    // The timeline runs as follows. From 0 to 49 the pointer is away. From 50 to 99 it rests on
    // the fairy, which is highlighted. At 100 to 149 a right click shows on mouse picture 2 and
    // the colour steps from 3 to 2. From 150 to 199 the button is released. At 200 to 249 a second
    // click steps the colour to 1. From 250 the pointer leaves.
    if (t < 50) { resaltada = false; sobreHada = false; }
    else if (t < 100) {}
    else if (t < 150) { color = 2; raton = 2; }
    else if (t < 200) { color = 2; }
    else if (t < 250) { color = 1; raton = 2; }
    else { color = 1; resaltada = false; sobreHada = false; }
    Pintar(SFs::HelpScreen_WayBack, ox, oy);
    Pintar(SFs::Fairy[0][1], ox + 70, oy + 95);
    // The highlight is drawn before the fairy so that it shows behind her.
    if (resaltada) Pintar(SFs::FairySelected[1], ox + 190, oy + 95);
    Pintar(SFs::Fairy[1][color], ox + 190, oy + 95);
    if (sobreHada) Pintar(SFs::Cursor, ox + 190, oy + 60);
    else Pintar(SFs::Cursor, ox + 225, oy + 75);
    Pintar(SFs::HelpScreen_Mouse[raton], ox + 300, oy + 25);
}

// The partner-highlight scene: the pointer on the right-hand fairy highlights both.
void EscenaPareja() {
    const int32_t t = ContadorDemo;
    if (t < 0) return;
    const int32_t ox = 400, oy = 300;
    // The pointer rests on the right-hand fairy for 50 to 99, 150 to 199 and 250 to 300
    // (the last phase takes the clock's final value 300 too).
    const bool sobreHada = (t >= 50 && t < 100) || (t >= 150 && t < 200) || t >= 250;
    Pintar(SFs::HelpScreen_WayBack, ox, oy);
    // Both highlights go under their fairies, which shows that the partner lights up together with
    // the pointed fairy.
    if (sobreHada) Pintar(SFs::FairySelected[0], ox + 70, oy + 95);
    Pintar(SFs::Fairy[0][1], ox + 70, oy + 95);
    if (sobreHada) Pintar(SFs::FairySelected[1], ox + 190, oy + 95);
    Pintar(SFs::Fairy[1][3], ox + 190, oy + 95);
    if (sobreHada) Pintar(SFs::Cursor, ox + 190, oy + 60);
    else Pintar(SFs::Cursor, ox + 225, oy + 75);
}

void DibujarEscena(Escena e) {
    switch (e) {
        case Escena::Princesas:
            Pintar(SFs::HelpScreen_WayBack, 400, 300);
            Pintar(SFs::Fairy[0][1], 455, 400);
            Pintar(SFs::Fairy[1][1], 605, 400);
            Pintar(SFs::Crown[1], 605, 326);
            break;
        case Escena::Blancas:
            Pintar(SFs::HelpScreen_WayBack, 400, 300);
            Pintar(SFs::FairyHappy[0][1], 455, 400);
            Pintar(SFs::FairyHappy[1][0], 605, 400);
            break;
        case Escena::OrdenColores: EscenaOrdenColores(); break;
        case Escena::Pareja: EscenaPareja(); break;
        case Escena::Estrellas:
            Pintar(SFs::BonusStarDiamond1, 460, 240);
            Pintar(SFs::BonusStarDiamond2, 530, 240);
            Pintar(SFs::BonusStarDiamond3, 600, 240);
            Pintar(SFs::BonusStarSlow, 530, 340);
            Pintar(SFs::BonusStarWhite, 530, 440);
            break;
        case Escena::Ninguna: break;
    }
}

void DibujarPagina(const tPagina& p) {
    // Text is centred at x 530, the middle of the box: 300 + 460 / 2.
    XF::DibujarRecuadro(mKRSE::BackBuffer, 300, p.ArribaBocadillo, 460, p.AltoBocadillo);
    Pintar(SFs::Button_White[3], 286, 340);
    if (p.YConsejo >= 0) {
        const int32_t y = p.YConsejo;
        // The colour is packed as R + 256·G + 65536·B. Here R is 255 and G and B are 100, giving
        // 6579455.
        const int32_t rojo = 255 + 256 * 100 + 65536 * 100;
        // The bar spans x 380 to 680, centred on 530, and runs from 6 above to 14 below the
        // heading's y.
        mKRIM::DibujarPrimitiva(mKRSE::BackBuffer, 3, 380, y - 6, 680, y + 14, 0, 0, FALSO, 1, 0, VERDADERO, rojo);
        Texto("- important game tip! -", 530, y, -1);
    }
    // The lines and then the scene are drawn after the box, so they lie on top of it.
    for (const auto& l : p.Lineas) Texto(l.Texto, 530, l.Y, -1);
    DibujarEscena(p.Dibujo);
}

}  // namespace

// The progress map uses this to decide whether to open this page before play.
bool TienePagina(int32_t episodio, int32_t nivel) { return Buscar(episodio, nivel) != nullptr; }

void Procesar() {
    if (mKRSE::FramesEnEstado == 0) {
        XF::ReproducirMusica(J::RutaMusicaGUI + "Main.vkm", 1, 0, 100, 0, 100, VERDADERO);
        mKRSE::FramesEnEstado = 1;
        // Resetting on each entry makes the animation start from its beginning every time the page
        // opens.
        ContadorDemo = 0;
    }
    if (mKRSE::AppActiva != 0) ActualizarBotones();
    ContadorDemo = static_cast<int16_t>(ContadorDemo + 1);
    // After 300 the clock jumps to -50. A full loop is then 351 steps, 50 of them paused.
    if (ContadorDemo > 300) ContadorDemo = -50;
    // This leaves straight for play, not back to the map.
    if (mKRSE::CuentaCambio == -1 && J::BotonesOrlipedia[0].Pulsado == VERDADERO) mKRSE::CambiarEstado(EST_JUGANDO, 20);
}

void Dibujar() {
    Panel(-20, -20, 840, 640, 1);
    Panel(40, 20, 220, 560, 0);
    Panel(20, 150, 760, 300, 0);
    Panel(90, 85, 120, 30, 2);
    Texto("info", 150, 100, 0);
    Pintar(SFs::FairyQueen, 150, 420);
    Panel(50, 420, 200, 30, 2);
    Texto("fairy queen", 150, 435, 0);
    DibujarBotones();
    // A position with no page shows only the frame, the queen and the buttons. The page is drawn
    // after the buttons, so it overlaps them.
    if (const tPagina* p = Buscar(J::Episodio, J::Nivel)) DibujarPagina(*p);
    MarcoPantalla::Etiqueta("EstOrlipedia");
}

void ActualizarBotones() { XF::ActualizarBotonesDe(J::BotonesOrlipedia, SPs::Prototipos[3]); }
void DibujarBotones() { XF::DibujarBotonesDe(J::BotonesOrlipedia, SPs::Prototipos[3]); }

// Only the clock needs resetting, because the page table never changes.
void Reiniciar() { ContadorDemo = 0; }

}  // namespace mEstOrlipedia
