#pragma once
// Facing: a unit faces east (even symbol) or west (odd symbol), and turning moves its symbol between
// 2k and 2k + 1. Only the Gatling gun (1 point) and unit 105 (2 points) pay movement points to turn
// by the Change Facing order. A unit not on the map is never turned.

#include <cstdint>

// Turns the unit about at no cost; with `log` a facing-change event is appended to the replay log
// (the choices that try the other facing and turn back pass false).
void ToggleFacing(int32_t unit, bool log);

// The Change Facing order: pays the unit's price (never below 0 points left), turns it with a log
// entry and selects it again, which recomputes its range.
void ChangeFacing(int32_t unit);

// Whether the Change Facing command is open to the unit: not for a unit off the map, the Gatling gun
// without a point left or unit 105 with fewer than 2.
bool CanChangeFacing(int32_t unit);

// Before a long move or a retreat: turns the unit (logged) when the column of `toHex` lies behind it.
void AutoFaceForMove(int32_t unit, int32_t fromHex, int32_t toHex);

// Before an attack on an adjacent hex: turns the unit (logged) when the step from `fromHex` to `toHex`
// runs against its facing. A step within a column runs east from an even row and west from an odd one.
void FaceMoveDirection(int32_t unit, int32_t fromHex, int32_t toHex);

// False when b is in last stand, else whether a and b face the same way.
bool IsSameFacing(int32_t a, int32_t b);
