#pragma once
// Whom a unit fires at when the rules choose for it: the battalion Fire order and the out-of-command
// step, for the player and the computer alike.

#include <cstdint>

// A signed target: +t to fire at t in the present facing, -t to turn about first and fire at t,
// 0 none. Every marked enemy scores (R - d) x 2 + the projected losses, less 5 Disrupted or 10 Routed,
// 2 more for a leader in command of itself, plus a draw of 1 .. 5; beyond the limit (half range, or
// any range for an aggressive computer or a side that does not keep to effective range) it scores -1.
// A target needs 0 or more and a later one must score strictly higher, so ties go to the present
// facing and the lower unit. The look-ahead turn is undone; the fire marks are left as the reversed
// facing made them.
int32_t ChooseFireTargetAI(int32_t unit);
