// INI files with the rules of the window system's profile functions.
//
// Sections "[name]" and "key=value" lines; names match without regard to case
// and surrounding blanks; a value loses its surrounding blanks and one pair of
// enclosing quotes. Reading never fails: an absent file gives "" (the caller's
// rule), an absent section or key gives the default, and a value is cut to
// `maximo` characters. Writing replaces a key in place, appends a new key at
// the end of its section and a new section at the end of the file, and removes
// the key when the value is absent (std::nullopt). Every write goes to a
// temporary file in the same folder, is flushed to disk and renamed over the file.
// File names may be given in the game's form (see platform/Files.h).
//
// No settings file of the game comes near TAMANO_MAXIMO_INI: only that much of a file
// is read, and a file larger than that is never rewritten, as the rewrite would drop
// whatever lies past it. Reading keeps the last file read, so the keys read one after
// another at start-up do not read it again while it is unchanged.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/Files.h"

namespace plat {

constexpr uint64_t TAMANO_MAXIMO_INI = 1 << 20;

// The value of seccion/clave in fichero, `defecto` when absent, at most `maximo` characters.
std::string LeerIni(const std::string& fichero, const std::string& seccion, const std::string& clave,
                    const std::string& defecto, size_t maximo = 254);

// Writes (or, with std::nullopt, removes) one key. Returns false when the file
// could not be written, or is there but cannot be read or is larger than
// TAMANO_MAXIMO_INI, or would grow past it (its other keys would be lost); the old
// file is then left as it was and `motivo`, when given, says why.
bool EscribirIni(const std::string& fichero, const std::string& seccion, const std::string& clave,
                 const std::optional<std::string>& valor, MotivoFallo* motivo = nullptr);

}  // namespace plat
