#pragma once
// Groups: the battalions of side 2 and the village bands of side 1, numbered from 0.

#include <array>
#include <cstdint>

inline constexpr int32_t kGroupCapacity = 50;
inline constexpr int32_t kGroupNameRoom = 32;

struct GroupRecord {
    char name[kGroupNameRoom];
    int32_t hasUnits[2];   // side 1, side 2: a unit of that side belongs to the group
    int32_t spareFlag[2];
};

inline std::array<GroupRecord, kGroupCapacity> Groups{};
inline int32_t GroupCount = 0;
