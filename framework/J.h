// The game record: folders, palette, profiles, high scores, every screen's buttons,
// the game's sounds and map dots, and the game position shared by play, the map, the
// end screens and the menus. Everything lives for the whole run.
//
// Each subsystem keeps its own fields inside its marked block below.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/mKRSO.h"
#include "framework/clsBoton.h"
#include "platform/Basico.h"

// A colour of the palette, components 0 to 255.
struct tColor {
    int16_t R = 0;
    int16_t G = 0;
    int16_t B = 0;
};

// A player profile (29 bytes in Players.dat).
struct tJugador {
    int16_t Id = 0;          // slot number 0 to 9
    Boolean EnUso = FALSO;   // the slot holds a profile
    std::string Nombre = std::string(15, '\0');  // exactly 15 bytes, blank-padded when assigned
    int16_t Dificultad = 0;  // of the saved game, 0 to 2
    int16_t Episodio = 0;    // 0 to 14; episode = level = 0 means no saved game
    int16_t Nivel = 0;       // 0 to 4
    int32_t Diamantes = 0;   // score of the saved game
};

// A high-score row (27 bytes in HighScores.dat).
struct tPuntuacion {
    int16_t Posicion = 0;    // row number 0 to 10; 10 marks a row just entered
    std::string Nombre = std::string(15, '\0');
    int32_t Puntos = 0;
    int16_t Anio = 0;
    int16_t Mes = 0;
    int16_t Dia = 0;
};

// ---- gameplay types ---------------------------------------------------------
// A fairy: in a queue of a wave or in one of the on-screen slots.
struct tHada {
    Boolean Activa = FALSO;  // -1: the entry holds a fairy / the slot is in use
    float X = 0.0f;          // screen x; side 0 starts at -100, side 1 at 899
    float Y = 0.0f;          // screen y, from the path
    float Velocidad = 0.0f;  // pixels per step; positive on side 0, negative on side 1
    int16_t Color = 0;       // 0 to NumColorMax; -1 white (matches every colour)
    int16_t Princesa = 0;    // 1 princess (counts double), 0 normal
    RECT Caja{};             // hit box relative to (X, Y)
    Boolean Resaltada = FALSO;  // the pointer is over her in this step
    int16_t Cara = 0;        // front fairy's face: 0 neutral, 1 happy, -1 sad
    int16_t Estado = 0;      // -1 walking and clickable; 50 down to 0 after her pair met
};

// One record of the end screens' star animation: two flying stars.
struct tParticula {
    int16_t Imagen = 0;  // colour 0..6 of the first star
    float X = 0.0f;
    float Y = 0.0f;
    float Velocidad = 0.0f;  // pixels per step
    float Angulo = 0.0f;     // degrees; 0 moves right, 90 moves up the screen
    int16_t Imagen2 = 0;
    float X2 = 0.0f;
    float Y2 = 0.0f;
    float Velocidad2 = 0.0f;
    float Angulo2 = 0.0f;
};
// ---- end of gameplay types --------------------------------------------------

namespace J {

// ---- framework block --------------------------------------------------------
// Data folders: the program's folder followed by a fixed sub-folder, ending in '/'.
extern std::string RutaImagenesJuego;  // Data/Image/Game/
extern std::string RutaImagenesGUI;    // Data/Image/GUI/
extern std::string RutaGuardado;       // Data/Save/
extern std::string RutaNiveles;        // Data/Levels/
extern std::string RutaSonidosJuego;   // Data/Sound/Game/
extern std::string RutaSonidosGUI;     // Data/Sound/GUI/
extern std::string RutaMusicaJuego;    // Data/Music/Game/
extern std::string RutaMusicaGUI;      // Data/Music/GUI/

extern std::string NombreJuego;   // [Game] Name of Game.ini
extern std::string VersionJuego;  // [Game] Version of Game.ini

// The palette: fairy colours in the order Red, Orange, Yellow, Green, Blue, Indigo,
// Violet (normal, light and dark shade), and four shades each of blue, green, orange.
extern std::array<tColor, 7> ColorHada;
extern std::array<tColor, 7> ColorHadaClaro;
extern std::array<tColor, 7> ColorHadaOscuro;
extern std::array<tColor, 12> ColorGUI;

extern Boolean MostrarDepuracion;           // debug overlay and the screens' debug texts
extern Boolean EfectosActivos;              // visual effects (the frame-rate watchdog clears it)
extern std::array<int16_t, 25> HistorialFPS;  // frame-rate samples of the watchdog
extern int32_t EstadoRetorno;               // state a shared screen returns to

extern std::array<tJugador, 10> Jugadores;     // the profile table, index = slot
extern tJugador JugadorActual;                 // working copy of the profile in use
// The 29 bytes of each Players.dat record the game could not trust when it loaded
// them (empty for a record read as it lay). Such a slot shows free, and the save
// writes these bytes back unchanged until a profile is created in it.
extern std::array<std::vector<uint8_t>, 10> RegistrosIlegibles;
extern Boolean PerfilesGuardados;              // the last write of Players.dat succeeded
// The records of Players.dat and HighScores.dat as the game last read or wrote them (the
// cleared tables' zeros where it could read nothing; empty until then, which means the same).
// A save that finds other records in the file takes them in rather than writing over them.
extern std::vector<uint8_t> JugadoresEnDisco, PuntuacionesEnDisco;
extern std::array<tPuntuacion, 11> Puntuaciones;  // rows 0-9 shown, row 10 takes a new score
extern int16_t FilaPuntuacionNueva;            // row of the score just entered, -1 none

// Map dots: [0 = x, 1 = y][episode 0..14][level 0..4], playfield pixels.
extern std::array<std::array<std::array<float, 5>, 15>, 2> PosicionesMapa;

// Every screen's buttons, created once at start-up loading (mEstCargandoDatosBasicos::
// InicializarBotones). The main menu's index 1 exists hidden and disabled.
extern std::array<clsBoton, 1> BotonesIntroQuenorli;
extern std::array<clsBoton, 1> BotonesIntroKestoVarlun;
extern std::array<clsBoton, 10> BotonesMenuPrincipal;
extern std::array<clsBoton, 4> BotonesCambioUsuario;
extern std::array<clsBoton, 2> BotonesNuevoJuegoCargarJuego;
extern std::array<clsBoton, 3> BotonesDificultad;
extern std::array<clsBoton, 1> BotonesAyuda;
extern std::array<clsBoton, 2> BotonesCreditos;
extern std::array<clsBoton, 2> BotonesSalir;
extern std::array<clsBoton, 1> BotonesPuntuacionesMaximas;
extern std::array<clsBoton, 2> BotonesHablanos;
extern std::array<clsBoton, 5> BotonesOpciones;
extern std::array<clsBoton, 1> BotonesMapaProgreso;
extern std::array<clsBoton, 1> BotonesOrlipedia;
extern std::array<clsBoton, 2> BotonesInternetWeb;
extern std::array<clsBoton, 2> BotonesInternetTalk;
extern std::array<clsBoton, 2> BotonesJugando;
extern std::array<clsBoton, 2> BotonesFinalNivel;
extern std::array<clsBoton, 2> BotonesFinalJuego;
extern std::array<clsBoton, 2> BotonesRepiteNivel;
extern std::array<clsBoton, 1> BotonesCargandoDatos;
extern std::array<clsBoton, 3> BotonesDebug;
extern std::array<clsBoton, 1> BotonesEditor;
extern std::array<clsBoton, 2> BotonesCambioUsuarioNuevo;
extern std::array<clsBoton, 2> BotonesCambioUsuarioBorrar;
extern std::array<clsBoton, 1> BotonesCambioUsuarioAceptar;
extern std::array<clsBoton, 1> BotonesJuegoPausado;
extern std::array<clsBoton, 4> BotonesMenuMini;
extern std::array<clsBoton, 1> BotonesJuegoGuardado;
extern std::array<clsBoton, 1> BotonesCambioUsuarioListaLlena;

// The sounds of play: 0 recolouring, 1 refused click, 10-29 matches, 30-49 mismatches.
extern std::array<tBufferSonido, 50> Sonidos;
extern tBufferSonido SonidoBonusOut, SonidoBonusGot, SonidoObjetivo;
// ---- end of framework block -------------------------------------------------

// ---- gameplay block ---------------------------------------------------------
// The game position and score, shared by play, the map, the end screens and the menus.
extern int16_t Episodio;         // 0 to 14
extern int16_t Nivel;            // 0 to 4
extern int16_t Dificultad;       // 0 Casual, 1 Normal, 2 Expert
extern int32_t Diamantes;        // the score of the game in progress
extern int16_t AguaConseguida;   // magic water gathered in the level
extern int16_t OlaActual;        // current wave of the level
extern int32_t TiempoMensajeBonus;  // steps left of the bonus banner, -1 idle

// The fairies: queues of every wave, side and path, and the 40 on-screen slots.
extern std::array<std::array<std::array<std::array<tHada, 200>, 4>, 2>, 10> HadasEnCola;  // [wave][side][path][entry]
extern std::array<std::array<std::array<tHada, 5>, 4>, 2> Hadas;                         // [side][path][slot]
extern std::array<std::array<std::array<int16_t, 4>, 2>, 10> SiguienteHada;              // [wave][side][path]

// Play counters (the level preparation sets them, play changes them).
extern Boolean ObjetivoCumplido;      // the goal sound has played in this level
extern Boolean MuestraPareja;         // highlight the partner of the hovered fairy
extern int16_t ParejasIncorrectas;    // mismatched pairs in the level
extern int32_t DiamantesMostrados;    // the score shown, rolling towards Diamantes
extern int32_t DiamantesInicioNivel;  // the score given back when the level is repeated
extern int16_t AguaPosible;           // water still obtainable
extern float FactorTurbo;             // speed-mode factor
extern float FactorVelocidad;         // general speed factor
extern float FactorLento;             // slow-down factor
extern float FactorVelocidadNivel;    // speed factor of the level
extern Boolean MensajeBonusActivo;    // the bonus banner is running
extern int16_t TipoMensajeBonus;      // bonus type the banner shows
extern int32_t TiempoLento;           // steps left of the slow-down, -1 idle
extern int16_t TiempoEstrella;        // clock of the bonus star, -1 none
extern int16_t EstrellaBonus;         // bonus slot 0-4 of the current star
extern int16_t EstrellaTipoBonus;     // bonus type of the current star
extern int16_t ParejasHechas;         // pairs met in the level
extern int16_t ParejasHechasOla;      // pairs met in the current wave
extern Boolean TurboActivo;           // speed mode is on in this step
extern float AcumuladorTurbo;         // speed-mode reward accumulator (never reset)
extern int16_t EpisodioTerminado;     // the level just ended, for the end screens
extern int16_t NivelTerminado;

// The star animation of the end screens: 20 records of two stars each.
extern std::array<tParticula, 20> Particulas;
// Phase 0..20 of the progress map's marker animation (kept between visits).
extern float FaseMarcaMapa;
// The end screen a passed level has asked for in this play of it (0 none). The level
// position moves on once per play: resuming during the countdown asks for the same
// screen again. A lost level leaves it at 0 and is judged afresh when play resumes.
extern int32_t EstadoFinNivel;
// ---- end of gameplay block --------------------------------------------------

// ---- screens block ----------------------------------------------------------
// The new-profile dialog's name field: the name typed so far (cut to 15 characters
// at every step and drawing) and whether the field has the keyboard focus; the
// render window's key-press handler edits the name only while it has.
extern std::string NombreTecleado;
extern Boolean CampoNombreActivo;
// The profile list as last drawn: element n holds the slot of the n-th profile in
// use (slots in ascending order), -1 after the last one; and its selected row, -1
// for none. The delete confirmation deletes the slot of the selected row.
extern std::array<int16_t, 10> OrdenJugadores;
extern int16_t FilaSeleccionada;
// The web pages the two web-page notices open, the site's address the game-finished
// screen names, the caption of the credits' web button (an invitation naming the
// site, short enough for the button's 260 pixels) and the composer the credits
// thank. Placeholders: the game ships with no real address.
inline constexpr const char* PAGINA_INICIO = "https://www.fennowick.invalid/";
inline constexpr const char* PAGINA_OPINION = "https://www.fennowick.invalid/feedback/";
inline constexpr const char* SITIO_WEB = "www.fennowick.invalid";
inline constexpr const char* INVITACION_WEB = "Visit Fennowick Site";
inline constexpr const char* AUTOR_MUSICA = "Tobias Wrenfield";
// ---- end of screens block ---------------------------------------------------

// ---- editor block -----------------------------------------------------------
// ---- end of editor block ----------------------------------------------------

// Every field back to its start value.
void Reiniciar();

}  // namespace J
