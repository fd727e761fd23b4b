// Image files: a bitmap file loaded into a new RGB565 surface, each channel cut
// to its top bits (truncation, the same rule as the game's own colour packing).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Surface.h"

namespace plat {

class ImageFiles {
public:
    virtual ~ImageFiles() = default;
    // The surface of the bitmap at `ruta`, sized as the bitmap; nullptr when the
    // file is missing or cannot be read as a bitmap.
    virtual SuperficiePtr Cargar(const std::string& ruta) = 0;
};

// A small reader of uncompressed 24- and 32-bit (and 8-bit palette) BMP files,
// without SDL: used by the headless host and the build-time tools.
SuperficiePtr LeerBMP(const std::string& ruta);
SuperficiePtr LeerBMP(const std::vector<uint8_t>& datos);

// The widest and tallest picture the game loads. Its largest is 800 x 600; at this
// size a picture takes at most a few tens of megabytes on its way to the screen,
// whatever its file claims.
constexpr int64_t LADO_MAXIMO_BMP = 4096;
// The largest picture file read: such a picture at 32 bits with room to spare. A
// longer file, or anything but an ordinary file, is refused before it is read.
constexpr uint64_t TAMANO_MAXIMO_BMP = LADO_MAXIMO_BMP * LADO_MAXIMO_BMP * 4 + (1 << 20);
// The bytes of a picture file, or std::nullopt when it is missing or refused.
std::optional<std::vector<uint8_t>> LeerArchivoBMP(const std::string& ruta);

// True when the bitmap header in `datos` is whole and its picture can be made from
// the file: at most LADO_MAXIMO_BMP pixels on each side, a depth and compression a
// bitmap can have, and the pixel data it claims inside the file. Every loader asks
// this before it takes memory for a picture, so a damaged header (a few bytes
// claiming billions of pixels) is refused like a missing file.
bool CabeceraBMPCabe(const std::vector<uint8_t>& datos);

// R, G, B (0 to 255) packed into 565 by truncation.
uint16_t RGBA565(int32_t r, int32_t g, int32_t b);

}  // namespace plat
