// Engine utilities: one key of an INI file, range tests with optional inclusive
// ends, a point-in-rectangle test and the angle routines.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/Basico.h"
#include "platform/Files.h"

// An Integer argument passed by reference: a caller's Integer variable receives
// the value the procedure leaves in it (a clamped volume, a negated pan); a plain
// value is taken as a temporary.
class tEnteroRef {
public:
    tEnteroRef(int16_t& variable) : p_(&variable) {}
    tEnteroRef(int valor) : copia_(static_cast<int16_t>(valor)), p_(&copia_) {}
    tEnteroRef(const tEnteroRef&) = delete;
    tEnteroRef& operator=(const tEnteroRef&) = delete;
    int16_t& Valor() { return *p_; }

private:
    int16_t copia_ = 0;
    int16_t* p_;
};

struct tPunto {
    float X = 0;
    float Y = 0;
};

namespace mKRUT {

// The key's value; "0" when the section or key is absent; "" when the file is absent.
std::string LeerINI(const std::string& fichero, const std::string& seccion, const std::string& clave);
// Writes the key (file, section and key made when missing); std::nullopt removes it.
// A write that fails is reported (AvisarFalloAlGuardar) and returns false; the file
// is then left as it was.
bool EscribirINI(const std::string& fichero, const std::string& seccion, const std::string& clave,
                 const std::optional<std::string>& valor);

// The one message box of a save that failed: it names the file and the reason, in the
// voice's language, and says that the file keeps what it held, that it was not created
// (for a file that was not there) or, where a folder on the way cannot be read so nobody
// can tell, that whatever is there keeps what it held; the game then goes on. A file
// whose failure was told is not told again until a write of it succeeds
// (GuardadoCorrecto), so a write repeated step after step (a volume button held
// down) gives one box.
void AvisarFalloAlGuardar(const std::string& fichero, const plat::MotivoFallo& motivo);
// A write of the file succeeded: a later failure of it is told again.
void GuardadoCorrecto(const std::string& fichero);

// Who tells a failed save: the game, in English, or the level editor, in Spanish
// like the rest of its boxes.
enum class tIdiomaAvisos : uint8_t { Juego, Editor };
// While one lives, failed saves are told in the editor's words.
class tAvisosDelEditor {
public:
    tAvisosDelEditor();
    ~tAvisosDelEditor();
    tAvisosDelEditor(const tAvisosDelEditor&) = delete;
    tAvisosDelEditor& operator=(const tAvisosDelEditor&) = delete;

private:
    tIdiomaAvisos previo_;
};

// Forgets the failures told and speaks as the game again.
void Reiniciar();

Boolean EstaEntreLong(int32_t valor, int32_t min, int32_t max, Boolean incluirMin, Boolean incluirMax);
Boolean EstaEntreSingle(float valor, float min, float max, Boolean incluirMin, Boolean incluirMax);
Boolean PuntoEnRectangulo(float px, float py, float x, float y, float ancho, float alto);
float NormalizarAngulo(float angulo);
float GradosARadianes(float grados);
tPunto CalcularPuntoPolar(float x, float y, float angulo, float distancia);

// Brings a caller's Integer into [minimo, maximo].
void Limitar(int16_t& v, int16_t minimo, int16_t maximo);
// A sound's playing settings brought into range in the caller's variables: volume 0 to
// 100, pan -100 to 100, frequency 0 to 1000 (percent of the recorded rate).
void LimitarReproduccion(int16_t& volumen, int16_t& pan, int16_t& frecuencia);

}  // namespace mKRUT
