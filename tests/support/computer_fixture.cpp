/*
 * Sets up a battle in which the computer moves the cavalry, with helpers that place either side's
 * units and record the generator's draws. The running battle and the weapon tables come from the
 * combat fixture's setup; the wider map then replaces the smaller one.
 */
#include "support/computer_fixture.h"

#include <cstring>

#include "model/battle_state.h"
#include "model/hex_geometry.h"
#include "model/hexes.h"
#include "model/random.h"
#include "model/weapons.h"

void ComputerTest::SetUp() {
    CombatTest::SetUp();
    // Hex numbers depend on the width: row 1, column 0 is hex 24 here but 16 on the combat map, so
    // units are placed only after this.
    BuildFixtureMap(24, 10);
    SideToMove = kSideCavalry;
    ComputerSide = kComputerSide2;
    ComputerMoving = 1;
    AIStyle = kStyleBalanced;
    CavalryDisposition() = 1;
    WarriorsInVillage() = 2000;
    ChargersShown() = 1;
}

UnitRecord& ComputerTest::PlaceTrooper(int32_t unit, int32_t hex, int32_t group, int32_t leader) {
    UnitRecord& u = PlaceFighter(unit, kSideCavalry, hex, kMissileCarbine, kCombatCarbineButt);
    u.men = 50;
    u.group = group;
    u.commandingLeader = leader;
    u.detected = 1;
    if (unit == leader) {
        u.isLeader = 1;
        u.commandRange = 6;
        u.leaderRating = 1;
    }
    return u;
}

UnitRecord& ComputerTest::PlaceWarBand(int32_t unit, int32_t hex, int32_t missileWeapon) {
    UnitRecord& u = PlaceFighter(unit, kSideWarriors, hex, missileWeapon, kCombatWarClub);
    u.men = 100;
    u.symbol = 11;
    u.detected = 1;
    return u;
}

int32_t ComputerTest::ColumnOf(int32_t unit) {
    return HexToRowCol(Units[unit].hex).col;
}

void ComputerTest::TakeOffMap(int32_t unit) {
    UnitRecord& u = Units[unit];
    if (IsMapHex(u.hex) && Hexes[u.hex].unit == unit) Hexes[u.hex].unit = 0;
    u.hex = 0;
    u.status = kStatusDestroyed;
}

DrawRecord ComputerTest::RecordDraws(const std::function<void()>& play) {
    DrawRecord draws;
    // The observer holds a reference to the local list, so it is taken out again before the
    // function returns.
    SetDrawObserver([&draws](int32_t below, int32_t value) { draws.emplace_back(below, value); });
    play();
    SetDrawObserver({});
    return draws;
}

void ComputerTest::AddCrestTerrain() {
    // This is the first number past the fixture's own types. BuildFixtureMap clears the table and
    // resets the count, so the crest has to be added after it.
    TerrainType& t = TerrainTypes[kTerrainCrest];
    t = TerrainType{};
    std::strncpy(t.name, "Crest", sizeof t.name - 1);
    t.height = 4;
    t.moveCost = 2;
    t.defense = 1;
    TerrainTypeCount = kTerrainCrest + 1;
}
