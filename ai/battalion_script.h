#pragma once
// The script of a cavalry battalion the computer plays while it follows no mode (BattalionAIState 1).

#include <cstdint>

// One segment of the leader's battalion by its group number, the cavalry disposition, the warriors in
// the village, the turn and whether the battalion is quiet (before turn 6 and no man lost by the
// leader or his Ready or Disrupted units). The script either advances and fires, fires, waits, or
// hands the battalion to attack or defend mode, which then plays it from this segment on. A group
// without a script, or a disposition other than 1 .. 3, does nothing.
void RunBattalionScript(int32_t leader);
