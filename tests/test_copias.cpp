// Copies: the fast keyed copy and the rounding of draw positions, checked against
// the plain pixel-by-pixel rule at every row length and place, so that the vector
// steps and the ends of rows never drop, add or move a pixel; one running copy of the
// game at a time, and two copies on one save folder.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/mKRIM.h"
#include "engine/mKRSE.h"
#include "framework/J.h"
#include "framework/XF.h"
#include "framework/mEstCargandoDatosBasicos.h"
#include "gameplay/mEstFinalJuego.h"
#include "gameplay/mEstFinalNivel.h"
#include "platform/Files.h"
#include "platform/sdl/RealesSDL.h"
#include "tests/Bytes.h"
#include "tests/fakes/HeadlessHost.h"

namespace {

class Copias : public ::testing::Test {
protected:
    void SetUp() override {
        fakes::InstalarHeadless();
        mKRSE::Reiniciar();
        mKRIM::Reiniciar();
    }
};

// A source whose pixels run through values around the key range [bajo, alto].
plat::Superficie Origen(int32_t w, int32_t h, int32_t bajo, int32_t alto) {
    plat::Superficie s(w, h);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) s.Pixel(x, y) = static_cast<uint16_t>(bajo - 2 + (x * 3 + y * 5) % 9);
    s.PonerClave(bajo, alto);
    return s;
}

TEST_F(Copias, KeyedCopyMatchesThePixelRuleAtEveryRowLengthAndPlace) {
    struct Clave { int32_t bajo, alto; };
    for (const Clave k : {Clave{0xF81F, 0xF81F}, Clave{1000, 1003}, Clave{0, 0}}) {
        for (int32_t w = 1; w <= 70; ++w) {
            const plat::Superficie o = Origen(w, 3, k.bajo, k.alto);
            for (int32_t x : {-w + 1, -3, 0, 1, 7, 100 - w, 97}) {
                plat::Superficie d(100, 5);
                for (int32_t i = 0; i < 500; ++i) d.Pixeles()[i] = static_cast<uint16_t>(40000 + i);
                plat::Superficie esperado = d;
                for (int32_t y = 0; y < 3; ++y)
                    for (int32_t i = 0; i < w; ++i) {
                        const int32_t dx = x + i;
                        if (dx >= 0 && dx < 100 && !o.EsClave(o.Pixel(i, y))) esperado.Pixel(dx, y + 1) = o.Pixel(i, y);
                    }
                d.Copiar(RECT{x, 1, x + w, 4}, o, RECT{0, 0, w, 3}, true);
                for (int32_t i = 0; i < 500; ++i)
                    ASSERT_EQ(d.Pixeles()[i], esperado.Pixeles()[i])
                        << "key " << k.bajo << "-" << k.alto << ", width " << w << " at x " << x << ", pixel " << i;
            }
        }
    }
}

TEST_F(Copias, HalfPositionsRoundToEven) {
    // 5 columns, hot-spot 3, scale 0.5: the left edge falls on x - 1.5 and the
    // right edge on x + 1, so 8.5 rounds down to 8 and 9.5 up to 10.
    tImagen im;
    mKRIM::CrearImagenVacia(im, 5, 1, -1, -1, -1, 3, 0);
    im.Superficie->Rellenar(nullptr, 7);
    for (const auto& [x, izquierda, derecha] : {std::tuple{10, 8, 11}, std::tuple{11, 10, 12}}) {
        tImagen d;
        mKRIM::CrearImagenVacia(d, 20, 2, -1, -1, -1, 0, 0);
        mKRIM::DibujarImagen(d, x, 0, RECT{}, im, 0.5f, 1.0f, 1.0f);
        for (int32_t c = 0; c < 20; ++c)
            EXPECT_EQ(d.Superficie->Pixel(c, 0), c >= izquierda && c < derecha ? 7 : 0) << "x " << x << ", column " << c;
    }
}

// The first copy takes its lock before its loading makes the save folder: the
// second still finds it, and once the first has ended a new copy starts.
TEST_F(Copias, TheSecondCopyIsRefusedWhetherOrNotTheSaveFolderWasThere) {
    auto primera = std::make_unique<platsdl::InstanciaReal>();
    EXPECT_FALSE(primera->OtraCopiaEnMarcha());
    ASSERT_TRUE(plat::CrearCarpeta(plat::CarpetaPrograma() + "Data/Save/"));
    platsdl::InstanciaReal segunda, tercera;
    EXPECT_TRUE(segunda.OtraCopiaEnMarcha());
    primera.reset();
    EXPECT_FALSE(tercera.OtraCopiaEnMarcha());
}

// A copy of the game in a process of its own, from the program folder `programa` whose save
// folder is a link to `guardado`. It starts as the game does (its lock, the two files read),
// then does each order sent to it and answers whether the profiles were saved: "new NAME"
// as the new-profile screen, "pick NAME" and "delete NAME" as the profile list, "play N" as
// a game ended with N diamonds, the score entered and N saved as the profile's progress.
struct Copia {
    Copia(const std::string& programa, const std::string& guardado) {
        std::filesystem::create_directories(programa + "Data");
        std::filesystem::create_directory_symlink(guardado, programa + "Data/Save");
        int a[2], b[2];
        if (::pipe(a) != 0 || ::pipe(b) != 0) return;
        if ((pid = ::fork()) != 0) {
            ordenes = ::fdopen(a[1], "w"), respuestas = ::fdopen(b[0], "r"), ::close(a[0]), ::close(b[1]);
            return;
        }
        ::close(a[1]), ::close(b[0]);
        FILE *entrada = ::fdopen(a[0], "r"), *salida = ::fdopen(b[1], "w");
        ::alarm(60);  // never a copy left waiting
        plat::FijarCarpetaPrograma(programa);
        platsdl::InstanciaReal cerrojo;
        J::Reiniciar(), mEstCargandoDatosBasicos::InicializarRutas(), XF::CargarJugadores(), XF::CargarPuntuaciones();
        std::fputs(cerrojo.OtraCopiaEnMarcha() ? "refused\n" : "running\n", salida);
        char orden[8], dato[16];
        for (std::fflush(salida); std::fscanf(entrada, "%7s %15s", orden, dato) == 2; std::fflush(salida)) {
            const std::string o = orden;
            size_t s = 0;
            while (s < 10 && (o == "new" ? J::Jugadores[s].EnUso != FALSO
                                         : J::Jugadores[s].EnUso == FALSO || J::Jugadores[s].Nombre != vb::Fijo(dato, 15)))
                ++s;
            if (o == "play") {
                J::Diamantes = std::atoi(dato);
                mEstFinalJuego::RegistrarPuntuacion(), mEstFinalNivel::GuardarProgreso();
            } else if (s < 10 && o != "pick") {
                if (o == "new") J::Jugadores[s] = {static_cast<int16_t>(s), VERDADERO, vb::Fijo(dato, 15), 0, 0, 0, 0};
                J::Jugadores[s].EnUso = o == "new" ? VERDADERO : FALSO;
                XF::GuardarJugadores();
            }
            if (s < 10 && o != "delete") J::JugadorActual = J::Jugadores[s];
            std::fputs(s == 10 && o != "play" ? "none\n" : J::PerfilesGuardados != FALSO ? "saved\n" : "NOT saved\n", salida);
        }
        ::_exit(0);
    }
    ~Copia() { std::fclose(ordenes), std::fclose(respuestas), ::waitpid(pid, nullptr, 0); }
    std::string Pedir(const std::string& orden = "") {
        char r[16] = "";
        if (!orden.empty()) std::fprintf(ordenes, "%s\n", orden.c_str()), std::fflush(ordenes);
        return std::fgets(r, sizeof r, respuestas) ? std::string(r, std::strcspn(r, "\n")) : "no answer";
    }
    FILE *ordenes = nullptr, *respuestas = nullptr;
    pid_t pid = -1;
};

// Two program folders whose save folder is one (a link, a synced folder) each run a copy,
// and the two take turns: each makes a profile of the same name and saves its progress again
// and again, one deletes its profile in play and makes another, both play one profile, and
// both enter their scores. The files always hold every profile once, with the progress saved
// last, the deleted one never again, and every score entered, once.
TEST_F(Copias, TwoCopiesOnOneSaveFolderKeepEveryProfileOnceWithItsLastProgressAndEveryScore) {
    const std::string carpeta = fakes::CarpetaTemporal() + "dos/", guardado = carpeta + "Save/";
    std::filesystem::remove_all(carpeta), std::filesystem::create_directories(guardado);
    Copia a(carpeta + "A/", guardado), b(carpeta + "B/", guardado);
    ASSERT_EQ(a.Pedir() + b.Pedir(), "runningrunning");
    std::map<std::string, int32_t> perfiles;  // by name and the copy that made it
    std::vector<int32_t> puntos(11, 0);
    const auto turno = [&](Copia& c, const std::string& orden, const std::string& perfil, int32_t progreso) {
        EXPECT_EQ(c.Pedir(orden), "saved") << orden;
        perfiles.erase(perfil);
        if (progreso >= 0) perfiles[perfil] = progreso;
        if (orden[0] == 'p') puntos.push_back(progreso), std::sort(puntos.rbegin(), puntos.rend()), puntos.resize(11);
        std::vector<uint8_t> p = bytes::Leer(guardado + "Players.dat"), h = bytes::Leer(guardado + "HighScores.dat");
        h.resize(297);  // empty until a score is entered
        std::vector<std::pair<std::string, int32_t>> vistos, esperados;
        std::vector<int32_t> filas;
        for (size_t k = 0; k < 10; ++k)
            if (bytes::I16(p, 29 * k + 2) == VERDADERO)
                vistos.emplace_back(std::string(p.begin() + 29 * k + 4, p.begin() + 29 * k + 19), bytes::I32(p, 29 * k + 25));
        for (auto& v : vistos) v.first.erase(v.first.find(' '));
        for (const auto& [nombre, n] : perfiles) esperados.emplace_back(nombre.substr(0, nombre.size() - 1), n);
        std::sort(vistos.begin(), vistos.end()), std::sort(esperados.begin(), esperados.end());
        for (size_t k = 0; k < 11; ++k) filas.push_back(bytes::I32(h, 27 * k + 17));
        EXPECT_EQ(std::pair(vistos, filas), std::pair(esperados, puntos)) << orden;
    };
    turno(a, "new EVE", "EVEa", 0), turno(a, "play 1", "EVEa", 1), turno(b, "new EVE", "EVEb", 0);
    for (int32_t t = 1; t <= 14; ++t) {
        if (t == 5) turno(a, "delete EVE", "EVEa", -1), turno(a, "new ZED", "ZEDa", 0);
        if (t == 11) turno(b, "new KAI", "KAIb", 0);
        if (t == 9 || t == 12) {
            EXPECT_EQ(a.Pedir(t == 9 ? "pick EVE" : "pick KAI"), "saved");
        }
        turno(a, "play " + std::to_string(100 * t + 1), t < 5 ? "EVEa" : t < 9 ? "ZEDa" : t < 12 ? "EVEb" : "KAIb", 100 * t + 1);
        turno(b, "play " + std::to_string(100 * t + 2), t < 11 ? "EVEb" : "KAIb", 100 * t + 2);
    }
}

}  // namespace
