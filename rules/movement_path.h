#pragma once
// The path of a move, walked back over the range marks from the destination to the mover's hex.

#include <array>
#include <cstdint>

struct MovePathEntry {
    int32_t hex;
    int32_t pathCost;
};

// Entry 0 is the destination, the following entries walk back toward the mover and the last is the
// mover's own hex: at most 14 entries, so at most 13 steps.
inline constexpr int32_t kMovePathRoom = 14;

struct MovePathList {
    int32_t count = 0;  // 0 when no path was built
    std::array<MovePathEntry, kMovePathRoom> entries{};
};

// Fills `path` and returns its entry count (2 .. 14); -1 when the path would need more than 14
// entries, -2 when the walk back finds no way. On failure the count is 0. The range marks of `unit`
// must be current; each step back takes the first neighbour in direction order that is cheaper and
// carries the same start direction, or else is `fromHex`.
int32_t BuildMovePath(int32_t unit, int32_t fromHex, int32_t toHex, MovePathList& path);
