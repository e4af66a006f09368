#include "rules/ammunition.h"

#include "model/battle_state.h"
#include "model/random.h"
#include "model/units.h"

namespace {

constexpr int32_t kFullAmmunition = 3;
constexpr int32_t kCarbineRounds = 5;
constexpr int32_t kRifleRounds = 6;

// The chance (against a draw of 1 .. 100) that a shot or a fight uses up one level.
int32_t DepletionChance(int32_t level) {
    if (level == 1) return 999 + Turn;  // the last ammunition is always used up
    if (level == 2) return 25 + Turn;
    return 10 + Turn;
}

}  // namespace

void DepleteAmmunition(int32_t unit) {
    if (!IsUnitNumber(unit)) return;
    UnitRecord& u = Units[unit];
    if (u.side == kSideCavalry && Turn < kCavalryAmmunitionFromTurn) return;
    if (u.ammo <= 0) return;
    const int32_t roll = 1 + RandomBelow(100);
    if (roll < DepletionChance(u.ammo)) u.ammo -= 1;
}

void RefillAmmunition(int32_t unit) {
    if (!IsUnitNumber(unit)) return;
    UnitRecord& u = Units[unit];
    if (u.side == kSideCavalry && u.ammo == 0)
        u.combatWeapon = CavalryRifle() != 0 ? kRifleRounds : kCarbineRounds;
    u.ammo = kFullAmmunition;
}
