#include "rules/close_combat_choice.h"

#include "model/battle_state.h"
#include "model/hex_geometry.h"
#include "model/hexes.h"
#include "model/unit_queries.h"
#include "model/units.h"
#include "rules/ai_style.h"
#include "rules/charge.h"
#include "rules/close_combat.h"
#include "rules/combat_strength.h"
#include "rules/facing.h"

namespace {

constexpr int32_t kFriendsRange = 3;
constexpr int32_t kOutnumberRatio = 4;
constexpr int32_t kOutnumberBonus = 500;
constexpr int32_t kRatedLeaderBonus = 10;
constexpr int32_t kFromBehindBonus = 15;
constexpr int32_t kEmptyFeatureScore = 1000;

// Projects a charge on every unit the last marking left marked; an odds column at or above the
// threshold and above `best` takes it. Returns the target found in this facing, 0 none.
int32_t ScoreChargeTargets(int32_t unit, int32_t threshold, int32_t& best) {
    int32_t found = 0;
    for (int32_t t = 1; t <= UnitCount; ++t) {
        if (Units[t].chargeMark == 0) continue;
        const int32_t odds = ComputeCloseCombatResult(0, unit, t, true);
        if (odds >= threshold && odds > best) {
            best = odds;
            found = t;
        }
    }
    return found;
}

// A hex in a column behind the unit's facing: it turns about to look at an attack there.
bool LiesBehind(int32_t unit, int32_t hex) {
    const int32_t col = HexToRowCol(Units[unit].hex).col;
    const int32_t hexCol = HexToRowCol(hex).col;
    return GetFacing(unit) == kFacingEast ? hexCol < col : hexCol > col;
}

int32_t ScoreDefender(int32_t unit, int32_t defender, int32_t threshold) {
    int32_t score = 0;
    const int32_t odds = ComputeCloseCombatResult(0, unit, defender, false);
    if (odds < threshold) {
        const int32_t a = CountFriendsWithin(unit, kFriendsRange);
        const int32_t b = CountFriendsWithin(defender, kFriendsRange);
        const int32_t ratio = b == 0 ? a : a / b;
        if (ratio > kOutnumberRatio) score = threshold * 10 + kOutnumberBonus;
    } else {
        // The threshold, not the odds: every defender worth attacking is worth the same.
        score = threshold * 10;
        if (Units[defender].leaderRating > 0) score += kRatedLeaderBonus;
    }
    if (IsSameFacing(unit, defender)) score += kFromBehindBonus;
    return score;
}

}  // namespace

int32_t ChooseChargeTargetAI(int32_t unit) {
    if (!IsUnitOnMap(unit)) return 0;
    const UnitRecord& u = Units[unit];
    if (u.movePointsLeft != u.movePoints || u.status != kStatusReady || IsGatling(unit)) return 0;
    const int32_t threshold = AttackThreshold();
    int32_t best = 0;
    int32_t result = 0;
    if (MarkChargeTargets(unit) > 0) result = ScoreChargeTargets(unit, threshold, best);
    ToggleFacing(unit, false);
    if (MarkChargeTargets(unit) > 0) {
        const int32_t behind = ScoreChargeTargets(unit, threshold, best);
        if (behind != 0) result = -behind;
    }
    ToggleFacing(unit, false);
    return result;
}

int32_t ListAdjacentEnemyHexes(int32_t unit) {
    if (!IsUnitOnMap(unit)) return 0;
    const UnitRecord& u = Units[unit];
    if (u.attacked != 0 || u.status > kStatusDisrupted) return 0;
    if (u.unitType == kTypeSupply || u.unitType == kTypeLastStand || IsGatling(unit)) return 0;
    if (CombatStrength(unit) == 0) return 0;
    AdjacentTargetHexes.fill(NoHex);
    if (Hexes[u.hex].feature != 0) return 0;
    int32_t count = 0;
    for (int32_t direction = 1; direction <= 6; ++direction) {
        const int32_t n = NeighbourHex(direction, u.hex);
        if (n < 0) continue;
        const int32_t other = Hexes[n].unit;
        const bool target = other != 0 ? IsUnitNumber(other) && Units[other].side != u.side
                                       : Hexes[n].feature != 0 && u.side == kSideCavalry;
        if (!target) continue;
        AdjacentTargetHexes[direction - 1] = n;
        ++count;
    }
    return count;
}

int32_t ChooseCloseCombatTargetHex(int32_t unit) {
    if (!IsUnitOnMap(unit) || !IsFitToAttackAI(unit)) return 0;
    const int32_t threshold = AttackThreshold();
    int32_t best = 0;
    int32_t result = 0;
    for (const int32_t h : AdjacentTargetHexes) {
        if (!IsMapHex(h)) continue;
        const int32_t other = Hexes[h].unit;
        const int32_t defender = IsUnitNumber(other) ? other : 0;
        const bool turn = LiesBehind(unit, h);
        if (turn) ToggleFacing(unit, false);
        int32_t score = 0;
        if (defender != 0) {
            score = ScoreDefender(unit, defender, threshold);
        } else if (Units[unit].side == kSideCavalry) {
            score = kEmptyFeatureScore;
        }
        if (turn) ToggleFacing(unit, false);
        if (score > best) {
            best = score;
            result = h;
        }
    }
    return result;
}

int32_t AttackValueAI(int32_t unit, int32_t hex) {
    if (!IsUnitOnMap(unit) || !IsMapHex(hex)) return -1;
    UnitRecord& u = Units[unit];
    const int32_t enemy = FindAdjacentEnemyOfSide(hex, u.side);
    if (enemy == 0) return -1;
    const int32_t threshold = AttackThreshold();
    // The projection reads the attacker's hex field only; the hex table stays as it is.
    const int32_t ownHex = u.hex;
    u.hex = hex;
    int32_t odds = ComputeCloseCombatResult(0, unit, enemy, false);
    u.hex = ownHex;
    // A bare match of the threshold is not worth it for a unit that can fire instead, one in disorder
    // (unless the style is aggressive) or a leader before the late battle.
    if (odds == threshold && u.missileWeapon != 0 && u.ammo > 0) odds = 0;
    if (odds == threshold && AIStyle != kStyleAggressive && u.status > kStatusReady) odds = 0;
    if (odds == threshold && u.isLeader != 0 && !IsLateBattleAI()) odds = 0;
    if (odds < threshold) return 0;
    return odds;
}
