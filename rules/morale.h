#pragma once
// The morale check, the one test of nerve of the game (a command check, the rally, a war band's self
// control, a defender attacked from behind), and the rally order.

#include <cstdint>

// 1 pass, 0 fail. A leader passes without a roll. Otherwise the score is the unit's morale (for a war
// band the mean of its own and its side's average), + 10 x the commanding leader's rating or - 10
// without one, - 10 Routed, - 20 Broken, - 20 Poor, - 10 Avg, + 30 in last stand; it passes when at
// least a roll below 100.
int32_t MoraleCheck(int32_t unit);

// A unit that failed the command check of an order: "Panic!", and a Disrupted unit below morale 30
// routs.
void ShowPanic(int32_t unit);

// Whether the unit may try to rally: living and not Ready, not tried this segment, with a point left.
bool CanRally(int32_t unit);

// Marks the try and spends one movement point (never below 0), then takes the morale check.
int32_t AttemptRally(int32_t unit);

// The rally order: a pass with morale above 30 lifts the status one step. A failure selects the unit
// again (`reselect`, the Rally command) or centres on it (the rally steps). Logged either way.
void RallyUnit(int32_t unit, bool reselect);
