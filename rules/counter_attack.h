#pragma once
// Counter-attacks: Ready enemies beside a unit that has ended its move, facing it from the north-east,
// east, south-west or west, attack it in close combat when they together outweigh it.

#include <array>
#include <cstdint>

struct FlankThreat {
    int32_t unit;
    int32_t value;  // always 10
};

inline constexpr int32_t kFlankThreatValue = 10;

struct FlankThreatListRecord {
    int32_t count = 0;
    std::array<FlankThreat, 4> threats{};
};
inline FlankThreatListRecord FlankThreatList;

// Fills FlankThreatList from the mover's neighbours in directions 2, 3, 5 and 6 and answers the count;
// 0 for a mover off the map.
int32_t ListFlankThreats(int32_t mover);

// When the mover's combat strength is below 10 for each threat, the threats attack it in turn (the
// second listed first, then the first, the third and the fourth), each while it is still next to the
// mover and its odds reach its side's attack threshold. Nothing for a mover no longer on the map.
void ResolveCounterAttacks(int32_t mover);
