// fennowick_datagen <build-dir> [--pages <dir>] [--only <theme>]
//
// Draws and composes the game's data into <build-dir>/Data/ and writes the contact sheet
// <build-dir>/Data/contact-sheet.png; the shipped settings go to <build-dir>/Original/Save/,
// and into Data/Save/ only where it has none. The output depends only on these sources: fixed
// seeds, no time stamps. A whole run leaves in Data/ only what it wrote, beside Data/Levels,
// Data/Save and what really lies outside the build folder.
#include "Generadores.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: fennowick_datagen <build-dir> [--pages <dir>] [--only <theme>]\n");
        return 2;
    }
    std::string raiz = argv[1];
    std::string paginas, solo;
    for (int i = 2; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--pages") == 0) paginas = argv[i + 1];
        else if (std::strcmp(argv[i], "--only") == 0) solo = argv[i + 1];
    }
    std::filesystem::create_directories(std::filesystem::path(raiz) / "NivelesTemp");
    std::filesystem::create_directories(std::filesystem::path(raiz) / "Data" / "Levels");
    dg::Datos d(raiz);
    d.Carpeta("Data/Music/Game");
    struct Tema {
        const char* nombre;
        void (*hacer)(dg::Datos&);
    };
    const Tema temas[] = {
        {"interface", dg::GenerarInterfaz}, {"font", dg::GenerarFuente},     {"fairies", dg::GenerarHadas},
        {"screens", dg::GenerarPantallas},  {"decor", dg::GenerarDecorados}, {"sounds", dg::GenerarSonidos},
        {"music", dg::GenerarMusica},       {"settings", dg::GenerarAjustes},
    };
    auto inicio = std::chrono::steady_clock::now();
    for (const Tema& t : temas) {
        if (!solo.empty() && solo != t.nombre) continue;
        auto t0 = std::chrono::steady_clock::now();
        t.hacer(d);
        double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        std::printf("datagen: %-10s %.2f s\n", t.nombre, s);
    }
    // Only a whole run knows every file: a run of one theme, or one cut short, removes nothing.
    if (solo.empty()) d.QuitarLoDemas();
    d.HojaDeContactos("Data/contact-sheet.png", paginas);
    double total = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    std::printf("datagen: %d files changed, %.2f s\n", d.Escritos(), total);
    return 0;
}
