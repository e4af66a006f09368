#pragma once
// Victory points, the victory level and the one-line verdict of the reports and the victory screen.

#include <cstddef>
#include <cstdint>
#include <string>

// Recomputes VictoryPoints from the tables and returns the margin of SideToMove (its points less the
// other side's). Side 1 scores 2 per last stand of either side, the victory value of each destroyed
// cavalry unit and 1 per escaped war band; side 2 the victory value of each destroyed war band, 1 per
// escaped cavalry unit and the points of each destroyed camp or herd.
int32_t ComputeVictoryPoints();

// No living cavalry unit on a Valley hex and no living war band still encamped.
bool ValleyClearAndNoneEncamped();

// 3 when the side's army morale leads the other's by 30 or more, 2 by 20 or more, else 1.
int32_t VictoryLevel(int32_t side);

// The verdict is never longer than this.
inline constexpr size_t kVictoryTextMaxLength = 45;

// "Cannot be Determined." before turn 6; otherwise, from the victory points, the winner's victory with
// its level ("Decisive ", "Substantive ", "Marginal ") or "Possible Draw..." while the battle runs or in
// the short form (the battle report), and the closing sentence once the battle is over.
std::string BuildVictoryText(bool shortForm);
