#include "engine/mKRUT.h"

#include <cmath>
#include <set>

#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/Ini.h"
#include "platform/Plataforma.h"
#include "platform/Texto.h"

namespace mKRUT {

std::string LeerINI(const std::string& fichero, const std::string& seccion, const std::string& clave) {
    if (!plat::ExisteArchivo(fichero)) return "";
    return plat::LeerIni(fichero, seccion, clave, "0", 254);
}

bool EscribirINI(const std::string& fichero, const std::string& seccion, const std::string& clave,
                 const std::optional<std::string>& valor) {
    std::string motivo;
    if (plat::EscribirIni(fichero, seccion, clave, valor, &motivo)) {
        GuardadoCorrecto(fichero);
        return true;
    }
    AvisarFalloAlGuardar(fichero, motivo);
    return false;
}

namespace {
// The files whose failure has been told and that have not been written since.
std::set<std::string> fallosAvisados;
tIdiomaAvisos idioma = tIdiomaAvisos::Juego;
}  // namespace

void AvisarFalloAlGuardar(const std::string& fichero, const std::string& motivo) {
    if (!fallosAvisados.insert(fichero).second) return;
    plat::Dialogs* d = plat::S().dialogos;
    if (!d) return;
    // File names are UTF-8 on disk; the box shows Windows-1252.
    const std::string nombre = plat::Utf8AWin1252(fichero);
    if (idioma == tIdiomaAvisos::Editor)
        d->MsgBox("No se ha podido guardar el archivo\n" + nombre + "\n(" +
                      (motivo.empty() ? "error desconocido" : motivo) +
                      ").\n\nEl archivo conserva lo que ten\xED" "a; el editor sigue abierto.\n"
                      "Comprueba que se puede escribir en su carpeta y que queda sitio en el disco.",
                  plat::BotonesMensaje::Aceptar, plat::IconoMensaje::Exclamacion, "No guardado");
    else
        d->MsgBox("The game could not save the file\n" + nombre + "\n(" + (motivo.empty() ? "unknown error" : motivo) +
                      ").\n\nThe file keeps what it held before; the game goes on.\n"
                      "Please check that its folder can be written and the disk has room.",
                  plat::BotonesMensaje::Aceptar, plat::IconoMensaje::Exclamacion, "Not saved");
}

void GuardadoCorrecto(const std::string& fichero) { fallosAvisados.erase(fichero); }

tAvisosDelEditor::tAvisosDelEditor() : previo_(idioma) { idioma = tIdiomaAvisos::Editor; }
tAvisosDelEditor::~tAvisosDelEditor() { idioma = previo_; }

void Reiniciar() {
    fallosAvisados.clear();
    idioma = tIdiomaAvisos::Juego;
}

namespace {
template <typename T>
Boolean EstaEntre(T valor, T min, T max, Boolean incluirMin, Boolean incluirMax) {
    if (min < valor && valor < max) return VERDADERO;
    if (incluirMin != 0 && valor == min) return VERDADERO;
    if (incluirMax != 0 && valor == max) return VERDADERO;
    return FALSO;
}
}  // namespace

Boolean EstaEntreLong(int32_t valor, int32_t min, int32_t max, Boolean incluirMin, Boolean incluirMax) {
    return EstaEntre(valor, min, max, incluirMin, incluirMax);
}

Boolean EstaEntreSingle(float valor, float min, float max, Boolean incluirMin, Boolean incluirMax) {
    return EstaEntre(valor, min, max, incluirMin, incluirMax);
}

Boolean PuntoEnRectangulo(float px, float py, float x, float y, float ancho, float alto) {
    const float derecha = x + ancho, abajo = y + alto;
    return ABool(x <= px && px <= derecha && y <= py && py <= abajo);
}

float NormalizarAngulo(float angulo) {
    const float A = std::fabs(angulo);
    const float entera = std::floor(A);
    // The whole degrees modulo 360 (for any size: beyond the 16-bit range too).
    const float vueltas = static_cast<float>(std::fmod(static_cast<double>(entera), 360.0));
    float r = (A - entera) + vueltas;
    if (angulo < 0) r = 360.0f - r;
    return r;
}

float GradosARadianes(float grados) { return static_cast<float>(grados * 3.14159265358979 / 180.0); }

tPunto CalcularPuntoPolar(float x, float y, float angulo, float distancia) {
    const float t = GradosARadianes(NormalizarAngulo(angulo));
    tPunto p;
    p.X = static_cast<float>(distancia * std::cos(static_cast<double>(t)) + x);
    p.Y = static_cast<float>(distancia * std::sin(static_cast<double>(t)) + y);
    return p;
}

void Limitar(int16_t& v, int16_t minimo, int16_t maximo) {
    if (v < minimo) v = minimo;
    if (v > maximo) v = maximo;
}

void LimitarReproduccion(int16_t& volumen, int16_t& pan, int16_t& frecuencia) {
    Limitar(volumen, 0, 100);
    Limitar(pan, -100, 100);
    Limitar(frecuencia, 0, 1000);
}

}  // namespace mKRUT
