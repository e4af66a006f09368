/*
 * Checks the rules that take horse herds off the map and the distance queries between herds, camps
 * and units. The tests place units and features through the fixture helpers, run a rule or a
 * query, and read the result back from the global tables. A herd's place is held twice, as `hex`
 * in its `Features` record and as `feature` in the `Hexes` entry, and the tests check that both
 * change together. The map has to be built before anything is placed on it.
 */
#include "rules/horse_herds.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "model/features.h"
#include "model/hex_geometry.h"
#include "model/hexes.h"
#include "model/units.h"
#include "support/fixture_map.h"

namespace {

class HorseHerdsTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        BuildFixtureMap(30, 12);
    }

    // The hex of row `row` east of `from` that the stepping walk puts `distance` from it.
    static int32_t HexAtDistance(int32_t from, int32_t distance) {
        // `HexesBetween` leaves out the end hex, so distance 0 is the adjacent hex. From column 2,
        // distance 6 is column 9 and distance 7 is column 10.
        const RowCol rc = HexToRowCol(from);
        for (int32_t col = rc.col + 1; col < MapWidth; ++col) {
            if (HexesBetween(from, HexAt(rc.row, col)) == distance) return HexAt(rc.row, col);
        }
        // The failure is recorded without leaving the function, so a valid hex still has to be
        // returned to let the test run on.
        ADD_FAILURE() << "no hex at distance " << distance;
        return from;
    }
};

TEST_F(HorseHerdsTest, ANewBattleKeepsTheHerdsNearAWarBand) {
    const int32_t band = HexAt(5, 2);
    PlaceTestUnit(1, kSideWarriors, band);
    PlaceTestUnit(2, kSideCavalry, HexAt(9, 20));  // cavalry near a herd keep nothing
    struct Case {
        int32_t distance;
        bool kept;
    };
    // 6 and 7 lie on either side of the limit: the herd at 6 is kept, the one at 7 goes.
    const Case kCases[] = {{0, true}, {6, true}, {7, false}, {12, false}};
    int32_t feature = 0;
    for (const Case& c : kCases) {
        FeatureRecord& herd = PlaceTestFeature(++feature, kFeatureHerd, HexAtDistance(band, c.distance));
        herd.points = 5;
        // Set to a state and points that the setup has to overwrite, so the checks below can't
        // pass on leftover values.
        herd.state = kFeatureDestroyed;
        herd.symbol = 17;
    }
    // An absent band's neighbourhood keeps no herd.
    PlaceTestUnit(3, kSideWarriors, NoHex).status = kStatusAbsent;

    SetUpHorseHerds();

    feature = 0;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.distance);
        const FeatureRecord& herd = Features[++feature];
        EXPECT_EQ(herd.state, kFeatureOnMap);
        if (c.kept) {
            EXPECT_TRUE(IsMapHex(herd.hex));
            EXPECT_EQ(Hexes[herd.hex].feature, feature);
            EXPECT_EQ(herd.points, 2);
            EXPECT_EQ(herd.symbol, 17);
        } else {
            EXPECT_EQ(herd.hex, NoHex);
            EXPECT_EQ(herd.points, 0);
            EXPECT_EQ(herd.symbol, NoHex);
        }
    }
    // The hex must forget the herd too, or it would still name a feature that is off the map.
    EXPECT_EQ(Hexes[HexAtDistance(band, 7)].feature, 0);
}

TEST_F(HorseHerdsTest, CampsAreLeftAsTheyAre) {
    // Much farther than six from the band, where a herd would be removed.
    const int32_t far = HexAt(10, 25);
    PlaceTestUnit(1, kSideWarriors, HexAt(1, 1));
    FeatureRecord& camp = PlaceTestFeature(1, kFeatureCamp, far);
    camp.points = 1;
    SetUpHorseHerds();
    EXPECT_EQ(camp.hex, far);
    EXPECT_EQ(camp.points, 1);
}

TEST_F(HorseHerdsTest, AHerdLeavesWhenNoOccupiedCampIsWithinSix) {
    const int32_t herdHex = HexAt(5, 4);
    struct Case {
        const char* what;
        int32_t campDistance;
        bool occupied;
        bool stays;
    };
    const Case kCases[] = {
        {"occupied camp at 6", 6, true, true},
        {"occupied camp at 7", 7, true, false},
        {"empty camp at 2", 2, false, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // The cases share the global tables, so the map and both counts start over. Otherwise the
        // warriors of an earlier case would still be counted.
        BuildFixtureMap(30, 12);
        UnitCount = 0;
        FeatureCount = 0;
        FeatureRecord& herd = PlaceTestFeature(1, kFeatureHerd, herdHex);
        herd.points = 2;
        herd.state = kFeatureOnMap;
        const int32_t campHex = HexAtDistance(herdHex, c.campDistance);
        PlaceTestFeature(2, kFeatureCamp, campHex);
        // A camp counts as occupied through a unit standing on its own hex.
        if (c.occupied) PlaceTestUnit(1, kSideWarriors, campHex).readiness = 50;

        RemoveIsolatedHerds();

        EXPECT_EQ(herd.hex == herdHex, c.stays);
        EXPECT_EQ(Hexes[herdHex].feature == 1, c.stays);
        EXPECT_EQ(herd.points, 2) << "points and state stay";
        EXPECT_EQ(herd.state, kFeatureOnMap);
        EXPECT_EQ(Features[2].hex, campHex);
    }
}

TEST_F(HorseHerdsTest, DistancesAre999WhenNothingQualifies) {
    const int32_t hex = HexAt(4, 4);
    EXPECT_EQ(DistanceToNearestHerd(hex), kNoHerdDistance);
    PlaceTestFeature(1, kFeatureCamp, HexAt(4, 9));
    EXPECT_EQ(DistanceToNearestHerd(hex), kNoHerdDistance) << "a camp is no herd";
    EXPECT_EQ(FeatureDistanceToSide1(1), kNoHerdDistance);
    EXPECT_EQ(HerdDistanceToOccupiedCamp(1), kNoHerdDistance) << "the camp holds no unit";
    // Feature numbers 0 and 7 name no placed feature and get the same answer as a search that
    // finds nothing.
    EXPECT_EQ(FeatureDistanceToSide1(0), kNoHerdDistance);
    EXPECT_EQ(HerdDistanceToOccupiedCamp(7), kNoHerdDistance);

    PlaceTestUnit(1, kSideWarriors, HexAt(4, 9));
    PlaceTestUnit(2, kSideWarriors, HexAt(4, 20)).status = kStatusDestroyed;
    PlaceTestFeature(2, kFeatureHerd, HexAt(4, 6));
    PlaceTestFeature(3, kFeatureHerd, HexAt(4, 12));
    // Adjacent to `hex`, so it would give distance 0 if it still counted. Cleared from both
    // tables, it leaves the herd in column 6 as the nearest, at distance 1.
    FeatureRecord& gone = PlaceTestFeature(4, kFeatureHerd, HexAt(4, 5));
    Hexes[gone.hex].feature = 0;
    gone.hex = NoHex;

    EXPECT_EQ(DistanceToNearestHerd(hex), HexesBetween(hex, HexAt(4, 6)));
    EXPECT_EQ(FeatureDistanceToSide1(3), HexesBetween(HexAt(4, 9), HexAt(4, 12)));
    EXPECT_EQ(HerdDistanceToOccupiedCamp(2), HexesBetween(HexAt(4, 6), HexAt(4, 9)));
    EXPECT_EQ(FeatureDistanceToSide1(4), kNoHerdDistance) << "a herd off the map is near nothing";
}

}  // namespace
