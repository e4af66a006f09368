#pragma once
// Command: which leader commands a unit for the segment. A cavalry unit answers to its battalion's
// leader when within his command range; a war band follows the nearest active leader of its side in
// range and otherwise commands itself. Distances are UnitRange (the stepping walk); a unit not on the
// map is never ranged, so no leader reaches it and a leader off the map reaches nobody.

#include <cstdint>

// The unit's commanding leader, 0 out of command. A leader commands himself.
int32_t FindCommandingLeader(int32_t unit);

// The unit itself when it is a leader, else the first living leader of its side and group; 0 none.
int32_t FindBattalionLeader(int32_t unit);

// The nearest living, active leader of the unit's side whose command range reaches it; of equally
// near ones the first in unit order, unless a later one has a strictly higher rating. 0 none.
int32_t FindNearestLeaderInRange(int32_t unit);

// As FindNearestLeaderInRange without the command-range condition.
int32_t FindNearestLeader(int32_t unit);

// Makes the living unit of side 2 and `group` with the highest class x 10 + men present the group's
// only leader, with command range 6 and a rating drawn from the generator (1, 0 or -1). Returns it,
// or 0 when none has a score above 0 (or for side 1, which has no battalions). clearFlag clears the
// group's spare flag of that side.
int32_t PromoteBattalionLeader(int32_t group, int32_t side, bool clearFlag);

// The command range of a promoted leader, in hexes.
inline constexpr int32_t kPromotedCommandRange = 6;
