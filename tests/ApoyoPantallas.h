// Shared by the screen tests: a clean game whose screens can be driven one logic step
// at a time, with the mouse and keys injected the way the render window's handlers
// set them, and small readers of the files the screens write.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/frmKRSEWindow.h"
#include "engine/mKRUT.h"
#include "framework/XF.h"
#include "framework/clsBoton.h"
#include "platform/Files.h"
#include "screens/mEstAyuda.h"
#include "screens/mEstIntroKestoVarlun.h"
#include "screens/mEstIntroQuenorli.h"
#include "tests/Bytes.h"
#include "tests/Limpio.h"

namespace apoyo {

// Every module back to its start values, the headless host installed, the engine
// started with its render window open and active, the game's hooks installed.
inline void ReiniciarTodo() {
    limpio::Juego();
    mEstIntroQuenorli::Reiniciar();
    mEstIntroKestoVarlun::Reiniciar();
    mEstAyuda::Reiniciar();
    fakes::Pantalla().MostrarVentanaRender(false);
    mKRSE::InicializarEngine();
    mKRUS::InstalarGanchos();
    mKRIN::InicializarEntrada();
    mKRSE::PrepararBucle();
    // The render window's typed-character handler edits the game's name field.
    frmKRSEWindow::CampoNombreActivo = &J::CampoNombreActivo;
    frmKRSEWindow::NombreTecleado = &J::NombreTecleado;
}

// A clean game with no data files: the folders set, every screen's buttons placed
// and the button prototypes built (the intro prototype borrows the frame tables of
// the 120 x 30 one, since its pictures are files). The save folder exists and is empty.
inline void Preparar() {
    ReiniciarTodo();
    mEstCargandoDatosBasicos::InicializarRutas();
    mEstCargandoDatosBasicos::InicializarBotones();
    SPs::CrearPrototiposBotones();
    SPs::CrearPrototipoBotonPerfil();
    SPs::PrototipoIntro = SPs::Prototipos[3];
    plat::CrearCarpeta(J::RutaGuardado);
}

// One logic step, then one drawing pass (the screens' Dibujar must hold up too).
inline void Paso(int n = 1) {
    for (int i = 0; i < n; ++i) {
        mKRSE::PasoLogico();
        mKRIM::DibujarFrame();
    }
}

// Makes `estado` current with its first step still to come.
inline void Entrar(int32_t estado) {
    mKRSE::CambiarEstado(estado, 0);
    Paso();
}

// Steps until `estado` is current (at most `limite` steps); false when it never came.
inline bool PasosHasta(int32_t estado, int limite = 2000) {
    for (int i = 0; i < limite && mKRSE::EstadoActual != estado; ++i) Paso();
    return mKRSE::EstadoActual == estado;
}

// The pointer in playfield pixels, as the next input update reads it.
inline void Puntero(int32_t x, int32_t y) { mKRIN::PonerRaton(x, y, VERDADERO); }

// The left button as the render window's mouse handlers leave it.
inline void BotonAbajo() { mKRSE::Raton[1] = 1; }
inline void BotonArriba() {
    if (mKRSE::Raton[1] == 1) mKRSE::Raton[1] = 2;
}

// A click at (x, y): the button down for one step, then released; the pointer leaves.
inline void ClicEn(int32_t x, int32_t y) {
    Puntero(x, y);
    BotonAbajo();
    Paso();
    BotonArriba();
    Paso();
    Puntero(0, 0);
}

// The button held down at (x, y) for a number of steps.
inline void Sostener(int32_t x, int32_t y, int pasos = 1) {
    Puntero(x, y);
    BotonAbajo();
    Paso(pasos);
}

// Presses a button with the mouse over its centre.
inline void Clic(const clsBoton& b) { ClicEn(b.X, b.Y); }

// A key held down for one step (as the key handlers set it), then up.
inline void Tecla(int codigo) {
    mKRSE::Teclas[codigo] = 1;
    Paso();
    mKRSE::Teclas[codigo] = 2;
}

// Characters typed into the render window, one key-press event each.
inline void Teclear(int32_t codigo) { frmKRSEWindow::Form_KeyPress(codigo); }
inline void Teclear(const std::string& texto) {
    for (unsigned char c : texto) Teclear(static_cast<int32_t>(c));
}

// A clicked button acts at once and the change comes 20 steps later: the target screen.
inline int32_t DestinoDe(const clsBoton& b) {
    Clic(b);
    return mKRSE::EstadoFuturo;
}

// For each {return state, target}: `boton` pressed on `estado` entered with that return
// state. {return state, target, return state after} as they came, and as they should be
// (the return state left as it was).
using Destinos = std::vector<std::array<int32_t, 3>>;
inline std::pair<Destinos, Destinos> DestinosSegunRetorno(int32_t estado, const clsBoton& boton,
                                                          std::initializer_list<std::pair<int32_t, int32_t>> casos) {
    std::pair<Destinos, Destinos> r;
    for (const auto& [retorno, destino] : casos) {
        J::EstadoRetorno = retorno;
        Entrar(estado);
        r.first.push_back({retorno, DestinoDe(boton), J::EstadoRetorno});
        r.second.push_back({retorno, destino, retorno});
    }
    return r;
}

// A profile in slot s.
inline void PonerPerfil(int s, const std::string& nombre, int16_t episodio = 0, int16_t nivel = 0,
                        int32_t diamantes = 0, int16_t dificultad = 0) {
    tJugador& j = J::Jugadores[s];
    j.Id = static_cast<int16_t>(s);
    j.EnUso = VERDADERO;
    j.Nombre = vb::Fijo(nombre, 15);
    j.Episodio = episodio;
    j.Nivel = nivel;
    j.Diamantes = diamantes;
    j.Dificultad = dificultad;
    J::JugadorActual = j;
}

// The profile table as Players.dat holds it, read back with the game's own reader
// (the table in memory is left as it was).
inline std::array<tJugador, 10> PerfilesEnDisco() {
    const auto enMemoria = J::Jugadores;
    XF::CargarJugadores();
    const auto enDisco = J::Jugadores;
    J::Jugadores = enMemoria;
    return enDisco;
}

inline std::vector<uint8_t> LeerFichero(const std::string& ruta) { return bytes::Leer(ruta); }

constexpr auto& Entero16 = bytes::I16;
constexpr auto& Entero32 = bytes::I32;

// One profile record of Players.dat as the file holds it.
struct tRegistro {
    int16_t Id, EnUso;
    std::string Nombre;
    int16_t Dificultad, Episodio, Nivel;
    int32_t Diamantes;
};
inline tRegistro RegistroDe(const std::vector<uint8_t>& b, int s) {
    const size_t o = 29 * static_cast<size_t>(s);
    return {Entero16(b, o),      Entero16(b, o + 2),  std::string(b.begin() + o + 4, b.begin() + o + 19),
            Entero16(b, o + 19), Entero16(b, o + 21), Entero16(b, o + 23), Entero32(b, o + 25)};
}

inline std::string FicheroJugadores() { return J::RutaGuardado + "Players.dat"; }
inline std::string FicheroAjustes() { return J::RutaGuardado + "Game.ini"; }

}  // namespace apoyo
