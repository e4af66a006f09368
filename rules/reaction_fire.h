#pragma once
// Reaction fire and counter-attacks against a unit that has just moved.

#include <cstdint>

// One enemy unit may fire at the mover at once; answers the firer, 0 when none fired.
int32_t ResolveReactionFire(int32_t mover);

// Enemy units beside the mover that face it may attack it in close combat.
void ResolveCounterAttacks(int32_t mover);
