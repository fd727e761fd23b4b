#include "framework/XF.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>

#include "engine/mKRIM.h"
#include "engine/mKRIN.h"
#include "engine/mKRSE.h"
#include "engine/mKRUT.h"
#include "framework/J.h"
#include "framework/SFs.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/Plataforma.h"

namespace XF {

// ---- framework block --------------------------------------------------------

namespace {

// Little-endian field writer over a fixed byte buffer.
class Escritor {
public:
    explicit Escritor(std::vector<uint8_t>& b) : b_(b) {}
    void I16(int16_t v) {
        auto u = static_cast<uint16_t>(v);
        b_[p_++] = static_cast<uint8_t>(u & 0xFF);
        b_[p_++] = static_cast<uint8_t>(u >> 8);
    }
    void I32(int32_t v) {
        auto u = static_cast<uint32_t>(v);
        for (int i = 0; i < 4; ++i) b_[p_++] = static_cast<uint8_t>((u >> (8 * i)) & 0xFF);
    }
    void F32(float v) {
        uint32_t u;
        std::memcpy(&u, &v, 4);
        I32(static_cast<int32_t>(u));
    }
    // Fixed-length text: a text of another length is blank-padded or cut, as an
    // assignment to a fixed-length field would do.
    void Texto(const char* s, size_t largo, size_t n) {
        for (size_t i = 0; i < n; ++i) b_[p_++] = static_cast<uint8_t>(i < largo ? s[i] : ' ');
    }
    void Texto(const std::string& s, size_t n) { Texto(s.data(), s.size(), n); }
    size_t Posicion() const { return p_; }

private:
    std::vector<uint8_t>& b_;
    size_t p_ = 0;
};

// Little-endian field reader; past the end of the data every byte reads as zero.
class Lector {
public:
    explicit Lector(std::span<const uint8_t> b) : b_(b) {}
    uint8_t Byte() { return p_ < b_.size() ? b_[p_++] : (++p_, uint8_t{0}); }
    int16_t I16() {
        uint16_t lo = Byte(), hi = Byte();
        return static_cast<int16_t>(lo | (hi << 8));
    }
    int32_t I32() {
        uint32_t u = 0;
        for (int i = 0; i < 4; ++i) u |= static_cast<uint32_t>(Byte()) << (8 * i);
        return static_cast<int32_t>(u);
    }
    float F32() {
        auto u = static_cast<uint32_t>(I32());
        float v;
        std::memcpy(&v, &u, 4);
        return v;
    }
    void Texto(char* destino, size_t n) {
        for (size_t i = 0; i < n; ++i) destino[i] = static_cast<char>(Byte());
    }
    std::string Texto(size_t n) {
        std::string s(n, '\0');
        Texto(s.data(), n);
        return s;
    }

private:
    std::span<const uint8_t> b_;
    size_t p_ = 0;
};

// Creates an empty file when none exists (as opening for binary access does); the
// safe writer makes a missing save folder.
void CrearSiFalta(const std::string& ruta) {
    if (plat::ExisteArchivo(ruta)) return;
    plat::EscribirArchivoSeguro(ruta, {});
}

void EscribirJugador(Escritor& e, const tJugador& j) {
    e.I16(j.Id);
    e.I16(j.EnUso);
    e.Texto(j.Nombre, 15);
    e.I16(j.Dificultad);
    e.I16(j.Episodio);
    e.I16(j.Nivel);
    e.I32(j.Diamantes);
}

tJugador LeerJugador(Lector& l) {
    tJugador j;
    j.Id = l.I16();
    j.EnUso = l.I16();
    j.Nombre = l.Texto(15);
    j.Dificultad = l.I16();
    j.Episodio = l.I16();
    j.Nivel = l.I16();
    j.Diamantes = l.I32();
    return j;
}

void EscribirPuntuacion(Escritor& e, const tPuntuacion& p) {
    e.I16(p.Posicion);
    e.Texto(p.Nombre, 15);
    e.I32(p.Puntos);
    e.I16(p.Anio);
    e.I16(p.Mes);
    e.I16(p.Dia);
}

tPuntuacion LeerPuntuacion(Lector& l) {
    tPuntuacion p;
    p.Posicion = l.I16();
    p.Nombre = l.Texto(15);
    p.Puntos = l.I32();
    p.Anio = l.I16();
    p.Mes = l.I16();
    p.Dia = l.I16();
    return p;
}

template <typename T>
T Acotar(T v, T minimo, T maximo) {
    return v < minimo ? minimo : (v > maximo ? maximo : v);
}

}  // namespace

namespace {
// What lies at `ruta` for a save: its first `maximo` bytes, none when no file is there.
// False when a file is there that cannot be read: it is then left alone rather than
// replaced without what it holds (`motivo` says why).
bool LeerLoQueHay(const std::string& ruta, uint64_t maximo, std::vector<uint8_t>& previo, plat::MotivoFallo* motivo) {
    errno = 0;
    std::optional<std::vector<uint8_t>> leido = plat::LeerArchivo(ruta, maximo);
    if (!leido && plat::ExisteArchivo(ruta)) {
        if (motivo) *motivo = plat::MotivoFallo{errno != 0 ? errno : EIO, true, 0, plat::Presencia::Si};
        return false;
    }
    previo = std::move(leido).value_or(std::vector<uint8_t>{});
    return true;
}

// `bytes` over the start of `previo`, whose bytes past them stay, written safely.
bool Superponer(const std::string& ruta, std::vector<uint8_t> previo, std::span<const uint8_t> bytes,
                plat::MotivoFallo* motivo) {
    if (previo.size() < bytes.size()) previo.resize(bytes.size(), 0);
    std::copy(bytes.begin(), bytes.end(), previo.begin());
    return plat::EscribirArchivoSeguro(ruta, previo, motivo);
}

// Tells the player of a failed save (once until the file is written again, in the
// engine's box); returns whether it succeeded.
bool Informar(const std::string& ruta, bool hecho, const plat::MotivoFallo& motivo) {
    if (hecho)
        mKRUT::GuardadoCorrecto(ruta);
    else
        mKRUT::AvisarFalloAlGuardar(ruta, motivo);
    return hecho;
}

// Writes a saved file and, when it fails, tells the player.
bool GuardarOAvisar(const std::string& ruta, std::span<const uint8_t> bytes) {
    plat::MotivoFallo motivo;
    return Informar(ruta, EscribirFicheroSeguro(ruta, bytes, &motivo), motivo);
}

// The first `n` bytes of `b`, zeros past its end: a short file's missing records read cleared.
std::vector<uint8_t> Registro(std::span<const uint8_t> b, size_t n) {
    std::vector<uint8_t> r(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(std::min(n, b.size())));
    r.resize(n, 0);
    return r;
}
}  // namespace

bool EscribirFicheroSeguro(const std::string& ruta, std::span<const uint8_t> bytes, plat::MotivoFallo* motivo) {
    std::vector<uint8_t> previo;
    return LeerLoQueHay(ruta, bytes.size() + COLA_CONSERVADA, previo, motivo) &&
           Superponer(ruta, std::move(previo), bytes, motivo);
}

void CalcularCamino(std::span<const tVertice> vertices, int16_t camino) {
    if (camino < 0 || camino > 3 || vertices.size() < 2) return;
    auto& tabla = N::Nivel.matCaminos[static_cast<size_t>(camino)].matYPorX;
    for (size_t i = 0; i + 1 < vertices.size(); ++i) {
        const int32_t x0 = vertices[i].X, y0 = vertices[i].Y;
        const int32_t x1 = vertices[i + 1].X, y1 = vertices[i + 1].Y;
        if (x1 <= x0) continue;  // a segment that does not go right writes nothing
        const int32_t desde = std::max(x0, -100), hasta = std::min(x1, 899);
        for (int32_t x = desde; x <= hasta; ++x) {
            double y = static_cast<double>(y1 - y0) / static_cast<double>(x1 - x0) *
                           static_cast<double>(x - x0) +
                       static_cast<double>(y0);
            y = std::nearbyint(y);
            tabla[static_cast<size_t>(x + 100)] =
                static_cast<int16_t>(Acotar(y, -32768.0, 32767.0));
        }
    }
}

std::string NombreFicheroNivel(int32_t episodio, int32_t nivel) {
    char nombre[32];
    std::snprintf(nombre, sizeof nombre, "E%02dL%02d.lvl", episodio, nivel);
    return nombre;
}

std::vector<uint8_t> NivelABytes(const tNivel& n) {
    std::vector<uint8_t> b(N::TAMANO_FICHERO_NIVEL, 0);
    Escritor e(b);
    e.I16(n.NumEpisodio);
    e.I16(n.NumNivel);
    e.Texto(n.NombreNivel, 200);
    e.I16(n.MuestraPareja);
    e.I16(n.NumColorMax);
    e.I16(n.UnidadesAguaLlenarBotella);
    for (const auto& c : n.matCaminos) {
        e.I16(c.Activo);
        for (const auto& v : c.matVertices) {
            e.I16(v.X);
            e.I16(v.Y);
        }
        for (int16_t y : c.matYPorX) e.I16(y);
        e.I16(c.PuntoEncuentroX);
    }
    e.I16(n.NumOlaMax);
    for (const auto& o : n.matOlas) {
        e.F32(o.VelMediaHada);
        e.F32(o.ProbNuevaHada);
        e.F32(o.ProbHadaBlanca);
        for (int16_t v : o.matCaminos_NumParHadasNormales) e.I16(v);
        for (int16_t v : o.matCaminos_NumParHadasPrincesa) e.I16(v);
        for (int16_t v : o.matBonus_numparejashechas) e.I16(v);
        for (int16_t v : o.matBonus_tipobonus) e.I16(v);
    }
    e.I16(n.SueloRGB.R);
    e.I16(n.SueloRGB.G);
    e.I16(n.SueloRGB.B);
    for (const auto& t : n.matDecoradoFijo_Texto) e.Texto(t.data(), t.size(), t.size());
    for (int16_t v : n.matDecoradoFijo_ArchivoID) e.I16(v);
    for (int16_t v : n.matDecoradoFijo_X) e.I16(v);
    for (int16_t v : n.matDecoradoFijo_Y) e.I16(v);
    // Two and three indices: the first index varies fastest in the file.
    for (size_t obj = 0; obj < 10; ++obj)
        for (size_t sep = 0; sep < 5; ++sep) {
            const auto& t = n.matDecoradoMovil_Texto[sep][obj];
            e.Texto(t.data(), t.size(), t.size());
        }
    for (const auto* m : {&n.matDecoradoMovil_ArchivoID, &n.matDecoradoMovil_X, &n.matDecoradoMovil_Y})
        for (size_t obj = 0; obj < 10; ++obj)
            for (size_t sep = 0; sep < 5; ++sep) e.I16((*m)[sep][obj]);
    for (size_t k = 0; k < 20; ++k)
        for (size_t lado = 0; lado < 2; ++lado)
            for (size_t c = 0; c < 4; ++c) {
                const auto& t = n.matBaldosas_Texto[c][lado][k];
                e.Texto(t.data(), t.size(), t.size());
            }
    for (const auto* m : {&n.matBaldosas_ArchivoID, &n.matBaldosas_X, &n.matBaldosas_Y})
        for (size_t k = 0; k < 20; ++k)
            for (size_t lado = 0; lado < 2; ++lado)
                for (size_t c = 0; c < 4; ++c) e.I16((*m)[c][lado][k]);
    return b;
}

tNivel BytesANivel(std::span<const uint8_t> bytes) {
    if (bytes.size() > static_cast<size_t>(N::TAMANO_FICHERO_NIVEL))
        bytes = bytes.first(N::TAMANO_FICHERO_NIVEL);
    Lector l(bytes);
    tNivel n;
    n.NumEpisodio = l.I16();
    n.NumNivel = l.I16();
    n.NombreNivel = l.Texto(200);
    n.MuestraPareja = l.I16();
    n.NumColorMax = l.I16();
    n.UnidadesAguaLlenarBotella = l.I16();
    for (auto& c : n.matCaminos) {
        c.Activo = l.I16();
        for (auto& v : c.matVertices) {
            v.X = l.I16();
            v.Y = l.I16();
        }
        for (int16_t& y : c.matYPorX) y = l.I16();
        c.PuntoEncuentroX = l.I16();
    }
    n.NumOlaMax = l.I16();
    for (auto& o : n.matOlas) {
        o.VelMediaHada = l.F32();
        o.ProbNuevaHada = l.F32();
        o.ProbHadaBlanca = l.F32();
        for (int16_t& v : o.matCaminos_NumParHadasNormales) v = l.I16();
        for (int16_t& v : o.matCaminos_NumParHadasPrincesa) v = l.I16();
        for (int16_t& v : o.matBonus_numparejashechas) v = l.I16();
        for (int16_t& v : o.matBonus_tipobonus) v = l.I16();
    }
    n.SueloRGB.R = l.I16();
    n.SueloRGB.G = l.I16();
    n.SueloRGB.B = l.I16();
    for (auto& t : n.matDecoradoFijo_Texto) l.Texto(t.data(), t.size());
    for (int16_t& v : n.matDecoradoFijo_ArchivoID) v = l.I16();
    for (int16_t& v : n.matDecoradoFijo_X) v = l.I16();
    for (int16_t& v : n.matDecoradoFijo_Y) v = l.I16();
    for (size_t obj = 0; obj < 10; ++obj)
        for (size_t sep = 0; sep < 5; ++sep) {
            auto& t = n.matDecoradoMovil_Texto[sep][obj];
            l.Texto(t.data(), t.size());
        }
    for (auto* m : {&n.matDecoradoMovil_ArchivoID, &n.matDecoradoMovil_X, &n.matDecoradoMovil_Y})
        for (size_t obj = 0; obj < 10; ++obj)
            for (size_t sep = 0; sep < 5; ++sep) (*m)[sep][obj] = l.I16();
    for (size_t k = 0; k < 20; ++k)
        for (size_t lado = 0; lado < 2; ++lado)
            for (size_t c = 0; c < 4; ++c) {
                auto& t = n.matBaldosas_Texto[c][lado][k];
                l.Texto(t.data(), t.size());
            }
    for (auto* m : {&n.matBaldosas_ArchivoID, &n.matBaldosas_X, &n.matBaldosas_Y})
        for (size_t k = 0; k < 20; ++k)
            for (size_t lado = 0; lado < 2; ++lado)
                for (size_t c = 0; c < 4; ++c) (*m)[c][lado][k] = l.I16();
    return n;
}

bool LeerNivel(const std::string& ruta, tNivel& nivel) {
    const std::optional<std::vector<uint8_t>> bytes = plat::LeerArchivo(ruta, N::TAMANO_FICHERO_NIVEL);
    if (!bytes) return false;
    nivel = BytesANivel(*bytes);
    return true;
}

bool EscribirNivel(const std::string& ruta, const tNivel& nivel) { return GuardarOAvisar(ruta, NivelABytes(nivel)); }

std::string SanearNivel(tNivel& n) {
    std::string cambiado;
    auto anotar = [&cambiado](bool cambia, const char* que) {
        if (cambia) cambiado += (cambiado.empty() ? "" : ", ") + std::string(que);
    };
    auto acotar = [](int16_t& v, int16_t minimo, int16_t maximo) {
        const int16_t antes = v;
        v = Acotar<int16_t>(v, minimo, maximo);
        return v != antes;
    };
    anotar(acotar(n.NumColorMax, 1, 6), "colours");
    anotar(acotar(n.NumOlaMax, 0, 9), "waves");
    bool parejas = false, numeros = false, imagenes = false;
    for (auto& o : n.matOlas) {
        for (float* v : {&o.VelMediaHada, &o.ProbNuevaHada, &o.ProbHadaBlanca})
            if (!std::isfinite(*v)) *v = 0.0f, numeros = true;  // bytes that are no number at all
        for (int16_t& v : o.matCaminos_NumParHadasNormales) parejas |= acotar(v, 0, 99);
        for (int16_t& v : o.matCaminos_NumParHadasPrincesa) parejas |= acotar(v, 0, 99);
    }
    anotar(parejas, "pairs");
    anotar(numeros, "speeds or chances");
    auto dentro = [&imagenes](int16_t& id, int16_t maximo) {
        if (id < 0 || id > maximo) id = 0, imagenes = true;
    };
    for (int16_t& id : n.matDecoradoFijo_ArchivoID) dentro(id, 199);
    for (auto& capa : n.matDecoradoMovil_ArchivoID)
        for (int16_t& id : capa) dentro(id, 199);
    for (auto& camino : n.matBaldosas_ArchivoID)
        for (auto& lado : camino)
            for (int16_t& id : lado) dentro(id, 99);
    anotar(imagenes, "image numbers");
    return cambiado;
}

tCargaNivel CargarNivelDelJuego(const std::string& ruta, tNivel& nivel) {
    const std::optional<std::vector<uint8_t>> bytes = plat::LeerArchivo(ruta, N::TAMANO_FICHERO_NIVEL);
    if (!bytes) {
        // Nothing at its name: the slot keeps what it held. Something there that cannot be
        // read is refused alike, and named.
        std::string motivo = plat::PorQueNoSeLee(ruta);
        return {motivo.empty() ? tLecturaNivel::Falta : tLecturaNivel::Ilegible, std::move(motivo)};
    }
    nivel = BytesANivel(*bytes);
    std::string cambiado = SanearNivel(nivel);
    if (bytes->size() < static_cast<size_t>(N::TAMANO_FICHERO_NIVEL)) return {tLecturaNivel::Corta, ""};
    if (!cambiado.empty()) return {tLecturaNivel::FueraDeRango, std::move(cambiado)};
    return {tLecturaNivel::Buena, ""};
}

namespace {
// A record the game wrote in slot k has a flag of True or False, a name of printable
// text (blank-padded, or NUL where never assigned) and, while in use, k as its Id.
// Any other record is not the game's: trusting it could show garbage, or send one
// profile's progress into another's slot.
bool RegistroDePerfilLegible(const tJugador& j, size_t k) {
    if (j.EnUso != VERDADERO && j.EnUso != FALSO) return false;
    if (j.EnUso == VERDADERO && j.Id != static_cast<int16_t>(k)) return false;
    for (unsigned char c : j.Nombre)
        if ((c > 0 && c < 32) || c == 127) return false;
    return true;
}

constexpr size_t BYTES_JUGADORES = 10 * TAMANO_JUGADOR, BYTES_PUNTUACIONES = 11 * TAMANO_PUNTUACION;

std::span<const uint8_t> Trozo(std::span<const uint8_t> b, size_t k, size_t n) { return b.subspan(k * n, n); }
bool Iguales(std::span<const uint8_t> a, std::span<const uint8_t> b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

// Slot k of the profile table from its record, as loading takes it.
void PonerPerfil(size_t k, std::span<const uint8_t> registro) {
    Lector l(registro);
    const tJugador j = LeerJugador(l);
    J::RegistrosIlegibles[k].clear();
    // Exactly as stored: the values are brought into range where they are used.
    J::Jugadores[k] = j;
    if (RegistroDePerfilLegible(j, k)) return;
    // One damaged record costs only its own slot: it shows free, and its bytes are kept
    // for the file (a record past the end of a short file is never damaged).
    J::Jugadores[k] = tJugador{};
    J::Jugadores[k].Id = static_cast<int16_t>(k);
    J::RegistrosIlegibles[k].assign(registro.begin(), registro.end());
}

bool PerfilEnUso(std::span<const uint8_t> registro, size_t k) {
    Lector l(registro);
    const tJugador j = LeerJugador(l);
    return j.EnUso == VERDADERO && RegistroDePerfilLegible(j, k);
}

std::string NombreDelRegistro(std::span<const uint8_t> registro) {
    Lector l(registro);
    return LeerJugador(l).Nombre;
}

// A record moved to slot k: a profile's Id is its slot.
void IdDelSlot(std::span<uint8_t> registro, size_t k) {
    registro[0] = static_cast<uint8_t>(k), registro[1] = 0;
}

// A slot whose record the game keeps over the file's: one it changed since it last knew the
// file, and the slot of the profile in play.
bool SlotDelJuego(std::span<const uint8_t> tabla, std::span<const uint8_t> base, size_t k) {
    return !Iguales(Trozo(tabla, k, TAMANO_JUGADOR), Trozo(base, k, TAMANO_JUGADOR)) ||
           (J::JugadorActual.EnUso == VERDADERO && J::JugadorActual.Id == static_cast<int16_t>(k));
}

// Another copy of the game on the same save folder moves a profile of ours out of a slot
// it has given one of its own (as below), and our next save finds it in the other slot.
// Each profile the game keeps in a slot is looked for in the file's changed records: as
// the game last knew it (the slot number aside), else in use under its name, in its own
// slot (the other copy played it too) or in another. Where it is found the game's record
// stands for it, and what the file holds in the game's slot goes where the file had the
// copy, so the file is taken in as if the profile had never moved: no profile is saved
// twice, and every profile keeps the progress saved last.
std::vector<uint8_t> SinCopiasMovidas(std::vector<uint8_t> f, std::span<const uint8_t> base,
                                      std::span<const uint8_t> tabla) {
    constexpr size_t T = TAMANO_JUGADOR;
    const size_t n = J::Jugadores.size();
    const auto registro = [&](size_t k) { return std::span<uint8_t>(f).subspan(k * T, T); };
    for (size_t k = 0; k < n; ++k) {
        const auto b = Trozo(base, k, T);
        if (!SlotDelJuego(tabla, base, k) || !PerfilEnUso(b, k) || Iguales(registro(k), b)) continue;
        const auto mismoNombre = [&](size_t j) {
            return PerfilEnUso(registro(j), j) && NombreDelRegistro(registro(j)) == NombreDelRegistro(b);
        };
        const auto buscar = [&](const std::function<bool(size_t)>& es) {
            size_t j = 0;
            while (j < n && (j == k || Iguales(registro(j), Trozo(base, j, T)) || !es(j))) ++j;
            return j;
        };
        size_t j = buscar([&](size_t j) { return Iguales(registro(j).subspan(2), b.subspan(2)); });
        const bool aqui = j == n && mismoNombre(k);
        if (j == n && !aqui) j = buscar(mismoNombre);
        if (j == n && !aqui) continue;
        if (j < n) {
            std::copy_n(registro(k).begin(), T, registro(j).begin());
            if (PerfilEnUso(registro(k), k)) IdDelSlot(registro(j), j);
        }
        std::copy(b.begin(), b.end(), registro(k).begin());
    }
    return f;
}

// The file holds records the game never read (the file could not be read at start-up,
// or it was put back or changed since): each slot keeps the side that changed it. A slot
// the game left as it knew it takes the file's record, and one where the file holds no
// profile the game's; where both hold a profile of their own (the player's new one in a
// slot that looked free), the file's moves to a free slot, so every profile of both is
// kept. The slot of the profile in play is always the game's. `tabla` becomes what is
// written and J::Jugadores the table it holds; the slots whose file profile found no free
// slot to go to are returned: the file keeps its profile there, and the game's is unsaved.
std::vector<size_t> FusionarJugadores(const std::vector<uint8_t>& enFichero, const std::vector<uint8_t>& base,
                                      std::vector<uint8_t>& tabla) {
    const auto poner = [&](size_t k, std::span<const uint8_t> registro) {
        std::copy(registro.begin(), registro.end(), tabla.begin() + static_cast<std::ptrdiff_t>(k * TAMANO_JUGADOR));
        PonerPerfil(k, registro);
    };
    const std::vector<uint8_t> fichero = SinCopiasMovidas(enFichero, base, tabla);
    std::vector<size_t> aMover, sinSitio;
    for (size_t k = 0; k < J::Jugadores.size(); ++k) {
        const auto g = Trozo(tabla, k, TAMANO_JUGADOR), f = Trozo(fichero, k, TAMANO_JUGADOR);
        if (Iguales(f, Trozo(base, k, TAMANO_JUGADOR)) || Iguales(f, g)) continue;
        if (!SlotDelJuego(tabla, base, k) || J::Jugadores[k].EnUso != VERDADERO)
            poner(k, f);
        else if (PerfilEnUso(f, k))
            aMover.push_back(k);
    }
    for (size_t k : aMover) {
        const auto f = Trozo(fichero, k, TAMANO_JUGADOR);
        std::vector<uint8_t> movido(f.begin(), f.end());
        size_t libre = 0;
        while (libre < J::Jugadores.size() &&
               (J::Jugadores[libre].EnUso != FALSO || !J::RegistrosIlegibles[libre].empty()))
            ++libre;
        if (libre == J::Jugadores.size()) {
            sinSitio.push_back(k);
            std::copy(movido.begin(), movido.end(), tabla.begin() + static_cast<std::ptrdiff_t>(k * TAMANO_JUGADOR));
            continue;
        }
        IdDelSlot(movido, libre);
        poner(libre, movido);
    }
    return sinSitio;
}

// The game's profile table as the file takes it.
std::vector<uint8_t> BytesDeJugadores() {
    std::vector<uint8_t> b(BYTES_JUGADORES, 0);
    Escritor e(b);
    for (size_t k = 0; k < J::Jugadores.size(); ++k) {
        const size_t inicio = e.Posicion();
        EscribirJugador(e, J::Jugadores[k]);
        std::vector<uint8_t>& ilegible = J::RegistrosIlegibles[k];
        if (ilegible.empty()) continue;
        // A damaged record stays as it was in the file until a profile is created in its slot.
        if (J::Jugadores[k].EnUso == FALSO)
            std::copy(ilegible.begin(), ilegible.end(), b.begin() + static_cast<std::ptrdiff_t>(inicio));
        else
            ilegible.clear();
    }
    return b;
}

std::string SinRelleno(std::string nombre) {
    while (!nombre.empty() && (nombre.back() == ' ' || nombre.back() == '\0')) nombre.pop_back();
    return nombre;
}

// The bytes of a high-score row without its number: two rows are the same score when these are.
std::string Fila(const tPuntuacion& p) {
    std::vector<uint8_t> b(TAMANO_PUNTUACION, 0);
    Escritor e(b);
    EscribirPuntuacion(e, p);
    return std::string(b.begin() + 2, b.end());
}

std::vector<tPuntuacion> Filas(std::span<const uint8_t> bytes) {
    Lector l(bytes);
    std::vector<tPuntuacion> filas(J::Puntuaciones.size());
    for (tPuntuacion& p : filas) p = LeerPuntuacion(l);
    return filas;
}

// The rows of `a` left when each row of `b` takes away one equal row.
std::vector<tPuntuacion> Menos(std::span<const tPuntuacion> a, std::span<const tPuntuacion> b) {
    std::vector<tPuntuacion> resto;
    std::vector<bool> usada(b.size(), false);
    for (const tPuntuacion& x : a) {
        size_t i = 0;
        while (i < b.size() && (usada[i] || Fila(b[i]) != Fila(x))) ++i;
        if (i < b.size())
            usada[i] = true;
        else
            resto.push_back(x);
    }
    return resto;
}

// The file holds rows the game never read: the game's changes since it last knew the
// file (the scores it entered, the rows they pushed out, a reset) are made to the file's
// rows, and the table is sorted again, greatest first, a score the game entered above the
// equal ones of the file, cleared rows last. The score just entered keeps its mark.
void FusionarPuntuaciones(const std::vector<uint8_t>& enFichero, const std::vector<uint8_t>& base) {
    const std::vector<tPuntuacion> antes = Filas(base);
    std::vector<tPuntuacion> filas = Menos(J::Puntuaciones, antes);
    for (const tPuntuacion& p : Menos(Filas(enFichero), Menos(antes, J::Puntuaciones))) filas.push_back(p);
    const std::string vacia = Fila(tPuntuacion{});
    std::stable_sort(filas.begin(), filas.end(), [&](const tPuntuacion& a, const tPuntuacion& b) {
        return a.Puntos != b.Puntos ? a.Puntos > b.Puntos : Fila(a) != vacia && Fila(b) == vacia;
    });
    const int16_t marcada = J::FilaPuntuacionNueva;
    const std::string nueva = marcada >= 0 && marcada <= 10 ? Fila(J::Puntuaciones[static_cast<size_t>(marcada)]) : "";
    J::FilaPuntuacionNueva = -1;
    for (size_t k = 0; k < J::Puntuaciones.size(); ++k) {
        J::Puntuaciones[k] = k < filas.size() ? filas[k] : tPuntuacion{};
        J::Puntuaciones[k].Posicion = static_cast<int16_t>(k);
        if (k <= 9 && J::FilaPuntuacionNueva == -1 && !nueva.empty() && Fila(J::Puntuaciones[k]) == nueva)
            J::FilaPuntuacionNueva = static_cast<int16_t>(k);
    }
}

std::vector<uint8_t> BytesDePuntuaciones() {
    std::vector<uint8_t> b(BYTES_PUNTUACIONES, 0);
    Escritor e(b);
    for (const auto& p : J::Puntuaciones) EscribirPuntuacion(e, p);
    return b;
}

// Saves a table file from the game's `tabla`: when the file holds records other than those
// the game last read or wrote there (`enDisco`), `fusionar` first takes them into the game's
// table and `tabla`, and returns the slots whose record the game could not save; the file
// keeps what it held there, and `enDisco` the record the game knew there.
std::vector<size_t> GuardarTabla(const std::string& ruta, std::vector<uint8_t> tabla,
                                 std::vector<uint8_t>& enDisco, size_t largo,
                                 const std::function<std::vector<size_t>(const std::vector<uint8_t>& enFichero,
                                                                         const std::vector<uint8_t>& base,
                                                                         std::vector<uint8_t>& tabla)>& fusionar,
                                 bool& hecho) {
    std::vector<uint8_t> previo;
    std::vector<size_t> sinGuardar;
    plat::MotivoFallo motivo;
    hecho = LeerLoQueHay(ruta, tabla.size() + COLA_CONSERVADA, previo, &motivo);
    if (hecho) {
        const std::vector<uint8_t> enFichero = Registro(previo, tabla.size()), base = Registro(enDisco, tabla.size());
        if (enFichero != base) sinGuardar = fusionar(enFichero, base, tabla);
        std::vector<uint8_t> conocido = tabla;
        for (size_t k : sinGuardar)
            std::copy_n(base.begin() + static_cast<std::ptrdiff_t>(k * largo), largo,
                        conocido.begin() + static_cast<std::ptrdiff_t>(k * largo));
        hecho = Superponer(ruta, std::move(previo), tabla, &motivo);
        if (hecho) enDisco = std::move(conocido);
    }
    Informar(ruta, hecho, motivo);
    return sinGuardar;
}

}  // namespace

void CargarJugadores() {
    const std::string ruta = J::RutaGuardado + "Players.dat";
    CrearSiFalta(ruta);
    J::Jugadores = {};
    // A file that cannot be read reads as ten free slots, and what it holds is taken in
    // at the first save that can read it.
    J::JugadoresEnDisco = Registro(plat::LeerArchivo(ruta, BYTES_JUGADORES).value_or(std::vector<uint8_t>{}),
                                   BYTES_JUGADORES);
    for (size_t k = 0; k < J::Jugadores.size(); ++k) PonerPerfil(k, Trozo(J::JugadoresEnDisco, k, TAMANO_JUGADOR));
}

bool HayPerfilEnUso() {
    for (const tJugador& j : J::Jugadores)
        if (j.EnUso != FALSO) return true;
    return false;
}

void RecordarJugadorActual() {
    mKRUT::EscribirINI(J::RutaGuardado + "Game.ini", "Player", "LastPlayerId", std::to_string(J::JugadorActual.Id));
}

void GuardarJugadores() {
    const std::string ruta = J::RutaGuardado + "Players.dat";
    bool hecho = false;
    const std::vector<size_t> sinGuardar = GuardarTabla(ruta, BytesDeJugadores(), J::JugadoresEnDisco, TAMANO_JUGADOR,
                                                        FusionarJugadores, hecho);
    J::PerfilesGuardados = ABool(hecho && sinGuardar.empty());
    if (!hecho || sinGuardar.empty() || !plat::S().dialogos) return;
    std::string nombres;
    for (size_t k : sinGuardar)
        nombres += (nombres.empty() ? "\"" : ", \"") + SinRelleno(J::Jugadores[k].Nombre) + "\"";
    plat::S().dialogos->MsgBox(
        "The game could not save the profile " + nombres + " in the file\n" + ruta +
            "\n(it holds profiles the game had not read, and all ten places are taken).\n\n"
            "The file keeps every profile it held; the game goes on.\nDelete a profile to make room for it.",
        plat::BotonesMensaje::Aceptar, plat::IconoMensaje::Exclamacion, "Not saved");
}

void CargarPuntuaciones() {
    const std::string ruta = J::RutaGuardado + "HighScores.dat";
    CrearSiFalta(ruta);
    J::PuntuacionesEnDisco = Registro(plat::LeerArchivo(ruta, BYTES_PUNTUACIONES).value_or(std::vector<uint8_t>{}),
                                      BYTES_PUNTUACIONES);
    const std::vector<tPuntuacion> filas = Filas(J::PuntuacionesEnDisco);
    for (size_t k = 0; k < J::Puntuaciones.size(); ++k) {
        J::Puntuaciones[k] = filas[k];
        // Saved rows are numbered by their place; a damaged number must not pass
        // for the mark of a score just entered.
        J::Puntuaciones[k].Posicion = static_cast<int16_t>(k);
    }
}

void GuardarPuntuaciones() {
    bool hecho = false;
    GuardarTabla(J::RutaGuardado + "HighScores.dat", BytesDePuntuaciones(), J::PuntuacionesEnDisco, TAMANO_PUNTUACION,
                 [](const std::vector<uint8_t>& enFichero, const std::vector<uint8_t>& base,
                    std::vector<uint8_t>& tabla) {
                     FusionarPuntuaciones(enFichero, base);
                     tabla = BytesDePuntuaciones();
                     return std::vector<size_t>{};
                 },
                 hecho);
}

void OrdenarPuntuaciones() {
    auto& t = J::Puntuaciones;
    for (size_t i = 0; i < t.size(); ++i) {
        size_t mejor = i;
        int32_t maximo = t[i].Puntos;
        for (size_t j = i; j < t.size(); ++j) {
            if (t[j].Puntos >= maximo) {
                mejor = j;
                maximo = t[j].Puntos;
            }
        }
        std::swap(t[i], t[mejor]);
    }
}

namespace {

bool Usable(const clsBoton& b) { return b.Habilitado == VERDADERO && b.Visible == VERDADERO; }

bool Disparada(size_t accion) { return mKRSE::Acciones[accion].Activa != 0; }

// r lies in the frame range of state s, both ends included.
bool EnRango(const tPrototipoBoton& p, size_t s, int32_t r) {
    if (s >= p.Estados.size()) return false;
    return mKRUT::EstaEntreLong(r, p.Estados[s].Inicio, p.Estados[s].Fin, VERDADERO, VERDADERO) != FALSO;
}

// One animation step of a usable button, with its frame sound. All of it in single
// precision: the frame-entry test depends on the float sums matching exactly.
void AnimarBoton(clsBoton& b, tPrototipoBoton& p) {
    b.AnimPasoAnterior = b.AnimPaso;
    b.AnimPaso = b.AnimPaso + b.AnimVel;
    for (const auto& e : p.Estados) {
        if (static_cast<float>(e.Inicio) <= b.AnimPasoAnterior &&
            b.AnimPasoAnterior < static_cast<float>(e.Fin) && b.AnimPaso >= static_cast<float>(e.Fin))
            b.AnimPaso = static_cast<float>(e.Retorno);
    }
    auto inicio = [&](size_t s) { return s < p.Estados.size() ? static_cast<float>(p.Estados[s].Inicio) : 1.0f; };
    if (b.Estado == 0 && !EnRango(p, 0, vb::CLng(b.AnimPaso)) && !EnRango(p, 2, vb::CLng(b.AnimPaso)))
        b.AnimPaso = inicio(0);
    if (b.Estado == 1 && !EnRango(p, 1, vb::CLng(b.AnimPaso)) && !EnRango(p, 2, vb::CLng(b.AnimPaso)))
        b.AnimPaso = inicio(1);
    if (b.Pulsado == VERDADERO && !EnRango(p, 2, vb::CLng(b.AnimPaso))) b.AnimPaso = inicio(2);

    const float base = std::floor(b.AnimPaso);
    const int32_t f = static_cast<int32_t>(base);
    if (f < 0 || static_cast<size_t>(f) >= p.Cuadros.size()) return;
    const int32_t sonido = p.Cuadros[static_cast<size_t>(f)].Sonido;
    const float siguiente = base + b.AnimVel;
    if (sonido != 0 && base <= b.AnimPaso && b.AnimPaso < siguiente) {
        if (sonido == -1)
            b.SoStopBoton();
        else if (sonido > 0 && static_cast<size_t>(sonido) < p.Sonidos.size())
            b.SoPlayBoton(p.Sonidos[static_cast<size_t>(sonido)], 100, 0, 100);
    }
}

void DibujarBoton(clsBoton& b, tPrototipoBoton& p, bool conTexto) {
    const int32_t f = vb::Int(b.AnimPaso);
    if (f >= 0 && static_cast<size_t>(f) < p.Cuadros.size()) {
        const tCuadroBoton& cuadro = p.Cuadros[static_cast<size_t>(f)];
        if (cuadro.Imagen > 0 && static_cast<size_t>(cuadro.Imagen) < p.Imagenes.size())
            mKRIM::DibujarImagen(mKRSE::BackBuffer, b.X, b.Y, RECT{}, p.Imagenes[static_cast<size_t>(cuadro.Imagen)],
                                 cuadro.EscalaX, cuadro.EscalaY, cuadro.Alfa);
    }
    if (conTexto) {
        int32_t x = b.X, y = b.Y;
        mKRIM::DibujarTextoConFuente(mKRSE::BackBuffer, b.Id, x, y, SFs::FuentePrincipal, 2, 1.0f, 1.0f, 0, 0,
                                     1.0f);
    }
}

}  // namespace

void ComprobarBotonesDe(std::span<clsBoton> botones) {
    for (auto& b : botones) b.ComprobarEstado();
    if (Disparada(3)) mKRSE::MoverSeleccion(botones, VERDADERO);
    if (Disparada(2)) mKRSE::MoverSeleccion(botones, FALSO);
    const int16_t seleccionado = mKRSE::BuscarBotonSeleccionado(botones);
    if (seleccionado != -1 && Disparada(4)) botones[static_cast<size_t>(seleccionado)].Pulsa(FALSO, FALSO);
}

void ActualizarBotonesDe(std::span<clsBoton> botones, const PrototipoDeBoton& prototipoDe) {
    ComprobarBotonesDe(botones);
    for (size_t i = 0; i < botones.size(); ++i)
        if (Usable(botones[i])) AnimarBoton(botones[i], prototipoDe(i));
}

void ActualizarBotonesDe(std::span<clsBoton> botones, tPrototipoBoton& prototipo) {
    ActualizarBotonesDe(botones, [&](size_t) -> tPrototipoBoton& { return prototipo; });
}

void DibujarBotonesDe(std::span<clsBoton> botones, const PrototipoDeBoton& prototipoDe,
                      const std::function<bool(size_t)>& conTexto) {
    for (size_t i = 0; i < botones.size(); ++i)
        if (Usable(botones[i])) DibujarBoton(botones[i], prototipoDe(i), conTexto(i));
}

void DibujarBotonesDe(std::span<clsBoton> botones, tPrototipoBoton& prototipo, bool conTexto) {
    for (auto& b : botones)
        if (Usable(b)) DibujarBoton(b, prototipo, conTexto);
}

// ---- end of framework block -------------------------------------------------

}  // namespace XF

// ---- gameplay block: level preparation --------------------------------------
#include "framework/XV.h"
#include "platform/Random.h"

namespace XF {

namespace {
// Integer index helpers: a value from a level file outside its table is not drawn.
bool EnRango(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }

// Int(Rnd x n): a choice among n, never n itself. The product is a Single, as every
// product of a random draw in the game's rules: rounded to float before it is floored.
int32_t Elegir(int32_t n) {
    const float producto = plat::Rnd() * static_cast<float>(n);
    return std::clamp<int32_t>(vb::Int(producto), 0, std::max<int32_t>(n - 1, 0));
}

}  // namespace

void CargarNivelActual(int16_t& episodio, int16_t& nivel) {
    (void)episodio;
    (void)nivel;
    // 1. The working copy of the stored level.
    const int16_t ep = static_cast<int16_t>(std::clamp<int32_t>(J::Episodio, 0, 14));
    const int16_t nv = static_cast<int16_t>(std::clamp<int32_t>(J::Nivel, 0, 4));
    N::Nivel = N::Niveles[ep][nv];
    N::Nivel.NumEpisodio = ep;
    N::Nivel.NumNivel = nv;
    // A level whose values break the game's limits (colour count below 1, more than
    // ten waves, image numbers past their tables) is brought into range first.
    SanearNivel(N::Nivel);
    tNivel& L = N::Nivel;

    // 2.
    J::ObjetivoCumplido = FALSO;
    J::MuestraPareja = (L.MuestraPareja == VERDADERO) ? VERDADERO : FALSO;
    // 3. The on-screen slots are emptied; their other fields keep their values.
    for (auto& lado : J::Hadas)
        for (auto& camino : lado)
            for (auto& h : camino) h.Activa = FALSO;
    // 4. Every queue entry emptied.
    for (auto& ola : J::HadasEnCola)
        for (auto& lado : ola)
            for (auto& camino : lado)
                for (auto& h : camino) h.Activa = FALSO;
    J::ParejasIncorrectas = 0;

    // 5 and 6. The queues, wave by wave and path by path, in the order of the draws.
    const int32_t C = std::max<int32_t>(L.NumColorMax, 1);
    const int32_t numOlaMax = std::clamp<int32_t>(L.NumOlaMax, 0, 9);
    int32_t aguaPosible = 0;
    for (int32_t w = 0; w <= numOlaMax; ++w) {
        const tOla& ola = L.matOlas[w];
        const float vm = ola.VelMediaHada;
        const float pb = ola.ProbHadaBlanca;
        for (int32_t c = 0; c <= 3; ++c) {
            int32_t nn = std::max<int32_t>(ola.matCaminos_NumParHadasNormales[c], 0);
            int32_t np = std::max<int32_t>(ola.matCaminos_NumParHadasPrincesa[c], 0);
            // At most 200 pairs of one wave and path; princess pairs are kept first.
            np = std::min<int32_t>(np, 200);
            nn = std::min<int32_t>(nn, 200 - np);
            const int32_t n = nn + np;
            auto& cola0 = J::HadasEnCola[w][0][c];
            auto& cola1 = J::HadasEnCola[w][1][c];
            for (int32_t i = 0; i < n; ++i) {
                tHada& a = cola0[i];
                a.Activa = VERDADERO;
                a.Color = static_cast<int16_t>(Elegir(C + 1));
                if (plat::Rnd() <= pb) a.Color = -1;
                a.Princesa = 0;
                a.Velocidad = (plat::Rnd() / 2.0f + 1.0f) * vm;
                a.Caja = RECT{-25, -80, 35, 0};
                a.X = -100.0f;
                a.Estado = -1;
                a.Cara = 0;

                tHada& b = cola1[i];
                b.Activa = VERDADERO;
                // Drawn again until it differs from her partner (a white partner takes one draw).
                do {
                    b.Color = static_cast<int16_t>(Elegir(C + 1));
                } while (b.Color == a.Color);
                if (plat::Rnd() <= pb) b.Color = -1;
                b.Princesa = 0;
                b.Velocidad = -vm * (plat::Rnd() / 2.0f + 1.0f);
                b.Caja = RECT{-35, -80, 25, 0};
                b.X = 899.0f;
                b.Estado = -1;
                b.Cara = 0;
            }
            for (int32_t lado = 0; lado <= 1; ++lado) {
                auto& cola = J::HadasEnCola[w][lado][c];
                int32_t k = np;
                while (k != 0) {
                    const int32_t i = Elegir(n);
                    if (cola[i].Princesa == 1) continue;
                    cola[i].Princesa = 1;
                    --k;
                }
            }
            J::SiguienteHada[w][0][c] = 0;
            J::SiguienteHada[w][1][c] = 0;
            aguaPosible += 2 * nn + 4 * np;
        }
    }

    // 7. Score and counters.
    J::DiamantesMostrados = J::Diamantes;
    J::DiamantesInicioNivel = J::Diamantes - (static_cast<int32_t>(J::Dificultad) + 1) * 10000;
    J::AguaConseguida = 0;
    J::FactorVelocidad = 1.0f;
    J::FactorLento = 1.0f;
    J::TiempoMensajeBonus = -1;
    J::MensajeBonusActivo = FALSO;
    J::TipoMensajeBonus = 0;
    J::TiempoLento = -1;
    J::TiempoEstrella = -1;
    J::EstrellaBonus = 0;
    J::EstrellaTipoBonus = 0;
    J::OlaActual = 0;
    J::ParejasHechas = 0;
    J::ParejasHechasOla = 0;
    J::EstadoFinNivel = 0;
    // 8. The water the whole level can give.
    J::AguaPosible = static_cast<int16_t>(std::min<int32_t>(aguaPosible, 32767));
    XV::AguaPosibleTotal = J::AguaPosible;
    // 9. The water need by difficulty, rounded half to even.
    if (J::Dificultad == 0)
        L.UnidadesAguaLlenarBotella = vb::CInt(static_cast<double>(L.UnidadesAguaLlenarBotella) * 0.7);
    else if (J::Dificultad == 1)
        L.UnidadesAguaLlenarBotella = vb::CInt(static_cast<double>(L.UnidadesAguaLlenarBotella) * 0.85);
    // 10. The first level of the game runs half as fast again.
    if (J::Dificultad >= 0 && J::Dificultad <= 2) J::FactorVelocidadNivel = 1.0f;
    if (L.NumEpisodio == 0 && L.NumNivel == 0) J::FactorVelocidadNivel = 1.5f;

    // 11. The background picture, over what it already holds.
    int32_t suelo = -1;
    if (L.NumEpisodio == 0 || L.NumEpisodio == 2)
        suelo = 239 + 256 * 215 + 65536 * 115;
    else if (L.NumEpisodio == 1 || (L.NumEpisodio >= 3 && L.NumEpisodio <= 11))
        suelo = 57 + 256 * 211 + 65536 * 148;
    else if (L.NumEpisodio >= 12 && L.NumEpisodio <= 14)
        suelo = 222 + 256 * 227 + 65536 * 255;
    if (suelo >= 0) mKRIM::DibujarPrimitiva(SFs::FondoNivel, 3, 0, 100, 799, 539, 0, 0, FALSO, 1, 0, VERDADERO, suelo);
    for (int32_t i = 0; i <= 39; ++i) {
        const int32_t id = L.matDecoradoFijo_ArchivoID[i];
        if (!EnRango(id, 0, 199)) continue;
        mKRIM::DibujarImagen(SFs::FondoNivel, L.matDecoradoFijo_X[i], L.matDecoradoFijo_Y[i], RECT{},
                             SFs::BGObjects[id], 1.0f, 1.0f, 1.0f);
    }
    for (int32_t c = 0; c <= 3; ++c) {
        const tCamino& cam = L.matCaminos[c];
        if (cam.Activo != VERDADERO) continue;
        for (int32_t lado = 0; lado <= 1; ++lado)
            for (int32_t k = 0; k <= 19; ++k) {
                const int32_t id = L.matBaldosas_ArchivoID[c][lado][k];
                if (!EnRango(id, 0, 99)) continue;
                mKRIM::DibujarImagen(SFs::FondoNivel, L.matBaldosas_X[c][lado][k], L.matBaldosas_Y[c][lado][k],
                                     RECT{}, SFs::BGTiles[id], 1.0f, 1.0f, 0.5f);
            }
        const int32_t pex = std::clamp<int32_t>(cam.PuntoEncuentroX, -100, 899);
        mKRIM::DibujarImagen(SFs::FondoNivel, cam.PuntoEncuentroX - 14, cam.matYPorX[pex + 100] - 20, RECT{},
                             SFs::BGTiles[1], 1.0f, 1.0f, 0.7f);
    }
}

}  // namespace XF
// ---- end of gameplay block --------------------------------------------------

// ---- drawing block: panels, music by name, display-mode test ----------------
#include "engine/mKRBASS.h"
#include "platform/Display.h"
#include "platform/Plataforma.h"
#include "platform/Random.h"

namespace XF {

namespace {

// Draws the four corner quarters of a panel, each from its own piece.
void DibujarCuartos(tImagen& destino, int32_t x, int32_t y, int32_t ancho, int32_t alto, tImagen& si, tImagen& sd,
                    tImagen& id, tImagen& ii) {
    ancho = std::clamp<int32_t>(ancho, 0, 1000);
    alto = std::clamp<int32_t>(alto, 0, 800);
    const int32_t w = ancho / 2, h = alto / 2;
    mKRIM::DibujarImagen(destino, x, y, RECT{0, 0, w, h}, si, 1.0f, 1.0f, 1.0f);
    mKRIM::DibujarImagen(destino, x + w - (500 - w), y, RECT{500 - w, 0, 500, h}, sd, 1.0f, 1.0f, 1.0f);
    mKRIM::DibujarImagen(destino, x + w - (500 - w), y + h - (400 - h), RECT{500 - w, 400 - h, 500, 400}, id, 1.0f,
                         1.0f, 1.0f);
    mKRIM::DibujarImagen(destino, x, y + h - (400 - h), RECT{0, 400 - h, w, 400}, ii, 1.0f, 1.0f, 1.0f);
}

tImagen& Pieza(int16_t tipo, int16_t color, int32_t luz) {
    return SFs::PiezasPanel[static_cast<size_t>(std::clamp<int32_t>(tipo, 0, 2))]
                           [static_cast<size_t>(std::clamp<int32_t>(color, 0, 2))]
                           [static_cast<size_t>(std::clamp<int32_t>(luz, 0, 1))];
}

}  // namespace

void DibujarPanel(tImagen& destino, int32_t x, int32_t y, int32_t ancho, int32_t alto, int16_t tipoSI,
                  int16_t tipoSD, int16_t tipoID, int16_t tipoII, int16_t color, int32_t luz) {
    DibujarCuartos(destino, x, y, ancho, alto, Pieza(tipoSI, color, luz), Pieza(tipoSD, color, luz),
                   Pieza(tipoID, color, luz), Pieza(tipoII, color, luz));
}

void DibujarRecuadro(tImagen& destino, int32_t x, int32_t y, int32_t ancho, int32_t alto) {
    tImagen& blanca = SFs::Button_White[0];
    DibujarCuartos(destino, x, y, ancho, alto, blanca, blanca, blanca, blanca);
}

void ReproducirMusica(const std::string& nombre, int16_t tipo, int16_t canal, int16_t volumen, int16_t pan,
                      int16_t frecuencia, int16_t bucle) {
    if (canal < 0 || canal >= static_cast<int16_t>(mKRBASS::Canales.size())) return;
    if (nombre == mKRBASS::Canales[static_cast<size_t>(canal)].Fichero) return;  // already playing there
    mKRBASS::Reproducir(nombre, tipo, canal, volumen, pan, frecuencia, bucle);
}

Boolean ModoDeVideoDisponible(int32_t ancho, int32_t alto, int32_t bits) {
    plat::Display* pantalla = plat::S().pantalla;
    if (!pantalla) return FALSO;
    const std::vector<plat::ModoPantalla> modos = pantalla->ModosDisponibles();
    for (size_t i = 0; i < modos.size() && i <= 1000; ++i)
        if (modos[i].Ancho == ancho && modos[i].Alto == alto && modos[i].Bits == bits) return VERDADERO;
    return FALSO;
}

int16_t ElementoAleatorio(std::span<const int16_t> lista) {
    const double r = plat::Rnd();  // one draw on every call, even for a list of one
    const int32_t n = static_cast<int32_t>(lista.size());
    if (n == 0) return 0;
    const int32_t indice = vb::Int(r * n);
    if (indice < 0 || indice >= n) return 0;
    return lista[static_cast<size_t>(indice)];
}

int16_t ElementoAleatorio(std::initializer_list<int16_t> lista) {
    return ElementoAleatorio(std::span<const int16_t>(lista.begin(), lista.size()));
}

}  // namespace XF
// ---- end of drawing block ---------------------------------------------------
