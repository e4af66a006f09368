#pragma once
// Arming the armies from the set-up window's options at a new battle: the war bands' rifles, close
// combat weapons, ammunition, class and morale by draws from the generator, and the cavalry's
// weapons, ammunition and Gatling guns.

#include <cstdint>

// Rows of the combat weapon table the options give.
inline constexpr int32_t kCombatWeaponWarClub = 1;
inline constexpr int32_t kCombatWeaponLance = 3;
inline constexpr int32_t kCombatWeaponRepeater = 6;

// Every present war band in unit order (the leaders 1, 2 and 44 always with the repeater and Crack,
// though their draws are still taken), then every cavalry unit; Gatling units are left out of the
// battle (status absent, hex 0) unless GatlingGuns is set. A unit not in play is left as it is.
void ApplyBattleSetupOptions();
