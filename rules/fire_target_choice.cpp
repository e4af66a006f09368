/*
 * Chooses a target by projecting a shot at each marked enemy, once in the present facing and once
 * turned about. Each pass needs its own MarkFireTargets call, since only enemies ahead are marked,
 * and both compare against one running best score. The projections overwrite CombatResult and
 * every scored target draws a random number, so shared state can change even when nothing is
 * chosen.
 */
#include "rules/fire_target_choice.h"

#include "model/battle_state.h"
#include "model/hex_geometry.h"
#include "model/random.h"
#include "model/units.h"
#include "model/weapons.h"
#include "rules/ai_style.h"
#include "rules/close_combat.h"
#include "rules/facing.h"
#include "rules/fire.h"

namespace {

constexpr int32_t kAnyRange = 999;
constexpr int32_t kDisruptedPenalty = 5;
constexpr int32_t kRoutedPenalty = 10;
constexpr int32_t kSelfCommandBonus = 2;
constexpr int32_t kRandomTermRoom = 5;
// Equal to the starting best, which a score must exceed, so a target beyond the limit is never
// chosen.
constexpr int32_t kBeyondLimitScore = -1;

// Scores every unit the last marking left marked, in unit order; a score above `best` takes it.
// Returns the target found in this facing, 0 none.
int32_t ScoreMarkedTargets(int32_t unit, int32_t range, int32_t limit, int32_t& best) {
    int32_t found = 0;
    for (int32_t t = 1; t <= UnitCount; ++t) {
        const UnitRecord& target = Units[t];
        if (target.fireMark == 0) continue;
        const int32_t d = UnitRange(unit, t);
        ComputeFireResult(0, unit, t);
        // With range 6, distance 2 and a projected loss of 3 this is 8 + 3 = 11; for a Disrupted
        // target 6 is left, and the draw makes it 7 to 11.
        int32_t score = (range - d) * 2 + CombatResult.slots[kAttackerSlot].losses;
        if (target.status == kStatusDisrupted) score -= kDisruptedPenalty;
        if (target.status == kStatusRouted) score -= kRoutedPenalty;
        if (target.commandingLeader == t) score += kSelfCommandBonus;
        // Drawn for every marked unit, also one beyond the limit.
        score += RandomBelow(kRandomTermRoom) + 1;
        if (d > limit) score = kBeyondLimitScore;
        if (score > best) {
            best = score;
            found = t;
        }
    }
    return found;
}

}  // namespace

int32_t ChooseFireTargetAI(int32_t unit) {
    if (!IsUnitOnMap(unit)) return 0;
    const UnitRecord& u = Units[unit];
    if (FirePower(unit) == 0 || u.movePointsLeft == 0) return 0;
    if (u.status == kStatusRouted || u.status == kStatusBroken) return 0;

    const MissileWeapon* weapon = MissileWeaponOf(u.missileWeapon);
    const int32_t range = weapon != nullptr ? weapon->range : 0;
    int32_t limit = range / 2;
    const int32_t style = GetEffectiveAIStyle();
    if (ComputerMoving != 0) {
        if (style == kStyleAggressive) limit = kAnyRange;
    } else {
        const int32_t side = SideToMove == kSideCavalry ? kSideCavalry : kSideWarriors;
        if (StandingOrdersBySide[side].fireOnlyWithinEffectiveRange != 1) limit = kAnyRange;
    }

    int32_t best = -1;
    int32_t target = 0;
    bool turned = false;
    if (MarkFireTargets(unit) > 0) target = ScoreMarkedTargets(unit, range, limit, best);
    ToggleFacing(unit, false);
    if (MarkFireTargets(unit) > 0) {
        // The best score carries over, so 0 here means that nothing behind beat the first choice.
        const int32_t behind = ScoreMarkedTargets(unit, range, limit, best);
        if (behind != 0) {
            target = behind;
            turned = true;
        }
    }
    ToggleFacing(unit, false);
    // Unit numbers start at 1, so the sign is free to carry the turn.
    return turned ? -target : target;
}
