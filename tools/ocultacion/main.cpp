// How much of a walking fairy the decorations hide.
//
//   fennowick_ocultacion <build folder> [limit in per cent, default 25]
//
// Play draws the moving decorations in five layers between the paths: layer 0 behind
// every fairy, layer c + 1 after the fairies of path c, so layers c + 1 to 4 stand in
// front of path c's fairies. For every shipped level, every path that has fairies and
// both sides, this tool walks a fairy along her whole visible walk (from where she
// enters, x -100 or 899, to where she halts at the meeting point) in steps of 4 pixels,
// at the height play gives her there, and counts the share of her opaque pixels that
// the decorations drawn in front of her cover. Everything is the game's own: the level
// files as the game loads them, the pictures as the game loads them (colour keys and
// hot-spots) and the game's own drawing of the playing screen into the back buffer.
//
// The share is taken of all her opaque pixels (her body as drawn; the crown sits above it),
// and a pixel counts as covered when it is on screen and a decoration in front of her is
// drawn on it. A fairy is wholly hidden at a position when every pixel of hers on screen is
// covered. The tool prints the worst share of every level, where it happens and which
// pictures cover her there, then the overall figures: the worst share, the levels above
// the limit, the levels where she is wholly hidden somewhere, the share of positions above
// the limit and the pictures taking part in them. It ends with code 1 when some level's
// worst share is above the limit, 2 when the data cannot be read.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "engine/mKRIM.h"
#include "engine/mKRSE.h"
#include "framework/J.h"
#include "framework/MarcoPantalla.h"
#include "framework/N.h"
#include "framework/SFs.h"
#include "framework/XF.h"
#include "framework/mEstCargandoDatos.h"
#include "gameplay/mEstJugando.h"
#include "platform/Files.h"
#include "tests/fakes/HeadlessHost.h"

namespace {

constexpr int32_t ANCHO = 800, ALTO = 600;
constexpr float PASO = 4.0f;      // the walk is sampled at least every 4 pixels
constexpr uint16_t VACIO = 0xF81F; // the key colour: no keyed picture ever draws it

struct Punto {
    int32_t dx, dy;
};

int Fallar(const std::string& texto) {
    std::fprintf(stderr, "fennowick_ocultacion: %s\n", texto.c_str());
    return 2;
}

void LimpiarPantalla() {
    plat::Superficie& s = *mKRSE::BackBuffer.Superficie;
    std::fill(s.Pixeles(), s.Pixeles() + static_cast<size_t>(ANCHO) * ALTO, VACIO);
}

void SinHadas() {
    for (auto& lado : J::Hadas)
        for (auto& camino : lado)
            for (tHada& h : camino) h.Activa = FALSO;
}

void SinDecorados(tNivel& nivel, int32_t hastaCapa) {
    for (int32_t s = 0; s <= hastaCapa; ++s) nivel.matDecoradoMovil_ArchivoID[s].fill(-1);
}

// The opaque pixels of a walking fairy of one side, relative to her drawing position,
// as play draws her (body picture by face and colour, mirrored on side 1).
std::vector<Punto> SiluetaHada(int32_t lado) {
    N::Nivel = tNivel{};
    SinDecorados(N::Nivel, 4);
    SinHadas();
    tHada& h = J::Hadas[lado][0][0];
    h = tHada{};
    h.Activa = VERDADERO;
    h.X = 400.0f;
    h.Y = 300.0f;
    h.Estado = -1;
    LimpiarPantalla();
    mEstJugando::DibujarHadas();
    std::vector<Punto> puntos;
    const plat::Superficie& s = *mKRSE::BackBuffer.Superficie;
    for (int32_t y = 0; y < ALTO; ++y)
        for (int32_t x = 0; x < ANCHO; ++x)
            if (s.Pixel(x, y) != VACIO) puntos.push_back({x - 400, y - 300});
    return puntos;
}

// What the layers after path c cover on screen: true where a decoration is drawn.
std::vector<char> Delante(const tNivel& nivel, int32_t c) {
    N::Nivel = nivel;
    SinDecorados(N::Nivel, c);
    SinHadas();
    LimpiarPantalla();
    mEstJugando::DibujarHadas();
    const uint16_t* p = mKRSE::BackBuffer.Superficie->Pixeles();
    std::vector<char> m(static_cast<size_t>(ANCHO) * ALTO);
    for (size_t i = 0; i < m.size(); ++i) m[i] = p[i] != VACIO;
    return m;
}

// Which picture covers each pixel in front of path c (the last drawn wins), -1 none.
// Each object is drawn alone; only its own rectangle is read back and cleared.
std::vector<int16_t> QuienTapa(const tNivel& nivel, int32_t c) {
    std::vector<int16_t> quien(static_cast<size_t>(ANCHO) * ALTO, -1);
    SinHadas();
    LimpiarPantalla();
    plat::Superficie& pantalla = *mKRSE::BackBuffer.Superficie;
    for (int32_t s = c + 1; s <= 4; ++s)
        for (int32_t k = 0; k <= 9; ++k) {
            const int16_t id = nivel.matDecoradoMovil_ArchivoID[s][k];
            if (id < 1 || id > 199 || !SFs::BGObjects[id].Superficie) continue;
            N::Nivel = nivel;
            SinDecorados(N::Nivel, 4);
            N::Nivel.matDecoradoMovil_ArchivoID[s][k] = id;
            mEstJugando::DibujarHadas();
            const plat::Superficie& im = *SFs::BGObjects[id].Superficie;
            const int32_t left = nivel.matDecoradoMovil_X[s][k] - SFs::BGObjects[id].HotX;
            const int32_t top = nivel.matDecoradoMovil_Y[s][k] - SFs::BGObjects[id].HotY;
            const int32_t x0 = std::max(0, left), y0 = std::max(0, top);
            const int32_t x1 = std::min(ANCHO, left + im.Ancho()), y1 = std::min(ALTO, top + im.Alto());
            for (int32_t y = y0; y < y1; ++y)
                for (int32_t x = x0; x < x1; ++x)
                    if (pantalla.Pixel(x, y) != VACIO) {
                        quien[static_cast<size_t>(y) * ANCHO + x] = id;
                        pantalla.Pixel(x, y) = VACIO;
                    }
        }
    return quien;
}

bool TieneHadas(const tNivel& nivel, int32_t c) {
    if (nivel.matCaminos[c].Activo == VERDADERO) return true;
    for (int32_t w = 0; w <= std::clamp<int32_t>(nivel.NumOlaMax, 0, 9); ++w)
        if (nivel.matOlas[w].matCaminos_NumParHadasNormales[c] + nivel.matOlas[w].matCaminos_NumParHadasPrincesa[c] > 0)
            return true;
    return false;
}

// The x positions of a walk: from the entry point to the halt, at most PASO apart.
std::vector<float> Recorrido(int32_t lado, int16_t encuentro) {
    std::vector<float> xs;
    const float inicio = lado == 0 ? -100.0f : 899.0f;
    const float alto = lado == 0 ? encuentro - 35.0f : encuentro + 35.0f;
    const float sentido = lado == 0 ? 1.0f : -1.0f;
    for (float x = inicio; (x - alto) * sentido < 0; x += sentido * PASO) xs.push_back(x);
    xs.push_back(alto);
    return xs;
}

struct Peor {
    double parte = 0;
    int32_t camino = -1, lado = -1, x = 0, y = 0;
    std::map<int16_t, int32_t> tapan;  // picture ID -> covered pixels at the worst position
};

struct Cifras {
    long posiciones = 0, sobreLimite = 0, enteras = 0;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: %s <build folder> [limit in per cent]\n", argv[0]);
        return 2;
    }
    std::string raiz = argv[1];
    if (raiz.back() != '/') raiz += '/';
    const double limite = (argc == 3 ? std::atof(argv[2]) : 25.0) / 100.0;

    fakes::InstalarHeadless();
    plat::FijarCarpetaPrograma(raiz);
    J::RutaImagenesJuego = raiz + "Data/Image/Game/";
    J::RutaNiveles = raiz + "Data/Levels/";
    for (int e = 0; e < 15; ++e)
        for (int l = 0; l < 5; ++l)
            if (!plat::ExisteArchivo(J::RutaNiveles + XF::NombreFicheroNivel(e, l)))
                return Fallar("missing level " + J::RutaNiveles + XF::NombreFicheroNivel(e, l));
    // The game-data loading batches of the levels, the fairies and the decorations.
    for (int16_t paso : {25, 35, 60}) {
        mEstCargandoDatos::Paso = paso;
        mEstCargandoDatos::CargarDatos();
        if (fakes::CodigoSalida()) return Fallar("a picture could not be loaded: " + fakes::Dialogos().UltimoTexto());
    }
    mKRIM::CrearImagenVacia(mKRSE::BackBuffer, ANCHO, ALTO, -1, -1, -1, 0, 0);
    J::MostrarDepuracion = FALSO;
    J::MuestraPareja = FALSO;
    const std::vector<Punto> silueta[2] = {SiluetaHada(0), SiluetaHada(1)};
    if (silueta[0].empty() || silueta[1].empty()) return Fallar("the fairy picture draws nothing");

    Cifras total;
    double peorTotal = 0;
    std::string peorNivel;
    int nivelesSobre = 0, nivelesEnteras = 0;
    std::map<int16_t, long> culpables;  // picture ID -> positions over the limit it takes part in
    std::printf("level   worst  path side     x    y  over/positions  covering pictures (pixels)  name\n");
    for (int e = 0; e < 15; ++e)
        for (int l = 0; l < 5; ++l) {
            const tNivel& nivel = N::Niveles[e][l];
            Peor peor;
            Cifras cifras;
            for (int32_t c = 0; c <= 3; ++c) {
                if (!TieneHadas(nivel, c)) continue;
                const std::vector<char> delante = Delante(nivel, c);
                const std::vector<int16_t> quien = QuienTapa(nivel, c);
                const tCamino& camino = nivel.matCaminos[c];
                for (int32_t lado = 0; lado <= 1; ++lado) {
                    const std::vector<Punto>& sil = silueta[lado];
                    for (float fx : Recorrido(lado, camino.PuntoEncuentroX)) {
                        // Her height as play sets it on every step (with the one-pixel wobble).
                        const int32_t col = std::clamp<int32_t>(vb::CLng(fx) + 100, 0, 999);
                        const float fy = static_cast<float>(static_cast<double>(camino.matYPorX[col]) +
                                                            std::sin(static_cast<double>(fx)));
                        const int32_t x = vb::CLng(fx), y = vb::CLng(fy);
                        int32_t enPantalla = 0, tapados = 0;
                        for (const Punto& p : sil) {
                            const int32_t px = x + p.dx, py = y + p.dy;
                            if (px < 0 || px >= ANCHO || py < 0 || py >= ALTO) continue;
                            ++enPantalla;
                            tapados += delante[static_cast<size_t>(py) * ANCHO + px];
                        }
                        if (enPantalla == 0) continue;  // not on screen yet
                        const double parte = static_cast<double>(tapados) / static_cast<double>(sil.size());
                        ++cifras.posiciones;
                        if (parte > limite) ++cifras.sobreLimite;
                        if (tapados == enPantalla) ++cifras.enteras;
                        if (parte > limite || parte > peor.parte) {
                            std::map<int16_t, int32_t> tapan;
                            for (const Punto& p : sil) {
                                const int32_t px = x + p.dx, py = y + p.dy;
                                if (px < 0 || px >= ANCHO || py < 0 || py >= ALTO) continue;
                                const int16_t id = quien[static_cast<size_t>(py) * ANCHO + px];
                                if (id >= 0) ++tapan[id];
                            }
                            if (parte > limite)
                                for (const auto& [id, n] : tapan) ++culpables[id];
                            if (parte > peor.parte) peor = {parte, c, lado, x, y, tapan};
                        }
                    }
                }
            }
            std::string quienes;
            for (const auto& [id, n] : peor.tapan) quienes += std::to_string(id) + "(" + std::to_string(n) + ") ";
            const std::string nombre = XF::NombreFicheroNivel(e, l).substr(0, 6);
            std::printf("%s %6.1f%% %4d %4d %5d %4d %6ld/%-6ld  %-26s  %s\n", nombre.c_str(), 100 * peor.parte,
                        peor.camino, peor.lado, peor.x, peor.y, cifras.sobreLimite, cifras.posiciones, quienes.c_str(),
                        MarcoPantalla::SinBlancos(nivel.NombreNivel).c_str());
            total.posiciones += cifras.posiciones;
            total.sobreLimite += cifras.sobreLimite;
            total.enteras += cifras.enteras;
            if (peor.parte > limite) ++nivelesSobre;
            if (cifras.enteras > 0) ++nivelesEnteras;
            if (peor.parte > peorTotal) {
                peorTotal = peor.parte;
                peorNivel = nombre;
            }
        }
    std::printf("\nworst share overall: %.1f%% (%s)\n", 100 * peorTotal, peorNivel.c_str());
    std::printf("levels with a fairy more than %.0f%% covered: %d of 75\n", 100 * limite, nivelesSobre);
    std::printf("levels with a fairy wholly hidden: %d of 75 (%ld positions)\n", nivelesEnteras, total.enteras);
    std::printf("positions more than %.0f%% covered: %ld of %ld (%.2f%%)\n", 100 * limite, total.sobreLimite,
                total.posiciones, total.posiciones ? 100.0 * total.sobreLimite / total.posiciones : 0.0);
    if (!culpables.empty()) {
        std::printf("pictures covering those positions (ID: positions):");
        for (const auto& [id, n] : culpables) std::printf(" %d:%ld", id, n);
        std::printf("\n");
    }
    return nivelesSobre > 0 ? 1 : 0;
}
