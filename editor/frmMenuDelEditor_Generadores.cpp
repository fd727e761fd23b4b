// The generators of the editor: the episode decoration generator and "Crear
// Niveles Base", which makes the game's 75 base levels from the template
// NivelBase.lvl by fixed rules and random variation.
//
// Every random number comes from the program's one sequence, in the order the
// rules below take them, so one seed always gives the same levels.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "editor/frmMenuDelEditor.h"
#include "engine/mKRIM.h"
#include "framework/J.h"
#include "framework/N.h"
#include "framework/XF.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/ImageFiles.h"
#include "platform/Plataforma.h"
#include "platform/Random.h"

namespace {

// A fresh draw of the shared sequence, in double precision.
double R() { return static_cast<double>(plat::Rnd()); }

// Nearest whole number, halves to the even one.
int16_t Redondear(double v) { return vb::CInt(v); }

// One entry of the list as XF::ElementoAleatorio picks it. Every Elegir call in the generator
// takes its place in the fixed order of draws, so adding or removing a call shifts every later
// random value for the same seed.
int16_t Elegir(const std::vector<int16_t>& lista) { return XF::ElementoAleatorio(lista); }

// Candidate IDs for the fixed slots: FIJOS1 fills slots 1 to 10, FIJOS2 slots 12 to 16 through
// SegundaFila, and FIJOS3 and FIJOS4 fill slots 17 to 26 through FilaDoble for episodes 4, 6, 7
// and 11.
const std::vector<int16_t> CANDIDATOS_FIJOS1 = {121, 122, 123, 124, 125};
const std::vector<int16_t> CANDIDATOS_FIJOS2 = {126, 127, 128, 129, 132, 133, 134};
const std::vector<int16_t> CANDIDATOS_FIJOS3 = {30, 31, 32, 33};
const std::vector<int16_t> CANDIDATOS_FIJOS4 = {23};
// Candidate IDs for the moving layers, chosen by episode in GenerarDecoradoEpisodio: MOVILES1 for
// episodes 0 and 2, MOVILES2 for 1, 3, 5, 8, 9 and 10, MOVILES3 for 4, 6, 7 and 11, and MOVILES4
// for 12 to 14.
const std::vector<int16_t> CANDIDATOS_MOVILES1 = {1,  2,  3,  21, 22, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50,
                                                  51, 52, 53, 54, 55, 60, 61, 62, 63, 64, 65, 66, 67, 75};
const std::vector<int16_t> CANDIDATOS_MOVILES2 = {4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 24, 25,
                                                  26, 30, 31, 32, 33, 56, 57, 58, 59, 73, 76, 81, 82,
                                                  83, 84, 85, 86, 87, 88, 89, 90, 91, 92, 93, 95};
const std::vector<int16_t> CANDIDATOS_MOVILES3 = {4,  9,  11, 23, 24, 25, 26, 30, 31, 32, 33, 56,
                                                  57, 58, 59, 81, 82, 83, 84, 85, 86, 92, 95};
const std::vector<int16_t> CANDIDATOS_MOVILES4 = {4, 27, 28, 29, 34, 35, 40, 56, 57, 68, 69, 70, 71, 72, 74, 85, 87};

// Writes the three parallel arrays of one fixed slot together. Every caller in this file passes a
// slot from 0 to 26.
void Fijo(int i, int16_t id, int16_t x, int16_t y) {
    N::Nivel.matDecoradoFijo_ArchivoID[i] = id;
    N::Nivel.matDecoradoFijo_X[i] = x;
    N::Nivel.matDecoradoFijo_Y[i] = y;
}

// A wide strip's X: from -790 to 0, one draw.
int16_t XAncho() { return Redondear(-(R() * 790.0)); }

// Fixed slots 17 to 26: two rows of picks from one list.
void FilaDoble(const std::vector<int16_t>& lista) {
    // First row: each slot gets an X in a band 60 wide, stepping 170 per slot. Slot 17 lands
    // between -80 and -20 and slot 21 between 600 and 660; Y stays between 25 and 30.
    for (int i = 17; i <= 21; ++i) {
        int16_t id = Elegir(lista);
        int16_t x = Redondear(R() * 60.0 + (170.0 * (i - 17) - 80.0));
        int16_t y = Redondear(R() * 5.0 + 25.0);
        Fijo(i, id, x, y);
    }
    // The second row copies X from the slot five before it plus 80, so it must run after the first
    // row. Each slot takes one pick and one draw, for Y only.
    for (int i = 22; i <= 26; ++i) {
        int16_t id = Elegir(lista);
        int16_t x = static_cast<int16_t>(N::Nivel.matDecoradoFijo_X[i - 5] + 80);
        int16_t y = Redondear(R() * 5.0 + 35.0);
        Fijo(i, id, x, y);
    }
}

// Fixed slots 12 to 16 of the first four episodes.
void SegundaFila() {
    // Slot 12 gets an X from 0 to 160 and slot 16 one from 640 to 800, each with a Y from 50 to
    // 70.
    for (int i = 12; i <= 16; ++i) {
        int16_t id = Elegir(CANDIDATOS_FIJOS2);
        int16_t x = Redondear(R() * 160.0 + 160.0 * (i - 12));
        int16_t y = Redondear(R() * 20.0 + 50.0);
        Fijo(i, id, x, y);
    }
}

// The template read from its file; false (the level unchanged) when it is not a level.
bool LeerPlantilla(const std::string& ruta) {
    // Only a successful read replaces the whole record, which resets everything a previous level
    // left behind.
    auto plantilla = mEditor::LeerNivelEntero(ruta);
    if (plantilla) N::Nivel = *plantilla;
    return plantilla.has_value();
}

}  // namespace

// ---- Episode decoration generator ----------------------------------------------------

bool clsMenuDelEditor::MedirImagen(int16_t id, float& ancho, float& alto) {
    // The ID is padded to three digits, so 7 becomes "007" and 130 stays "130". Sixteen bytes hold
    // any int16_t, sign included.
    char nombre[16];
    std::snprintf(nombre, sizeof nombre, "%03d", static_cast<int>(id));
    std::string ruta = J::RutaImagenesJuego + "BGObjects/" + nombre + ".vki";
    // A missing file sets Error and returns false, which makes ColocarMoviles, and through it the
    // whole generation, stop.
    if (!plat::ExisteArchivo(ruta)) {
        Error = "No se puede medir la imagen de decorado " + std::to_string(id) + ": falta " + ruta;
        return false;
    }
    // The engine's image loading ends the game on a file it cannot read: try the file first.
    auto* imagenes = plat::S().imagenes;
    if (!(imagenes ? imagenes->Cargar(ruta) : plat::LeerBMP(ruta))) {
        Error = "No se puede medir la imagen de decorado " + std::to_string(id) + ": " + ruta + " no es una imagen";
        return false;
    }
    // Width and height come from the loaded image's description. A missing surface or a size of
    // zero or less counts as not an image.
    tImagen medidas;
    mKRIM::CargarImagen(medidas, ruta, 255, 0, 255, 0, 0);
    if (!medidas.Superficie || medidas.Descripcion.lWidth <= 0 || medidas.Descripcion.lHeight <= 0) {
        Error = "No se puede medir la imagen de decorado " + std::to_string(id) + ": " + ruta + " no es una imagen";
        return false;
    }
    ancho = static_cast<float>(medidas.Descripcion.lWidth);
    alto = static_cast<float>(medidas.Descripcion.lHeight);
    return true;
}

// The moving decorations along the paths: objects 0 to 4 of every layer taken.
bool clsMenuDelEditor::ColocarMoviles(const std::vector<int16_t>& lista) {
    // s is the moving layer, c the path whose height table places it, and d the offset added to
    // that height. Layers 0 and 1 both follow path 0.
    struct tCapa { int s, c, d; };
    static constexpr tCapa CAPAS[5] = {{0, 0, -25}, {1, 0, 40}, {2, 1, 40}, {3, 2, 40}, {4, 3, 40}};
    tNivel& n = N::Nivel;
    for (const tCapa& capa : CAPAS) {
        // Layers 2 to 4 are skipped when their path is inactive, keeping their old slots; layers 0
        // and 1 are always placed. Objects 5 to 9 are never written here.
        if (capa.s >= 2 && n.matCaminos[capa.c].Activo != VERDADERO) continue;
        for (int k = 0; k <= 4; ++k) {
            // The ID is stored before measuring, so a failed measurement leaves it in place. For
            // each object the pick comes before the one draw.
            int16_t id = Elegir(lista);
            n.matDecoradoMovil_ArchivoID[capa.s][k] = id;
            float w = 0, h = 0;
            if (!MedirImagen(id, w, h)) return false;
            double r = R();
            // X moves in steps of 10 from 0 to 140, starts at 150 per object and is centred on the
            // image width. Example: k = 2, r = 0.37 and w = 100 give 5×10 + 310 − 50 = 310.
            int16_t x = Redondear(std::floor(r * 15.0) * 10.0 + (150.0 * k + 10.0) - w / 2.0);
            n.matDecoradoMovil_X[capa.s][k] = x;
            // Heights exist for the columns -100 to 899; an edge beyond them takes the nearest.
            int32_t columna = x < -100 ? -100 : (x > 899 ? 899 : x);
            // The table starts at column -100, so column -100 reads index 0 and 899 reads index
            // 999.
            int32_t base = n.matCaminos[capa.c].matYPorX[columna + 100] + capa.d;
            // Example: a height of 300 on path 0 with layer 1's offset 40 and an image 80 high
            // gives 340 − 72 = 268.
            n.matDecoradoMovil_Y[capa.s][k] = Redondear(base - 0.9 * static_cast<double>(h));
        }
    }
    return true;
}

// Slots 0 to 21 are reset to ID 0 at (0, 20). Slots 22 to 39 are left alone except when FilaDoble
// writes 22 to 26. The episode is only read.
bool clsMenuDelEditor::GenerarDecoradoEpisodio(int16_t& episodio) {
    tNivel& n = N::Nivel;
    for (int i = 0; i <= 21; ++i) Fijo(i, 0, 0, 20);

    const int e = episodio;
    if (e >= 0 && e <= 14) {
        // Ground preset 0 is for episodes 0 and 2, preset 2 for 12 to 14, and preset 1 for the
        // rest.
        int16_t preset = (e == 0 || e == 2) ? 0 : (e >= 12 ? 2 : 1);
        cmdGraGeneralRGBs_Click(preset);
        if (e == 14)
            Fijo(0, 130, XAncho(), 20);
        else
            Fijo(0, 101, 0, 20);
        // Slot i gets an X between 80(i−1) and 80i and a Y from 5 to 45. This loop runs after slot
        // 0's possible XAncho draw.
        for (int i = 1; i <= 10; ++i) {
            int16_t id = Elegir(CANDIDATOS_FIJOS1);
            int16_t x = Redondear(R() * 80.0 + 80.0 * (i - 1));
            int16_t y = Redondear(R() * 40.0 + 5.0);
            Fijo(i, id, x, y);
        }
        if (e <= 3) {
            bool playa = (e == 0 || e == 2);
            Fijo(11, 105, 0, 60);
            SegundaFila();
            // These XAncho draws come after SegundaFila's, which keeps the order of draws fixed
            // for a seed.
            Fijo(17, playa ? 106 : 108, XAncho(), 40);
            Fijo(18, playa ? 107 : 109, XAncho(), 60);
            for (int i = 19; i <= 21; ++i) Fijo(i, playa ? 102 : 103, 0, 140);
        } else if (e == 14) {
            Fijo(11, 113, XAncho(), 40);
            for (int i = 12; i <= 14; ++i) Fijo(i, 104, 0, 120);
        } else {
            bool nieve = (e >= 12);
            // Slot 11 takes 108 for episode 4, 112 for 5 and 6, 131 for 7 to 9, and 113 for 10 to
            // 13.
            int16_t id11 = (e == 4) ? 108 : (e <= 6) ? 112 : (e <= 9) ? 131 : 113;
            Fijo(11, id11, XAncho(), 40);
            Fijo(12, nieve ? 110 : 108, XAncho(), 60);
            Fijo(13, nieve ? 111 : 109, XAncho(), 80);
            for (int i = 14; i <= 16; ++i) Fijo(i, nieve ? 104 : 103, 0, 160);
            // FilaDoble overwrites slots 17 to 21, which were reset above, and also fills 22 to
            // 26.
            if (e == 4 || e == 6 || e == 7) FilaDoble(CANDIDATOS_FIJOS3);
            if (e == 11) FilaDoble(CANDIDATOS_FIJOS4);
        }
    }

    // This runs on all four paths, active or not, before any moving decoration reads matYPorX.
    for (int16_t c = 0; c < 4; ++c) XF::CalcularCamino(n.matCaminos[c].matVertices, c);

    // An episode outside 0 to 14 keeps only the reset slots and still succeeds.
    switch (e) {
        case 0: case 2: return ColocarMoviles(CANDIDATOS_MOVILES1);
        case 1: case 3: case 5: case 8: case 9: case 10: return ColocarMoviles(CANDIDATOS_MOVILES2);
        case 4: case 6: case 7: case 11: return ColocarMoviles(CANDIDATOS_MOVILES3);
        case 12: case 13: case 14: return ColocarMoviles(CANDIDATOS_MOVILES4);
        default: return true;
    }
}

// ---- Base-level generator --------------------------------------------------------------

bool clsMenuDelEditor::cmdCrearNivelesBase_Click() {
    // Clearing Error first means a failure reports only its own text. fallo both stores that text
    // and shows it.
    Error.clear();
    auto fallo = [&](const std::string& texto) {
        Error = texto;
        mEditor::Aviso(texto);
        return false;
    };
    const std::string carpeta = CarpetaNiveles();
    const std::string plantilla = carpeta + "NivelBase.lvl";
    tNivel& nv = N::Nivel;

    // The levels are n = 0 to 74. Each one starts again from the template, so only the shared
    // random sequence links one level to the next.
    for (int e = 0; e <= 14; ++e) {
        for (int l = 0; l <= 4; ++l) {
            const int n = 5 * e + l;
            // 1. The template.
            if (!LeerPlantilla(plantilla)) return fallo("No se puede leer la plantilla: " + plantilla);
            // 2. Pair hint and 3. title.
            nv.MuestraPareja = n >= 11 ? VERDADERO : FALSO;
            // Example: e = 0 and l = 0 give "EPISODE 1/15 - LEVEL 1/5 : THE HAPPY BEACH".
            nv.NombreNivel = vb::Fijo("EPISODE " + std::to_string(e + 1) + "/15 - LEVEL " + std::to_string(l + 1) +
                                          "/5 : " + mEditor::NombreEpisodio(e),
                                      200);
            // 4. The one wave.
            nv.NumOlaMax = 0;
            tOla& ola = nv.matOlas[0];
            // Speed rises from about 0.2027 at n = 1 to about 0.397 at n = 74; level 0 is fixed at
            // 0.4. ProbNuevaHada always takes a draw, but ProbHadaBlanca takes one only from level
            // 10 on.
            ola.VelMediaHada = n == 0 ? 0.4f : static_cast<float>(0.2 / 75.0 * n + 0.2);
            ola.ProbNuevaHada = static_cast<float>(0.2 - R() * 0.1);
            ola.ProbHadaBlanca = n < 10 ? 0.0f : static_cast<float>(R() * 0.1 + 0.1);
            // 5. Active paths: always the first k.
            int k = 4;
            // Later rules win. Example: n = 17 (e = 3) first takes 4, then the list below sets 2;
            // n = 0 ends at 1.
            if (e == 0) k = 2;
            if (n == 0) k = 1;
            if (e == 1) k = (l == 3) ? 2 : 3;
            if (e >= 2) k = 4;
            if (mEditor::EnLista(n, {15, 23, 26, 32, 33, 42, 47, 48, 51, 55, 61, 63, 69, 71})) k = 3;
            if (mEditor::EnLista(n, {17, 34, 44, 53})) k = 2;
            for (int c = 0; c < 4; ++c) nv.matCaminos[c].Activo = c < k ? VERDADERO : FALSO;
            // 6. Meeting points, drifting apart as the levels go on.
            for (int c : {0, 2, 1, 3}) {
                double r = R();
                nv.matCaminos[c].PuntoEncuentroX =
                    (c % 2 == 0) ? Redondear(r * 50.0 + (400.0 - 3.0 * n)) : Redondear((400.0 + 3.0 * n) - r * 50.0);
            }
            // 7. Colours.
            nv.NumColorMax = mEditor::ColoresBase(e, l);
            // 8. Pairs of the wave.
            const int32_t a = vb::CLng(1.5 * n + 20.0);
            for (int c = 0; c < 4; ++c) {
                if (c < k) {
                    // The division a / k is integer. Example n = 10: a = 35 and k = 4 give 8, so 8
                    // to 10 normal pairs. Nine normal pairs give 9 / 3 = 3, so 3 or 4 princess
                    // pairs.
                    int16_t normales = Redondear((R() * 0.2 + 1.0) * (a / k));
                    ola.matCaminos_NumParHadasNormales[c] = normales;
                    ola.matCaminos_NumParHadasPrincesa[c] = Redondear((R() * 0.2 + 1.0) * (normales / 3));
                } else {
                    ola.matCaminos_NumParHadasNormales[c] = 0;
                    ola.matCaminos_NumParHadasPrincesa[c] = 0;
                }
                // Princess counts are zeroed after their draws, so levels 0 to 4 still use the
                // same draws.
                if (n < 5) ola.matCaminos_NumParHadasPrincesa[c] = 0;
            }
            if (n == 0) ola.matCaminos_NumParHadasNormales[0] = 5;
            // 9. Water needed: 60 % of the possible water on the first level, rising to 89.6 %.
            const int32_t posible = mEditor::AguaPosible(nv);
            // The result is taken from the record as it stands here, before shapes, tiles and
            // decoration. Example: 500 possible units at n = 25 give 70 %, so 350.
            nv.UnidadesAguaLlenarBotella =
                n == 0 ? 6 : Redondear((30.0 / 75.0 * n + 60.0) * (static_cast<double>(posible) / 100.0));
            // 10. Bonus stars.
            int32_t total = 0;
            // Only active paths count toward the bonus total.
            for (int c = 0; c < k; ++c)
                total += ola.matCaminos_NumParHadasNormales[c] + ola.matCaminos_NumParHadasPrincesa[c];
            mEditor::EstrellasOla0(ola, total, n);
            // 11. Heights of the active paths, evenly spaced between 160 and 520.
            for (int i = 0; i < k; ++i)
                for (auto& v : nv.matCaminos[i].matVertices) v.Y = static_cast<int16_t>(160 + (i + 1) * (360 / (k + 1)));
            // 12. Shapes, through the path tools.
            for (int p = 0; p < 4; ++p) {
                // The path tools read the path from this box, so writing p selects the path. Even
                // inactive paths are shaped. Curvar and Recto use vertex 1 as their base and
                // rewrite only vertices 0 to 10, so vertices 11 to 49 keep the heights from step
                // 11.
                txtConCaminos[0] = std::to_string(p);
                // Variants 6 to 13 use the deep profile or the coarse roughness, and they start
                // only at level 12.
                int16_t variante = n < 12 ? XF::ElementoAleatorio({1, 2, 3, 4, 5})
                                          : XF::ElementoAleatorio({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});
                switch (variante) {
                    case 1: cmdConCaminosRecto_Click(); cmdConCaminosRandom_Click(); break;
                    case 2: cmdConCaminosCurvarArriba_Click(); break;
                    case 3: cmdConCaminosCurvarArriba_Click(); cmdConCaminosRandom_Click(); break;
                    case 4: cmdConCaminosCurvarAbajo_Click(); break;
                    case 5: cmdConCaminosCurvarAbajo_Click(); cmdConCaminosRandom_Click(); break;
                    case 6: cmdConCaminosCurvarArriba_Click(); Command4_Click(); break;
                    case 7: cmdConCaminosCurvarAbajo_Click(); Command4_Click(); break;
                    case 8: Command5_Click(); break;
                    case 9: Command5_Click(); cmdConCaminosRandom_Click(); break;
                    case 10: Command6_Click(); break;
                    case 11: Command6_Click(); cmdConCaminosRandom_Click(); break;
                    case 12: Command5_Click(); Command4_Click(); break;
                    case 13: Command6_Click(); Command4_Click(); break;
                    default: break;
                }
            }
            // 13. At least 55 pixels between the same vertex of neighbouring paths.
            for (int p = 1; p <= 3; ++p)
                for (int v = 0; v < 50; ++v) {
                    // Path p is compared with path p−1 after that path was itself raised, so a
                    // push carries down. Example: heights 200, 230 and 260 become 200, 255 and
                    // 310.
                    int32_t minimo = nv.matCaminos[p - 1].matVertices[v].Y + 55;
                    if (nv.matCaminos[p].matVertices[v].Y < minimo)
                        nv.matCaminos[p].matVertices[v].Y = static_cast<int16_t>(minimo);
                }
            // 14. Tiles of one design.
            mEditor::BaldosasDeDiseno(nv, XF::ElementoAleatorio({10, 20, 30, 40, 50, 60, 70, 80}));
            // 15. Decoration of the episode.
            int16_t episodio = static_cast<int16_t>(e);
            // A copy is passed because the generator takes a reference. On failure, Error already
            // holds MedirImagen's message.
            if (!GenerarDecoradoEpisodio(episodio)) return fallo(Error);
            // 16. The level file.
            std::string ruta = carpeta + XF::NombreFicheroNivel(e, l);
            // Levels written before a failure stay on disk.
            if (!XF::EscribirNivel(ruta, nv)) return fallo("No se ha podido guardar: " + ruta);
        }
    }
    mEditor::Aviso("Niveles creados");
    return true;
}

// ---- Rules shared with the batch tools ----------------------------------------------------

namespace mEditor {

bool EnLista(int n, std::initializer_list<int> lista) {
    for (int v : lista)
        if (v == n) return true;
    return false;
}

// Any episode other than 0 to 13 gets the last name.
const char* NombreEpisodio(int e) {
    switch (e) {
        case 0: case 2: return "THE HAPPY BEACH";
        case 1: case 3: return "THE SOGREEN FIELDS";
        case 4: return "THE FRIENDSHIP forest";
        case 5: case 8: return "THE TALL GRASS meadow";
        case 6: case 7: return "THE DARK TREE's HOME";
        case 9: case 10: return "THE BABY MOUNTAIN";
        case 11: return "THE SECRET HIGHforest";
        case 12: case 13: return "THE SNOWY COLD PLACE";
        default: return "THE RAINBOW SPRING";
    }
}

// This follows the same later-rule-wins pattern as the path count. Example: e = 1 and l = 2 give
// 2; n = 36 gives 4.
int16_t ColoresBase(int e, int l) {
    const int n = 5 * e + l;
    int16_t colores = 6;  // from the fifth episode (e = 4) on, but for the lists below
    if (e == 0) colores = 2;
    if (n == 0) colores = 1;
    if (e == 1) colores = (l == 2) ? 2 : 3;
    if (e == 2) colores = (l == 2) ? 3 : 4;
    if (e == 3) colores = (l == 3) ? 4 : 5;
    if (EnLista(n, {32, 34, 39, 42, 43, 55, 56, 58, 62, 64, 67, 71})) colores = 5;
    if (EnLista(n, {36, 51, 61, 68})) colores = 4;
    return colores;
}

void EstrellasOla0(tOla& ola, int32_t total, int n) {
    auto estrella = [&](int b, double ancho, double desde, int16_t tipo) {
        ola.matBonus_numparejashechas[b] =
            static_cast<int16_t>(std::floor((static_cast<double>(plat::Rnd()) * ancho + desde) * total));
        ola.matBonus_tipobonus[b] = tipo;
    };
    if (EnLista(n, {4, 9, 13})) estrella(0, 0.1, 0.3, 11);
    if (n == 12) {
        estrella(0, 0.1, 0.3, 2);
        estrella(1, 0.1, 0.5, 11);
    }
    if (n == 14) estrella(0, 0.1, 0.3, 12);
    if (EnLista(n, {16, 19, 21, 25, 28, 29, 33, 36, 39, 40, 41, 42, 47, 49, 52, 54, 57, 59, 60, 63, 67, 69, 71, 73,
                    74})) {
        estrella(0, 0.05, 0.2, 12);
        estrella(1, 0.05, 0.5, 1);
    }
    if (EnLista(n, {31, 43, 45, 53, 56, 58, 62, 65, 70, 72})) {
        estrella(0, 0.05, 0.2, 13);
        estrella(1, 0.05, 0.6, 2);
    }
    // Every level in this list is also in the list above, so its third star follows the two
    // already placed.
    if (EnLista(n, {21, 25, 49, 54, 57, 60, 63, 67, 69, 71, 73, 74})) estrella(2, 0.05, 0.7, 2);
}

}  // namespace mEditor
