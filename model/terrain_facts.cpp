#include "model/terrain_facts.h"

#include <vector>

#include "model/hexes.h"
#include "model/map_shape.h"
#include "model/terrain_queries.h"

namespace {

std::vector<HexTerrainFacts> Facts;
bool Known = false;
uint32_t Generation = 0;
int32_t Width = 0;
int32_t Height = 0;
int32_t Count = 0;

}  // namespace

const HexTerrainFacts* MapTerrainFacts() {
    if (Known && Generation == HexArrayGeneration && Width == MapWidth && Height == MapHeight &&
        Count == HexCount && Facts.size() == Hexes.size()) {
        return Facts.data();
    }
    Known = true;
    Generation = HexArrayGeneration;
    Width = MapWidth;
    Height = MapHeight;
    Count = HexCount;
    const int32_t n = HexCount > 0 && Hexes.size() >= static_cast<size_t>(HexCount) ? HexCount : 0;
    Facts.assign(static_cast<size_t>(n), HexTerrainFacts{});
    for (int32_t hex = 0; hex < n; ++hex) {
        HexTerrainFacts& f = Facts[static_cast<size_t>(hex)];
        f.elevation = HexElevation(hex);
        f.ground = static_cast<uint8_t>(HexMoveCost(hex));
        f.oddRow = static_cast<uint8_t>(PlaceOfHex(hex).row & 1);
    }
    return Facts.data();
}
