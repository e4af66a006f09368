#pragma once
// Whether one unit may fire at another now: the firer's state, its place, the target's column and range
// and the line between them, tested over the hexes of the stepping walk.

#include <cstdint>

inline constexpr int32_t kFireLineClear = 1;
inline constexpr int32_t kFireLinePartlyBlocked = -1;
inline constexpr int32_t kFireLineRefused = 0;

// 1 a clear line, -1 a line partly blocked by a unit (weapons that shoot over them), 0 no fire. Clears
// the target's fireMark and, once the line has been examined, sets it to the answer; an adjacent target
// ahead answers 1 without a mark.
int32_t CheckFireLine(int32_t firer, int32_t target);
