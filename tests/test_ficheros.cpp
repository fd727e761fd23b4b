// Level, profile and high-score files: byte layouts, round trips, missing, short and
// over-long files, bytes past the table, the path table and the high-score sort.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

#include "editor/mBotonesDesarrollo.h"
#include "engine/mKRUT.h"
#include "framework/J.h"
#include "framework/N.h"
#include "framework/XF.h"
#include "platform/Files.h"
#include "platform/Texto.h"
#include "tests/Bytes.h"
#include "tests/fakes/HeadlessHost.h"

namespace {

using bytes::Escribir;
using bytes::Leer;

using bytes::F32;
using bytes::I16;
using bytes::I32;

class Ficheros : public ::testing::Test {
protected:
    void SetUp() override {
        fakes::InstalarHeadless();
        J::Reiniciar();
        N::Reiniciar();
        carpeta = fakes::CarpetaTemporal() + "ficheros/";
        std::filesystem::remove_all(carpeta);
        std::filesystem::create_directories(carpeta);
        J::RutaGuardado = carpeta;
        plat::FijarCarpetaPrograma(carpeta);
        plat::FijarRechazoDeEscritura({});
        mKRUT::Reiniciar();
    }
    std::string carpeta;
};

// A level with a distinct value in every kind of field.
tNivel NivelDePrueba() {
    tNivel n;
    n.NumEpisodio = 3;
    n.NumNivel = 2;
    n.NombreNivel = vb::Fijo("Misty Meadow", 200);
    n.MuestraPareja = VERDADERO;
    n.NumColorMax = 4;
    n.UnidadesAguaLlenarBotella = 123;
    n.matCaminos[2].Activo = VERDADERO;
    n.matCaminos[1].matVertices[3] = {-77, 450};
    n.matCaminos[0].matYPorX[5] = 321;
    n.matCaminos[3].PuntoEncuentroX = 401;
    n.NumOlaMax = 9;
    n.matOlas[2].ProbHadaBlanca = 0.25f;
    n.matOlas[9].matBonus_tipobonus[4] = 13;
    n.matOlas[0].matBonus_numparejashechas[0] = -1;
    n.SueloRGB = {10, 20, 30};
    std::memcpy(n.matDecoradoFijo_Texto[1].data(), "fixed", 5);
    n.matDecoradoFijo_ArchivoID[39] = 150;
    n.matDecoradoMovil_ArchivoID[2][3] = 77;
    n.matDecoradoMovil_Y[4][9] = -5;
    std::memcpy(n.matBaldosas_Texto[1][1][0].data(), "tile", 4);
    n.matBaldosas_ArchivoID[3][1][19] = 87;
    n.matBaldosas_Y[3][1][19] = 999;
    return n;
}

TEST_F(Ficheros, NivelOcupaSuTamanoYCadaCampoEstaEnSuDesplazamiento) {
    const std::vector<uint8_t> b = XF::NivelABytes(NivelDePrueba());
    ASSERT_EQ(b.size(), 36014u);
    // Episode, level, pair flag, colours, water; path 2 in use, path 1 vertex 3, path 0
    // column 5, path 3 meeting point; waves, wave 9 bonus 4, wave 0 bonus pairs 0; ground
    // blue; fixed decoration 39; moving decorations (2, 3) and (4, 9); tile (3, 1, 19).
    const std::pair<size_t, int16_t> campos[] = {
        {0, 3}, {2, 2}, {204, -1}, {206, 4}, {208, 123}, {4618, -1}, {2414 + 2 + 12, -77}, {2414 + 4 + 12, 450},
        {210 + 202 + 10, 321}, {6822 + 2202, 401}, {9026, 9}, {9028 + 9 * 48 + 38 + 8, 13}, {9028 + 28, -1},
        {9508 + 4, 30}, {13514 + 78, 150}, {18754 + 2 * (2 + 5 * 3), 77}, {18954 + 2 * (4 + 5 * 9), -5},
        {35054 + 2 * (3 + 4 + 8 * 19), 87}, {36012, 999}};
    for (const auto& [o, v] : campos) EXPECT_EQ(I16(b, o), v) << "offset " << o;
    // The name blank-padded (byte 203); reserved texts carried byte for byte (byte 9619).
    EXPECT_EQ(std::tuple(std::string(b.begin() + 4, b.begin() + 16), b[203], F32(b, 9028 + 2 * 48 + 8),
                         std::string(b.begin() + 9614, b.begin() + 9620),
                         std::string(b.begin() + 19054 + 100 * (1 + 4), b.begin() + 19054 + 500 + 4)),
              std::tuple("Misty Meadow", ' ', 0.25f, std::string("fixed\0", 6), "tile"));
    // And back from its file, under its name.
    const std::string ruta = carpeta + XF::NombreFicheroNivel(3, 2);
    ASSERT_TRUE(XF::EscribirNivel(ruta, NivelDePrueba()));
    tNivel leido;
    ASSERT_TRUE(XF::LeerNivel(ruta, leido));
    EXPECT_EQ(XF::NivelABytes(leido), b);
    EXPECT_EQ(std::tuple(XF::NombreFicheroNivel(3, 2), XF::NombreFicheroNivel(14, 4)), std::tuple("E03L02.lvl", "E14L04.lvl"));
}

TEST_F(Ficheros, NivelFaltanteCortoOLargo) {
    tNivel n = NivelDePrueba();
    EXPECT_FALSE(XF::LeerNivel(carpeta + "nada.lvl", n));
    EXPECT_EQ(n.NumEpisodio, 3);  // untouched

    std::vector<uint8_t> corto = XF::NivelABytes(NivelDePrueba());
    corto.resize(210);
    Escribir(carpeta + "corto.lvl", corto);
    ASSERT_TRUE(XF::LeerNivel(carpeta + "corto.lvl", n));
    // The rest reads as zero.
    EXPECT_EQ(std::tuple(n.UnidadesAguaLlenarBotella, n.matCaminos[2].Activo, n.NumOlaMax), std::tuple(123, 0, 0));

    std::vector<uint8_t> largo = XF::NivelABytes(NivelDePrueba());
    largo.resize(40000, 0xAB);
    Escribir(carpeta + "largo.lvl", largo);
    ASSERT_TRUE(XF::LeerNivel(carpeta + "largo.lvl", n));
    EXPECT_EQ(n.matBaldosas_Y[3][1][19], 999);

    // Writing over the long file keeps what lies past the record.
    ASSERT_TRUE(XF::EscribirNivel(carpeta + "largo.lvl", tNivel{}));
    const auto b = Leer(carpeta + "largo.lvl");
    ASSERT_EQ(b.size(), 40000u);
    EXPECT_EQ(std::tuple(I16(b, 0), b[36014], b[39999]), std::tuple(0, 0xAB, 0xAB));
}

TEST_F(Ficheros, SanearNivelLimitaLoQueElJuegoNecesita) {
    tNivel n;
    n.NumOlaMax = 40;
    n.NumColorMax = 0;
    n.matOlas[1].matCaminos_NumParHadasNormales[2] = 500;
    n.matOlas[1].matCaminos_NumParHadasPrincesa[0] = -3;
    n.matOlas[3].VelMediaHada = std::numeric_limits<float>::quiet_NaN();
    n.matOlas[3].ProbNuevaHada = std::numeric_limits<float>::infinity();
    n.matDecoradoFijo_ArchivoID[0] = 250;
    n.matBaldosas_ArchivoID[0][0][0] = 100;
    n.matBaldosas_ArchivoID[0][0][1] = 87;
    XF::SanearNivel(n);
    EXPECT_EQ(std::tuple(n.NumOlaMax, n.NumColorMax, n.matOlas[1].matCaminos_NumParHadasNormales[2],
                         n.matOlas[1].matCaminos_NumParHadasPrincesa[0]), std::tuple(9, 1, 99, 0));
    EXPECT_EQ(std::tuple(n.matOlas[3].VelMediaHada, n.matOlas[3].ProbNuevaHada), std::tuple(0.0f, 0.0f));
    EXPECT_EQ(std::tuple(n.matDecoradoFijo_ArchivoID[0], n.matBaldosas_ArchivoID[0][0][0], n.matBaldosas_ArchivoID[0][0][1]),
              std::tuple(0, 0, 87));
}

TEST_F(Ficheros, CaminoRellenaSusColumnasRedondeandoAlPar) {
    std::array<tVertice, 50> v{};
    const int16_t xs[11] = {-100, 0, 100, 200, 300, 400, 500, 600, 700, 800, 899};
    for (int i = 0; i < 50; ++i) v[i] = {i < 11 ? xs[i] : int16_t{2000}, static_cast<int16_t>(i < 11 ? 300 + i : 77)};
    auto& tabla = N::Nivel.matCaminos[1].matYPorX;
    tabla.fill(-1);
    XF::CalcularCamino(v, 1);
    for (int x = -100; x <= 899; ++x) ASSERT_NE(tabla[x + 100], -1) << x;
    // Column 0 at vertex 1, column 899 at vertex 10 (also the start of the segment to X 2000); other paths untouched.
    EXPECT_EQ(std::tuple(tabla[0], tabla[100], tabla[999], N::Nivel.matCaminos[0].matYPorX[500]),
              std::tuple(300, 301, 310, 0));

    // Halves round to even; vertical and leftward segments write nothing.
    std::array<tVertice, 4> u{{{0, 150}, {2, 151}, {2, 400}, {-50, 10}}};
    tabla.fill(-7);
    XF::CalcularCamino(u, 1);
    EXPECT_EQ(std::tuple(tabla[100], tabla[101], tabla[102]), std::tuple(150, 150, 151));
    EXPECT_EQ(std::tuple(tabla[99], tabla[50], tabla[103]), std::tuple(-7, -7, -7));

    std::array<tVertice, 2> w{{{10, 151}, {12, 152}}};
    XF::CalcularCamino(w, 1);
    EXPECT_EQ(tabla[111], 152);  // 151.5 to the even neighbour

    XF::CalcularCamino(w, 4);   // no such path: nothing happens
    XF::CalcularCamino(w, -1);
}

TEST_F(Ficheros, SinFicherosNiCarpetaQuedanLibresYSeGuardan) {
    // Not even the save folder is there: its first writer makes it, so the first save
    // is kept, the settings' included.
    J::RutaGuardado = carpeta + "Save/";
    EXPECT_TRUE(mKRUT::EscribirINI(J::RutaGuardado + "Game.ini", "VideoMode", "LastVideoModeId", "0"));
    EXPECT_EQ(mKRUT::LeerINI(J::RutaGuardado + "Game.ini", "VideoMode", "LastVideoModeId"), "0");
    J::Jugadores[4].EnUso = VERDADERO;
    J::Puntuaciones[3].Puntos = 9;
    XF::CargarJugadores();
    XF::CargarPuntuaciones();
    for (const auto& j : J::Jugadores) EXPECT_EQ(std::tuple(j.EnUso, j.Nombre), std::tuple(0, std::string(15, '\0')));
    ASSERT_TRUE(std::filesystem::exists(J::RutaGuardado + "Players.dat"));
    const auto tam = [](const char* n) { return std::filesystem::file_size(J::RutaGuardado + n); };
    EXPECT_EQ(std::tuple(J::Puntuaciones[3].Puntos, tam("Players.dat"), tam("HighScores.dat")), std::tuple(0, 0u, 0u));
    XF::GuardarJugadores();
    XF::GuardarPuntuaciones();
    EXPECT_EQ(std::tuple(tam("Players.dat"), tam("HighScores.dat")), std::tuple(290u, 297u));
}

TEST_F(Ficheros, JugadoresEnSusDesplazamientos) {
    J::Jugadores[3] = {3, VERDADERO, vb::Fijo("ANNA", 15), 2, 14, 4, 1234567};
    J::Jugadores[5].Nombre = "BOB";  // a short name is stored blank-padded
    XF::GuardarJugadores();
    const auto b = Leer(carpeta + "Players.dat");
    ASSERT_EQ(b.size(), 290u);
    EXPECT_EQ(std::tuple(I16(b, 87), I16(b, 89), I16(b, 106), I16(b, 108), I16(b, 110), I32(b, 112)),
              std::tuple(3, -1, 2, 14, 4, 1234567));
    EXPECT_EQ(std::string(b.begin() + 91, b.begin() + 106) + std::string(b.begin() + 149, b.begin() + 164),
              "ANNA           BOB            ");
}

// The fields of a profile, to compare records.
auto Campos(const tJugador& j) { return std::tuple(j.Id, j.EnUso, j.Nombre, j.Dificultad, j.Episodio, j.Nivel, j.Diamantes); }

TEST_F(Ficheros, UnRegistroDanadoSoloSeCuestaASiMismoYSusBytesSeConservan) {
    // Ten records as the game writes them (a free slot keeps Id 0, an episode past the
    // last is kept as stored) and bytes past the table; then one record damaged: a flag
    // neither True nor False, a control byte in the name, a profile in use naming
    // another slot; last, a file that ends inside record 1.
    const std::pair<size_t, uint8_t> danos[] = {{29 * 2 + 3, 5}, {29 * 5 + 7, 9}, {29 * 7, 4}, {40, 0}};
    for (const auto& [o, v] : danos) {
        SCOPED_TRACE(o);
        J::Reiniciar();
        J::RutaGuardado = carpeta;
        for (int16_t k = 0; k < 10; ++k)
            if (k != 3) J::Jugadores[k] = {k, VERDADERO, vb::Fijo("P" + std::to_string(k), 15), 1, k, 2, 1000 * k};
        J::Jugadores[4].Episodio = 99;
        XF::GuardarJugadores();
        const auto buenos = J::Jugadores;
        std::vector<uint8_t> b = Leer(carpeta + "Players.dat");
        b.resize(v == 0 ? o : 300, 0x5A);
        if (v != 0) b[o] = v;
        Escribir(carpeta + "Players.dat", b);
        XF::CargarJugadores();
        const size_t roto = v == 0 ? 10 : o / 29;
        for (size_t k = 0; k < 10; ++k) {
            if (k == roto || (v == 0 && k > 1)) EXPECT_EQ(J::Jugadores[k].EnUso, FALSO) << k;
            else if (v != 0 || k == 0) EXPECT_EQ(Campos(J::Jugadores[k]), Campos(buenos[k])) << k;
        }
        if (v == 0) continue;
        // Saving without a profile made in the slot keeps every byte; one made there replaces it.
        XF::GuardarJugadores();
        EXPECT_EQ(Leer(carpeta + "Players.dat"), b);
        J::Jugadores[roto] = {static_cast<int16_t>(roto), VERDADERO, vb::Fijo("NEW", 15), 0, 0, 0, 0};
        XF::GuardarJugadores();
        b = Leer(carpeta + "Players.dat");
        EXPECT_EQ(std::string(b.begin() + 29 * roto + 2, b.begin() + 29 * roto + 7) + char(b[299]), "\xFF\xFFNEW\x5A");
    }
}

// Every saved file: a write the disk refuses shows one box naming the file and the
// reason, and the file keeps what it held; it is told again only after a write of it
// has succeeded.
TEST_F(Ficheros, UnGuardadoQueFallaLoDiceUnaVezYDejaElFicheroComoEstaba) {
    const std::string ini = carpeta + "Game.ini", nivel = carpeta + "E03L02.lvl";
    const std::pair<std::string, std::function<void()>> guardados[] = {
        {carpeta + "Players.dat", [] { XF::GuardarJugadores(); }},
        {carpeta + "HighScores.dat", [] { XF::GuardarPuntuaciones(); }},
        {ini, [&] { mKRUT::EscribirINI(ini, "Player", "LastPlayerId", std::string("4")); }},
        {nivel, [&] { XF::EscribirNivel(nivel, tNivel{}); }},
        {mBotonesDesarrollo::RutaLog(), [] { mBotonesDesarrollo::Command7_Click(); }},
    };
    const auto lleno = [](const std::string&) { return ENOSPC; };
    plat::FijarRechazoDeEscritura(lleno);
    auto avisos = [] {
        std::vector<std::string> textos;
        for (const auto& d : fakes::Dialogos().Mostrados())
            if (d.Titulo == "Not saved" || d.Titulo == "No guardado") textos.push_back(d.Texto);
        return textos;
    };
    for (const auto& [ruta, guardar] : guardados) {
        SCOPED_TRACE(ruta);
        Escribir(ruta, {'o', 'l', 'd'});
        fakes::Dialogos().Reiniciar();
        guardar();
        fakes::Reloj().Avanzar(1000);
        guardar();  // still the same failure
        ASSERT_EQ(avisos().size(), 1u);
        EXPECT_NE(avisos()[0].find(plat::Utf8AWin1252(ruta)), std::string::npos);
        EXPECT_NE(avisos()[0].find(std::strerror(ENOSPC)), std::string::npos);
        EXPECT_EQ(Leer(ruta), (std::vector<uint8_t>{'o', 'l', 'd'}));
        plat::FijarRechazoDeEscritura({});
        guardar();
        plat::FijarRechazoDeEscritura(lleno);
        guardar();
        EXPECT_EQ(avisos().size(), 2u);
    }
    EXPECT_EQ(J::PerfilesGuardados, FALSO);
}

// Saves killed after writing their temporary, before the rename: one temporary at most,
// which the next save takes over.
TEST_F(Ficheros, LosGuardadosInterrumpidosDejanUnSoloTemporal) {
    for (int i = 0; i < 3; ++i) {
        const pid_t hijo = ::fork();
        if (hijo == 0) {
            plat::FijarRechazoDeEscritura([](const std::string&) -> int { ::_exit(0); });
            XF::GuardarJugadores();
            ::_exit(1);
        }
        int estado = 0;
        ASSERT_EQ(::waitpid(hijo, &estado, 0), hijo);
        ASSERT_EQ(WEXITSTATUS(estado), 0);
    }
    EXPECT_EQ(plat::ListarArchivos(carpeta), (std::vector<std::string>{"Players.dat.tmp"}));
    XF::GuardarJugadores();
    EXPECT_EQ(plat::ListarArchivos(carpeta), (std::vector<std::string>{"Players.dat"}));
}

TEST_F(Ficheros, PuntuacionesEnSusDesplazamientosYFicheroCorto) {
    J::Puntuaciones[2] = {2, vb::Fijo("QUENORLI", 15), 5000000, 2222, 2, 3};
    XF::GuardarPuntuaciones();
    auto b = Leer(carpeta + "HighScores.dat");
    ASSERT_EQ(b.size(), 297u);
    EXPECT_EQ(std::tuple(I16(b, 54), I32(b, 71), I16(b, 75), I16(b, 77), I16(b, 79)), std::tuple(2, 5000000, 2222, 2, 3));
    EXPECT_EQ(std::string(b.begin() + 56, b.begin() + 71), "QUENORLI       ");

    b.resize(60);
    b[27] = 10;  // row 1 claims to be a score just entered
    Escribir(carpeta + "HighScores.dat", b);
    J::Puntuaciones[9].Puntos = 42;
    XF::CargarPuntuaciones();
    EXPECT_EQ(std::tuple(J::Puntuaciones[1].Posicion, J::Puntuaciones[2].Posicion, J::Puntuaciones[2].Puntos,
                         J::Puntuaciones[9].Puntos), std::tuple(1, 2, 0, 0));
}

void Puntos(std::initializer_list<int32_t> valores) {
    int16_t i = 0;
    for (int32_t v : valores) {
        J::Puntuaciones[i].Puntos = v;
        J::Puntuaciones[i].Posicion = i;
        ++i;
    }
}

// The positions of the first n rows.
std::vector<int16_t> Posiciones(size_t n = 11) {
    std::vector<int16_t> r;
    for (size_t i = 0; i < n; ++i) r.push_back(J::Puntuaciones[i].Posicion);
    return r;
}

TEST_F(Ficheros, OrdenarPuntuacionesConEmpates) {
    // A new score lower than row 9 stays in row 10.
    Puntos({100, 90, 80, 70, 60, 50, 40, 30, 20, 10, 5});
    XF::OrdenarPuntuaciones();
    EXPECT_EQ(Posiciones(), (std::vector<int16_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));

    // Equal scores can change places.
    Puntos({3, 3, 3, 3, 1, 0, 0, 0, 0, 0, 2});
    XF::OrdenarPuntuaciones();
    EXPECT_EQ(Posiciones(6), (std::vector<int16_t>{3, 0, 1, 2, 10, 4}));

    // A new entry equal to entries of the table ends above them.
    Puntos({900, 500, 500, 100, 0, 0, 0, 0, 0, 0, 500});
    XF::OrdenarPuntuaciones();
    EXPECT_EQ(Posiciones(4), (std::vector<int16_t>{0, 10, 1, 2}));

    // Eleven equal scores: the old row 10 first, the others moved down by one.
    Puntos({7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7});
    XF::OrdenarPuntuaciones();
    EXPECT_EQ(Posiciones(), (std::vector<int16_t>{10, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

}  // namespace
