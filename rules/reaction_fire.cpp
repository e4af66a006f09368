#include "rules/reaction_fire.h"

// TODO(reaction fire): the choice of the reaction firer by its projected morale hit, and the fire.
int32_t ResolveReactionFire(int32_t) { return 0; }

// TODO(counter-attacks): the flank threats and their close combats at the standing orders' threshold.
void ResolveCounterAttacks(int32_t) {}
