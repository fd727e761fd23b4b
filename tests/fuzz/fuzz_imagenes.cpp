// A picture through every loading path: the platform's own reader, and the engine's
// image and font loads with the headless loader and with SDL's; what loads is then
// drawn, written with, turned and mirrored.
#include "platform/ImageFiles.h"
#include "platform/sdl/DibujoSDL.h"
#include "tests/Limpio.h"
#include "tests/fakes/FakeImageFiles.h"
#include "tests/fuzz/Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
    static platsdl::ImagenesSDL sdl;
    limpio::Motor();
    mKRIM::CrearImagenVacia(mKRSE::BackBuffer, 64, 48, -1, -1, -1, 0, 0);  // small: made for every input
    const std::string ruta = fuzz::Escribir(fakes::CarpetaTemporal() + "imagen.vki", datos, largo);
    plat::LeerBMP(std::vector<uint8_t>(datos, datos + largo));
    for (plat::ImageFiles* cargador : std::initializer_list<plat::ImageFiles*>{&fakes::Imagenes(), &sdl}) {
        plat::S().imagenes = cargador;
        tImagen im;
        tFuente f;
        mKRIM::CargarImagen(im, ruta, 255, 0, 255, 3, 3);
        mKRIM::CargarFuente(f, ruta, 0, 0, 0, 255, 0, 255);
        mKRIM::DibujarImagen(mKRSE::BackBuffer, 20, 20, RECT{}, im, 1.5f, 1, 0.5f);
        int32_t x = 20, y = 20;
        mKRIM::DibujarTextoConFuente(mKRSE::BackBuffer, "Az!~", x, y, f, 1, 1, 1, 0, 0, 1);
        mKRIM::RotarImagen(im, 90, FALSO);
        mKRIM::VoltearImagen(im, VERDADERO, VERDADERO, FALSO);
    }
    return 0;
}

std::vector<std::vector<uint8_t>> fuzz::Semillas() {
    // 29 bytes of header claiming 3 x 1,073,741,827 pixels of 32 bits (12.9 GB).
    std::vector<uint8_t> enorme{'B', 'M', 29, 0, 0, 0, 0, 0, 0, 0, 26, 0, 0, 0, 40, 0, 0, 0, 3, 0, 0, 0};
    enorme.insert(enorme.end(), {3, 0, 0, 0x40, 1, 0, 32});
    std::vector<std::vector<uint8_t>> semillas = fuzz::Enviados("Data/Image", ".vki");  // every picture of the game
    semillas.push_back(enorme);
    return semillas;
}
