#include "platform/Files.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/Texto.h"

namespace fs = std::filesystem;

namespace plat {

namespace {

std::string carpetaFijada;  // empty: the executable's folder
std::function<int(const std::string&)> rechazoDeEscritura;  // tests only

std::string CarpetaEjecutable() {
    std::error_code ec;
    fs::path p = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return "./";
    std::string r = TextoDeNombre(p.parent_path().string());
    if (r.empty() || r.back() != '/') r += '/';
    return r;
}

bool EscribirTodo(int fd, const std::vector<uint8_t>& datos) {
    size_t hecho = 0;
    while (hecho < datos.size()) {
        ssize_t n = ::write(fd, datos.data() + hecho, datos.size() - hecho);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        hecho += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

std::string CarpetaPrograma() {
    if (!carpetaFijada.empty()) return carpetaFijada;
    static const std::string ejecutable = CarpetaEjecutable();
    return ejecutable;
}

void FijarCarpetaPrograma(const std::string& carpeta) {
    carpetaFijada = TextoDeNombre(carpeta);
    if (!carpetaFijada.empty() && carpetaFijada.back() != '/') carpetaFijada += '/';
}

void ReiniciarCarpetaPrograma() { carpetaFijada.clear(); }

std::string RutaNativa(const std::string& ruta) {
    std::string r;
    r.reserve(ruta.size());
    for (char c : ruta) {
        char d = (c == '\\') ? '/' : c;
        if (d == '/' && !r.empty() && r.back() == '/') continue;
        r += d;
    }
    return NombreDelSistema(r);
}

bool ExisteArchivo(const std::string& ruta) {
    std::error_code ec;
    return fs::is_regular_file(fs::path(RutaNativa(ruta)), ec);
}

bool ExisteCarpeta(const std::string& ruta) {
    std::error_code ec;
    return fs::is_directory(fs::path(RutaNativa(ruta)), ec);
}

bool CrearCarpeta(const std::string& ruta) {
    std::error_code ec;
    fs::path p(RutaNativa(ruta));
    fs::create_directories(p, ec);
    return fs::is_directory(p, ec);
}

bool EsArchivoCargable(const std::string& ruta, uint64_t maximo) {
    const std::optional<uint64_t> largo = TamanoArchivo(ruta);
    return largo && *largo <= maximo;
}

std::vector<std::string> ListarArchivos(const std::string& carpeta, const std::string& extension) {
    std::vector<std::string> nombres;
    std::error_code ec;
    fs::directory_iterator it(fs::path(RutaNativa(carpeta)), ec);
    if (ec) return nombres;
    std::string ext = extension;
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const auto& e : it) {
        std::error_code ec2;
        if (!e.is_regular_file(ec2)) continue;
        std::string nombre = e.path().filename().string();
        if (!ext.empty()) {
            if (nombre.size() < ext.size()) continue;
            std::string fin = nombre.substr(nombre.size() - ext.size());
            std::transform(fin.begin(), fin.end(), fin.begin(), [](unsigned char c) { return std::tolower(c); });
            if (fin != ext) continue;
        }
        nombres.push_back(TextoDeNombre(nombre));
    }
    std::sort(nombres.begin(), nombres.end());
    return nombres;
}

std::optional<std::vector<uint8_t>> LeerArchivo(const std::string& ruta, uint64_t maximo) {
    // Only an ordinary file is opened (a device could act on being opened), and without
    // waiting, so a pipe put there meanwhile never holds the game up.
    if (!ExisteArchivo(ruta)) return std::nullopt;
    const int fd = ::open(RutaNativa(ruta).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const int error = errno;
        ::close(fd);
        errno = error;
        return std::nullopt;
    }
    std::vector<uint8_t> datos;
    datos.reserve(static_cast<size_t>(std::min<uint64_t>(static_cast<uint64_t>(st.st_size), maximo)));
    uint8_t trozo[65536];
    int error = 0;
    while (datos.size() < maximo) {
        const size_t falta = static_cast<size_t>(std::min<uint64_t>(sizeof trozo, maximo - datos.size()));
        const ssize_t n = ::read(fd, trozo, falta);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) error = errno;
        if (n <= 0) break;
        datos.insert(datos.end(), trozo, trozo + n);
    }
    ::close(fd);
    if (error != 0) {
        errno = error;
        return std::nullopt;
    }
    return datos;
}

std::optional<uint64_t> TamanoArchivo(const std::string& ruta) {
    std::error_code ec;
    const fs::path p(RutaNativa(ruta));
    if (!fs::is_regular_file(p, ec)) return std::nullopt;
    const uintmax_t largo = fs::file_size(p, ec);
    if (ec) return std::nullopt;
    return static_cast<uint64_t>(largo);
}

std::string PorQueNoSeLee(const std::string& ruta) {
    const std::string nativa = RutaNativa(ruta);
    struct stat st {};
    if (::lstat(nativa.c_str(), &st) != 0) return errno == ENOENT || errno == ENOTDIR ? "" : std::strerror(errno);
    if (::stat(nativa.c_str(), &st) != 0) return errno == ENOENT ? "it is a link to nothing" : std::strerror(errno);
    if (S_ISDIR(st.st_mode)) return "it is a folder";
    if (!S_ISREG(st.st_mode)) return "it is not an ordinary file";
    // An ordinary file: opening it says why, without waiting on it.
    const int fd = ::open(nativa.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::strerror(errno);
    ::close(fd);
    return std::strerror(EIO);
}

std::string RutaTemporal(const std::string& ruta) { return RutaNativa(ruta) + ".tmp"; }

std::string TextoDelMotivo(const MotivoFallo& motivo) {
    if (motivo.limite != 0)
        return "it is larger than " + std::to_string(motivo.limite >> 20) + " MB, all the game reads of it";
    const std::string sistema = std::strerror(motivo.error != 0 ? motivo.error : EIO);
    if (!motivo.carpeta.empty() && motivo.enlace.empty())
        return "its folder " + motivo.carpeta + " cannot be read: " + sistema;
    if (!motivo.carpeta.empty())
        return "its folder " + motivo.carpeta + " is a link to " + motivo.enlace +
               (motivo.error == ENOENT ? ", which is missing" : ": " + sistema);
    return motivo.ilegible ? "it is there but cannot be read: " + sistema : sistema;
}

namespace {

// What sits at a temporary's name goes: a file, a link (not what it names), a pipe,
// an empty folder. True when something went.
bool Despejar(const fs::path& p) { return ::unlink(p.c_str()) == 0 || ::rmdir(p.c_str()) == 0; }

// A new temporary of its own, opened for writing with at most the permissions `modo`
// (the umask may take more away): never through a link, never waiting on whatever was
// there. A folder with contents at the name leaves it to a numbered temporary, which
// start-up removes like the others. -1 with errno on failure.
int AbrirTemporal(const fs::path& temporal, mode_t modo, fs::path& usado) {
    const int banderas = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    for (int n = 0; n < 100; ++n) {
        usado = n == 0 ? temporal : fs::path(temporal.string() + std::to_string(n));
        Despejar(usado);
        const int fd = ::open(usado.c_str(), banderas, modo);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// The folder of the path that is a link to nothing (or a loop of links), and what the
// link holds: then a folder cannot be made there, and mkdir would say only that
// something exists. Only the deepest entry of the path that is there can be such a link.
std::optional<std::pair<fs::path, std::string>> EnlaceRoto(fs::path carpeta, int& error) {
    struct stat st {};
    for (; !carpeta.empty(); carpeta = carpeta.parent_path()) {
        if (::lstat(carpeta.c_str(), &st) == 0) break;
        if (carpeta == carpeta.parent_path()) return std::nullopt;
    }
    if (carpeta.empty() || !S_ISLNK(st.st_mode) || ::stat(carpeta.c_str(), &st) == 0) return std::nullopt;
    error = errno;
    std::error_code ec;
    return std::pair{carpeta, fs::read_symlink(carpeta, ec).string()};
}

// Whether a file is at the native path `p`, and its status when one is. ENOENT, ENOTDIR,
// ENAMETOOLONG and ELOOP say that no file can be reached at that name; any other failure
// (a folder on the way that cannot be searched, a disk error) leaves it unknown, and the
// deepest folder on the way that the system reaches is the one that cannot be read.
Presencia Estado(const fs::path& p, struct stat& st, MotivoFallo* motivo) {
    if (::stat(p.c_str(), &st) == 0) return S_ISREG(st.st_mode) ? Presencia::Si : Presencia::No;
    const int error = errno;
    if (error == ENOENT || error == ENOTDIR || error == ENAMETOOLONG || error == ELOOP) return Presencia::No;
    if (motivo) {
        struct stat c {};
        fs::path carpeta = p.parent_path();
        while (!carpeta.empty() && carpeta != carpeta.parent_path() && ::stat(carpeta.c_str(), &c) != 0)
            carpeta = carpeta.parent_path();
        *motivo = MotivoFallo{error, false, 0, Presencia::Desconocida,
                              TextoDeNombre(carpeta.empty() ? std::string(".") : carpeta.string())};
    }
    errno = error;
    return Presencia::Desconocida;
}

}  // namespace

Presencia HayArchivo(const std::string& ruta, MotivoFallo* motivo) {
    struct stat st {};
    return Estado(fs::path(RutaNativa(ruta)), st, motivo);
}

bool EscribirArchivoSeguro(const std::string& ruta, const std::vector<uint8_t>& datos, MotivoFallo* motivo) {
    fs::path destino(RutaNativa(ruta));
    // A file that is there keeps its permissions and, where the system lets us keep it, its
    // group; a new one gets the usual permissions under the umask.
    // Where the system cannot tell whether a file is there, nothing is written over it.
    struct stat previo {};
    const Presencia hay = Estado(destino, previo, motivo);
    if (hay == Presencia::Desconocida) return false;
    const bool existia = hay == Presencia::Si;
    const mode_t modo = existia ? (previo.st_mode & 0777) : 0666;
    auto fallo = [&](int error) {
        if (motivo) *motivo = MotivoFallo{error != 0 ? error : EIO, false, 0, hay};
        return false;
    };
    if (!destino.parent_path().empty()) {
        std::error_code ec;
        fs::create_directories(destino.parent_path(), ec);
        int error = 0;
        if (ec && ec.value() == EEXIST)
            if (const auto enlace = EnlaceRoto(destino.parent_path(), error)) {
                fallo(error);
                if (motivo) {
                    motivo->carpeta = TextoDeNombre(enlace->first.string());
                    motivo->enlace = TextoDeNombre(enlace->second);
                }
                return false;
            }
        if (ec) return fallo(ec.value());
    }
    fs::path temporal;
    int fd = AbrirTemporal(fs::path(RutaTemporal(ruta)), modo, temporal);
    if (fd < 0) return fallo(errno);
    int error = 0;
    if (existia) {
        // Neither fails the save: another's group, or a disk without permissions, is no loss
        // of what the file holds.
        struct stat nuevo {};
        if (::fstat(fd, &nuevo) == 0 && nuevo.st_gid != previo.st_gid)
            (void)!::fchown(fd, static_cast<uid_t>(-1), previo.st_gid);
        (void)!::fchmod(fd, modo);
    }
    if (!EscribirTodo(fd, datos) || ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && rechazoDeEscritura) error = rechazoDeEscritura(destino.string());
    if (error == 0 && std::rename(temporal.c_str(), destino.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(temporal.c_str());
        return fallo(error);
    }
    // Make the rename itself durable.
    fs::path carpeta = destino.parent_path();
    int dfd = ::open(carpeta.empty() ? "." : carpeta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

bool NombreCabe(const std::string& ruta) {
    for (const fs::path& p : {fs::path(RutaNativa(ruta)), fs::path(RutaTemporal(ruta))}) {
        fs::path carpeta = p.parent_path();
        if (carpeta.empty()) carpeta = ".";
        long nombre = ::pathconf(carpeta.c_str(), _PC_NAME_MAX);
        if (nombre <= 0) nombre = NAME_MAX;
        long largo = ::pathconf(carpeta.c_str(), _PC_PATH_MAX);
        if (largo <= 0) largo = PATH_MAX;
        if (p.filename().native().size() > static_cast<size_t>(nombre) || p.native().size() >= static_cast<size_t>(largo))
            return false;
    }
    return true;
}

int BorrarTemporales(const std::string& carpeta, const std::vector<std::string>& suyos) {
    auto esSuyo = [&](const std::string& nombre) {
        return std::any_of(suyos.begin(), suyos.end(), [&](const std::string& s) {
            const std::string n = RutaNativa(s);
            if (n.empty() || n[0] != '.') return nombre == n;
            return nombre.size() > n.size() && nombre.compare(nombre.size() - n.size(), n.size(), n) == 0;
        });
    };
    int borrados = 0;
    std::error_code ec;
    fs::directory_iterator it(fs::path(RutaNativa(carpeta)), ec);
    if (ec) return 0;
    for (const auto& e : it) {
        const std::string nombre = e.path().filename().string();
        const size_t punto = nombre.rfind(".tmp");
        if (punto == std::string::npos || !esSuyo(nombre.substr(0, punto))) continue;
        const std::string cola = nombre.substr(punto + 4);
        if (!std::all_of(cola.begin(), cola.end(), [](unsigned char c) { return std::isdigit(c) != 0; })) continue;
        if (Despejar(e.path())) ++borrados;
    }
    return borrados;
}

void FijarRechazoDeEscritura(std::function<int(const std::string& ruta)> rechazo) {
    rechazoDeEscritura = std::move(rechazo);
}

}  // namespace plat
