// The base-level builder. Does what a designer does in the level editor: "Nuevo",
// save the new level as NivelBase, "Crear Niveles Base", then shows every base level
// in the editor preview's derived-data pass (path heights and tile positions) and
// writes the 75 level files of the game and the first high-score table.
//
//   fennowick_levelbuilder <output folder> [seed] [program folder]
//
// The program folder holds Data/Image/Game/ (the decoration pictures measured); by
// default it is the output folder's grandparent (<build>/Data/Levels -> <build>/). The
// designer's steps run in a folder of the builder's own, Original/NivelesTemp/ of the
// program folder, and the first high-score table goes to Original/Save/. The editor's
// NivelesTemp/ and the player's Data/Save/ get a copy of each only where they have no file
// of that name: what a designer or a player made there is never replaced.
// Other level files in the output folder are removed, unless the folder or the file
// really lies outside the program folder (a link to a designer's own folder), where no
// file is removed or replaced. An output folder inside NivelesTemp/, Data/Save/ or
// Original/ is refused. The seed is fixed unless given; the same seed gives the
// same 75 files, byte for byte.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "editor/frmMenuDelEditor.h"
#include "editor/mEstEditor.h"
#include "framework/J.h"
#include "framework/N.h"
#include "framework/XF.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "tests/fakes/HeadlessHost.h"
#include "tools/Rutas.h"

namespace {

constexpr double SEMILLA_FIJA = 20050101.0;

int Fallar(const std::string& texto) {
    std::fprintf(stderr, "fennowick_levelbuilder: %s\n", texto.c_str());
    return 1;
}

std::string ConBarra(std::string carpeta) {
    if (!carpeta.empty() && carpeta.back() != '/') carpeta += '/';
    return carpeta;
}

namespace fs = std::filesystem;

using rutas::Dentro;
using rutas::Hay;

// A copy of `desde` at `hasta` where there is no file of that name; what is there stays.
bool PonerSiFalta(const fs::path& desde, const fs::path& hasta) {
    std::error_code ec;
    if (Hay(hasta)) return true;
    fs::create_directories(hasta.parent_path(), ec);
    return fs::copy_file(desde, hasta, ec);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 4) {
        std::fprintf(stderr, "usage: %s <output folder> [seed] [program folder]\n", argv[0]);
        return 2;
    }
    const std::string salida = ConBarra(argv[1]);
    double semilla = SEMILLA_FIJA;
    if (argc >= 3) {
        char* fin = nullptr;
        semilla = std::strtod(argv[2], &fin);
        if (fin == argv[2] || *fin != '\0') return Fallar(std::string("the seed is not a number: ") + argv[2]);
    }
    std::string programa =
        argc >= 4 ? ConBarra(argv[3]) : ConBarra(fs::absolute(fs::path(salida) / ".." / "..").lexically_normal().string());
    const std::string propia = programa + "Original/";
    for (const char* suya : {"NivelesTemp", "Data/Save", "Original"})
        if (Dentro(salida, programa + suya))
            return Fallar("the output folder " + salida + " is inside " + programa + suya +
                          ", which is not the builder's to fill");

    fakes::InstalarHeadless();
    std::error_code sinUso;
    fs::remove_all(fakes::CarpetaTemporal(), sinUso);  // the headless host's own folder is not used here
    plat::FijarCarpetaPrograma(propia);
    J::RutaImagenesJuego = programa + "Data/Image/Game/";
    plat::Randomize(semilla);
    if (!plat::CrearCarpeta(propia + "NivelesTemp") || !plat::CrearCarpeta(propia + "Save") ||
        !plat::CrearCarpeta(salida))
        return Fallar("cannot create the folders " + propia + "NivelesTemp, " + propia + "Save and " + salida);

    // The designer's steps: a new level saved as the template, then the base levels.
    clsMenuDelEditor& editor = frmMenuDelEditor;
    editor.Mostrar();
    editor.cmdNuevoNivel_Click();
    fakes::Dialogos().EncolarTexto(std::string("NivelBase"));
    const std::string plantilla = clsMenuDelEditor::CarpetaNiveles() + "NivelBase.lvl";
    fs::remove(plantilla, sinUso);  // a fresh file, as for the levels below
    editor.cmdGuardar_Click();
    if (!plat::ExisteArchivo(plantilla)) return Fallar("the template was not saved: " + fakes::Dialogos().UltimoTexto());
    if (!editor.cmdCrearNivelesBase_Click()) return Fallar(editor.Error);
    if (fakes::CodigoSalida()) return Fallar("the game ended while building: " + fakes::Dialogos().UltimoTexto());

    // Every level as the preview leaves it, into the game's level folder; there a file that
    // really lies outside the program folder is a designer's, and stays as it is.
    std::set<std::string> escritos;
    int dejados = 0;
    for (int e = 0; e <= 14; ++e) {
        for (int l = 0; l <= 4; ++l) {
            const std::string nombre = XF::NombreFicheroNivel(e, l);
            if (!XF::LeerNivel(clsMenuDelEditor::CarpetaNiveles() + nombre, N::Nivel))
                return Fallar("cannot read the base level " + nombre);
            mEstEditor::CalcularDatosDerivados();
            escritos.insert(nombre);
            if (Hay(salida + nombre) && !Dentro(salida + nombre, programa)) {
                ++dejados;
                continue;
            }
            std::error_code ec;
            fs::remove(salida + nombre, ec);  // a fresh file: nothing of an older one stays past the record
            if (!XF::EscribirNivel(salida + nombre, N::Nivel)) return Fallar("cannot write " + salida + nombre);
        }
    }
    // A level file this run did not write (one an older builder made, or the half of one cut
    // short) goes; nothing else in the folder is touched, nor a file that really lies outside
    // the program folder (the folder or the file a link to a designer's own).
    std::error_code ec;
    std::vector<fs::path> viejos;
    for (const auto& f : fs::directory_iterator(salida, ec)) {
        const std::string n = f.path().filename().string();
        if ((n.ends_with(".lvl") || n.ends_with(".lvl.tmp")) && !escritos.count(n) && !f.is_directory() &&
            Dentro(f.path(), programa))
            viejos.push_back(f.path());
    }
    for (size_t i = 0; !ec && i < viejos.size(); ++i) fs::remove(viejos[i], ec);
    if (ec) return Fallar("cannot clear the old levels out of " + salida + ": " + ec.message());
    // A first high-score table to beat, as the editor's "Define HighScores" makes it.
    J::RutaGuardado = propia + "Save/";
    fs::remove(J::RutaGuardado + "HighScores.dat", sinUso);
    editor.Command10_Click();
    // The editor's folder gets the template and the raw base levels, the player's save folder
    // the table, each only where it has no file of that name.
    std::vector<std::pair<std::string, std::string>> copias = {
        {propia + "Save/HighScores.dat", programa + "Data/Save/HighScores.dat"},
        {plantilla, programa + "NivelesTemp/NivelBase.lvl"}};
    for (const std::string& n : escritos)
        copias.emplace_back(clsMenuDelEditor::CarpetaNiveles() + n, programa + "NivelesTemp/" + n);
    for (const auto& [desde, hasta] : copias)
        if (!PonerSiFalta(desde, hasta)) return Fallar("cannot copy " + desde + " to " + hasta);
    std::printf("fennowick_levelbuilder: %d levels written to %s (seed %.17g)", 75 - dejados, salida.c_str(), semilla);
    if (dejados) std::printf(", %d kept as they were: they lie outside %s", dejados, programa.c_str());
    std::printf("\n");
    return 0;
}
