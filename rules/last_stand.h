#pragma once
// The last stand of a dismounted cavalry unit that has not moved: it never moves again and fights with
// morale 80 to 99, and side 1 scores it.

#include <cstdint>

inline constexpr int32_t kLastStandAllowed = 1;
inline constexpr int32_t kLastStandMounted = -1;
inline constexpr int32_t kLastStandNotCavalry = -2;
inline constexpr int32_t kLastStandHasMoved = -3;
inline constexpr int32_t kLastStandWarBand = -4;

// 1 allowed, else the first refusal in the order above.
int32_t CanEnterLastStand(int32_t unit);

// Dismounts a mounted unit first; then no movement points, unit type 4, morale drawn from 80 to 99 and
// the last-stand marker on its hex.
void EnterLastStand(int32_t unit);
