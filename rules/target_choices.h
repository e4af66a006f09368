#pragma once
// The choices the rules make for themselves: targets, destinations and facing.

#include <cstdint>

// True when the unit's nearest enemy lies behind its facing, so that it should turn about.
bool ShouldTurnToFaceEnemy(int32_t unit);
