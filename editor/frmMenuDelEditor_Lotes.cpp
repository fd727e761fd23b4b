// The batch tools over the 75 level files in NivelesTemp, the high-score reset and
// the hardest preset of the level under edit.
//
// A batch first makes sure every one of the 75 files is there and whole; when one
// is missing or short it names it and writes nothing. A file that cannot be
// written stops the batch with its name; the files before it keep their new
// contents, the ones after it their old ones.
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "editor/frmMenuDelEditor.h"
#include "framework/J.h"
#include "framework/N.h"
#include "framework/XF.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/Plataforma.h"
#include "platform/Random.h"

using mEditor::Aviso;

namespace {

double R() { return static_cast<double>(plat::Rnd()); }

int16_t Redondear(double v) { return vb::CInt(v); }

// The 75 records of the editor folder, in play order (5 e + l); empty after naming
// the first file that is missing or shorter than a level.
std::optional<std::vector<tNivel>> LeerLote(const std::string& carpeta) {
    std::vector<tNivel> niveles;
    niveles.reserve(75);
    for (int e = 0; e <= 14; ++e)
        for (int l = 0; l <= 4; ++l) {
            const std::string ruta = carpeta + XF::NombreFicheroNivel(e, l);
            auto nivel = mEditor::LeerNivelEntero(ruta);
            if (!nivel) {
                Aviso("No se puede leer el nivel " + ruta + ": no se ha modificado ning\xFAn nivel.");
                return std::nullopt;
            }
            niveles.push_back(*nivel);
        }
    return niveles;
}

// Runs `cambiar` on each level in N::Nivel and writes it back; false after naming
// a file that could not be written.
template <typename F>
bool Lote(const std::string& carpeta, F cambiar) {
    auto niveles = LeerLote(carpeta);
    if (!niveles) return false;
    for (int e = 0; e <= 14; ++e)
        for (int l = 0; l <= 4; ++l) {
            N::Nivel = (*niveles)[static_cast<size_t>(5 * e + l)];
            cambiar(e, l);
            const std::string ruta = carpeta + XF::NombreFicheroNivel(e, l);
            if (!XF::EscribirNivel(ruta, N::Nivel)) {
                Aviso("No se ha podido guardar " + ruta + ": los niveles siguientes no se han modificado.");
                return false;
            }
        }
    return true;
}

int16_t& Normales(tNivel& n, int w, int c) { return n.matOlas[w].matCaminos_NumParHadasNormales[c]; }
int16_t& Princesas(tNivel& n, int w, int c) { return n.matOlas[w].matCaminos_NumParHadasPrincesa[c]; }

// The sum of normal and princess pairs of a wave over the active paths.
int32_t ParejasOla(const tNivel& n, int w) {
    int32_t total = 0;
    for (int c = 0; c < 4; ++c)
        if (n.matCaminos[c].Activo == VERDADERO)
            total += n.matOlas[w].matCaminos_NumParHadasNormales[c] + n.matOlas[w].matCaminos_NumParHadasPrincesa[c];
    return total;
}

// The new gameplay of level l of episode e, in N::Nivel, its looks untouched.
void ModificarConceptual(int e, int l) {
    tNivel& nv = N::Nivel;
    const int n = 5 * e + l;
    nv.MuestraPareja = n >= 11 ? VERDADERO : FALSO;
    const char* nombre = (e == 6 || e == 7) ? "THE home of DARK TREE" : mEditor::NombreEpisodio(e);
    nv.NombreNivel = vb::Fijo("EPISODE " + std::to_string(e + 1) + "/15 - LEVEL " + std::to_string(l + 1) + "/5 : " +
                                  nombre,
                              200);

    // Waves: one, two or three played, a base of pairs and each wave's share of it.
    int olas;
    double base;
    std::array<double, 3> partes{};
    if (n <= 29) {
        olas = 1;
        base = n / 29.0 * 20.0 + 20.0;
        partes = {1.0, 0.0, 0.0};
    } else if (n <= 59) {
        olas = 2;
        base = (n - 30) / 29.0 * 40.0 + 30.0;
        partes = {0.7, 0.3, 0.0};
    } else {
        olas = 3;
        base = (n - 60) / 14.0 * 40.0 + 60.0;
        partes = {0.5, 0.3, 0.2};
    }
    nv.NumOlaMax = static_cast<int16_t>(olas - 1);
    for (int w = 0; w < olas; ++w)
        nv.matOlas[w].VelMediaHada = n == 0 ? 0.4f : static_cast<float>(0.2 / 75.0 * n + 0.2);
    for (int w = 0; w < olas; ++w) nv.matOlas[w].ProbNuevaHada = static_cast<float>(0.2 - R() * 0.1);
    for (int w = 0; w < olas; ++w)
        nv.matOlas[w].ProbHadaBlanca = n < 10 ? 0.0f : static_cast<float>(R() * 0.1 + 0.1);
    for (auto& ola : nv.matOlas) {
        ola.matCaminos_NumParHadasNormales.fill(0);
        ola.matCaminos_NumParHadasPrincesa.fill(0);
    }
    int32_t activos = 0;
    for (const tCamino& c : nv.matCaminos)
        if (c.Activo == VERDADERO) ++activos;
    for (int c = 0; c < 4; ++c) {
        if (nv.matCaminos[c].Activo != VERDADERO) continue;
        const int32_t t = vb::CLng(base) / activos;
        for (int w = 0; w < olas; ++w) {
            const int16_t normales = n <= 29 ? Redondear((R() * 0.2 + 1.0) * t)
                                             : Redondear(t * partes[w] * (R() * 0.2 + 1.0));
            Normales(nv, w, c) = normales;
            Princesas(nv, w, c) = Redondear((R() * 0.2 + 1.0) * (normales / 3));
        }
        if (n < 5) Princesas(nv, 0, c) = 0;
    }
    if (n == 0) Normales(nv, 0, 0) = 5;

    nv.NumColorMax = mEditor::ColoresBase(e, l);
    const int32_t posible = mEditor::AguaPosible(nv);
    nv.UnidadesAguaLlenarBotella =
        n == 0 ? 6 : Redondear((30.0 / 75.0 * n + 60.0) * (static_cast<double>(posible) / 100.0));

    // Bonus stars of the played waves; slots no rule names keep the file's values.
    mEditor::EstrellasOla0(nv.matOlas[0], ParejasOla(nv, 0), n);
    auto estrella = [&](int w, int b, double desde, int16_t tipo, int32_t total) {
        nv.matOlas[w].matBonus_numparejashechas[b] = static_cast<int16_t>(std::floor((R() * 0.05 + desde) * total));
        nv.matOlas[w].matBonus_tipobonus[b] = tipo;
    };
    if (n >= 30) {
        const int32_t t1 = ParejasOla(nv, 1);
        if (mEditor::EnLista(n, {34, 38, 39, 40, 41, 44, 47, 49, 51, 54, 57, 59, 61, 63, 67, 68, 71, 73, 74})) {
            estrella(1, 0, 0.2, 11, t1);
            estrella(1, 1, 0.5, 2, t1);
        }
        if (mEditor::EnLista(n, {31, 43, 45, 53, 56, 58, 62, 65, 70, 72})) {
            estrella(1, 0, 0.2, 13, t1);
            estrella(1, 1, 0.6, 1, t1);
        }
    }
    if (n >= 60) {
        const int32_t t2 = ParejasOla(nv, 2);
        if (mEditor::EnLista(n, {61, 64, 67, 68, 71, 73, 74})) {
            estrella(2, 0, 0.2, 12, t2);
            estrella(2, 1, 0.5, 1, t2);
        }
        if (mEditor::EnLista(n, {62, 65, 70, 72})) {
            estrella(2, 0, 0.2, 11, t2);
            estrella(2, 1, 0.6, 2, t2);
        }
    }
}

// Water kept back from the possible water, by episode and level.
int16_t Margen(int e, int l) {
    struct Fila {
        int e, l;
        int16_t margen;
    };
    static constexpr Fila kMargenes[] = {{4, 1, 4},   {7, 3, 6},   {7, 4, 3},   {9, 1, 5},  {9, 4, 9},   {10, 0, 10},
                                         {10, 2, 4},  {11, 1, 7},  {11, 2, 12}, {11, 3, 5}, {11, 4, 12}, {12, 0, 5},
                                         {12, 4, 12}, {13, 0, 5},  {13, 3, 5},  {14, 0, 10}, {14, 3, 2}, {14, 4, 6}};
    for (const Fila& f : kMargenes)
        if (f.e == e && f.l == l) return f.margen;
    return 0;
}

}  // namespace

void clsMenuDelEditor::Command8_Click() {
    if (Lote(CarpetaNiveles(), ModificarConceptual)) Aviso("Niveles modificados");
}

void clsMenuDelEditor::Command9_Click() {
    bool hecho = Lote(CarpetaNiveles(), [](int e, int l) {
        N::Nivel.UnidadesAguaLlenarBotella = static_cast<int16_t>(mEditor::AguaPosible(N::Nivel) - Margen(e, l));
    });
    if (hecho) Aviso("Niveles modificados");
}

void clsMenuDelEditor::Command10_Click() {
    static constexpr int32_t kPuntos[10] = {5000000, 4000000, 3500000, 3000000, 2500000,
                                            2000000, 1500000, 1000000, 500000,  250000};
    for (int i = 0; i <= 10; ++i) {
        tPuntuacion& p = J::Puntuaciones[static_cast<size_t>(i)];
        p.Posicion = static_cast<int16_t>(i);
        p.Puntos = i < 10 ? kPuntos[i] : 0;
        p.Nombre = vb::Fijo("QUENORLI", 15);
        p.Anio = 2222;
        p.Mes = 2;
        p.Dia = 2;
    }
    XF::GuardarPuntuaciones();
}

void clsMenuDelEditor::Command2_Click() {
    tNivel& nv = N::Nivel;
    nv.NombreNivel = vb::Fijo("el mas dificil", 200);
    nv.NumEpisodio = 0;
    nv.NumNivel = 0;
    nv.MuestraPareja = VERDADERO;
    nv.NumColorMax = 6;
    static constexpr int16_t kEncuentro[4] = {250, 550, 250, 550};
    for (int c = 0; c < 4; ++c) {
        nv.matCaminos[c].Activo = VERDADERO;
        nv.matCaminos[c].PuntoEncuentroX = kEncuentro[c];
    }
    nv.NumOlaMax = 9;
    for (int w = 0; w <= 9; ++w) {
        tOla& ola = nv.matOlas[w];
        ola.matCaminos_NumParHadasNormales.fill(static_cast<int16_t>(2 * w + 5));
        ola.matCaminos_NumParHadasPrincesa.fill(static_cast<int16_t>(w + 2));
        ola.ProbHadaBlanca = static_cast<float>(0.1 - w * 0.01);
        ola.ProbNuevaHada = 1.0f;
        ola.VelMediaHada = 0.2f;
    }
    nv.UnidadesAguaLlenarBotella = Redondear(0.95 * mEditor::AguaPosible(nv));
}
