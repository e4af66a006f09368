#include "rules/movement_range.h"

#include <cstdlib>

#include "model/features.h"
#include "model/hex_geometry.h"
#include "model/hexes.h"
#include "model/terrain_queries.h"
#include "model/unit_queries.h"
#include "model/units.h"
#include "rules/combat_strength.h"
#include "rules/zones_of_control.h"

namespace {

// Marks -direction on the neighbour in `direction` (whatever it held) when the unit may step there.
bool SeedMoveRange(int32_t unit, int32_t hex, int32_t mps, int32_t direction) {
    const int32_t n = NeighbourHex(direction, hex);
    if (n < 0) return false;
    const int32_t cost = HexEntryCost(unit, mps, hex, n);
    if (cost < 1) return false;
    Hexes[n].moveMark = -direction;
    Hexes[n].pathCost = cost;
    return true;
}

// Offers the six neighbours of a settled hex to the flood of `direction`. A neighbour joins the
// frontier when it is unmarked or the new path is no dearer; equal costs re-mark too, so a later
// direction takes over hexes an earlier one reached at the same cost. Re-marking a hex this same flood
// has already settled at that cost would only expand it again to the same effect, so it is skipped.
// Returns the lowest hex put on the frontier, or HexCount when none.
int32_t ExpandMoveRange(int32_t unit, int32_t hex, int32_t direction, int32_t mps) {
    int32_t lowest = HexCount;
    const int32_t costHere = Hexes[hex].pathCost;
    for (int32_t d = 1; d <= 6; ++d) {
        const int32_t n = NeighbourHex(d, hex);
        if (n < 0) continue;
        const int32_t step = HexEntryCost(unit, mps - costHere, hex, n);
        if (step < 1) continue;
        const int32_t newCost = costHere + step;
        HexRecord& h = Hexes[n];
        const bool takes = h.moveMark == 0 || h.pathCost > newCost ||
                           (h.pathCost == newCost && h.moveMark != direction && h.moveMark != -direction);
        if (!takes) continue;
        h.moveMark = -direction;
        h.pathCost = newCost;
        if (n < lowest) lowest = n;
    }
    return lowest;
}

// The lowest frontier hex of `direction` at or above `from`, -1 none.
int32_t NextFrontierHex(int32_t direction, int32_t from) {
    for (int32_t hex = from; hex < HexCount; ++hex) {
        if (Hexes[hex].moveMark == -direction) return hex;
    }
    return -1;
}

// Settles and expands the frontier of one start direction until none is left. Every hex below
// `scanFrom` is known to hold no frontier of this direction, so the scan for the lowest one starts
// there. Hex 0, a map corner, ends the flood like an empty frontier.
void FloodMoveDirection(int32_t unit, int32_t mps, int32_t direction) {
    int32_t scanFrom = 0;
    for (;;) {
        const int32_t hex = NextFrontierHex(direction, scanFrom);
        if (hex <= 0) return;
        Hexes[hex].moveMark = direction;
        const int32_t lowest = ExpandMoveRange(unit, hex, direction, mps);
        scanFrom = lowest < hex ? lowest : hex + 1;
    }
}

bool CanAttackFrom(int32_t unit, int32_t hex) {
    const UnitRecord& u = Units[unit];
    if (Hexes[hex].pathCost >= u.movePointsLeft) return false;
    if (FindAdjacentEnemyOfSide(hex, u.side) != 0) return true;
    if (u.side != kSideCavalry) return false;
    const int32_t featureHex = FindAdjacentFeatureHex(hex);
    if (featureHex == 0) return false;
    const int32_t feature = Hexes[featureHex].feature;
    return IsFeatureNumber(feature) && Features[feature].kind == kFeatureCamp;
}

void MarkAttackHexes(int32_t unit) {
    const UnitRecord& u = Units[unit];
    if (u.attacked != 0 || (u.unitType != kTypeInfantry && u.unitType != kTypeCavalry)) return;
    if (CombatStrength(unit) == 0 || IsGatling(unit)) return;
    for (int32_t hex = 0; hex < HexCount; ++hex) {
        HexRecord& h = Hexes[hex];
        if (h.moveMark != 0 && h.unit == 0 && CanAttackFrom(unit, hex)) h.moveMark += kAttackMark;
    }
}

}  // namespace

void ClearMoveRange() {
    for (HexRecord& h : Hexes) {
        h.moveMark = 0;
        h.pathCost = 0;
    }
}

int32_t FindFrontierHex(int32_t direction) { return NextFrontierHex(direction, 0); }

int32_t HexEntryCost(int32_t unit, int32_t mpsLeft, int32_t fromHex, int32_t toHex) {
    if (!IsMapHex(toHex) || !IsMapHex(fromHex) || !IsUnitNumber(unit)) return -1;
    const UnitRecord& u = Units[unit];
    const HexRecord& to = Hexes[toHex];
    const int32_t ground = HexMoveCost(toHex);
    if (to.feature != 0 || ground == 0 || ground > mpsLeft) return -1;

    int32_t cost = ground;
    if (to.marker != 0) ++cost;
    if (IsUnitNumber(to.unit)) {
        if (Units[to.unit].side != u.side) return -2;
        ++cost;
    }
    const bool fromInZone = IsInEnemyZone(fromHex, u.side);
    const bool toInZone = IsInEnemyZone(toHex, u.side);
    if (fromInZone && toInZone) return -3;
    if (u.turnStartZoc != 0 && toInZone) return -4;
    if (fromInZone && fromHex != u.turnStartHex) return -4;
    if (u.attacked != 0 && toInZone) return -5;
    if (toHex == fromHex) return -5;

    const int32_t fromElevation = HexElevation(fromHex);
    const int32_t toElevation = HexElevation(toHex);
    if (std::abs(fromElevation - toElevation) > 1) return -6;
    if (toElevation > fromElevation) ++cost;
    if (toInZone) {
        ++cost;
        if (u.unitType == kTypeSupply || IsGatling(unit) || u.status == kStatusRouted ||
            u.status == kStatusBroken) {
            return -7;
        }
    }
    if (u.fatigue >= 2 && u.fatigue <= 4) cost += u.fatigue - 1;
    if (u.unitType == kTypeSupply) cost = u.dismounted != 0 ? 999 : cost + 1;
    if (u.dismounted != 0) ++cost;
    if (u.unitType == kTypeInfantry) ++cost;
    if (IsGatling(unit)) ++cost;
    return cost > mpsLeft ? -8 : cost;
}

int32_t ComputeMoveRange(int32_t unit) {
    ClearMoveRange();
    ComputeZonesOfControl();
    if (!IsUnitOnMap(unit)) return -1;
    const UnitRecord& u = Units[unit];
    if (u.unitType == kTypeLastStand) return -1;
    if (u.moved != 0 && IsInEnemyZone(u.hex, u.side)) return -1;

    const int32_t mps = u.movePointsLeft;
    bool reached = false;
    for (int32_t d = 1; d <= 6; ++d) {
        if (!SeedMoveRange(unit, u.hex, mps, d)) continue;
        reached = true;
        FloodMoveDirection(unit, mps, d);
    }
    MarkAttackHexes(unit);
    return reached ? 1 : 0;
}
