#pragma once
// Where a unit moves when the rules choose for it: after an enemy, toward a goal, to high ground.
// The candidates are the hexes of the unit's current movement range (positive moveMark) that hold no
// unit, so the caller computes the range first. A goal off the map (no ford, a fixed hex beyond a
// small map) gives NoHex: the unit does not move.

#include <cstdint>

// The hex to pursue `enemy` to, NoHex none. An enemy across the valley's edge is pursued by way of the
// nearest ford; one on the same side within 2 hexes is not pursued. Of the best candidates the lowest
// hex number wins.
int32_t ChoosePursuitHexAI(int32_t unit, int32_t enemy);

// The hex to approach `goalHex` by, NoHex when no candidate scores at least staying put (a unit on
// its goal steps off it to a neighbour). preferFar 1 favours hexes far from the unit. A goal across
// the valley's edge that no candidate reaches the side of is approached by the nearest ford. Of the
// best candidates the highest hex number wins.
int32_t ChooseApproachHexAI(int32_t unit, int32_t goalHex, int32_t preferFar);

// kNorthHighGroundHex (1125) for a unit in a column below 19, else kSouthHighGroundHex (920).
int32_t HighGroundHex(int32_t unit);
