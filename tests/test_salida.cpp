// What the real mixer writes to the device through SDL's disk audio driver (16-bit stereo, 44100 Hz):
// faint volumes stay faint but present, no volume set at once, stop, change of tune or close jumps,
// and loud sounds together are brought under full scale at one gain, a low tune's crests included,
// without touching anything quieter.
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

// A sine of peak `a` and half-period `medio` samples, 44000 samples of 16-bit mono at 22050 Hz: it
// starts and ends at 0.
static std::string Tono(const std::string& nombre, double a, int medio = 100) {
    std::string b = "RIFF";
    const auto u = [&b](uint32_t v, int n) { for (; n > 0; --n, v >>= 8) b += static_cast<char>(v); };
    // The sizes and "WAVE", "fmt ": integer samples, mono, 22050 Hz, 2 bytes a frame, 16 bits; "data".
    for (uint32_t v : {88036, 0x45564157, 0x20746d66, 16, 0x10001, 22050, 44100, 0x100002, 0x61746164, 88000}) u(v, 4);
    for (int i = 0; i < 44000; ++i) u(static_cast<uint32_t>(std::lround(a * std::sin(M_PI * i / medio))), 2);
    std::ofstream(fakes::CarpetaTemporal() + nombre, std::ios::binary) << b;
    return fakes::CarpetaTemporal() + nombre;
}

TEST(Salida, VolumesReachTheSamplesWholeEveryChangeIsRampedAndLoudSumsAreLimited) {
    fakes::InstalarHeadless();
    const std::string grabado = fakes::CarpetaTemporal() + "salida.raw";
    ::setenv("SDL_AUDIODRIVER", "disk", 1), ::setenv("SDL_DISKAUDIOFILE", grabado.c_str(), 1);
    platsdl::SonidoSDL d;
    platsdl::MusicaSDL m;
    ASSERT_TRUE(d.Abrir() && m.Iniciar());
    EXPECT_EQ(m.CrearStream(fakes::CarpetaTemporal() + "nada.vkm"), 0);  // a missing tune is no tune
    // The tune at 55 Hz, peak 16000, and another at 110 Hz, peak 8000; the effects at 110 Hz, peak
    // 30000, and 138 Hz, peak 20000.
    const int32_t a = m.CrearStream(Tono("Bajo.vkm", 16000, 200)), b = m.CrearStream(Tono("Tono.vkm", 8000)),
                  e = d.Cargar(Tono("Tono.vks", 30000)), f = d.Cargar(Tono("Otro.vks", 20000, 80)),
                  G = plat::VOLUMEN_GLOBAL_STREAMS;
    // Where each step's 0.4 s end in the recording: counted from its length once the step is
    // made, in the samples the device has taken since (global 0: the unfocused mute).
    std::vector<uintmax_t> marcas, cambios;  // and where each tune change of step 5 is made
    const auto Largo = [&grabado] { std::error_code e; return std::filesystem::file_size(grabado, e); };
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (const auto& paso : std::vector<std::function<void()>>{
             [&] { m.PonerBucle(a, true), m.Reproducir(a, true); }, [&] { m.PonerVolumenGlobal(G, 0); },
             [&] { d.PonerVolumen(e, -2000), d.Reproducir(e, true); }, [&] { d.PonerVolumen(e, 0); },
             [&] { d.Parar(e), d.PonerVolumen(e, -5000), m.PonerVolumenGlobal(G, 100); EXPECT_FALSE(d.Sonando(e)); },
             [&] {
                 for (const int32_t t : {b, a, b})
                     cambios.push_back(Largo()), m.Reproducir(t, true),
                         std::this_thread::sleep_for(std::chrono::milliseconds(150));
             },
             [&] { m.LiberarStream(b), d.Reproducir(e, true); },
             [&] { d.PonerVolumen(e, -7000); },
             // Both effects over the tune, then the tune alone (another tune freed meanwhile); silence; both
             // effects, then the first alone, panned left by 6 dB, then right by 10 dB; the game quits.
             [&] { m.Reproducir(a, true), d.PonerVolumen(e, 0), d.Reproducir(f, true); },
             [&] { d.Parar(e), d.Parar(f), m.LiberarStream(m.CrearStream(Tono("Tono.vkm", 8000))); },
             [&] { m.PonerVolumenGlobal(G, 0); }, [&] { d.Reproducir(e, true), d.Reproducir(f, true); },
             [&] { d.Parar(f); }, [&] { d.PonerPan(e, -600); }, [&] { d.PonerPan(e, 1000); },
             [&] { d.Cerrar(), m.Finalizar(); }}) {
        paso();
        marcas.push_back(Largo() + 17640 * 4);
        while (Largo() < marcas.back()) {
            ASSERT_LT(std::chrono::steady_clock::now(), limite) << "the device stopped at " << Largo() << " bytes";
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    std::vector<int16_t> s(marcas.back() / 2);
    std::ifstream(grabado, std::ios::binary).read(reinterpret_cast<char*>(s.data()), marcas.back());
    // Of every sample, or of one channel's (`paso` 2, from an even `desde` the left).
    const auto Pico = [&s](size_t desde, size_t hasta, size_t paso = 1) {
        int p = 0;
        for (size_t i = desde; i < hasta; i += paso) p = std::max(p, std::abs(s[i] + 0));
        return p;
    };
    // No sample at full scale, no run of one loud value, no jump: the tones' own steps reach 130 (the
    // tunes), 470 and 390 (the effects), 990 together; a gain set at once or a sound cut jumps thousands.
    // A tune replaced (step 5, three times) fades out and the next one follows at once: no 0.1 s of
    // silence between, after the change the machine held up least (a busy one can hold up any one).
    int salto = 0, igual = 0;
    std::vector<int> sordos(cambios.size());  // the longest silence from each change to the next
    for (size_t i = 2, n = 0, m = 0; i < s.size(); ++i) {
        salto = std::max(salto, std::abs(s[i] - s[i - 2]));
        igual = std::max(igual, static_cast<int>(n = s[i] == s[i - 2] && std::abs(s[i]) > 16000 ? n + 1 : 0));
        m = std::abs(s[i]) < 64 ? m + 1 : 0;
        for (size_t k = 0; k < cambios.size(); ++k)
            if (i * 2 >= cambios[k] && i * 2 < (k + 1 < cambios.size() ? cambios[k + 1] : marcas[5]))
                sordos[k] = std::max(sordos[k], static_cast<int>(m));
    }
    const int sordo = *std::min_element(sordos.begin(), sordos.end());
    EXPECT_TRUE(salto < 1200 && igual < 3 && sordo < 8820 && Pico(0, s.size()) < 32767)
        << salto << " jump, " << igual << " repeats, " << sordo / 2 << " silent frames";
    // The peak of each step's last 0.1 s, down to -50 and -70 dB; -1 where the effects together
    // would pass full scale: 0.1 dB under it.
    const double esperado[] = {16000, 0, 3000, 30000, 16000, 8000, 30000 * 0.00316, 30000 * 0.000316,
                               -1, 16000, 0, -1, 30000, 30000, 30000, 0};
    for (size_t k = 0; k < marcas.size(); ++k) {
        const double p = Pico(marcas[k] / 2 - 8820, marcas[k] / 2), x = esperado[k];
        EXPECT_NEAR(p, x < 0 ? 32400 : x, x < 0 ? 300 : x * 0.01 + 1) << "step " << k;
        // A loud stretch is the tones at one gain: over its last 0.145 s (the tones' periods of 800,
        // 400 and 320 frames fit in it 8, 16 and 20 times), what is left of the left channel once they
        // are fitted stays under -50 dB of it (at one gain it is -66 dB, the resampler's own).
        if (x < 0) {
            double todo = 0, tonos = 0;
            for (size_t i = marcas[k] / 2 - 12800; i < marcas[k] / 2; i += 2) todo += s[i] * s[i];
            for (const double periodo : {800, 400, 320}) {
                double c = 0, n = 0;
                for (size_t i = marcas[k] / 2 - 12800, j = 0; j < 6400; i += 2, ++j)
                    c += s[i] * std::cos(2 * M_PI * j / periodo), n += s[i] * std::sin(2 * M_PI * j / periodo);
                tonos += (c * c + n * n) / 3200;
            }
            EXPECT_LT(10 * std::log10(1 - tonos / todo), -50) << "step " << k;
        }
        // Once the effects together no longer pass full scale, what sounds is at its own level within
        // 0.25 s (over the next 20 ms, a period of each tone).
        if (k > 0 && esperado[k - 1] < 0) {
            size_t fin = marcas[k] / 2;
            while (fin > marcas[k - 2] / 2 && std::abs(s[fin - 1]) < 31000) --fin;
            ASSERT_TRUE(fin > marcas[k - 1] / 2 - 8820 && fin + 28224 < marcas[k] / 2) << "step " << k;
            EXPECT_NEAR(Pico(fin + 22050, fin + 23814), x, x * 0.01) << "step " << k;
            // It comes back at 40 dB a second: the level (over 20 ms, every 5 ms) takes 50 ms from 0.5 dB
            // over the lowest it held to 2.5 dB over it.
            std::vector<double> nivel;
            for (size_t i = fin; i < fin + 26460; i += 441) nivel.push_back(20 * std::log10(Pico(i, i + 1764) / x));
            const auto menor = std::min_element(nivel.begin(), nivel.end());
            const auto Sube = [&](double db) {
                return std::find_if(menor, nivel.end(), [&](double l) { return l > *menor + db; }) - menor;
            };
            EXPECT_NEAR(5 * (Sube(2.5) - Sube(0.5)), 50, 15) << "step " << k << ", lowest " << *menor << " dB";
        }
    }
    // A pan lowers the other side alone.
    for (const auto& [k, izquierda, derecha] : {std::tuple{13, 30000, 15036}, {14, 9487, 30000}})
        EXPECT_TRUE(std::abs(Pico(marcas[k] / 2 - 8820, marcas[k] / 2, 2) - izquierda) < 300 &&
                    std::abs(Pico(marcas[k] / 2 - 8819, marcas[k] / 2, 2) - derecha) < 300)
            << "step " << k;
}
