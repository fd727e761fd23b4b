#include "platform/Ini.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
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

struct Linea {
    std::string texto;  // without the line ending
};

bool LeerLineas(const std::string& ruta, std::vector<Linea>& lineas, std::string& finDeLinea) {
    const std::optional<std::vector<uint8_t>> bytes = LeerArchivo(ruta);
    if (!bytes) return false;
    const std::string todo(bytes->begin(), bytes->end());
    finDeLinea = todo.find("\r\n") != std::string::npos ? "\r\n" : "\n";
    size_t i = 0;
    while (i < todo.size()) {
        size_t j = todo.find('\n', i);
        if (j == std::string::npos) j = todo.size();
        std::string l = todo.substr(i, j - i);
        if (!l.empty() && l.back() == '\r') l.pop_back();
        lineas.push_back({l});
        i = j + 1;
    }
    return true;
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
    std::vector<Linea> lineas;
    std::string fin;
    std::string resultado = defecto;
    if (LeerLineas(fichero, lineas, fin)) {
        const std::string sec = Recortar(seccion), cla = Recortar(clave);
        bool dentro = false;
        for (const Linea& l : lineas) {
            std::string nombre, k, v;
            if (EsSeccion(l.texto, nombre)) {
                dentro = IgualesSinMayusculas(nombre, sec);
            } else if (dentro && EsClave(l.texto, k, v) && IgualesSinMayusculas(k, cla)) {
                resultado = v;
                break;
            }
        }
    }
    if (resultado.size() > maximo) resultado.resize(maximo);
    return resultado;
}

bool EscribirIni(const std::string& fichero, const std::string& seccion, const std::string& clave,
                 const std::optional<std::string>& valor, std::string* motivo) {
    std::vector<Linea> lineas;
    std::string fin = "\n";
    auto fallo = [&](int error) {
        if (motivo) *motivo = std::strerror(error);
        return false;
    };
    // A folder of that name is not a settings file: nothing is written over it.
    if (ExisteCarpeta(fichero)) return fallo(EISDIR);
    errno = 0;
    const bool existia = LeerLineas(fichero, lineas, fin);
    // A file that is there but cannot be read keeps its other keys: it is not replaced.
    if (!existia && ExisteArchivo(fichero)) return fallo(errno != 0 ? errno : EIO);
    if (!existia && !valor) return true;  // nothing to remove

    const std::string sec = Recortar(seccion), cla = Recortar(clave);
    const std::string nueva = cla + "=" + (valor ? *valor : std::string());
    long inicioSec = -1, ultimaDeSec = -1, lineaClave = -1;
    for (size_t i = 0; i < lineas.size(); ++i) {
        std::string nombre, k, v;
        if (EsSeccion(lineas[i].texto, nombre)) {
            if (inicioSec >= 0) break;  // the section ended
            if (IgualesSinMayusculas(nombre, sec)) inicioSec = ultimaDeSec = static_cast<long>(i);
        } else if (inicioSec >= 0) {
            if (!Recortar(lineas[i].texto).empty()) ultimaDeSec = static_cast<long>(i);
            if (lineaClave < 0 && EsClave(lineas[i].texto, k, v) && IgualesSinMayusculas(k, cla))
                lineaClave = static_cast<long>(i);
        }
    }
    if (lineaClave >= 0) {
        if (valor)
            lineas[lineaClave].texto = nueva;
        else
            lineas.erase(lineas.begin() + lineaClave);
    } else if (!valor) {
        return true;
    } else if (inicioSec >= 0) {
        lineas.insert(lineas.begin() + ultimaDeSec + 1, Linea{nueva});
    } else {
        lineas.push_back({"[" + sec + "]"});
        lineas.push_back({nueva});
    }
    std::string contenido;
    for (const Linea& l : lineas) contenido += l.texto + fin;
    return EscribirArchivoSeguro(fichero, std::vector<uint8_t>(contenido.begin(), contenido.end()), motivo);
}

}  // namespace plat
