// Files and folders of the game.
//
// Paths inside the game are game text, written the way the game's data names them,
// with backslashes or slashes ("\Data\Save\Game.ini" after the program folder) and
// Windows-1252 letters; the names the system gives (the program folder, the files of
// a folder) come in as game text that keeps their every byte (platform/Texto.h).
// RutaNativa() turns such a path into this system's bytes, once, where it reaches
// the system: every procedure here takes game paths.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace plat {

// The program folder as game text, ending in '/'. By default the folder of the
// executable; tests and tools point it at a folder of the system, given as the
// system names it.
std::string CarpetaPrograma();
void FijarCarpetaPrograma(const std::string& carpeta);
// Back to the executable's folder.
void ReiniciarCarpetaPrograma();

// A game path as a path of this system: '\' becomes '/', doubled separators
// collapse, Windows-1252 letters become UTF-8 and carried names their own bytes.
std::string RutaNativa(const std::string& ruta);

// Exact-name tests (case matters, as it does on this system).
bool ExisteArchivo(const std::string& ruta);
bool ExisteCarpeta(const std::string& ruta);
// Creates a folder and its parents; true when it exists afterwards.
bool CrearCarpeta(const std::string& ruta);
// True when `ruta` is a regular file (or a link to one) of at most `maximo` bytes:
// what a loader may hand to a library that reads the whole file, which would never
// finish on a device such as /dev/zero and wait for ever on a pipe.
bool EsArchivoCargable(const std::string& ruta, uint64_t maximo);

// Names (not paths) of the regular files in a folder, sorted, as game text.
// With an extension (".lvl"), only the files that end in it (any case).
std::vector<std::string> ListarArchivos(const std::string& carpeta, const std::string& extension = "");

// The file's first `maximo` bytes (all of it when shorter), or std::nullopt when it
// cannot be read (errno then says why). No more than `maximo` bytes are read or held,
// whatever the file's size; every caller names the most its use can need. Only an
// ordinary file has contents: a folder, a pipe or a device of that name reads as missing,
// without waiting on it.
std::optional<std::vector<uint8_t>> LeerArchivo(const std::string& ruta, uint64_t maximo);

// The size of a regular file (or of the one a link names), std::nullopt for anything else.
std::optional<uint64_t> TamanoArchivo(const std::string& ruta);

// Why LeerArchivo gives nothing for `ruta`, in English: empty when nothing is at that name;
// otherwise "it is a folder", "it is a link to nothing", "it is not an ordinary file" (a
// pipe, a device or a link to one) or the system's words ("Permission denied").
std::string PorQueNoSeLee(const std::string& ruta);

// Whether a file was at a save's name: yes, no (nothing there, or something that is not a
// file), or the system cannot tell (a folder on the way cannot be searched, a disk error).
enum class Presencia : uint8_t { No, Si, Desconocida };

// Why a save failed, for the box that tells it.
struct MotivoFallo {
    int error = 0;           // the system's errno value (EIO when it gave none)
    bool ilegible = false;   // the file is there but could not be read, so it was not written over
    uint64_t limite = 0;     // not 0: the file is larger than this, all the game reads of it
    Presencia existia = Presencia::No;  // a file there keeps what it held; one not there was not created
    // Not empty: the folder (game text) the save could not get through. With `enlace`, it cannot
    // be made, as a link at its name points to `enlace`, which is missing (ENOENT) or cannot be
    // reached (`error` says why); without, it cannot be read, so whether the file is in it is
    // not known (Presencia::Desconocida).
    std::string carpeta = {}, enlace = {};
};
// The reason in English: the system's own words ("No space left on device").
std::string TextoDelMotivo(const MotivoFallo& motivo);

// Whether a regular file (or a link to one) is at `ruta`. When the system cannot tell,
// `motivo`, when given, names the folder on the way that cannot be read and why.
Presencia HayArchivo(const std::string& ruta, MotivoFallo* motivo = nullptr);

// Replaces a file safely: the bytes go to the file's temporary (RutaTemporal), which
// is flushed to disk and renamed over the old file, so a crash leaves either the old
// file or the new one, never half of one; a link at the file's name is replaced by the
// file, as the rename does. Whatever sits at the temporary's name (a killed save's
// leftover, a link, a pipe, an empty folder) is removed first, never followed or waited
// on; when a folder with contents holds the name, a numbered temporary
// ("<name>.tmp1") is used instead. So a save never writes outside the file's folder.
// The new file keeps the old one's permissions and, where the system allows it, its
// group; a file that was not there gets the usual permissions under the umask. A
// missing folder is made first (a first start without a save folder keeps its
// settings); a folder that is a link to a missing one is not, and `motivo` names it.
// Where the system cannot tell whether the file is there, nothing is written.
// False on failure: the old file is then untouched and `motivo`, when given, says why.
bool EscribirArchivoSeguro(const std::string& ruta, const std::vector<uint8_t>& datos,
                           MotivoFallo* motivo = nullptr);

// Whether the system can name a file at `ruta` and its temporary: each name within
// the folder's longest name, each path within the longest path.
bool NombreCabe(const std::string& ruta);

// The one temporary name of a file ("Players.dat.tmp"): a save killed half-way leaves
// at most this one behind, and the next save of the file writes over it.
std::string RutaTemporal(const std::string& ruta);

// Removes the temporaries that killed saves left in a folder: "<name>.tmp", and
// "<name>.tmp<digits>" of older versions of the game, where <name> is one of the
// game's own files there: an entry of `suyos` is a file name ("Players.dat") or, when
// it starts with '.', an ending (".lvl"). Whatever sits at such a name goes, a link
// (never what it points to) or a pipe as well as a file, and a folder when it is empty:
// one that holds anything is left, as the files in it may be someone's. Nothing else is
// touched, however it is named. Returns how many went.
int BorrarTemporales(const std::string& carpeta, const std::vector<std::string>& suyos);

// For tests: a disk that refuses writes. While set, every safe write asks it with the
// native path once the temporary is on disk, before it replaces the file; a non-zero
// errno value fails the write with that reason (the temporary is removed, the file
// keeps its bytes). It may also end the process there, as a killed save would. An
// empty function restores the real disk.
void FijarRechazoDeEscritura(std::function<int(const std::string& ruta)> rechazo);

}  // namespace plat
