// Where the generator's results go: the build's Data/ tree, and the contact sheet.
#pragma once

#include "Lienzo.h"

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace dg {

class Datos {
public:
    explicit Datos(std::string raiz);

    // A picture as a 24-bit BMP (the game's .vki), remembered for the contact sheet.
    void Guardar(const std::string& rutaRelativa, const Imagen& im);
    // A picture shown on the contact sheet only (samples for review), never written as a file.
    void Mostrar(const std::string& rotulo, const Imagen& im);
    // A sound effect: PCM, mono, 8-bit unsigned, 11,025 Hz. Samples in [-1, 1].
    void GuardarSonido(const std::string& rutaRelativa, const std::vector<float>& muestras);
    // A tune: PCM, mono, 16-bit, at the given rate. Samples in [-1, 1].
    void GuardarMusica(const std::string& rutaRelativa, const std::vector<float>& muestras, int frecuencia);
    void GuardarTexto(const std::string& rutaRelativa, const std::string& contenido);
    // A copy of the file `desde` at `hasta`, only where there is no file of that name: what a
    // player keeps there (the settings in Data/Save) is never replaced.
    void PonerSiFalta(const std::string& desde, const std::string& hasta);
    // A folder the game expects even when nothing is written into it.
    void Carpeta(const std::string& rutaRelativa);
    // Removes from Data/ every file and empty folder that this run did not write, so nothing an
    // older generator made outlives it. Data/Levels (the level builder's), Data/Save (the
    // player's), the build's stamp and whatever really lies outside the build folder (reached
    // through a link, the link itself included) are left alone. Only for a run that wrote
    // everything.
    void QuitarLoDemas() const;
    // One PNG with every picture on a checkerboard, each labelled with its file name.
    void HojaDeContactos(const std::string& rutaRelativa, const std::string& paginas = "") const;
    // A picture already written, by its relative path (the decorations measure each other).
    const Imagen* Buscar(const std::string& rutaRelativa) const;

    int Escritos() const { return escritos_; }

private:
    // A file that really lies outside the build folder (reached through a link) is written
    // only where there is none: one there already is left as it is.
    void Escribir(const std::string& rutaRelativa, const std::vector<uint8_t>& bytes);
    // `p`, every link followed, lies outside the build folder.
    bool Fuera(const std::filesystem::path& p) const;
    std::string raiz_;
    struct Hecha {
        std::string nombre;
        Imagen im;
    };
    std::vector<Hecha> hechas_;
    std::set<std::string> escritas_;  // every file and folder of this run, relative to raiz_
    int escritos_ = 0;
};

// File formats, exposed for the generator's own checks.
std::vector<uint8_t> CodificarBMP(const Imagen& im);
std::vector<uint8_t> CodificarWAV(const std::vector<float>& muestras, int frecuencia, int bits);

}  // namespace dg
