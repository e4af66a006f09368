#pragma once
// The odds of a close combat: the column of the close-combat table from the two combat strengths and
// the circumstances of the fight.

#include <cstdint>

// The defender's hex is next to the attacker's and holds no camp or herd, and both face the same way.
bool IsRearAttack(int32_t attacker, int32_t defender, int32_t attackerHex, int32_t defenderHex);

// The column of a strength ratio (attacker x 100 / defender): up to 25 is 1, 33 is 2, 50, 75, 100,
// 150, 200, 300, 400, 500, 600, and above 600 column 12.
int32_t OddsColumnOfRatio(int32_t ratio);

// The odds column 1 .. 12 from the two combat strengths (ratio 601 against a defender without strength)
// and the modifiers of status, fatigue, last stand, ground, charge, rear, camp and command. `blur` adds
// the fog of war's offset of the projections, which leaves the real odds alone.
int32_t ComputeCombatOdds(int32_t attacker, int32_t defender, bool charge, bool blur);

// The die modifier of the defender: its unitClass (0 .. 3).
int32_t CombatDefenderModifier(int32_t attacker, int32_t defender);
