#include "platform/Ini.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdint>
#include <ctime>
#include <vector>

#include "platform/Files.h"

namespace plat {

namespace {

std::string Recortar(const std::string& s) {
    const char* blancos = " \t\r\n";
    const size_t a = s.find_first_not_of(blancos);
    if (a == std::string::npos) return "";
    const size_t b = s.find_last_not_of(blancos);
    return s.substr(a, b - a + 1);
}

char Minuscula(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool IgualesSinMayusculas(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Minuscula(a[i]) != Minuscula(b[i])) return false;
    return true;
}

// The last file read, as long as it has not changed since: its path, what its
// status says of it and its first bytes.
struct Huella {
    dev_t dispositivo = 0;
    ino_t nodo = 0;
    off_t largo = 0;
    timespec cambio{}, modificacion{};
};
struct Leido {
    std::string ruta;
    Huella huella;
    std::string texto;
} ultimo;

bool TomarHuella(const std::string& ruta, Huella& h) {
    struct stat st {};
    if (::stat(ruta.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    h = {st.st_dev, st.st_ino, st.st_size, st.st_ctim, st.st_mtim};
    return true;
}

bool Iguales(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }
bool Iguales(const Huella& a, const Huella& b) {
    return a.dispositivo == b.dispositivo && a.nodo == b.nodo && a.largo == b.largo && Iguales(a.cambio, b.cambio) &&
           Iguales(a.modificacion, b.modificacion);
}

void Olvidar() { ultimo = Leido{}; }

// The file's first TAMANO_MAXIMO_INI bytes and one more, which tells a file larger than
// that; std::nullopt (errno saying why) when it cannot be read. A file whose last change
// is older than any step of a file system's clock is kept: a later change of it shows in
// its times, so it is read again then.
std::optional<std::string> LeerTexto(const std::string& fichero) {
    const std::string ruta = RutaNativa(fichero);
    Huella antes, despues;
    const bool conHuella = TomarHuella(ruta, antes);
    if (conHuella && !ultimo.ruta.empty() && ultimo.ruta == ruta && Iguales(antes, ultimo.huella)) return ultimo.texto;
    const std::optional<std::vector<uint8_t>> bytes = LeerArchivo(fichero, TAMANO_MAXIMO_INI + 1);
    if (!bytes) return std::nullopt;
    std::string texto(bytes->begin(), bytes->end());
    timespec ahora{};
    ::clock_gettime(CLOCK_REALTIME, &ahora);
    if (conHuella && TomarHuella(ruta, despues) && Iguales(antes, despues) && ahora.tv_sec - antes.cambio.tv_sec > 2)
        ultimo = {ruta, antes, texto};
    return texto;
}

// Calls `linea` with each line of the text, without its line ending, until it returns false.
template <typename F>
void CadaLinea(const std::string& todo, F&& linea) {
    size_t i = 0;
    while (i < todo.size()) {
        size_t j = todo.find('\n', i);
        if (j == std::string::npos) j = todo.size();
        size_t fin = j;
        if (fin > i && todo[fin - 1] == '\r') --fin;
        if (!linea(todo.substr(i, fin - i))) return;
        i = j + 1;
    }
}

// "[name]" -> name; false for any other line.
bool EsSeccion(const std::string& linea, std::string& nombre) {
    const std::string t = Recortar(linea);
    if (t.empty() || t[0] != '[') return false;
    const size_t fin = t.find(']');
    nombre = Recortar(t.substr(1, fin == std::string::npos ? std::string::npos : fin - 1));
    return true;
}

// "key=value" -> key, value; false for a line without '=' or a comment.
bool EsClave(const std::string& linea, std::string& clave, std::string& valor) {
    const std::string t = Recortar(linea);
    if (t.empty() || t[0] == ';') return false;
    const size_t igual = t.find('=');
    if (igual == std::string::npos) return false;
    clave = Recortar(t.substr(0, igual));
    valor = Recortar(t.substr(igual + 1));
    if (valor.size() >= 2 && (valor.front() == '"' || valor.front() == '\'') && valor.back() == valor.front())
        valor = valor.substr(1, valor.size() - 2);
    return true;
}

}  // namespace

std::string LeerIni(const std::string& fichero, const std::string& seccion, const std::string& clave,
                    const std::string& defecto, size_t maximo) {
    std::string resultado = defecto;
    std::optional<std::string> texto = LeerTexto(fichero);
    if (texto) {
        if (texto->size() > TAMANO_MAXIMO_INI) texto->resize(TAMANO_MAXIMO_INI);
        const std::string sec = Recortar(seccion), cla = Recortar(clave);
        bool dentro = false;
        CadaLinea(*texto, [&](const std::string& l) {
            std::string nombre, k, v;
            if (EsSeccion(l, nombre)) {
                dentro = IgualesSinMayusculas(nombre, sec);
            } else if (dentro && EsClave(l, k, v) && IgualesSinMayusculas(k, cla)) {
                resultado = v;
                return false;
            }
            return true;
        });
    }
    if (resultado.size() > maximo) resultado.resize(maximo);
    return resultado;
}

bool EscribirIni(const std::string& fichero, const std::string& seccion, const std::string& clave,
                 const std::optional<std::string>& valor, MotivoFallo* motivo) {
    // Whatever happens, the file is read afresh next time.
    Olvidar();
    auto fallo = [&](MotivoFallo m) {
        if (motivo) *motivo = m;
        return false;
    };
    // A folder of that name is not a settings file: nothing is written over it.
    if (ExisteCarpeta(fichero)) return fallo({EISDIR});
    errno = 0;
    const std::optional<std::string> texto = LeerTexto(fichero);
    const bool existia = texto.has_value();
    // A file that is there but cannot be read keeps its other keys: it is not replaced. Nor is
    // one that may be there: a folder on the way cannot be read.
    if (!existia) {
        const int error = errno != 0 ? errno : EIO;
        MotivoFallo sinSaber;
        const Presencia hay = HayArchivo(fichero, &sinSaber);
        if (hay == Presencia::Si) return fallo({error, true, 0, Presencia::Si});
        if (hay == Presencia::Desconocida) return fallo(sinSaber);
        if (!valor) return true;  // nothing to remove
    }
    if (existia && texto->size() > TAMANO_MAXIMO_INI) return fallo({EFBIG, false, TAMANO_MAXIMO_INI, Presencia::Si});

    std::vector<std::string> lineas;
    const std::string fin = existia && texto->find("\r\n") != std::string::npos ? "\r\n" : "\n";
    if (existia)
        CadaLinea(*texto, [&](const std::string& l) {
            lineas.push_back(l);
            return true;
        });
    const std::string sec = Recortar(seccion), cla = Recortar(clave);
    const std::string nueva = cla + "=" + (valor ? *valor : std::string());
    long inicioSec = -1, ultimaDeSec = -1, lineaClave = -1;
    for (size_t i = 0; i < lineas.size(); ++i) {
        std::string nombre, k, v;
        if (EsSeccion(lineas[i], nombre)) {
            if (inicioSec >= 0) break;  // the section ended
            if (IgualesSinMayusculas(nombre, sec)) inicioSec = ultimaDeSec = static_cast<long>(i);
        } else if (inicioSec >= 0) {
            if (!Recortar(lineas[i]).empty()) ultimaDeSec = static_cast<long>(i);
            if (lineaClave < 0 && EsClave(lineas[i], k, v) && IgualesSinMayusculas(k, cla))
                lineaClave = static_cast<long>(i);
        }
    }
    if (lineaClave >= 0) {
        if (valor)
            lineas[lineaClave] = nueva;
        else
            lineas.erase(lineas.begin() + lineaClave);
    } else if (!valor) {
        return true;
    } else if (inicioSec >= 0) {
        lineas.insert(lineas.begin() + ultimaDeSec + 1, nueva);
    } else {
        lineas.push_back("[" + sec + "]");
        lineas.push_back(nueva);
    }
    std::string contenido;
    for (const std::string& l : lineas) contenido += l + fin;
    // A file the game could no longer read whole is not made.
    if (contenido.size() > TAMANO_MAXIMO_INI)
        return fallo({EFBIG, false, TAMANO_MAXIMO_INI, existia ? Presencia::Si : Presencia::No});
    return EscribirArchivoSeguro(fichero, std::vector<uint8_t>(contenido.begin(), contenido.end()), motivo);
}

}  // namespace plat
