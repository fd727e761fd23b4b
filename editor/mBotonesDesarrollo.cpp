#include "editor/mBotonesDesarrollo.h"

#include <algorithm>
#include <cstdio>
#include <locale>
#include <stdexcept>
#include <optional>

#include "editor/frmMenuDelEditor.h"
#include "editor/mNumerosEditor.h"
#include "engine/frmKRSEWindow.h"
#include "engine/mKRSE.h"
#include "engine/mKRUT.h"
#include "framework/J.h"
#include "framework/N.h"
#include "framework/XV.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/Plataforma.h"
#include "platform/Texto.h"

using mEditor::Aviso;
using mEditor::Pregunta;

namespace mBotonesDesarrollo {

namespace {

std::optional<std::string> Entrada(const std::string& prompt, const std::string& defecto) {
    auto* d = plat::S().dialogos;
    if (!d) return defecto;
    return d->InputBox(prompt, "", defecto);
}

// One answer of "ir a nivel" as a whole number brought into its range; empty when
// the box was cancelled or the answer is not a number.
std::optional<int16_t> Numero(const std::optional<std::string>& respuesta, int16_t minimo, int16_t maximo) {
    if (!respuesta) return std::nullopt;
    auto n = mNumerosEditor::LeerDecimal(*respuesta);
    if (!n) return std::nullopt;
    double v = std::clamp(*n, static_cast<double>(minimo), static_cast<double>(maximo));
    return static_cast<int16_t>(vb::CInt(v));
}

void BorrarEstadisticas() {
    XV::AguaPosibleTotal = 0;
    XV::ParejasIncorrectas = 0;
    XV::Segundos = 0;
    XV::PuntosHadas = 0;
    XV::PuntosBonus = 0;
    XV::PuntosTurbo = 0;
}

std::string Dos(int32_t v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", v);
    return buf;
}

}  // namespace

// ---- "Editor" ----

void Command1_Click() {
    for (auto& lado : J::Hadas)
        for (auto& camino : lado)
            for (tHada& h : camino) h.Activa = FALSO;
    mKRSE::CambiarEstado(EST_EDITOR, 0);
    frmMenuDelEditor.Mostrar();
}

// ---- "MuestraPareja" ----

void Command2_Click() { J::MuestraPareja = static_cast<Boolean>(~J::MuestraPareja); }

// ---- "ir a nivel" ----
// Every answer is asked first: a cancelled box or an answer that is not a number
// ends the jump with nothing changed; a number outside the range its prompt names
// is brought to the nearest end of it, so the map always finds its level.

void Command3_Click() {
    auto episodio = Numero(Entrada("episodio 0-14", "0"), 0, 14);
    if (!episodio) return Aviso("El episodio debe ser un n\xFAmero (0-14): no se cambia de nivel.");
    auto nivel = Numero(Entrada("nivel 0-4", "0"), 0, 4);
    if (!nivel) return Aviso("El nivel debe ser un n\xFAmero (0-4): no se cambia de nivel.");
    auto dificultad = Numero(Entrada("dificultad 0-2", "2"), 0, 2);
    if (!dificultad) return Aviso("La dificultad debe ser un n\xFAmero (0-2): no se cambia de nivel.");
    BorrarEstadisticas();
    J::Episodio = *episodio;
    J::Nivel = *nivel;
    J::Diamantes = 0;
    J::Dificultad = *dificultad;
    mKRSE::CambiarEstado(EST_MAPA_PROGRESO, 20);
}

// ---- "Simula Fin Nivel" ----

// The question has only Yes and No: its box cannot be closed without choosing.
void Command4_Click() {
    auto* d = plat::S().dialogos;
    const bool pasa = d && d->MsgBox("\xBFPasa nivel (Y) o Repite (N)?", plat::BotonesMensaje::SiNoObligatorio) ==
                               plat::RespuestaMensaje::Si;
    J::EpisodioTerminado = J::Episodio;
    J::NivelTerminado = J::Nivel;
    if (pasa) {
        J::Nivel = static_cast<int16_t>(J::Nivel + 1);
        if (J::Nivel > 4) {
            J::Nivel = 0;
            J::Episodio = static_cast<int16_t>(J::Episodio + 1);
        }
        mKRSE::CambiarEstado(J::Episodio <= 14 ? EST_FINAL_NIVEL : EST_FINAL_JUEGO, 0);
    } else {
        J::OlaActual = 0;
        J::Diamantes = J::DiamantesInicioNivel;
        mKRSE::CambiarEstado(EST_REPITE_NIVEL, 0);
    }
}

// ---- "LogNivelesDiseño": the design log ----

std::string RutaLog() { return plat::CarpetaPrograma() + "LogNivelesDise\xF1o.ini"; }

char SeparadorDecimal() {
    try {
        const std::locale usuario("");
        return std::use_facet<std::numpunct<char>>(usuario).decimal_point();
    } catch (const std::exception&) {
        return '.';
    }
}

std::string TextoSegundos(int32_t pasos, char separador) {
    // Each step is 0.02 s: the value in hundredths is exact.
    const int64_t centesimas = static_cast<int64_t>(pasos) * 2;
    const int64_t absoluto = centesimas < 0 ? -centesimas : centesimas;
    std::string s = (centesimas < 0 ? "-" : "") + std::to_string(absoluto / 100);
    const int64_t fraccion = absoluto % 100;
    if (fraccion == 0) return s;
    if (fraccion % 10 == 0) return s + separador + std::to_string(fraccion / 10);
    return s + separador + Dos(static_cast<int32_t>(fraccion));
}

std::string SeccionAhora() {
    plat::FechaHora t{};
    if (auto* r = plat::S().reloj) t = r->LocalNow();
    return Dos(t.Dia) + "/" + Dos(t.Mes) + "/" + std::to_string(t.Anio) + " " + Dos(t.Hora) + ":" + Dos(t.Minuto) +
           ":" + Dos(t.Segundo);
}

void Command7_Click() {
    // On the level-finished screen the position already names the next level.
    int32_t episodio = J::Episodio;
    int32_t nivel = J::Nivel;
    if (mKRSE::EstadoActual == EST_FINAL_NIVEL) {
        if (J::Nivel != 0) {
            nivel = J::Nivel - 1;
        } else {
            episodio = J::Episodio - 1;
            nivel = 4;
        }
    }
    // The eleven figures, as the summary and the log show them.
    const int16_t falta = static_cast<int16_t>(N::Nivel.UnidadesAguaLlenarBotella - J::AguaConseguida);
    const std::pair<const char*, std::string> datos[] = {
        {"epi(0-14)", std::to_string(episodio)},
        {"niv(0-4)", std::to_string(nivel)},
        {"dif(0-2)", std::to_string(J::Dificultad)},
        {"agua posible total", std::to_string(XV::AguaPosibleTotal)},
        {"agua necesaria total", std::to_string(N::Nivel.UnidadesAguaLlenarBotella)},
        {"agua que ha faltado (<0 -> ha sobrado)", std::to_string(falta)},
        {"num PAREJAS incorrectas", std::to_string(XV::ParejasIncorrectas)},
        {"segundos", TextoSegundos(XV::Segundos)},
        {"Puntos hadas", std::to_string(XV::PuntosHadas)},
        {"Puntos bonus", std::to_string(XV::PuntosBonus)},
        {"Puntos turbo", std::to_string(XV::PuntosTurbo)},
    };
    // The summary.
    std::string resumen;
    for (const auto& [clave, valor] : datos) resumen += std::string(clave) + ": " + valor + "\r\n";
    Aviso(resumen);
    // The entry. The log is a text for people to read: written in UTF-8, like its file name.
    // A log that cannot be written has told so in its box once; the dialogue still runs
    // to its end, and only the entry is lost.
    if (Pregunta("\xBFQuieres guardar los datos en el LogNivelesDise\xF1o.ini?")) {
        mKRUT::tAvisosDelEditor voz;
        const std::string fichero = RutaLog();
        const std::string seccion = SeccionAhora();
        const std::string guiones(40, '-');
        bool escrito = true;
        auto escribir = [&](const std::string& clave, const std::optional<std::string>& valor) {
            escrito = escrito && mKRUT::EscribirINI(fichero, seccion, clave, valor);
        };
        for (const auto& [clave, valor] : datos) escribir(clave, valor);
        escribir("Conclusiones", guiones);
        const bool perfecto = Pregunta("\xBF" "El nivel est\xE1 PERFECTO, listo para publicar?");
        escribir("Nivel Perfecto", plat::Win1252AUtf8(perfecto ? "S\xED! ##########" : "No"));
        std::optional<std::string> comentario;
        if (auto* d = plat::S().dialogos) comentario = d->InputBox("\xBF" "Alg\xFAn comentario?", "", "");
        if (comentario) comentario = plat::Win1252AUtf8(*comentario);
        escribir("Comentarios", comentario);
        escribir(std::string(10, '-'), guiones);
    }
    // Clear the statistics for the next test.
    if (Pregunta("Inicializar datos? (normalmente s\xED)")) BorrarEstadisticas();
}

// ---- "borrar" ----

void Command6_Click() {
    frmKRSEWindow::txtTempMapa.Text = "0";
    frmKRSEWindow::ttt.Text = "0";
}

void InstalarManejadores() {
    frmKRSEWindow::Command1_Click = Command1_Click;
    frmKRSEWindow::Command2_Click = Command2_Click;
    frmKRSEWindow::Command3_Click = Command3_Click;
    frmKRSEWindow::Command4_Click = Command4_Click;
    frmKRSEWindow::Command6_Click = Command6_Click;
    frmKRSEWindow::Command7_Click = Command7_Click;
}

}  // namespace mBotonesDesarrollo
