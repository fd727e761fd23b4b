// The platform layer: the only way the game reaches the machine.
//
// Each service is a small interface with a real implementation (platform/sdl/)
// and a fake (tests/fakes/). main() installs the real ones; tests and the
// build-time tools install the fakes of the headless host.
#pragma once

#include <functional>
#include <string>

namespace plat {

class Clock;
class Display;
class Dialogs;
class Shell;
class SingleInstance;
class SystemFont;
class SoundDevice;
class MusicDevice;
class ImageFiles;
class EditorUI;

struct Servicios {
    Clock* reloj = nullptr;
    Display* pantalla = nullptr;
    Dialogs* dialogos = nullptr;
    Shell* shell = nullptr;
    SingleInstance* instancia = nullptr;
    SystemFont* fuente = nullptr;
    SoundDevice* sonido = nullptr;
    MusicDevice* musica = nullptr;
    ImageFiles* imagenes = nullptr;
    EditorUI* editor = nullptr;
    // Ends the process (the real one calls std::exit; tests record the call).
    std::function<void(int)> salir;
    // Run after every message or input box has closed (the engine reads its input
    // tables again).
    std::function<void()> trasCaja;
};

// The installed services.
Servicios& S();

}  // namespace plat
