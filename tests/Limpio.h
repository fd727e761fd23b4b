// A clean start shared by the tests and the benchmarks: the headless host installed and
// the modules back to their start values, plus the screen and sound a loader needs.
#pragma once

#include <filesystem>
#include <string>

#include "app/mKRUS.h"
#include "engine/mKRBASS.h"
#include "engine/mKRIM.h"
#include "engine/mKRIN.h"
#include "engine/mKRMU.h"
#include "engine/mKRSE.h"
#include "engine/mKRSO.h"
#include "framework/J.h"
#include "framework/N.h"
#include "framework/SFs.h"
#include "framework/SPs.h"
#include "framework/XV.h"
#include "framework/mEstCargandoDatos.h"
#include "framework/mEstCargandoDatosBasicos.h"
#include "platform/Plataforma.h"
#include "tests/fakes/HeadlessHost.h"

namespace limpio {

// The headless host and the engine: screen, pictures, input, sounds and music.
inline void Motor() {
    fakes::InstalarHeadless();
    mKRSE::Reiniciar();
    mKRIM::Reiniciar();
    mKRIN::Reiniciar();
    mKRSO::Reiniciar();
    mKRMU::Reiniciar();
    mKRBASS::Reiniciar();
}

// The engine, the game's hooks, its shared data and both loading states.
inline void Juego() {
    Motor();
    mKRUS::Reiniciar();
    J::Reiniciar();
    N::Reiniciar();
    XV::Reiniciar();
    SFs::Reiniciar();
    SPs::Reiniciar();
    mEstCargandoDatosBasicos::Reiniciar();
    mEstCargandoDatos::Reiniciar();
}

// What the loaders draw on and play through: the game's hooks, an 800 x 600 back buffer
// behind a hidden render window, and the sound device open with its 32 channels.
inline void PantallaYSonido() {
    mKRUS::InstalarGanchos();
    mKRSE::AnchoPantalla = 800;
    mKRSE::AltoPantalla = 600;
    mKRIM::CrearImagenVacia(mKRSE::BackBuffer, 800, 600, -1, -1, -1, 0, 0);
    plat::S().pantalla->MostrarVentanaRender(false);
    mKRSE::AudioDisponible = mKRSO::AbrirDispositivo();
    mKRSO::CrearCanales(32);
}

// The headless host's program folder as a new player's game finds it (false without built data):
// the pictures, sounds, music and levels of the build `obra` linked in, and in Data/Save, unless
// `guardado` is false, the settings and table it ships (Original/Save/, never a player's Data/Save/).
inline bool CarpetaConDatos(const std::string& obra, bool guardado = true) {
    namespace fs = std::filesystem;
    const fs::path origen = fs::path(obra) / "Data", destino = fs::path(fakes::CarpetaTemporal()) / "Data";
    if (obra.empty() || !fs::exists(origen / "Levels" / "E14L04.lvl")) return false;
    fs::create_directories(destino / "Save");
    for (const char* d : {"Image", "Sound", "Music", "Levels"})
        fs::create_directory_symlink(fs::absolute(origen / d), destino / d);
    for (const char* f : {"Game.ini", "HighScores.dat"})
        if (guardado) fs::copy_file(fs::path(obra) / "Original" / "Save" / f, destino / "Save" / f);
    return true;
}

}  // namespace limpio
