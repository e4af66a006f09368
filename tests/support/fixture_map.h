#pragma once
// Small battles built in code for tests: a map of open ground with a few named terrain types, and
// units placed on it. BattleTest resets every global of the core before each test and records the
// calls to the windows.

#include <gtest/gtest.h>

#include <memory>

#include "model/features.h"
#include "model/units.h"
#include "support/recording_ui.h"

// Terrain types of the fixture map (type k is terrain symbol k).
enum FixtureTerrain : int32_t {
    kTerrainOpen = 0,     // ground, height 1, cost 1
    kTerrainValley = 1,   // ground "Valley", height 0, cost 1
    kTerrainFord = 2,     // layer 1 "Ford", cost 2
    kTerrainWoods = 3,    // cover of height 2, cost 2, defence 1
    kTerrainHill = 4,     // ground of height 3, cost 2, defence 1
    kTerrainRidge = 5,    // ground of height 5, cost 3, defence 2
    kTerrainCliff = 6,    // cover, cost 13: impassable
    kTerrainMarsh = 7,    // cover with cost 0: ignored by every query
    kFixtureTerrainCount = 8,
};

// Makes a width x height map of open ground (layer 0 kTerrainOpen, other layers empty).
void BuildFixtureMap(int32_t width, int32_t height);

// Makes a width x height map whose row `row` is open between two rows of cliffs: a corridor whose
// only way east or west is along the row.
void BuildCorridorMap(int32_t width, int32_t height, int32_t row);

// Hex number of (row, column) on the current map.
int32_t HexAt(int32_t row, int32_t col);

// Puts a Ready, active unit of `side` on `hex` as unit number `unit` (raising UnitCount as needed)
// and returns its record for the test to adjust.
UnitRecord& PlaceTestUnit(int32_t unit, int32_t side, int32_t hex);

// Puts a camp (kind 1) or herd (kind 2) on `hex` as feature number `feature`.
FeatureRecord& PlaceTestFeature(int32_t feature, int32_t kind, int32_t hex);

// Resets the core's globals to a fresh start-up before each test, with a fixed random seed.
// Every global of the core as at a fresh start-up, with no battle and the generator at 12345.
void ResetBattleState();

class BattleTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::unique_ptr<RecordingUi> ui;
};
