/*
 * Checks how losses are worked out, booked and acted on, from the rounding of percentages to a
 * unit's removal from the map. The tests write men, losses and status straight into a unit record,
 * call one rule by unit number, and read back the record, the hex table and the statistics. Losses
 * are booked in three statistics tables at once, which must agree. The tables, the selection and
 * the random state are global, so tests that loop over cases set up afresh what they depend on.
 */
#include "rules/losses.h"

#include <array>

#include "model/battle_state.h"
#include "model/hexes.h"
#include "model/random.h"
#include "support/fixture_map.h"

namespace {

class LossesTest : public BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        BuildFixtureMap(12, 10);
    }

    // The row of all three statistics tables for a side, which must agree.
    static int32_t Statistic(int32_t row, int32_t side) {
        // A disagreement is recorded as a failure but does not stop the test, and the battle
        // figure is returned for the caller's own check.
        EXPECT_EQ(TurnStatistics[row][side], BattleStatistics[row][side]);
        EXPECT_EQ(PbemStatistics[row][side], BattleStatistics[row][side]);
        return BattleStatistics[row][side];
    }
};

TEST_F(LossesTest, PercentOfRoundsUpFromASixInTheTensDigit) {
    struct Case {
        int32_t a;
        int32_t b;
        int32_t percent;
    };
    // The products are hundredths of a man. 570 has a 7 in the tens digit and rounds up to 6,
    // while 50 gives 0 where ordinary rounding would give 1.
    const Case kCases[] = {
        {15, 38, 6},  // 570
        {15, 34, 5},  // 510
        {20, 3, 1},   // 60
        {10, 5, 0},   // 50
        {29, 100, 29}, {10, 0, 0}, {25, 240, 60},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.a << " % of " << c.b);
        EXPECT_EQ(PercentOf(c.a, c.b), c.percent);
    }
}

TEST_F(LossesTest, CasualtiesAreCutToTheMenPresentAndBookedByMode) {
    struct Case {
        const char* what;
        int32_t men;
        int32_t mode;
        int32_t menLost;
        int32_t destroyedRow;
        int32_t escapedRow;
    };
    // The unit has 60 men with 10 already lost, so 50 are present and a loss of 99 is cut to 50.
    // Escaped men go into their own statistics row and leave `menLost` at 10.
    const Case kCases[] = {
        {"killed", 9, kLossDestroyed, 19, 9, 0},
        {"more than are present", 99, kLossDestroyed, 60, 50, 0},
        {"escaped", 99, kLossEscaped, 10, 0, 50},
        {"nothing", 0, kLossDestroyed, 10, 0, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // The statistics add up over calls, so without this a case would also see the men booked
        // by the one before.
        ClearAllStatistics();
        UnitRecord& u = PlaceTestUnit(1, kSideWarriors, HexAt(4, 4));
        u.menLost = 10;
        u.turnLosses = 10;
        ApplyCasualties(1, c.men, c.mode);
        EXPECT_EQ(u.menLost, c.menLost);
        EXPECT_EQ(u.turnLosses, c.menLost);
        EXPECT_EQ(Statistic(kStatMenDestroyed, kSideWarriors), c.destroyedRow);
        EXPECT_EQ(Statistic(kStatMenEscaped, kSideWarriors), c.escapedRow);
        EXPECT_EQ(Statistic(kStatMenDestroyed, kSideCavalry), 0);
    }
}

TEST_F(LossesTest, MoraleAfterALossFollowsTheMenPresent) {
    struct Case {
        const char* what;
        int32_t men;
        int32_t menLost;
        bool leader;
        int32_t status;
        int32_t percent;
        int32_t morale;
        int32_t statusAfter;
    };
    // Morale starts at 70, and the expected values fit the mean of that and the percentage
    // present, rounded down: (70 + 60) / 2 = 65 and (70 + 29) / 2 = 49. The leader's mean would be
    // 40 and is held at 50, yet at 10 % he is still Broken. The last two cases return 0 and change
    // nothing.
    const Case kCases[] = {
        {"six in ten left", 100, 40, false, kStatusReady, 60, 65, kStatusReady},
        {"below 30 %: Broken", 100, 71, false, kStatusReady, 29, 49, kStatusBroken},
        {"at 30 %", 100, 70, false, kStatusDisrupted, 30, 50, kStatusDisrupted},
        {"a leader keeps 50", 100, 90, true, kStatusReady, 10, 50, kStatusBroken},
        {"destroyed: nothing", 100, 100, false, kStatusDestroyed, 0, 70, kStatusDestroyed},
        {"no strength: nothing", 0, 0, false, kStatusReady, 0, 70, kStatusReady},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        UnitRecord& u = PlaceTestUnit(1, kSideCavalry, HexAt(4, 4));
        u.men = c.men;
        u.menLost = c.menLost;
        u.isLeader = c.leader ? 1 : 0;
        u.status = c.status;
        EXPECT_EQ(UpdateMoraleAfterLoss(1), c.percent);
        EXPECT_EQ(u.morale, c.morale);
        EXPECT_EQ(u.status, c.statusAfter);
    }
}

TEST_F(LossesTest, ADestroyedUnitLeavesItsMarkAndIsCountedOnce) {
    UnitRecord& leader = PlaceTestUnit(1, kSideCavalry, HexAt(4, 4));
    // Saved now because the removal sets the unit's own `hex` to 0.
    const int32_t hex = leader.hex;
    leader.isLeader = 1;
    PlaceTestUnit(2, kSideCavalry, HexAt(4, 6)).commandingLeader = 1;
    // Commanded by unit 2, not by the lost leader, so this link must survive the removal.
    PlaceTestUnit(3, kSideCavalry, HexAt(4, 8)).commandingLeader = 2;
    SelectedUnit = 1;
    HighlightHex = hex;

    RemoveUnitFromMap(1, kRemovedDestroyed);
    EXPECT_EQ(leader.status, kStatusDestroyed);
    EXPECT_EQ(leader.hex, 0);
    EXPECT_EQ(leader.morale, 0);
    EXPECT_EQ(Hexes[hex].unit, 0);
    EXPECT_EQ(Hexes[hex].marker, kMarkerUnitDestroyed);
    EXPECT_EQ(SelectedUnit, 0);
    EXPECT_EQ(HighlightHex, NoHex);
    EXPECT_EQ(Units[2].commandingLeader, 0);  // out of command until the next segment start
    EXPECT_EQ(Units[3].commandingLeader, 2);
    EXPECT_EQ(Statistic(kStatUnitsDestroyed, kSideCavalry), 1);

    // The unit's `hex` is now 0, which is also a real hex of the map. A second removal must
    // neither count the unit again nor put a marker there.
    RemoveUnitFromMap(1, kRemovedDestroyed);
    EXPECT_EQ(Statistic(kStatUnitsDestroyed, kSideCavalry), 1);
    EXPECT_EQ(Hexes[0].marker, 0);
}

TEST_F(LossesTest, AnEscapedUnitKeepsItsMoraleAndLeavesNoMark) {
    UnitRecord& band = PlaceTestUnit(1, kSideWarriors, HexAt(4, 4));
    const int32_t hex = band.hex;
    // Selection and highlight point away from the band, so its removal must leave them alone.
    SelectedUnit = 2;
    HighlightHex = HexAt(1, 1);
    RemoveUnitFromMap(1, kRemovedEscaped);
    EXPECT_EQ(band.status, kStatusDestroyed);  // the escape marks it escaped afterwards
    EXPECT_EQ(band.hex, 0);
    EXPECT_EQ(band.morale, 70);
    EXPECT_EQ(Hexes[hex].unit, 0);
    EXPECT_EQ(Hexes[hex].marker, 0);
    EXPECT_EQ(SelectedUnit, 2);
    EXPECT_EQ(HighlightHex, HexAt(1, 1));
    EXPECT_EQ(Statistic(kStatUnitsEscaped, kSideWarriors), 1);
    EXPECT_EQ(Statistic(kStatUnitsDestroyed, kSideWarriors), 0);
}

TEST_F(LossesTest, RandomLossIsTenToTwentyNinePercentOfTheMenPresent) {
    UnitRecord& u = PlaceTestUnit(1, kSideCavalry, HexAt(4, 4));
    // With 100 men present, the loss in men equals the percentage rolled.
    u.men = 200;
    u.menLost = 100;
    std::array<bool, 20> seen{};
    // A fixed seed makes the run repeatable. 400 draws over 20 possible values are enough for each
    // to turn up.
    SetRandomState(2024);
    for (int32_t draw = 0; draw < 400; ++draw) {
        const int32_t loss = RandomLossAmount(1);
        // These two must stop the test on failure, since `loss - 10` indexes the 20 entries of
        // `seen`.
        ASSERT_GE(loss, 10);
        ASSERT_LE(loss, 29);
        seen[loss - 10] = true;
    }
    for (int32_t i = 0; i < 20; ++i) EXPECT_TRUE(seen[i]) << 10 + i;

    u.menLost = 198;  // 2 present: 10 % rounds to 0, yet one man is lost
    SetRandomState(5);
    EXPECT_EQ(RandomLossAmount(1), 1);
    u.menLost = 200;
    SetRandomState(5);
    EXPECT_EQ(RandomLossAmount(1), 0);
    // A unit without men uses up a roll as well, so the random sequence moves on whether or not
    // anyone is left to lose.
    EXPECT_NE(RandomState(), 5u);  // the roll is drawn all the same
}

TEST_F(LossesTest, LossPercentagesOfUnitsAndBattalions) {
    struct UnitCase {
        int32_t men;
        int32_t menLost;
        int32_t percent;
    };
    // One man of 1000 is 0.1 % but counts as 1, so a small loss does not read as none. With no men
    // the result is 0, even when losses are recorded.
    const UnitCase kUnitCases[] = {{60, 0, 0}, {60, 3, 5}, {1000, 1, 1}, {60, 60, 100}, {0, 0, 0}, {0, 3, 0}};
    for (const UnitCase& c : kUnitCases) {
        SCOPED_TRACE(testing::Message() << c.menLost << " of " << c.men);
        UnitRecord& u = PlaceTestUnit(1, kSideCavalry, HexAt(4, 4));
        u.men = c.men;
        u.menLost = c.menLost;
        EXPECT_EQ(UnitLossPercent(1), c.percent);
    }

    // Drops the unit left over from the loop above, so that the battalion sums cover just the
    // units placed below.
    Units = {};
    UnitCount = 0;
    auto place = [](int32_t unit, int32_t side, int32_t group, int32_t men, int32_t lost) {
        UnitRecord& u = PlaceTestUnit(unit, side, HexAt(2, unit));
        u.group = group;
        u.men = men;
        u.menLost = lost;
    };
    place(1, kSideCavalry, 4, 100, 30);
    place(2, kSideCavalry, 4, 60, 60);  // destroyed units count
    Units[2].status = kStatusDestroyed;
    place(3, kSideCavalry, 5, 100, 90);
    place(4, kSideWarriors, 4, 500, 500);  // the same group number on the other side
    place(5, kSideCavalry, 6, 0, 0);
    // Given a unit number, the group and side are taken from that unit. With 0 they come from the
    // other two arguments. Counting unit 4 as well would give 590 of 660, about 89 %.
    EXPECT_EQ(BattalionLossPercent(1, 0, 0), 56);  // 90 of 160
    EXPECT_EQ(BattalionLossPercent(0, 5, kSideCavalry), 90);
    EXPECT_EQ(BattalionLossPercent(0, 4, kSideWarriors), 100);
    EXPECT_EQ(BattalionLossPercent(5, 0, 0), 0);  // no men at all
}

}  // namespace
