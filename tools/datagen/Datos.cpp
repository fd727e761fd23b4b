/*
 * Turns pictures and sample lists into BMP and WAV bytes and writes them under the build root,
 * along with text files and copies. Every file or folder a run touches is recorded in escritas_,
 * so that QuitarLoDemas, called once all writing is done, can delete everything else under Data/.
 * Guardar and Mostrar also keep their pictures in hechas_, in call order. HojaDeContactos lays
 * those pictures out with cairo, and Buscar finds them by path. Unchanged files are never
 * rewritten, and any write failure ends the process with status 1.
 */
#include "Datos.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "tools/Rutas.h"

namespace fs = std::filesystem;
using rutas::Hay;

namespace dg {

namespace {

// Little-endian: low byte first. Only the low 16 bits of x are kept.
void Poner16(std::vector<uint8_t>& v, uint32_t x) {
    v.push_back(x & 255);
    v.push_back((x >> 8) & 255);
}
// Low half first, so 0x12345678 becomes the bytes 78 56 34 12.
void Poner32(std::vector<uint8_t>& v, uint32_t x) {
    Poner16(v, x & 0xFFFF);
    Poner16(v, x >> 16);
}

// The face of the contact sheet's labels.
void ElegirLetraHoja(cairo_t* cr) {
    // Both the measuring surface and the sheet call this, so the measured label widths match what
    // is drawn.
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 11);
}

}  // namespace

std::vector<uint8_t> CodificarBMP(const Imagen& im) {
    // Each BMP row is padded to a multiple of 4 bytes: a width of 5 gives 15 bytes, and (15 + 3) &
    // ~3 = 16.
    const uint32_t fila = (im.ancho * 3 + 3) & ~3u;
    const uint32_t tamDatos = fila * im.alto;
    std::vector<uint8_t> v;
    // 54 is the 14-byte file header plus the 40-byte info header.
    v.reserve(54 + tamDatos);
    v.push_back('B');
    v.push_back('M');
    Poner32(v, 54 + tamDatos);
    Poner32(v, 0);
    Poner32(v, 54);
    Poner32(v, 40);
    Poner32(v, im.ancho);
    Poner32(v, im.alto);  // positive: rows stored bottom-up
    Poner16(v, 1);
    Poner16(v, 24);
    // No compression, the pixel data size, 2835 pixels per metre on both axes (about 72 dpi), and
    // no palette counts.
    Poner32(v, 0);
    Poner32(v, tamDatos);
    Poner32(v, 2835);
    Poner32(v, 2835);
    Poner32(v, 0);
    Poner32(v, 0);
    // The last picture row is written first. Each pixel goes in blue, green, red order, then the
    // row gets its zero padding.
    for (int y = im.alto - 1; y >= 0; --y) {
        for (int x = 0; x < im.ancho; ++x) {
            Color c = im.Pixel(x, y);
            v.push_back(c.b);
            v.push_back(c.g);
            v.push_back(c.r);
        }
        for (uint32_t k = im.ancho * 3; k < fila; ++k) v.push_back(0);
    }
    return v;
}

std::vector<uint8_t> CodificarWAV(const std::vector<float>& muestras, int frecuencia, int bits) {
    // 8 bits gives 1 byte per sample, 16 gives 2. Only mono is written, so a sample is also a
    // block.
    const uint32_t bytesMuestra = bits / 8;
    const uint32_t tamDatos = static_cast<uint32_t>(muestras.size()) * bytesMuestra;
    std::vector<uint8_t> v;
    auto etiqueta = [&v](const char* t) {
        for (int i = 0; i < 4; ++i) v.push_back(static_cast<uint8_t>(t[i]));
    };
    etiqueta("RIFF");
    // The RIFF size counts the 36 header bytes after this field, the data, and a pad byte when the
    // data length is odd.
    Poner32(v, 36 + tamDatos + (tamDatos & 1));
    etiqueta("WAVE");
    etiqueta("fmt ");
    Poner32(v, 16);
    Poner16(v, 1);  // PCM
    Poner16(v, 1);  // mono
    Poner32(v, frecuencia);
    // Byte rate and block alignment follow from mono: rate × bytes per sample.
    Poner32(v, frecuencia * bytesMuestra);
    Poner16(v, bytesMuestra);
    Poner16(v, bits);
    etiqueta("data");
    Poner32(v, tamDatos);
    for (float m : muestras) {
        double s = std::clamp(static_cast<double>(m), -1.0, 1.0);
        if (bits == 8) {
            // 8-bit samples are unsigned around 128: -1 maps to 1, 0 to 128 and 1 to 255. 16-bit
            // samples are signed, so 1 maps to 32767.
            v.push_back(static_cast<uint8_t>(std::clamp(std::lround(128 + s * 127), 0L, 255L)));
        } else {
            auto q = static_cast<int16_t>(std::lround(s * 32767));
            Poner16(v, static_cast<uint16_t>(q));
        }
    }
    // Three 8-bit samples give tamDatos 3, so one zero byte keeps the chunk even, matching the
    // RIFF size above.
    if (tamDatos & 1) v.push_back(0);
    return v;
}

Datos::Datos(std::string raiz) : raiz_(std::move(raiz)) {}

bool Datos::Fuera(const fs::path& p) const { return !rutas::Dentro(p, raiz_); }

void Datos::Escribir(const std::string& rutaRelativa, const std::vector<uint8_t>& bytes) {
    fs::path ruta = fs::path(raiz_) / rutaRelativa;
    fs::create_directories(ruta.parent_path());
    // The path is recorded before any early return, so a file left unchanged or left outside still
    // survives QuitarLoDemas. Normalising keeps "Data/./x" and "Data/x" as one entry.
    escritas_.insert(fs::path(rutaRelativa).lexically_normal().generic_string());
    // A file reached through a link to somewhere outside the build is someone else's.
    if (Hay(ruta) && Fuera(ruta)) return;
    // Leave an identical file alone, so steps that read the data only rerun on real changes.
    {
        std::ifstream viejo(ruta, std::ios::binary);
        if (viejo) {
            std::vector<uint8_t> antes((std::istreambuf_iterator<char>(viejo)), std::istreambuf_iterator<char>());
            // An identical file keeps its timestamp and does not count in escritos_.
            if (antes == bytes) return;
        }
    }
    // Writing to a ".tmp" sibling and renaming means the target is either the old file or the
    // complete new one.
    fs::path temp = ruta;
    temp += ".tmp";
    {
        std::ofstream f(temp, std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!f) {
            std::fprintf(stderr, "datagen: cannot write %s\n", temp.string().c_str());
            std::exit(1);
        }
    }
    fs::rename(temp, ruta);
    // Counts only files really rewritten.
    ++escritos_;
}

void Datos::Guardar(const std::string& rutaRelativa, const Imagen& im) {
    Escribir(rutaRelativa, CodificarBMP(im));
    // A copy of the picture is kept for the contact sheet and for Buscar.
    hechas_.push_back({rutaRelativa, im});
}

void Datos::Mostrar(const std::string& rotulo, const Imagen& im) { hechas_.push_back({rotulo, im}); }

void Datos::GuardarSonido(const std::string& rutaRelativa, const std::vector<float>& muestras) {
    Escribir(rutaRelativa, CodificarWAV(muestras, 11025, 8));
}

void Datos::GuardarMusica(const std::string& rutaRelativa, const std::vector<float>& muestras, int frecuencia) {
    Escribir(rutaRelativa, CodificarWAV(muestras, frecuencia, 16));
}

void Datos::GuardarTexto(const std::string& rutaRelativa, const std::string& contenido) {
    Escribir(rutaRelativa, std::vector<uint8_t>(contenido.begin(), contenido.end()));
}

void Datos::PonerSiFalta(const std::string& desde, const std::string& hasta) {
    const fs::path destino = fs::path(raiz_) / hasta;
    // Any existing destination wins, and the path is not added to escritas_. A copy that fails
    // exits with the error message.
    if (Hay(destino)) return;
    std::error_code ec;
    fs::create_directories(destino.parent_path(), ec);
    if (!fs::copy_file(fs::path(raiz_) / desde, destino, ec)) {
        std::fprintf(stderr, "datagen: cannot write %s: %s\n", destino.string().c_str(), ec.message().c_str());
        std::exit(1);
    }
    ++escritos_;
}

void Datos::Carpeta(const std::string& rutaRelativa) {
    fs::create_directories(fs::path(raiz_) / rutaRelativa);
    // Recording the folder keeps it through QuitarLoDemas even when it stays empty.
    escritas_.insert(fs::path(rutaRelativa).lexically_normal().generic_string());
}

void Datos::QuitarLoDemas() const {
    const fs::path datos = fs::path(raiz_) / "Data";
    std::vector<fs::path> vistas;
    std::error_code ec;
    // Data/Levels and Data/Save are neither entered nor listed, so nothing under them is removed.
    // The stamp file is not listed either. Any walk error ends both loops and is reported below.
    for (auto it = fs::recursive_directory_iterator(datos, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        const std::string rel = it->path().lexically_relative(datos).generic_string();
        if (rel == "Levels" || rel == "Save") it.disable_recursion_pending();
        else if (rel != ".datagen.stamp") vistas.push_back(it->path());
    }
    // What a folder held comes after it in the walk: backwards, a folder is emptied before it
    // is looked at.
    for (auto p = vistas.rbegin(); !ec && p != vistas.rend(); ++p) {
        // escritas_ holds paths relative to the root, hence the "Data/" prefix. Anything recorded,
        // or anything whose real location is outside the build, is kept.
        if (escritas_.count("Data/" + p->lexically_relative(datos).generic_string()) || Fuera(*p)) continue;
        // symlink_status makes a link count as a file, so the link itself is removed rather than
        // followed. A folder is removed only when empty, which happens once its unwanted contents
        // have gone earlier in this reverse pass.
        if (!fs::is_directory(fs::symlink_status(*p)) || fs::is_empty(*p, ec)) fs::remove(*p, ec);
    }
    if (ec) {
        std::fprintf(stderr, "datagen: cannot clear the old files out of %s: %s\n", datos.string().c_str(),
                     ec.message().c_str());
        std::exit(1);
    }
}

// The first picture with that name wins. The pointer points into hechas_, so a later Guardar or
// Mostrar may move it.
const Imagen* Datos::Buscar(const std::string& rutaRelativa) const {
    for (const Hecha& h : hechas_)
        if (h.nombre == rutaRelativa) return &h.im;
    return nullptr;
}

void Datos::HojaDeContactos(const std::string& rutaRelativa, const std::string& paginas) const {
    const int anchoHoja = 1680, margen = 12, rotulo = 16;
    // Each picture's label: its file name, with the folder for the numbered decorations.
    std::vector<std::string> nombres;
    for (const Hecha& h : hechas_) {
        std::string nombre = fs::path(h.nombre).filename().string();
        std::string carpeta = fs::path(h.nombre).parent_path().filename().string();
        if (carpeta == "BGTiles" || carpeta == "BGObjects") nombre = carpeta + "/" + nombre;
        nombres.push_back(nombre);
    }
    // The labels' widths, measured in the face they are drawn in.
    std::vector<int> anchosRotulo;
    {
        cairo_surface_t* m = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1);
        cairo_t* c = cairo_create(m);
        ElegirLetraHoja(c);
        for (const std::string& n : nombres) {
            cairo_text_extents_t e;
            cairo_text_extents(c, n.c_str(), &e);
            // The larger of the advance and the inked extent, rounded up, so a glyph overhanging
            // its advance is still covered.
            anchosRotulo.push_back(static_cast<int>(std::ceil(std::max(e.x_advance, e.x_bearing + e.width))));
        }
        cairo_destroy(c);
        cairo_surface_destroy(m);
    }
    // Shelf layout: pictures left to right, a new shelf when the row is full. Each slot is as
    // wide as its picture or its label, whichever is wider, so no label runs into the next.
    struct Lugar { int x, y; };
    std::vector<Lugar> lugares;
    int x = margen, y = margen, altoFila = 0;
    for (size_t i = 0; i < hechas_.size(); ++i) {
        const Hecha& h = hechas_[i];
        // A slot is as tall as the picture plus the 16-pixel label band.
        int w = std::max(h.im.ancho, anchosRotulo[i]), alto = h.im.alto + rotulo;
        // At x = 1500 with w = 200: 1500 + 200 + 12 = 1712 > 1680, so a new shelf starts. The x >
        // margen test keeps a picture wider than the sheet on a shelf of its own instead of
        // looping on empty shelves.
        if (x + w + margen > anchoHoja && x > margen) {
            x = margen;
            y += altoFila + margen;
            altoFila = 0;
        }
        lugares.push_back({x, y});
        x += w + margen;
        altoFila = std::max(altoFila, alto);
    }
    const int altoHoja = y + altoFila + margen;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, anchoHoja, altoHoja);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgb(cr, 0.22, 0.22, 0.26);
    cairo_paint(cr);
    ElegirLetraHoja(cr);
    // Pixels are written straight into the surface memory. The flush before and mark_dirty after
    // keep these writes and cairo's text drawing in step.
    unsigned char* datos = cairo_image_surface_get_data(s);
    const int paso = cairo_image_surface_get_stride(s);
    for (size_t i = 0; i < hechas_.size(); ++i) {
        const Hecha& h = hechas_[i];
        const Lugar& l = lugares[i];
        cairo_set_source_rgb(cr, 0.95, 0.95, 0.85);
        cairo_move_to(cr, l.x, l.y + 11);
        cairo_show_text(cr, nombres[i].c_str());
        cairo_surface_flush(s);
        for (int py = 0; py < h.im.alto; ++py) {
            // RGB24 stores each pixel as 32 bits with an unused top byte, and rows are paso bytes
            // apart.
            uint32_t* fila = reinterpret_cast<uint32_t*>(datos + static_cast<size_t>(l.y + rotulo + py) * paso);
            for (int px = 0; px < h.im.ancho; ++px) {
                Color c = h.im.Pixel(px, py);
                if (h.im.EsClave(px, py)) {
                    // Key-colour pixels are shown as an 8×8 checkerboard, so transparency is
                    // visible.
                    bool claro = ((px / 8) + (py / 8)) % 2 == 0;
                    c = claro ? Color{205, 205, 210} : Color{150, 150, 158};
                }
                fila[l.x + px] = (uint32_t(c.r) << 16) | (uint32_t(c.g) << 8) | c.b;
            }
        }
        cairo_surface_mark_dirty(s);
    }
    fs::path ruta = fs::path(raiz_) / rutaRelativa;
    fs::create_directories(ruta.parent_path());
    cairo_surface_write_to_png(s, ruta.string().c_str());
    // Review pages: the same sheet cut into pieces, shown twice as large.
    if (!paginas.empty()) {
        fs::create_directories(paginas);
        const int altoPagina = 525, anchoPagina = 840;
        // Pages cover the sheet by rounding up: 1680 wide gives columns 0 and 1, and a 1100-high
        // sheet gives rows 0, 1 and 2.
        for (int n = 0; n * altoPagina < altoHoja; ++n) {
            for (int m = 0; m * anchoPagina < anchoHoja; ++m) {
                cairo_surface_t* p = cairo_image_surface_create(CAIRO_FORMAT_RGB24, anchoPagina * 2, altoPagina * 2);
                cairo_t* c2 = cairo_create(p);
                cairo_scale(c2, 2, 2);
                // The source is shifted to this page's corner before the 2× scale. The
                // nearest-neighbour filter keeps each pixel a crisp 2×2 block.
                cairo_set_source_surface(c2, s, -m * anchoPagina, -n * altoPagina);
                cairo_pattern_set_filter(cairo_get_source(c2), CAIRO_FILTER_NEAREST);
                cairo_paint(c2);
                char nombre[64];
                // Pages are named by row, then column, e.g. hoja-02-1.png.
                std::snprintf(nombre, sizeof nombre, "/hoja-%02d-%d.png", n, m);
                cairo_surface_write_to_png(p, (paginas + nombre).c_str());
                cairo_destroy(c2);
                cairo_surface_destroy(p);
            }
        }
    }
    cairo_destroy(cr);
    cairo_surface_destroy(s);
}

}  // namespace dg
