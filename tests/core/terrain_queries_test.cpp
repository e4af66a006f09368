/*
 * Checks the queries that read a hex's stack of terrain layers: cost, type and defense come from
 * the topmost layer that counts, elevation and valley from layer 0, ford from layer 1, and height
 * from ground and cover together. The map is laid afresh before every test, and the test then
 * overwrites the layers of a few hexes and compares the answers with fixed values. Map, terrain
 * table and units are globals, so one case's layers stay until the next writes over them.
 */
#include "model/terrain_queries.h"

#include <cstring>
#include <string>
#include <vector>

#include "model/hex_geometry.h"
#include "model/hexes.h"
#include "model/units.h"
#include "support/fixture_map.h"

namespace {

constexpr int32_t kWidth = 10;
constexpr int32_t kHeight = 8;

// Terrain types added to the fixture's by some tests.
constexpr int32_t kTerrainGully = kFixtureTerrainCount;    // ground below the plain, height -2
// AddTerrain numbers the types in the order they are added, so these two constants hold only when
// the gully is added first and the pit second.
constexpr int32_t kTerrainPit = kFixtureTerrainCount + 1;  // cover of height -1, cost 1

class TerrainQueriesTest : public BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        BuildFixtureMap(kWidth, kHeight);
    }

    // Adds terrain type TerrainTypeCount and returns its number.
    static int32_t AddTerrain(const char* name, int32_t height, int32_t moveCost, int32_t defense) {
        const int32_t type = TerrainTypeCount++;
        TerrainType& t = TerrainTypes[type];
        t = TerrainType{};
        std::strncpy(t.name, name, sizeof t.name - 1);
        t.height = height;
        t.moveCost = moveCost;
        t.defense = defense;
        return type;
    }

    // Sets the layers of a hex from layer 0 up; the layers not given are empty.
    static void SetLayers(int32_t hex, const std::vector<int32_t>& layers) {
        // Writes the empty layers too, so nothing from an earlier case stays in the hex.
        for (int32_t layer = 0; layer < kLayerCount; ++layer) {
            Hexes[hex].layers[layer] = layer < static_cast<int32_t>(layers.size()) ? layers[layer] : NoHex;
        }
    }
};

constexpr int32_t kEmpty = NoHex;  // an empty layer in the tables below

// One stack of layers and the answers expected from it. A cost of 0 has two meanings here: with
// topType NoHex no layer counts, while a cliff on top still reports its type and its defense of 3.
struct LayerCase {
    const char* what;
    std::vector<int32_t> layers;
    int32_t moveCost;
    int32_t topType;
    int32_t defense;
};

// clang-format off
const LayerCase kLayerCases[] = {
    {"open ground", {kTerrainOpen}, 1, kTerrainOpen, 0},
    {"ridge", {kTerrainRidge}, 3, kTerrainRidge, 2},
    {"woods over open ground", {kTerrainOpen, kEmpty, kTerrainWoods}, 2, kTerrainWoods, 1},
    {"a cost-0 layer on top is ignored",
        {kTerrainOpen, kEmpty, kTerrainRidge, kEmpty, kEmpty, kEmpty, kTerrainMarsh}, 3, kTerrainRidge, 2},
    {"the topmost counting layer, not the dearest", {kTerrainRidge, kTerrainWoods}, 2, kTerrainWoods, 1},
    {"impassable on top of a cheap layer", {kTerrainOpen, kTerrainCliff}, 0, kTerrainCliff, 3},
    {"cheap layer over an impassable one", {kTerrainOpen, kTerrainCliff, kTerrainOpen}, 1, kTerrainOpen, 0},
    {"no counting layer", {kTerrainMarsh, kTerrainMarsh}, 0, NoHex, 0},
    {"all layers empty", {}, 0, NoHex, 0},
};
// clang-format on

TEST_F(TerrainQueriesTest, TopmostCountingLayer) {
    const int32_t h = HexAt(3, 4);
    for (const LayerCase& c : kLayerCases) {
        SCOPED_TRACE(c.what);
        // In the marsh case the search from the top passes layer 6, which costs 0, and the empty
        // layers 5 to 3, then stops at the ridge in layer 2 and reports its 3, not the 1 of the
        // open ground.
        SetLayers(h, c.layers);
        EXPECT_EQ(HexMoveCost(h), c.moveCost);
        EXPECT_EQ(TopTerrainType(h), c.topType);
        EXPECT_EQ(HexDefense(h), c.defense);
    }
}

TEST_F(TerrainQueriesTest, BorderHexesCostNothingButKeepTheirTerrain) {
    // One hex on each side and two opposite corners. The ridge laid on them costs 3 inside the
    // map, so a 0 can only come from the border rule.
    const RowCol kBorder[] = {{0, 4},          {kHeight - 1, 4}, {3, 0},
                              {3, kWidth - 1}, {0, 0},           {kHeight - 1, kWidth - 1}};
    for (const RowCol& rc : kBorder) {
        SCOPED_TRACE("(" + std::to_string(rc.row) + ", " + std::to_string(rc.col) + ")");
        const int32_t h = HexAt(rc.row, rc.col);
        SetLayers(h, {kTerrainRidge});
        EXPECT_EQ(HexMoveCost(h), 0);
        EXPECT_EQ(TopTerrainType(h), kTerrainRidge);
        EXPECT_EQ(HexDefense(h), 2);
    }
    // The border is one hex deep: the first hexes inside it keep the cost of open ground.
    EXPECT_EQ(HexMoveCost(HexAt(1, 1)), 1);
    EXPECT_EQ(HexMoveCost(HexAt(kHeight - 2, kWidth - 2)), 1);
}

TEST_F(TerrainQueriesTest, ElevationIsTheGroundLayer) {
    const int32_t h = HexAt(3, 4);
    SetLayers(h, {kTerrainHill, kTerrainRidge});
    EXPECT_EQ(HexElevation(h), 3);
    SetLayers(h, {kTerrainValley});
    EXPECT_EQ(HexElevation(h), 0);
    // An empty ground layer counts as height 1, the level of open ground, and the ridge above it
    // adds nothing to the elevation.
    SetLayers(h, {kEmpty, kTerrainRidge});
    EXPECT_EQ(HexElevation(h), 1);
}

TEST_F(TerrainQueriesTest, HeightForLineOfSight) {
    ASSERT_EQ(AddTerrain("Gully", -2, 1, 0), kTerrainGully);
    ASSERT_EQ(AddTerrain("Pit", -1, 1, 0), kTerrainPit);
    struct Case {
        const char* what;
        std::vector<int32_t> layers;
        int32_t height;
    };
    // Height is the ground's plus that of the tallest cover, not the sum of the covers: hill 3 and
    // cliff 4 give 7, whatever the woods of 2 beside them. Cover counts from 0 up, so the pit's -1
    // leaves open ground at 1, and a gully of -2 with woods gives 0. Empty ground stands at 1, so
    // woods make it 3.
    const Case kCases[] = {
        {"open ground", {kTerrainOpen}, 1},
        {"woods", {kTerrainOpen, kTerrainWoods}, 3},
        {"the tallest cover counts", {kTerrainHill, kTerrainWoods, kEmpty, kTerrainCliff, kTerrainWoods}, 7},
        {"cover of a cost-0 type is ignored", {kTerrainOpen, kTerrainMarsh}, 1},
        {"cover below the ground adds nothing", {kTerrainOpen, kTerrainPit}, 1},
        {"ground below the plain", {kTerrainGully}, -2},
        {"woods in a gully", {kTerrainGully, kTerrainPit, kTerrainWoods}, 0},
        {"empty ground", {kEmpty, kTerrainWoods}, 3},
    };
    const int32_t h = HexAt(3, 4);
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        SetLayers(h, c.layers);
        EXPECT_EQ(HexHeight(h), c.height);
    }
}

TEST_F(TerrainQueriesTest, CampOrHerdMakesAHexOneHigher) {
    const int32_t camp = HexAt(3, 4);
    const int32_t herd = HexAt(3, 6);
    SetLayers(camp, {kTerrainHill, kTerrainWoods});
    SetLayers(herd, {kTerrainHill, kTerrainWoods});
    // Both hexes have the same layers, so one reading before the features are placed serves for
    // both: 3 for the hill and 2 for the woods make 5, and a camp or herd raises that to 6.
    const int32_t without = HexHeight(camp);
    PlaceTestFeature(1, kFeatureCamp, camp);
    PlaceTestFeature(2, kFeatureHerd, herd);
    EXPECT_EQ(HexHeight(camp), without + 1);
    EXPECT_EQ(HexHeight(herd), without + 1);
    EXPECT_EQ(HexElevation(camp), 3);
}

TEST_F(TerrainQueriesTest, ValleyAndFordNamesAreExact) {
    // The near misses change the case, add a character or stop one short, which catches a
    // comparison that ignores case or looks only at a prefix.
    const int32_t kValleyLike[] = {AddTerrain("valley", 0, 1, 0), AddTerrain("VALLEY", 0, 1, 0),
                                   AddTerrain("Valley ", 0, 1, 0), AddTerrain("Valleys", 0, 1, 0)};
    const int32_t kFordLike[] = {AddTerrain("ford", 0, 2, 0), AddTerrain("Fords", 0, 2, 0),
                                 AddTerrain("Ford ", 0, 2, 0), AddTerrain("For", 0, 2, 0)};
    const int32_t h = HexAt(3, 4);

    SetLayers(h, {kTerrainValley});
    EXPECT_TRUE(IsValleyHex(h));
    for (const int32_t type : kValleyLike) {
        SetLayers(h, {type});
        EXPECT_FALSE(IsValleyHex(h)) << TerrainTypes[type].name;
    }

    SetLayers(h, {kTerrainValley, kTerrainFord});
    EXPECT_TRUE(IsFordHex(h));
    for (const int32_t type : kFordLike) {
        SetLayers(h, {kTerrainValley, type});
        EXPECT_FALSE(IsFordHex(h)) << TerrainTypes[type].name;
    }
}

TEST_F(TerrainQueriesTest, ValleyAndFordLookAtOneLayerEach) {
    struct Case {
        const char* what;
        std::vector<int32_t> layers;
        bool valley;
        bool ford;
    };
    const Case kCases[] = {
        {"valley with a ford", {kTerrainValley, kTerrainFord}, true, true},
        {"valley above the ground", {kTerrainOpen, kTerrainValley}, false, false},
        {"ford on the ground", {kTerrainFord}, false, false},
        {"ford above layer 1", {kTerrainValley, kEmpty, kTerrainFord}, true, false},
        {"empty ground and layer 1", {}, false, false},
    };
    const int32_t h = HexAt(3, 4);
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        SetLayers(h, c.layers);
        EXPECT_EQ(IsValleyHex(h), c.valley);
        EXPECT_EQ(IsFordHex(h), c.ford);
    }
}

TEST_F(TerrainQueriesTest, FindNearestFordMeasuresWithTheWalk) {
    const int32_t from = HexAt(3, 5);  // odd row
    PlaceTestUnit(1, kSideCavalry, from);
    // This search already lists the map's fords, of which there are none, so the fords written
    // below would stay unseen if the list were not renewed.
    EXPECT_EQ(FindNearestFord(1), NoHex);

    // Two apart in the row (HexesBetween 1) and the south-west neighbour (HexesBetween 0): both
    // have HexRange 1, and the later one in hex order is nearer by the walk.
    const int32_t twoApart = HexAt(3, 3);
    const int32_t southWest = HexAt(4, 5);
    Hexes[twoApart].layers[1] = kTerrainFord;
    Hexes[southWest].layers[1] = kTerrainFord;
    NoteHexArrayChanged();  // the fords are listed once per map
    EXPECT_EQ(FindNearestFord(1), southWest);
}

TEST_F(TerrainQueriesTest, FindNearestFordTieGoesToTheFirstHex) {
    PlaceTestUnit(1, kSideCavalry, HexAt(4, 4));
    const int32_t west = HexAt(4, 1);  // HexesBetween 2
    const int32_t east = HexAt(4, 7);  // HexesBetween 2
    // East is written first, so the answer follows hex order and not the order of writing.
    Hexes[east].layers[1] = kTerrainFord;
    Hexes[west].layers[1] = kTerrainFord;
    EXPECT_EQ(FindNearestFord(1), west);
}

TEST_F(TerrainQueriesTest, FindNearestFordOfAUnitOffTheMapIsNone) {
    Hexes[HexAt(4, 4)].layers[1] = kTerrainFord;
    // Hex 0 gets a ford as well, so a search that took the destroyed unit's hex 0 for a real
    // position would find one at no distance.
    Hexes[0].layers[1] = kTerrainFord;
    UnitRecord& destroyed = PlaceTestUnit(1, kSideCavalry, 0);
    destroyed.status = kStatusDestroyed;
    UnitRecord& absent = PlaceTestUnit(2, kSideWarriors, NoHex);
    absent.status = kStatusAbsent;
    EXPECT_EQ(FindNearestFord(1), NoHex);
    EXPECT_EQ(FindNearestFord(2), NoHex);
    EXPECT_EQ(FindNearestFord(0), NoHex);
}

}  // namespace
