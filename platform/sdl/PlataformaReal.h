// The real platform: SDL2 windows, events and boxes, the system clock, the shell
// and the single-copy lock, installed into plat::S() by main().
#pragma once

namespace platsdl {

// Starts SDL's video and installs every real service. Safe to call once.
void InstalarPlataformaReal();

}  // namespace platsdl
