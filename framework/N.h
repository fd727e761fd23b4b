// Level data: the level record, its parts, the current level and the level table.
//
// A level is one fixed-size record. Its file form is 36,014 bytes written field by
// field, little-endian, in the order of the fields below (see XF::LeerNivel and
// XF::EscribirNivel); in arrays of several dimensions the first index varies fastest
// in the file. Fixed-length texts hold exactly their length in bytes: blank-padded
// when assigned, NUL bytes when never assigned.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/Basico.h"

// One vertex of a path, playfield pixels (y grows downward).
struct tVertice {
    int16_t X = 0;
    int16_t Y = 0;
};

// One path: its polyline and the y of every screen column from -100 to 899.
struct tCamino {
    Boolean Activo = FALSO;
    std::array<tVertice, 50> matVertices{};
    // Element x + 100 holds the path's y at column x.
    std::array<int16_t, 1000> matYPorX{};
    int16_t PuntoEncuentroX = 0;
};

// One wave of fairies with its bonus stars.
struct tOla {
    float VelMediaHada = 0.0f;
    float ProbNuevaHada = 0.0f;
    float ProbHadaBlanca = 0.0f;
    std::array<int16_t, 4> matCaminos_NumParHadasNormales{};
    std::array<int16_t, 4> matCaminos_NumParHadasPrincesa{};
    // Bonus star k appears after this many pairs; -1 = no star k.
    std::array<int16_t, 5> matBonus_numparejashechas{};
    std::array<int16_t, 5> matBonus_tipobonus{};
};

struct tRGB {
    int16_t R = 0;
    int16_t G = 0;
    int16_t B = 0;
};

// A reserved 100-character text of the decorations and tiles: carried through
// loading and saving, used by nothing else.
using tTexto100 = std::array<char, 100>;

struct tNivel {
    int16_t NumEpisodio = 0;
    int16_t NumNivel = 0;
    // Exactly 200 bytes; NUL-filled in a fresh record.
    std::string NombreNivel = std::string(200, '\0');
    Boolean MuestraPareja = FALSO;
    int16_t NumColorMax = 0;
    int16_t UnidadesAguaLlenarBotella = 0;
    std::array<tCamino, 4> matCaminos{};
    int16_t NumOlaMax = 0;
    std::array<tOla, 10> matOlas{};
    tRGB SueloRGB{};
    std::array<tTexto100, 40> matDecoradoFijo_Texto{};
    std::array<int16_t, 40> matDecoradoFijo_ArchivoID{};
    std::array<int16_t, 40> matDecoradoFijo_X{};
    std::array<int16_t, 40> matDecoradoFijo_Y{};
    // Moving decorations: [layer 0..4][object 0..9].
    std::array<std::array<tTexto100, 10>, 5> matDecoradoMovil_Texto{};
    std::array<std::array<int16_t, 10>, 5> matDecoradoMovil_ArchivoID{};
    std::array<std::array<int16_t, 10>, 5> matDecoradoMovil_X{};
    std::array<std::array<int16_t, 10>, 5> matDecoradoMovil_Y{};
    // Tiles along the paths: [path 0..3][side 0..1][tile 0..19].
    std::array<std::array<std::array<tTexto100, 20>, 2>, 4> matBaldosas_Texto{};
    std::array<std::array<std::array<int16_t, 20>, 2>, 4> matBaldosas_ArchivoID{};
    std::array<std::array<std::array<int16_t, 20>, 2>, 4> matBaldosas_X{};
    std::array<std::array<std::array<int16_t, 20>, 2>, 4> matBaldosas_Y{};
};

namespace N {

// Size of a level file in bytes.
constexpr int32_t TAMANO_FICHERO_NIVEL = 36014;

// The current level: the level being played, and the editor's working copy.
extern tNivel Nivel;
// The level table, [episode 0..14][level 0..4]; all zero until game-data loading.
extern std::array<std::array<tNivel, 5>, 15> Niveles;

// Every level record back to zero.
void Reiniciar();

}  // namespace N
