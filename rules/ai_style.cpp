/*
 * Turns the AIStyle setting, the standing orders and the turn count into the limits that attack
 * decisions are measured against. A Balanced style is drawn anew on each request, so two calls in
 * one decision may disagree and each advances the random sequence.
 */
#include "rules/ai_style.h"

#include "model/battle_state.h"
#include "model/random.h"
#include "model/units.h"

namespace {

constexpr int32_t kCautiousBelow = 51;
constexpr int32_t kAggressiveThreshold = 7;
constexpr int32_t kCautiousThreshold = 9;
constexpr int32_t kBalancedThreshold = 8;

}  // namespace

int32_t GetEffectiveAIStyle() {
    if (AIStyle != kStyleBalanced) return AIStyle;
    return RandomBelow(100) < kCautiousBelow ? kStyleCautious : kStyleAggressive;
}

int32_t GetAIAttackThreshold() {
    // Kept in a local so that both comparisons judge the same draw.
    const int32_t style = GetEffectiveAIStyle();
    if (style == kStyleAggressive) return kAggressiveThreshold;
    if (style == kStyleCautious) return kCautiousThreshold;
    return kBalancedThreshold;
}

int32_t AttackThreshold() {
    if (ComputerMoving != 0) return GetAIAttackThreshold();
    const int32_t side = SideToMove == kSideCavalry ? kSideCavalry : kSideWarriors;
    return StandingOrdersBySide[side].attackThreshold;
}

int32_t GetBattlePhase() {
    // Multiplied before the integer division: turn 13 of 60 gives 21, phase 2. LastTurn must not
    // be 0.
    const int32_t p = Turn * 100 / LastTurn;
    if (p < 21) return 1;
    if (p < 41) return 2;
    if (p < 61) return 3;
    if (p < 81) return 4;
    return 5;
}

bool IsLateBattleAI() {
    const int32_t phase = GetBattlePhase();
    return phase == 5 || (phase == 4 && AIStyle == kStyleAggressive);
}

bool IsFitToAttackAI(int32_t unit) {
    // Comes before the unit check, so even an invalid number uses up a draw under Balanced.
    const int32_t below = GetEffectiveAIStyle() == kStyleAggressive ? 3 : 2;
    if (!IsUnitNumber(unit)) return false;
    const UnitRecord& u = Units[unit];
    return u.status < below && u.fatigue < below;
}
