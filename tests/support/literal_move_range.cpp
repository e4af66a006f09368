/*
 * Computes a unit's movement range by plain repeated scans of the hex array, as a reference result
 * for tests. The shared state is in Hexes: moveMark is 0 for an unreached hex, -d for one waiting
 * to be expanded in the flood of direction d, and d once expanded, while pathCost holds the points
 * spent to get there. LiteralComputeMoveRange clears the marks, rebuilds the zones, runs the six
 * floods in order and adds the attack marks last.
 */
#include "support/literal_move_range.h"

#include <array>

#include "model/features.h"
#include "model/hex_geometry.h"
#include "model/hexes.h"
#include "model/unit_queries.h"
#include "model/units.h"
#include "rules/combat_strength.h"
#include "rules/movement_range.h"

namespace {

int32_t EnemySide(int32_t side) {
    return side == kSideWarriors ? kSideCavalry : kSideWarriors;
}

bool InEnemyZone(int32_t hex, int32_t side) {
    return Hexes[hex].zoc[EnemySide(side)] != 0;
}

// Ready or Disrupted, out of its camp; a unit that is not on the battlefield casts no zone.
bool HasZone(int32_t unit) {
    const UnitRecord& u = Units[unit];
    return IsUnitOnMap(unit) && u.status < kStatusRouted && u.readiness >= kReadinessActive;
}

// Replaces whatever an earlier direction left on the neighbour, without comparing costs.
bool SeedMoveRange(int32_t unit, int32_t hex, int32_t mps, int32_t d) {
    const int32_t n = NeighbourHex(d, hex);
    if (n < 0) return false;
    const int32_t cost = HexEntryCost(unit, mps, hex, n);
    if (cost < 1) return false;
    Hexes[n].moveMark = -d;
    Hexes[n].pathCost = cost;
    return true;
}

// The lowest-numbered frontier hex of direction d, scanning from hex 0; -1 none.
int32_t LiteralFrontierHex(int32_t d) {
    for (int32_t hex = 0; hex < HexCount; ++hex) {
        if (Hexes[hex].moveMark == -d) return hex;
    }
    return -1;
}

void ExpandMoveRange(int32_t unit, int32_t hex, int32_t d, int32_t mps) {
    for (int32_t dir = 1; dir <= 6; ++dir) {
        const int32_t n = NeighbourHex(dir, hex);
        if (n < 0) continue;
        // The entry cost is asked for with the points still left after reaching `hex`, not with
        // the full allowance.
        const int32_t c = HexEntryCost(unit, mps - Hexes[hex].pathCost, hex, n);
        if (c < 1) continue;
        const int32_t newCost = Hexes[hex].pathCost + c;
        // An equal cost also takes the hex: if direction 1 reached it for 3, direction 2 takes it
        // for 3 but not for 4. A settled hex goes back to the frontier when it is re-marked.
        if (Hexes[n].moveMark == 0 || Hexes[n].pathCost >= newCost) {
            Hexes[n].moveMark = -d;
            Hexes[n].pathCost = newCost;
        }
    }
}

void FloodMoveDirection(int32_t unit, int32_t mps, int32_t d) {
    for (;;) {
        const int32_t hex = LiteralFrontierHex(d);
        // Hex 0 ends the flood just as -1 does.
        if (hex <= 0) return;
        Hexes[hex].moveMark = d;
        ExpandMoveRange(unit, hex, d, mps);
    }
}

void MarkAttackHexes(int32_t unit) {
    const UnitRecord& u = Units[unit];
    if (u.attacked != 0 || (u.unitType != kTypeInfantry && u.unitType != kTypeCavalry)) return;
    if (CombatStrength(unit) == 0 || IsGatling(unit)) return;
    for (int32_t hex = 0; hex < HexCount; ++hex) {
        HexRecord& h = Hexes[hex];
        // At least one point must be left over: with 6 points, a hex reached for 5 qualifies and
        // one reached for 6 does not.
        if (h.moveMark == 0 || h.unit != 0 || h.pathCost >= u.movePointsLeft) continue;
        bool target = FindAdjacentEnemyOfSide(hex, u.side) != 0;
        if (!target && u.side == kSideCavalry) {
            const int32_t featureHex = FindAdjacentFeatureHex(hex);
            target = featureHex != 0 && IsFeatureNumber(Hexes[featureHex].feature) &&
                     Features[Hexes[featureHex].feature].kind == kFeatureCamp;
        }
        // Added on top of the direction, so this must run after the floods, which compare moveMark
        // with -d.
        if (target) h.moveMark += kAttackMark;
    }
}

}  // namespace

void LiteralComputeZonesOfControl() {
    for (HexRecord& h : Hexes) h.zoc[1] = h.zoc[2] = 0;
    for (int32_t u = 1; u <= UnitCount; ++u) {
        const int32_t side = Units[u].side;
        if (!HasZone(u) || side < 1 || side > 2) continue;
        const std::array<int32_t, 3> east = {2, 3, 4};
        const std::array<int32_t, 3> west = {1, 5, 6};
        for (const int32_t d : GetFacing(u) == kFacingEast ? east : west) {
            const int32_t n = NeighbourHex(d, Units[u].hex);
            // A later unit overwrites an earlier one of its side: if units 3 and 7 both front this
            // hex, 7 remains.
            if (n >= 0) Hexes[n].zoc[side] = u;
        }
    }
}

int32_t LiteralComputeMoveRange(int32_t unit) {
    for (HexRecord& h : Hexes) h.moveMark = h.pathCost = 0;
    // Must come before the InEnemyZone test below, which reads these entries. Marks and zones are
    // therefore renewed even when the result is -1.
    LiteralComputeZonesOfControl();
    if (!IsUnitOnMap(unit)) return -1;
    const UnitRecord& u = Units[unit];
    if (u.unitType == kTypeLastStand) return -1;
    if (u.moved != 0 && InEnemyZone(u.hex, u.side)) return -1;
    bool reached = false;
    for (int32_t d = 1; d <= 6; ++d) {
        if (!SeedMoveRange(unit, u.hex, u.movePointsLeft, d)) continue;
        reached = true;
        FloodMoveDirection(unit, u.movePointsLeft, d);
    }
    MarkAttackHexes(unit);
    // 1 if at least one neighbour could be entered, 0 if none could. The -1 returns above are for
    // units that may not move at all.
    return reached ? 1 : 0;
}
