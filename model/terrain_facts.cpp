/*
 * Compares the remembered generation and map size with the current ones at each request, and
 * refills the whole table when any of them differs.
 */
#include "model/terrain_facts.h"

#include <algorithm>
#include <vector>

#include "model/hexes.h"
#include "model/map_shape.h"
#include "model/terrain_queries.h"

namespace {

std::vector<HexTerrainFacts> Facts;
// Forces the first fill: the zeros below would otherwise match a game that has no map yet.
bool Known = false;
uint32_t Generation = 0;
int32_t Width = 0;
int32_t Height = 0;
int32_t Count = 0;

void Follow() {
    if (Known && Generation == HexArrayGeneration && Width == MapWidth && Height == MapHeight &&
        Count == HexCount) {
        return;
    }
    Known = true;
    Generation = HexArrayGeneration;
    Width = MapWidth;
    Height = MapHeight;
    Count = HexCount;
    Facts.assign(static_cast<size_t>(HexCount > 0 ? HexCount : 0), HexTerrainFacts{1, 0, 0});
    // The hex count and the array can differ in length; hexes without a record keep elevation 1
    // and cost 0.
    const auto n = static_cast<int32_t>(std::min(Facts.size(), Hexes.size()));
    for (int32_t hex = 0; hex < n; ++hex) {
        HexTerrainFacts& f = Facts[static_cast<size_t>(hex)];
        f.elevation = HexElevation(hex);
        f.ground = static_cast<uint8_t>(HexMoveCost(hex));
        f.oddRow = static_cast<uint8_t>(PlaceOfHex(hex).row & 1);
    }
}

}  // namespace

const HexTerrainFacts* MapTerrainFacts() {
    Follow();
    return Facts.data();
}
