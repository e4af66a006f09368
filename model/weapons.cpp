/*
 * Turns weapon numbers into table entries, giving nullptr outside the filled part, and sets up the
 * unit classes in kClassPoor to kClassHero order.
 */
#include "model/weapons.h"

void FillUnitClasses() {
    UnitClasses = {{{"Poor", 0}, {"Avg", 10}, {"Crack", 20}, {"Hero", 30}}};
    UnitClassCount = kUnitClassCount;
}

const MissileWeapon* MissileWeaponOf(int32_t number) {
    if (number < 0 || number >= MissileWeaponCount) return nullptr;
    return &MissileWeapons[number];
}

const CombatWeapon* CombatWeaponOf(int32_t number) {
    if (number < 0 || number >= CombatWeaponCount) return nullptr;
    return &CombatWeapons[number];
}
