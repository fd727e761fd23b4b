// Text encodings: the game's strings hold Windows-1252 bytes; this system's file
// names, windows and fonts speak UTF-8.
//
// A name the system gives (a folder, a file in a list) may hold letters that
// Windows-1252 has not, or bytes that are not UTF-8 at all. Inside the game such a
// character is carried as the byte 0x81 (unused in Windows-1252) followed by six
// hexadecimal digits of its code point; a byte that is not UTF-8 is carried as code
// point DC00 plus the byte. So every name of the system goes through the game's
// texts and comes back as the very same bytes (TextoDeNombre, NombreDelSistema),
// and every box and window shows it as the system does.
#pragma once

#include <string>

namespace plat {

// Game text as UTF-8 for showing: a carried character is shown as itself, a byte
// that was not UTF-8 as the replacement character.
std::string Win1252AUtf8(const std::string& s);
// Characters with no Windows-1252 form become '?': for texts kept in records.
std::string Utf8AWin1252(const std::string& s);

// A name or path of the system (or a text typed in a system window) as game text,
// losing nothing.
std::string TextoDeNombre(const std::string& nombre);
// Game text as the bytes of a system name: the exact inverse of TextoDeNombre.
std::string NombreDelSistema(const std::string& texto);

}  // namespace plat
