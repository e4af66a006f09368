#pragma once
// What the terrain of a hex means: elevation, height for line of sight, movement cost, defence.
// A layer counts when it is not empty and its type's moveCost is not 0.

#include <cstdint>

#include "model/hexes.h"
#include "model/map_shape.h"

// The terrain type a layer value names, or nullptr for an empty layer or a number outside the table.
inline const TerrainType* TerrainOfSymbol(int32_t symbol) {
    if (symbol < 0 || symbol >= TerrainTypeCount) return nullptr;
    return &TerrainTypes[static_cast<size_t>(symbol)];
}

namespace terrain_detail {

// The topmost layer (6 down to 0) that counts, or -1.
inline int32_t TopCountingLayer(const HexRecord& h) {
    for (int32_t layer = kLayerCount - 1; layer >= 0; --layer) {
        const TerrainType* t = TerrainOfSymbol(h.layers[layer]);
        if (t != nullptr && t->moveCost != 0) return layer;
    }
    return -1;
}

}  // namespace terrain_detail

// Height of the layer-0 type; 1 when layer 0 is empty.
inline int32_t HexElevation(int32_t hex) {
    if (!IsMapHex(hex)) return 1;
    const TerrainType* ground = TerrainOfSymbol(Hexes[static_cast<size_t>(hex)].layers[0]);
    return ground != nullptr ? ground->height : 1;
}

// Elevation + the greatest height among the counting layers 1 .. 6 (0 when none or all below 0)
// + 1 when the hex holds a camp or horse herd. Used by line of sight; inline, as it is asked of every
// hex of every line looked along.
inline int32_t HexHeight(int32_t hex) {
    if (!IsMapHex(hex)) return 1;
    const HexRecord& h = Hexes[static_cast<size_t>(hex)];
    int32_t cover = 0;
    for (int32_t layer = 1; layer < kLayerCount; ++layer) {
        const TerrainType* t = TerrainOfSymbol(h.layers[layer]);
        if (t != nullptr && t->moveCost != 0 && t->height > cover) cover = t->height;
    }
    return HexElevation(hex) + cover + (h.feature != 0 ? 1 : 0);
}

// 0 .. 12: 0 on the border rows and columns, 0 for impassable (13 or more) or no counting layer,
// else the moveCost of the topmost counting layer.
inline int32_t HexMoveCost(int32_t hex) {
    if (!IsMapHex(hex) || IsOnMapBorder(hex)) return 0;
    const HexRecord& h = Hexes[static_cast<size_t>(hex)];
    const int32_t layer = terrain_detail::TopCountingLayer(h);
    if (layer < 0) return 0;
    const int32_t cost = TerrainOfSymbol(h.layers[layer])->moveCost;
    return cost >= 13 ? 0 : cost;
}

// The type of the topmost counting layer (also on border hexes), or NoHex.
int32_t TopTerrainType(int32_t hex);

// Defence of the topmost counting layer's type, 0 when there is none.
int32_t HexDefense(int32_t hex);

bool IsValleyHex(int32_t hex);  // layer 0 is of type "Valley"
bool IsFordHex(int32_t hex);    // layer 1 is of type "Ford"

// Among the ford hexes in number order, the one nearest the unit's hex by HexesBetween (the first
// wins a tie); NoHex when there is none or the unit is not on the map.
int32_t FindNearestFord(int32_t unit);
