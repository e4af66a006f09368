#include "model/terrain_queries.h"

#include <cstring>

#include "model/hex_geometry.h"
#include "model/hexes.h"
#include "model/units.h"

const TerrainType* TerrainOfSymbol(int32_t symbol) {
    if (symbol < 0 || symbol >= TerrainTypeCount) return nullptr;
    return &TerrainTypes[symbol];
}

namespace {

// The topmost layer (6 down to 0) that counts, or -1.
int32_t TopCountingLayer(const HexRecord& h) {
    for (int32_t layer = kLayerCount - 1; layer >= 0; --layer) {
        const TerrainType* t = TerrainOfSymbol(h.layers[layer]);
        if (t != nullptr && t->moveCost != 0) return layer;
    }
    return -1;
}

bool LayerIsNamed(int32_t hex, int32_t layer, const char* name) {
    if (!IsMapHex(hex)) return false;
    const TerrainType* t = TerrainOfSymbol(Hexes[hex].layers[layer]);
    return t != nullptr && std::strncmp(t->name, name, kTerrainNameRoom) == 0;
}

}  // namespace

int32_t HexElevation(int32_t hex) {
    if (!IsMapHex(hex)) return 1;
    const TerrainType* ground = TerrainOfSymbol(Hexes[hex].layers[0]);
    return ground != nullptr ? ground->height : 1;
}

int32_t HexHeight(int32_t hex) {
    if (!IsMapHex(hex)) return 1;
    const HexRecord& h = Hexes[hex];
    int32_t cover = 0;
    for (int32_t layer = 1; layer < kLayerCount; ++layer) {
        const TerrainType* t = TerrainOfSymbol(h.layers[layer]);
        if (t != nullptr && t->moveCost != 0 && t->height > cover) cover = t->height;
    }
    return HexElevation(hex) + cover + (h.feature != 0 ? 1 : 0);
}

int32_t HexMoveCost(int32_t hex) {
    if (!IsMapHex(hex)) return 0;
    const RowCol rc = HexToRowCol(hex);
    if (rc.row == 0 || rc.col == 0 || rc.row == MapHeight - 1 || rc.col == MapWidth - 1) return 0;
    const int32_t layer = TopCountingLayer(Hexes[hex]);
    if (layer < 0) return 0;
    const int32_t cost = TerrainOfSymbol(Hexes[hex].layers[layer])->moveCost;
    return cost >= 13 ? 0 : cost;
}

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
