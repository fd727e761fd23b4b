// Text encodings: the game's strings hold Windows-1252 bytes; this system's file
// names, windows and fonts speak UTF-8.
#pragma once

#include <string>

namespace plat {

std::string Win1252AUtf8(const std::string& s);
// Characters with no Windows-1252 form become '?'.
std::string Utf8AWin1252(const std::string& s);

}  // namespace plat
