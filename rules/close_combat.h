#pragma once
// Close combat between two adjacent units: the odds column, the roll on the close-combat table, the
// losses, retreats and destruction of both parties, and the order that resolves it. Every fire and
// close combat, real or projected, leaves its result in CombatResult until the next one.

#include <array>
#include <cstdint>

#include "rules/combat_odds.h"
#include "rules/combat_result.h"

inline CombatResultRecord CombatResult;

inline constexpr int32_t kAttackerSlot = 1;
inline constexpr int32_t kDefenderSlot = 2;
inline constexpr int32_t kRetreatFlag = 1;  // CombatPartyResult::status of a table result with a retreat

// The close-combat targets of the selected unit, element d - 1 for direction d, NoHex where none.
inline std::array<int32_t, 6> TargetHexSlots{};

// Fills the losses and retreat flags of CombatResult and answers the odds column, -1 without a defender.
// Projecting (apply 0): die 6 and, under fog of war, the blurred odds; the losses are varied all the
// same (two draws each). Applying rolls the die and books the losses, defender first, then raises
// both parties' attacks, combat counts, fatigue and closeCombatSeen.
int32_t ComputeCloseCombatResult(int32_t apply, int32_t attacker, int32_t defender, bool charge);

// The close-combat order; nothing happens unless the two are neighbours and the attacker has not
// attacked. `crazed` (a crazed attack) and `charge` (the end of a charge) skip the attacker's command
// check; a charge disrupts the attacker, adds its odds and spends the unit's one charge.
void ResolveCloseCombat(int32_t attacker, int32_t defender, bool crazed, bool charge);

// Fills TargetHexSlots: enemy units next to the unit and, for the cavalry, camps and herds without a
// unit. Nothing for a unit that has attacked, stands on a camp or herd, is Routed or Broken, the
// Gatling gun or a supply unit.
void ListAdjacentTargetHexes(int32_t unit);
