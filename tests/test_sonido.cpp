// Sound effects and music: the values the devices receive for volume, pan and
// frequency, the pool of 32 slots, the master volumes, the music slots, and what
// a sound may cost the real mixer.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <tuple>

#include "engine/mKRBASSBASE.h"
#include "framework/XF.h"
#include "platform/MusicDevice.h"
#include "platform/sdl/AudioSDL.h"
#include "tests/fakes/FakeMusicDevice.h"
#include "tests/fakes/FakeSoundDevice.h"
#include "tests/Limpio.h"

namespace {

std::string Archivo(const std::string& nombre) {
    const std::string ruta = fakes::CarpetaTemporal() + nombre;
    std::ofstream(ruta) << "RIFF";
    return ruta;
}

// What must never reach the mixer, as "<kind><ext>": a link to /dev/zero, a pipe
// and a file one byte over `maximo`; and "nada<ext>", missing.
const char* const RAROS[] = {"nada", "cero", "tubo", "grande"};
void CrearRaros(const std::string& ext, uint64_t maximo) {
    const std::string t = fakes::CarpetaTemporal();
    std::filesystem::create_symlink("/dev/zero", t + "cero" + ext);
    ASSERT_EQ(::mkfifo((t + "tubo" + ext).c_str(), 0600), 0);
    std::filesystem::resize_file(Archivo("grande" + ext), maximo + 1);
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
    EXPECT_EQ(std::tuple(mKRSO::EstadoBuffer(b), D().Datos(b).Volumen), std::tuple(1, -1234));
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

TEST_F(Sonido, MissingOrUnloadableFileAndNoDeviceStaySilent) {
    CrearRaros(".vks", mKRSO::TAMANO_MAXIMO_SONIDO);
    for (const char* n : RAROS) {
        tBufferSonido b = 7;
        mKRSO::CargarSonido(b, fakes::CarpetaTemporal() + n + ".vks");
        EXPECT_EQ(b, 0) << n;
        mKRSO::ReproducirSonido(b, 100, 0, 100);
    }
    EXPECT_EQ(D().Sonandos(), 0);
    std::filesystem::create_symlink(D().Datos(blip).Ruta, fakes::CarpetaTemporal() + "enlace.vks");
    mKRSO::CargarSonido(blip, fakes::CarpetaTemporal() + "enlace.vks");  // a link to a sound is that sound
    EXPECT_NE(blip, 0);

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

class Musica : public Sonido {
protected:
    fakes::FakeMusicDevice& M() { return fakes::Musica(); }
};

TEST_F(Musica, PanIsStoredAsGivenAndSentNegatedAndFrequencyIsAPercentOfTheOwnRate) {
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
}

TEST_F(Musica, ReleaseUsesTheCallOfTheNewKind) {
    const std::string f = Archivo("m.mod");
    mKRBASS::Reproducir(f, 2, 0, 100, 0, 100, -1);
    const int32_t modulo = mKRBASS::Canales[0].Handle;
    ASSERT_NE(modulo, 0);
    mKRBASS::Reproducir(f, 1, 0, 100, 0, 100, -1);
    ASSERT_EQ(M().Liberaciones().size(), 1u);
    EXPECT_EQ(std::tuple(M().Liberaciones()[0].Tipo, M().Liberaciones()[0].Handle), std::tuple(1, modulo));
    // A missing or unloadable file leaves the slot silent.
    CrearRaros(".vkm", mKRBASS::TAMANO_MAXIMO_MUSICA);
    for (const char* n : RAROS) {
        mKRBASS::Reproducir(f, 1, 0, 100, 0, 100, -1);
        mKRBASS::Reproducir(fakes::CarpetaTemporal() + n + ".vkm", 1, 0, 100, 0, 100, -1);
        EXPECT_EQ(mKRBASS::Canales[0].Handle, 0) << n;
    }
}

TEST_F(Musica, GlobalVolumeIsClampedAndSetForAllThreeKinds) {
    int16_t v = 150;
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

TEST_F(Musica, MusicByNameDoesNotRestartTheSameFile) {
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

// An 8-bit mono wave of `muestras` samples at `hz`.
std::string Onda(const std::string& nombre, uint32_t hz, uint32_t muestras) {
    std::string b = "RIFF";
    auto u32 = [&b](uint32_t v) {
        for (int i = 0; i < 32; i += 8) b += static_cast<char>(v >> i);
    };
    u32(36 + muestras);
    b += "WAVEfmt ";
    for (uint32_t v : {16u, 0x10001u, hz, hz, 0x80001u}) u32(v);  // integer samples, mono; 1 byte, 8 bits a frame
    b += "data";
    u32(muestras);
    b.append(muestras, '\x80');
    const std::string ruta = fakes::CarpetaTemporal() + nombre;
    EXPECT_TRUE(std::ofstream(ruta, std::ios::binary).write(b.data(), static_cast<std::streamsize>(b.size())).good());
    return ruta;
}

TEST(Mezclador, ASoundTakesBoundedMemoryOnceDecoded) {
    fakes::InstalarHeadless();
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    platsdl::SonidoSDL d;
    ASSERT_TRUE(d.Abrir());
    const int32_t s = d.Cargar(Onda("Segundo.vks", 11025, 11025));
    ASSERT_NE(s, 0);
    const uint64_t original = d.BytesDecodificados();
    // 1.5 minutes at the base rate, and 90 s at 2000 Hz (each sample read 22 times at the output rate).
    EXPECT_EQ(d.Cargar(Onda("Largo.vks", 11025, 1u << 20)), 0);
    EXPECT_EQ(d.Cargar(Onda("Lento.vks", 2000, 200000)), 0);

    // Played at 100 Hz the second lasts nearly two minutes: its copy keeps the bound's worth,
    // and is kept while it plays however many other rates come after it.
    const int32_t lento = d.Duplicar(s), otro = d.Duplicar(s);
    d.PonerFrecuencia(lento, 100);
    d.Reproducir(lento, true);
    for (int32_t hz = 11100; hz < 11100 + 40 * 50; hz += 50) {
        d.PonerFrecuencia(otro, hz);
        d.Reproducir(otro, false);
        d.Parar(otro);
    }
    EXPECT_TRUE(d.Sonando(lento));
    EXPECT_LE(d.BytesDecodificados(), original * (1 + platsdl::COPIAS_POR_SONIDO) + platsdl::BYTES_MAXIMOS_SONIDO);
}

}  // namespace
