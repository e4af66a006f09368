/*
 * Builds small maps, places units and features on them, and returns the global tables to a
 * start-up state for each test. Tests share these globals, so SetUp resets them before it makes
 * the recording ui. A map has to be built before anything is placed, since hex numbers depend on
 * MapWidth and placing writes into the hex records.
 */
#include "support/fixture_map.h"

#include <cstring>

#include "files/symbol_sets.h"
#include "model/battle_state.h"
#include "model/features.h"
#include "model/hexes.h"
#include "model/random.h"
#include "model/scenario_tables.h"
#include "model/units.h"
#include "model/weapons.h"

namespace {

void SetTerrain(int32_t type, const char* name, int32_t height, int32_t moveCost, int32_t defense) {
    TerrainType& t = TerrainTypes[type];
    t = TerrainType{};
    std::strncpy(t.name, name, sizeof t.name - 1);
    t.height = height;
    t.moveCost = moveCost;
    t.defense = defense;
}

}  // namespace

void BuildFixtureMap(int32_t width, int32_t height) {
    MapWidth = width;
    MapHeight = height;
    HexCount = width * height;
    AllocateHexArray(HexCount);
    for (HexRecord& h : Hexes) {
        // Every layer is emptied and only the lowest gets terrain, which leaves layer 1 free for
        // the cliffs of BuildCorridorMap.
        for (int32_t& layer : h.layers) layer = NoHex;
        h.layers[0] = kTerrainOpen;
    }
    // Also removes types a test added past the fixture's own, such as the crest of the computer
    // tests.
    TerrainTypes = {};
    SetTerrain(kTerrainOpen, "Open", 1, 1, 0);
    SetTerrain(kTerrainValley, "Valley", 0, 1, 0);
    SetTerrain(kTerrainFord, "Ford", 0, 2, 0);
    SetTerrain(kTerrainWoods, "Woods", 2, 2, 1);
    SetTerrain(kTerrainHill, "Hill", 3, 2, 1);
    SetTerrain(kTerrainRidge, "Ridge", 5, 3, 2);
    // The move cost of 13 is more than the 8 movement points PlaceTestUnit gives, and this type
    // walls the corridor.
    SetTerrain(kTerrainCliff, "Cliff", 4, 13, 3);
    SetTerrain(kTerrainMarsh, "Marsh", 9, 0, 5);
    TerrainTypeCount = kFixtureTerrainCount;
}

void BuildCorridorMap(int32_t width, int32_t height, int32_t row) {
    BuildFixtureMap(width, height);
    for (int32_t col = 0; col < width; ++col) {
        // With row 2, rows 1 and 3 become cliff. A corridor along the top or bottom row has a wall
        // on one side only, the map's edge closing the other.
        if (row > 0) Hexes[HexAt(row - 1, col)].layers[1] = kTerrainCliff;
        if (row + 1 < height) Hexes[HexAt(row + 1, col)].layers[1] = kTerrainCliff;
    }
}

// Hexes are numbered row by row from 0: on a map 16 wide, row 2, column 3 is hex 35.
int32_t HexAt(int32_t row, int32_t col) { return row * MapWidth + col; }

UnitRecord& PlaceTestUnit(int32_t unit, int32_t side, int32_t hex) {
    // The count follows the highest number placed, so placing only unit 5 gives a count of 5.
    if (unit > UnitCount) UnitCount = unit;
    UnitRecord& u = Units[unit];
    u = UnitRecord{};
    std::snprintf(u.name, sizeof u.name, "Unit %d", unit);
    u.side = side;
    u.hex = hex;
    u.status = kStatusReady;
    u.arrivalTurn = 1;
    u.unitType = kTypeCavalry;
    u.men = 60;
    u.morale = 70;
    u.movePoints = 8;
    u.posture = 1;
    u.readiness = kReadinessActive;
    u.symbol = side == kSideWarriors ? 10 : 20;
    // A unit given a hex off the map keeps that number, but no hex record points at it.
    if (IsMapHex(hex)) Hexes[hex].unit = unit;
    return u;
}

FeatureRecord& PlaceTestFeature(int32_t feature, int32_t kind, int32_t hex) {
    if (feature > FeatureCount) FeatureCount = feature;
    FeatureRecord& f = Features[feature];
    f = FeatureRecord{};
    f.kind = kind;
    f.side = kSideWarriors;
    f.hex = hex;
    f.symbol = kind == kFeatureCamp ? 124 : 8;
    if (IsMapHex(hex)) Hexes[hex].feature = feature;
    return f;
}

// The core's globals as at a fresh start-up, with no battle.
void ResetBattleState() {
    ClearScenarioTables();
    SetStartupState();
    SetStandingOrderDefaults();
    ClearAllStatistics();
    BattalionAIState.fill(kModeScript);
    VictoryPoints = {};
    SideToMove = 1;
    FirstSide = 1;
    Turn = 1;
    BattleResult = kResultNone;
    MissileWeapons = {};
    MissileWeaponCount = 0;
    CombatWeapons = {};
    CombatWeaponCount = 0;
    FillUnitClasses();
    ClearSymbolSets();
    // A fixed seed gives each test the same draws whatever ran before it.
    SetRandomState(12345);
}

void BattleTest::SetUp() {
    ResetBattleState();
    ui = std::make_unique<RecordingUi>();
}

void BattleTest::TearDown() {
    ui.reset();
    ClearScenarioTables();
}
