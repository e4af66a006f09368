#pragma once
// The move order and the plain placement that the charge walk uses.

#include <cstdint>

// The move order. The caller has selected `unit` and computed its range; `hex` is a hex of the range
// with no unit on it (anything else, or a unit not on the map, is refused and changes nothing). The
// unit turns toward a move of more than 2 columns, walks its path (passing friendly units), pays the
// destination's pathCost, detects, may turn to face the enemy, is selected again and then draws the
// enemy's reaction fire and counter-attacks. A path that cannot be walked back is made as a direct
// placement at the same price.
void MoveUnitToHex(int32_t unit, int32_t hex);

// Puts the unit on an empty hex without cost, log or rule checks, redrawing both hexes.
void PlaceUnitOnHex(int32_t unit, int32_t hex);
