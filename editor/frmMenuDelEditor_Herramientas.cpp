// The quick tools of the editor windows: path shaping and moving, the ground
// presets, the episode base look, the decoration arrows and the tile design fill.
//
// The tools only change vertices and decorations; the path height tables follow
// when the preview or the decoration generator recomputes them. A tool whose path,
// vertex, layer or step box does not read as a number inside the record, or whose
// result would leave the 16-bit range, changes nothing.
#include <cmath>
#include <cstdint>

#include "editor/frmMenuDelEditor.h"
#include "editor/mNumerosEditor.h"
#include "framework/N.h"
#include "platform/Dialogs.h"
#include "platform/Plataforma.h"
#include "platform/Random.h"

using namespace mNumerosEditor;

namespace {

constexpr int16_t PERFIL_NORMAL[7] = {10, 15, 18, 20, 18, 15, 10};
constexpr int16_t PERFIL_HONDO[7] = {15, 22, 27, 30, 27, 22, 15};

bool En16(int32_t v) { return v >= -32768 && v <= 32767; }

// An arrow on one field through its panel: the list shows the X field (left, right)
// or the Y field (up, down) in the value box, the step is taken off (up, left) or
// added (down, right) and the result written back into the box for the panel's OK.
// False, the box as the list showed it, when the value or the step box does not read
// as a number or the result would leave the 16-bit range.
bool MoverConPaso(tControlLista& lista, int16_t campoX, int16_t campoY, std::string& caja, const std::string& inc,
                  int16_t Index) {
    lista.Seleccionar((Index == 0 || Index == 2) ? campoY : campoX);
    auto valor = LecturaEntera(caja);
    auto paso = LecturaEntera(inc);
    if (!valor || !paso) return false;
    int32_t nuevo = (Index == 0 || Index == 3) ? *valor - *paso : *valor + *paso;
    if (!En16(nuevo)) return false;
    caja = FormatoEntero(nuevo);
    return true;
}

}  // namespace

// ---- Path tools ------------------------------------------------------------------

// The path the shape tools act on: the path box's leading number, rounded.
bool clsMenuDelEditor::LeerCaminoHerramientas(int16_t& camino) {
    double p = std::nearbyint(LecturaInicial(txtConCaminos[0]));
    if (p < 0 || p > 3) return false;
    camino = static_cast<int16_t>(p);
    return true;
}

void clsMenuDelEditor::cmdConCaminosNumCamino_Click(int16_t Index) {
    if (Index < 0 || Index > 3) return;
    txtConCaminos[0] = std::to_string(Index);
}

void clsMenuDelEditor::cmdConCaminosRecto_Click() {
    int16_t p;
    if (!LeerCaminoHerramientas(p)) return;
    auto& v = N::Nivel.matCaminos[p].matVertices;
    int16_t a = v[1].Y;
    for (int i = 0; i <= 10; ++i) v[i].Y = a;
}

void clsMenuDelEditor::Curvar(const int16_t (&perfil)[7], int16_t signo) {
    int16_t p;
    if (!LeerCaminoHerramientas(p)) return;
    auto& v = N::Nivel.matCaminos[p].matVertices;
    int32_t a = v[1].Y;
    for (int i = 0; i < 7; ++i)
        if (!En16(a + signo * perfil[i])) return;
    v[0].Y = v[9].Y = v[10].Y = static_cast<int16_t>(a);
    for (int i = 2; i <= 8; ++i) v[i].Y = static_cast<int16_t>(a + signo * perfil[i - 2]);
}

void clsMenuDelEditor::cmdConCaminosCurvarArriba_Click() { Curvar(PERFIL_NORMAL, -1); }
void clsMenuDelEditor::cmdConCaminosCurvarAbajo_Click() { Curvar(PERFIL_NORMAL, 1); }
void clsMenuDelEditor::Command5_Click() { Curvar(PERFIL_HONDO, -1); }
void clsMenuDelEditor::Command6_Click() { Curvar(PERFIL_HONDO, 1); }

void clsMenuDelEditor::Rugosidad(int16_t ancho) {
    int16_t p;
    if (!LeerCaminoHerramientas(p)) return;
    auto& v = N::Nivel.matCaminos[p].matVertices;
    int32_t nuevos[11];
    bool cabe = true;
    for (int i = 0; i <= 10; ++i) {
        float r = plat::Rnd();
        nuevos[i] = v[i].Y + static_cast<int32_t>(std::floor(static_cast<double>(r) * ancho - ancho / 2.0));
        if (!En16(nuevos[i])) cabe = false;
    }
    if (!cabe) return;
    for (int i = 0; i <= 10; ++i) v[i].Y = static_cast<int16_t>(nuevos[i]);
}

void clsMenuDelEditor::cmdConCaminosRandom_Click() { Rugosidad(10); }
void clsMenuDelEditor::Command4_Click() { Rugosidad(30); }

void clsMenuDelEditor::cmdConCaminosMover_Click(int16_t Index) {
    if (Index < 0 || Index > 3) return;
    auto camino = LecturaEntera(txtConCaminos[0]);
    if (!camino || *camino < 0 || *camino > 3) return;
    if (chkConCaminosMoverTodos.Valor != 0) {
        auto paso = LecturaEnteraLarga(txtConCaminosInc);
        if (!paso) return;
        auto& v = N::Nivel.matCaminos[*camino].matVertices;
        int64_t d = *paso;
        for (const auto& vertice : v) {
            int64_t x = vertice.X, y = vertice.Y;
            int64_t r = (Index == 0) ? y - d : (Index == 1) ? x + d : (Index == 2) ? y + d : x - d;
            if (r < -32768 || r > 32767) return;
        }
        for (auto& vertice : v) {
            switch (Index) {
                case 0: vertice.Y = static_cast<int16_t>(vertice.Y - d); break;
                case 1: vertice.X = static_cast<int16_t>(vertice.X + d); break;
                case 2: vertice.Y = static_cast<int16_t>(vertice.Y + d); break;
                default: vertice.X = static_cast<int16_t>(vertice.X - d); break;
            }
        }
        return;
    }
    // One vertex, through the field panel: choose the coordinate, move it, store it.
    auto vertice = LecturaEntera(txtConCaminos[1]);
    if (!vertice || *vertice < 0 || *vertice > 49) return;
    if (MoverConPaso(lstConCaminos, 2, 3, txtConCaminos[2], txtConCaminosInc, Index)) cmdConCaminosOK_Click();
}

// ---- Ground presets and the episode base look -------------------------------------

void clsMenuDelEditor::cmdGraGeneralRGBs_Click(int16_t Index) {
    static constexpr int16_t PRESETS[3][3] = {{255, 222, 57}, {0, 214, 107}, {239, 239, 255}};
    if (Index < 0 || Index > 2) return;
    int16_t* componentes[3] = {&N::Nivel.SueloRGB.R, &N::Nivel.SueloRGB.G, &N::Nivel.SueloRGB.B};
    for (int i = 0; i < 3; ++i) {
        txtGraGeneralValor = FormatoEntero(PRESETS[Index][i]);
        if (auto v = LecturaEntera(txtGraGeneralValor)) *componentes[i] = *v;
    }
}

void clsMenuDelEditor::cmdGraEpisodioBase_Click() {
    tNivel& n = N::Nivel;
    double e = LecturaInicial(txtGraEpisodioBase);
    auto fijo = [&n](int i, int16_t id, int16_t x, int16_t y) {
        n.matDecoradoFijo_ArchivoID[i] = id;
        n.matDecoradoFijo_X[i] = x;
        n.matDecoradoFijo_Y[i] = y;
    };
    for (int i = 0; i <= 21; ++i) fijo(i, 0, 0, 20);
    if (e != std::floor(e) || e < 0 || e > 14) return;
    int ep = static_cast<int>(e);
    auto fila1a10 = [&] {
        for (int i = 1; i <= 10; ++i)
            fijo(i, static_cast<int16_t>(121 + static_cast<int>(std::floor(plat::Rnd() * 5.0))),
                 static_cast<int16_t>(60 * i), 25);
    };
    if (ep <= 3) {
        bool playa = (ep == 0 || ep == 2);
        cmdGraGeneralRGBs_Click(playa ? 0 : 1);
        fijo(0, 101, 0, 20);
        fila1a10();
        fijo(11, 105, 0, 60);
        for (int i = 12; i <= 16; ++i)
            fijo(i, static_cast<int16_t>(126 + static_cast<int>(std::floor(plat::Rnd() * 4.0))),
                 static_cast<int16_t>(60 * (i - 12)), 60);
        fijo(17, playa ? 106 : 108, 0, 20);
        fijo(18, playa ? 107 : 109, 0, 20);
        for (int i = 19; i <= 21; ++i) fijo(i, playa ? 102 : 103, 0, 100);
        return;
    }
    if (ep == 14) {
        cmdGraGeneralRGBs_Click(2);
        fijo(0, 130, 0, 20);
        fila1a10();
        fijo(11, 113, 0, 20);
        for (int i = 12; i <= 14; ++i) fijo(i, 104, 0, 100);
        return;
    }
    bool nieve = (ep >= 12);
    int16_t id11 = (ep == 4) ? 108 : (ep <= 6) ? 112 : (ep <= 9) ? 131 : 113;
    cmdGraGeneralRGBs_Click(nieve ? 2 : 1);
    fijo(0, 101, 0, 20);
    fila1a10();
    fijo(11, id11, 0, 20);
    fijo(12, nieve ? 110 : 108, 0, 30);
    fijo(13, nieve ? 111 : 109, 0, 40);
    for (int i = 14; i <= 16; ++i) fijo(i, nieve ? 104 : 103, 0, 100);
}

// ---- Decoration arrows --------------------------------------------------------------

void clsMenuDelEditor::cmdGraFijosMover_Click(int16_t Index) {
    if (Index < 0 || Index > 3) return;
    auto slot = LecturaEntera(txtGraFijos[0]);
    if (!slot || *slot < 0 || *slot > 39) return;
    if (MoverConPaso(lstGraFijos, 1, 2, txtGraFijos[1], txtGraFijosInc, Index)) cmdGraFijosOK_Click();
}

void clsMenuDelEditor::cmdGraMovilesMover_Click(int16_t Index) {
    if (Index < 0 || Index > 3) return;
    if (chkGraMovilesMoverTodos.Valor != 0) {
        double capa = std::nearbyint(LecturaInicial(txtGraMoviles[0]));
        auto paso = LecturaEntera(txtGraMovilesInc);
        if (capa < 0 || capa > 4 || !paso) return;
        int s = static_cast<int>(capa);
        auto& xs = N::Nivel.matDecoradoMovil_X[s];
        auto& ys = N::Nivel.matDecoradoMovil_Y[s];
        auto nuevo = [&](int k) -> int32_t {
            switch (Index) {
                case 0: return ys[k] - *paso;
                case 1: return xs[k] + *paso;
                case 2: return ys[k] + *paso;
                default: return xs[k] - *paso;
            }
        };
        for (int k = 0; k < 10; ++k)
            if (!En16(nuevo(k))) return;
        for (int k = 0; k < 10; ++k) {
            int16_t v = static_cast<int16_t>(nuevo(k));
            if (Index == 0 || Index == 2) ys[k] = v; else xs[k] = v;
        }
        return;
    }
    auto capa = LecturaEntera(txtGraMoviles[0]);
    auto objeto = LecturaEntera(txtGraMoviles[1]);
    if (!capa || !objeto || *capa < 0 || *capa > 4 || *objeto < 0 || *objeto > 9) return;
    if (MoverConPaso(lstGraMoviles, 1, 2, txtGraMoviles[2], txtGraMovilesInc, Index)) cmdGraMovilesOK_Click();
}

// ---- Tile design fill -----------------------------------------------------------------

void clsMenuDelEditor::Command3_Click() {
    auto* dialogos = plat::S().dialogos;
    if (!dialogos) return;
    auto respuesta = dialogos->InputBox("Tipo de Baldosa (1-8)", "", "1");
    if (!respuesta) return;
    auto tipo = LecturaEntera(*respuesta);
    if (!tipo) return;
    int32_t base = 10 * static_cast<int32_t>(*tipo);
    if (!En16(base) || !En16(base + 7)) return;
    mEditor::BaldosasDeDiseno(N::Nivel, base);
}

void mEditor::BaldosasDeDiseno(tNivel& nivel, int32_t base) {
    for (auto& camino : nivel.matBaldosas_ArchivoID)
        for (auto& lado : camino)
            for (auto& baldosa : lado) baldosa = static_cast<int16_t>(base + 1 + vb::Int(plat::Rnd() * 7.0));
}
