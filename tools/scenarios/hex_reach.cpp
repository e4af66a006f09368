/*
 * Floods outward from a start hex over the loaded map, with IsEnterableHex judging the hex and
 * ReachableHexes the climb between neighbours.
 */
#include "tools/scenarios/hex_reach.h"

#include <cstdlib>

#include "model/hex_geometry.h"
#include "model/hexes.h"
#include "model/terrain_queries.h"

bool IsEnterableHex(int32_t hex) {
    return IsMapHex(hex) && HexMoveCost(hex) > 0 && Hexes[hex].feature == 0;
}

std::vector<bool> ReachableHexes(int32_t start) {
    std::vector<bool> reached(static_cast<size_t>(HexCount), false);
    if (!IsMapHex(start)) return reached;
    std::vector<int32_t> todo = {start};
    reached[start] = true;
    while (!todo.empty()) {
        const int32_t hex = todo.back();
        todo.pop_back();
        for (const int32_t next : ListNeighbours(hex)) {
            if (next == NoHex || reached[next] || !IsEnterableHex(next)) continue;
            if (std::abs(HexElevation(next) - HexElevation(hex)) > 1) continue;
            // Marked when queued rather than when taken out, so no hex is queued twice and the
            // loop ends.
            reached[next] = true;
            todo.push_back(next);
        }
    }
    return reached;
}
