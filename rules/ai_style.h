#pragma once
// How boldly the rules choose for a side: the computer's style (Balanced resolved afresh at every
// call), the least odds column worth an attack, and the stage the battle has reached.

#include <cstdint>

// kStyleAggressive or kStyleCautious for a Balanced AIStyle (one draw below 100: under 51 Cautious),
// else AIStyle itself, without a draw.
int32_t GetEffectiveAIStyle();

// The computer's attack threshold, an odds column: 7 for an aggressive effective style, 9 for a
// cautious one, else 8. Draws as GetEffectiveAIStyle does.
int32_t GetAIAttackThreshold();

// The least odds column of the choosers' attacks: while the computer moves GetAIAttackThreshold(),
// otherwise the standing order of the side to move (no draw).
int32_t AttackThreshold();

// 1 .. 5 by Turn x 100 / LastTurn: below 21, 41, 61, 81, else 5.
int32_t GetBattlePhase();

// Late enough that leaders may attack and charge: phase 5, or phase 4 when AIStyle itself (not the
// effective style) is Aggressive. No draw.
bool IsLateBattleAI();

// Status and fatigue both below 3 with an aggressive effective style, else both below 2.
bool IsFitToAttackAI(int32_t unit);
