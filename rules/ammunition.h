#pragma once
// Ammunition levels 0 (none) to 3: spent by fire and by close combat with a weapon that needs it,
// refilled near a supply unit at the cavalry's segment start.

#include <cstdint>

// The cavalry spend nothing before this turn.
inline constexpr int32_t kCavalryAmmunitionFromTurn = 13;

// One draw from 1 to 100 (none for the cavalry before turn 13, nor for a unit without ammunition); the
// level drops by one when the draw is below 999 + Turn at level 1 (always), 25 + Turn at 2, 10 + Turn
// at 3.
void DepleteAmmunition(int32_t unit);

// The level becomes 3; a cavalry unit that had none also gets combat weapon 6 when the repeating rifle
// was chosen at set-up, else 5.
void RefillAmmunition(int32_t unit);
