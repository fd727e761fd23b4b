// The base-level builder. Does what a designer does in the level editor: "Nuevo",
// save the new level as NivelBase, "Crear Niveles Base", then shows every base level
// in the editor preview's derived-data pass (path heights and tile positions) and
// writes the 75 level files of the game, and the first high-score table when none exists.
// Other level files in the output folder are removed.
//
//   fennowick_levelbuilder <output folder> [seed] [program folder]
//
// The program folder holds Data/Image/Game/ (the decoration pictures measured) and
// NivelesTemp/ (the template and the raw base levels are left there); by default it
// is the output folder's grandparent (<build>/Data/Levels -> <build>/). The seed is
// fixed unless given; the same seed gives the same 75 files, byte for byte.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "editor/frmMenuDelEditor.h"
#include "editor/mEstEditor.h"
#include "framework/J.h"
#include "framework/N.h"
#include "framework/XF.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "tests/fakes/HeadlessHost.h"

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

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 4) {
        std::fprintf(stderr, "usage: %s <output folder> [seed] [program folder]\n", argv[0]);
        return 2;
    }
    namespace fs = std::filesystem;
    const std::string salida = ConBarra(argv[1]);
    double semilla = SEMILLA_FIJA;
    if (argc >= 3) {
        char* fin = nullptr;
        semilla = std::strtod(argv[2], &fin);
        if (fin == argv[2] || *fin != '\0') return Fallar(std::string("the seed is not a number: ") + argv[2]);
    }
    std::string programa =
        argc >= 4 ? ConBarra(argv[3]) : ConBarra(fs::absolute(fs::path(salida) / ".." / "..").lexically_normal().string());

    fakes::InstalarHeadless();
    std::error_code sinUso;
    fs::remove_all(fakes::CarpetaTemporal(), sinUso);  // the headless host's own folder is not used here
    plat::FijarCarpetaPrograma(programa);
    J::RutaImagenesJuego = programa + "Data/Image/Game/";
    plat::Randomize(semilla);
    if (!plat::CrearCarpeta(programa + "NivelesTemp") || !plat::CrearCarpeta(salida))
        return Fallar("cannot create the folders NivelesTemp and " + salida);

    // The designer's steps: a new level saved as the template, then the base levels.
    clsMenuDelEditor& editor = frmMenuDelEditor;
    editor.Mostrar();
    editor.cmdNuevoNivel_Click();
    fakes::Dialogos().EncolarTexto(std::string("NivelBase"));
    editor.cmdGuardar_Click();
    const std::string plantilla = clsMenuDelEditor::CarpetaNiveles() + "NivelBase.lvl";
    if (!plat::ExisteArchivo(plantilla)) return Fallar("the template was not saved: " + fakes::Dialogos().UltimoTexto());
    if (!editor.cmdCrearNivelesBase_Click()) return Fallar(editor.Error);
    if (fakes::CodigoSalida()) return Fallar("the game ended while building: " + fakes::Dialogos().UltimoTexto());

    // Every level as the preview leaves it, into the game's level folder.
    std::set<std::string> escritos;
    for (int e = 0; e <= 14; ++e) {
        for (int l = 0; l <= 4; ++l) {
            const std::string nombre = XF::NombreFicheroNivel(e, l);
            if (!XF::LeerNivel(clsMenuDelEditor::CarpetaNiveles() + nombre, N::Nivel))
                return Fallar("cannot read the base level " + nombre);
            mEstEditor::CalcularDatosDerivados();
            std::error_code ec;
            fs::remove(salida + nombre, ec);  // a fresh file: nothing of an older one stays past the record
            if (!XF::EscribirNivel(salida + nombre, N::Nivel)) return Fallar("cannot write " + salida + nombre);
            escritos.insert(nombre);
        }
    }
    // A level file this run did not write (one an older builder made, or the half of one cut
    // short) goes; nothing else in the folder is touched, nor the editor's own folder.
    std::error_code ec;
    if (!fs::equivalent(salida, clsMenuDelEditor::CarpetaNiveles(), ec)) {
        std::vector<fs::path> viejos;
        for (const auto& f : fs::directory_iterator(salida, ec)) {
            const std::string n = f.path().filename().string();
            if ((n.ends_with(".lvl") || n.ends_with(".lvl.tmp")) && !escritos.count(n) && !f.is_directory())
                viejos.push_back(f.path());
        }
        for (size_t i = 0; !ec && i < viejos.size(); ++i) fs::remove(viejos[i], ec);
        if (ec) return Fallar("cannot clear the old levels out of " + salida + ": " + ec.message());
    }
    // A first high-score table to beat, as the editor's "Define HighScores" makes it. A table
    // the player has already filled is never replaced.
    J::RutaGuardado = programa + "Data/Save/";
    if (!plat::ExisteArchivo(J::RutaGuardado + "HighScores.dat")) {
        if (!plat::CrearCarpeta(programa + "Data/Save")) return Fallar("cannot create the folder Data/Save");
        editor.Command10_Click();
    }
    std::printf("fennowick_levelbuilder: 75 levels written to %s (seed %.17g)\n", salida.c_str(), semilla);
    return 0;
}
