// The game's bitmap font: 16 x 16 cells of 10 x 10 pixels, character code c (Windows-1252)
// in cell (c mod 16, c div 16). Glyphs are pure black on the key colour, so the game can
// recolour them.
//
// The look is a bold, rounded pixel design for a family game: every glyph sits on the
// nine right-hand columns of its cell (1 to 9) and leaves column 0 blank, so at the game's
// spacing of 2 neighbours stand three pixels apart and at no spacing do they touch. Round
// letters use the full nine columns, with two-pixel diagonals at their corners; upright
// strokes are two pixels wide, and outer curves and bars are two rows thick wherever the
// counters keep a clear row. Rows: capitals and digits on rows 0-7 (baseline under row 7),
// lower case x-height on rows 2-7, descenders on rows 8-9. Accented letters are built from
// their base letter and a mark; accented capitals keep seven of their eight rows.
//
// Letters that look alike at a glance are drawn apart: Q's tail hangs below the baseline,
// the zero is a digit's width (narrower than O) with a dot inside, and the narrow letters
// (i, l, t, r, f, j, 1) have serifs and feet that spread them over the cell, so the fixed
// pitch of the game's text looks even.
#include "Fuente.h"
#include "Generadores.h"

#include <cstdlib>
#include <string>

namespace dg {

namespace {

struct Glifo {
    unsigned char c;
    const char* filas;  // up to 10 rows of up to 9, separated by blanks; missing rows are empty
};

// clang-format off
const Glifo kGlifos[] = {
    {'!', "...##... ...##... ...##... ...##... ...##... ........ ...##... ...##..."},
    {'"', ".##..##. .##..##. .#...#.."},
    {'#', "........ .##..##. ######## .##..##. .##..##. ######## .##..##. ........"},
    {'$', "...##... .######. ##.##... .#####.. ...####. ...##.## .######. ...##..."},
    {'%', "........ ##....## ##...##. ....##.. ...##... ..##.... .##...## ##....##"},
    {'&', "..###... .##.##.. .##.##.. ..###... .###.### ##.####. ##..##.. .###.###"},
    {'\'', "...##... ...##... ..##...."},
    {'(', "....##.. ...##... ..##.... ..##.... ..##.... ..##.... ..##.... ...##... ....##.."},
    {')', "..##.... ...##... ....##.. ....##.. ....##.. ....##.. ....##.. ...##... ..##...."},
    {'*', "........ ........ .##..##. ..####.. ######## ..####.. .##..##."},
    {'+', "........ ........ ...##... ...##... ######## ######## ...##... ...##..."},
    {',', "........ ........ ........ ........ ........ ........ ...##... ...##... ..##...."},
    {'-', "........ ........ ........ ........ .######. .######."},
    {'.', "........ ........ ........ ........ ........ ........ ...##... ...##..."},
    {'/', "......## .....##. .....##. ....##.. ...##... ..##.... .##..... .##..... ##......"},
    {'0', "..####.. .######. ###..### ##.##.## ##.##.## ###..### .######. ..####.."},
    {'1', "...##... ..###... .####... ...##... ...##... ...##... .######. .######."},
    {'2', ".######. ######## ##....## .....### ..#####. .###.... ######## ########"},
    {'3', ".######. ######## .....### ...####. ...####. .....### ######## .######."},
    {'4', "....###. ...####. ..#####. .###.##. ###..##. ######## ######## .....##."},
    {'5', "######## ######## ##...... #######. .....### ##....## ######## .######."},
    {'6', "..#####. .######. ###..... #######. ###..### ##....## .######. ..####.."},
    {'7', "######## ######## .....### ....###. ...###.. ...##... ...##... ...##..."},
    {'8', ".######. ###..### ###..### .######. ###..### ##....## ######## .######."},
    {'9', "..####.. .######. ###..### ##....## .####### ......## .######. .#####.."},
    {':', "........ ........ ...##... ...##... ........ ........ ...##... ...##..."},
    {';', "........ ........ ...##... ...##... ........ ........ ...##... ...##... ..##...."},
    {'<', "........ .....##. ....##.. ...##... ..##.... ...##... ....##.. .....##."},
    {'=', "........ ........ ........ ######## ........ ........ ######## ........"},
    {'>', "........ .##..... ..##.... ...##... ....##.. ...##... ..##.... .##....."},
    {'?', ".######. ##....## .....##. ...###.. ...##... ........ ...##... ...##..."},
    {'@', ".######. ##....## ##..#### ##.##.## ##.##.## ##..#### ##...... .######."},
    {'A', "..#####.. .#######. ###...### ##.....## ######### ##.....## ##.....## ##.....##"},
    {'B', "#######.. ########. ##....##. #######.. ##....### ##.....## ######### ########."},
    {'C', "..######. .######## ###....## ##....... ##....... ###....## .######## ..######."},
    {'D', "#######.. ########. ##....### ##.....## ##.....## ##....### ########. #######.."},
    {'E', "########. ########. ##....... #######.. ##....... ##....... ########. ########."},
    {'F', "########. ########. ##....... #######.. ##....... ##....... ##....... ##......."},
    {'G', "..######. .######## ###....## ##....... ##...#### ###....## .######## ..######."},
    {'H', "##.....## ##.....## ##.....## ######### ######### ##.....## ##.....## ##.....##"},
    {'I', ".######. .######. ...##... ...##... ...##... ...##... .######. .######."},
    {'J', "...###### ...###### .......## .......## ##.....## ###...### .#######. ..#####.."},
    {'K', "##.....## ##....### ##...###. #######.. ######... ##...###. ##....### ##.....##"},
    {'L', "##....... ##....... ##....... ##....... ##....... ##....... ########. ########."},
    {'M', "##.....## ###...### ####.#### ######### ##.###.## ##..#..## ##.....## ##.....##"},
    {'N', "##.....## ###....## ####...## ##.##..## ##..##.## ##...#### ##....### ##.....##"},
    {'O', "..#####.. .#######. ###...### ##.....## ##.....## ###...### .#######. ..#####.."},
    {'P', "#######.. ########. ##....### ##....### ########. #######.. ##....... ##......."},
    {'Q', "..#####.. .#######. ###...### ##.....## ##.....## ###...### .#######. ..######. ......### .......##"},
    {'R', "#######.. ########. ##....### ##....### ########. #######.. ##...###. ##....###"},
    {'S', ".#######. ######### ##....... ########. .######## .......## ######### .#######."},
    {'T', "######## ######## ...##... ...##... ...##... ...##... ...##... ...##..."},
    {'U', "##.....## ##.....## ##.....## ##.....## ##.....## ###...### .#######. ..#####.."},
    {'V', "##.....## ##.....## ##.....## ###...### .##...##. .###.###. ..#####.. ...###..."},
    {'W', "##.....## ##.....## ##..#..## ##.###.## ##.###.## ######### ####.#### .##...##."},
    {'X', "##.....## ###...### .###.###. ..#####.. ..#####.. .###.###. ###...### ##.....##"},
    {'Y', "##....## ###..### .######. ..####.. ...##... ...##... ...##... ...##..."},
    {'Z', "######## ######## .....### ....###. ...###.. ..###... ######## ########"},
    {'[', "..####.. ..##.... ..##.... ..##.... ..##.... ..##.... ..##.... ..##.... ..####.."},
    {'\\', "##...... .##..... .##..... ..##.... ...##... ....##.. .....##. .....##. ......##"},
    {']', "..####.. ....##.. ....##.. ....##.. ....##.. ....##.. ....##.. ....##.. ..####.."},
    {'^', "...##... ..####.. .##..##."},
    {'_', "........ ........ ........ ........ ........ ........ ........ ........ ........ ########"},
    {'`', "..##.... ...##..."},
    {'a', "......... ......... ..####.## .######## ###...### ###...### .######## ..####.##"},
    {'b', "##....... ##....... ##.####.. ########. ###...### ###...### ########. ##.####.."},
    {'c', "......... ......... ..######. .######## ###...... ###...... .######## ..######."},
    {'d', ".......## .......## ..####.## .######## ###...### ###...### .######## ..####.##"},
    {'e', "......... ......... ..#####.. .##...##. ######### ##....... .######## ..######."},
    {'f', "....####. ...##..## .#######. ...##.... ...##.... ...##.... ...##.... .######.."},
    {'g', "......... ......... ..####.## .######## ###...### ###...### .######## ..####.## .......## .#######."},
    {'h', "##....... ##....... ##.####.. ########. ###...### ##.....## ##.....## ##.....##"},
    {'i', "...##.... ......... .####.... ...##.... ...##.... ...##.... ...##.... .######.."},
    {'j', ".....##.. ......... ..#####.. .....##.. .....##.. .....##.. .....##.. .....##.. ##...##.. .#####..."},
    {'k', "##....... ##....... ##...###. ##..###.. ######... ##.###... ##..###.. ##...###."},
    {'l', ".####.... ...##.... ...##.... ...##.... ...##.... ...##.... ...###... ....####."},
    {'m', "......... ......... ####.###. ######### ##..#..## ##..#..## ##..#..## ##..#..##"},
    {'n', "......... ......... ##.####.. ########. ###...### ##.....## ##.....## ##.....##"},
    {'o', "......... ......... ..#####.. .#######. ###...### ###...### .#######. ..#####.."},
    {'p', "......... ......... ##.####.. ########. ###...### ###...### ########. ##.####.. ##....... ##......."},
    {'q', "......... ......... ..####.## .######## ###...### ###...### .######## ..####.## .......## .......##"},
    {'r', "......... ......... ###.####. .######## .###...## .##...... .##...... ####....."},
    {'s', "......... ......... .#######. ##....... .#######. .......## ########. .#######."},
    {'t', "..##..... ..##..... #######.. #######.. ..##..... ..##..... ..###..## ...#####."},
    {'u', "......... ......... ##.....## ##.....## ##.....## ###...### .######## ..####.##"},
    {'v', "......... ......... ##.....## ##.....## ###...### .###.###. ..#####.. ...###..."},
    {'w', "......... ......... ##.....## ##..#..## ##.###.## ######### ####.#### .##...##."},
    {'x', "......... ......... ###...### .###.###. ..#####.. ..#####.. .###.###. ###...###"},
    {'y', "......... ......... ##.....## ##.....## ##.....## ###...### .######## ..####.## .......## .#######."},
    {'z', "......... ......... ######## ######## ....###. ..###... ######## ########"},
    {'{', "....###. ...##... ...##... ..##.... .##..... ..##.... ...##... ...##... ....###."},
    {'|', "...##... ...##... ...##... ...##... ...##... ...##... ...##... ...##... ...##... ...##..."},
    {'}', ".###.... ...##... ...##... ....##.. .....##. ....##.. ...##... ...##... .###...."},
    {'~', "........ ........ ........ .###..## ##..###."},
    // Windows-1252 signs beyond ASCII.
    {0x80, "...####. ..##..## .##..... ######.. .##..... ######.. ..##..## ...####."},  // euro
    {0x85, "........ ........ ........ ........ ........ ........ ##.##.## ##.##.##"},  // ellipsis
    {0x91, "...##... ..##.... ..##...."},                                               // quotes
    {0x92, "...##... ...##... ..##...."},
    {0x93, ".##..##. ##..##.. ##..##.."},
    {0x94, ".##..##. .##..##. ##..##.."},
    {0x96, "........ ........ ........ ........ .######. .######."},                   // dashes
    {0x97, "........ ........ ........ ........ ######## ########"},
    {0xA1, "...##... ...##... ........ ...##... ...##... ...##... ...##... ...##..."},  // inverted !
    {0xA9, ".######. #......# #.####.# #.#....# #.#....# #.####.# #......# .######."},  // copyright
    {0xAA, ".####... ....##.. .#####.. ##..##.. .#####.. ........ .######."},          // ordinals
    {0xAB, "........ ........ ..##..## .##..##. ##..##.. .##..##. ..##..##"},          // guillemets
    {0xAE, ".######. #......# #.###..# #.#..#.# #.###..# #.#..#.# #......# .######."},  // registered
    {0xB0, "..###... .##.##.. .##.##.. ..###..."},                                     // degree
    {0xB7, "........ ........ ........ ...##... ...##..."},                             // middle dot
    {0xBA, "..###... .##.##.. .##.##.. ..###... ........ ........ .######."},
    {0xBB, "........ ........ ##..##.. .##..##. ..##..## .##..##. ##..##.."},
    {0xBF, "...##... ...##... ........ ...##... ..###... .##..... ##....## .######."},  // inverted ?
    {0xD7, "........ ........ .##..##. ..####.. ...##... ..####.. .##..##."},          // times
    {0xDF, ".#####.. ##...##. ##..##.. ##.##... ##..###. ##....## ##....## ##.####."},  // sharp s
    {0xF7, "........ ........ ...##... ........ ######## ........ ...##..."},          // divide
};
// clang-format on

// The dotless body the accented i's are built on.
const char* const kCuerpoI = "......... ......... .####.... ...##.... ...##.... ...##.... ...##.... .######..";

// Marks over accented letters. Lower case letters take the two-row form on rows 0-1, above
// a body that starts on row 2. Capitals take the one-row form on row 0 over a body of seven
// rows (1-7), nearly as tall as the other capitals, with the body's top row opened under
// the mark so the two never touch end to end (Mayuscula7).
struct Marca {
    char tipo;
    const char* filas;
    const char* unaFila;
};
const Marca kMarcas[] = {
    {'a', "......##. .....##..", ".....##.."},  // acute
    {'g', ".##...... ...##....", "..##....."},  // grave
    {'c', "...###... ..##.##..", "..##.##.."},  // circumflex
    {'d', ".##...##. .........", ".##...##."},  // diaeresis
    {'t', "..###..#. .#..###..", ".###.###."},  // tilde
    {'r', "...###... ..#...#..", "...###..."},  // ring
};

struct Acentuada {
    unsigned char c;
    unsigned char base;  // 'i'/'I' use the dotless bodies
    char marca;
};
const Acentuada kAcentuadas[] = {
    {0xE0, 'a', 'g'}, {0xE1, 'a', 'a'}, {0xE2, 'a', 'c'}, {0xE3, 'a', 't'}, {0xE4, 'a', 'd'}, {0xE5, 'a', 'r'},
    {0xE8, 'e', 'g'}, {0xE9, 'e', 'a'}, {0xEA, 'e', 'c'}, {0xEB, 'e', 'd'},
    {0xEC, 'i', 'g'}, {0xED, 'i', 'a'}, {0xEE, 'i', 'c'}, {0xEF, 'i', 'd'},
    {0xF1, 'n', 't'},
    {0xF2, 'o', 'g'}, {0xF3, 'o', 'a'}, {0xF4, 'o', 'c'}, {0xF5, 'o', 't'}, {0xF6, 'o', 'd'},
    {0xF9, 'u', 'g'}, {0xFA, 'u', 'a'}, {0xFB, 'u', 'c'}, {0xFC, 'u', 'd'},
    {0xFD, 'y', 'a'}, {0xFF, 'y', 'd'},
    {0xC0, 'A', 'g'}, {0xC1, 'A', 'a'}, {0xC2, 'A', 'c'}, {0xC3, 'A', 't'}, {0xC4, 'A', 'd'}, {0xC5, 'A', 'r'},
    {0xC8, 'E', 'g'}, {0xC9, 'E', 'a'}, {0xCA, 'E', 'c'}, {0xCB, 'E', 'd'},
    {0xCC, 'I', 'g'}, {0xCD, 'I', 'a'}, {0xCE, 'I', 'c'}, {0xCF, 'I', 'd'},
    {0xD1, 'N', 't'},
    {0xD2, 'O', 'g'}, {0xD3, 'O', 'a'}, {0xD4, 'O', 'c'}, {0xD5, 'O', 't'}, {0xD6, 'O', 'd'},
    {0xD9, 'U', 'g'}, {0xDA, 'U', 'a'}, {0xDB, 'U', 'c'}, {0xDC, 'U', 'd'},
    {0xDD, 'Y', 'a'},
};


void Leer(const char* filas, Celda& m, int primeraFila = 0) {
    const char* p = filas;
    for (int fila = primeraFila; fila < 10 && *p; ++fila) {
        for (int col = 0; col < 9 && *p && *p != ' '; ++col, ++p) m[fila][col] = (*p == '#');
        while (*p && *p != ' ') ++p;
        while (*p == ' ') ++p;
    }
}

// A capital squeezed to seven rows, on rows 1-7: a rounded top (a top row narrower than the
// next, as in A and O) goes, so the body keeps its full width under the mark; otherwise a
// repeated row (a straight stem) goes, the one nearest the middle.
Celda Mayuscula7(const Celda& m) {
    auto izquierda = [&m](int fila) {
        int c = 0;
        while (c < 9 && !m[fila][c]) ++c;
        return c;
    };
    auto derecha = [&m](int fila) {
        int c = 8;
        while (c >= 0 && !m[fila][c]) --c;
        return c;
    };
    int quitar = -1, mejorDist = 100;
    if (izquierda(0) > izquierda(1) && derecha(0) < derecha(1)) {
        quitar = 0;
    } else {
        for (int k = 1; k < 8; ++k) {
            if (m[k] != m[k - 1]) continue;
            const int dist = std::abs(2 * k - 7);
            if (dist < mejorDist) { mejorDist = dist; quitar = k; }
        }
        if (quitar < 0) quitar = 4;
    }
    Celda r{};
    for (int k = 0, fila = 1; k < 8; ++k)
        if (k != quitar) r[fila++] = m[k];
    return r;
}

}  // namespace

std::map<int, Celda> GlifosFuente() {
    std::map<int, Celda> g;
    for (const Glifo& gl : kGlifos) Leer(gl.filas, g[gl.c]);
    for (const Acentuada& a : kAcentuadas) {
        const Marca* marca = nullptr;
        for (const Marca& m : kMarcas)
            if (m.tipo == a.marca) marca = &m;
        Celda m{}, arriba{};
        if (a.base >= 'A' && a.base <= 'Z') {
            m = Mayuscula7(g[a.base]);
            Leer(marca->unaFila, arriba);
            // The top row opens under the mark; a lone pixel the opening leaves goes too.
            std::array<bool, 9> abierta{};
            for (int c = 0; c < 9; ++c)
                if (arriba[0][c] && m[1][c]) m[1][c] = false, abierta[c] = true;
            for (int c = 0; c < 9; ++c) {
                const bool izq = c > 0 && m[1][c - 1], der = c < 8 && m[1][c + 1];
                const bool junto = (c > 0 && abierta[c - 1]) || (c < 8 && abierta[c + 1]);
                if (m[1][c] && !izq && !der && junto) m[1][c] = false;
            }
        } else {
            if (a.base == 'i') Leer(kCuerpoI, m);
            else m = g[a.base];
            Leer(marca->filas, arriba);
        }
        for (int f = 0; f < 2; ++f)
            for (int c = 0; c < 9; ++c) m[f][c] = m[f][c] || arriba[f][c];
        g[a.c] = m;
    }
    // The cedillas hang from the bottom of C and c.
    for (auto [c, base] : {std::pair{0xC7, 'C'}, {0xE7, 'c'}}) {
        Celda m = g[base];
        Leer("....##... ...##....", m, 8);
        g[c] = m;
    }
    return g;
}

Imagen HojaFuente() {
    Imagen hoja = ImagenLlena(160, 160, CLAVE, true);
    for (const auto& [codigo, m] : GlifosFuente()) {
        const int celdaX = (codigo % 16) * 10, celdaY = (codigo / 16) * 10;
        for (int fila = 0; fila < 10; ++fila)
            for (int col = 0; col < 9; ++col)
                if (m[fila][col]) hoja.Poner(celdaX + 1 + col, celdaY + fila, NEGRO_PURO);
    }
    return hoja;
}

Imagen MuestraTexto(const Imagen& hoja, const std::vector<std::string>& lineas, int espaciado, int escala,
                    Color fondo) {
    size_t largo = 0;
    for (const std::string& l : lineas) largo = std::max(largo, l.size());
    const int paso = 10 + espaciado;
    Imagen im = ImagenLlena(static_cast<int>(largo) * paso * escala + 8 * escala,
                            static_cast<int>(lineas.size()) * 14 * escala + 6 * escala, fondo, false);
    for (size_t n = 0; n < lineas.size(); ++n) {
        const int y0 = (3 + static_cast<int>(n) * 14) * escala;
        for (size_t i = 0; i < lineas[n].size(); ++i) {
            const int codigo = static_cast<unsigned char>(lineas[n][i]);
            const int x0 = (4 + static_cast<int>(i) * paso) * escala;
            for (int y = 0; y < 10; ++y)
                for (int x = 0; x < 10; ++x) {
                    if (hoja.EsClave((codigo % 16) * 10 + x, (codigo / 16) * 10 + y)) continue;
                    for (int sy = 0; sy < escala; ++sy)
                        for (int sx = 0; sx < escala; ++sx)
                            im.Poner(x0 + x * escala + sx, y0 + y * escala + sy, NEGRO_PURO);
                }
        }
    }
    return im;
}

void GenerarFuente(Datos& d) {
    Imagen hoja = HojaFuente();
    d.Guardar("Data/Image/GUI/FontMain_10x10x16.vki", hoja);
    // How the font reads at the game's spacing, shown only on the contact sheet.
    const std::vector<std::string> muestra = {
        "Enter your name to create a new profile:",
        "Every year, when winter begins, all of the fairies",
        "of OrliBall, QuenOrli's planet, meet close to the",
        "THE QUICK BROWN FOX JUMPS OVER THE LAZY DOG. 0123456789",
        "the quick brown fox jumps over the lazy dog! (x+y=z)",
        "Score: 1,250,000  Level 12/75  \"OK\"  [50%] #1 @ $3 & *; <>",
        "\xA1Hola! \xBFQu\xE9 tal? A\xF1o, canci\xF3n, ping\xFCino, \xE1rbol, \xEDndigo, \xFAtil",
        "ESPA\xD1" "A \xC1" "FRICA \xC9XITO \xCDNDICE \xD3PERA \xDANICO \xDC \xC7 \xE7 \xE0 \xE8 \xA9 2005",
        "QUENORLI  February 2, 2222  5000000  0  Help them to match! ANA LUCY TOM",
        "Illinois: il li 1l lI Il1 | frijol, tilt, fifty rifts; 0O0o 10 100 1000",
        "\xC1\xC9\xCD\xD3\xDA\xD1\xDC \xC0\xC2\xC3\xC4\xC5\xC8\xCA\xCB\xCC\xCE\xCF\xD2\xD4\xD5\xD6\xD9\xDB\xDD "
        "\xE1\xE9\xED\xF3\xFA\xF1\xFC AEIOUN aeioun",
    };
    d.Mostrar("font-sample-1x", MuestraTexto(hoja, muestra, 2, 1, {120, 186, 250}));
    const std::vector<std::string> grande = {
        "Enter your name: Every year, QuenOrli's",
        "\xA1Hola! \xBFQu\xE9 tal? A\xF1o, ping\xFCino, \xE1rbol",
        "ESPA\xD1" "A \xC1" "FRICA \xC9XITO \xD3PERA \xDC \xA9 2005",
        "Score: 1,250,000 (12/75) gjpqy ~!?;",
        "QUENORLI 5000000 0 O o Q 10 OLIO",
        "if little rifts jilt fifty iron 1111",
        "\xC1\xC9\xCD\xD3\xDA\xD1\xDC \xC0\xC2\xC3\xC4\xC5 A E I O U N",
    };
    d.Mostrar("font-sample-3x", MuestraTexto(hoja, grande, 2, 3, {255, 255, 255}));
}

}  // namespace dg
