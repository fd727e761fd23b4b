#include "platform/Files.h"

#include <fcntl.h>
#include <limits.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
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
    std::error_code ec;
    const fs::path p(RutaNativa(ruta));
    if (!fs::is_regular_file(p, ec)) return false;
    const uintmax_t largo = fs::file_size(p, ec);
    return !ec && largo <= maximo;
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
    // Only an ordinary file has contents: a folder of that name reads as missing.
    if (!ExisteArchivo(ruta)) return std::nullopt;
    std::ifstream f(RutaNativa(ruta), std::ios::binary);
    if (!f) return std::nullopt;
    std::vector<uint8_t> datos;
    char trozo[65536];
    while (datos.size() < maximo) {
        const uint64_t falta = std::min<uint64_t>(sizeof trozo, maximo - datos.size());
        f.read(trozo, static_cast<std::streamsize>(falta));
        datos.insert(datos.end(), trozo, trozo + f.gcount());
        if (!f) break;
    }
    if (f.bad()) return std::nullopt;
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

std::string RutaTemporal(const std::string& ruta) { return RutaNativa(ruta) + ".tmp"; }

bool EscribirArchivoSeguro(const std::string& ruta, const std::vector<uint8_t>& datos, std::string* motivo) {
    auto fallo = [&](int error) {
        if (motivo) *motivo = std::strerror(error != 0 ? error : EIO);
        return false;
    };
    fs::path destino(RutaNativa(ruta));
    const fs::path temporal(RutaTemporal(ruta));
    if (!destino.parent_path().empty()) {
        std::error_code ec;
        fs::create_directories(destino.parent_path(), ec);
        if (ec) return fallo(ec.value());
    }
    int fd = ::open(temporal.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fallo(errno);
    int error = 0;
    if (!EscribirTodo(fd, datos) || ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && rechazoDeEscritura) error = rechazoDeEscritura(destino.string());
    if (error == 0 && std::rename(temporal.c_str(), destino.c_str()) != 0) error = errno;
    if (error != 0) {
        std::error_code ec;
        fs::remove(temporal, ec);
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
    for (const fs::path p : {fs::path(RutaNativa(ruta)), fs::path(RutaTemporal(ruta))}) {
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
        std::error_code ec2;
        if (!e.is_regular_file(ec2)) continue;
        const std::string nombre = e.path().filename().string();
        const size_t punto = nombre.rfind(".tmp");
        if (punto == std::string::npos || !esSuyo(nombre.substr(0, punto))) continue;
        const std::string cola = nombre.substr(punto + 4);
        if (!std::all_of(cola.begin(), cola.end(), [](unsigned char c) { return std::isdigit(c) != 0; })) continue;
        if (fs::remove(e.path(), ec2)) ++borrados;
    }
    return borrados;
}

void FijarRechazoDeEscritura(std::function<int(const std::string& ruta)> rechazo) {
    rechazoDeEscritura = std::move(rechazo);
}

}  // namespace plat
