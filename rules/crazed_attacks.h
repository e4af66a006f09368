#pragma once
// Crazed attacks: at the end of every segment, a unit of the ending side that stands next to the enemy
// and either loses its nerve or has nowhere to go attacks an adjacent enemy uncontrolled.

#include <cstdint>

// The enemy the unit attacks crazed, or 0. Never for a unit that has attacked, is not living, is a
// leader, is neither infantry nor cavalry, has no movement point left, carries the Gatling gun, has no
// enemy next to it or stands on a camp or herd. Otherwise, with living enemies next to it, it takes a
// morale check; when it fails, or no empty passable neighbour is left to it, one of those enemies is
// drawn (in direction order). The morale check is taken even for a trapped unit.
int32_t PickCrazedAttackTarget(int32_t unit);

// The segment end's crazed attacks of SideToMove (before it switches), in unit order: each crazed unit
// gains 10 + (below 20) morale without a cap, is selected as crazed, turns to its target and attacks
// it in a close combat that is never refused.
void ResolveCrazedAttacks();
