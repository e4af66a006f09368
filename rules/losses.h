#pragma once
// Losses: men lost booked in the unit and in the three statistics tables, units taken off the map,
// and the loss percentages the computer opponent and the battle report read.

#include <cstdint>

inline constexpr int32_t kLossDestroyed = 1;  // men killed: statistics row 1
inline constexpr int32_t kLossEscaped = 2;    // men escaped: row 3, not lost to the unit

inline constexpr int32_t kRemovedDestroyed = 1;
inline constexpr int32_t kRemovedEscaped = 2;

// Books a loss of `men`, cut to the men present, by `mode` (kLossDestroyed, kLossEscaped; any other
// mode counts in the unit only).
void ApplyCasualties(int32_t unit, int32_t men, int32_t mode);

// After a loss: morale moves halfway to the percentage of men present (a leader keeps at least 50),
// and a unit below 30 % becomes Broken. Returns that percentage; 0 and no change for a unit that is
// not living or has no strength.
int32_t UpdateMoraleAfterLoss(int32_t unit);

// Takes a living unit off the map (hex 0, status 0): destroyed (kRemovedDestroyed, morale 0 and the
// eliminated marker on its hex) or escaped (kRemovedEscaped); counts it once in the statistics, clears
// the selection and highlight it held and the commanding leader of the units it commanded.
void RemoveUnitFromMap(int32_t unit, int32_t reason);

// A random loss of 10 to 29 % of the men present (one draw), at least 1 and at most the men present.
int32_t RandomLossAmount(int32_t unit);

// a x b / 100, plus 1 when the tens digit of a x b is 6 or more.
int32_t PercentOf(int32_t a, int32_t b);

// menLost x 100 / men; 1 when that is 0 but a man was lost; 0 for a unit without men.
int32_t UnitLossPercent(int32_t unit);

// The same over every unit of a side and group; with group 0 the unit's own group and side are taken.
// 0 when the group's men add up to 0.
int32_t BattalionLossPercent(int32_t unit, int32_t group, int32_t side);
