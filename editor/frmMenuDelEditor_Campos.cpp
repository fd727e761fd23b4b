// The seven field panels of the editor windows: showing a field in the value box
// when a list item is chosen, storing the value box into the field with the OK
// buttons, and the two live counters.
//
// A panel's index boxes are read as whole numbers at every click and every OK.
// When one of them is not a number, or an index the chosen field needs lies
// outside the record, nothing is shown or stored; a value box that does not read
// as its field's kind stores nothing either. The record is never touched outside
// its arrays.
#include <string>

#include "editor/frmMenuDelEditor.h"
#include "editor/mNumerosEditor.h"
#include "framework/N.h"

using namespace mNumerosEditor;

namespace {

// One field of the level record, as a panel sees it.
struct tCampo {
    enum Tipo { Ninguno, Entero, Real, Texto, Bandera } tipo = Ninguno;
    int16_t* entero = nullptr;
    float* real = nullptr;
    std::string* texto = nullptr;
};

tCampo CampoEntero(int16_t& v) { return {tCampo::Entero, &v, nullptr, nullptr}; }

bool EnRango(int16_t v, int16_t bajo, int16_t alto) { return v >= bajo && v <= alto; }

// Reads the index boxes of a panel; false when one of them is not a number.
template <size_t N>
bool LeerIndices(const std::array<std::string, N>& cajas, size_t cuantas, int16_t (&indices)[3]) {
    for (size_t i = 0; i < cuantas; ++i) {
        auto v = LecturaEntera(cajas[i]);
        if (!v) return false;
        indices[i] = *v;
    }
    return true;
}

tCampo CampoGeneral(int16_t pos) {
    tNivel& n = N::Nivel;
    switch (pos) {
        case 0: return CampoEntero(n.NumEpisodio);
        case 1: return CampoEntero(n.NumNivel);
        case 2: return {tCampo::Texto, nullptr, nullptr, &n.NombreNivel};
        case 3: return CampoEntero(n.NumColorMax);
        case 4: return CampoEntero(n.UnidadesAguaLlenarBotella);
        default: return {};
    }
}

tCampo CampoCaminos(int16_t pos, int16_t p, int16_t v) {
    if (pos < 0 || pos > 3 || !EnRango(p, 0, 3)) return {};
    tCamino& c = N::Nivel.matCaminos[p];
    switch (pos) {
        case 0: return {tCampo::Bandera, &c.Activo, nullptr, nullptr};
        case 1: return CampoEntero(c.PuntoEncuentroX);
        default:
            if (!EnRango(v, 0, 49)) return {};
            return CampoEntero(pos == 2 ? c.matVertices[v].X : c.matVertices[v].Y);
    }
}

tCampo CampoOlas(int16_t pos, int16_t w) {
    tNivel& n = N::Nivel;
    if (pos == 0) return CampoEntero(n.NumOlaMax);
    if (pos < 0 || pos > 21 || !EnRango(w, 0, 9)) return {};
    tOla& o = n.matOlas[w];
    switch (pos) {
        case 1: return {tCampo::Real, nullptr, &o.ProbNuevaHada, nullptr};
        case 2: return {tCampo::Real, nullptr, &o.VelMediaHada, nullptr};
        case 3: return {tCampo::Real, nullptr, &o.ProbHadaBlanca, nullptr};
        default: break;
    }
    if (pos <= 11) {
        int c = (pos - 4) / 2;
        return CampoEntero(pos % 2 == 0 ? o.matCaminos_NumParHadasNormales[c] : o.matCaminos_NumParHadasPrincesa[c]);
    }
    int b = (pos - 12) / 2;
    return CampoEntero(pos % 2 == 0 ? o.matBonus_numparejashechas[b] : o.matBonus_tipobonus[b]);
}

tCampo CampoGraGeneral(int16_t pos) {
    tRGB& s = N::Nivel.SueloRGB;
    switch (pos) {
        case 1: return CampoEntero(s.R);
        case 2: return CampoEntero(s.G);
        case 3: return CampoEntero(s.B);
        default: return {};  // "(NO!)Horizonte" shows and stores nothing
    }
}

tCampo CampoFijos(int16_t pos, int16_t i) {
    if (pos < 0 || pos > 2 || !EnRango(i, 0, 39)) return {};
    tNivel& n = N::Nivel;
    if (pos == 0) return CampoEntero(n.matDecoradoFijo_ArchivoID[i]);
    if (pos == 1) return CampoEntero(n.matDecoradoFijo_X[i]);
    return CampoEntero(n.matDecoradoFijo_Y[i]);
}

tCampo CampoMoviles(int16_t pos, int16_t s, int16_t k) {
    if (pos < 0 || pos > 2 || !EnRango(s, 0, 4) || !EnRango(k, 0, 9)) return {};
    tNivel& n = N::Nivel;
    if (pos == 0) return CampoEntero(n.matDecoradoMovil_ArchivoID[s][k]);
    if (pos == 1) return CampoEntero(n.matDecoradoMovil_X[s][k]);
    return CampoEntero(n.matDecoradoMovil_Y[s][k]);
}

tCampo CampoBaldosas(int16_t pos, int16_t c, int16_t l, int16_t k) {
    if (pos != 0 || !EnRango(c, 0, 3) || !EnRango(l, 0, 1) || !EnRango(k, 0, 19)) return {};
    return CampoEntero(N::Nivel.matBaldosas_ArchivoID[c][l][k]);
}

// The field's value as the value box shows it.
void MostrarCampo(const tCampo& campo, std::string& caja) {
    switch (campo.tipo) {
        case tCampo::Entero: caja = FormatoEntero(*campo.entero); break;
        case tCampo::Real: caja = FormatoReal(*campo.real); break;
        case tCampo::Texto: caja = Recortar(*campo.texto); break;
        case tCampo::Bandera: caja = *campo.entero != 0 ? "1" : "0"; break;
        case tCampo::Ninguno: break;
    }
}

// The value box's text into the field.
void GuardarCampo(const tCampo& campo, const std::string& caja) {
    switch (campo.tipo) {
        case tCampo::Entero:
            if (auto v = LecturaEntera(caja)) *campo.entero = *v;
            break;
        case tCampo::Real:
            if (auto v = LecturaReal(caja)) *campo.real = *v;
            break;
        case tCampo::Texto: *campo.texto = vb::Fijo(caja, 200); break;
        case tCampo::Bandera:
            if (auto v = LecturaEntera(caja)) *campo.entero = *v != 0 ? VERDADERO : FALSO;
            break;
        case tCampo::Ninguno: break;
    }
}

}  // namespace

// ---- Showing a field ---------------------------------------------------------

void clsMenuDelEditor::lstConGeneral_Click() {
    MostrarCampo(CampoGeneral(lstConGeneral.ListIndex), txtConGeneralValor);
}

void clsMenuDelEditor::lstConCaminos_Click() {
    int16_t ix[3] = {};
    if (!LeerIndices(txtConCaminos, 2, ix)) return;
    MostrarCampo(CampoCaminos(lstConCaminos.ListIndex, ix[0], ix[1]), txtConCaminos[2]);
}

void clsMenuDelEditor::lstConOlas_Click() {
    int16_t ix[3] = {};
    if (!LeerIndices(txtConOlas, 1, ix)) return;
    MostrarCampo(CampoOlas(lstConOlas.ListIndex, ix[0]), txtConOlas[1]);
}

void clsMenuDelEditor::lstGraGeneral_Click() {
    MostrarCampo(CampoGraGeneral(lstGraGeneral.ListIndex), txtGraGeneralValor);
}

void clsMenuDelEditor::lstGraFijos_Click() {
    int16_t ix[3] = {};
    if (!LeerIndices(txtGraFijos, 1, ix)) return;
    MostrarCampo(CampoFijos(lstGraFijos.ListIndex, ix[0]), txtGraFijos[1]);
}

void clsMenuDelEditor::lstGraMoviles_Click() {
    int16_t ix[3] = {};
    if (!LeerIndices(txtGraMoviles, 2, ix)) return;
    MostrarCampo(CampoMoviles(lstGraMoviles.ListIndex, ix[0], ix[1]), txtGraMoviles[2]);
}

void clsMenuDelEditor::lstGraBaldosas_Click() {
    int16_t ix[3] = {};
    if (!LeerIndices(txtGraBaldosas, 3, ix)) return;
    MostrarCampo(CampoBaldosas(lstGraBaldosas.ListIndex, ix[0], ix[1], ix[2]), txtGraBaldosas[3]);
}

// ---- Storing a field -----------------------------------------------------------

void clsMenuDelEditor::cmdConGeneralOK_Click() {
    GuardarCampo(CampoGeneral(lstConGeneral.ListIndex), txtConGeneralValor);
}

void clsMenuDelEditor::cmdConCaminosOK_Click() {
    int16_t ix[3] = {};
    if (!LeerIndices(txtConCaminos, 2, ix)) return;
    GuardarCampo(CampoCaminos(lstConCaminos.ListIndex, ix[0], ix[1]), txtConCaminos[2]);
}

void clsMenuDelEditor::Command1_Click() {
    int16_t ix[3] = {};
    if (!LeerIndices(txtConOlas, 1, ix)) return;
    GuardarCampo(CampoOlas(lstConOlas.ListIndex, ix[0]), txtConOlas[1]);
}

void clsMenuDelEditor::cmdGraGeneralOK_Click() {
    GuardarCampo(CampoGraGeneral(lstGraGeneral.ListIndex), txtGraGeneralValor);
}

void clsMenuDelEditor::cmdGraFijosOK_Click() {
    int16_t ix[3] = {};
    if (!LeerIndices(txtGraFijos, 1, ix)) return;
    GuardarCampo(CampoFijos(lstGraFijos.ListIndex, ix[0]), txtGraFijos[1]);
}

void clsMenuDelEditor::cmdGraMovilesOK_Click() {
    int16_t ix[3] = {};
    if (!LeerIndices(txtGraMoviles, 2, ix)) return;
    GuardarCampo(CampoMoviles(lstGraMoviles.ListIndex, ix[0], ix[1]), txtGraMoviles[2]);
}

void clsMenuDelEditor::cmdGraBaldosaOK_Click() {
    int16_t ix[3] = {};
    if (!LeerIndices(txtGraBaldosas, 3, ix)) return;
    GuardarCampo(CampoBaldosas(lstGraBaldosas.ListIndex, ix[0], ix[1], ix[2]), txtGraBaldosas[3]);
}

// ---- Live counters -------------------------------------------------------------

void clsMenuDelEditor::Timer1_Timer() {
    lblNumCar = std::to_string(txtConGeneralValor.size()) + "car";
    const tNivel& n = N::Nivel;
    int32_t agua = mEditor::AguaPosible(n);
    lblNumAguaPosible = "AguaPosible:" + std::to_string(agua) + "\r\nAguaNecesaria:" +
                        std::to_string(n.UnidadesAguaLlenarBotella);
}
