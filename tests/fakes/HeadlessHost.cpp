#include "tests/fakes/HeadlessHost.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/Files.h"
#include "platform/Plataforma.h"
#include "platform/Random.h"
#include "tests/fakes/FakeEditorUI.h"

// ---- Fakes of the drawing and audio services: includes ----
#include "tests/fakes/FakeImageFiles.h"
#include "tests/fakes/FakeMusicDevice.h"
#include "tests/fakes/FakeSoundDevice.h"
#include "tests/fakes/FakeSystemFont.h"
// (end of the drawing and audio includes)

namespace fakes {

namespace {

std::optional<int> codigoSalida;
int vecesSalida = 0;

// ---- Fakes of the drawing and audio services: instances ----
FakeImageFiles imagenesFalsas;
FakeSystemFont fuenteFalsa;
FakeSoundDevice sonidoFalso;
FakeMusicDevice musicaFalsa;
// (end of the drawing and audio instances)

}  // namespace

FakeClock& Reloj() {
    static FakeClock f;
    return f;
}
FakeDisplay& Pantalla() {
    static FakeDisplay f;
    return f;
}
FakeDialogs& Dialogos() {
    static FakeDialogs f;
    return f;
}
FakeShell& Consola() {
    static FakeShell f;
    return f;
}
FakeSingleInstance& Instancia() {
    static FakeSingleInstance f;
    return f;
}

std::optional<int> CodigoSalida() { return codigoSalida; }
int VecesSalida() { return vecesSalida; }

// ---- Fakes of the drawing and audio services: accessors ----
FakeImageFiles& Imagenes() { return imagenesFalsas; }
FakeSystemFont& Fuente() { return fuenteFalsa; }
FakeSoundDevice& Sonido() { return sonidoFalso; }
FakeMusicDevice& Musica() { return musicaFalsa; }
// (end of the drawing and audio accessors)

std::string CarpetaTemporal() {
    // Named after the process asking (a forked child gets a folder of its own).
    std::error_code ec;
    std::filesystem::path p = std::filesystem::temp_directory_path(ec);
    if (ec) p = "/tmp";
    p /= "fennowick-headless-" + std::to_string(::getpid());
    return p.string() + "/";
}

namespace {

// The process that made the folder removes it when it ends; a forked child that
// never installed the host leaves its parent's folder alone.
pid_t creadaPor = 0;

void BorrarCarpetaTemporal() {
    if (creadaPor != ::getpid()) return;
    std::error_code ec;
    std::filesystem::remove_all(CarpetaTemporal(), ec);
}

}  // namespace

void InstalarHeadless() {
    plat::S() = plat::Servicios{};

    Reloj().Reiniciar();
    Pantalla().Reiniciar();
    Dialogos().Reiniciar();
    Consola().Reiniciar();
    Instancia().Reiniciar();
    plat::ReiniciarRandom();

    plat::S().reloj = &Reloj();
    plat::S().pantalla = &Pantalla();
    plat::S().dialogos = &Dialogos();
    plat::S().shell = &Consola();
    plat::S().instancia = &Instancia();
    InstalarVentanasEditor();

    codigoSalida.reset();
    vecesSalida = 0;
    plat::S().salir = [](int codigo) {
        codigoSalida = codigo;
        ++vecesSalida;
    };

    // A fresh, empty program folder for every test.
    std::error_code ec;
    std::filesystem::remove_all(CarpetaTemporal(), ec);
    std::filesystem::create_directories(CarpetaTemporal(), ec);
    static const bool registrada = std::atexit(BorrarCarpetaTemporal) == 0;
    (void)registrada;
    creadaPor = ::getpid();
    plat::FijarCarpetaPrograma(CarpetaTemporal());

    // ---- Fakes of the drawing and audio services: installation ----
    imagenesFalsas.Reiniciar();
    fuenteFalsa.Reiniciar();
    sonidoFalso.Reiniciar();
    musicaFalsa.Reiniciar();
    plat::S().imagenes = &imagenesFalsas;
    plat::S().fuente = &fuenteFalsa;
    plat::S().sonido = &sonidoFalso;
    plat::S().musica = &musicaFalsa;
    // (end of the drawing and audio installation)
}

}  // namespace fakes
