#pragma once
// Hex and unit numbers of the battle's map and armies that the rules, the computer opponent and the
// reports rely on. The scenarios place their ground and units to match.

#include <array>
#include <cstdint>

// War bands standing on these when their segment ends leave the battle; 3097 is where fleeing bands head.
inline constexpr std::array<int32_t, 5> kEscapeHexes = {3097, 3011, 2925, 3098, 3099};
inline constexpr int32_t kFleeHex = 3097;

// High-ground goals: 1125 for units in columns below 19, 920 for the rest.
inline constexpr int32_t kNorthHighGroundHex = 1125;
inline constexpr int32_t kSouthHighGroundHex = 920;
inline constexpr int32_t kNorthHighGroundColumns = 19;

// One of these receives unit 2 (and its camp) at a new battle, chosen in this order.
inline constexpr std::array<int32_t, 4> kUnit2CampHexes = {2760, 2414, 2158, 2592};

// War-band leaders and the regiment's commander.
inline constexpr std::array<int32_t, 3> kWarBandLeaders = {1, 2, 44};
inline constexpr int32_t kRegimentCommander = 82;
inline constexpr int32_t kSlowTurningUnit = 105;  // two movement points to change facing

// Cavalry groups with scripts of their own and rows in the battle report.
inline constexpr int32_t kGroupCommander = 1;
inline constexpr int32_t kGroupValley = 2;
inline constexpr int32_t kGroupScouts = 13;
inline constexpr int32_t kGroupPackTrain = 14;
inline constexpr int32_t kGroupSecondCavalry = 16;
