#pragma once
// Turning a freshly loaded scenario into the battle chosen in the set-up window.

// The new-battle set-up, after the scenario has been loaded and the battle activated: every computer
// battalion mode back to its script, the clock at 3:15, the once-per-battle messages re-armed and no
// result yet; then the battalions, the village, the horse herds, the options and the turn statistics,
// in that order; SideToMove becomes FirstSide (1 when that is neither 1 nor 2). The caller then
// enables the turn controls and opens the first segment.
void SetUpNewBattle();

// Each group's hasUnits entries (and spare flags) from the units of both sides; a cavalry battalion
// with more than one leader, whatever their status, gets one new leader; every leader then holds
// position (holdPosition 10).
void InitBattalions();
