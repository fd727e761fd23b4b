/*
 * The main menu. Procesar gives M::Paso the buttons, their update routine and Accion. Accion turns
 * a button index into the next state, and opens help, options, the web notice and quit as shared
 * screens with this menu as their return. Dibujar draws the title, the panels and a greeting box
 * with the current profile's name, then the buttons. Only the profile button uses its own
 * prototype and is drawn without a caption.
 */
#include "screens/mEstMenuPrincipal.h"

#include "engine/mKRSE.h"
#include "framework/J.h"
#include "framework/SFs.h"
#include "framework/SPs.h"
#include "framework/XF.h"
#include "framework/MarcoPantalla.h"

namespace mEstMenuPrincipal {

namespace M = MarcoPantalla;

namespace {

// Button indices (index 1 exists hidden and disabled).
constexpr int JUGAR = 0, AYUDA = 2, OPCIONES = 3, PUNTUACIONES = 4, HABLANOS = 5, WEB = 6, CREDITOS = 7,
              SALIR = 8, PERFIL = 9;

void Accion(int i) {
    switch (i) {
        case JUGAR:
            // A saved game stands anywhere but at episode 0, level 0.
            if (J::JugadorActual.Episodio != 0 || J::JugadorActual.Nivel != 0) {
                M::IrA(EST_NUEVO_JUEGO_CARGAR_JUEGO);
            } else {
                J::Episodio = 0;
                J::Nivel = 0;
                J::Diamantes = 0;
                M::IrA(EST_DIFICULTAD);
            }
            break;
        case AYUDA: M::AbrirCompartida(EST_AYUDA, EST_MENU_PRINCIPAL); break;
        case OPCIONES: M::AbrirCompartida(EST_OPCIONES, EST_MENU_PRINCIPAL); break;
        case PUNTUACIONES: M::IrA(EST_PUNTUACIONES_MAXIMAS); break;
        case HABLANOS: M::IrA(EST_HABLANOS); break;
        case WEB: M::AbrirCompartida(EST_INTERNET_WEB, EST_MENU_PRINCIPAL); break;
        case CREDITOS: M::IrA(EST_CREDITOS); break;
        case SALIR: M::AbrirCompartida(EST_SALIR, EST_MENU_PRINCIPAL); break;
        case PERFIL: M::IrA(EST_CAMBIO_USUARIO); break;
        // Index 1, the hidden button, and any unknown index do nothing.
        default: break;
    }
}

// The profile button has a prototype of its own, whose images carry its text.
tPrototipoBoton& PrototipoDe(size_t i) { return i == PERFIL ? SPs::PrototipoPerfil : SPs::Prototipos[0]; }

}  // namespace

void Procesar() { M::Paso(J::BotonesMenuPrincipal, ActualizarBotones, Accion); }

void Dibujar() {
    M::Fondo();
    M::Imagen(SFs::MainTitle, 20, 20);
    M::Panel(380, 20, 400, 560, 0);
    M::Panel(430, -20, 300, 60, 2);
    M::Panel(430, 560, 300, 60, 2);
    M::Imagen(SFs::QuenorliGreeting, 0, 390);
    XF::DibujarRecuadro(mKRSE::BackBuffer, 175, 405, 230, 80);
    M::Imagen(SFs::Button_White[1], 190, 483);
    M::Texto("Welcome,", 290, 420, 0, -1);
    // M::SinBlancos is applied to the stored name before the "!" is appended. The new-profile
    // dialog fixes that name to 15 characters.
    M::Texto(M::SinBlancos(J::JugadorActual.Nombre) + "!", 290, 432, 0, -1);
    DibujarBotones();
    M::Etiqueta("EstMenuPrincipal");
}

void ActualizarBotones() { XF::ActualizarBotonesDe(J::BotonesMenuPrincipal, PrototipoDe); }

void DibujarBotones() {
    // The predicate turns off the caption only for the profile button.
    XF::DibujarBotonesDe(J::BotonesMenuPrincipal, PrototipoDe, [](size_t i) { return i != PERFIL; });
}

void Reiniciar() {}

}  // namespace mEstMenuPrincipal
