/*
 * Equips the units of a new battle from the set-up options. War bands draw their weapons, class
 * and morale at random, and their ammunition too when the option asks for it, while the cavalry's
 * equipment follows its settings without a draw. All war bands are armed before any cavalry, in
 * unit order, so adding or moving a draw changes what later bands receive.
 */
#include "rules/battle_options.h"

#include <algorithm>

#include "model/battle_state.h"
#include "model/fixed_numbers.h"
#include "model/hexes.h"
#include "model/random.h"
#include "model/unit_queries.h"
#include "model/units.h"
#include "model/weapons.h"

namespace {

constexpr int32_t kAmmoLow = 2;
constexpr int32_t kAmmoFull = 3;
constexpr int32_t kAmmoSettingHigh = 1;
constexpr int32_t kAmmoSettingRandom = 2;
constexpr int32_t kPostureWarBand = 5;  // war bands never charge
constexpr int32_t kLeaderClassRoll = 100;

bool IsWarBandLeader(int32_t unit) {
    return std::find(kWarBandLeaders.begin(), kWarBandLeaders.end(), unit) != kWarBandLeaders.end();
}

// 1 .. 100.
int32_t Percentile() { return 1 + RandomBelow(100); }

int32_t DrawRifle(int32_t unit) {
    // Drawn before the leader test, so a leader uses up a draw like any other band. With 20
    // percent repeaters and 30 percent carbines, 20 gives a repeater, 21 to 50 a carbine and 51 a
    // bow.
    const int32_t r = Percentile();
    if (IsWarBandLeader(unit)) return kMissileRepeater;
    if (r <= RepeaterPct()) return kMissileRepeater;
    if (CarbinePct() != 0 && r <= RepeaterPct() + CarbinePct()) return kMissileCarbine;
    return kMissileBow;
}

int32_t DrawWarBandAmmo() {
    if (IndianAmmoLevel() == kAmmoSettingRandom) return RandomBelow(100) > 50 ? kAmmoFull : kAmmoLow;
    return IndianAmmoLevel() == kAmmoSettingHigh ? kAmmoFull : kAmmoLow;
}

void DrawClassAndMorale(int32_t unit, UnitRecord& u) {
    int32_t roll = RandomBelow(100);
    // A leader's 100 lies above both limits, so he is crack, with morale 90 to 98.
    if (IsWarBandLeader(unit)) roll = kLeaderClassRoll;
    if (roll < 33) {
        u.unitClass = kClassPoor;
        u.morale = 51 + RandomBelow(9);
    } else if (roll < 70) {
        u.unitClass = kClassAverage;
        u.morale = 71 + RandomBelow(9);
    } else {
        u.unitClass = kClassCrack;
        u.morale = 90 + RandomBelow(9);
    }
}

void ArmWarBand(int32_t unit) {
    UnitRecord& u = Units[unit];
    u.missileWeapon = DrawRifle(unit);
    if (u.missileWeapon == kMissileRepeater) {
        u.combatWeapon = kCombatWeaponRepeater;
    } else {
        // With a mix of 30, rolls 1 to 29 give the lance.
        u.combatWeapon = Percentile() < CombatWeaponMixPct() ? kCombatWeaponLance : kCombatWeaponWarClub;
    }
    u.ammo = DrawWarBandAmmo();
    u.posture = kPostureWarBand;
    DrawClassAndMorale(unit, u);
}

void ArmCavalry(int32_t unit) {
    UnitRecord& u = Units[unit];
    if (CavalryRifle() == 1) {
        u.combatWeapon = kCombatWeaponRepeater;
        if (!IsGatling(unit)) u.missileWeapon = kMissileRepeater;
    }
    u.ammo = kAmmoFull;
    if (IsGatling(unit) && GatlingGuns() == 0) {
        // Done while u.hex still holds the place; the hex is emptied only if it names this unit,
        // so another occupant stays.
        if (IsMapHex(u.hex) && Hexes[u.hex].unit == unit) Hexes[u.hex].unit = 0;
        u.status = kStatusAbsent;
        u.hex = 0;
    }
}

}  // namespace

void ApplyBattleSetupOptions() {
    for (int32_t k = 1; k <= UnitCount; ++k) {
        const UnitRecord& u = Units[k];
        const bool present = u.status != kStatusAbsent && u.status != kStatusNotInPlay;
        if (u.side == kSideWarriors && present) ArmWarBand(k);
    }
    for (int32_t k = 1; k <= UnitCount; ++k) {
        const UnitRecord& u = Units[k];
        // Unlike the first loop, this one takes absent units too.
        if (u.side == kSideCavalry && u.status != kStatusNotInPlay) ArmCavalry(k);
    }
}
