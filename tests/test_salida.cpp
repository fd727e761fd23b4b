// What the real mixer writes to the device through SDL's disk audio driver (16-bit stereo, 44100 Hz):
// faint volumes stay faint but present, and no volume set at once, stop or change of tune jumps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>
#include <vector>

#include "platform/sdl/AudioSDL.h"
#include "tests/fakes/HeadlessHost.h"

// 220 periods of a 110.25 Hz sine of peak `a`, 16-bit mono at 22050 Hz: it starts and ends at 0.
static std::string Tono(const std::string& nombre, double a) {
    std::string b = "RIFF";
    const auto u = [&b](uint32_t v, int n) { for (; n > 0; --n, v >>= 8) b += static_cast<char>(v); };
    // The sizes and "WAVE", "fmt ": integer samples, mono, 22050 Hz, 2 bytes a frame, 16 bits; "data".
    for (uint32_t v : {88036, 0x45564157, 0x20746d66, 16, 0x10001, 22050, 44100, 0x100002, 0x61746164, 88000}) u(v, 4);
    for (int i = 0; i < 44000; ++i) u(static_cast<uint32_t>(std::lround(a * std::sin(M_PI * i / 100))), 2);
    std::ofstream(fakes::CarpetaTemporal() + nombre, std::ios::binary) << b;
    return fakes::CarpetaTemporal() + nombre;
}

TEST(Salida, VolumesReachTheSamplesWholeAndEveryChangeIsRamped) {
    fakes::InstalarHeadless();
    const std::string grabado = fakes::CarpetaTemporal() + "salida.raw";
    ::setenv("SDL_AUDIODRIVER", "disk", 1), ::setenv("SDL_DISKAUDIOFILE", grabado.c_str(), 1);
    platsdl::SonidoSDL d;
    platsdl::MusicaSDL m;
    ASSERT_TRUE(d.Abrir() && m.Iniciar());
    const int32_t a = m.CrearStream(Tono("Tono.vkm", 8000)), b = m.CrearStream(Tono("Tono.vkm", 8000)),
                  e = d.Cargar(Tono("Tono.vks", 25600)), G = plat::VOLUMEN_GLOBAL_STREAMS;
    std::vector<uintmax_t> marcas;  // the recording's length 0.25 s after each step (global 0: the unfocused mute)
    for (const auto& paso : std::vector<std::function<void()>>{
             [&] { m.PonerBucle(a, true), m.Reproducir(a, true); }, [&] { m.PonerVolumenGlobal(G, 0); },
             [&] { d.PonerVolumen(e, -2000), d.Reproducir(e, true); }, [&] { d.PonerVolumen(e, 0); },
             [&] { d.Parar(e), d.PonerVolumen(e, -5000), m.PonerVolumenGlobal(G, 100); EXPECT_FALSE(d.Sonando(e)); },
             [&] { m.Reproducir(b, true); }, [&] { m.LiberarStream(b), d.Reproducir(e, true); },
             [&] { d.PonerVolumen(e, -7000); }}) {
        paso();
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
        marcas.push_back(std::filesystem::file_size(grabado));
    }
    std::vector<int16_t> s(marcas.back() / 2);
    std::ifstream(grabado, std::ios::binary).read(reinterpret_cast<char*>(s.data()), marcas.back());
    int salto = 0;
    for (size_t i = 2; i < s.size(); ++i) salto = std::max(salto, std::abs(s[i] - s[i - 2]));
    // The tune's own steps reach 130, the effect's 400; a volume set at once jumps thousands.
    EXPECT_LT(salto, 900);
    // The peak of each step's last 0.1 s, down to -50 and -70 dB.
    const double esperado[] = {8000, 0, 2560, 25600, 8000, 8000, 25600 * 0.00316, 25600 * 0.000316};
    for (size_t k = 0; k < marcas.size(); ++k) {
        const auto [menor, mayor] = std::minmax_element(s.begin() + marcas[k] / 2 - 8820, s.begin() + marcas[k] / 2);
        EXPECT_NEAR(std::max(-*menor, +*mayor), esperado[k], esperado[k] * 0.05 + 1) << "step " << k;
    }
}
