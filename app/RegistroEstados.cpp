// The state table. To register a screen: include its header below and add its
// MODULO(code, module) line to the table, which is kept in ascending code order
// (a lookup is a binary search; the build checks the order).
#include "app/RegistroEstados.h"

#include <algorithm>

#include "engine/mKRSE.h"

// ---- State modules ----------------------------------------------------------
#include "screens/mEstIntroQuenorli.h"
#include "screens/mEstIntroKestoVarlun.h"
#include "screens/mEstMenuPrincipal.h"
#include "screens/mEstNuevoJuegoCargarJuego.h"
#include "screens/mEstDificultad.h"
#include "screens/mEstAyuda.h"
#include "screens/mEstSalir.h"
#include "screens/mEstCambioUsuarioNuevo.h"
#include "screens/mEstCambioUsuario.h"
#include "screens/mEstCambioUsuarioBorrar.h"
#include "screens/mEstCambioUsuarioAceptar.h"
#include "screens/mEstCambioUsuarioListaLlena.h"
#include "screens/mEstCreditos.h"
#include "screens/mEstPuntuacionesMaximas.h"
#include "screens/mEstOpciones.h"
#include "screens/mEstHablanos.h"
#include "screens/mEstInternetWeb.h"
#include "screens/mEstInternetTalk.h"
#include "screens/mEstDebug.h"
#include "gameplay/mEstRepiteNivel.h"
#include "gameplay/mEstJuegoPausado.h"
#include "gameplay/mEstMenuMini.h"
#include "gameplay/mEstJuegoGuardado.h"
#include "gameplay/mEstJugando.h"
#include "gameplay/mEstMapaProgreso.h"
#include "gameplay/mEstOrlipedia.h"
#include "gameplay/mEstFinalNivel.h"
#include "gameplay/mEstFinalJuego.h"
#include "framework/mEstCargandoDatos.h"
#include "framework/mEstCargandoDatosBasicos.h"
#include "editor/mEstEditor.h"

namespace RegistroEstados {

namespace {

// Builds one table entry from a code and a module: the stringized module name (so
// MODULO(EST_AYUDA, mEstAyuda) stores "mEstAyuda") and pointers to that module's Procesar and
// Dibujar; it is undefined right after the table so it does not reach other code.
#define MODULO(codigo, modulo) {codigo, #modulo, &modulo::Procesar, &modulo::Dibujar}

// Entries must go by the numeric value of their codes, since Buscar relies on it; the
// static_assert below fails the build if one is out of place.
constexpr tEstado kTabla[] = {
    MODULO(EST_INTRO_QUENORLI, mEstIntroQuenorli),
    MODULO(EST_INTRO_KESTOVARLUN, mEstIntroKestoVarlun),
    MODULO(EST_MENU_PRINCIPAL, mEstMenuPrincipal),
    MODULO(EST_CAMBIO_USUARIO, mEstCambioUsuario),
    MODULO(EST_NUEVO_JUEGO_CARGAR_JUEGO, mEstNuevoJuegoCargarJuego),
    MODULO(EST_DIFICULTAD, mEstDificultad),
    MODULO(EST_AYUDA, mEstAyuda),
    MODULO(EST_CREDITOS, mEstCreditos),
    MODULO(EST_SALIR, mEstSalir),
    MODULO(EST_PUNTUACIONES_MAXIMAS, mEstPuntuacionesMaximas),
    MODULO(EST_HABLANOS, mEstHablanos),
    MODULO(EST_OPCIONES, mEstOpciones),
    MODULO(EST_MAPA_PROGRESO, mEstMapaProgreso),
    MODULO(EST_ORLIPEDIA, mEstOrlipedia),
    MODULO(EST_INTERNET_WEB, mEstInternetWeb),
    MODULO(EST_INTERNET_TALK, mEstInternetTalk),
    MODULO(EST_JUGANDO, mEstJugando),
    MODULO(EST_FINAL_NIVEL, mEstFinalNivel),
    MODULO(EST_FINAL_JUEGO, mEstFinalJuego),
    MODULO(EST_REPITE_NIVEL, mEstRepiteNivel),
    MODULO(EST_CARGANDO_DATOS, mEstCargandoDatos),
    MODULO(EST_DEBUG, mEstDebug),
    MODULO(EST_EDITOR, mEstEditor),
    MODULO(EST_CAMBIO_USUARIO_NUEVO, mEstCambioUsuarioNuevo),
    MODULO(EST_CAMBIO_USUARIO_BORRAR, mEstCambioUsuarioBorrar),
    MODULO(EST_CAMBIO_USUARIO_ACEPTAR, mEstCambioUsuarioAceptar),
    MODULO(EST_JUEGO_PAUSADO, mEstJuegoPausado),
    MODULO(EST_MENU_MINI, mEstMenuMini),
    MODULO(EST_JUEGO_GUARDADO, mEstJuegoGuardado),
    MODULO(EST_CAMBIO_USUARIO_LISTA_LLENA, mEstCambioUsuarioListaLlena),
    MODULO(EST_CARGANDO_DATOS_BASICOS, mEstCargandoDatosBasicos),
};

#undef MODULO

// Entry count taken from the array itself (31 here), so adding a MODULO line needs no other
// change.
constexpr int32_t kNum = static_cast<int32_t>(sizeof(kTabla) / sizeof(kTabla[0]));

constexpr bool PorCodigo(const tEstado& a, const tEstado& b) { return a.Codigo < b.Codigo; }
// Checked at compile time; is_sorted with a strict "less than" still accepts two entries with the
// same code, and Buscar then returns the first of them.
static_assert(std::is_sorted(kTabla, kTabla + kNum, PorCodigo), "the state table must be in ascending code order");

}  // namespace

const tEstado* Buscar(int32_t codigo) {
    const tEstado* fin = kTabla + kNum;
    // Binary search for the first entry whose code is not below the one asked for, about five
    // comparisons for 31 entries.
    const tEstado* e =
        std::lower_bound(kTabla, fin, codigo, [](const tEstado& t, int32_t c) { return t.Codigo < c; });
    // When the code is absent, lower_bound lands on the next larger code or on the end, so both
    // checks are needed before returning the entry; otherwise nullptr.
    return e != fin && e->Codigo == codigo ? e : nullptr;
}

// The table has static storage, so this pointer stays valid for the whole run and covers
// NumEstados() entries.
const tEstado* Tabla() { return kTabla; }
int32_t NumEstados() { return kNum; }

}  // namespace RegistroEstados
