/*
 * Lets units of the side to move that stand beside the enemy break into attacks nobody ordered.
 * For each unit in turn a target is picked from the board as it stands after the earlier attacks,
 * then the unit gains morale, is selected, turned and sent into combat. SideToMove must therefore
 * still name the ending side when this runs.
 */
#include "rules/crazed_attacks.h"

#include <array>

#include "model/battle_state.h"
#include "model/game_ui.h"
#include "model/hex_geometry.h"
#include "model/hexes.h"
#include "model/random.h"
#include "model/status_messages.h"
#include "model/terrain_queries.h"
#include "model/unit_queries.h"
#include "model/units.h"
#include "rules/close_combat.h"
#include "rules/facing.h"
#include "rules/morale.h"
#include "rules/selection.h"

namespace {

constexpr int32_t kCrazedMoraleBase = 10;
constexpr int32_t kCrazedMoraleSpread = 20;

bool MayGoCrazed(int32_t unit) {
    if (!IsUnitOnMap(unit)) return false;
    const UnitRecord& u = Units[unit];
    if (u.attacked != 0 || u.isLeader != 0 || u.unitType > kTypeCavalry || u.movePointsLeft <= 0)
        return false;
    if (IsGatling(unit) || FindAdjacentEnemy(unit) == 0) return false;
    return Hexes[u.hex].feature == 0;
}

}  // namespace

int32_t PickCrazedAttackTarget(int32_t unit) {
    if (!MayGoCrazed(unit)) return 0;
    const UnitRecord& u = Units[unit];
    std::array<int32_t, 6> targets{};
    int32_t count = 0;
    // Holds until an empty neighbour with a nonzero move cost turns up; friends, enemies and the
    // map edge all leave the unit trapped.
    bool trapped = true;
    for (const int32_t n : ListNeighbours(u.hex)) {
        if (n == NoHex) continue;
        const int32_t other = Hexes[n].unit;
        if (other == 0) {
            if (HexMoveCost(n) != 0) trapped = false;
        } else if (IsUnitNumber(other) && IsLiving(Units[other]) && Units[other].side != u.side) {
            targets[count++] = other;
        }
    }
    // Leaves before the morale check and before a draw from an empty list.
    if (count == 0) return 0;
    // The check stands on the left so that it is made even when the unit is trapped; swapping the
    // two would skip it. A nonzero answer means the unit held its nerve.
    if (MoraleCheck(unit) != 0 && !trapped) return 0;
    return targets[RandomBelow(count)];
}

void ResolveCrazedAttacks() {
    Ui().ShowStatusMessage(kMsgCheckingCrazed, 0, false, 0);
    const int32_t side = SideToMove;
    for (int32_t unit = 1; unit <= UnitCount; ++unit) {
        if (Units[unit].side != side) continue;
        const int32_t target = PickCrazedAttackTarget(unit);
        if (target == 0) continue;
        UnitRecord& u = Units[unit];
        // Adds 10 to 29, since the draw gives 0 to 19.
        u.morale += kCrazedMoraleBase + RandomBelow(kCrazedMoraleSpread);
        SelectUnit(unit, 2);
        // The rear-attack test compares current facings, so the turn has to come before the
        // combat.
        FaceMoveDirection(unit, u.hex, Units[target].hex);
        ResolveCloseCombat(unit, target, true, false);
        Ui().ShowStatusMessage(kMsgCheckingCrazed, 0, true, 0);
    }
}
