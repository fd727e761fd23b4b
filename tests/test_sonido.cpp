// Sound effects and music: the values the devices receive for volume, pan and
// frequency, the pool of 32 slots, the master volumes, the music slots, and what
// a sound may cost the real mixer.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <tuple>

#include "engine/mKRBASSBASE.h"
#include "framework/XF.h"
#include "platform/MusicDevice.h"
#include "platform/sdl/AudioSDL.h"
#include "tests/fakes/FakeMusicDevice.h"
#include "tests/fakes/FakeSoundDevice.h"
#include "tests/Limpio.h"
#include "tests/Ondas.h"

namespace {

using namespace ondas;

std::string Archivo(const std::string& nombre, const std::string& bytes = "RIFF") {
    const std::string ruta = fakes::CarpetaTemporal() + nombre;
    EXPECT_TRUE(std::ofstream(ruta, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size())));
    return ruta;
}

// What must never reach the mixer, as "<kind><ext>": a link to /dev/zero, a pipe
// and a file one byte over `maximo`; and "nada<ext>", missing. "justo<ext>" is `maximo` long.
const char* const RAROS[] = {"nada", "cero", "tubo", "grande"};
void CrearRaros(const std::string& ext, uint64_t maximo) {
    const std::string t = fakes::CarpetaTemporal();
    std::filesystem::create_symlink("/dev/zero", t + "cero" + ext);
    ASSERT_EQ(::mkfifo((t + "tubo" + ext).c_str(), 0600), 0);
    std::filesystem::resize_file(Archivo("grande" + ext), maximo + 1);
    std::filesystem::resize_file(Archivo("justo" + ext), maximo);
}

class Sonido : public ::testing::Test {
protected:
    void SetUp() override {
        limpio::Motor();
        mKRSE::AudioDisponible = mKRSO::AbrirDispositivo();
        mKRSO::CrearCanales(32);
        mKRMU::InicializarMusica();
        mKRBASS::Inicializar(8);
        mKRSO::CargarSonido(blip, Archivo("Blip.vks"));
    }
    fakes::FakeSoundDevice& D() { return fakes::Sonido(); }
    // The device record of the buffer in pool slot i.
    const fakes::FakeSoundDevice::Buffer& Slot(int i) { return D().Datos(mKRSO::Canales[i].Buffer); }
    tBufferSonido blip = 0;
};

TEST_F(Sonido, VolumePanFrequencyAndTheMasterVolumeReachTheDeviceInItsUnits) {
    EXPECT_EQ(mKRSO::FormatoOnda.lSamplesPerSec, 11025);
    int16_t v = 100, p = -100, f = 100;
    mKRSO::ReproducirSonido(blip, v, p, f);
    EXPECT_EQ(std::tuple(Slot(0).Volumen, Slot(0).Pan, Slot(0).Hercios, Slot(0).Sonando, Slot(0).Sonido),
              std::tuple(0, -10000, 11025, true, blip));

    v = 50; p = 250; f = 0;
    mKRSO::ReproducirSonido(blip, v, p, f);
    EXPECT_EQ(p, 100);  // clamped in the caller's variable
    EXPECT_EQ(std::tuple(Slot(1).Volumen, Slot(1).Pan, Slot(1).Hercios), std::tuple(-5000, 10000, 100));
    mKRSO::ReproducirSonido(blip, 0, 0, 1000);
    EXPECT_EQ(std::tuple(Slot(2).Volumen, Slot(2).Hercios), std::tuple(-10000, 100000));
    int16_t alto = 3000;
    mKRSO::ReproducirSonido(blip, 100, 0, alto);
    EXPECT_EQ(alto, 1000);

    mKRSO::VolumenSonido(0);
    mKRSO::ReproducirSonido(blip, 100, 0, 100);
    EXPECT_EQ(Slot(4).Volumen, -10000);

    // A master change follows the slots that play; it is clamped in the caller's variable.
    SetUp();
    mKRSO::ReproducirSonido(blip, 80, 0, 100);
    int16_t m = 50;
    mKRSO::VolumenSonido(m);
    EXPECT_EQ(Slot(0).Volumen, -6000);
    m = 150;
    mKRSO::VolumenSonido(m);
    EXPECT_EQ(std::tuple(m, Slot(0).Volumen, mKRSO::Volumen), std::tuple(100, -2000, 100));

    // A buffer of its own takes its volume, plays, stops and goes.
    tBufferSonido b = mKRSO::DuplicarBuffer(blip);
    mKRSO::PonerVolumenBuffer(b, -1234);
    mKRSO::ReproducirBuffer(b);
    mKRSO::PonerPosicionBuffer(b, 300);
    EXPECT_EQ(std::tuple(mKRSO::EstadoBuffer(b), D().Datos(b).Volumen, D().Datos(b).Posicion), std::tuple(1, -1234, 300));
    mKRSO::PararBuffer(b);
    EXPECT_EQ(mKRSO::EstadoBuffer(b), 0);
    mKRSO::LiberarBuffer(b);
    EXPECT_EQ(b, 0);
}

TEST_F(Sonido, ABusyPoolTakesOverSlotZero) {
    for (int i = 0; i < 32; ++i) mKRSO::ReproducirSonido(blip, 100, 0, 100);
    EXPECT_EQ(D().Sonandos(), 32);
    const tBufferSonido primero = mKRSO::Canales[0].Buffer;
    mKRSO::ReproducirSonido(blip, 70, 10, 100);
    EXPECT_TRUE(mKRSO::Canales[0].Buffer != primero && D().Datos(primero).Liberado);
    EXPECT_EQ(std::tuple(mKRSO::Canales[0].Volumen, D().Sonandos()), std::tuple(70, 32));

    // A slot that has finished is the one used next.
    D().Terminar(mKRSO::Canales[7].Buffer);
    mKRSO::ReproducirSonido(blip, 60, 0, 100);
    EXPECT_EQ(mKRSO::Canales[7].Volumen, 60);
}

class Musica : public Sonido {
protected:
    fakes::FakeMusicDevice& M() { return fakes::Musica(); }
};

TEST_F(Musica, MissingOrUnloadableFilesAndNoDeviceStaySilent) {
    CrearRaros(".vks", 4 << 20);  // a sound of 4 MB loads, a tune of 64 MB
    CrearRaros(".vkm", 64 << 20);
    const std::string t = fakes::CarpetaTemporal(), f = Archivo("m.vkm");
    for (const char* n : RAROS) {
        tBufferSonido b = 7;
        mKRSO::CargarSonido(b, t + n + ".vks");
        mKRSO::ReproducirSonido(b, 100, 0, 100);
        mKRBASS::Reproducir(f, 1, 0, 100, 0, 100, -1);
        mKRBASS::Reproducir(t + n + ".vkm", 1, 0, 100, 0, 100, -1);
        EXPECT_EQ(std::tuple(b, mKRBASS::Canales[0].Handle), std::tuple(0, 0)) << n;
    }
    EXPECT_EQ(D().Sonandos(), 0);
    // A link to a sound is that sound; a file at the bound loads.
    std::filesystem::create_symlink(D().Datos(blip).Ruta, t + "enlace.vks");
    tBufferSonido enlace = 0, justo = 0;
    mKRSO::CargarSonido(enlace, t + "enlace.vks"), mKRSO::CargarSonido(justo, t + "justo.vks");
    mKRBASS::Reproducir(t + "justo.vkm", 1, 0, 100, 0, 100, -1);
    EXPECT_TRUE(enlace && justo && mKRBASS::Canales[0].Handle);

    SetUp();
    mKRSE::AudioDisponible = FALSO;
    int16_t v = 500;
    mKRSO::ReproducirSonido(blip, v, v, v);
    EXPECT_EQ(std::tuple(v, D().Sonandos()), std::tuple(500, 0));  // nothing happens at all, not even the clamp

    fakes::InstalarHeadless();
    mKRSO::Reiniciar();
    fakes::Sonido().HayDispositivo = false;
    EXPECT_EQ(mKRSO::AbrirDispositivo(), FALSO);
}

TEST_F(Musica, PanIsSentNegatedFrequencyIsAPercentOfTheOwnRateAndTheGlobalVolumeIsClamped) {
    const std::string f = Archivo("Main.vkm");
    int16_t v = 50, p = 30, fr = 100;
    mKRBASS::Reproducir(f, 1, 0, v, p, fr, -1);
    const tCanal& c = mKRBASS::Canales[0];
    EXPECT_EQ(std::tuple(c.Pan, p, c.Fichero), std::tuple(30, -30, f));
    const auto& d = M().Datos(c.Handle);
    EXPECT_EQ(std::tuple(d.Pan, d.Volumen, d.Hercios, d.Bucle, d.Reproducciones), std::tuple(-30, 50, 44100, true, 1));
    // A slot outside the table plays nothing, but the caller's values change all the same.
    int16_t v2 = 150, p2 = 30, fr2 = 100;
    mKRBASS::Reproducir(f, 1, 8, v2, p2, fr2, -1);
    EXPECT_EQ(std::tuple(v2, p2, mKRBASS::Canales[0].Volumen), std::tuple(100, -30, 50));

    // 0 % plays at 100 Hz, 200 % doubles the rate, 1000 % stops at 100000 Hz; bucle 1 plays once.
    for (const auto& [fr, hz] : {std::pair{0, 100}, {200, 88200}, {1000, 100000}}) {
        mKRBASS::Reproducir(Archivo("m.vkm"), 1, 1, 100, 0, static_cast<int16_t>(fr), 1);
        const auto& d = M().Datos(mKRBASS::Canales[1].Handle);
        EXPECT_EQ(std::tuple(d.Hercios, d.Bucle), std::tuple(hz, false)) << fr;
    }
    // The global volume is clamped and set for all three kinds.
    v = 150;
    mKRBASS::FijarVolumen(v);
    EXPECT_EQ(std::tuple(v, mKRBASS::Volumen), std::tuple(100, 100));
    for (int32_t k : {plat::VOLUMEN_GLOBAL_MODULOS, plat::VOLUMEN_GLOBAL_STREAMS, plat::VOLUMEN_GLOBAL_MUESTRAS})
        EXPECT_EQ(M().VolumenGlobal(k), 100);
    mKRBASS::FijarVolumen(-4);
    int16_t mv = 120;
    mKRMU::VolumenMusica(mv);
    EXPECT_EQ(std::tuple(M().VolumenGlobal(plat::VOLUMEN_GLOBAL_STREAMS), mv, mKRMU::Volumen), std::tuple(0, 100, 100));
    EXPECT_EQ(std::tuple(mKRBASSBASE::MakeLong(2, 1), mKRBASSBASE::MakeLong(0x12345, 70000)),
              std::tuple(65538, static_cast<int32_t>(0x7FFF2345)));
}

TEST_F(Musica, ANewTuneReleasesTheOldByItsKindButTheSameByNameIsNotRestarted) {
    const std::string f = Archivo("m.mod");
    mKRBASS::Reproducir(f, 2, 0, 100, 0, 100, -1);
    const int32_t modulo = mKRBASS::Canales[0].Handle;
    ASSERT_NE(modulo, 0);
    mKRBASS::Reproducir(f, 1, 0, 100, 0, 100, -1);
    ASSERT_EQ(M().Liberaciones().size(), 1u);
    EXPECT_EQ(std::tuple(M().Liberaciones()[0].Tipo, M().Liberaciones()[0].Handle), std::tuple(1, modulo));
    // Music by name: the same file is not started again.
    const std::string a = Archivo("Main.vkm"), b = Archivo("Game.vkm");
    XF::ReproducirMusica(a, 1, 0, 50, 0, 100, -1);
    const int32_t h = mKRBASS::Canales[0].Handle;
    XF::ReproducirMusica(a, 1, 0, 100, 0, 100, -1);
    EXPECT_EQ(std::tuple(mKRBASS::Canales[0].Handle, M().Datos(h).Volumen, M().Datos(h).Reproducciones),
              std::tuple(h, 50, 1));
    XF::ReproducirMusica(b, 1, 0, 100, 0, 100, -1);
    EXPECT_TRUE(mKRBASS::Canales[0].Handle != h && mKRBASS::Canales[0].Fichero == b);
}

// ---- The real mixer, on SDL's silent dummy driver ----------------------------------

// What 8 MB means: the most a sound may take decoded.
constexpr uint64_t OCHO_MB = 8 * 1024 * 1024;

TEST(Mezclador, ASoundTakesBoundedMemoryOnceDecoded) {
    fakes::InstalarHeadless();
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    platsdl::SonidoSDL d;
    ASSERT_TRUE(d.Abrir());
    const std::string base = Fmt(1, 1, 11025, 1, 8), ms = Ms(0);  // the game's own kind
    // Every kind the mixer reads loads; what the mixer would decode past 8 MB does not.
    std::vector<std::tuple<std::string, std::string, bool>> casos;
    for (const ondas::Tipo& t : ondas::Validos()) casos.emplace_back(t.nombre, Riff(Trozo("fmt ", t.formato) + Datos(t.datos)), true);
    casos.insert(casos.end(), {
        {"odd and extra chunks", Riff(Trozo("LIST", "abc") + '\0' + base + Trozo("fact", Le(9, 4)) + Datos(9) + base), true},
        {"RIFF size 0", Riff(base + Datos(11025), 0), true},
        {"data past the file's end", Riff(base + Datos(11025, 1 << 30)), true},
        // Two formats: the first is the one decoded. 50 s at 2000 Hz take 8.8 MB.
        {"two formats, the first too long", Riff(Fmt(1, 1, 2000, 1, 8) + Fmt(1, 2, 192000, 4, 16) + Datos(100000)), false},
        {"two formats, the second too long", Riff(base + Fmt(1, 1, 2000, 1, 8) + Datos(100000)), true},
        // 128 blocks of 4084 samples at 11025 Hz take 8,364,032 bytes at 44100 Hz 16-bit stereo.
        {"MS ADPCM under 8 MB", Riff(Fmt(2, 1, 11025, 2048, 4, ms) + Datos(2048 * 128)), true},
        {"MS ADPCM a block past 8 MB", Riff(Fmt(2, 1, 11025, 2048, 4, ms) + Datos(2048 * 129)), false},
        // 24-bit samples packed a byte a frame, 8 channels: SDL widens them to 9.6 MB.
        {"24-bit a byte a frame", Riff(Fmt(1, 8, 4000000, 1, 24) + Datos(300000)), false},
        // The highest rate the converter takes towards 44100 Hz; a hertz over, it makes every frame two.
        {"at the converter's highest rate", Riff(Fmt(1, 1, 4194217, 1, 8) + Datos(1000)), true},
        {"a hertz over it", Riff(Fmt(1, 1, 4194218, 1, 8) + Datos(1000)), false},
    });
    for (const auto& [caso, onda, carga] : casos) {
        const int32_t s = d.Cargar(Archivo("Onda.vks", onda));
        const uint64_t hecho = d.BytesDecodificados();  // each sound goes before the next
        EXPECT_TRUE((s != 0) == carga && hecho <= OCHO_MB) << caso << ": " << (s ? "loaded, " : "refused, ") << hecho << " bytes";
        d.Liberar(s);
    }

    // A file it cannot use is told once, however many buttons load it; another is told too, its
    // samples past the end its RIFF size states; a missing one is not.
    testing::internal::CaptureStderr();
    for (const char* f : {"Mala.vks", "Mala.vks", "Mala.vks"}) d.Cargar(Archivo(f, "RIFF"));
    EXPECT_EQ(d.Cargar(fakes::CarpetaTemporal() + "Falta.vks"), 0);
    d.Cargar(Archivo("Otra.vks", Riff(base + Datos(11025), 4 + static_cast<int64_t>(base.size()))));
    const std::string dicho = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(dicho.begin(), dicho.end(), '\n'), 2) << dicho;
    EXPECT_NE(dicho.find("Otra.vks is no wave file"), std::string::npos) << dicho;

    // Played at 100 Hz a second lasts two minutes: its copy keeps 8 MB, kept while it plays.
    const int32_t s = d.Cargar(Archivo("Segundo.vks", Riff(base + Datos(11025))));
    ASSERT_NE(s, 0);
    const int32_t lento = d.Duplicar(s), otro = d.Duplicar(s);
    d.PonerFrecuencia(lento, 100);
    d.Reproducir(lento, true);
    for (int32_t hz = 11100; hz < 11100 + 40 * 50; hz += 50) {
        d.PonerFrecuencia(otro, hz);
        d.Reproducir(otro, false);
        d.Parar(otro);
    }
    EXPECT_TRUE(d.Sonando(lento));
    // The second (176,400 bytes at 44100 Hz 16-bit stereo), the copies of the last 4 rates (each
    // shorter) and the slowed one's 8 MB.
    EXPECT_LE(d.BytesDecodificados(), 5 * 176400 + OCHO_MB);
    // One played once, 10 ms long, ends and says so.
    const int32_t corto = d.Cargar(Archivo("Corto.vks", Riff(base + Datos(110))));
    d.Reproducir(corto, false);
    for (int k = 0; k < 500 && d.Sonando(corto); ++k) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(d.Sonando(corto));
    // Freed with its copies while it plays, it is cut: the mixer reads no freed samples (the sanitizers').
    for (const int32_t b : {s, otro, lento}) d.Liberar(b);
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
}
}  // namespace
