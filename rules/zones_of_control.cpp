#include "rules/zones_of_control.h"

#include <array>

#include "model/hex_geometry.h"
#include "model/hexes.h"
#include "model/unit_queries.h"
#include "model/units.h"

namespace {

constexpr std::array<int32_t, 3> kEastFront = {2, 3, 4};
constexpr std::array<int32_t, 3> kWestFront = {1, 5, 6};

bool HasZone(int32_t unit) {
    const UnitRecord& u = Units[unit];
    return IsUnitOnMap(unit) && u.status < kStatusRouted && u.readiness >= kReadinessActive;
}

}  // namespace

void ComputeZonesOfControl() {
    for (HexRecord& h : Hexes) h.zoc[1] = h.zoc[2] = 0;
    for (int32_t u = 1; u <= UnitCount; ++u) {
        const int32_t side = Units[u].side;
        if (!HasZone(u) || side < 1 || side > 2) continue;
        const auto& front = GetFacing(u) == kFacingEast ? kEastFront : kWestFront;
        for (const int32_t direction : front) {
            const int32_t n = NeighbourHex(direction, Units[u].hex);
            if (n >= 0) Hexes[n].zoc[side] = u;
        }
    }
}

bool IsInEnemyZone(int32_t hex, int32_t side) {
    if (!IsMapHex(hex)) return false;
    const int32_t enemySide = side == kSideWarriors ? kSideCavalry : kSideWarriors;
    return Hexes[hex].zoc[enemySide] != 0;
}
