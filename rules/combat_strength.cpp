/*
 * Finds the weapon a unit can fight with and turns its men present and that weapon's power into
 * one strength figure. The weapon is chosen afresh on each call, so spent ammunition lowers or
 * changes the strength without any stored value to update.
 */
#include "rules/combat_strength.h"

#include <algorithm>

#include "model/battle_state.h"
#include "model/units.h"
#include "model/weapons.h"

namespace {

// Combat weapons from this number on need ammunition.
constexpr int32_t kFirstAmmunitionWeapon = 5;
constexpr int32_t kWarBandFallbackWeapon = 1;
constexpr int32_t kSabre = 4;

}  // namespace

int32_t GetCombatWeapon(int32_t unit) {
    if (!IsUnitNumber(unit)) return 0;
    const UnitRecord& u = Units[unit];
    if (u.combatWeapon < kFirstAmmunitionWeapon || u.ammo > 0) return u.combatWeapon;
    if (u.side == kSideWarriors) return kWarBandFallbackWeapon;
    return SabresIssued() != 0 ? kSabre : 0;
}

int32_t CombatStrength(int32_t unit) {
    if (!IsUnitNumber(unit)) return 0;
    const UnitRecord& u = Units[unit];
    const CombatWeapon* weapon = CombatWeaponOf(GetCombatWeapon(unit));
    const int32_t power = weapon != nullptr ? weapon->combatPower : 0;
    const int64_t product = static_cast<int64_t>(std::max(MenPresent(u), 0)) * power;
    // 30 men with power 5 make 150, whose remainder of 50 is dropped, giving 1; a product of 151
    // gives 2.
    int32_t strength = static_cast<int32_t>(product / 100 + (product % 100 >= 51 ? 1 : 0));
    // Applied after the rounding, so an active unit keeps 1 even with no men or no weapon.
    if (u.readiness >= kReadinessActive) strength = std::max(strength, 1);
    return strength;
}
