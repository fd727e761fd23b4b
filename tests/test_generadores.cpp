// The editor's tools and generators: path shaping and moving, ground presets and
// the episode base look, the episode decoration generator and the 75 base levels.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "editor/frmMenuDelEditor.h"
#include "editor/mEstEditor.h"
#include "framework/J.h"
#include "framework/N.h"
#include "framework/XF.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "tests/Bytes.h"
#include "tests/fakes/HeadlessHost.h"

namespace {

// A 24-bit bitmap of the given size, all key colour.
void EscribirBMP(const std::string& ruta, int ancho, int alto) {
    // The lambda ignores its coordinates, so the caller's size is the only thing that varies from
    // one picture to the next.
    bytes::Escribir(ruta, bytes::Bmp24(ancho, alto, [](int, int) { return bytes::Rgb{255, 0, 255}; }));
}

// Every test drives the one global editor form through `ed`, so SetUp must reset level and editor
// state before each test, or values would carry over from the test before.
class Generadores : public ::testing::Test {
protected:
    void SetUp() override {
        // The headless host goes in first, ahead of the resets and of the platform calls that
        // create folders.
        fakes::InstalarHeadless();
        N::Reiniciar();
        mEditor::Reiniciar();
        plat::CrearCarpeta(fakes::CarpetaTemporal() + "NivelesTemp");
        // Points the game's picture path into the temporary folder, so the pictures CrearImagenes
        // writes are the ones the generators load. The missing-picture test relies on this.
        J::RutaImagenesJuego = fakes::CarpetaTemporal() + "Data/Image/Game/";
        ed.Mostrar();
    }
    // Every decoration picture 25 by 100 pixels (an odd width: half-pixel edges).
    void CrearImagenes(int saltar = -1) {
        // Names run from 000.vki to 199.vki, zero-padded to three digits. Passing `saltar` leaves
        // exactly that one picture out; -1 leaves none out.
        plat::CrearCarpeta(J::RutaImagenesJuego + "BGObjects");
        for (int id = 0; id < 200; ++id) {
            if (id == saltar) continue;
            char n[16];
            std::snprintf(n, sizeof n, "%03d.vki", id);
            EscribirBMP(J::RutaImagenesJuego + "BGObjects/" + n, 25, 100);
        }
    }
    // All four paths flat at `y` across the playfield.
    void CaminosPlanos(int16_t y) {
        for (int c = 0; c < 4; ++c) {
            // Vertices 0 to 9 sit at X -100, 0, 100, ..., 800, vertex 10 at 899 and vertices 11 to
            // 49 at 2000. Vertices 0 to 10 form the stretch the shaping tools act on, and vertex
            // 11 onward lets tests check that nothing past it moves.
            auto& v = N::Nivel.matCaminos[c].matVertices;
            for (int i = 0; i < 50; ++i) v[i] = {static_cast<int16_t>(i <= 9 ? 100 * i - 100 : (i == 10 ? 899 : 2000)), y};
            N::Nivel.matCaminos[c].Activo = VERDADERO;
        }
    }
    // Gives the heights of vertices 0 to 10 only, the stretch every profile below is compared on.
    std::vector<int16_t> Ys(int c) {
        std::vector<int16_t> r;
        for (int i = 0; i <= 10; ++i) r.push_back(N::Nivel.matCaminos[c].matVertices[i].Y);
        return r;
    }
    // How many draws a call makes: the sequence after it, compared with a fresh one.
    template <class F>
    int Sorteos(F&& f) {
        // Both runs start from seed 99. The value drawn right after f is searched for in a fresh
        // sequence, and its index is the number of draws f used. For example, if f draws 11 times,
        // the twelfth fresh value matches and the loop returns 11. If no match appears in 5000
        // draws, the result is -1.
        plat::Randomize(99);
        f();
        float siguiente = plat::Rnd();
        plat::Randomize(99);
        for (int n = 0; n < 5000; ++n)
            if (plat::Rnd() == siguiente) return n;
        return -1;
    }
    clsMenuDelEditor& ed = frmMenuDelEditor;
};

}  // namespace

TEST_F(Generadores, FlattenAndBendsFollowTheirProfiles) {
    CaminosPlanos(300);
    N::Nivel.matCaminos[2].Activo = FALSO;
    // Path 2 is inactive, yet the selection still puts "2" in the path box, so the tools below act
    // on it.
    ed.cmdConCaminosNumCamino_Click(2);
    EXPECT_EQ(ed.txtConCaminos[0], "2");
    // Flattening must still give 300 everywhere, so the flat height does not come from vertices 0,
    // 5 or 10.
    for (int i : {0, 5, 10}) N::Nivel.matCaminos[2].matVertices[i].Y = 111;  // both ends and the middle
    using Y = std::vector<int16_t>;
    const Y abajo = {300, 300, 310, 315, 318, 320, 318, 315, 310, 300, 300};  // bending down twice stays
    clsMenuDelEditor& editor = ed;  // a local: GCC 12's sanitizer misreads a call through a reference member
    // Each profile is an offset from the flat height, not an addition to the current shape. The
    // upward bend applied straight after a downward one gives 280 at the middle, not 300; Command6
    // peaks at +30 and Command5 at -30.
    for (auto [boton, ys] : {std::pair{&clsMenuDelEditor::cmdConCaminosRecto_Click, Y(11, 300)},
                             {&clsMenuDelEditor::cmdConCaminosCurvarAbajo_Click, abajo},
                             {&clsMenuDelEditor::cmdConCaminosCurvarAbajo_Click, abajo},
                             {&clsMenuDelEditor::cmdConCaminosCurvarArriba_Click, Y{300, 300, 290, 285, 282, 280, 282, 285, 290, 300, 300}},
                             {&clsMenuDelEditor::Command6_Click, Y{300, 300, 315, 322, 327, 330, 327, 322, 315, 300, 300}},
                             {&clsMenuDelEditor::Command5_Click, Y{300, 300, 285, 278, 273, 270, 273, 278, 285, 300, 300}}}) {
        (editor.*boton)();
        // Only vertices 0 to 10 are compared, and the ends, 0, 1, 9 and 10, never move in any
        // profile.
        EXPECT_EQ(Ys(2), ys);
    }
    // Beyond the playfield and every X stay; other paths stay; the height table is not recomputed.
    EXPECT_EQ(std::tuple(N::Nivel.matCaminos[2].matVertices[11].Y, N::Nivel.matCaminos[2].matVertices[3].X, Ys(1),
                         N::Nivel.matCaminos[2].matYPorX[500]),
              std::tuple(300, 200, std::vector<int16_t>(11, 300), 0));

    // The leading number of the path box, rounded; anything outside 0..3 does nothing.
    ed.txtConCaminos[0] = " 1.4 caminos";
    // Path 1 (1.4 rounded) gets Command6's profile, so its middle vertex goes from 300 to 300 +
    // 30.
    ed.Command6_Click();
    EXPECT_EQ(N::Nivel.matCaminos[1].matVertices[5].Y, 330);
    // The whole level is copied and compared byte for byte afterwards, which catches a change
    // anywhere, not only on the path under test.
    tNivel copia = N::Nivel;
    // "4" and "-1" fall outside 0..3, and "3.5" rounds to 4. Neither the bend nor the roughening
    // may touch anything, path arrays included.
    for (std::string malo : {"4", "-1", "3.5"}) {
        ed.txtConCaminos[0] = malo;
        ed.cmdConCaminosCurvarAbajo_Click();
        ed.cmdConCaminosRandom_Click();
    }
    EXPECT_EQ(XF::NivelABytes(N::Nivel), XF::NivelABytes(copia));
}

TEST_F(Generadores, RougheningRangesAndDrawCount) {
    CaminosPlanos(300);
    // Both roughening buttons draw exactly one value per vertex of the 0..10 stretch.
    EXPECT_EQ(Sorteos([&] { ed.cmdConCaminosRandom_Click(); }), 11);
    EXPECT_EQ(Sorteos([&] { ed.Command4_Click(); }), 11);
    // The smooth button spreads heights over 10 values and Command4 over 30. With width 10 the
    // offsets run from -5 to 4, ten distinct values.
    for (auto [ancho, suave] : {std::pair{10, true}, std::pair{30, false}}) {
        std::set<int> vistos;
        for (int vez = 0; vez < 400; ++vez) {
            // The paths are flattened again before every run, so each seen offset is measured from
            // 300. 400 runs of 11 vertices are enough to see every value in the range.
            CaminosPlanos(300);
            suave ? ed.cmdConCaminosRandom_Click() : ed.Command4_Click();
            for (int i = 0; i <= 10; ++i) vistos.insert(N::Nivel.matCaminos[0].matVertices[i].Y - 300);
            EXPECT_EQ(N::Nivel.matCaminos[0].matVertices[11].Y, 300);
        }
        EXPECT_EQ(std::tuple(*vistos.begin(), *vistos.rbegin()), std::tuple(-ancho / 2, ancho / 2 - 1));
        EXPECT_EQ(static_cast<int>(vistos.size()), ancho);
    }
}

TEST_F(Generadores, VertexMovers) {
    CaminosPlanos(300);
    // Path 1, vertex 3. The value box starts as "valor" so the test can see whether the move
    // writes to it.
    ed.txtConCaminos = {"1", "3", "valor"};
    ed.chkConCaminosMoverTodos.Valor = 1;
    // With the increment box as SetUp leaves it, button 2 moves every vertex of the path 5 down,
    // all 50 of them, not just the 0..10 stretch. Moving all leaves the value box alone.
    ed.cmdConCaminosMover_Click(2);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(N::Nivel.matCaminos[1].matVertices[i].Y, 305);
    EXPECT_EQ(ed.txtConCaminos[2], "valor");
    ed.txtConCaminosInc = "-5";
    // A negative increment reverses the button: button 1 moves right, so -5 takes the X of vertex
    // 49 from 2000 to 1995. Every vertex moves, so vertex 3 goes from 200 to 195.
    ed.cmdConCaminosMover_Click(1);
    EXPECT_EQ(N::Nivel.matCaminos[1].matVertices[49].X, 1995);

    // One vertex, each way (right, up, left, down), through the list's field, which shows the result.
    ed.chkConCaminosMoverTodos.Valor = 0;
    ed.txtConCaminosInc = "5";
    // A reference into the live level, so each loop pass reads the vertex as that move left it.
    const tVertice& v = N::Nivel.matCaminos[1].matVertices[3];
    for (auto [boton, lista, x, y] : {std::tuple(1, 2, 200, 305), {0, 3, 200, 300}, {3, 2, 195, 300}, {2, 3, 195, 305}}) {
        ed.cmdConCaminosMover_Click(static_cast<int16_t>(boton));
        // An X move selects list row 2 and a Y move row 3, and the value box shows the coordinate
        // just changed. For example, button 1 takes X from 195 to 200 and shows "200".
        EXPECT_EQ(std::tuple(ed.lstConCaminos.ListIndex, ed.txtConCaminos[2], v.X, v.Y),
                  std::tuple(lista, std::to_string(lista == 2 ? x : y), x, y)) << boton;
    }

    // A vertex outside the path or a move past 16 bits changes nothing.
    tNivel copia = N::Nivel;
    // Vertex 50 is one past the last index, 49. Nothing moves, and the box keeps "305" from the
    // last move.
    ed.txtConCaminos[1] = "50";
    ed.cmdConCaminosMover_Click(1);
    EXPECT_EQ(ed.txtConCaminos[2], "305");
    ed.txtConCaminos[1] = "3";
    // 305 + 40000 does not fit in 16 bits, so the move of all vertices is refused and the level
    // bytes stay identical.
    ed.txtConCaminosInc = "40000";
    ed.chkConCaminosMoverTodos.Valor = 1;
    ed.cmdConCaminosMover_Click(2);
    EXPECT_EQ(XF::NivelABytes(N::Nivel), XF::NivelABytes(copia));
}

TEST_F(Generadores, GroundPresetsEpisodeBaseAndDecorationArrows) {
    for (auto [i, r, g, b] : {std::tuple(0, 255, 222, 57), {1, 0, 214, 107}, {2, 239, 239, 255}}) {
        // Presets 0, 1 and 2 set the ground to fixed colours, each independent of the colour
        // before.
        ed.cmdGraGeneralRGBs_Click(static_cast<int16_t>(i));
        EXPECT_EQ(std::tuple(N::Nivel.SueloRGB.R, N::Nivel.SueloRGB.G, N::Nivel.SueloRGB.B), std::tuple(r, g, b)) << i;
    }
    // Button 3 leaves blue at 255 and shows it in the general value box.
    ed.cmdGraGeneralRGBs_Click(3);
    EXPECT_EQ(std::tuple(N::Nivel.SueloRGB.B, ed.txtGraGeneralValor), std::tuple(255, "255"));

    // Slot 30 lies outside the 0..21 range the base look writes, so its 9 must survive every call
    // below.
    N::Nivel.matDecoradoFijo_ArchivoID[30] = 9;
    ed.txtGraEpisodioBase = "";
    // An empty episode box still produces a look: picture 101 at slot 0 and 102 at slot 19.
    ed.cmdGraEpisodioBase_Click();
    EXPECT_EQ(std::tuple(N::Nivel.matDecoradoFijo_ArchivoID[0], N::Nivel.matDecoradoFijo_ArchivoID[19],
                         N::Nivel.matDecoradoFijo_Y[19]), std::tuple(101, 102, 100));
    std::vector<int> xs, ys;  // slots 11 to 21: the second row at 60, then the base strips at the left edge
    for (int i = 11; i <= 21; ++i) xs.push_back(N::Nivel.matDecoradoFijo_X[i]), ys.push_back(N::Nivel.matDecoradoFijo_Y[i]);
    EXPECT_EQ(std::tuple(xs, ys, N::Nivel.matDecoradoFijo_ArchivoID[17], N::Nivel.matDecoradoFijo_ArchivoID[18]),
              std::tuple(std::vector{0, 0, 60, 120, 180, 240, 0, 0, 0, 0, 0}, std::vector{60, 60, 60, 60, 60, 60, 20, 20, 100, 100, 100}, 106, 107));
    // Slots 1 to 10 step 60 pixels apart and each takes a picture within 2 of 123, that is 121 to
    // 125.
    for (int i = 1; i <= 10; ++i)
        EXPECT_TRUE(std::abs(N::Nivel.matDecoradoFijo_ArchivoID[i] - 123) <= 2 && N::Nivel.matDecoradoFijo_X[i] == 60 * i) << i;
    for (std::string otro : {"2.5", "15", "-1"}) {
        // The ground is set to an odd colour first, so a refused episode can be seen to leave it
        // alone.
        N::Nivel.SueloRGB = {1, 2, 3};
        ed.txtGraEpisodioBase = otro;
        // "2.5" is not whole, 15 is past 14 and -1 is below 0. Slots 0 to 21 are still cleared to
        // picture 0 with Y reset to 20, while the ground keeps its colour.
        ed.cmdGraEpisodioBase_Click();
        EXPECT_EQ(N::Nivel.SueloRGB.R, 1) << otro;
        for (int i = 0; i <= 21; ++i) EXPECT_EQ(N::Nivel.matDecoradoFijo_ArchivoID[i], 0) << otro;
        EXPECT_EQ(N::Nivel.matDecoradoFijo_Y[5], 20);
    }
    ed.txtGraEpisodioBase = " 7x";
    // Only the leading number counts, so " 7x" is episode 7: picture 131 in slot 11, Y 40 in slot
    // 13 and green 214. Slot 30 still holds 9.
    ed.cmdGraEpisodioBase_Click();
    EXPECT_EQ(std::tuple(N::Nivel.matDecoradoFijo_ArchivoID[11], N::Nivel.matDecoradoFijo_Y[13], N::Nivel.SueloRGB.G,
                         N::Nivel.matDecoradoFijo_ArchivoID[30]), std::tuple(131, 40, 214, 9));
    // Slot 11 changes between episodes 4 and 11, while slot 12 and the ground's green change only
    // at episode 12.
    for (auto [e, id11, id12, verde] : {std::tuple("4", 108, 108, 214), {"11", 113, 108, 214}, {"12", 113, 110, 239}}) {
        ed.txtGraEpisodioBase = e;
        ed.cmdGraEpisodioBase_Click();
        EXPECT_EQ(std::tuple(N::Nivel.matDecoradoFijo_ArchivoID[11], N::Nivel.matDecoradoFijo_ArchivoID[12], N::Nivel.SueloRGB.G),
                  std::tuple(id11, id12, verde)) << e;
    }

    N::Nivel.matDecoradoFijo_Y[4] = 300;
    ed.txtGraFijos[0] = "4";
    // Button 0 moves the fixed slot up by the increment SetUp leaves (300 to 290) and echoes the
    // new Y.
    ed.cmdGraFijosMover_Click(0);
    EXPECT_EQ(std::tuple(N::Nivel.matDecoradoFijo_Y[4], ed.txtGraFijos[1]), std::tuple(290, "290"));
    // A negative increment turns the same button into a move down, back to 300.
    ed.txtGraFijosInc = "-10";
    ed.cmdGraFijosMover_Click(0);
    EXPECT_EQ(N::Nivel.matDecoradoFijo_Y[4], 300);

    ed.chkGraMovilesMoverTodos.Valor = 1;
    ed.txtGraMoviles = {"2", "0", "caja"};
    // Every moving object of layer 2 goes right by the default increment of 10. Layer 1 stays put,
    // and so does the value box, since all objects moved.
    ed.cmdGraMovilesMover_Click(1);
    for (int k = 0; k < 10; ++k) EXPECT_EQ(N::Nivel.matDecoradoMovil_X[2][k], 10);
    EXPECT_EQ(std::tuple(N::Nivel.matDecoradoMovil_X[1][0], ed.txtGraMoviles[2]), std::tuple(0, "caja"));
    // One object of a layer that is not there: the list and the value box stay.
    ed.chkGraMovilesMoverTodos.Valor = 0;
    ed.txtGraMoviles = {"5", "0", "7"};
    // Layer 5 does not exist, so the list selection stays at -1 and the box keeps "7".
    ed.cmdGraMovilesMover_Click(1);
    EXPECT_EQ(std::tuple(ed.lstGraMoviles.ListIndex, ed.txtGraMoviles[2]), std::tuple(-1, "7"));
}

TEST_F(Generadores, TileDesignFill) {
    // The queued answer "3" picks design 3. The prompt offered "1" as its default.
    fakes::Dialogos().EncolarTexto(std::string("3"));
    ed.Command3_Click();
    EXPECT_EQ(fakes::Dialogos().Mostrados().back().PorDefecto, "1");
    // Design 3 fills every tile with pictures 31 to 37, that is ten times the design plus 1 to 7.
    for (auto& c : N::Nivel.matBaldosas_ArchivoID)
        for (auto& l : c)
            for (int16_t id : l) EXPECT_TRUE(id >= 31 && id <= 37);
    tNivel copia = N::Nivel;
    // A cancelled prompt (no text) and a non-number ("tres") both leave the level byte-identical.
    fakes::Dialogos().EncolarTexto(std::nullopt);
    ed.Command3_Click();
    fakes::Dialogos().EncolarTexto(std::string("tres"));
    ed.Command3_Click();
    EXPECT_EQ(XF::NivelABytes(N::Nivel), XF::NivelABytes(copia));
}

TEST_F(Generadores, EpisodeDecorationPlacementAndDraws) {
    CrearImagenes();
    CaminosPlanos(300);
    // Path 1 is inactive, so the count of first-stage draws depends on which paths are active.
    N::Nivel.matCaminos[1].Activo = FALSO;
    // Layer 2 and object 7 of layer 0 fall outside what episode 0 generates (layers 0, 1, 3 and 4,
    // objects 0 to 4), so these picture ids must survive. That gives 4 layers times 5 objects
    // times 2 draws, the 40 draws.
    N::Nivel.matDecoradoMovil_ArchivoID[2][0] = 77;
    N::Nivel.matDecoradoMovil_ArchivoID[0][7] = 66;
    int16_t ep = 0;
    // Episode 0, paths 0, 2 and 3 active: 47 draws in the first stage, 2 per object of 4 layers.
    EXPECT_EQ(Sorteos([&] { EXPECT_TRUE(ed.GenerarDecoradoEpisodio(ep)); }), 47 + 40);
    // Slots 1 to 10 take the first draws, in the order pick, X, Y: seed 99's first thirty, in
    // threes, are .4670 .2720 .9104 | .0330 .8058 .4256 | .8875 .2566 .5711 | .0942 .5561 .4664 |
    // .4753 .4090 .7891 | .2182 .6268 .8933 | .1272 .0074 .0587 | .0518 .6631 .9400 | .7613 .6119
    // .5112 | .2510 .3314 .0087; slot i takes picture 121 + floor(5r) and the nearest whole
    // numbers to 80r + 80 (i - 1) and 40r + 5 (slot 10: 746.5152, 5.3498).
    const auto tramo = [](const auto& a) { return std::vector<int>(a.begin() + 1, a.begin() + 11); };
    // Slot 1 worked: .4670 gives picture 121 + floor(2.335) = 123, .2720 gives X round(21.76) =
    // 22, and .9104 gives Y round(36.416 + 5) = 41.
    EXPECT_EQ(std::tuple(tramo(N::Nivel.matDecoradoFijo_ArchivoID), tramo(N::Nivel.matDecoradoFijo_X),
                         tramo(N::Nivel.matDecoradoFijo_Y)),
              std::tuple(std::vector{123, 121, 125, 121, 123, 122, 121, 121, 124, 122},
                         std::vector{22, 144, 181, 284, 353, 450, 481, 613, 689, 747},
                         std::vector{41, 22, 28, 24, 37, 41, 7, 43, 25, 5}));
    // Green 222 is episode 0's ground, the same as ground preset 0.
    EXPECT_EQ(std::tuple(N::Nivel.matDecoradoMovil_ArchivoID[2][0], N::Nivel.matDecoradoMovil_ArchivoID[0][7],
                         N::Nivel.SueloRGB.G), std::tuple(77, 66, 222));
    for (int s : {0, 1, 3, 4})
        for (int k = 0; k < 5; ++k) {
            // Object k's centre is a multiple of 10 inside its own 150-pixel band from 150k + 10
            // to 150k + 150. Layer 0 sits at height 185 and the others at 250.
            int16_t x = N::Nivel.matDecoradoMovil_X[s][k];
            int centro = x + 12;  // a half-pixel edge goes to the even neighbour
            EXPECT_EQ(centro % 10, 0);
            EXPECT_GE(centro, 150 * k + 10);
            EXPECT_LE(centro, 150 * k + 150);
            EXPECT_EQ(N::Nivel.matDecoradoMovil_Y[s][k], s == 0 ? 185 : 250);
        }
    // Slots 12 to 16 are never placed above height 50.
    for (int i = 12; i <= 16; ++i) EXPECT_GE(N::Nivel.matDecoradoFijo_Y[i], 50);
    EXPECT_EQ(std::tuple(N::Nivel.matDecoradoFijo_X[19], N::Nivel.matDecoradoFijo_Y[19]), std::tuple(0, 140));

    ep = 11;
    // ep is passed by reference; for valid episodes it stays as given.
    ed.GenerarDecoradoEpisodio(ep);
    // Episode 11 fills slots 17 to 26 with picture 23, and slots 22 to 26 repeat slots 17 to 21
    // shifted 80 to the right.
    for (int i = 17; i <= 26; ++i) EXPECT_EQ(N::Nivel.matDecoradoFijo_ArchivoID[i], 23);
    for (int i = 22; i <= 26; ++i) EXPECT_EQ(N::Nivel.matDecoradoFijo_X[i], N::Nivel.matDecoradoFijo_X[i - 5] + 80);

    ep = 14;
    // Episode 14 puts slot 0 anywhere from -790 to 0, clears slot 15 and sets red to 239.
    ed.GenerarDecoradoEpisodio(ep);
    EXPECT_TRUE(N::Nivel.matDecoradoFijo_X[0] <= 0 && N::Nivel.matDecoradoFijo_X[0] >= -790);
    EXPECT_EQ(std::tuple(N::Nivel.matDecoradoFijo_ArchivoID[0], N::Nivel.matDecoradoFijo_ArchivoID[15],
                         N::Nivel.SueloRGB.R), std::tuple(130, 0, 239));

    // Outside the episodes: slots 0 to 21 cleared, heights recomputed, nothing else.
    N::Nivel.matCaminos[3].matVertices[0].Y = 200;
    tNivel antes = N::Nivel;
    ep = 15;
    // Episode 15 uses no draws and keeps every moving X. Slot 22 keeps its old picture while slots
    // 0 to 21 are cleared, and ep comes back as 15.
    EXPECT_EQ(Sorteos([&] { ed.GenerarDecoradoEpisodio(ep); }), 0);
    EXPECT_EQ(N::Nivel.matDecoradoMovil_X, antes.matDecoradoMovil_X);
    EXPECT_EQ(std::tuple(N::Nivel.matDecoradoFijo_ArchivoID[0], N::Nivel.matDecoradoFijo_Y[3],
                         N::Nivel.matDecoradoFijo_ArchivoID[22], N::Nivel.matCaminos[3].matYPorX[0], ep),
              std::tuple(0, 20, antes.matDecoradoFijo_ArchivoID[22], 200, 15));
}

// Each group of episodes takes its moving decorations from its own list, every picture of it in time.
TEST_F(Generadores, EachGroupOfEpisodesDrawsItsMovingDecorationsFromItsList) {
    CrearImagenes();
    CaminosPlanos(300);
    // Each pair is an episode standing for its group and the exact set of moving-decoration
    // pictures it may use.
    const std::pair<int16_t, std::set<int>> grupos[] = {
        {2, {1, 2, 3, 21, 22, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 60, 61, 62, 63, 64, 65, 66, 67, 75}},
        {10, {4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 24, 25, 26, 30, 31, 32, 33, 56,
              57, 58, 59, 73, 76, 81, 82, 83, 84, 85, 86, 87, 88, 89, 90, 91, 92, 93, 95}},
        {6, {4, 9, 11, 23, 24, 25, 26, 30, 31, 32, 33, 56, 57, 58, 59, 81, 82, 83, 84, 85, 86, 92, 95}},
        {13, {4, 27, 28, 29, 34, 35, 40, 56, 57, 68, 69, 70, 71, 72, 74, 85, 87}}};
    for (const auto& [episodio, lista] : grupos) {
        std::set<int> vistos;
        // Forty runs are enough to see every picture of a group's list. The sets must match
        // exactly, so an id missing from the list or added to it both fail.
        for (int vez = 0; vez < 40; ++vez) {
            int16_t e = episodio;
            ASSERT_TRUE(ed.GenerarDecoradoEpisodio(e));
            // Only objects 0 to 4 of each layer are collected.
            for (const auto& capa : N::Nivel.matDecoradoMovil_ArchivoID) vistos.insert(capa.begin(), capa.begin() + 5);
        }
        EXPECT_EQ(vistos, lista) << episodio;
    }
}

TEST_F(Generadores, MissingDecorationPictureIsNamed) {
    // Picture 49 is left out and picture 2 is replaced by text. Generation is repeated up to 20
    // times, until a draw needs one of them.
    CrearImagenes(49);
    std::ofstream(J::RutaImagenesJuego + "BGObjects/002.vki") << "not a picture";
    CaminosPlanos(300);
    bool completo = true;
    int16_t ep = 0;
    for (int vez = 0; vez < 20 && completo; ++vez) completo = ed.GenerarDecoradoEpisodio(ep);
    ASSERT_FALSE(completo);
    // The generator names the failing picture by number in Error and returns false.
    EXPECT_TRUE(ed.Error.find(" 49:") != std::string::npos || ed.Error.find(" 2:") != std::string::npos) << ed.Error;
    // The program has not set an exit code, so a bad picture here does not end it.
    EXPECT_FALSE(fakes::CodigoSalida().has_value());
}

TEST_F(Generadores, BaseLevelsNeedTheTemplateAndFollowTheirRules) {
    CrearImagenes();
    const std::string carpeta = clsMenuDelEditor::CarpetaNiveles();
    // Without the saved NivelBase template nothing is created. The dialog names the missing file,
    // and no first level appears.
    EXPECT_FALSE(ed.cmdCrearNivelesBase_Click());
    EXPECT_NE(fakes::Dialogos().UltimoTexto().find("NivelBase.lvl"), std::string::npos);
    EXPECT_FALSE(plat::ExisteArchivo(carpeta + "E00L00.lvl"));

    ed.cmdNuevoNivel_Click();
    fakes::Dialogos().EncolarTexto(std::string("NivelBase"));
    ed.cmdGuardar_Click();
    // Seed 5 is set just before creation, so the draws listed below are the generator's own.
    plat::Randomize(5);
    ASSERT_TRUE(ed.cmdCrearNivelesBase_Click());
    EXPECT_EQ(std::tuple(fakes::Dialogos().UltimoTexto(), ed.txtConCaminos[0]), std::tuple("Niveles creados", "3"));
    std::vector<std::vector<uint8_t>> primera;
    {
        // The first level's first draws (seed 5: .2852 .7786 .8235 .2033 .9518): the new-fairy
        // chance 0.2 - 0.1r, then the meeting points of paths 0, 2 (400 + 50r), 1 and 3 (400 - 50r).
        tNivel e00 = XF::BytesANivel(*plat::LeerArchivo(carpeta + "E00L00.lvl", N::TAMANO_FICHERO_NIVEL));
        // Worked with seed 5: 0.2 - 0.1 × .2852 = 0.17148; 400 + 50 × .7786 = 438.9, rounded to
        // 439; 400 + 50 × .8235 = 441.2, rounded to 441; 400 - 50 × .2033 = 389.8, rounded to 390;
        // 400 - 50 × .9518 = 352.4, rounded to 352.
        EXPECT_EQ(std::tuple(e00.matOlas[0].ProbNuevaHada, e00.matCaminos[0].PuntoEncuentroX, e00.matCaminos[2].PuntoEncuentroX,
                             e00.matCaminos[1].PuntoEncuentroX, e00.matCaminos[3].PuntoEncuentroX),
                  std::tuple(0.17148155f, 439, 441, 390, 352));
    }
    for (int e = 0; e < 15; ++e)
        for (int l = 0; l < 5; ++l) {
            // n numbers the levels 0 to 74, five per episode, and E00L00 is level 0.
            const int n = 5 * e + l;
            auto bytes = plat::LeerArchivo(carpeta + XF::NombreFicheroNivel(e, l), N::TAMANO_FICHERO_NIVEL);
            ASSERT_TRUE(bytes.has_value());
            ASSERT_EQ(bytes->size(), 36014u);
            primera.push_back(*bytes);
            tNivel nv = XF::BytesANivel(*bytes);
            const tOla& o = nv.matOlas[0];
            int k = 0;
            while (k < 4 && nv.matCaminos[k].Activo == VERDADERO) ++k;
            for (int c = k; c < 4; ++c) EXPECT_EQ(nv.matCaminos[c].Activo, FALSO);
            EXPECT_GE(nv.NumColorMax, 1);
            // Waves 1 to 9 from the template.
            EXPECT_EQ(std::tuple(nv.NumOlaMax, nv.MuestraPareja, nv.NumEpisodio, nv.matOlas[5].VelMediaHada),
                      std::tuple(0, n >= 11 ? VERDADERO : FALSO, 0, 0.2f)) << n;
            // For example, at level 1 a = CLng(21.5) = 22. With two paths each gets between 11 and
            // CInt(13.2) = 13 normal pairs.
            const int32_t a = vb::CLng(1.5 * n + 20);
            int32_t total = 0;
            for (int c = 0; c < k; ++c) {
                int16_t normales = o.matCaminos_NumParHadasNormales[c];
                if (n > 0) {
                    EXPECT_GE(normales, a / k);
                    EXPECT_LE(normales, vb::CInt(1.2 * (a / k)));
                }
                if (n < 5) { EXPECT_EQ(o.matCaminos_NumParHadasPrincesa[c], 0); }
                total += normales + o.matCaminos_NumParHadasPrincesa[c];
                // Heights before shaping survive beyond the shaped stretch.
                EXPECT_EQ(nv.matCaminos[c].matVertices[20].Y, 160 + (c + 1) * (360 / (k + 1)));
                // Up to level 11 a shape bends by 20 and roughens by 5 at most (path 0 is never pushed down).
                for (int v = 0; c == 0 && n < 12 && v <= 10; ++v)
                    EXPECT_LE(std::abs(nv.matCaminos[0].matVertices[v].Y - nv.matCaminos[0].matVertices[20].Y), 25) << n;
            }
            // At every vertex each path lies at least 55 pixels below the one before it.
            for (int c = 1; c < 4; ++c)
                for (int v = 0; v < 50; ++v)
                    EXPECT_GE(nv.matCaminos[c].matVertices[v].Y, nv.matCaminos[c - 1].matVertices[v].Y + 55);
            // The water need, (0.4 n + 60) % of the possible water (2 a normal pair, 4 a princess
            // pair), rounded: level 1 has 11 + 11 normal pairs, 60.4 % of 44 = 26.6; level 12 10
            // normal and 3 princess pairs on each of 4 paths, 64.8 % of 128 = 82.9; level 74 142
            // normal and 49 princess pairs, 89.6 % of 480 = 430.1. Level 0 needs 6.
            for (auto [nivel, agua] : {std::pair{0, 6}, {1, 27}, {12, 83}, {74, 430}})
                if (n == nivel) { EXPECT_EQ(nv.UnidadesAguaLlenarBotella, agua) << n; }
            // The design is the tens part of the first tile's id, and every tile of the level
            // comes from the same design.
            int16_t diseno = nv.matBaldosas_ArchivoID[0][0][0] / 10 * 10;
            for (auto& c : nv.matBaldosas_ArchivoID)
                for (auto& lado : c)
                    for (int16_t id : lado) EXPECT_TRUE(id >= diseno + 1 && id <= diseno + 7);
            // Level 12 has bonus types 2 and 11, and the second comes only after at least half of
            // the level's pairs are made.
            if (n == 12) {
                EXPECT_EQ(std::tuple(o.matBonus_tipobonus[0], o.matBonus_tipobonus[1]), std::tuple(2, 11));
                EXPECT_GE(o.matBonus_numparejashechas[1], static_cast<int>(0.5 * total));
            }
            if (n == 71 || n == 72) { EXPECT_EQ(o.matBonus_tipobonus[2], n == 71 ? 2 : 0) << n; }  // a third star at 71
            if (n == 74) {
                EXPECT_EQ((std::array{k, +o.matBonus_tipobonus[0], +o.matBonus_tipobonus[1], +o.matBonus_tipobonus[2]}),
                          (std::array{4, 12, 1, 2}));
            }
            // Level 0 has one path, one colour, 5 normal pairs, a first bonus of -1, average speed
            // 0.4 and no white fairies.
            if (n == 0) {
                EXPECT_EQ((std::array{k, +nv.NumColorMax, +o.matCaminos_NumParHadasNormales[0], +o.matBonus_numparejashechas[0]}),
                          (std::array{1, 1, 5, -1}));
                EXPECT_EQ(std::tuple(o.VelMediaHada, o.ProbHadaBlanca), std::tuple(0.4f, 0.0f));
                // The name is padded to the fixed 200-character field before comparing.
                EXPECT_EQ(vb::Fijo("EPISODE 1/15 - LEVEL 1/5 : THE HAPPY BEACH", 200), nv.NombreNivel);
            }
            if (n == 8) { EXPECT_EQ(k, 2); }
            if (n == 7) { EXPECT_EQ(nv.NumColorMax, 2); }
            // Level 55 is the first of episode 12, shown as 12/15 because the display counts from
            // one.
            if (n == 55) { EXPECT_EQ(vb::Fijo("EPISODE 12/15 - LEVEL 1/5 : THE SECRET HIGHforest", 200), nv.NombreNivel); }
        }
    // The same seed gives the same files.
    plat::Randomize(5);
    // The same seed and template must give every file byte for byte the same as before.
    ASSERT_TRUE(ed.cmdCrearNivelesBase_Click());
    for (int i = 0; i < 75; ++i)
        EXPECT_EQ(*plat::LeerArchivo(carpeta + XF::NombreFicheroNivel(i / 5, i % 5), N::TAMANO_FICHERO_NIVEL), primera[i]) << i;
}

// The stored heights and tile positions of the 75 shipped levels are those the editor's
// preview computes (whether they can be played is the bot's concern).
TEST(NivelesDelJuego, ShippedLevelsHoldThePreviewsDerivedData) {
    // The shipped levels are read from the folder named by FENNOWICK_DATA, and the test is skipped
    // when E00L00 is not found there.
    const char* datos = std::getenv("FENNOWICK_DATA");
    if (!datos || !plat::ExisteArchivo(std::string(datos) + "/Data/Levels/E00L00.lvl"))
        GTEST_SKIP() << "the build's level files are not there";
    fakes::InstalarHeadless();
    for (int i = 0; i < 75; ++i) {
        const std::string nombre = XF::NombreFicheroNivel(i / 5, i % 5);
        auto bytes = plat::LeerArchivo(std::string(datos) + "/Data/Levels/" + nombre, N::TAMANO_FICHERO_NIVEL);
        ASSERT_TRUE(bytes.has_value()) << nombre;
        ASSERT_EQ(bytes->size(), 36014u) << nombre;
        N::Nivel = XF::BytesANivel(*bytes);
        // The derived data is recomputed over the loaded level. Any difference from the stored
        // bytes means a file holds heights or tile positions other than what the preview computes.
        mEstEditor::CalcularDatosDerivados();
        EXPECT_EQ(XF::NivelABytes(N::Nivel), *bytes) << nombre;
    }
}
