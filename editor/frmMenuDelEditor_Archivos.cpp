// The file block of the editor windows: the file list over NivelesTemp, loading,
// saving, a new level with default values, opening the folder and test play.
//
// Every question is asked through the platform's dialogs. A No, an empty or
// cancelled answer, a file that is not a level or a name the editor cannot save
// under end the operation before anything of the level, the files or the game
// changes (Save has copied the pair-hint box into the record by then).
#include <cstdint>
#include <optional>
#include <string>

#include "editor/frmMenuDelEditor.h"
#include "editor/mEstEditor.h"
#include "editor/mNumerosEditor.h"
#include "engine/mKRSE.h"
#include "framework/J.h"
#include "framework/N.h"
#include "framework/XF.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/Plataforma.h"
#include "platform/Random.h"
#include "platform/Shell.h"
#include "platform/Texto.h"

using mEditor::Aviso;
using mEditor::Pregunta;
using plat::IconoMensaje;

namespace {

// At least two digits, as the level names write episodes and levels ("03", "-01").
std::string DosCifras(int32_t v) {
    std::string s = std::to_string(v < 0 ? -v : v);
    if (s.size() < 2) s.insert(0, 2 - s.size(), '0');
    return v < 0 ? "-" + s : s;
}

// Names the editor saves under: no folder separators and none of the characters a
// level file name may not hold on the designers' other systems. The name is judged as
// the system will name the file: the input box carries a typed backslash as a letter
// of the system's (platform/Texto.h), which becomes a backslash only there.
bool NombreValido(const std::string& texto) {
    const std::string n = plat::NombreDelSistema(texto);
    if (n.empty() || n == "." || n == "..") return false;
    for (unsigned char c : n)
        if (c < 32 || std::string("\\/:*?\"<>|").find(static_cast<char>(c)) != std::string::npos) return false;
    return true;
}

// A file longer than this is no level, not even one with all the bytes a save keeps
// past its record.
constexpr uint64_t kMayorFicheroNivel = 1u << 20;

}  // namespace

void clsMenuDelEditor::cmdActualizarFLB_Click() { flbNiveles.Refrescar(); }

void clsMenuDelEditor::cmdCargar_Click() {
    std::string f = flbNiveles.NombreArchivo();
    if (f.empty()) {
        Aviso("No hay ning\xFAn nivel seleccionado en la lista.");
        return;
    }
    if (!Pregunta("\xBF" "Cargar '" + f + "' ?")) return;
    std::string ruta = CarpetaNiveles() + f;
    // A level is one record at the start of its file: no more is read, whatever its size.
    const std::optional<uint64_t> tamano = plat::TamanoArchivo(ruta);
    auto bytes = tamano ? plat::LeerArchivo(ruta, N::TAMANO_FICHERO_NIVEL) : std::nullopt;
    if (!bytes) {
        Aviso("No se puede leer: " + ruta);
        return;
    }
    if (*tamano < static_cast<uint64_t>(N::TAMANO_FICHERO_NIVEL) || *tamano > kMayorFicheroNivel ||
        bytes->size() < static_cast<size_t>(N::TAMANO_FICHERO_NIVEL)) {
        Aviso("'" + f + "' no es un nivel: tiene " + std::to_string(*tamano) + " bytes y un nivel tiene " +
              std::to_string(N::TAMANO_FICHERO_NIVEL) + ".");
        return;
    }
    N::Nivel = XF::BytesANivel(*bytes);
    chkMuestraPareja.Valor = N::Nivel.MuestraPareja == VERDADERO ? 1 : 0;
    Aviso("Nivel cargado: " + ruta);
    txtNombreArchivo = f;
}

void clsMenuDelEditor::cmdGuardar_Click() {
    N::Nivel.MuestraPareja = chkMuestraPareja.Valor != 0 ? VERDADERO : FALSO;
    auto* d = plat::S().dialogos;
    if (!d) return;
    std::string propuesta = txtNombreArchivo + " : " + "E" + DosCifras(N::Nivel.NumEpisodio) + "L" +
                            DosCifras(N::Nivel.NumNivel);
    auto respuesta = d->InputBox("Nombre (sin terminaci\xF3n)", "", propuesta);
    if (!respuesta || respuesta->empty()) return;
    std::string n = *respuesta;
    // A name the editor cannot save under is refused before any question.
    if (!NombreValido(n)) {
        Aviso("No se puede guardar con el nombre '" + n + "': un nombre no lleva \\ / : * ? \" < > |");
        return;
    }
    std::string p = CarpetaNiveles() + n + ".lvl";
    if (!plat::NombreCabe(p)) {
        Aviso("No se puede guardar con el nombre '" + n + "': es demasiado largo para el sistema. "
              "Escribe un nombre m\xE1s corto.");
        return;
    }
    if (!Pregunta("\xBF" "Guardar '" + n + "' ?")) return;
    if (plat::ExisteArchivo(p) && !Pregunta("Ya existe '" + n + "'. \xBF" "Sobrescribir? ")) return;
    // A failed write has shown its box (file and reason) already.
    if (!XF::EscribirNivel(p, N::Nivel)) return;
    flbNiveles.Refrescar();
    Aviso("Nivel guardado: " + p);
    txtNombreArchivo = n;
}

void clsMenuDelEditor::cmdNuevoNivel_Click() {
    if (!Pregunta("\xBF" "Crear un nuevo nivel con valores por defecto?")) return;
    tNivel& n = N::Nivel;
    n.NumEpisodio = 0;
    n.NumNivel = 0;
    n.NombreNivel = vb::Fijo("Nombre Nivel", 200);
    n.MuestraPareja = VERDADERO;
    n.NumColorMax = 6;
    n.UnidadesAguaLlenarBotella = 100;
    for (auto& camino : n.matCaminos)
        for (auto& v : camino.matVertices) v = {2000, 300};
    for (int16_t c = 0; c < 4; ++c) {
        tCamino& camino = n.matCaminos[c];
        camino.Activo = VERDADERO;
        for (int v = 0; v <= 9; ++v)
            camino.matVertices[v] = {static_cast<int16_t>(100 * v - 100), static_cast<int16_t>(100 * c + 150)};
        camino.matVertices[10] = {899, static_cast<int16_t>(100 * c + 150)};
        camino.PuntoEncuentroX = 400;
    }
    n.NumOlaMax = 9;
    for (auto& ola : n.matOlas) {
        ola.VelMediaHada = 0.2f;
        ola.ProbNuevaHada = 0.1f;
        ola.ProbHadaBlanca = 0.1f;
        ola.matCaminos_NumParHadasNormales.fill(1);
        ola.matCaminos_NumParHadasPrincesa.fill(1);
        ola.matBonus_numparejashechas.fill(-1);
        ola.matBonus_tipobonus.fill(0);
    }
    n.SueloRGB = {255, 255, 255};
    for (int i = 0; i < 40; ++i) {
        n.matDecoradoFijo_ArchivoID[i] = 0;
        n.matDecoradoFijo_X[i] = static_cast<int16_t>(20 * i);
        n.matDecoradoFijo_Y[i] = 300;
    }
    n.matDecoradoFijo_ArchivoID[0] = 101;
    n.matDecoradoFijo_ArchivoID[1] = 102;
    n.matDecoradoFijo_X[0] = n.matDecoradoFijo_X[1] = 0;
    n.matDecoradoFijo_Y[0] = n.matDecoradoFijo_Y[1] = 20;
    for (int s = 0; s < 5; ++s)
        for (int k = 0; k < 10; ++k) {
            n.matDecoradoMovil_ArchivoID[s][k] = 0;
            n.matDecoradoMovil_X[s][k] = static_cast<int16_t>(80 * k);
            n.matDecoradoMovil_Y[s][k] = static_cast<int16_t>(90 * s + 100);
        }
    for (auto& camino : n.matBaldosas_ArchivoID)
        for (auto& lado : camino)
            for (auto& baldosa : lado) baldosa = static_cast<int16_t>(11 + vb::Int(plat::Rnd() * 5.0));
    // The path heights and the tiles' places, as the preview derives them.
    mEstEditor::CalcularDatosDerivados();
    chkMuestraPareja.Valor = 1;
    txtNombreArchivo = "< NUEVO >";
}

void clsMenuDelEditor::cmdExplorarCarpeta_Click() {
    if (auto* shell = plat::S().shell) shell->Abrir(flbNiveles.Carpeta);
}

void clsMenuDelEditor::cmdProbar_Click() {
    N::Nivel.MuestraPareja = chkMuestraPareja.Valor != 0 ? VERDADERO : FALSO;
    std::string copia = CarpetaNiveles() + "!AutoBackUp.lvl";
    bool escrita = XF::EscribirNivel(copia, N::Nivel);
    flbNiveles.Refrescar();
    if (!escrita) return;  // after the box that names the back-up and the reason
    Aviso("Se ha hecho un back up en: " + copia +
              ". Si pierdes los datos por cambiar de nivel, c\xE1rgalo de nuevo y ya est\xE1.",
          IconoMensaje::Informacion);
    if (J::Episodio < 0 || J::Episodio > 14 || J::Nivel < 0 || J::Nivel > 4) {
        Aviso("La posici\xF3n del juego (episodio " + std::to_string(J::Episodio) + ", nivel " +
              std::to_string(J::Nivel) + ") est\xE1 fuera de los 75 niveles: no se puede probar.");
        return;
    }
    N::Niveles[J::Episodio][J::Nivel] = N::Nivel;
    J::Diamantes = 0;
    auto* d = plat::S().dialogos;
    auto respuesta = d ? d->InputBox("dificultad 0-2", "", "2") : std::optional<std::string>("2");
    auto dificultad = respuesta ? mNumerosEditor::LecturaEntera(*respuesta) : std::nullopt;
    if (!dificultad || *dificultad < 0 || *dificultad > 2) {
        Aviso("La dificultad es 0, 1 o 2: no se prueba el nivel.");
        return;
    }
    J::Dificultad = *dificultad;
    PrepararPrueba();
    mKRSE::CambiarEstado(mKRSE::EST_JUGANDO, 20);
    Cerrar();
}

// The game's own level load prepares the copied level for play.
void clsMenuDelEditor::PrepararPrueba() { XF::CargarNivelActual(J::Episodio, J::Nivel); }
