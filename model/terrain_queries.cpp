#include "model/terrain_queries.h"

#include <algorithm>
#include <cstring>

#include "model/hex_geometry.h"
#include "model/hexes.h"
#include "model/terrain_facts.h"
#include "model/units.h"

namespace {

using terrain_detail::TopCountingLayer;

// The name and its terminator compared as N bytes: the same answer as strncmp over the name's room,
// without a library call per hex (the choosers ask it of every hex of the map).
template <size_t N>
bool LayerIsNamed(int32_t hex, int32_t layer, const char (&name)[N]) {
    static_assert(N <= kTerrainNameRoom);
    if (!IsMapHex(hex)) return false;
    const TerrainType* t = TerrainOfSymbol(Hexes[hex].layers[layer]);
    return t != nullptr && std::memcmp(t->name, name, N) == 0;
}

}  // namespace

int32_t TopTerrainType(int32_t hex) {
    if (!IsMapHex(hex)) return NoHex;
    const int32_t layer = TopCountingLayer(Hexes[hex]);
    return layer < 0 ? NoHex : Hexes[hex].layers[layer];
}

int32_t HexDefense(int32_t hex) {
    const int32_t type = TopTerrainType(hex);
    return type == NoHex ? 0 : TerrainTypes[type].defense;
}

bool IsValleyHex(int32_t hex) { return LayerIsNamed(hex, 0, "Valley"); }

bool IsFordHex(int32_t hex) { return LayerIsNamed(hex, 1, "Ford"); }

int32_t FindNearestFord(int32_t unit) {
    if (!IsUnitOnMap(unit)) return NoHex;
    const int32_t from = Units[unit].hex;
    int32_t best = NoHex;
    int32_t bestDistance = 0;
    for (int32_t hex = 0; hex < HexCount; ++hex) {
        if (!IsFordHex(hex)) continue;
        const int32_t d = HexesBetween(from, hex);
        if (best == NoHex || d < bestDistance) {
            best = hex;
            bestDistance = d;
        }
    }
    return best;
}
