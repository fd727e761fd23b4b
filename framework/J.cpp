/*
 * Defines the storage of every J field with its start value, and brings them all back to those
 * values in Reiniciar. Each field is set in two places, its definition and the matching block of
 * Reiniciar, and the two must agree. A field added to a block of the header therefore needs both.
 * Most start values are zero, empty or value-initialised; the exceptions are -1 for "none"
 * markers, 1.0 for the speed factors, VERDADERO for two flags and 200 for each frame-rate sample.
 */
#include "framework/J.h"

namespace J {

// ---- framework block ----
std::string RutaImagenesJuego;
std::string RutaImagenesGUI;
std::string RutaGuardado;
std::string RutaNiveles;
std::string RutaSonidosJuego;
std::string RutaSonidosGUI;
std::string RutaMusicaJuego;
std::string RutaMusicaGUI;
std::string NombreJuego;
std::string VersionJuego;
// The palette arrays have no initialiser, so static storage starts every component at 0.
std::array<tColor, 7> ColorHada;
std::array<tColor, 7> ColorHadaClaro;
std::array<tColor, 7> ColorHadaOscuro;
std::array<tColor, 12> ColorGUI;
Boolean MostrarDepuracion = FALSO;
Boolean EfectosActivos = VERDADERO;
// No initialiser here: the 25 samples get 200 from Arranque below, the same value Reiniciar uses.
std::array<int16_t, 25> HistorialFPS;
int32_t EstadoRetorno = 0;
std::array<tJugador, 10> Jugadores;
tJugador JugadorActual;
std::array<std::vector<uint8_t>, 10> RegistrosIlegibles;
Boolean PerfilesGuardados = VERDADERO;
std::vector<uint8_t> JugadoresEnDisco, PuntuacionesEnDisco;
std::array<tPuntuacion, 11> Puntuaciones;
// -1 marks no new row, since 0 would name the top row.
int16_t FilaPuntuacionNueva = -1;
std::array<std::array<std::array<float, 5>, 15>, 2> PosicionesMapa;

std::array<clsBoton, 1> BotonesIntroQuenorli;
std::array<clsBoton, 1> BotonesIntroKestoVarlun;
std::array<clsBoton, 10> BotonesMenuPrincipal;
std::array<clsBoton, 4> BotonesCambioUsuario;
std::array<clsBoton, 2> BotonesNuevoJuegoCargarJuego;
std::array<clsBoton, 3> BotonesDificultad;
std::array<clsBoton, 1> BotonesAyuda;
std::array<clsBoton, 2> BotonesCreditos;
std::array<clsBoton, 2> BotonesSalir;
std::array<clsBoton, 1> BotonesPuntuacionesMaximas;
std::array<clsBoton, 2> BotonesHablanos;
std::array<clsBoton, 5> BotonesOpciones;
std::array<clsBoton, 1> BotonesMapaProgreso;
std::array<clsBoton, 1> BotonesOrlipedia;
std::array<clsBoton, 2> BotonesInternetWeb;
std::array<clsBoton, 2> BotonesInternetTalk;
std::array<clsBoton, 2> BotonesJugando;
std::array<clsBoton, 2> BotonesFinalNivel;
std::array<clsBoton, 2> BotonesFinalJuego;
std::array<clsBoton, 2> BotonesRepiteNivel;
std::array<clsBoton, 1> BotonesCargandoDatos;
std::array<clsBoton, 3> BotonesDebug;
std::array<clsBoton, 1> BotonesEditor;
std::array<clsBoton, 2> BotonesCambioUsuarioNuevo;
std::array<clsBoton, 2> BotonesCambioUsuarioBorrar;
std::array<clsBoton, 1> BotonesCambioUsuarioAceptar;
std::array<clsBoton, 1> BotonesJuegoPausado;
std::array<clsBoton, 4> BotonesMenuMini;
std::array<clsBoton, 1> BotonesJuegoGuardado;
std::array<clsBoton, 1> BotonesCambioUsuarioListaLlena;
// Static storage starts every handle at 0, the no-buffer value.
std::array<tBufferSonido, 50> Sonidos;
tBufferSonido SonidoBonusOut = 0, SonidoBonusGot = 0, SonidoObjetivo = 0;

// ---- gameplay block ----
int16_t Episodio = 0;
int16_t Nivel = 0;
int16_t Dificultad = 0;
int32_t Diamantes = 0;
int16_t AguaConseguida = 0;
int16_t OlaActual = 0;
int32_t TiempoMensajeBonus = -1;

// 10 waves × 2 sides × 4 paths × 200 entries is 16,000 fairies, each inactive through the empty
// initialiser.
std::array<std::array<std::array<std::array<tHada, 200>, 4>, 2>, 10> HadasEnCola{};
std::array<std::array<std::array<tHada, 5>, 4>, 2> Hadas{};
std::array<std::array<std::array<int16_t, 4>, 2>, 10> SiguienteHada{};
Boolean ObjetivoCumplido = FALSO;
Boolean MuestraPareja = FALSO;
int16_t ParejasIncorrectas = 0;
int32_t DiamantesMostrados = 0;
int32_t DiamantesInicioNivel = 0;
int16_t AguaPosible = 0;
float FactorTurbo = 1.0f;
float FactorVelocidad = 1.0f;
float FactorLento = 1.0f;
float FactorVelocidadNivel = 1.0f;
Boolean MensajeBonusActivo = FALSO;
int16_t TipoMensajeBonus = 0;
int32_t TiempoLento = -1;
int16_t TiempoEstrella = -1;
int16_t EstrellaBonus = 0;
int16_t EstrellaTipoBonus = 0;
int16_t ParejasHechas = 0;
int16_t ParejasHechasOla = 0;
Boolean TurboActivo = FALSO;
float AcumuladorTurbo = 0.0f;
int16_t EpisodioTerminado = 0;
int16_t NivelTerminado = 0;
std::array<tParticula, 20> Particulas{};
float FaseMarcaMapa = 0.0f;
int32_t EstadoFinNivel = 0;

// ---- screens block ----
std::string NombreTecleado;
Boolean CampoNombreActivo = FALSO;
// Spelled out because an empty initialiser would give 0, a valid slot; -1 in element 0 means no
// profile is listed.
std::array<int16_t, 10> OrdenJugadores = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
int16_t FilaSeleccionada = -1;

namespace {
// Start values that need more than an initialiser; run once at program start.
struct Arranque {
    // Runs during static initialisation, before main; std::array has no fill initialiser short of
    // writing out 25 values.
    Arranque() { HistorialFPS.fill(200); }
} arranque;
}  // namespace

// Each assignment repeats the start value given at the definition above, so a run after Reiniciar
// starts as the first did.
void Reiniciar() {
    // ---- framework block ----
    RutaImagenesJuego.clear();
    RutaImagenesGUI.clear();
    RutaGuardado.clear();
    RutaNiveles.clear();
    RutaSonidosJuego.clear();
    RutaSonidosGUI.clear();
    RutaMusicaJuego.clear();
    RutaMusicaGUI.clear();
    NombreJuego.clear();
    VersionJuego.clear();
    ColorHada = {};
    ColorHadaClaro = {};
    ColorHadaOscuro = {};
    ColorGUI = {};
    MostrarDepuracion = FALSO;
    EfectosActivos = VERDADERO;
    // Must match Arranque's 200.
    HistorialFPS.fill(200);
    EstadoRetorno = 0;
    // Assigning {} value-initialises each element, so a tJugador or tPuntuacion goes back to its
    // member defaults, such as a name of 15 NUL bytes.
    Jugadores = {};
    JugadorActual = tJugador{};
    RegistrosIlegibles = {};
    PerfilesGuardados = VERDADERO;
    JugadoresEnDisco.clear();
    PuntuacionesEnDisco.clear();
    Puntuaciones = {};
    FilaPuntuacionNueva = -1;
    PosicionesMapa = {};
    // Each button array is replaced by default-constructed buttons.
    BotonesIntroQuenorli = {};
    BotonesIntroKestoVarlun = {};
    BotonesMenuPrincipal = {};
    BotonesCambioUsuario = {};
    BotonesNuevoJuegoCargarJuego = {};
    BotonesDificultad = {};
    BotonesAyuda = {};
    BotonesCreditos = {};
    BotonesSalir = {};
    BotonesPuntuacionesMaximas = {};
    BotonesHablanos = {};
    BotonesOpciones = {};
    BotonesMapaProgreso = {};
    BotonesOrlipedia = {};
    BotonesInternetWeb = {};
    BotonesInternetTalk = {};
    BotonesJugando = {};
    BotonesFinalNivel = {};
    BotonesFinalJuego = {};
    BotonesRepiteNivel = {};
    BotonesCargandoDatos = {};
    BotonesDebug = {};
    BotonesEditor = {};
    BotonesCambioUsuarioNuevo = {};
    BotonesCambioUsuarioBorrar = {};
    BotonesCambioUsuarioAceptar = {};
    BotonesJuegoPausado = {};
    BotonesMenuMini = {};
    BotonesJuegoGuardado = {};
    BotonesCambioUsuarioListaLlena = {};
    Sonidos = {};
    SonidoBonusOut = SonidoBonusGot = SonidoObjetivo = 0;

    // ---- gameplay block ----
    Episodio = 0;
    Nivel = 0;
    Dificultad = 0;
    Diamantes = 0;
    AguaConseguida = 0;
    OlaActual = 0;
    // Idle markers return to -1 here and for TiempoLento and TiempoEstrella, as at their
    // definitions.
    TiempoMensajeBonus = -1;
    HadasEnCola = {};
    Hadas = {};
    SiguienteHada = {};
    ObjetivoCumplido = FALSO;
    MuestraPareja = FALSO;
    ParejasIncorrectas = 0;
    DiamantesMostrados = 0;
    DiamantesInicioNivel = 0;
    AguaPosible = 0;
    // The four speed factors return to 1.0, not 0.
    FactorTurbo = 1.0f;
    FactorVelocidad = 1.0f;
    FactorLento = 1.0f;
    FactorVelocidadNivel = 1.0f;
    MensajeBonusActivo = FALSO;
    TipoMensajeBonus = 0;
    TiempoLento = -1;
    TiempoEstrella = -1;
    EstrellaBonus = 0;
    EstrellaTipoBonus = 0;
    ParejasHechas = 0;
    ParejasHechasOla = 0;
    TurboActivo = FALSO;
    AcumuladorTurbo = 0.0f;
    EpisodioTerminado = 0;
    NivelTerminado = 0;
    Particulas = {};
    FaseMarcaMapa = 0.0f;
    EstadoFinNivel = 0;

    // ---- screens block ----
    NombreTecleado.clear();
    CampoNombreActivo = FALSO;
    // fill(-1) rather than {}, because {} would put slot 0 in every element.
    OrdenJugadores.fill(-1);
    FilaSeleccionada = -1;

    // ---- editor block ----
}

}  // namespace J
