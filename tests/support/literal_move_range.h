#pragma once
// The movement range exactly as the rules word it, step by step and slow: every mark cleared, the
// zones of control rebuilt from nothing, six floods (one per start direction, seeded on its neighbour
// and taking the lowest-numbered frontier hex first, re-marking on an equal cost so that later
// directions take hexes over) and the attack marks over the whole map. For the tests that hold
// ComputeMoveRange to it; it writes the same fields and returns the same codes.

#include <cstdint>

int32_t LiteralComputeMoveRange(int32_t unit);

// Both zoc entries of every hex cleared, then every unit's three front hexes written in unit order.
void LiteralComputeZonesOfControl();
