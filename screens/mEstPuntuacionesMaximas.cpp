/*
 * Shows the high-score table. Dibujar reads the first FILAS_MOSTRADAS rows of J::Puntuaciones and
 * highlights row J::FilaPuntuacionNueva unless it is -1. TextoFecha builds each row's date text.
 * Procesar hands the buttons to M::Paso, and button 0 clears the highlight index before going to
 * the main menu.
 */
#include "screens/mEstPuntuacionesMaximas.h"

#include <string>

#include "engine/mKRSE.h"
#include "framework/J.h"
#include "framework/SPs.h"
#include "framework/XF.h"
#include "framework/MarcoPantalla.h"

namespace mEstPuntuacionesMaximas {

namespace M = MarcoPantalla;

namespace {

// Only rows 0 to 9 of J::Puntuaciones are read; any further rows are never drawn.
constexpr int FILAS_MOSTRADAS = 10;

// Indexed by month minus 1, so Mes 12 picks kMeses[11].
const char* const kMeses[12] = {"January", "February", "March",     "April",   "May",      "June",
                                "July",    "August",   "September", "October", "November", "December"};

}  // namespace

std::string TextoFecha(const tPuntuacion& fila) {
    // A month outside 1 to 12 (a missing or damaged file) has no name: no date is shown.
    if (fila.Mes < 1 || fila.Mes > 12) return "";
    // Day and year are printed as plain numbers with no padding or range check; only the month is
    // validated.
    return std::string(kMeses[fila.Mes - 1]) + " " + std::to_string(fila.Dia) + ", " + std::to_string(fila.Anio);
}

void Procesar() {
    M::Paso(J::BotonesPuntuacionesMaximas, ActualizarBotones, [](int i) {
        if (i != 0) return;
        // -1 means no highlighted row. Clearing it before leaving keeps a later visit from
        // highlighting an old entry.
        J::FilaPuntuacionNueva = -1;
        M::IrA(EST_MENU_PRINCIPAL);
    });
}

void Dibujar() {
    M::Fondo();
    // i runs 0 to 10 inclusive: 11 squares per side, at y -20, 40 up to 580.
    for (int32_t i = 0; i <= 10; ++i) {
        M::Panel(-20, 60 * i - 20, 40, 40, 0, 1);
        M::Panel(780, 60 * i - 20, 40, 40, 0, 1);
    }
    M::Panel(275, 20, 250, 30, 2, 1);
    M::Texto("high scores", 400, 30, 0, -1);
    M::Panel(40, 70, 720, 400, 2, 1);
    M::Panel(60, 130, 680, 320, 0, 1);
    M::Panel(80, 90, 175, 30, 0, 0);
    M::Panel(295, 90, 210, 30, 0, 0);
    M::Panel(545, 90, 175, 30, 0, 0);
    M::Texto("Name", 167, 100, 0, -1);
    M::Texto("Date", 400, 100, 0, -1);
    M::Texto("diamonds", 633, 100, 0, -1);
    // The bar for row r sits at 140 + 30r, 10 pixels above that row's text line (150 + 30r). Row 3
    // gives a bar at 230 and text at 240.
    if (J::FilaPuntuacionNueva != -1) M::Panel(70, 140 + 30 * J::FilaPuntuacionNueva, 660, 30, 0, 0);
    for (int32_t r = 0; r < FILAS_MOSTRADAS; ++r) {
        const tPuntuacion& fila = J::Puntuaciones[r];
        const int32_t y = 150 + 30 * r;
        M::Texto(M::SinBlancos(fila.Nombre), 167, y, 0, -1);
        M::Texto(TextoFecha(fila), 400, y, 0, -1);
        M::Texto(std::to_string(fila.Puntos), 633, y, 0, -1);
    }
    M::Panel(300, 490, 200, 90, 2, 1);
    DibujarBotones();
    M::Etiqueta("EstPuntuacionesMaximas");
}

// Prototype 3 in both update and drawing.
void ActualizarBotones() { XF::ActualizarBotonesDe(J::BotonesPuntuacionesMaximas, SPs::Prototipos[3]); }

void DibujarBotones() { XF::DibujarBotonesDe(J::BotonesPuntuacionesMaximas, SPs::Prototipos[3]); }

void Reiniciar() {}

}  // namespace mEstPuntuacionesMaximas
