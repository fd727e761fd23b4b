// The headless host: installs a fake of every platform service, so the game runs
// without SDL, a display or a sound card. Tests, the bot and the build-time tools use it.
//
// After InstalarHeadless():
//  - the clock stands at tick 0, midnight, 1 January 2000 (Reloj().Avanzar(ms) moves it);
//  - the random sequence is the one the program starts with;
//  - the display has a 1280x1024 desktop, no window open, no events queued;
//  - dialogs answer OK / Yes / the default text unless a test scripts them;
//  - plat::S().salir records its code (CodigoSalida()) instead of ending the process;
//  - the program folder is an empty temporary folder of this process
//    (CarpetaTemporal()), so nothing a test writes can touch the build's data;
//    it is removed when the process ends.
#pragma once

#include <optional>
#include <string>

#include "tests/fakes/FakeClock.h"
#include "tests/fakes/FakeDialogs.h"
#include "tests/fakes/FakeDisplay.h"
#include "tests/fakes/FakeShell.h"
#include "tests/fakes/FakeSingleInstance.h"

namespace fakes {

// Installs every fake into plat::S(). Safe to call again: the fakes are reset.
void InstalarHeadless();

// The installed fakes.
FakeClock& Reloj();
FakeDisplay& Pantalla();
FakeDialogs& Dialogos();
FakeShell& Consola();
FakeSingleInstance& Instancia();

// The code of the last plat::S().salir call since InstalarHeadless, if any.
std::optional<int> CodigoSalida();
// How many times salir was called since InstalarHeadless.
int VecesSalida();

// ---- Fakes of the drawing and audio services ----
class FakeImageFiles;
class FakeSystemFont;
class FakeSoundDevice;
class FakeMusicDevice;
FakeImageFiles& Imagenes();
FakeSystemFont& Fuente();
FakeSoundDevice& Sonido();
FakeMusicDevice& Musica();
// (end of the drawing and audio services)

// This process's temporary program folder (ends in '/').
std::string CarpetaTemporal();

}  // namespace fakes
