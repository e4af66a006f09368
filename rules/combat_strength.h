#pragma once
// The close-combat strength of a unit, which the move range reads (a unit without strength gets no
// attack marks) as the close combat, the counter-attacks and the unit card do.

#include <cstdint>

// The combat weapon in use: the unit's own when it is below 5 (no ammunition needed) or the unit has
// ammunition; otherwise 1 for a war band, and for the cavalry 4 when sabres were issued, else 0.
int32_t GetCombatWeapon(int32_t unit);

// Men present x the weapon's combat power / 100, rounded up from a remainder of 51; an active unit
// has at least 1, an encamped one may have 0. 0 for a number that is not a unit.
int32_t CombatStrength(int32_t unit);
