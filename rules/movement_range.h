#pragma once
// The movement range of one unit, kept in the hex array: HexRecord.moveMark and pathCost.
//
// moveMark: 0 not in the range; -d a frontier hex of start direction d (1 .. 6), reached but not yet
// expanded; d a settled hex reached by a path whose first step left the unit's hex in direction d;
// d + 1000 a settled hex from which the unit could still attack after moving. pathCost: the movement
// points of the cheapest path found, meaningful only where moveMark is not 0. The unit's own hex may
// be reached back and carry a mark like any other hex; it is never a destination.

#include <cstdint>

inline constexpr int32_t kAttackMark = 1000;

// Clears the previous marks, rebuilds the zones of control and marks the unit's range with its
// movePointsLeft. 1 when a hex was reached, 0 when none, -1 when the unit has no range at all (in last
// stand, off the map, or moved this segment and standing in an enemy zone).
int32_t ComputeMoveRange(int32_t unit);

// moveMark and pathCost of every hex to 0.
void ClearMoveRange();

// The points (at least 1) that the step from `fromHex` into the neighbouring `toHex` costs the unit
// with `mpsLeft` points left, or a refusal:
//   -1 no such hex, a camp or herd on it, border or impassable, or its ground costs more than is left;
//   -2 an enemy unit on it; -3 from one enemy zone into another; -4 into an enemy zone after starting
//   the segment in one, or out of an enemy zone entered this segment; -5 into an enemy zone after
//   attacking, or no step at all; -6 a climb or drop of two levels or more; -7 a supply unit, the
//   Gatling gun or a Routed or Broken unit into an enemy zone; -8 the step costs more than is left.
int32_t HexEntryCost(int32_t unit, int32_t mpsLeft, int32_t fromHex, int32_t toHex);

// The lowest-numbered frontier hex of start direction `direction` (moveMark -direction), -1 none:
// the order in which the rules' floods take their frontier. ComputeMoveRange reaches the marks those
// floods leave by a cheapest-first search instead (movement_range.cpp), and leaves no frontier marks.
int32_t FindFrontierHex(int32_t direction);
