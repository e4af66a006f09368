#pragma once
// Whether a unit should turn to face the enemy: after a rally, a long move and at the end of the
// computer's segment.

#include <cstdint>

// True when the unit's nearest enemy (FindNearestEnemy) stands in a column behind its facing, less
// than 30 hexes (HexRange) away. False with no enemy or one in the unit's own column.
bool ShouldTurnToFaceEnemy(int32_t unit);
