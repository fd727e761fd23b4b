// Helpers every screen shares: the path table of a level, the level, profile and
// high-score files, and (in their own blocks) panels, music by name, the display-mode
// test and level preparation.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "platform/Basico.h"
#include "framework/N.h"
#include "framework/SPs.h"
#include "framework/clsBoton.h"

namespace plat {
struct MotivoFallo;
}

namespace XF {

// ---- framework block: level files, path table, profiles, high scores -------

// The system colour value of a colour: r + 256 g + 65536 b (components 0 to 255).
constexpr int32_t ColorSistema(int32_t r, int32_t g, int32_t b) { return r + 256 * g + 65536 * b; }

// Fills the column table matYPorX of path `camino` (0 to 3) of N::Nivel from a
// vertex array: every rightward segment writes its columns in -100..899, rounded
// half to even; columns no segment reaches keep their values. A path number out
// of range does nothing.
void CalcularCamino(std::span<const tVertice> vertices, int16_t camino);

// "E03L02.lvl" for episode 3, level 2.
std::string NombreFicheroNivel(int32_t episodio, int32_t nivel);

// The file form of a level record: exactly N::TAMANO_FICHERO_NIVEL bytes.
std::vector<uint8_t> NivelABytes(const tNivel& nivel);
// A level record from its file form; bytes missing at the end read as zero and
// bytes past the record are ignored.
tNivel BytesANivel(std::span<const uint8_t> bytes);

// Reads a level file into `nivel`: its record's bytes only, whatever the file's size.
// A missing or unreadable file returns false and leaves `nivel` unchanged; a short
// file is zero-filled.
bool LeerNivel(const std::string& ruta, tNivel& nivel);
// Writes a level file safely (temporary file, then rename); bytes already in the
// file past the record are kept, up to COLA_CONSERVADA of them. False when it could
// not be written, after the message box that names the file and the reason
// (mKRUT::AvisarFalloAlGuardar).
bool EscribirNivel(const std::string& ruta, const tNivel& nivel);
// Brings the values the game relies on into range: at most 10 waves, 1 to 6 as
// the highest colour, pair counts 0 to 99, wave speeds and chances that are numbers (0
// otherwise), image numbers inside their tables (0 otherwise). The water need is left as
// stored. Returns what it changed, in English ("colours, waves"), empty when nothing.
std::string SanearNivel(tNivel& nivel);
// How a level file of the game reads: missing (nothing at its name); whole and in range;
// there but not readable (a folder, a pipe, a device, no permission); cut short; or with
// values out of the ranges the game relies on.
enum class tLecturaNivel : uint8_t { Falta, Buena, Ilegible, Corta, FueraDeRango };
struct tCargaNivel {
    tLecturaNivel lectura;
    std::string motivo;  // why it cannot be read, or which values were out of range
};
// Reads a level of the game into `nivel` and brings it into range (SanearNivel). A file that
// is missing or cannot be read leaves `nivel` as it was; a short one is zero-filled.
tCargaNivel CargarNivelDelJuego(const std::string& ruta, tNivel& nivel);

// Profiles: J::Jugadores from and to J::RutaGuardado + "Players.dat" (10 x 29 bytes).
// Loading clears the table first; a missing file is created empty (and a missing
// save folder made) and reads as ten free slots; a short file reads its missing
// records as cleared, and nothing past the table is read. Each record is read on its
// own and kept as stored; one the game cannot trust (a flag neither True nor False,
// control bytes in the name, a profile in use whose Id is not its slot) reads as a free
// slot, and saving writes its bytes back unchanged until a profile is created in that
// slot (J::RegistrosIlegibles).
// A save never writes over records the game has not read: a file that holds others than
// those the game last read or wrote there (J::JugadoresEnDisco; nothing when it could not
// read the file) has them taken into J::Jugadores first, each slot keeping the side that
// changed it, a file's profile where the game made its own moving to a free slot. With no
// free slot the game's profile is not saved, which a box says.
// Saving sets J::PerfilesGuardados; a failed save shows the engine's message box.
void CargarJugadores();
void GuardarJugadores();
// At least one slot of J::Jugadores holds a profile.
bool HayPerfilEnUso();
// J::JugadorActual remembered as the last player: its Id as [Player] LastPlayerId
// of Game.ini.
void RecordarJugadorActual();
// High scores: J::Puntuaciones from and to J::RutaGuardado + "HighScores.dat" (11 x 27 bytes),
// loaded like the profiles; a failed save shows the engine's message box. A file holding rows
// the game has not read gets the scores entered since added to them, and the table sorted
// again (J::FilaPuntuacionNueva follows the new score).
void CargarPuntuaciones();
void GuardarPuntuaciones();
// Sorts rows 0 to 10 by score, greatest first; among equal greatest scores the
// later row comes first (selection sort with greater-or-equal).
void OrdenarPuntuaciones();

// Byte sizes of the records on disk.
constexpr int32_t TAMANO_JUGADOR = 29;
constexpr int32_t TAMANO_PUNTUACION = 27;

// Overlays `bytes` at offset 0 of the file at `ruta`, keeping the bytes past them up to
// COLA_CONSERVADA of them (more is no record of the game's, and copying it at every save
// could take minutes), through a temporary file in the same folder that is synced and
// renamed over the old one; a missing folder is made. False when it could not be
// written, or when a file is there that cannot be read (the old file is then untouched);
// `motivo`, when given, then says why. Shows nothing: the savers above report.
constexpr uint64_t COLA_CONSERVADA = 64 * 1024;
bool EscribirFicheroSeguro(const std::string& ruta, std::span<const uint8_t> bytes,
                           plat::MotivoFallo* motivo = nullptr);

// The button routines every screen shares. ActualizarBotonesDe runs once per logic
// step over a screen's array: the mouse test of every button, then Down/Up move the
// highlight and Enter presses the highlighted button, then every usable button steps
// its animation through its prototype's frame ranges and plays the frame sounds
// (the hover sound once on entering frame 11, the click sound on entering 21).
// DibujarBotonesDe draws every usable button: its frame image at (X, Y) and,
// unless conTexto is false, its caption centred on it in the main font.
// A screen whose buttons use different prototypes passes a function from the
// button index to its prototype (and which captions to draw).
// ComprobarBotonesDe is the first half alone (mouse test and keyboard), for buttons
// without animation or sounds.
void ComprobarBotonesDe(std::span<clsBoton> botones);
using PrototipoDeBoton = std::function<tPrototipoBoton&(size_t indice)>;
void ActualizarBotonesDe(std::span<clsBoton> botones, tPrototipoBoton& prototipo);
void ActualizarBotonesDe(std::span<clsBoton> botones, const PrototipoDeBoton& prototipoDe);
void DibujarBotonesDe(std::span<clsBoton> botones, tPrototipoBoton& prototipo, bool conTexto = true);
void DibujarBotonesDe(std::span<clsBoton> botones, const PrototipoDeBoton& prototipoDe,
                      const std::function<bool(size_t indice)>& conTexto);

// ---- end of framework block -------------------------------------------------

// ---- drawing block: panels, music by name, display-mode test ----------------
}  // namespace XF
struct tImagen;
namespace XF {

// An ancho x alto panel with its top-left corner at (x, y), from the four corner
// quarters of the 500 x 400 pieces SFs::PiezasPanel (tipo of each quarter: top
// left, top right, bottom right, bottom left; color 0 to 2; luz 0 or 1). Both
// halves are ancho \ 2 and alto \ 2, so an odd size loses one pixel. Out-of-range
// piece numbers are clamped; sizes are limited to 1000 x 800.
void DibujarPanel(tImagen& destino, int32_t x, int32_t y, int32_t ancho, int32_t alto, int16_t tipoSI,
                  int16_t tipoSD, int16_t tipoID, int16_t tipoII, int16_t color, int32_t luz);
// The same with every quarter from the white piece SFs::Button_White.
void DibujarRecuadro(tImagen& destino, int32_t x, int32_t y, int32_t ancho, int32_t alto);
// Starts the file on channel slot `canal` unless it already is that slot's file
// (then the music keeps playing with its settings). The arguments are those of
// mKRBASS::Reproducir.
void ReproducirMusica(const std::string& nombre, int16_t tipo, int16_t canal, int16_t volumen, int16_t pan,
                      int16_t frecuencia, int16_t bucle);
// The display offers a mode of exactly that width, height and colour depth (the
// first 1,001 modes of its list are looked at).
Boolean ModoDeVideoDisponible(int32_t ancho, int32_t alto, int32_t bits);
// One element of the list chosen at random (Int(Rnd x n)); 0 for an empty list.
int16_t ElementoAleatorio(std::span<const int16_t> lista);
int16_t ElementoAleatorio(std::initializer_list<int16_t> lista);

// ---- end of drawing block ---------------------------------------------------

// ---- gameplay block: level preparation --------------------------------------
// Prepares one play of the level at (J::Episodio, J::Nivel): the working copy
// N::Nivel, the fairy queues of every wave, side and path (colours, white fairies,
// princesses and speeds drawn at random), empty on-screen slots, the play counters,
// the water need scaled by the difficulty, the speed of the first level and the
// level's background picture SFs::FondoNivel. Callers pass J::Episodio and J::Nivel;
// values out of range are clamped, and a level whose values break the game's limits
// (a missing file reads as all zero) is brought into range first.
void CargarNivelActual(int16_t& episodio, int16_t& nivel);
// ---- end of gameplay block --------------------------------------------------

}  // namespace XF
