/*
 * Puts a running cavalry turn on a small map, fills the weapon tables and steers the random
 * generator for combat tests. SetUp builds on the base fixture's reset and has to come before
 * units are placed, because placing writes into the global unit and hex tables. ArrangeDraws finds
 * its seed by trial, with GivesDraws playing the wanted draws against each candidate.
 */
#include "support/combat_fixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "model/battle_state.h"
#include "model/hexes.h"
#include "model/random.h"
#include "model/weapons.h"
#include "rules/replay_log.h"

namespace {

void SetMissile(int32_t number, const char* name, int32_t range, int32_t power, int32_t partialBlock,
                int32_t weaponClass) {
    MissileWeapon& w = MissileWeapons[number];
    // Clearing the record first drops what an earlier test left and zeroes the name's last byte,
    // which strncpy, stopping one short, never writes.
    w = MissileWeapon{};
    std::strncpy(w.name, name, sizeof w.name - 1);
    w.range = range;
    w.firePower = power;
    w.partialBlock = partialBlock;
    w.shots = 1;
    w.weaponClass = weaponClass;
}

void SetCombat(int32_t number, const char* name, int32_t power) {
    CombatWeapon& w = CombatWeapons[number];
    w = CombatWeapon{};
    std::strncpy(w.name, name, sizeof w.name - 1);
    w.combatPower = power;
}

bool GivesDraws(uint64_t seed, const std::vector<WantedDraw>& draws) {
    SetRandomState(seed);
    for (const WantedDraw& d : draws) {
        const int32_t v = RandomBelow(d.below);
        // A negative value accepts any result but still uses up its draw, so the draws after it
        // stay in step.
        if (d.value >= 0 && v != d.value) return false;
    }
    return true;
}

}  // namespace

void CombatTest::SetUp() {
    // The base setup empties the weapon tables and the scenario, so it has to run before anything
    // below.
    BattleTest::SetUp();
    BuildFixtureMap(16, 10);
    BattleRunning = true;
    GarryOwenShown() = 1;
    SideToMove = kSideCavalry;
    Turn = 5;
    VisibilityRange() = 10;
    ClearReplayLog();
    SetMissile(kMissileNone, "None", 0, 0, 0, 0);
    SetMissile(kMissileCarbine, "Carbine", 5, 14, 0, kWeaponMayMisfire);
    SetMissile(kMissileRepeater, "Repeater", 3, 22, 0, 0);
    SetMissile(kMissileBow, "Bow", 2, 12, 1, kWeaponNoReactionFire);
    SetMissile(kMissileGatling, "Gatling Gun", 8, 9, 0, 0);
    MissileWeaponCount = 5;
    SetCombat(kCombatCarbineButt, "Carbine Butt", 8);
    SetCombat(kCombatWarClub, "War Club", 18);
    SetCombat(kCombatKnife, "Knife", 14);
    SetCombat(kCombatLance, "Lance", 24);
    SetCombat(kCombatSabre, "Sabre", 22);
    SetCombat(kCombatRevolver, "Revolver", 26);
    SetCombat(kCombatRepeater, "Repeater", 30);
    // The weapon numbers run from 0 to 6, so the count is one more than the last.
    CombatWeaponCount = 7;
}

UnitRecord& CombatTest::PlaceFighter(int32_t unit, int32_t side, int32_t hex, int32_t missileWeapon,
                                     int32_t combatWeapon) {
    UnitRecord& u = PlaceTestUnit(unit, side, hex);
    u.missileWeapon = missileWeapon;
    u.combatWeapon = combatWeapon;
    u.ammo = 3;
    u.unitClass = kClassAverage;
    // Read after PlaceTestUnit has set movePoints to 8, so the unit starts with its full move.
    u.movePointsLeft = u.movePoints;
    u.turnStartHex = hex;
    u.commandingLeader = unit;
    u.isLeader = 0;
    return u;
}

void CombatTest::PlaceUnitAt(int32_t unit, int32_t hex) {
    UnitRecord& u = Units[unit];
    // The old hex is cleared only while it still names this unit, so another unit recorded there
    // is kept.
    if (IsMapHex(u.hex) && Hexes[u.hex].unit == unit) Hexes[u.hex].unit = 0;
    u.hex = hex;
    u.turnStartHex = hex;
    Hexes[hex].unit = unit;
}

void CombatTest::ArrangeDraws(std::initializer_list<WantedDraw> draws) {
    const std::vector<WantedDraw> wanted(draws);
    for (uint64_t seed = 1; seed < 50'000'000; ++seed) {
        if (GivesDraws(seed, wanted)) {
            // The trial used the draws up, so the seed is set again to make them the next ones.
            SetRandomState(seed);
            return;
        }
    }
    FAIL() << "no seed gives the wanted draws";
}

std::vector<int32_t> CombatTest::EventKinds() {
    std::vector<int32_t> kinds;
    // Entries count from 1, so the last one stands at ReplayLogCount itself and slot 0 is not
    // read.
    for (int32_t i = 1; i <= ReplayLogCount; ++i) kinds.push_back(ReplayLog[i].kind);
    return kinds;
}
