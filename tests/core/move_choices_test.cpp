#include "rules/move_choices.h"

#include <string>

#include "model/battle_state.h"
#include "model/fixed_numbers.h"
#include "model/hexes.h"
#include "rules/movement_range.h"
#include "rules/target_choices.h"
#include "support/fixture_map.h"

namespace {

// Along a row the stepping walk counts |columns apart| - 1 (0 for neighbours).
constexpr int32_t kRow = 2;

// A hex given before its map is built; row -1 is NoHex.
struct RC {
    int32_t row;
    int32_t col;
    int32_t Hex() const { return row < 0 ? NoHex : HexAt(row, col); }
};
constexpr RC kNone{-1, 0};

class MoveChoiceTest : public BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        BattleRunning = true;
        SideToMove = kSideCavalry;
    }
    // The mover, unit 1 of the cavalry, with `points` to spend.
    static UnitRecord& Mover(int32_t hex, int32_t points) {
        UnitRecord& u = PlaceTestUnit(1, kSideCavalry, hex);
        u.movePointsLeft = points;
        u.turnStartHex = hex;
        return u;
    }
    static UnitRecord& Band(int32_t unit, int32_t hex) {
        UnitRecord& b = PlaceTestUnit(unit, kSideWarriors, hex);
        b.symbol = 11;
        return b;
    }
    static int32_t Approach(int32_t goal, int32_t preferFar) {
        ComputeMoveRange(1);
        return ChooseApproachHexAI(1, goal, preferFar);
    }
    static int32_t Pursue(int32_t enemy) {
        ComputeMoveRange(1);
        return ChoosePursuitHexAI(1, enemy);
    }
    // Columns 8 and up are valley; a ford at `ford` unless it is kNone.
    static void BuildValleyMap(RC ford) {
        BuildFixtureMap(16, 10);
        for (int32_t row = 0; row < 10; ++row) {
            for (int32_t col = 8; col < 16; ++col) Hexes[HexAt(row, col)].layers[0] = kTerrainValley;
        }
        if (ford.row >= 0) Hexes[ford.Hex()].layers[1] = kTerrainFord;
    }
};

// The corridor: row 2 of 24 columns between cliffs. The mover stands at column 5; the hexes next to it
// gain 10 for the Ready friend that it is to them.
TEST_F(MoveChoiceTest, TheApproachAlongACorridor) {
    struct Case {
        const char* what;
        int32_t points;
        int32_t goalCol;
        int32_t enemyCol;   // -1 none
        int32_t chosenCol;  // -1 NoHex
    };
    const Case kCases[] = {
        {"the candidate nearest the goal: 5000 - 20 x 6 against staying 5000 - 20 x 9", 3, 15, -1, 8},
        {"on its goal it steps off: 5000 + 500 + 10 on either side, the higher hex", 3, 5, -1, 6},
        {"the goal itself, 1000 more", 3, 7, -1, 7},
        {"one hex toward the goal beats staying", 1, 15, -1, 6},
        {"next to an enemy a hex scores -10: nothing beats staying (4810 against 4820)", 1, 15, 7, -1},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        BuildCorridorMap(24, 5, kRow);
        UnitCount = 0;
        Mover(HexAt(kRow, 5), c.points);
        if (c.enemyCol >= 0) Band(2, HexAt(kRow, c.enemyCol));
        const int32_t chosen = Approach(HexAt(kRow, c.goalCol), 0);
        EXPECT_EQ(chosen, c.chosenCol < 0 ? NoHex : HexAt(kRow, c.chosenCol));
    }
}

TEST_F(MoveChoiceTest, AReadyFriendNextToAHexIsWorthTen) {
    // A Disrupted mover is no Ready friend to the hexes beside it: on its goal, the hex next to the
    // Ready friend at column 3 wins; next to a Disrupted friend the higher hex does.
    struct Case {
        int32_t friendStatus;
        int32_t chosenCol;
    };
    for (const Case& c : {Case{kStatusReady, 4}, Case{kStatusDisrupted, 6}}) {
        SCOPED_TRACE(c.friendStatus);
        BuildCorridorMap(24, 5, kRow);
        UnitCount = 0;
        Mover(HexAt(kRow, 5), 2).status = kStatusDisrupted;
        PlaceTestUnit(2, kSideCavalry, HexAt(kRow, 3)).status = c.friendStatus;
        EXPECT_EQ(Approach(HexAt(kRow, 5), 0), HexAt(kRow, c.chosenCol));
    }
}

TEST_F(MoveChoiceTest, PreferringFarHexes) {
    // Goal (0, 6), mover (4, 6) with 2 points: (2, 6) and (2, 5) both lie 1 from the goal; (2, 5) lies 2
    // from the mover, (2, 6) 1. Alike, the higher hex wins; preferring far, (2, 5) gains 40 to 20.
    BuildFixtureMap(16, 10);
    Mover(HexAt(4, 6), 2);
    EXPECT_EQ(Approach(HexAt(0, 6), 0), HexAt(2, 6));
    EXPECT_EQ(Approach(HexAt(0, 6), 1), HexAt(2, 5));
}

TEST_F(MoveChoiceTest, TheApproachAcrossTheValleysEdge) {
    struct Case {
        const char* what;
        RC ford;
        RC mover;
        int32_t points;
        RC goal;
        RC chosen;
    };
    const Case kCases[] = {
        {"no hex of the range leaves the valley: by way of the ford", {8, 12}, {4, 12}, 2, {4, 2}, {6, 12}},
        {"a hex of the range leaves it: toward the goal, 1500 more off the valley",
         {8, 12},
         {4, 9},
         3,
         {4, 2},
         {4, 7}},
        {"no ford on the map: it stays", kNone, {4, 12}, 2, {4, 2}, kNone},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        BuildValleyMap(c.ford);
        UnitCount = 0;
        Mover(c.mover.Hex(), c.points);
        EXPECT_EQ(Approach(c.goal.Hex(), 0), c.chosen.Hex());
    }
}

TEST_F(MoveChoiceTest, OutsideTheValleyAValleyHexIs1500Less) {
    // Valley columns 8 to 11 between open ground; the goal (4, 14) lies beyond it. (4, 9) would be 40
    // nearer the goal than (4, 7) but lies in the valley.
    BuildFixtureMap(16, 10);
    for (int32_t row = 0; row < 10; ++row) {
        for (int32_t col = 8; col < 12; ++col) Hexes[HexAt(row, col)].layers[0] = kTerrainValley;
    }
    Mover(HexAt(4, 6), 3);
    EXPECT_EQ(Approach(HexAt(4, 14), 0), HexAt(4, 7));
}

TEST_F(MoveChoiceTest, AGoalOffTheMapIsNeverWalkedTo) {
    BuildFixtureMap(16, 10);  // 160 hexes: the high ground's 1125 and 920 lie beyond it
    Mover(HexAt(4, 6), 4);
    EXPECT_EQ(Approach(kNorthHighGroundHex, 0), NoHex);
    EXPECT_EQ(Approach(kSouthHighGroundHex, 1), NoHex);
    EXPECT_EQ(Approach(NoHex, 0), NoHex);
    EXPECT_EQ(Approach(-1, 0), NoHex);
}

TEST_F(MoveChoiceTest, ThePursuitAlongACorridor) {
    struct Case {
        const char* what;
        int32_t enemyCol;
        int32_t chosenCol;  // -1 NoHex
    };
    const Case kCases[] = {
        {"two hexes off (walk 2): no pursuit", 8, -1},
        {"next to it: no pursuit", 6, -1},
        {"walk 3: pursued, next to it 4500 - 20 + 20 against 5000 - 20 + 10", 9, 7},
        {"far off: the farthest hex toward it, 5000 - 60 + 20", 12, 8},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        BuildCorridorMap(24, 5, kRow);
        UnitCount = 0;
        Mover(HexAt(kRow, 5), 3);
        Band(2, HexAt(kRow, c.enemyCol));
        EXPECT_EQ(Pursue(2), c.chosenCol < 0 ? NoHex : HexAt(kRow, c.chosenCol));
    }
}

TEST_F(MoveChoiceTest, ThePursuitAcrossTheValleysEdge) {
    struct Case {
        const char* what;
        RC ford;
        RC mover;
        RC chosen;
    };
    const Case kCases[] = {
        {"by way of the nearest ford", {8, 12}, {4, 12}, {6, 12}},
        // From a ford the goal is the ford itself; hexes off the valley gain 500, those in it lose 500:
        // (3, 7), (4, 7) and (5, 7) score 5490 alike and the lowest hex wins.
        {"off a ford toward an enemy outside the valley", {4, 8}, {4, 8}, {3, 7}},
        {"no ford on the map: no pursuit", kNone, {4, 12}, kNone},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        BuildValleyMap(c.ford);
        UnitCount = 0;
        Mover(c.mover.Hex(), 2);
        Band(2, HexAt(4, 2));
        EXPECT_EQ(Pursue(2), c.chosen.Hex());
    }
}

TEST_F(MoveChoiceTest, TheHighGroundByColumn) {
    BuildFixtureMap(24, 5);
    struct Case {
        int32_t col;
        int32_t hex;
    };
    for (const Case& c : {Case{0, 1125}, Case{18, 1125}, Case{19, 920}, Case{23, 920}}) {
        SCOPED_TRACE(c.col);
        PlaceTestUnit(1, kSideCavalry, HexAt(2, c.col));
        EXPECT_EQ(HighGroundHex(1), c.hex);
        Hexes[HexAt(2, c.col)].unit = 0;
    }
}

TEST_F(MoveChoiceTest, TurningToFaceTheNearestEnemy) {
    // A row of 60 columns: HexRange along it is the columns apart less one.
    struct Case {
        const char* what;
        int32_t symbol;    // even faces east
        int32_t enemyRow;  // -1 none
        int32_t enemyCol;
        bool turn;
    };
    const Case kCases[] = {
        {"no enemy", 20, -1, 0, false},
        {"facing east, the enemy in a lower column", 20, 1, 10, true},
        {"facing east, the enemy ahead", 20, 1, 30, false},
        {"facing west, the enemy in a higher column", 21, 1, 30, true},
        {"facing west, the enemy ahead", 21, 1, 10, false},
        {"the enemy in the same column", 20, 0, 20, false},
        {"30 hexes away", 21, 1, 51, false},
        {"29 hexes away", 21, 1, 50, true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        BuildFixtureMap(60, 3);
        UnitCount = 0;
        PlaceTestUnit(1, kSideCavalry, HexAt(1, 20)).symbol = c.symbol;
        if (c.enemyRow >= 0) Band(2, HexAt(c.enemyRow, c.enemyCol));
        EXPECT_EQ(ShouldTurnToFaceEnemy(1), c.turn);
    }
}

}  // namespace
