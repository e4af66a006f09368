#pragma once
// The texts of a fire: the projection in the unit panel and the result shown after the shot.

#include <cstdint>
#include <string>

// "Projected Losses:" and the projected loss (slot 1 of CombatResult) followed by a blank, or
// "Possible Disruption" without a loss; " [OH]" follows for a partly blocked line.
std::string FireProjectionText(int32_t target);

// The result, naming the target's side ("Warriors", "Cavalry") and its status after the morale hit:
// "Misfire!", "Missed!", the disorder alone, "... Destroyed!" or the losses with the disorder in
// brackets. A target on a camp or herd when fired at counts as Disrupted.
std::string FireResultText(bool inCamp, int32_t misfire, int32_t target);

// mode 0 puts the projection into the unit panel; mode 1 shows the result as a panel message.
void ShowFireResult(int32_t mode, int32_t firer, bool inCamp, int32_t misfire, int32_t target);
