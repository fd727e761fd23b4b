// Engine utilities: one key of an INI file, range tests with optional inclusive
// ends, a point-in-rectangle test and the angle routines.
#pragma once

#include <optional>
#include <string>

#include "platform/Basico.h"

struct tPunto {
    float X = 0;
    float Y = 0;
};

namespace mKRUT {

// The key's value; "0" when the section or key is absent; "" when the file is absent.
std::string LeerINI(const std::string& fichero, const std::string& seccion, const std::string& clave);
// Writes the key (file, section and key made when missing); std::nullopt removes it.
void EscribirINI(const std::string& fichero, const std::string& seccion, const std::string& clave,
                 const std::optional<std::string>& valor);

Boolean EstaEntreLong(int32_t valor, int32_t min, int32_t max, Boolean incluirMin, Boolean incluirMax);
Boolean EstaEntreSingle(float valor, float min, float max, Boolean incluirMin, Boolean incluirMax);
Boolean PuntoEnRectangulo(float px, float py, float x, float y, float ancho, float alto);
float NormalizarAngulo(float angulo);
float GradosARadianes(float grados);
tPunto CalcularPuntoPolar(float x, float y, float angulo, float distancia);

}  // namespace mKRUT
