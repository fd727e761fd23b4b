// The desktop shell: opens a web page or a folder in the user's own program.
#pragma once

#include <string>

namespace plat {

class Shell {
public:
    virtual ~Shell() = default;
    // Opens an address ("https://...") or a folder path; does not wait for the
    // program that shows it. False when it could not be started.
    virtual bool Abrir(const std::string& destino) = 0;
};

}  // namespace plat
