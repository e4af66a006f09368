/*
 * Checks how a unit's facing is turned by hand, by a longer move and by a single step, and how the
 * facings of two units are compared. The facing lies in the parity of the symbol number: an even
 * symbol looks east, the odd one above it west. The tests place units on a small fixture map, call
 * one rule and read the outcome from the symbol and, where it matters, from the replay log and the
 * recorded interface calls. The fixture empties the log before each test, and the table tests that
 * count events empty it again for each case.
 */
#include "rules/facing.h"

#include "model/battle_state.h"
#include "model/fixed_numbers.h"
#include "model/hexes.h"
#include "model/unit_queries.h"
#include "model/weapons.h"
#include "rules/replay_log.h"
#include "support/fixture_map.h"

namespace {

class FacingTest : public BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        BuildFixtureMap(12, 10);
        ClearReplayLog();
        BattleRunning = true;
        SideToMove = kSideCavalry;
    }

    static int32_t FacingEvents() {
        int32_t n = 0;
        // Entries are numbered from 1 up to and including the count, so index 0 is not read. Other
        // kinds of event are passed over.
        for (int32_t i = 1; i <= ReplayLogCount; ++i) n += ReplayLog[i].kind == kReplayFacingChange ? 1 : 0;
        return n;
    }
};

TEST_F(FacingTest, TogglingMovesTheSymbolBetweenItsPairAndLogsWhenAsked) {
    UnitRecord& u = PlaceTestUnit(1, kSideCavalry, HexAt(4, 4));
    u.symbol = 36;
    ToggleFacing(1, true);
    EXPECT_EQ(u.symbol, 37);
    EXPECT_EQ(GetFacing(1), kFacingWest);
    ToggleFacing(1, true);
    EXPECT_EQ(u.symbol, 36);
    ASSERT_EQ(ReplayLogCount, 2);
    EXPECT_EQ(ReplayLog[2].unit, 1);
    EXPECT_EQ(ReplayLog[2].kind, kReplayFacingChange);
    // With false the symbol still turns, from 36 to 37, but the log stays at its two entries.
    ToggleFacing(1, false);
    EXPECT_EQ(u.symbol, 37);
    EXPECT_EQ(ReplayLogCount, 2);
}

// CanChangeFacing only answers whether the price can be paid; ChangeFacing does not ask it. In the
// two refused cases the unit still turns west and an event is logged, so a caller has to ask
// first. Unit 105 pays 2, which takes 5 points to 3, and with 1 point it ends at 0.
TEST_F(FacingTest, ChangeFacingPaysThePriceOfTheGatlingGunAndUnit105) {
    struct Case {
        const char* what;
        int32_t unit;
        bool gatling;
        int32_t pointsLeft;
        bool allowed;
        int32_t pointsAfter;
    };
    const Case kCases[] = {
        {"any other unit turns for free", 7, false, 0, true, 0},
        {"the Gatling gun with one point", 7, true, 1, true, 0},
        {"the Gatling gun with none", 7, true, 0, false, 0},
        {"unit 105 with one point", kSlowTurningUnit, false, 1, false, 0},
        {"unit 105 with two", kSlowTurningUnit, false, 2, true, 0},
        {"unit 105 with five", kSlowTurningUnit, false, 5, true, 3},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        ClearReplayLog();
        ui->Clear();
        // Unit 7 serves three cases and ends each facing west, so the check for west below relies
        // on this placement facing it east again.
        UnitRecord& u = PlaceTestUnit(c.unit, kSideCavalry, HexAt(4, 4));
        u.missileWeapon = c.gatling ? kMissileGatling : kMissileNone;
        u.movePointsLeft = c.pointsLeft;
        EXPECT_EQ(CanChangeFacing(c.unit), c.allowed);
        ChangeFacing(c.unit);
        EXPECT_EQ(u.movePointsLeft, c.pointsAfter);  // never below 0, even when the price is not there
        EXPECT_EQ(GetFacing(c.unit), kFacingWest);
        EXPECT_EQ(FacingEvents(), 1);
        EXPECT_EQ(SelectedUnit, c.unit);
        EXPECT_TRUE(ui->Called("ShowSelection " + std::to_string(c.unit) + " 1"));
        // The next case may place another unit on the same hex, so this one is taken off it.
        Hexes[u.hex].unit = 0;
    }
}

TEST_F(FacingTest, UnitsOffTheMapAreNeverTurned) {
    UnitRecord& u = PlaceTestUnit(1, kSideCavalry, HexAt(4, 4));
    Hexes[u.hex].unit = 0;
    u.status = kStatusDestroyed;
    u.hex = 0;
    EXPECT_FALSE(CanChangeFacing(1));
    ChangeFacing(1);
    ToggleFacing(1, true);
    // A move from column 4 to column 0 would turn an east-facing unit on the map, so the unchanged
    // facing shows that the unit's absence is what stops it.
    AutoFaceForMove(1, HexAt(4, 4), HexAt(4, 0));
    EXPECT_EQ(GetFacing(1), kFacingEast);
    EXPECT_EQ(ReplayLogCount, 0);
}

// Only the columns count here: every case also goes from row 2 to row 5, and with equal columns
// nothing turns.
TEST_F(FacingTest, AutoFaceTurnsOnlyTowardAColumnBehind) {
    struct Case {
        int32_t symbol;
        int32_t fromCol;
        int32_t toCol;
        bool turns;
    };
    const Case kCases[] = {
        {20, 6, 3, true}, {20, 6, 9, false}, {20, 6, 6, false},
        {21, 3, 6, true}, {21, 6, 3, false}, {21, 6, 6, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.symbol << ": " << c.fromCol << " to " << c.toCol);
        ClearReplayLog();
        PlaceTestUnit(1, kSideCavalry, HexAt(2, c.fromCol)).symbol = c.symbol;
        AutoFaceForMove(1, HexAt(2, c.fromCol), HexAt(5, c.toCol));
        // The exclusive or with 1 swaps the two symbols of a pair: 20 becomes 21, and 21 becomes
        // 20.
        EXPECT_EQ(Units[1].symbol, c.turns ? (c.symbol ^ 1) : c.symbol);
        EXPECT_EQ(FacingEvents(), c.turns ? 1 : 0);
    }
}

TEST_F(FacingTest, AStepWithinAColumnRunsEastFromEvenRowsAndWestFromOddOnes) {
    struct Case {
        const char* what;
        int32_t symbol;
        int32_t fromRow, fromCol, toRow, toCol;
        bool turns;
    };
    // Within a column the parity of the starting row decides, not whether the step goes up or
    // down. The last case starts on an even row facing west and would turn east if it were taken
    // for such a step, so standing still has to be told apart from it.
    const Case kCases[] = {
        {"east-facing, up the column from an odd row", 20, 3, 4, 2, 4, true},
        {"east-facing, down the column from an odd row", 20, 3, 4, 4, 4, true},
        {"east-facing, up the column from an even row", 20, 4, 4, 3, 4, false},
        {"west-facing, down the column from an even row", 21, 4, 4, 5, 4, true},
        {"west-facing, up the column from an odd row", 21, 3, 4, 2, 4, false},
        {"east-facing, a step west", 20, 4, 4, 4, 3, true},
        {"west-facing, a step east", 21, 4, 4, 4, 5, true},
        {"no step at all", 21, 4, 4, 4, 4, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        ClearReplayLog();
        PlaceTestUnit(1, kSideCavalry, HexAt(c.fromRow, c.fromCol)).symbol = c.symbol;
        FaceMoveDirection(1, HexAt(c.fromRow, c.fromCol), HexAt(c.toRow, c.toCol));
        EXPECT_EQ(Units[1].symbol, c.turns ? (c.symbol ^ 1) : c.symbol);
        EXPECT_EQ(FacingEvents(), c.turns ? 1 : 0);
        Hexes[Units[1].hex].unit = 0;
    }
}

// Symbols 20 and 10 count as the same facing because both are even. A last stand as second unit
// gives false even with symbol 10.
TEST_F(FacingTest, SameFacingIsFalseAgainstALastStand) {
    PlaceTestUnit(1, kSideCavalry, HexAt(2, 2)).symbol = 20;
    PlaceTestUnit(2, kSideWarriors, HexAt(2, 3));
    struct Case {
        int32_t symbol;
        int32_t unitType;
        bool same;
    };
    const Case kCases[] = {
        {10, kTypeCavalry, true}, {11, kTypeCavalry, false}, {10, kTypeLastStand, false},
        {11, kTypeLastStand, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.symbol << " " << c.unitType);
        Units[2].symbol = c.symbol;
        Units[2].unitType = c.unitType;
        EXPECT_EQ(IsSameFacing(1, 2), c.same);
    }
    Units[1].unitType = kTypeLastStand;  // only the second unit's last stand counts
    Units[2].unitType = kTypeCavalry;
    Units[2].symbol = 10;
    EXPECT_TRUE(IsSameFacing(1, 2));
}

}  // namespace
