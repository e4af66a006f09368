#include "rules/movement_range.h"

#include <cstdlib>

#include "model/hex_geometry.h"
#include "model/hexes.h"
#include "model/terrain_queries.h"
#include "model/unit_queries.h"
#include "model/units.h"
#include "rules/move_range_search.h"
#include "rules/zones_of_control.h"

// How the range is marked. The rules describe it as six floods, one per start direction d = 1 .. 6:
// seed the neighbour in direction d with the cost of the step, then take frontier hexes in hex-number
// order and offer each neighbour to the flood, which takes it when it is unmarked or its cost is not
// lower than the new one (so equal costs hand a hex to the later direction). What that leaves is the
// result of one cheapest-first search, which is what SearchMoveRange runs:
//
// 1. Whether a step may be taken depends only on its two hexes and on the points left when it is
//    taken: every refusal of HexEntryCost either tests the two hexes and the mover, or compares a
//    cost with the points left. So a path is allowed when each step fits the points left after the
//    steps before it, and a cheaper path to a hex never closes a step that a dearer one could take.
// 2. Let D_d(h) be the cost of the cheapest allowed path to h whose first step leaves the unit's hex
//    in direction d. After the floods of directions 1 .. d, each hex h holds min over d' <= d of
//    D_d'(h) and, of the directions that give that minimum, the highest. By induction on d: the flood
//    of d writes only costs of real paths of direction d, and only where they are not dearer than
//    what the hex holds. If D_d(h) is not above what the earlier floods left on h, neither is any
//    point of a cheapest d-path to h above what they left there (else an earlier direction would
//    reach h more cheaply through that point), so the flood walks the whole path: each hex of it is
//    put back on the frontier, is expanded with its cheapest d-cost and offers the next hex, however
//    the frontier is ordered. If D_d(h) is dearer the flood cannot write h. Re-marking a hex at an
//    equal cost only expands it again to the same effect.
// 3. The seed of direction d writes its hex whatever it held; that agrees with 2 because a single
//    step into a neighbour is always strictly cheaper than any longer way to it: such a way pays its
//    first step (at least 1) and then at least what the single step pays, less the climb point
//    where the single step climbs and the last step does not - and then the way has climbed before,
//    which cost one more.
// 4. So every hex ends with the lowest cost of any direction and, on a tie, the highest direction:
//    the labels of one search in which (cost, direction) is better when the cost is lower, or as
//    low with a higher direction. That order is kept when both are extended by the same step, so a
//    cheapest-first search over costs 0 .. the unit's points finds them; taking the hexes of one
//    cost together settles their directions before they spread.
// 5. The unit's own hex is reached back like any hex (entering it costs the friend's point) but is
//    not left again: any path through it is dearer than the same path started there.
// 6. The attack marks test each reached hex alone, so they are worked out on the reached hexes only.
// 7. A flood also ends when it finds hex 0 on its frontier; hex 0 is a corner on the border and is
//    never entered, so that never cuts a flood short.
// The tests hold the search against the floods as written on generated battles and on the three
// scenarios of the program folder.

void ClearMoveRange() { ClearWholeRange(); }

int32_t FindFrontierHex(int32_t direction) {
    for (int32_t hex = 0; hex < HexCount; ++hex) {
        if (Hexes[hex].moveMark == -direction) return hex;
    }
    return -1;
}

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
    ClearSearchedRange();
    ComputeZonesOfControl();
    if (!IsUnitOnMap(unit)) return -1;
    const UnitRecord& u = Units[unit];
    if (u.unitType == kTypeLastStand) return -1;
    if (u.moved != 0 && IsInEnemyZone(u.hex, u.side)) return -1;
    return SearchMoveRange(unit) ? 1 : 0;
}
