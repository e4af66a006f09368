/*
 * Places units and features by hand, runs InitBattalions or SetUpNewBattle, and compares the
 * resulting battle globals with the random draws made on the way. The fixture supplies the map, a
 * fixed seed clock and four groups, so a whole set-up can be repeated exactly. A DrawRecorder
 * keeps the bound and value of each draw; the tests check the sequence of bounds first and then
 * derive ratings, men and morale from the values. Stale values are written before a run so that a
 * reset can be told from a field nobody touched.
 */
#include "rules/new_battle.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "model/battle_state.h"
#include "model/features.h"
#include "model/groups.h"
#include "model/hexes.h"
#include "model/random.h"
#include "model/units.h"
#include "model/weapons.h"
#include "support/draw_recorder.h"
#include "support/fixture_map.h"

namespace {

constexpr int64_t kClock = 1'900'000'000;

// Gives the rating expected from a draw below 10: 8 or 9 gives 1, 6 or 7 gives 0, and 0 to 5 gives
// -1.
int32_t PromotedRatingOf(int32_t draw) { return draw >= 8 ? 1 : draw >= 6 ? 0 : -1; }

class NewBattleTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        BuildFixtureMap(86, 36);
        SetSeedClock([] { return kClock; });
        // Groups 0 to 3 are in the table, so group 4 can serve as a guard against writing one
        // entry too far.
        GroupCount = 4;
    }
    void TearDown() override {
        // An empty function brings back the system clock, so the fixed time does not outlast the
        // test.
        SetSeedClock({});
        BattleTest::TearDown();
    }

    // Returns the placed record so a caller can override one field in the same statement. All get
    // the same class, so strength differs only by men.
    static UnitRecord& Unit(int32_t unit, int32_t side, int32_t group, int32_t hex, bool leader) {
        UnitRecord& u = PlaceTestUnit(unit, side, hex);
        u.group = group;
        u.isLeader = leader ? 1 : 0;
        u.unitClass = kClassAverage;
        return u;
    }
};

TEST_F(NewBattleTest, InitBattalionsMarksEveryGroupAndLeavesEachBattalionOneLeader) {
    // Runs to 4 inclusive to fill the guard group too. 7 and 5 are neither 0 nor 1, so a skipped
    // write shows up.
    for (int32_t g = 0; g <= 4; ++g) {
        Groups[g].hasUnits[0] = 7;
        Groups[g].hasUnits[1] = 7;
        Groups[g].spareFlag[0] = 5;
        Groups[g].spareFlag[1] = 5;
    }
    // Group 0: two war leaders, who both stay.
    Unit(1, kSideWarriors, 0, HexAt(30, 40), true);
    Unit(2, kSideWarriors, 0, HexAt(30, 41), true);
    // Group 1: two leaders; the strongest unit (class x 10 + men present) becomes the only one.
    Unit(3, kSideCavalry, 1, HexAt(5, 60), true).men = 60;
    Unit(4, kSideCavalry, 1, HexAt(5, 61), true).men = 22;
    // With equal classes the men decide: 80 beats 60 and 22, so this unit is promoted although it
    // did not lead before.
    Unit(5, kSideCavalry, 1, HexAt(5, 62), false).men = 80;
    // Group 2: a leader and a second one not in play, who counts.
    Unit(6, kSideCavalry, 2, HexAt(7, 60), true).men = 40;
    UnitRecord& away = Unit(7, kSideCavalry, 2, HexAt(7, 61), true);
    // It makes the second leader that triggers the choice, yet keeps its own mark: unit 8 (50 men)
    // replaces unit 6 (40 men), while 7 still leads afterwards.
    away.status = kStatusNotInPlay;
    Unit(8, kSideCavalry, 2, HexAt(7, 62), false).men = 50;
    // Group 3: one leader, nothing to do.
    Unit(9, kSideCavalry, 3, HexAt(9, 60), true).leaderRating = 2;

    DrawRecorder rec;
    InitBattalions();

    struct Case {
        int32_t group;
        int32_t side1;
        int32_t side2;
    };
    const Case kCases[] = {{0, 1, 0}, {1, 0, 1}, {2, 0, 1}, {3, 0, 1}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.group);
        EXPECT_EQ(Groups[c.group].hasUnits[0], c.side1);
        EXPECT_EQ(Groups[c.group].hasUnits[1], c.side2);
        EXPECT_EQ(Groups[c.group].spareFlag[0], 0);
        EXPECT_EQ(Groups[c.group].spareFlag[1], 0);
    }
    EXPECT_EQ(Groups[4].hasUnits[0], 7) << "no group past the table is written";
    EXPECT_EQ(Groups[4].hasUnits[1], 7);

    // Only groups 1 and 2 promote someone, one draw each. It must be an ASSERT because the lines
    // below index these draws.
    ASSERT_EQ(rec.Belows(), (std::vector<int32_t>{10, 10}));
    EXPECT_EQ(Units[5].isLeader, 1);
    EXPECT_EQ(Units[5].commandRange, 6);
    EXPECT_EQ(Units[5].leaderRating, PromotedRatingOf(rec.draws[0].value));
    EXPECT_EQ(Units[8].isLeader, 1);
    EXPECT_EQ(Units[8].leaderRating, PromotedRatingOf(rec.draws[1].value));
    // No promotion can give 2, so this shows that a sole leader is not rated again.
    EXPECT_EQ(Units[9].leaderRating, 2);

    const struct {
        int32_t unit;
        int32_t isLeader;
        int32_t hold;
    } kLeaders[] = {{1, 1, 10}, {2, 1, 10}, {3, 0, 0},  {4, 0, 0}, {5, 1, 10},
                    {6, 0, 0},  {7, 1, 10}, {8, 1, 10}, {9, 1, 10}};
    for (const auto& l : kLeaders) {
        SCOPED_TRACE(l.unit);
        EXPECT_EQ(Units[l.unit].isLeader != 0, l.isLeader != 0);
        EXPECT_EQ(Units[l.unit].holdPosition, l.hold);
    }
}

// One battalion with two leaders, war leader 1 and band 3 with a herd between them, a far herd: the
// battalions draw first, then the village from the clock's seed, unit 2's camp, and the arming.
TEST_F(NewBattleTest, TheStepsRunInOrderWithTheirDraws) {
    Unit(1, kSideWarriors, 0, HexAt(30, 40), true).readiness = 0;
    PlaceTestFeature(1, kFeatureCamp, HexAt(30, 40));
    Unit(3, kSideWarriors, 0, HexAt(30, 44), false).readiness = 0;
    PlaceTestFeature(2, kFeatureCamp, HexAt(30, 44));
    PlaceTestFeature(3, kFeatureHerd, HexAt(31, 42));
    PlaceTestFeature(4, kFeatureHerd, HexAt(10, 5));
    Unit(4, kSideCavalry, 1, HexAt(5, 60), true);
    Unit(5, kSideCavalry, 1, HexAt(5, 61), true);
    UnitRecord& lastStand = Unit(6, kSideCavalry, 2, HexAt(5, 70), true);
    lastStand.unitType = kTypeLastStand;  // worth 2 to side 1, so the turn's start points show

    WarriorsInVillage() = 2000;
    IndianReadiness() = 0;
    IndianAmmoLevel() = 0;
    RepeaterPct() = 100;
    CarbinePct() = 0;
    // The values from here to the statistics are leftovers of an earlier battle, each different
    // from what the set-up must leave.
    BattalionAIState.fill(kModeHold);
    ClockHour() = 5;
    ClockMinute() = 40;
    ChargersShown() = 1;
    GarryOwenShown() = 1;
    BattleResult = kResultSide2;
    TurnStatistics[3][1] = 9;

    // Rehearses the first draw from state 777, then restores that state so the real run repeats
    // it. The recorder is made afterwards and so does not hear the rehearsal.
    SetRandomState(777);
    const int32_t promotionDraw = RandomBelow(10);
    SetRandomState(777);
    DrawRecorder rec;
    SetUpNewBattle();

    ASSERT_EQ(rec.Belows(), (std::vector<int32_t>{10, 5, 100, 5, 4, 100, 100, 9, 100, 100, 9}));
    EXPECT_EQ(rec.draws[0].value, promotionDraw) << "the battalions draw before the clock's seed";
    // Repeats the clock seeding in wrapping 32-bit arithmetic, so the next draw must equal the
    // second recorded one.
    SetRandomState(static_cast<uint32_t>(static_cast<uint32_t>(kClock) * 22695477u + 1u));
    EXPECT_EQ(RandomBelow(5), rec.draws[1].value) << "the village draws from the clock's seed";

    // A draw below 5 gives 21 to 25 men.
    EXPECT_EQ(Units[1].men, 21 + rec.draws[1].value);
    EXPECT_EQ(Units[3].men, 21 + rec.draws[3].value);
    EXPECT_EQ(Units[1].morale, 90 + rec.draws[7].value) << "a war leader is Crack";
    EXPECT_EQ(Features[3].points, 2) << "the herd near the bands stays";
    EXPECT_EQ(Features[4].hex, NoHex);
    EXPECT_EQ(Units[1].holdPosition, 10);

    for (const int32_t mode : BattalionAIState) EXPECT_EQ(mode, kModeScript);
    EXPECT_EQ(ClockHour(), 3);
    EXPECT_EQ(ClockMinute(), 15);
    EXPECT_EQ(ChargersShown(), 0);
    EXPECT_EQ(GarryOwenShown(), 0);
    EXPECT_EQ(BattleResult, kResultNone);
    EXPECT_EQ(TurnStatistics[3][1], 0);
    EXPECT_EQ(TurnStatistics[kStatStartPoints][1], 2);
    EXPECT_EQ(TurnStatistics[kStatStartPoints][2], 0);
}

TEST_F(NewBattleTest, TheFirstSideMovesFirst) {
    struct Case {
        int32_t firstSide;
        int32_t toMove;
    };
    const Case kCases[] = {{1, 1}, {2, 2}, {0, 1}, {3, 1}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.firstSide);
        FirstSide = c.firstSide;
        // Starts from 2 so that a case expecting 1 passes only if the set-up assigns the side.
        // First sides 0 and 3 fall back to 1.
        SideToMove = 2;
        SetUpNewBattle();
        EXPECT_EQ(SideToMove, c.toMove);
    }
}

}  // namespace
