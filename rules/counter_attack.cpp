#include "rules/counter_attack.h"

#include <array>
#include <utility>

#include "model/battle_state.h"
#include "model/game_ui.h"
#include "model/hex_geometry.h"
#include "model/hexes.h"
#include "model/terrain_queries.h"
#include "model/unit_queries.h"
#include "model/units.h"
#include "rules/close_combat.h"
#include "rules/combat_strength.h"
#include "rules/selection.h"

namespace {

constexpr int32_t kTiredFatigue = 2;

// The directions examined, with the facing a threat there must have to face the mover. An enemy to
// the north-west or south-east is never examined.
struct FlankDirection {
    int32_t direction;
    int32_t facing;
};
constexpr FlankDirection kFlankDirections[] = {
    {2, kFacingWest}, {3, kFacingWest}, {5, kFacingEast}, {6, kFacingEast}};

bool IsThreat(int32_t mover, int32_t hex, int32_t facing) {
    const int32_t unit = Hexes[hex].unit;
    if (!IsUnitNumber(unit) || Hexes[hex].feature != 0) return false;
    const UnitRecord& u = Units[unit];
    if (u.side == Units[mover].side || u.status != kStatusReady) return false;
    if (GetFacing(unit) != facing || IsGatling(unit) || u.attacked != 0 || u.fatigue > kTiredFatigue)
        return false;
    return HexDefense(hex) >= 0;
}

}  // namespace

int32_t ListFlankThreats(int32_t mover) {
    FlankThreatList = {};
    if (!IsUnitOnMap(mover)) return 0;
    for (const FlankDirection& flank : kFlankDirections) {
        const int32_t n = NeighbourHex(flank.direction, Units[mover].hex);
        if (n < 0 || !IsThreat(mover, n, flank.facing)) continue;
        FlankThreatList.threats[FlankThreatList.count++] = {Hexes[n].unit, kFlankThreatValue};
    }
    return FlankThreatList.count;
}

void ResolveCounterAttacks(int32_t mover) {
    // A mover that reaction fire destroyed lies on no hex any more: nothing is next to it.
    if (!IsUnitOnMap(mover)) return;
    const int32_t count = ListFlankThreats(mover);
    if (count == 0) return;
    int32_t sum = 0;
    for (int32_t i = 0; i < count; ++i) sum += FlankThreatList.threats[i].value;
    if (CombatStrength(mover) >= sum) return;

    // The first two go by value, the higher first and, as the values are always equal, the second
    // listed first; the rest follow in list order.
    std::array<int32_t, 4> order{};
    for (int32_t i = 0; i < count; ++i) order[i] = FlankThreatList.threats[i].unit;
    if (count >= 2 && FlankThreatList.threats[0].value <= FlankThreatList.threats[1].value) {
        std::swap(order[0], order[1]);
    }
    for (int32_t i = 0; i < count; ++i) {
        const int32_t attacker = order[i];
        if (!IsUnitOnMap(mover) || !IsUnitOnMap(attacker)) continue;
        if (NeighbourDirection(Units[attacker].hex, Units[mover].hex) == 0) continue;
        const int32_t threshold = StandingOrdersBySide[Units[attacker].side].attackThreshold;
        if (ComputeCombatOdds(attacker, mover, false, false) < threshold) continue;
        ResolveCloseCombat(attacker, mover, false, false);
    }

    Ui().SetCursor(CursorKind::Default);
    SelectUnit(IsLiving(Units[mover]) ? mover : 0, 1);
    TargetHex = NoHex;
    TargetingMode = kTargetingNone;
}
