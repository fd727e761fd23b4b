// The loading batches on the generated data: each batch must fit in one 20 ms logic
// step so the loading bars move at their designed pace. Each benchmark reports its
// time as a fraction of the step (below 1 required, below 0.5 aimed at). A last one
// runs both loading states whole and reports the peak resident memory.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <vector>
#include <string>

#include "app/mKRUS.h"
#include "engine/mKRBASS.h"
#include "engine/mKRIM.h"
#include "engine/mKRSE.h"
#include "engine/mKRSO.h"
#include "framework/J.h"
#include "framework/N.h"
#include "framework/SFs.h"
#include "framework/SPs.h"
#include "framework/mEstCargandoDatos.h"
#include "framework/mEstCargandoDatosBasicos.h"
#include "platform/Display.h"
#include "platform/Files.h"
#include "platform/Plataforma.h"
#include "platform/sdl/DibujoSDL.h"
#include "tests/Limpio.h"
#include "tests/fakes/HeadlessHost.h"

extern char** environ;

namespace {

constexpr double PASO_S = 0.020;

// The headless game pointed at the generated data (FENNOWICK_DATA, else the
// program's own folder), with audio on the fake device and the pictures read by
// the game's real image loader, so the batches cost what they cost in the game.
void Preparar() {
    limpio::Motor();  // the host first, so the real image loader can be put in it
    static platsdl::ImagenesSDL imagenesReales;
    plat::S().imagenes = &imagenesReales;
    if (const char* datos = std::getenv("FENNOWICK_DATA"))
        plat::FijarCarpetaPrograma(std::string(datos) + "/");
    else
        plat::ReiniciarCarpetaPrograma();
    limpio::Juego();
    limpio::PantallaYSonido();
}

void CargarBasicosHasta(int ultimo) {
    for (int p = 1; p <= ultimo && p < 99; ++p) {
        mEstCargandoDatosBasicos::Paso = static_cast<int16_t>(p);
        mEstCargandoDatosBasicos::CargarDatosBasicos();
    }
}

void CargarDatosHasta(int ultimo) {
    for (int p = 1; p <= ultimo && p < 99; ++p) {
        mEstCargandoDatos::Paso = static_cast<int16_t>(p);
        mEstCargandoDatos::CargarDatos();
    }
}

// Times one batch; the batches before it have run once so it finds what it needs.
void Lote(benchmark::State& state, bool basicos, int paso) {
    Preparar();
    if (basicos) {
        CargarBasicosHasta(paso - 1);
    } else {
        CargarBasicosHasta(98);
        CargarDatosHasta(paso - 1);
    }
    double total = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        if (basicos) {
            mEstCargandoDatosBasicos::Paso = static_cast<int16_t>(paso);
            mEstCargandoDatosBasicos::CargarDatosBasicos();
        } else {
            mEstCargandoDatos::Paso = static_cast<int16_t>(paso);
            mEstCargandoDatos::CargarDatos();
        }
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    state.counters["fraccion_paso"] = total / static_cast<double>(state.iterations()) / PASO_S;
}

void CargarTodo() {
    Preparar();
    mKRSE::CambiarEstado(EST_CARGANDO_DATOS_BASICOS, 0);
    for (int i = 0; i < 99; ++i) mKRSE::PasoLogico();
    mKRSE::CambiarEstado(EST_CARGANDO_DATOS, 0);
    for (int i = 0; i < 101; ++i) mKRSE::PasoLogico();
}

double PicoPropioMB() {
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return static_cast<double>(uso.ru_maxrss) / 1024.0;
}

// The peak is measured in a fresh copy of this program that runs only the two
// loading states, so what the other benchmarks left behind does not count.
void BM_LoadingPeakMemory(benchmark::State& state) {
    const char* fichero = std::getenv("FENNOWICK_PICO_FICHERO");
    double pico = 0;
    for (auto _ : state) {
        if (fichero) {
            CargarTodo();
            pico = PicoPropioMB();
            std::ofstream(fichero) << pico;
            continue;
        }
        const std::string salida = fakes::CarpetaTemporal() + "../fennowick-pico-" + std::to_string(::getpid());
        std::string filtro = "--benchmark_filter=^BM_LoadingPeakMemory";
        std::string entorno = "FENNOWICK_PICO_FICHERO=" + salida;
        std::vector<char*> argv{const_cast<char*>("fennowick_bench"), filtro.data(), nullptr};
        std::vector<char*> envp;
        for (char** e = environ; *e; ++e) envp.push_back(*e);
        envp.push_back(entorno.data());
        envp.push_back(nullptr);
        posix_spawn_file_actions_t acciones;
        posix_spawn_file_actions_init(&acciones);
        posix_spawn_file_actions_addopen(&acciones, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&acciones, 2, "/dev/null", O_WRONLY, 0);
        pid_t hijo = 0;
        if (posix_spawn(&hijo, "/proc/self/exe", &acciones, nullptr, argv.data(), envp.data()) == 0) {
            int estado = 0;
            waitpid(hijo, &estado, 0);
            std::ifstream(salida) >> pico;
            std::remove(salida.c_str());
        }
        posix_spawn_file_actions_destroy(&acciones);
        if (pico <= 0) {  // no child: measure here
            CargarTodo();
            pico = PicoPropioMB();
        }
    }
    state.counters["pico_MB"] = pico;
}

const bool registrados = [] {
    for (int paso : {25, 35, 40, 45, 55, 70, 75, 80})
        benchmark::RegisterBenchmark(("BM_LoadingBatch/basicos/" + std::to_string(paso)).c_str(),
                                     [paso](benchmark::State& s) { Lote(s, true, paso); })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(20);
    for (int paso : {25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 95})
        benchmark::RegisterBenchmark(("BM_LoadingBatch/datos/" + std::to_string(paso)).c_str(),
                                     [paso](benchmark::State& s) { Lote(s, false, paso); })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(20);
    benchmark::RegisterBenchmark("BM_LoadingPeakMemory", BM_LoadingPeakMemory)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    return true;
}();

}  // namespace
