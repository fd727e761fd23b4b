/*
 * Wraps the platform's INI calls and turns a failed write into at most one warning box per file,
 * until a write of that file succeeds. The box is worded in English for the game, or in Spanish
 * while a tAvisosDelEditor lives. EscribirINI drives that shared state: success calls
 * GuardadoCorrecto and failure calls AvisarFalloAlGuardar. The rest are stateless helpers: range
 * tests, a closed point-in-rectangle test, angle folding, polar points and clamps.
 */
#include "engine/mKRUT.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <set>

#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/Ini.h"
#include "platform/Plataforma.h"
#include "platform/Texto.h"

namespace mKRUT {

std::string LeerINI(const std::string& fichero, const std::string& seccion, const std::string& clave) {
    // An absent file gives "" before the platform is asked, so callers can tell it from the "0"
    // default passed below for a missing section or key.
    if (!plat::ExisteArchivo(fichero)) return "";
    return plat::LeerIni(fichero, seccion, clave, "0", 254);
}

bool EscribirINI(const std::string& fichero, const std::string& seccion, const std::string& clave,
                 const std::optional<std::string>& valor) {
    plat::MotivoFallo motivo;
    // Success forgets any earlier told failure of this path, so its next failure is shown again;
    // the reason the platform fills is read only on failure.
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
// Language of the next warning; only tAvisosDelEditor and Reiniciar change it.
tIdiomaAvisos idioma = tIdiomaAvisos::Juego;

// The system's reason in the editor's words (Windows-1252), for the failures a designer
// meets; any other keeps its number and the system's words.
std::string RazonEnCastellano(int error) {
    switch (error) {
        case EACCES:
        case EPERM: return "no hay permiso para escribirlo";
        case ENOSPC: return "no queda sitio en el disco";
        case EDQUOT: return "se ha llenado la cuota de disco";
        case EROFS: return "el disco es de solo lectura";
        case ENOTDIR: return "una parte de la ruta no es una carpeta";
        case EISDIR: return "es una carpeta";
        case ENAMETOOLONG: return "el nombre es demasiado largo";
        case ENOENT: return "no existe el archivo o su carpeta";
        case EIO: return "error de lectura o escritura en el disco";
        case EFBIG: return "el archivo es demasiado grande";
        default: return "error del sistema " + std::to_string(error) + ", " + std::strerror(error);
    }
}

std::string MotivoEnCastellano(const plat::MotivoFallo& m) {
    // The size limit outranks any error code; shifting by 20 gives whole megabytes rounded down,
    // so a limit of 4u << 20 bytes reads as 4.
    if (m.limite != 0)
        return "ocupa m\xE1s de " + std::to_string(m.limite >> 20) + " MB, todo lo que el juego lee de \xE9l";
    const int error = m.error != 0 ? m.error : EIO;
    const std::string razon = RazonEnCastellano(error);
    // A folder with no link target means that folder could not be read, and permission errors are
    // shortened there.
    if (!m.carpeta.empty() && m.enlace.empty())
        return "no se puede leer su carpeta " + m.carpeta + ": " +
               (error == EACCES || error == EPERM ? std::string("no hay permiso") : razon);
    // With a link target, ENOENT is tested on the raw code, so a failure carrying no code still
    // prints the EIO reason after the target.
    if (!m.carpeta.empty())
        return "su carpeta " + m.carpeta + " es un enlace a " + m.enlace +
               (m.error == ENOENT ? ", que no existe" : ": " + razon);
    return m.ilegible ? "est\xE1 ah\xED pero no se puede leer: " + razon : razon;
}
}  // namespace

void AvisarFalloAlGuardar(const std::string& fichero, const plat::MotivoFallo& motivo) {
    // insert returns false for a path already told, so repeats stop here; the path is recorded
    // before the dialog check, so a failure with no dialogs object also stays silent until
    // GuardadoCorrecto.
    if (!fallosAvisados.insert(fichero).second) return;
    plat::Dialogs* d = plat::S().dialogos;
    if (!d) return;
    // A path is game text, as the box's text is.
    const std::string& nombre = fichero;
    // What became of the file: only what is known of it is said.
    const auto queda = [&](const char* no, const char* si, const char* sinSaber) {
        using plat::Presencia;
        // Any Presencia other than No or Si takes the third wording, for when nothing can be
        // known.
        return std::string(motivo.existia == Presencia::No ? no : motivo.existia == Presencia::Si ? si : sinSaber);
    };
    // What to do: a file past the size the game reads is not a matter of the disk.
    const auto consejo = [&](const char* antes, const char* despues, const char* otro) {
        return motivo.limite != 0 ? antes + std::to_string(motivo.limite >> 20) + despues : std::string(otro);
    };
    // Only the editor's box uses MotivoEnCastellano; the game's box takes its reason text from
    // plat::TextoDelMotivo.
    if (idioma == tIdiomaAvisos::Editor)
        d->MsgBox("No se ha podido guardar el archivo\n" + nombre + "\n(" + MotivoEnCastellano(motivo) + ").\n\n" +
                      queda("El archivo no se ha creado. El editor",
                            "El archivo conserva lo que ten\xED" "a; el editor",
                            "Lo que haya en ella conserva lo que ten\xED" "a; el editor") +
                      " sigue abierto.\n" + consejo("Reduce el archivo a menos de ",
                                                    " MB, o ap\xE1rtalo para que el editor empiece uno nuevo.",
                                                    "Comprueba que se puede escribir en su carpeta y que queda "
                                                    "sitio en el disco."),
                  plat::BotonesMensaje::Aceptar, plat::IconoMensaje::Exclamacion, "No guardado");
    else
        d->MsgBox("The game could not save the file\n" + nombre + "\n(" + plat::TextoDelMotivo(motivo) + ").\n\n" +
                      queda("The file was not created. The game", "The file keeps what it held before; the game",
                            "Whatever is there keeps what it held; the game") +
                      " goes on.\n" + consejo("Please make the file smaller than ",
                                                " MB, or move it away so that the game starts a new one.",
                                                "Please check that its folder can be written and the disk has room."),
                  plat::BotonesMensaje::Aceptar, plat::IconoMensaje::Exclamacion, "Not saved");
}

void GuardadoCorrecto(const std::string& fichero) { fallosAvisados.erase(fichero); }

// Saving the previous language and restoring it in the destructor lets these objects nest; when
// the outermost one ends, the game's wording returns.
tAvisosDelEditor::tAvisosDelEditor() : previo_(idioma) { idioma = tIdiomaAvisos::Editor; }
tAvisosDelEditor::~tAvisosDelEditor() { idioma = previo_; }

void Reiniciar() {
    fallosAvisados.clear();
    idioma = tIdiomaAvisos::Juego;
}

namespace {
template <typename T>
Boolean EstaEntre(T valor, T min, T max, Boolean incluirMin, Boolean incluirMax) {
    // The open interior always counts; an end counts only when its flag is nonzero. With min 5 and
    // max 10, valor 5 is FALSO unless incluirMin is set, while valor 7 is always VERDADERO. If min
    // exceeds max, only the ends can match.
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
    // Every edge is inclusive; a negative width or height puts the far edge before the near one,
    // so no point matches.
    return ABool(x <= px && px <= derecha && y <= py && py <= abajo);
}

// Positive input gives 0 up to but not including 360. For negative input the result is 360 minus
// the folded magnitude, so -30 gives 330 and -720 gives 360 rather than 0.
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

// The angle is folded and converted first, then the point lies distancia along it from (x, y):
// angle 0 with distance 10 gives (x + 10, y).
tPunto CalcularPuntoPolar(float x, float y, float angulo, float distancia) {
    const float t = GradosARadianes(NormalizarAngulo(angulo));
    tPunto p;
    p.X = static_cast<float>(distancia * std::cos(static_cast<double>(t)) + x);
    p.Y = static_cast<float>(distancia * std::sin(static_cast<double>(t)) + y);
    return p;
}

void Limitar(int16_t& v, int16_t minimo, int16_t maximo) {
    // When minimo exceeds maximo the second test wins: v 5 with limits 10 and 0 becomes 10, then
    // 0.
    if (v < minimo) v = minimo;
    if (v > maximo) v = maximo;
}

void LimitarReproduccion(int16_t& volumen, int16_t& pan, int16_t& frecuencia) {
    Limitar(volumen, 0, 100);
    Limitar(pan, -100, 100);
    Limitar(frecuencia, 0, 1000);
}

}  // namespace mKRUT
