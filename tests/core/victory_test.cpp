/*
 * Checks how a battle is scored and judged: points per side, victory level, verdict text, score
 * panel and the test for a cleared valley. The tests set up a small battle in the global model
 * state through the fixture's helpers, call a rule and compare what it returns or stores. Because
 * that state is shared, table cases must not inherit from one another: two tests call Restart, one
 * empties the units by hand, and the level test overwrites the same two units.
 */
#include "rules/victory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "model/battle_state.h"
#include "model/features.h"
#include "model/hexes.h"
#include "model/units.h"
#include "rules/battle_display.h"
#include "support/fixture_map.h"

namespace {

// Starts from a 16 by 10 map and a running battle at turn 10. The helpers are static so that the
// captureless lambdas in the tables can call them.
class VictoryTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        BuildFixtureMap(16, 10);
        BattleRunning = true;
        Turn = 10;
    }

    // A fresh battle for the next case of a table.
    void Restart() {
        ui.reset();
        SetUp();
    }

    // Puts the unit in column 3 of the row with its own number, so units in one case never share a
    // hex; numbers must stay below the map's 10 rows. A status below kStatusReady means off the
    // map. Hex 0 then serves as a placeholder, but it is a real hex, so its unit is cleared again.
    static UnitRecord& Unit(int32_t unit, int32_t side, int32_t status, int32_t victoryValue) {
        UnitRecord& u = PlaceTestUnit(unit, side, status >= kStatusReady ? HexAt(unit, 3) : 0);
        if (status < kStatusReady) Hexes[0].unit = 0;
        u.status = status;
        u.victoryValue = victoryValue;
        return u;
    }
    // Features use column 8, clear of the units in column 3. Without onMap the feature gets NoHex,
    // which the scoring cases depend on.
    static FeatureRecord& Feature(int32_t feature, int32_t kind, int32_t state, int32_t points, bool onMap) {
        FeatureRecord& f = PlaceTestFeature(feature, kind, onMap ? HexAt(feature, 8) : NoHex);
        f.state = state;
        f.points = points;
        return f;
    }
};

TEST_F(VictoryTest, PointsOfEachSide) {
    struct Case {
        const char* what;
        std::function<void()> build;
        int32_t side1;
        int32_t side2;
    };
    // A destroyed unit gives its value to the enemy, while an escaped one worth 3 gives 1 to its
    // own side. A last stand adds 2 for side 1 whichever side the unit is on, alive or destroyed.
    const Case kCases[] = {
        {"nothing lost", [] { Unit(1, 1, kStatusReady, 5); Unit(2, 2, kStatusReady, 5); }, 0, 0},
        {"a cavalry unit destroyed", [] { Unit(1, 2, kStatusDestroyed, 7); }, 7, 0},
        {"a war band destroyed", [] { Unit(1, 1, kStatusDestroyed, 3); }, 0, 3},
        {"a war band escaped", [] { Unit(1, 1, kStatusEscaped, 3); }, 1, 0},
        {"a cavalry unit escaped", [] { Unit(1, 2, kStatusEscaped, 3); }, 0, 1},
        {"a living cavalry unit in last stand",
         [] { Unit(1, 2, kStatusReady, 4).unitType = kTypeLastStand; }, 2, 0},
        {"two last stands later destroyed",
         [] {
             // Value and last stand add up: 4 + 2 = 6 for each unit, 12 for both.
             Unit(1, 2, kStatusDestroyed, 4).unitType = kTypeLastStand;
             Unit(2, 2, kStatusDestroyed, 4).unitType = kTypeLastStand;
         },
         12, 0},
        {"a war band's last stand, destroyed",
         [] { Unit(1, 1, kStatusDestroyed, 5).unitType = kTypeLastStand; }, 2, 5},
        {"absent and not in play count nothing",
         [] {
             Unit(1, 1, kStatusAbsent, 5);
             Unit(2, 2, kStatusNotInPlay, 5);
             Unit(3, 2, kStatusAbsent, 4);  // a Gatling gun left out
         },
         0, 0},
        {"destroyed camp and herd",
         [] {
             Feature(1, kFeatureCamp, kFeatureDestroyed, 1, false);
             Feature(2, kFeatureHerd, kFeatureDestroyed, 2, false);
         },
         0, 3},
        {"camps of absent bands and herds that left score nothing",
         [] {
             // Camps and herds score for side 2 when they are both destroyed and off the map. Each
             // feature here fails one of the two conditions; the last is destroyed but still has a
             // hex.
             Feature(1, kFeatureCamp, kFeatureOnMap, 0, false);
             Feature(2, kFeatureHerd, kFeatureOnMap, 2, false);
             Feature(3, kFeatureCamp, 1, 1, false);  // emptied when its band rode out
             Feature(4, kFeatureCamp, kFeatureDestroyed, 1, true);
         },
         0, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        Restart();
        c.build();
        SideToMove = 1;
        EXPECT_EQ(ComputeVictoryPoints(), c.side1 - c.side2);
        EXPECT_EQ(VictoryPoints[1], c.side1);
        EXPECT_EQ(VictoryPoints[2], c.side2);
        // The result is the mover's points less the enemy's, so its sign flips with the side. The
        // second call also shows that totals are rebuilt and not added to: 12 to 0 must give -12,
        // not -24.
        SideToMove = 2;
        EXPECT_EQ(ComputeVictoryPoints(), c.side2 - c.side1);
    }
}

TEST_F(VictoryTest, TheScorePanelShowsPointsWorkedOutAnew) {
    Unit(1, 2, kStatusDestroyed, 6);
    // Stale totals, indexed by side, that ShowScore has to replace and not merely display.
    VictoryPoints = {0, 40, 40};
    ShowScore();
    EXPECT_EQ(VictoryPoints[1], 6);
    EXPECT_EQ(VictoryPoints[2], 0);
    EXPECT_TRUE(ui->Called("ShowScore"));
}

TEST_F(VictoryTest, LevelByTheGapInArmyMorale) {
    struct Case {
        int32_t morale1;
        int32_t morale2;
        int32_t level1;
        int32_t level2;
    };
    // A lead of 30 or more gives level 3, 20 to 29 gives level 2, and anything less, or being
    // behind, gives level 1. So 79 against 50, a gap of 29, is level 2.
    const Case kCases[] = {
        {80, 50, 3, 1}, {79, 50, 2, 1}, {70, 50, 2, 1}, {69, 50, 1, 1},
        {50, 50, 1, 1}, {50, 70, 1, 2}, {40, 90, 1, 3},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.morale1 << " against " << c.morale2);
        Unit(1, 1, kStatusReady, 0).morale = c.morale1;
        Unit(2, 2, kStatusReady, 0).morale = c.morale2;
        EXPECT_EQ(VictoryLevel(1), c.level1);
        EXPECT_EQ(VictoryLevel(2), c.level2);
    }
}

TEST_F(VictoryTest, TheVerdict) {
    enum Lead { kWarriors, kCavalry, kEven };
    struct Case {
        int32_t turn;
        bool running;
        bool shortForm;
        Lead lead;
        int32_t moraleGap;  // the leader's army morale less the other's
        const char* text;
    };
    // Points choose the winner and army morale only the degree, so a side ahead on points but 30
    // behind in morale still wins marginally. Up to turn 5 there is no verdict. From turn 6 a
    // running battle or the short form gets the level wording; a finished battle in the long form
    // gets a full sentence.
    const Case kCases[] = {
        {5, true, false, kWarriors, 40, "Cannot be Determined."},
        {5, false, false, kCavalry, 40, "Cannot be Determined."},
        {5, false, true, kEven, 0, "Cannot be Determined."},
        {6, true, false, kWarriors, 30, "Decisive Sioux-Cheyenne Victory"},
        {6, true, false, kWarriors, 20, "Substantive Sioux-Cheyenne Victory"},
        {6, true, false, kWarriors, 19, "Marginal Sioux-Cheyenne Victory"},
        {6, true, false, kWarriors, -30, "Marginal Sioux-Cheyenne Victory"},
        {40, false, true, kWarriors, 30, "Decisive Sioux-Cheyenne Victory"},
        {40, false, false, kWarriors, 30, "Sioux-Cheyenne Warriors Smash US Cavalry."},
        {40, false, false, kWarriors, 25, "Sioux-Cheyenne Warriors Defeat Cavalry."},
        {40, false, false, kWarriors, 0, "Sioux-Cheyenne Warriors Outlast Cavalry."},
        {20, true, false, kCavalry, 35, "Decisive US Cavalry Victory"},
        {20, true, true, kCavalry, 20, "Substantive US Cavalry Victory"},
        {20, false, true, kCavalry, 5, "Marginal US Cavalry Victory"},
        {46, false, false, kCavalry, 30, "US Cavalry Destroy Sioux-Cheyenne Warriors."},
        {46, false, false, kCavalry, 29, "US Cavalry Defeat Sioux-Cheyenne Warriors."},
        {46, false, false, kCavalry, -10, "US Cavalry Outlast Sioux-Cheyenne Warriors."},
        {6, true, false, kEven, 40, "Possible Draw..."},
        {46, false, true, kEven, 0, "Possible Draw..."},
        {46, false, false, kEven, 0, "US Cavalry and Sioux-Cheyenne Warriors Clash."},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        Restart();
        Turn = c.turn;
        BattleRunning = c.running;
        // An even case also puts its gap on the war band, which shows that 40 points of morale
        // cannot break a tie in points.
        const bool warriorsLead = c.lead != kCavalry;
        Unit(1, 1, kStatusReady, 0).morale = 50 + (warriorsLead ? c.moraleGap : 0);
        Unit(2, 2, kStatusReady, 0).morale = 50 + (warriorsLead ? 0 : c.moraleGap);
        // Both units are worth 0, so the lead comes from these two lines alone: 2 points for side
        // 1 from a last stand, or 3 for side 2 from a destroyed camp.
        if (c.lead == kWarriors) Units[2].unitType = kTypeLastStand;
        if (c.lead == kCavalry) Feature(1, kFeatureCamp, kFeatureDestroyed, 3, false);
        const std::string text = BuildVictoryText(c.shortForm);
        EXPECT_EQ(text, c.text);
        EXPECT_LE(text.size(), kVictoryTextMaxLength);
    }
}

TEST_F(VictoryTest, ValleyClearAndNoneEncamped) {
    const int32_t valley = HexAt(4, 4);
    Hexes[valley].layers[0] = kTerrainValley;
    struct Case {
        const char* what;
        std::function<void()> build;
        bool clear;
    };
    // Cavalry in the valley spoils the result even when routed; a war band there does not. Bands
    // at readiness 75 or 50 count as encamped, unless they are absent.
    const Case kCases[] = {
        {"no one", [] {}, true},
        {"cavalry on open ground, active bands", [] {
             PlaceTestUnit(1, 2, HexAt(2, 2));
             PlaceTestUnit(2, 1, HexAt(3, 3));
         }, true},
        {"cavalry in the valley", [valley] { PlaceTestUnit(1, 2, valley); }, false},
        {"routed cavalry in the valley",
         [valley] { PlaceTestUnit(1, 2, valley).status = kStatusRouted; }, false},
        {"a war band in the valley", [valley] { PlaceTestUnit(1, 1, valley); }, true},
        {"a band still encamped", [] { PlaceTestUnit(1, 1, HexAt(3, 3)).readiness = 75; }, false},
        {"a broken band encamped", [] {
             UnitRecord& u = PlaceTestUnit(1, 1, HexAt(3, 3));
             u.readiness = 50;
             u.status = kStatusBroken;
         }, false},
        {"absent bands and destroyed cavalry", [] {
             PlaceTestUnit(1, 1, NoHex).status = kStatusAbsent;
             Units[1].readiness = 0;
             PlaceTestUnit(2, 2, NoHex).status = kStatusDestroyed;
         }, true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // Only the units are cleared between cases. Restart would build the map again, and the
        // valley terrain is set just once, before the loop.
        UnitCount = 0;
        for (HexRecord& h : Hexes) h.unit = 0;
        c.build();
        EXPECT_EQ(ValleyClearAndNoneEncamped(), c.clear);
    }
}

}  // namespace
