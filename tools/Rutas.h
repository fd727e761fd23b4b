// Where the build's tools may write: the real place of a file, links followed, so that
// nothing whose real place lies outside the build folder is replaced or removed.
#pragma once

#include <algorithm>
#include <filesystem>

namespace rutas {

namespace fs = std::filesystem;

// Where a file really is, every link followed (a link that leads nowhere: where it points;
// a ring of links is followed no further than the system would).
inline fs::path Real(const fs::path& p, int saltos = 0) {
    std::error_code ec;
    if (saltos < 40 && fs::is_symlink(fs::symlink_status(p, ec))) {
        const fs::path destino = fs::read_symlink(p, ec);
        return Real(destino.is_absolute() ? destino : p.parent_path() / destino, saltos + 1);
    }
    const fs::path r = fs::weakly_canonical(p, ec);
    return ec ? fs::absolute(p).lexically_normal() : r;
}

// The file really lies inside `carpeta` (or is it).
inline bool Dentro(const fs::path& p, const fs::path& carpeta) {
    const fs::path r = Real(p), c = Real(carpeta);
    return std::mismatch(c.begin(), c.end(), r.begin(), r.end()).first == c.end();
}

// There is a file of that name, a link that leads nowhere included.
inline bool Hay(const fs::path& p) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(p, ec));
}

}  // namespace rutas
