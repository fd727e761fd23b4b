// The designer's side around the editor model: the preview state, the developer
// buttons of the render window, the design log, the batch tools over the 75 level
// files, and the editor windows as the view receives them.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstring>
#include <cerrno>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "editor/frmMenuDelEditor.h"
#include "editor/mBotonesDesarrollo.h"
#include "editor/mEstEditor.h"
#include "editor/mNumerosEditor.h"
#include "editor/mVentanasEditor.h"
#include "engine/frmKRSEWindow.h"
#include "engine/mKRUT.h"
#include "platform/Ini.h"
#include "platform/Random.h"
#include "platform/TecladoCaja.h"
#include "platform/sdl/EditorUISDL.h"
#include "platform/sdl/FuentesSDL.h"
#include "platform/sdl/PantallaSDL.h"
#include "tests/ApoyoPantallas.h"
#include "tests/ayuda_juego.h"
#include "tests/fakes/FakeEditorUI.h"
#include "tests/XvfbPropio.h"

using plat::RespuestaMensaje;

namespace {

uint16_t Color565(int r, int g, int b) { return static_cast<uint16_t>(mKRIM::RGBAPixel(r, g, b)); }

class EditorWin : public ::testing::Test {
protected:
    void SetUp() override {
        apoyo::Preparar();
        XV::Reiniciar();
        mEditor::Reiniciar();
        mVentanasEditor::Reiniciar();
        plat::CrearCarpeta(Carpeta());
        mKRIM::CrearImagenVacia(SFs::FondoNivel, 800, 540, 255, 0, 255, 0, 0);
        apoyo::Puntero(400, 300);
    }
    static std::string Carpeta() { return fakes::CarpetaTemporal() + "NivelesTemp/"; }
    static fakes::FakeDialogs& Dlg() { return fakes::Dialogos(); }
    static fakes::FakeEditorUI& Ui() { return fakes::VentanasEditor(); }
    // The editor's new level in N::Nivel, its question answered Yes.
    static void NivelNuevo() { frmMenuDelEditor.cmdNuevoNivel_Click(); }
    static uint16_t Fondo(int x, int y) { return SFs::FondoNivel.Superficie->Pixel(x, y); }
    static uint16_t Pantalla(int x, int y) { return mKRSE::BackBuffer.Superficie->Pixel(x, y); }
    static void Imagen(tImagen& im, int w, int h, uint16_t color) {
        mKRIM::CrearImagenVacia(im, w, h, 255, 0, 255, 0, 0);
        im.Superficie->Rellenar(nullptr, color);
    }
};

// ---- The preview state ---------------------------------------------------------------

TEST_F(EditorWin, PreviewPlacesEveryTileFromItsMeetingPointAndPathHeight) {
    NivelNuevo();
    N::Nivel.matCaminos[2].Activo = FALSO;  // an inactive path gets its positions all the same
    for (auto& c : N::Nivel.matBaldosas_Y)
        for (auto& l : c) l.fill(777);
    mEstEditor::Dibujar();
    for (int c = 0; c < 4; ++c)
        for (int k = 0; k < 20; ++k) {
            EXPECT_EQ(N::Nivel.matBaldosas_X[c][0][k], 336 - 50 * k);
            EXPECT_EQ(N::Nivel.matBaldosas_X[c][1][k], 414 + 50 * k);
            for (int l = 0; l < 2; ++l)
                EXPECT_EQ(N::Nivel.matBaldosas_Y[c][l][k], k < 10 ? 100 * c + 130 : 777) << c << l << k;
        }
    // Moving a vertex and the meeting point moves the heights and tiles on the next frame.
    N::Nivel.matCaminos[1].matVertices[4].Y = 350;  // x 300: the peak of path 1
    N::Nivel.matCaminos[1].PuntoEncuentroX = 364;
    mEstEditor::Dibujar();
    EXPECT_EQ(N::Nivel.matCaminos[1].matYPorX[300 + 100], 350);
    EXPECT_EQ(N::Nivel.matBaldosas_X[1][1][0], 378);
    for (int l = 0; l < 2; ++l)
        for (int k = 0; k < 20; ++k) {
            const int x = N::Nivel.matBaldosas_X[1][l][k] + 25;  // the tile's middle
            if (x >= -100 && x <= 899) { EXPECT_EQ(N::Nivel.matBaldosas_Y[1][l][k], N::Nivel.matCaminos[1].matYPorX[x + 100] - 20) << l << k; }
        }
}

TEST_F(EditorWin, PreviewPaintsTheGroundInTheLevelsOwnColourAndLabelsOnlyWithTheOverlay) {
    NivelNuevo();
    N::Nivel.SueloRGB = {10, 200, 30};
    N::Nivel.matDecoradoFijo_ArchivoID[5] = 0;                                   // no label
    N::Nivel.matDecoradoFijo_ArchivoID[7] = 200;                                 // no such image: nothing
    N::Nivel.matDecoradoFijo_ArchivoID[6] = 134;                                 // "F6", drawn
    N::Nivel.matDecoradoFijo_X[6] = 600;
    N::Nivel.matDecoradoFijo_Y[6] = 450;
    // Tile 0 of a layer of paths 1 and 2, path 2 inactive; the meeting mark of every active path.
    const uint16_t baldosa = Color565(200, 0, 0), marca = Color565(0, 0, 200), decorado = Color565(0, 100, 0);
    Imagen(SFs::BGObjects[134], 10, 10, decorado);
    Imagen(SFs::BGTiles[50], 10, 10, baldosa);
    Imagen(SFs::BGTiles[1], 10, 10, marca);
    N::Nivel.matCaminos[2].Activo = FALSO;
    N::Nivel.matBaldosas_ArchivoID[1][1][0] = N::Nivel.matBaldosas_ArchivoID[2][0][0] = 50;
    SFs::FondoNivel.Superficie->Rellenar(nullptr, Color565(0, 0, 255));
    mEstEditor::Dibujar();
    // The ground; above its box untouched; below the picture the clear colour; no labels.
    const uint16_t suelo = Color565(10, 200, 30);
    EXPECT_EQ(std::tuple(Fondo(50, 250), Fondo(50, 99), Pantalla(50, 570), Pantalla(618, 462), Pantalla(117, 264)),
              std::tuple(suelo, Color565(0, 0, 255), Color565(0, 255, 255), suelo, suelo));
    EXPECT_EQ(std::tuple(Fondo(418, 235), Fondo(390, 235), Fondo(340, 335), Fondo(390, 335), Fondo(609, 459)),
              std::tuple(baldosa, marca, suelo, suelo, decorado));
    // With the overlay: the fixed slot's tag, vertex 1:2's at (100, 250), none for slot 5 (ID 0),
    // the meeting mark of path 1.
    // The line from vertex 3:0, put at (50, 480), to vertex 3:1 at (0, 450); the last tagged
    // vertex, 0:48, put at (700, 60).
    N::Nivel.matCaminos[3].matVertices[0] = {50, 480};
    N::Nivel.matCaminos[0].matVertices[48] = {700, 60};
    J::MostrarDepuracion = VERDADERO;
    mEstEditor::Dibujar();
    EXPECT_EQ(std::tuple(Pantalla(618, 462), Pantalla(117, 264), Pantalla(117, 314), Pantalla(400, 240), Pantalla(25, 465), Pantalla(717, 74)),
              std::tuple(Color565(255, 255, 150), Color565(255, 255, 255), suelo, Color565(255, 0, 0), Color565(0, 0, 0),
                         Color565(255, 255, 255)));
}

TEST_F(EditorWin, RainbowAndBottleLightTheirShareOfTheStrip) {
    const uint16_t encendido = Color565(255, 0, 0), apagado = Color565(0, 0, 255);
    Imagen(SFs::GameGUI_RainbowOn, 150, 40, encendido);
    Imagen(SFs::GameGUI_RainbowOff, 150, 40, apagado);
    Imagen(SFs::GameGUI_MagicWaterOn, 220, 40, encendido);
    Imagen(SFs::GameGUI_MagicWaterOff, 220, 40, apagado);
    NivelNuevo();
    N::Nivel.NumColorMax = 2;
    N::Nivel.UnidadesAguaLlenarBotella = 100;
    J::AguaConseguida = 50;
    mEstEditor::Dibujar();
    EXPECT_EQ(std::tuple(Pantalla(110 + 65, 570), Pantalla(110 + 66, 570), Pantalla(290 + 109, 570), Pantalla(290 + 110, 570)),
              std::tuple(encendido, apagado, encendido, apagado));
    for (auto [agua, necesaria, final] : {std::tuple(0, 100, apagado), {100, 100, encendido}, {3, 0, encendido}}) {
        J::AguaConseguida = static_cast<int16_t>(agua);
        N::Nivel.UnidadesAguaLlenarBotella = static_cast<int16_t>(necesaria);
        mEstEditor::Dibujar();
        EXPECT_EQ(std::tuple(Pantalla(290, 570), Pantalla(290 + 219, 570)), std::tuple(final, final)) << agua << "/" << necesaria;
    }
    N::Nivel.NumColorMax = 6;
    mEstEditor::Dibujar();
    EXPECT_EQ(Pantalla(110 + 149, 570), encendido);
}

TEST_F(EditorWin, FairiesShowWhileWalkingAndBlinkAfterTheirMeeting) {
    const uint16_t hada = Color565(250, 100, 200), resalte = Color565(0, 200, 0);
    Imagen(SFs::Fairy[0][3], 10, 10, hada);  // colour 2, side 0
    Imagen(SFs::FairySelected[0], 12, 12, resalte);
    NivelNuevo();
    tHada& h = J::Hadas[0][1][2];
    h.Activa = VERDADERO;
    h.Color = 2;
    h.Cara = 0;
    h.X = 500.4f;
    h.Y = 480.0f;
    const std::pair<int16_t, bool> casos[] = {{-1, true}, {0, true},   {4, true},  {5, false}, {14, true},
                                              {15, false}, {44, true}, {45, false}, {50, false}};
    for (auto [estado, visible] : casos) {
        h.Estado = estado;
        mEstEditor::Dibujar();
        EXPECT_EQ(Pantalla(505, 485) == hada, visible) << estado;
    }
    // With the pair hint her partner's hover lights her too.
    h.Estado = VERDADERO;
    J::Hadas[1][1][2].Resaltada = VERDADERO;
    for (Boolean pista : {VERDADERO, FALSO}) {
        J::MuestraPareja = pista;
        mEstEditor::Dibujar();
        EXPECT_EQ(Pantalla(511, 491) == resalte, pista == VERDADERO);
    }
}

TEST_F(EditorWin, KeyboardSelectsAndPressesMainMenuOnlyWhileTheRenderWindowIsActive) {
    apoyo::Entrar(EST_EDITOR);
    EXPECT_EQ(mKRSE::FramesEnEstado, 1);
    for (bool activa : {false, true}) {
        fakes::Pantalla().FijarActiva(activa);
        apoyo::Paso(60);  // past the keys' repeat delays
        apoyo::Tecla(40);
        EXPECT_EQ(J::BotonesEditor[0].Estado, activa ? 1 : 0);
        apoyo::Tecla(13);
        EXPECT_EQ(mKRSE::CuentaCambio, activa ? 20 : -1);
    }
    EXPECT_TRUE(apoyo::PasosHasta(EST_MENU_PRINCIPAL, 20));
}

// ---- Developer buttons ---------------------------------------------------------------

TEST_F(EditorWin, EditorClearsTheFairiesStartsThePreviewAndOpensOrRaisesTheWindow) {
    prueba::CadaHada([](tHada& h) { h.Activa = VERDADERO, h.Color = 3; });
    mBotonesDesarrollo::Command1_Click();
    prueba::CadaHada([](tHada& h) { EXPECT_EQ(std::tuple(h.Activa, h.Color), std::tuple(FALSO, 3)); });
    mVentanasEditor::Pasada();
    ASSERT_TRUE(Ui().Abierta(mVentanasEditor::ID_EDITOR));
    apoyo::Paso();
    EXPECT_EQ(mKRSE::EstadoActual, EST_EDITOR);

    frmMenuDelEditor.txtNombreArchivo = "mio";
    mBotonesDesarrollo::Command1_Click();
    mVentanasEditor::Pasada();
    EXPECT_EQ(std::tuple(Ui().VecesMostrada(mVentanasEditor::ID_EDITOR), frmMenuDelEditor.txtNombreArchivo,
                         mKRSE::EstadoFuturo), std::tuple(2, "mio", EST_EDITOR));

    // The pair hint button flips the hint and flips it back; "borrar" puts "0" in both boxes.
    mBotonesDesarrollo::InstalarManejadores();
    J::MuestraPareja = FALSO;
    for (Boolean luego : {VERDADERO, FALSO}) {
        frmKRSEWindow::Command2_Click();
        EXPECT_EQ(J::MuestraPareja, luego);
    }
    frmKRSEWindow::txtTempMapa.Text = "12";
    frmKRSEWindow::ttt.Text = "x";
    frmKRSEWindow::Command6_Click();
    EXPECT_EQ(std::tuple(frmKRSEWindow::txtTempMapa.Text, frmKRSEWindow::ttt.Text), std::tuple("0", "0"));
}

TEST_F(EditorWin, JumpToALevelThroughTheMap) {
    J::Episodio = 5;
    J::Diamantes = 1234;
    XV::Segundos = 99;
    XV::AguaPosibleTotal = 40;
    auto posicion = [] { return std::vector<int32_t>{J::Episodio, J::Nivel, J::Dificultad}; };
    mBotonesDesarrollo::Command3_Click();  // the three default answers
    EXPECT_EQ(posicion(), (std::vector<int32_t>{0, 0, 2}));
    EXPECT_EQ((std::vector<int32_t>{J::Diamantes, XV::Segundos, XV::AguaPosibleTotal}), std::vector<int32_t>(3, 0));
    EXPECT_EQ(std::tuple(mKRSE::EstadoFuturo, mKRSE::CuentaCambio), std::tuple(EST_MAPA_PROGRESO, 20));
    std::vector<std::string> preguntas;
    for (const auto& m : Dlg().Mostrados()) preguntas.push_back(m.Texto + "=" + m.PorDefecto);
    EXPECT_EQ(preguntas, (std::vector<std::string>{"episodio 0-14=0", "nivel 0-4=0", "dificultad 0-2=2"}));

    // Out of range answers come into range; a half goes to the even number.
    for (auto t : {"20", "2.5", "-3"}) Dlg().EncolarTexto(t);
    mBotonesDesarrollo::Command3_Click();
    EXPECT_EQ(posicion(), (std::vector<int32_t>{14, 2, 0}));

    // A cancelled box or a word changes nothing.
    XV::Segundos = 7;
    J::Diamantes = 55;
    Dlg().EncolarTexto("3");
    Dlg().EncolarTexto(std::nullopt);
    mBotonesDesarrollo::Command3_Click();
    Dlg().EncolarTexto("uno");
    mBotonesDesarrollo::Command3_Click();
    EXPECT_EQ(std::tuple(J::Episodio, XV::Segundos, J::Diamantes), std::tuple(14, 7, 55));
}

TEST_F(EditorWin, SimulatedEndPassesOrRepeatsTheLevel) {
    // Episode and level before, after, and the screen that follows.
    for (auto [episodio, nivel, episodioLuego, nivelLuego, estado] :
         {std::tuple(3, 4, 4, 0, EST_FINAL_NIVEL), {3, 2, 3, 3, EST_FINAL_NIVEL}, {14, 4, 15, 0, EST_FINAL_JUEGO}}) {
        J::Episodio = static_cast<int16_t>(episodio);
        J::Nivel = static_cast<int16_t>(nivel);
        mBotonesDesarrollo::Command4_Click();
        EXPECT_EQ(std::tuple(J::EpisodioTerminado, J::NivelTerminado, J::Episodio, J::Nivel, mKRSE::EstadoFuturo,
                             mKRSE::CuentaCambio), std::tuple(episodio, nivel, episodioLuego, nivelLuego, estado, 0));
    }
    // Only Yes or No answers it: its box cannot be closed without choosing.
    EXPECT_EQ(std::pair(Dlg().UltimoTexto(), Dlg().Mostrados().back().Botones),
              std::pair(std::string("\xBFPasa nivel (Y) o Repite (N)?"), plat::BotonesMensaje::SiNoObligatorio));

    J::Episodio = 6;
    J::Nivel = 1;
    J::OlaActual = 3;
    J::Diamantes = 9000;
    J::DiamantesInicioNivel = 4000;
    Dlg().EncolarRespuesta(RespuestaMensaje::No);
    mBotonesDesarrollo::Command4_Click();
    EXPECT_EQ(std::tuple(J::Episodio, J::Nivel, J::EpisodioTerminado, J::NivelTerminado, J::OlaActual, J::Diamantes,
                         mKRSE::EstadoFuturo), std::tuple(6, 1, 6, 1, 0, 4000, EST_REPITE_NIVEL));
}

TEST_F(EditorWin, BoxesAnswerTheButtonTheKeyboardFocusedAndMustBeAnsweredWhereTheyCannotClose) {
    using B = plat::BotonesMensaje;
    using T = plat::TecladoCaja::Tecla;
    // Keys: t Tab, b Shift+Tab, l r u d the arrows, e Enter, s Space, x Esc, c the close box, y Y, n N.
    const std::map<char, T> teclas = {{'t', T::Tab},    {'b', T::TabAtras}, {'l', T::Izquierda}, {'r', T::Derecha},
                                      {'u', T::Arriba}, {'d', T::Abajo},    {'e', T::Enter},     {'s', T::Espacio},
                                      {'x', T::Escape}, {'c', T::Cierre},   {'y', T::Si},        {'n', T::No}};
    const std::tuple<B, std::string, std::optional<RespuestaMensaje>, int> casos[] = {
        {B::SiNo, "e", RespuestaMensaje::Si, 0},  // the default button
        {B::SiNo, "te", RespuestaMensaje::No, 1},  // tabbed to No at the design log's question
        {B::SiNo, "rds", RespuestaMensaje::Si, 0},  // round the row
        {B::SiNo, "blue", RespuestaMensaje::No, 1},
        {B::SiNo, "tx", RespuestaMensaje::No, 1},
        {B::SiNo, "c", RespuestaMensaje::No, 0},
        {B::SiNo, "tn", RespuestaMensaje::No, 1},
        {B::SiNoObligatorio, "ty", RespuestaMensaje::Si, 1},  // "(Y) o Repite (N)"
        {B::SiNoObligatorio, "n", RespuestaMensaje::No, 0},
        {B::Aceptar, "tx", RespuestaMensaje::Aceptar, 0},
        {B::Aceptar, "c", RespuestaMensaje::Aceptar, 0},
        {B::Aceptar, "yn", std::nullopt, 0},
        {B::SiNoObligatorio, "xc", std::nullopt, 0},  // no way out but its buttons
        {B::SiNoObligatorio, "tcxe", RespuestaMensaje::No, 1},
    };
    for (const auto& [botones, pulsadas, esperada, foco] : casos) {
        plat::TecladoCaja teclado = plat::TecladoDe(botones);
        std::optional<RespuestaMensaje> respuesta;
        for (char k : pulsadas)
            if (int b = teclado.Pulsar(teclas.at(k)); b != plat::TecladoCaja::NINGUNO && !respuesta)
                respuesta = plat::RespuestaDe(botones, b);
        EXPECT_EQ(std::pair(respuesta, teclado.Foco()), std::pair(esperada, foco)) << pulsadas;
        EXPECT_EQ(teclado.ConCierre(), botones != B::SiNoObligatorio);
    }
}

// ---- The design log ------------------------------------------------------------------

class LogDiseno : public EditorWin {
protected:
    void SetUp() override {
        EditorWin::SetUp();
        J::Episodio = 3;
        J::Nivel = 3;
        J::Dificultad = 1;
        XV::AguaPosibleTotal = 120;
        N::Nivel.UnidadesAguaLlenarBotella = 85;
        J::AguaConseguida = 97;
        XV::ParejasIncorrectas = 4;
        XV::Segundos = 1234;
        XV::PuntosHadas = 5600;
        XV::PuntosBonus = 2000;
        XV::PuntosTurbo = 130;
        fakes::Reloj().FijarFechaHora({2024, 12, 5, 9, 7, 3});
    }
    // Queues the answers of the yes/no and OK boxes, in order.
    static void Responder(std::initializer_list<RespuestaMensaje> respuestas) {
        for (RespuestaMensaje r : respuestas) Dlg().EncolarRespuesta(r);
    }
    static std::string Clave(const std::string& clave) {
        return plat::LeerIni(mBotonesDesarrollo::RutaLog(), "05/12/2024 09:07:03", clave, "<none>");
    }
};

TEST_F(LogDiseno, SummaryEntryAndResetOnTheLevelFinishedScreen) {
    mKRSE::EstadoActual = EST_FINAL_NIVEL;  // the position already names the next level
    Responder({RespuestaMensaje::Aceptar, RespuestaMensaje::Si, RespuestaMensaje::Si, RespuestaMensaje::Si});
    Dlg().EncolarTexto("demasiado f\xE1" "cil");
    mBotonesDesarrollo::Command7_Click();

    const auto& boxes = Dlg().Mostrados();
    ASSERT_EQ(boxes.size(), 5u);
    EXPECT_EQ(boxes[0].Texto,
              "epi(0-14): 3\r\nniv(0-4): 2\r\ndif(0-2): 1\r\nagua posible total: 120\r\n"
              "agua necesaria total: 85\r\nagua que ha faltado (<0 -> ha sobrado): -12\r\n"
              "num PAREJAS incorrectas: 4\r\nsegundos: 24.68\r\nPuntos hadas: 5600\r\n"
              "Puntos bonus: 2000\r\nPuntos turbo: 130\r\n");
    EXPECT_EQ(std::tuple(boxes[1].Texto, boxes[2].Texto, boxes[3].Texto, boxes[4].Texto),
              std::tuple("\xBFQuieres guardar los datos en el LogNivelesDise\xF1o.ini?",
                         "\xBF" "El nivel est\xE1 PERFECTO, listo para publicar?", "\xBF" "Alg\xFAn comentario?",
                         "Inicializar datos? (normalmente s\xED)"));

    const std::pair<std::string, std::string> claves[] = {
        {"epi(0-14)", "3"}, {"niv(0-4)", "2"}, {"agua que ha faltado (<0 -> ha sobrado)", "-12"},
        {"segundos", "24.68"}, {"Puntos turbo", "130"}, {"Conclusiones", std::string(40, '-')},
        {"Nivel Perfecto", "S\xC3\xAD! ##########"},  // the log is UTF-8
        {"Comentarios", "demasiado f\xC3\xA1" "cil"}, {std::string(10, '-'), std::string(40, '-')}};
    for (const auto& [clave, valor] : claves) EXPECT_EQ(Clave(clave), valor) << clave;
    // The level's counters are reset; the water got and the position stay.
    EXPECT_EQ(std::tuple(XV::Segundos, XV::PuntosHadas, XV::AguaPosibleTotal, J::AguaConseguida, J::Episodio, J::Nivel),
              std::tuple(0, 0, 0, 97, 3, 3));

    // After winning the last level of an episode the entry names that level.
    J::Episodio = 4;
    J::Nivel = 0;
    Dlg().Reiniciar();
    Responder({RespuestaMensaje::Aceptar, RespuestaMensaje::No, RespuestaMensaje::No});
    mBotonesDesarrollo::Command7_Click();
    EXPECT_EQ(Dlg().Mostrados()[0].Texto.substr(0, 26), "epi(0-14): 3\r\nniv(0-4): 4\r");
}

TEST_F(LogDiseno, NoSavesNothingAndACancelledCommentLeavesNoCommentKey) {
    Responder({RespuestaMensaje::Aceptar, RespuestaMensaje::No, RespuestaMensaje::No});
    mBotonesDesarrollo::Command7_Click();
    EXPECT_FALSE(plat::ExisteArchivo(mBotonesDesarrollo::RutaLog()));
    // The reset was refused.
    EXPECT_EQ(std::tuple(Dlg().Mostrados().size(), Dlg().UltimoTexto(), XV::Segundos),
              std::tuple(3u, "Inicializar datos? (normalmente s\xED)", 1234));
    EXPECT_EQ(Dlg().Mostrados()[0].Texto.substr(0, 26), "epi(0-14): 3\r\nniv(0-4): 3\r");

    Responder({RespuestaMensaje::Aceptar, RespuestaMensaje::Si, RespuestaMensaje::No});
    Dlg().EncolarTexto(std::nullopt);
    mBotonesDesarrollo::Command7_Click();
    EXPECT_EQ(std::tuple(Clave("Nivel Perfecto"), Clave("Comentarios"), Clave(std::string(10, '-'))),
              std::tuple("No", "<none>", std::string(40, '-')));
}

// A log that cannot be written loses only the entry: one box, in the editor's words,
// and every question after it is still asked.
TEST_F(LogDiseno, AnUnwritableLogLosesOnlyTheEntry) {
    mKRUT::Reiniciar();
    plat::FijarRechazoDeEscritura([](const std::string&) { return EACCES; });
    mBotonesDesarrollo::Command7_Click();  // every box answered OK or Yes
    plat::FijarRechazoDeEscritura({});
    std::vector<std::string> textos;
    for (const auto& d : Dlg().Mostrados()) textos.push_back(d.Texto.substr(0, 24));
    EXPECT_EQ(textos, (std::vector<std::string>{"epi(0-14): 3\r\nniv(0-4): ", "\xBFQuieres guardar los dat",
                                                "No se ha podido guardar ", "\xBF" "El nivel est\xE1 PERFECTO,",
                                                "\xBF" "Alg\xFAn comentario?", "Inicializar datos? (norm"}));
    EXPECT_EQ(std::tuple(Dlg().Mostrados()[2].Titulo, XV::Segundos, plat::ExisteArchivo(mBotonesDesarrollo::RutaLog())),
              std::tuple("No guardado", 0, false));
}

TEST_F(LogDiseno, SecondsShowTheDecimalsTheyNeed) {
    // Each with a point, then with the comma of a locale that writes one.
    const std::tuple<int32_t, const char*, const char*> casos[] = {
        {1234, "24.68", "24,68"}, {1000, "20", "20"}, {1025, "20.5", "20,5"}, {1, "0.02", "0,02"}, {0, "0", "0"}};
    for (auto [centesimas, punto, coma] : casos) {
        EXPECT_EQ(mBotonesDesarrollo::TextoSegundos(centesimas), punto);
        EXPECT_EQ(mBotonesDesarrollo::TextoSegundos(centesimas, ','), coma);
    }
}

// ---- Batch tools over the 75 level files -------------------------------------------

class Lotes : public EditorWin {
protected:
    // 75 new levels; every seventh has only path 0 active. Bonus slots carry marks
    // that the tools must keep.
    void SetUp() override {
        EditorWin::SetUp();
        NivelNuevo();
        const tNivel base = N::Nivel;
        for (int e = 0; e <= 14; ++e)
            for (int l = 0; l <= 4; ++l) {
                tNivel n = base;
                n.NumEpisodio = 77;
                if ((5 * e + l) % 7 == 0)
                    for (int c = 1; c < 4; ++c) n.matCaminos[c].Activo = FALSO;
                for (auto& ola : n.matOlas) {
                    ola.matBonus_numparejashechas = {55, 55, 55, 99, 98};
                    ola.matBonus_tipobonus = {7, 7, 7, 7, 7};
                }
                ASSERT_TRUE(XF::EscribirNivel(Ruta(e, l), n));
            }
    }
    static std::string Ruta(int e, int l) { return Carpeta() + XF::NombreFicheroNivel(e, l); }
    static tNivel Leer(int e, int l) {
        tNivel n;
        EXPECT_TRUE(XF::LeerNivel(Ruta(e, l), n));
        return n;
    }
    static std::vector<std::vector<uint8_t>> Todos() {
        std::vector<std::vector<uint8_t>> r;
        for (int e = 0; e <= 14; ++e)
            for (int l = 0; l <= 4; ++l) r.push_back(*plat::LeerArchivo(Ruta(e, l), N::TAMANO_FICHERO_NIVEL));
        return r;
    }
};

TEST_F(Lotes, ConceptualRewriteFollowsTheRulesKeepsTheLooksAndIsTheSameForTheSameSeed) {
    const tNivel antes = Leer(14, 4);
    const auto original = Todos();
    plat::Randomize(11.0);
    frmMenuDelEditor.Command8_Click();
    const auto primera = Todos();
    EXPECT_EQ(Dlg().UltimoTexto(), "Niveles modificados");

    tNivel n = Leer(0, 0);
    EXPECT_EQ(mNumerosEditor::Recortar(n.NombreNivel), "EPISODE 1/15 - LEVEL 1/5 : THE HAPPY BEACH");
    const tOla& o = n.matOlas[0];
    EXPECT_EQ(std::tuple(n.NumOlaMax, o.VelMediaHada, o.ProbHadaBlanca, o.matCaminos_NumParHadasNormales[0],
                         o.matCaminos_NumParHadasPrincesa[0], n.NumColorMax, n.UnidadesAguaLlenarBotella,
                         n.MuestraPareja),
              std::tuple(0, 0.4f, 0.0f, 5, 0, 1, 6, FALSO));

    n = Leer(6, 0);  // n = 30: two waves, base 30
    EXPECT_EQ(std::tuple(n.NumOlaMax, n.MuestraPareja), std::tuple(1, VERDADERO));
    EXPECT_NE(mNumerosEditor::Recortar(n.NombreNivel).find(": THE home of DARK TREE"), std::string::npos);

    n = Leer(14, 4);  // n = 74: three waves over four paths, T = 25
    // Its 110 normal and 34 princess pairs give 220 + 136 = 356 units, of which it needs 89.6 %.
    EXPECT_EQ(std::tuple(n.NumOlaMax, n.UnidadesAguaLlenarBotella), std::tuple(2, 319));
    const std::array<std::pair<int, int>, 3> parejas = {{{12, 15}, {8, 9}, {5, 6}}};  // per wave
    for (int w = 0; w < 3; ++w)
        for (int c = 0; c < 4; ++c) {
            EXPECT_GE(n.matOlas[w].matCaminos_NumParHadasNormales[c], parejas[w].first) << w << c;
            EXPECT_LE(n.matOlas[w].matCaminos_NumParHadasNormales[c], parejas[w].second) << w << c;
        }
    n = Leer(6, 1);  // n = 31: its wave 1 stars
    EXPECT_EQ(std::tuple(n.matOlas[1].matBonus_tipobonus[0], n.matOlas[1].matBonus_tipobonus[1]), std::tuple(13, 1));
    n = Leer(2, 4);  // n = 14: one star in wave 0, the next slot as the file had it
    EXPECT_EQ(std::tuple(n.matOlas[0].matBonus_tipobonus[0], n.matOlas[0].matBonus_tipobonus[1]), std::tuple(12, 7));
    n = Leer(14, 4);
    // Wave 0 stars of the base rule, then waves 1 and 2.
    EXPECT_EQ(std::tuple(n.matOlas[0].matBonus_tipobonus[2], n.matOlas[1].matBonus_tipobonus[0],
                         n.matOlas[2].matBonus_tipobonus[0], n.matOlas[2].matBonus_tipobonus[1]),
              std::tuple(2, 11, 12, 1));
    // The looks and the untouched fields stay as they were.
    EXPECT_EQ(std::tuple(n.NumEpisodio, n.SueloRGB.R, n.matBaldosas_ArchivoID),
              std::tuple(77, antes.SueloRGB.R, antes.matBaldosas_ArchivoID));
    for (int c = 0; c < 4; ++c) EXPECT_EQ(n.matCaminos[c].matVertices[5].Y, antes.matCaminos[c].matVertices[5].Y);

    for (int e = 0; e <= 14; ++e)
        for (int l = 0; l <= 4; ++l) {
            const int num = 5 * e + l;
            n = Leer(e, l);
            for (const tOla& o : n.matOlas)
                EXPECT_TRUE(o.matBonus_numparejashechas[3] == 99 && o.matBonus_numparejashechas[4] == 98) << num;
            if (num < 30) { EXPECT_EQ(n.matOlas[1].matBonus_numparejashechas[0], 55); }
            if (num < 60) { EXPECT_EQ(n.matOlas[2].matBonus_numparejashechas[1], 55); }
            for (int w = 0; num % 7 == 0 && w < 10; ++w)  // only path 0 active: every pair goes there
                for (int c = 1; c < 4; ++c) EXPECT_EQ(n.matOlas[w].matCaminos_NumParHadasNormales[c], 0);
            EXPECT_GT(n.matOlas[0].matCaminos_NumParHadasNormales[0], 0) << num;
            // No princess in the first wave of the first five levels; five or six normal pairs give some from the sixth.
            if (num <= 5) { EXPECT_EQ(n.matOlas[0].matCaminos_NumParHadasPrincesa[0] > 0, num == 5) << num; }
            EXPECT_EQ(n.MuestraPareja, num >= 11 ? VERDADERO : FALSO) << num;  // the pair hint from the twelfth level
        }

    // Put back and run again from the same seed, it writes the same files.
    for (int i = 0; i < 75; ++i) ASSERT_TRUE(plat::EscribirArchivoSeguro(Ruta(i / 5, i % 5), original[i]));
    plat::Randomize(11.0);
    frmMenuDelEditor.Command8_Click();
    EXPECT_EQ(Todos(), primera);
}

TEST_F(Lotes, WaterNeededIsThePossibleWaterLessTheMargin) {
    frmMenuDelEditor.Command9_Click();
    const auto una = Todos();
    frmMenuDelEditor.Command9_Click();
    EXPECT_EQ(std::tuple(Todos(), Dlg().UltimoTexto()), std::tuple(una, "Niveles modificados"));
    // One normal and one princess pair on each path of ten waves: 40 x 2 + 40 x 4 = 240 units,
    // less the margin some levels keep back (by level number 5e + l), 9 for the last of episode 9.
    std::map<int, int> margenes;
    for (int i = 0; i < 75; ++i)
        if (int16_t agua = Leer(i / 5, i % 5).UnidadesAguaLlenarBotella; agua != 240) margenes[i] = 240 - agua;
    EXPECT_EQ(margenes, (std::map<int, int>{{21, 4}, {38, 6}, {39, 3}, {46, 5}, {49, 9}, {50, 10}, {52, 4}, {56, 7}, {57, 12},
                                            {58, 5}, {59, 12}, {60, 5}, {64, 12}, {65, 5}, {68, 5}, {70, 10}, {73, 2}, {74, 6}}));
    EXPECT_EQ(N::Nivel.NumEpisodio, 77);  // the last level written stays under edit
}

TEST_F(Lotes, AMissingLevelIsNamedAndNoFileIsTouched) {
    const auto antes = Todos();
    const std::string falta = Ruta(7, 3);
    std::filesystem::remove(plat::RutaNativa(falta));
    frmMenuDelEditor.Command8_Click();
    EXPECT_NE(Dlg().UltimoTexto().find(falta), std::string::npos);
    EXPECT_EQ(std::tuple(*plat::LeerArchivo(Ruta(0, 0), N::TAMANO_FICHERO_NIVEL), *plat::LeerArchivo(Ruta(14, 4), N::TAMANO_FICHERO_NIVEL)), std::tuple(antes[0], antes[74]));
}

// ---- Presets -------------------------------------------------------------------------

TEST_F(EditorWin, HighScoresResetToTheFixedList) {
    frmMenuDelEditor.Command10_Click();
    const auto b = apoyo::LeerFichero(J::RutaGuardado + "HighScores.dat");
    ASSERT_EQ(b.size(), 297u);
    const int32_t puntos[11] = {5000000, 4000000, 3500000, 3000000, 2500000, 2000000,
                                1500000, 1000000, 500000,  250000,  0};
    for (int i = 0; i <= 10; ++i) {
        const size_t o = 27 * static_cast<size_t>(i);  // Id, name, points, then 2222, 2, 2
        EXPECT_EQ(std::tuple(apoyo::Entero16(b, o), std::string(b.begin() + o + 2, b.begin() + o + 17),
                             apoyo::Entero32(b, o + 17), apoyo::Entero16(b, o + 21), apoyo::Entero16(b, o + 23),
                             apoyo::Entero16(b, o + 25)),
                  std::tuple(i, "QUENORLI       ", puntos[i], 2222, 2, 2));
    }
    EXPECT_TRUE(Dlg().Mostrados().empty());
}

TEST_F(EditorWin, HardestPresetFillsTheGameplayAndKeepsTheLooks) {
    NivelNuevo();
    const tNivel antes = N::Nivel;
    frmMenuDelEditorMiniGra.Command2_Click();
    const tNivel& n = N::Nivel;
    const tOla& o = n.matOlas[9];
    EXPECT_EQ(std::tuple(mNumerosEditor::Recortar(n.NombreNivel), n.UnidadesAguaLlenarBotella,
                         n.matOlas[0].ProbHadaBlanca, o.ProbHadaBlanca, o.matCaminos_NumParHadasNormales[3],
                         o.matCaminos_NumParHadasPrincesa[3], n.matCaminos[0].PuntoEncuentroX, n.matCaminos[1].PuntoEncuentroX,
                         n.matCaminos[2].PuntoEncuentroX, n.matCaminos[3].PuntoEncuentroX),
              std::tuple("el mas dificil", 2052, 0.1f, static_cast<float>(0.1 - 9 * 0.01), 23, 11, 250, 550, 250, 550));
    EXPECT_EQ(std::tuple(n.matCaminos[2].matVertices[3].Y, n.matBaldosas_ArchivoID, n.matOlas[4].matBonus_numparejashechas),
              std::tuple(antes.matCaminos[2].matVertices[3].Y, antes.matBaldosas_ArchivoID,
                         antes.matOlas[4].matBonus_numparejashechas));
}

// ---- The editor windows as the view receives them -----------------------------------

// Every control once, none over another, and every caption in sight whole where the
// windows draw it with their own font: inside its control, a button's inside its frame.
TEST_F(EditorWin, EveryControlOfAFormReachesItsWindowOnceAndItsCaptionReadsWhole) {
    for (clsMenuDelEditor* f : {&frmMenuDelEditor, &frmMenuDelEditorMiniGra}) {
        f->Mostrar();
        const plat::VentanaEditor v = mVentanasEditor::Describir(*f);
        std::map<std::string, const plat::ControlEditor*> por;
        for (const auto& c : v.Controles) por[c.Nombre] = &c;
        // Each panel reads as one: its caption right above its list, the caption of its boxes right
        // above the first box, the boxes on the row of its OK button, its arrows around the step box.
        auto sobre = [&](const std::string& a, const std::string& b) {
            ASSERT_TRUE(por.count(a) && por.count(b)) << a << " " << b;
            EXPECT_EQ(std::pair(por[a]->Left, por[a]->Top + por[a]->Height), std::pair(por[b]->Left, por[b]->Top)) << a;
        };
        auto fila = [&](const std::string& a, const std::string& b) {
            EXPECT_EQ(std::pair(por.at(a)->Top, por.at(a)->Height), std::pair(por.at(b)->Top, por.at(b)->Height)) << a;
        };
        sobre("lblParteConceptual", "lblConGeneral");
        sobre("lblParteGrafica", "lblGraGeneral");
        for (std::string p : {"ConGeneral", "ConCaminos", "ConOlas", "GraGeneral", "GraFijos", "GraMoviles", "GraBaldosas"}) {
            sobre("lbl" + p, "lst" + p);
            // The value box or the caption of the boxes two pixels under the list (the waves' four).
            const plat::ControlEditor& lista = *por.at("lst" + p);
            const std::string bajo = p.ends_with("General") ? "txt" + p + "Valor" : "lbl" + p + "Cuadros";
            EXPECT_EQ(lista.Top + lista.Height + (p == "ConOlas" ? 4 : 2), por.at(bajo)->Top) << p;
        }
        fila("txtConGeneralValor", "cmdConGeneralOK");
        // Rows of buttons: the path tools, the file list's.
        for (std::string b : {"Command5", "cmdConCaminosCurvarAbajo", "Command6"}) fila(b, "cmdConCaminosCurvarArriba");
        for (int i = 0; i < 4; ++i) fila("cmdConCaminosNumCamino(" + std::to_string(i) + ")", "cmdConCaminosRecto");
        fila("cmdConCaminosRandom", "Command4");
        fila("cmdActualizarFLB", "cmdExplorarCarpeta");
        fila("txtGraGeneralValor", "cmdGraGeneralOK");
        for (auto [p, ok, cajas] : {std::tuple(std::string("ConCaminos"), "cmdConCaminosOK", 3), {"ConOlas", "Command1", 2},
                                    {"GraFijos", "cmdGraFijosOK", 2}, {"GraMoviles", "cmdGraMovilesOK", 3}, {"GraBaldosas", "cmdGraBaldosaOK", 4}}) {
            sobre("lbl" + p + "Cuadros", "txt" + p + "(0)");
            for (int i = 0; i < cajas; ++i) fila("txt" + p + "(" + std::to_string(i) + ")", ok);
        }
        for (std::string p : {"ConCaminos", "GraFijos", "GraMoviles"}) {
            const plat::ControlEditor& paso = *por.at("txt" + p + "Inc");
            auto flecha = [&](int i) { return *por.at("cmd" + p + "Mover(" + std::to_string(i) + ")"); };
            EXPECT_TRUE(flecha(0).Left == paso.Left && flecha(0).Top < paso.Top && flecha(2).Left == paso.Left && flecha(2).Top > paso.Top) << p;
            EXPECT_TRUE(flecha(3).Top == paso.Top && flecha(3).Left < paso.Left && flecha(1).Top == paso.Top && flecha(1).Left > paso.Left) << p;
        }
        for (const auto& [nombre, caja, texto] : platsdl::ColocarTitulos(v)) {
            if (caja.Left >= v.Ancho) continue;
            const int32_t borde = por[nombre]->Clase == plat::ControlEditor::Tipo::Boton ? 1 : 0;
            // A button's caption takes the width of its text (its click area, beside a check box).
            if ((borde == 0 || texto.Right > texto.Left + 2) && texto.Left >= caja.Left + borde && texto.Top >= caja.Top && texto.Right <= caja.Right - borde &&
                texto.Bottom <= caja.Bottom)
                continue;
            ADD_FAILURE() << f->Caption << ": the caption of " << nombre << " is cut";
        }
        std::set<std::string> nombres;
        for (const auto& c : v.Controles) EXPECT_TRUE(nombres.insert(c.Nombre).second) << c.Nombre;
        for (const auto& b : f->Botones)
            EXPECT_TRUE(nombres.count(b.Indice < 0 ? b.Nombre : b.Nombre + "(" + std::to_string(b.Indice) + ")"));
        for (const char* n : {"txtGraBaldosas(3)", "flbNiveles", "lstConOlas", "chkGraMovilesMoverTodos", "lblNumCar", "Command2"})
            EXPECT_TRUE(nombres.count(n)) << n;
        for (auto a = v.Controles.begin(); a != v.Controles.end(); ++a)
            for (auto b = a + 1; b != v.Controles.end(); ++b)
                EXPECT_FALSE(a->Left < b->Left + b->Width && b->Left < a->Left + a->Width &&
                             a->Top < b->Top + b->Height && b->Top < a->Top + a->Height) << a->Nombre << " over " << b->Nombre;
        for (const auto& c : v.Controles) {
            EXPECT_GE(c.Left, 0) << c.Nombre;
            EXPECT_LE(c.Top + c.Height, v.Alto) << c.Nombre;
            if (!f->EsMini) { EXPECT_LE(c.Left + c.Width, v.Ancho) << c.Nombre; }
        }
    }
    // The narrow window keeps the conceptual panels beyond its right edge.
    const plat::VentanaEditor mini = mVentanasEditor::Describir(frmMenuDelEditorMiniGra);
    for (const auto& c : mini.Controles) {
        if (c.Nombre == "lstConOlas" || c.Nombre == "chkMuestraPareja" || c.Nombre == "Command2") { EXPECT_GE(c.Left, 432) << c.Nombre; }
        if (c.Nombre == "lstGraFijos" || c.Nombre == "cmdProbar") { EXPECT_LT(c.Left + c.Width, 204) << c.Nombre; }
    }
}

TEST_F(EditorWin, EditorWindowsKeepTheirSizeAndLeaveTheDeveloperButtonsInSight) {
    // The render window at the desktop's corner, its frame 4 pixels wide, 26 on top.
    fakes::Pantalla().FijarBorde(8, 30);
    mKRIM::InicializarFormulario(1, 0, 0, 800, 600, 0, 0, 800, 600);
    frmMenuDelEditor.Mostrar();
    frmMenuDelEditorMiniGra.Mostrar();
    // Form, desktop, dots per inch / 96, the frame's place, its scale.
    const std::tuple<clsMenuDelEditor*, RECT, float, std::vector<int32_t>, float> casos[] = {
        // At its own left edge, just below the buttons (26 to 59 on the screen).
        {&frmMenuDelEditor, {0, 0, 1280, 1024}, 1.2f, {440, 59, 1032, 779}, 1.0f},
        {&frmMenuDelEditorMiniGra, {0, 0, 1280, 1024}, 1.0f, {820, 0, 1032, 750}, 1.0f},  // clear of them as it is
        {&frmMenuDelEditor, {0, 0, 1920, 1080}, 1.0f, {808, 0, 1400, 720}, 1.0f},         // beside the render window
        {&frmMenuDelEditor, {0, 0, 3840, 2160}, 2.0f, {880, 0, 2056, 1410}, 2.0f},        // many dots per inch
        {&frmMenuDelEditor, {0, 0, 800, 600}, 1.0f, {208, 0, 800, 720}, 1.0f},            // no room: on the desktop
    };
    for (const auto& [forma, escritorio, ppp, lugar, escala] : casos) {
        const auto l = plat::ColocarVentana(mVentanasEditor::Describir(*forma), escritorio, {4, 26, 4, 4}, ppp);
        EXPECT_EQ(std::vector<int32_t>({l.Marco.Left, l.Marco.Top, l.Marco.Right, l.Marco.Bottom}), lugar)
            << forma->Caption << " " << escritorio.Right;
        EXPECT_EQ(l.Escala, escala) << escritorio.Right;
    }
}

TEST_F(EditorWin, TheWindowsFollowTheFormsAndActThroughTheirHandlers) {
    using mVentanasEditor::ID_EDITOR;
    using mVentanasEditor::ID_MINI_EDITOR;
    mBotonesDesarrollo::Command1_Click();
    mVentanasEditor::Pasada();
    ASSERT_TRUE(Ui().Pulsar(ID_EDITOR, "cmdNuevoNivel"));
    mVentanasEditor::Pasada();  // the timer refreshes the counters
    EXPECT_EQ(std::tuple(frmMenuDelEditor.txtNombreArchivo, frmMenuDelEditor.lblNumAguaPosible),
              std::tuple("< NUEVO >", "AguaPosible:240\r\nAguaNecesaria:100"));

    ASSERT_TRUE(Ui().Elegir(ID_EDITOR, "lstConGeneral", 2));
    EXPECT_EQ(frmMenuDelEditor.txtConGeneralValor, "Nombre Nivel");
    ASSERT_TRUE(Ui().Escribir(ID_EDITOR, "txtConGeneralValor", "Otro"));
    ASSERT_TRUE(Ui().Pulsar(ID_EDITOR, "cmdConGeneralOK"));
    EXPECT_EQ(mNumerosEditor::Recortar(N::Nivel.NombreNivel), "Otro");

    ASSERT_TRUE(Ui().Pulsar(ID_EDITOR, "Command7"));  // "MiniEditor Gráfico"
    mVentanasEditor::Pasada();
    EXPECT_EQ(std::tuple(Ui().Abierta(ID_MINI_EDITOR), Ui().Control(ID_MINI_EDITOR, "Command8") == nullptr), std::tuple(true, true));

    // A test play from the narrow window closes only that one.
    J::Episodio = 2;
    J::Nivel = 3;
    ASSERT_TRUE(Ui().Pulsar(ID_MINI_EDITOR, "cmdProbar"));
    mVentanasEditor::Pasada();
    EXPECT_EQ(std::tuple(Ui().Abierta(ID_MINI_EDITOR), Ui().Abierta(ID_EDITOR), mKRSE::EstadoFuturo),
              std::tuple(false, true, EST_JUGANDO));

    // The close box closes the form; "Editor" opens it afresh.
    ASSERT_TRUE(Ui().CerrarConCaja(ID_EDITOR));
    EXPECT_FALSE(frmMenuDelEditor.Abierta);
    mBotonesDesarrollo::Command1_Click();
    mVentanasEditor::Pasada();
    EXPECT_EQ(std::tuple(Ui().Abierta(ID_EDITOR), frmMenuDelEditor.txtNombreArchivo), std::tuple(true, ""));
}

// The windows' and boxes' font is Liberation Sans; the letters it lacks come from the system's
// other fonts, those of a name shown later too, and only those it still lacks rebuild it.
TEST(FuenteDeVentanas, LiberationSansWithTheLettersItLacksFromTheSystemsFonts) {
    ImGuiContext* contexto = ImGui::CreateContext();
    platsdl::FuenteConRespaldo f;
    f.Cargar("/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf", 13.0f, "Nivel Ω 日本");
    const bool ampliada = f.Ampliar("Ω ж"), otra = f.Ampliar("ж");
    const ImFont* fuente = ImGui::GetIO().Fonts->Fonts[0];
    EXPECT_TRUE(ampliada && !otra && std::string(fuente->ConfigData->Name).find("LiberationSans") == 0);
    for (const ImWchar c : {u'N', u'Ω', u'日', u'ж'}) EXPECT_NE(fuente->FindGlyphNoFallback(c), nullptr) << c;
    ImGui::DestroyContext(contexto);
}

}  // namespace

// A developer text box over the real render window, on an X server of its own: what is typed
// after a click on it follows its text, and the game keeps it once the box lets go.
TEST(CajaDeDesarrollo, LoTecleadoSigueAlTextoYSeQueda) {
    const std::shared_ptr<void> fin = XvfbPropio();
    ASSERT_TRUE(fin) << "Xvfb did not start";
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    platsdl::PantallaSDL p;
    p.MostrarVentanaRender(false);
    plat::ControlSuperpuesto caja = frmKRSEWindow::txtTempMapa;
    caja.Visible = VERDADERO, caja.Text = "0";
    p.FijarControles({nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &caja});  // seventh, as in the game
    p.FijarManejador([&](const plat::Evento& e) { if (e.Tipo == plat::TipoEvento::TextoControl && e.Control == 6) caja.Text = e.Texto; });
    SDL_Window* v = SDL_GetWindowFromID(1);
    const std::vector<uint16_t> imagen(800 * 600);
    const auto Pasada = [&](std::vector<SDL_Event> eventos) {
        for (SDL_Event& e : eventos) e.window.windowID = SDL_GetWindowID(v), SDL_PushEvent(&e);
        for (int i = 0; i < 2; ++i) p.DoEvents(), p.Presentar(imagen.data(), 800, 600);
    };
    // The keys are the window's once the server says so; a frame draws the box first.
    for (int i = 0; i < 1000 && SDL_GetKeyboardFocus() != v; ++i) Pasada({}), SDL_Delay(10);
    SDL_Event abajo{SDL_MOUSEBUTTONDOWN}, arriba{SDL_MOUSEBUTTONUP}, texto{SDL_TEXTINPUT};
    abajo.button.button = arriba.button.button = SDL_BUTTON_LEFT, std::strcpy(texto.text.text, "12");
    // A click on the box, "12"; a click beside it, "12" again.
    for (const auto& [x, y] : {std::pair(caja.Left + 100, caja.Top + 8), std::pair(300, 300)}) {
        SDL_WarpMouseInWindow(v, x, y);
        Pasada({abajo}), Pasada({arriba}), Pasada({texto});
    }
    EXPECT_EQ(caja.Text, "012");
    p.Cerrar();  // before its server goes; SDL stays open, as the game's ends with it
}
