#pragma once
// The texts of a close combat: the projected odds and the result of both parties.

#include <cstdint>
#include <string>

// "Projected Combat Odds: " and the odds label, charge odds in the charge targeting mode and blurred
// under fog of war.
std::string CloseCombatProjectionText(int32_t attacker, int32_t defender);

// The result from CombatResult: "The Battle Rages..." when neither party lost or fell back, else the
// attacker's words and the defender's, joined by " . ". A defender on a camp or herd counts as
// Disrupted when it was Routed or Broken.
std::string CloseCombatResultText(int32_t attacker, bool inCamp, int32_t defender);

// mode 0 puts the projection into the unit panel; mode 1 shows the result as a panel message.
void ShowCloseCombatResult(int32_t mode, int32_t attacker, bool inCamp, int32_t defender);
