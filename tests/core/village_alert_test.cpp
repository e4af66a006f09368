/*
 * Checks how the village's alert is updated, together with the helpers that the update relies on.
 * Each test places units and features on a small fixture map, calls a rule and reads back the
 * shared globals, chiefly `Features`, `Hexes`, `AlertLine` and `AlertStep`. An update first raises
 * the readiness of encamped bands at or east of the line and changes their camp symbols to match.
 * It then moves the line west by the step, or further if cavalry stands in the valley. The line is
 * a column number, so a smaller value lies further west.
 */
#include "rules/village_alert.h"

#include <gtest/gtest.h>

#include "model/battle_state.h"
#include "model/features.h"
#include "model/hexes.h"
#include "rules/village_camps.h"
#include "support/draw_recorder.h"
#include "support/fixture_map.h"

namespace {

// A 16 x 10 map of open ground with a valley along row 8. The alert line stands at column 10 and moves
// 3 columns a segment.
class VillageAlertTest : public BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        BuildFixtureMap(16, 10);
        for (int32_t col = 0; col < 16; ++col) Hexes[HexAt(8, col)].layers[0] = kTerrainValley;
        AlertLine = 10;
        AlertStep = 3;
    }

    // An encamped war band on a camp of its own (feature number = unit number).
    static UnitRecord& PlaceEncampedBand(int32_t unit, int32_t hex, int32_t readiness) {
        // The symbol is set from the same readiness as the band, so a test starts with the two in
        // agreement and a later change of symbol comes from the rule it calls.
        UnitRecord& u = PlaceTestUnit(unit, kSideWarriors, hex);
        u.readiness = readiness;
        PlaceTestFeature(unit, kFeatureCamp, hex).symbol = CampSymbolForReadiness(readiness);
        return u;
    }
};

TEST_F(VillageAlertTest, TheCampSymbolFollowsTheReadiness) {
    struct Case {
        int32_t readiness;
        int32_t symbol;
    };
    // The symbol changes in steps of 25. A readiness of 10 still has the symbol of 0, one above
    // 100 keeps 124, and a negative one falls back to 8.
    const Case kCases[] = {{0, 8}, {25, 68}, {50, 24}, {75, 33}, {100, 124}, {125, 124}, {10, 8}, {-25, 8}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.readiness);
        EXPECT_EQ(CampSymbolForReadiness(c.readiness), c.symbol);
    }

    UnitRecord& band = PlaceEncampedBand(3, HexAt(2, 4), 25);
    band.readiness = 50;
    UpdateCampSymbol(3);
    EXPECT_EQ(Features[3].symbol, 24);

    // A band off its camp changes no feature.
    PlaceTestFeature(1, kFeatureCamp, HexAt(2, 6)).symbol = 8;
    PlaceTestUnit(4, kSideWarriors, HexAt(2, 7)).readiness = 50;
    UpdateCampSymbol(4);
    EXPECT_EQ(Features[1].symbol, 8);
}

TEST_F(VillageAlertTest, BandsAtTheLineOrEastOfItGainReadinessBeforeTheLineMoves) {
    // Column 10 equals the line and still counts, so 75 becomes 100. Column 9 gains nothing,
    // although the line ends at 10 - 3 = 7; were the line moved first, this band would go from 50
    // to 75.
    const UnitRecord& atLine = PlaceEncampedBand(1, HexAt(2, 10), 75);
    const UnitRecord& east = PlaceEncampedBand(2, HexAt(4, 13), 0);
    const UnitRecord& west = PlaceEncampedBand(3, HexAt(4, 9), 50);
    const UnitRecord& active = PlaceTestUnit(4, kSideWarriors, HexAt(6, 12));
    UnitRecord& destroyed = PlaceEncampedBand(5, HexAt(6, 11), 25);
    destroyed.status = kStatusDestroyed;
    DrawRecorder draws;

    UpdateVillageAlert(kVillageAlert);

    EXPECT_EQ(atLine.readiness, 100);
    EXPECT_EQ(Features[1].symbol, 124);
    EXPECT_EQ(east.readiness, 25);
    EXPECT_EQ(Features[2].symbol, 68);
    EXPECT_EQ(west.readiness, 50);
    EXPECT_EQ(Features[3].symbol, 24);
    EXPECT_EQ(active.readiness, 100);
    EXPECT_EQ(destroyed.readiness, 25);
    EXPECT_EQ(Features[5].symbol, 68);
    EXPECT_EQ(AlertLine, 7);
    // The update uses no random number and calls nothing on the user interface here, so it cannot
    // shift the sequence of later draws.
    EXPECT_TRUE(draws.draws.empty());
    EXPECT_TRUE(ui->calls.empty());
}

TEST_F(VillageAlertTest, OnlyLivingCavalryInTheValleyPullsTheLine) {
    struct Case {
        const char* what;
        int32_t side;
        int32_t status;
        int32_t hex;
        int32_t line;
    };
    // The step alone takes the line from 10 to 7, so a pull shows as a value below 7. Cavalry at
    // column 2 gives exactly 2: the step is not taken off a pulled line, which would end at 0.
    const Case kCases[] = {
        {"cavalry in the valley west of the line", kSideCavalry, kStatusReady, HexAt(8, 2), 2},
        {"a routed one pulls as well", kSideCavalry, kStatusRouted, HexAt(8, 4), 4},
        {"cavalry on open ground", kSideCavalry, kStatusReady, HexAt(6, 2), 7},
        {"cavalry in the valley east of the line", kSideCavalry, kStatusReady, HexAt(8, 12), 7},
        {"a war band in the valley", kSideWarriors, kStatusReady, HexAt(8, 2), 7},
        // Units out of the battle stand on no hex of the valley.
        {"a destroyed unit", kSideCavalry, kStatusDestroyed, HexAt(8, 2), 7},
        {"a Gatling gun left out at hex 0", kSideCavalry, kStatusAbsent, 0, 7},
        {"a unit not in play", kSideCavalry, kStatusNotInPlay, HexAt(8, 2), 7},
        {"a unit off the map", kSideCavalry, kStatusReady, NoHex, 7},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // `SetUp` is run again by hand so that each case starts with the line at 10 and the step
        // at 3 instead of what the case before left.
        ui.reset();
        SetUp();
        // With valley under hex 0, the absent gun must be ruled out by its own state and not by
        // the ground.
        Hexes[0].layers[0] = kTerrainValley;
        UnitRecord& u = PlaceTestUnit(1, c.side, c.hex);
        u.status = c.status;
        UpdateVillageAlert(kVillageAlert);
        EXPECT_EQ(AlertLine, c.line);
    }
}

TEST_F(VillageAlertTest, TheLineStopsAtColumnZeroAndAScatteredHerdSpeedsItUp) {
    // 2 - 3 would be -1, so the line is held at 0, and another update leaves it there.
    AlertLine = 2;
    UpdateVillageAlert(kVillageAlert);
    EXPECT_EQ(AlertLine, 0);
    UpdateVillageAlert(kVillageAlert);
    EXPECT_EQ(AlertLine, 0);

    AlertLine = 12;
    // A step of 3 + 1 = 4 takes the line from 12 to 8.
    AlertStep += 1;
    UpdateVillageAlert(kVillageAlert);
    EXPECT_EQ(AlertLine, 8);
}

TEST_F(VillageAlertTest, PullingOnlyEverMovesTheLineWest) {
    PullAlertLine(HexAt(3, 12));
    EXPECT_EQ(AlertLine, 10);
    PullAlertLine(HexAt(3, 6));
    EXPECT_EQ(AlertLine, 6);
    // `NoHex` has no column, so it must leave the line alone.
    PullAlertLine(NoHex);
    EXPECT_EQ(AlertLine, 6);
}

TEST_F(VillageAlertTest, ADestroyedCampLeavesItsMarkerAndAHerdNone) {
    PlaceTestFeature(1, kFeatureCamp, HexAt(2, 2));
    PlaceTestFeature(2, kFeatureHerd, HexAt(2, 4));
    PlaceTestFeature(3, kFeatureCamp, HexAt(2, 6));
    // Unit 1 stands on camp 3. The numbers differ, so it is the shared hex that protects the camp.
    PlaceTestUnit(1, kSideWarriors, HexAt(2, 6));

    DestroyFeature(HexAt(2, 2));
    DestroyFeature(HexAt(2, 4));
    DestroyFeature(HexAt(2, 6));  // its band still holds it

    EXPECT_EQ(Features[1].state, kFeatureDestroyed);
    EXPECT_EQ(Features[1].hex, NoHex);
    EXPECT_EQ(Hexes[HexAt(2, 2)].feature, 0);
    EXPECT_EQ(Hexes[HexAt(2, 2)].marker, kMarkerCampDestroyed);
    EXPECT_EQ(Features[2].state, kFeatureDestroyed);
    EXPECT_EQ(Features[2].hex, NoHex);
    EXPECT_EQ(Hexes[HexAt(2, 4)].feature, 0);
    EXPECT_EQ(Hexes[HexAt(2, 4)].marker, 0);
    EXPECT_EQ(Features[3].state, kFeatureOnMap);
    EXPECT_EQ(Hexes[HexAt(2, 6)].feature, 3);
}

}  // namespace
