// Level, profile and high-score files: byte layouts, round trips, missing, short and
// over-long files, bytes past the table, the path table and the high-score sort.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "editor/mBotonesDesarrollo.h"
#include "engine/mKRUT.h"
#include "framework/J.h"
#include "framework/N.h"
#include "framework/XF.h"
#include "platform/Files.h"
#include "platform/Ini.h"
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

namespace fs = std::filesystem;

// Runs `f` in a child process that has `segundos` seconds and 256 MB more memory than
// this one holds: what it returns, or how it ended.
std::string EnOtroProceso(const std::function<std::string()>& f, unsigned segundos = 10) {
    int tubo[2];
    if (::pipe(tubo) != 0) return "no pipe";
    const pid_t hijo = ::fork();
    if (hijo == 0) {
        ::close(tubo[0]);
#ifndef __SANITIZE_ADDRESS__
        std::ifstream estado("/proc/self/status");
        for (std::string l; std::getline(estado, l);)
            if (l.rfind("VmSize:", 0) == 0) {
                const rlim_t tope = (std::stoull(l.substr(7)) << 10) + (256ull << 20);
                const rlimit r{tope, tope};
                ::setrlimit(RLIMIT_AS, &r);
            }
#endif
        ::alarm(segundos);
        try {
            const std::string r = f();
            ::_exit(::write(tubo[1], r.data(), r.size()) < 0 ? 2 : 0);
        } catch (...) {
            ::_exit(3);  // never back into the test runner
        }
    }
    ::close(tubo[1]);
    std::string r;
    char trozo[4096];
    for (ssize_t n; (n = ::read(tubo[0], trozo, sizeof trozo)) > 0;) r.append(trozo, static_cast<size_t>(n));
    ::close(tubo[0]);
    int estado = 0;
    ::waitpid(hijo, &estado, 0);
    if (WIFSIGNALED(estado)) return "ended by signal " + std::to_string(WTERMSIG(estado));
    return WEXITSTATUS(estado) == 0 ? r : "ended with " + std::to_string(WEXITSTATUS(estado));
}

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

TEST_F(Ficheros, NivelOcupaSuTamanoCadaCampoEstaEnSuDesplazamientoYFaltanteOCorto) {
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

    // A missing file leaves the record untouched; in a short one the rest reads as zero.
    EXPECT_FALSE(XF::LeerNivel(carpeta + "nada.lvl", leido));
    EXPECT_EQ(leido.NumEpisodio, 3);
    Escribir(ruta, std::vector<uint8_t>(b.begin(), b.begin() + 210));
    ASSERT_TRUE(XF::LeerNivel(ruta, leido));
    EXPECT_EQ(std::tuple(leido.UnidadesAguaLlenarBotella, leido.matCaminos[2].Activo, leido.NumOlaMax), std::tuple(123, 0, 0));
}

// Files of 40 GB (holes, no disk) whose records are good: each load reads only its
// record, at once and in little memory; a save keeps the 64 KB past its record and
// drops the rest, and a settings file that large is never rewritten (though the
// rewrite would fit in 1 MB), which a box says. (A write that would take a settings
// file past 1 MB is refused, the file kept, in fuzz_ini's seed just under the bound.)
TEST_F(Ficheros, FicherosEnormesSeLeenHastaSuRegistroYSeGuardanAcotados) {
    J::Jugadores[2] = {2, VERDADERO, vb::Fijo("ANNA", 15), 1, 3, 4, 777};
    J::Puntuaciones[1].Puntos = 4242;
    XF::GuardarJugadores();
    XF::GuardarPuntuaciones();
    const std::string nivel = carpeta + "E00L00.lvl", ini = carpeta + "Game.ini";
    ASSERT_TRUE(XF::EscribirNivel(nivel, NivelDePrueba()));
    const std::string ajustes = "[Player]\r\nLastPlayerId=2" + std::string(200, ' ') + "\r\n";  // rewritten, shorter
    Escribir(ini, std::vector<uint8_t>(ajustes.begin(), ajustes.end()));
    fs::resize_file(ini, 40ull << 30);
    const std::pair<std::string, size_t> ficheros[] = {
        {carpeta + "Players.dat", 290}, {carpeta + "HighScores.dat", 297}, {nivel, 36014}};
    for (const auto& [ruta, registro] : ficheros) {
        std::ofstream f(ruta, std::ios::binary | std::ios::in | std::ios::out);
        f.seekp(registro) << "kept";
        f.seekp(registro + 65532) << "last";
        f.close();
        fs::resize_file(ruta, 40ull << 30);
    }
    EXPECT_EQ(EnOtroProceso([&] {
        XF::CargarJugadores();
        XF::CargarPuntuaciones();
        tNivel n;
        XF::LeerNivel(nivel, n);
        const std::string leido = J::Jugadores[2].Nombre.substr(0, 4) + " " + std::to_string(J::Puntuaciones[1].Puntos) +
                                  " " + std::to_string(n.matBaldosas_Y[3][1][19]) + " " +
                                  mKRUT::LeerINI(ini, "Player", "LastPlayerId");
        XF::GuardarJugadores();
        XF::GuardarPuntuaciones();
        XF::EscribirNivel(nivel, n);
        mKRUT::EscribirINI(ini, "Player", "LastPlayerId", std::string("5"));
        return leido + " " + std::to_string(fakes::Dialogos().Mostrados().size()) + " " +
               fakes::Dialogos().UltimoTexto();
    }), "ANNA 4242 999 2 1 The game could not save the file\n" + ini +
                "\n(it is larger than 1 MB, all the game reads of it).\n\nThe file keeps what it held before; the game "
                "goes on.\nPlease make the file smaller than 1 MB, or move it away so that the game starts a new one.");
    EXPECT_EQ(fs::file_size(ini), 40ull << 30);
    for (const auto& [ruta, registro] : ficheros) {
        const auto b = *plat::LeerArchivo(ruta, registro + 65536);
        EXPECT_EQ(std::tuple(fs::file_size(ruta), std::string(b.begin() + registro, b.begin() + registro + 4),
                             std::string(b.end() - 4, b.end())), std::tuple(registro + 65536, "kept", "last")) << ruta;
    }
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

TEST_F(Ficheros, SinFicherosNiCarpetaQuedanLibres) {
    // Not even the save folder is there: its first writer makes it, so the first save
    // is kept, the settings' included (the layout cases save the other files).
    const mode_t mascara = ::umask(002);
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
    // New files get the usual permissions under the umask; a save keeps those of the file it
    // replaces, which the umask does not touch, and its group (another, for the superuser).
    struct stat st {};
    const auto estado = [&](const char* n) {
        return ::stat((J::RutaGuardado + n).c_str(), &st), std::pair(st.st_mode & 0777, st.st_gid);
    };
    XF::GuardarJugadores();
    EXPECT_EQ(std::pair(estado("Players.dat").first, estado("Game.ini").first), std::pair(0664u, 0664u));
    const gid_t grupo = st.st_gid + (::geteuid() == 0);
    const std::string perfiles = J::RutaGuardado + "Players.dat";
    ::chmod(perfiles.c_str(), 0600), ::chmod((J::RutaGuardado + "Game.ini").c_str(), 0646), ::umask(077);
    EXPECT_EQ(::chown(perfiles.c_str(), static_cast<uid_t>(-1), grupo), 0);
    XF::GuardarJugadores();
    mKRUT::EscribirINI(J::RutaGuardado + "Game.ini", "VideoMode", "LastVideoModeId", "1");
    EXPECT_EQ(std::tuple(estado("Game.ini").first, estado("Players.dat"), tam("Players.dat")),
              std::tuple(0646u, std::pair(0600u, grupo), 290u));
    ::umask(mascara);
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
        fs::remove(carpeta + "Players.dat");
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
            if (k == roto || (v == 0 && k > 1)) { EXPECT_EQ(J::Jugadores[k].EnUso, FALSO) << k; }
            else if (v != 0 || k == 0) { EXPECT_EQ(Campos(J::Jugadores[k]), Campos(buenos[k])) << k; }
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

// A file the game could not read at start-up (its save folder a link to a disk not yet
// there) or found missing, and that is there again at a save, is never written over: its
// profiles come back beside the one made meanwhile (the file's in that slot moves to a
// free one) and its scores beside the one entered; with every slot taken the new profile
// is not saved, and a box says so.
TEST_F(Ficheros, UnFicheroQueVuelveNoSePisaYLoQueGuardabaVuelve) {
    const std::string disco = carpeta + "disco", fuera = carpeta + "fuera", perfiles = carpeta + "Save/Players.dat";
    fs::create_directory(disco), fs::create_directory_symlink(disco, carpeta + "Save");
    J::RutaGuardado = carpeta + "Save/";
    const auto perfil = [](int16_t k, const char* n) { return tJugador{k, VERDADERO, vb::Fijo(n, 15), 1, k, 2, 100 * k}; };
    for (int16_t k = 0; k < 3; ++k) J::Jugadores[k] = perfil(k, "OLD");
    J::Puntuaciones[0].Puntos = 700, J::Puntuaciones[1].Puntos = 300;
    XF::GuardarJugadores(), XF::GuardarPuntuaciones();
    fs::rename(disco, fuera);
    J::Reiniciar(), J::RutaGuardado = carpeta + "Save/";
    XF::CargarJugadores(), XF::CargarPuntuaciones();
    ASSERT_FALSE(XF::HayPerfilEnUso());
    fs::rename(fuera, disco);
    J::Jugadores[0] = perfil(0, "NEW");
    J::Puntuaciones[0].Puntos = 500, J::FilaPuntuacionNueva = 0;
    XF::GuardarJugadores(), XF::GuardarPuntuaciones();
    const auto vistos = [] {
        std::vector<std::tuple<int16_t, std::string, int16_t>> v;
        for (const auto& j : J::Jugadores) v.emplace_back(j.EnUso, j.Nombre.substr(0, 3), j.Episodio);
        const auto& p = J::Puntuaciones;
        return std::tuple(v, p[0].Puntos, p[1].Puntos, p[2].Puntos, J::FilaPuntuacionNueva);
    };
    std::vector<std::tuple<int16_t, std::string, int16_t>> esperados(10, {0, std::string(3, '\0'), 0});
    esperados[0] = {-1, "NEW", 0}, esperados[1] = {-1, "OLD", 1}, esperados[2] = {-1, "OLD", 2}, esperados[3] = {-1, "OLD", 0};
    EXPECT_EQ(vistos(), std::tuple(esperados, 700, 500, 300, 1));
    XF::CargarJugadores(), XF::CargarPuntuaciones(), J::FilaPuntuacionNueva = 1;
    EXPECT_EQ(vistos(), std::tuple(esperados, 700, 500, 300, 1));
    // A copy put back with another profile in the slot in play: that one moves to a free slot.
    J::JugadorActual = J::Jugadores[1];
    std::vector<uint8_t> otra = Leer(perfiles);
    std::copy_n("ZED", 3, otra.begin() + 29 + 4);
    Escribir(perfiles, otra);
    XF::GuardarJugadores(), XF::GuardarJugadores();
    EXPECT_EQ(std::tuple(J::Jugadores[1].Nombre.substr(0, 3), J::Jugadores[4].Nombre.substr(0, 3), Leer(perfiles)[29 * 4]),
              std::tuple("OLD", "ZED", 4));
    // Another copy moved the profile in play to slot 5 and left in its slot a record of it
    // under another slot's Id: the game finds it in slot 5, not in its own, and keeps it once.
    otra = Leer(perfiles);
    std::copy_n(otra.begin() + 29, 29, otra.begin() + 29 * 5);
    otra[29 * 5] = 5, otra[29] = 7;
    Escribir(perfiles, otra);
    XF::GuardarJugadores();
    EXPECT_EQ(std::tuple(J::Jugadores[1].EnUso, J::Jugadores[5].EnUso, Leer(perfiles)[29]), std::tuple(VERDADERO, FALSO, 1));
    // Missing at start-up, created empty, then a full backup put back.
    for (int16_t k = 0; k < 10; ++k) J::Jugadores[k] = perfil(k, "OLD");
    XF::GuardarJugadores();
    const std::vector<uint8_t> llena = Leer(perfiles);
    fs::remove(perfiles), J::Reiniciar(), J::RutaGuardado = carpeta + "Save/", XF::CargarJugadores();
    Escribir(perfiles, llena);
    J::Jugadores[0] = perfil(0, "NEW");
    XF::GuardarJugadores(), XF::GuardarJugadores();
    EXPECT_EQ(std::tuple(Leer(perfiles), J::PerfilesGuardados), std::tuple(llena, FALSO));
    EXPECT_NE(fakes::Dialogos().UltimoTexto().find("profile \"NEW\" in the file\n" + perfiles), std::string::npos);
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
        const std::string dicho = ruta == mBotonesDesarrollo::RutaLog()
                                      ? "no queda sitio en el disco).\n\nEl archivo conserva"
                                      : std::strerror(ENOSPC) + std::string(").\n\nThe file keeps");
        EXPECT_NE(avisos()[0].find(ruta + "\n(" + dicho), std::string::npos) << avisos()[0];
        EXPECT_EQ(Leer(ruta), (std::vector<uint8_t>{'o', 'l', 'd'}));
        plat::FijarRechazoDeEscritura({});
        guardar();
        plat::FijarRechazoDeEscritura(lleno);
        guardar();
        EXPECT_EQ(avisos().size(), 2u);
    }
    EXPECT_EQ(J::PerfilesGuardados, FALSO);
    std::set<std::string> nombres;  // as the system shows them: the log's in UTF-8, converted once
    for (const auto& e : fs::directory_iterator(carpeta)) nombres.insert(e.path().filename());
    EXPECT_EQ(nombres, (std::set<std::string>{"E03L02.lvl", "Game.ini", "HighScores.dat", "LogNivelesDise\xC3\xB1o.ini",
                                              "Players.dat"}));
}

// The editor gives the common failures its own words, and says a file is kept only when
// it was there: a new one was not created. The game says the same in English. Neither
// claims to know what a folder that cannot be read holds.
TEST_F(Ficheros, ElEditorDaElMotivoEnCastellanoYSiElArchivoNoSeHaCreado) {
    const std::string nivel = carpeta + "E03L02.lvl";
    const std::pair<int, const char*> razones[] = {{EACCES, "no hay permiso para escribirlo"},
        {EPERM, "no hay permiso para escribirlo"}, {ENOSPC, "no queda sitio en el disco"},
        {EROFS, "el disco es de solo lectura"}, {ENOTDIR, "una parte de la ruta no es una carpeta"},
        {EISDIR, "es una carpeta"}, {ENAMETOOLONG, "el nombre es demasiado largo"},
        {ENOENT, "no existe el archivo o su carpeta"}, {EDQUOT, "se ha llenado la cuota de disco"}};
    for (const auto& [error, razon] : razones) {
        SCOPED_TRACE(razon);
        Escribir(nivel, {1});
        plat::FijarRechazoDeEscritura([e = error](const std::string&) { return e; });
        mKRUT::Reiniciar();
        fakes::Dialogos().Reiniciar();
        {
            mKRUT::tAvisosDelEditor voz;
            XF::EscribirNivel(nivel, tNivel{});
            XF::EscribirNivel(nivel + "x", tNivel{});  // a file that was not there
        }
        const auto& m = fakes::Dialogos().Mostrados();
        ASSERT_EQ(m.size(), 2u);
        const std::string motivo = std::string(razon) + ").\n\nEl archivo ";
        EXPECT_NE(m[0].Texto.find(motivo + "conserva lo que ten\xED" "a;"), std::string::npos);
        EXPECT_NE(m[1].Texto.find(motivo + "no se ha creado."), std::string::npos);
    }
    // A file that is there but cannot be read is not written over, and says so. A folder
    // that is a link to a missing one is named, with where it leads, and is not made.
    plat::FijarRechazoDeEscritura({});
    fs::remove(nivel);
    fs::create_symlink("/proc/self/clear_refs", nivel);
    fs::create_symlink("/proc/self/clear_refs", carpeta + "Game.ini");
    EXPECT_FALSE(mKRUT::EscribirINI(carpeta + "Game.ini", "Player", "LastPlayerId", std::string("1")));
    const std::string enlace = carpeta + "Save", destino = carpeta + "ausente";
    fs::create_symlink(destino, enlace);
    J::RutaGuardado = enlace + "/";
    mKRUT::Reiniciar();
    XF::GuardarJugadores();
    EXPECT_NE(fakes::Dialogos().UltimoTexto().find("\n(its folder " + enlace + " is a link to " + destino +
                                                   ", which is missing).\n\nThe file was not created."), std::string::npos);
    // A folder that cannot be searched hides whether its files are there, from the superuser too
    // without its privileges: a save writes nothing, and claims no key removed.
    const std::string cerrada = carpeta + "Cerrada", ini = cerrada + "/Save/Game.ini";
    const char* guardados[] = {"/Save/Players.dat", "/Save/Game.ini", "/E00L00.lvl"};
    fs::create_directories(cerrada + "/Save");
    for (const char* n : guardados) Escribir(cerrada + n, {'o', 'l', 'd'});
    ::chmod(cerrada.c_str(), 0);
    const std::string dicho = EnOtroProceso([&] {
        __user_cap_header_struct quien{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct ninguno[2]{};
        ::syscall(SYS_capset, &quien, ninguno);
        J::RutaGuardado = cerrada + "/Save/";
        fakes::Dialogos().Reiniciar();
        XF::GuardarJugadores();
        std::string r = std::to_string(mKRUT::EscribirINI(ini, "Player", "LastPlayerId", std::nullopt));
        mKRUT::tAvisosDelEditor voz;
        XF::EscribirNivel(cerrada + "/E00L00.lvl", tNivel{});
        for (const auto& d : fakes::Dialogos().Mostrados()) r += "|" + d.Texto;
        return r;
    });
    ::chmod(cerrada.c_str(), 0755);
    const std::string juego = "\n(its folder " + cerrada + " cannot be read: " + std::strerror(EACCES) +
                              ").\n\nWhatever is there keeps what it held; the game goes on.\nPlease check that its "
                              "folder can be written and the disk has room.|";
    EXPECT_EQ(dicho, "0|The game could not save the file\n" + cerrada + "/Save/Players.dat" + juego +
                         "The game could not save the file\n" + ini + juego + "No se ha podido guardar el archivo\n" +
                         cerrada + "/E00L00.lvl\n(no se puede leer su carpeta " + cerrada + ": no hay permiso).\n\n"
                         "Lo que haya en ella conserva lo que ten\xED" "a; el editor sigue abierto.\nComprueba que se "
                         "puede escribir en su carpeta y que queda sitio en el disco.");
    for (const char* n : guardados) EXPECT_EQ(Leer(cerrada + n), (std::vector<uint8_t>{'o', 'l', 'd'})) << n;
    mKRUT::tAvisosDelEditor voz;
    EXPECT_FALSE(XF::EscribirNivel(nivel, tNivel{}));
    EXPECT_NE(fakes::Dialogos().UltimoTexto().find("(est\xE1 ah\xED pero no se puede leer: "), std::string::npos);
    XF::EscribirNivel(enlace + "/E00L00.lvl", tNivel{});
    EXPECT_NE(fakes::Dialogos().UltimoTexto().find("\n(su carpeta " + enlace + " es un enlace a " + destino +
                                                   ", que no existe)."), std::string::npos);
    EXPECT_FALSE(fs::exists(destino));
}

// Saves killed after writing their temporary, before the rename, leave one temporary at
// most, which the next save takes over. Whatever else sits at a save's temporary name (a
// pipe, a link out of the folder, a folder with contents) neither holds the save up nor
// sends it elsewhere: the file is written in its folder, as a file, and the folder stays.
TEST_F(Ficheros, LoQueHayaEnElNombreDelTemporalNoDetieneNiDesviaElGuardado) {
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(EnOtroProceso([] {
            plat::FijarRechazoDeEscritura([](const std::string&) -> int { ::_exit(0); });
            XF::GuardarJugadores();
            return std::string("not killed");
        }), "");
    EXPECT_EQ(plat::ListarArchivos(carpeta), (std::vector<std::string>{"Players.dat.tmp"}));
    XF::GuardarJugadores();
    EXPECT_EQ(plat::ListarArchivos(carpeta), (std::vector<std::string>{"Players.dat"}));
    const std::string ini = carpeta + "Game.ini", tmp = ini + ".tmp", fuera = fakes::CarpetaTemporal() + "fuera.ini";
    const std::function<void()> ocupantes[] = {[&] { ::mkfifo(tmp.c_str(), 0644); },
                                               [&] { fs::create_symlink(fuera, tmp); },
                                               [&] { fs::create_directories(tmp + "/suyo"); }};
    for (const auto& ocupar : ocupantes) {
        fs::remove(ini);
        ocupar();
        EXPECT_EQ(EnOtroProceso([&] { return std::to_string(plat::EscribirIni(ini, "Player", "LastPlayerId", "4")); }, 3),
                  "1");
        EXPECT_EQ(std::tuple(fs::is_regular_file(fs::symlink_status(ini)), mKRUT::LeerINI(ini, "Player", "LastPlayerId"),
                             fs::exists(fs::symlink_status(fuera))), std::tuple(true, "4", false));
        std::error_code ec;
        fs::remove(tmp, ec);
    }
    EXPECT_TRUE(fs::is_directory(tmp + "/suyo"));
}

// Another program's change to the settings file is read at once: rewritten in place with
// its modification time put back (only its change time tells), or its folder swapped for
// one whose file has the same size and times (only its inode tells, as files made together
// whose times nobody has asked for almost always get one step of the file system's clock).
TEST_F(Ficheros, LosAjustesQueOtroProgramaCambiaSeLeenDeNuevo) {
    const timespec tiempos[2] = {{1000000000, 0}, {1000000000, 0}};
    const auto hacer = [&](const std::string& r, const char* texto, off_t desde) {
        const int fd = ::open((carpeta + r).c_str(), O_WRONLY | O_CREAT, 0644);
        EXPECT_TRUE(::pwrite(fd, texto, std::strlen(texto), desde) > 0 && ::futimens(fd, tiempos) == 0 && ::close(fd) == 0);
    };
    fs::create_directories(carpeta + "Save"), fs::create_directories(carpeta + "Otra");
    for (const char* r : {"Game.ini", "Save/Game.ini", "Otra/Game.ini"})
        hacer(r, r[0] == 'O' ? "[A]\nclave=2\n" : "[A]\nclave=1\n", 0);
    ::sleep(3);  // only a file left alone for a few seconds is kept between reads
    for (const std::string r : {"Game.ini", "Save/Game.ini"}) {
        EXPECT_EQ(mKRUT::LeerINI(carpeta + r, "A", "clave"), "1");
        if (r[0] == 'G') hacer(r, "2", 10);
        else fs::rename(carpeta + "Save", carpeta + "Vieja"), fs::rename(carpeta + "Otra", carpeta + "Save");
        EXPECT_EQ(mKRUT::LeerINI(carpeta + r, "A", "clave"), "2") << r;
    }
}

TEST_F(Ficheros, JugadoresYPuntuacionesEnSusDesplazamientosYFicheroCorto) {
    J::Jugadores[3] = {3, VERDADERO, vb::Fijo("ANNA", 15), 2, 14, 4, 1234567};
    J::Jugadores[5].Nombre = "BOB";  // a short name is stored blank-padded
    J::Puntuaciones[2] = {2, vb::Fijo("QUENORLI", 15), 5000000, 2222, 2, 3};
    XF::GuardarJugadores();
    XF::GuardarPuntuaciones();
    const auto j = Leer(carpeta + "Players.dat");
    auto b = Leer(carpeta + "HighScores.dat");
    ASSERT_EQ(std::pair(j.size(), b.size()), (std::pair<size_t, size_t>{290, 297}));
    EXPECT_EQ(std::tuple(I16(j, 87), I16(j, 89), I16(j, 106), I16(j, 108), I16(j, 110), I32(j, 112)),
              std::tuple(3, -1, 2, 14, 4, 1234567));
    EXPECT_EQ(std::string(j.begin() + 91, j.begin() + 106) + std::string(j.begin() + 149, j.begin() + 164),
              "ANNA           BOB            ");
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

TEST_F(Ficheros, OrdenarPuntuacionesConEmpates) {
    // Eleven scores, the last one just entered; the positions of the first rows after the sort.
    const std::pair<std::vector<int32_t>, std::vector<int16_t>> casos[] = {
        // A new score lower than row 9 stays in row 10.
        {{100, 90, 80, 70, 60, 50, 40, 30, 20, 10, 5}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        // Equal scores can change places.
        {{3, 3, 3, 3, 1, 0, 0, 0, 0, 0, 2}, {3, 0, 1, 2, 10, 4}},
        // A new entry equal to entries of the table ends above them.
        {{900, 500, 500, 100, 0, 0, 0, 0, 0, 0, 500}, {0, 10, 1, 2}},
        // Eleven equal scores: the old row 10 first, the others moved down by one.
        {{7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7}, {10, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
    };
    for (const auto& [puntos, posiciones] : casos) {
        for (int16_t i = 0; i < 11; ++i) {
            J::Puntuaciones[i].Posicion = i;
            J::Puntuaciones[i].Puntos = puntos[i];
        }
        XF::OrdenarPuntuaciones();
        std::vector<int16_t> vistas;
        for (size_t i = 0; i < posiciones.size(); ++i) vistas.push_back(J::Puntuaciones[i].Posicion);
        EXPECT_EQ(vistas, posiciones) << puntos[10];
    }
}

}  // namespace
