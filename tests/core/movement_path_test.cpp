#include "rules/movement_path.h"

#include "model/hexes.h"
#include "rules/movement_range.h"
#include "support/fixture_map.h"

namespace {

constexpr int32_t kWidth = 24;
constexpr int32_t kHeight = 5;
constexpr int32_t kRow = 2;

// A corridor: row 2 open between cliffs, so the only way east is along the row.
class MovementPathTest : public BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        BuildCorridorMap(kWidth, kHeight, kRow);
        UnitRecord& u = PlaceTestUnit(1, kSideCavalry, HexAt(kRow, 2));
        u.movePointsLeft = 20;
        ComputeMoveRange(1);
    }
};

TEST_F(MovementPathTest, ThirteenStepsFitAndFourteenDoNot) {
    struct Case {
        int32_t steps;
        int32_t result;
    };
    const Case kCases[] = {{1, 2}, {2, 3}, {13, 14}, {14, -1}, {18, -1}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.steps);
        const int32_t to = HexAt(kRow, 2 + c.steps);
        MovePathList path;
        path.count = 99;
        EXPECT_EQ(BuildMovePath(1, HexAt(kRow, 2), to, path), c.result);
        if (c.result < 0) {
            EXPECT_EQ(path.count, 0);
            continue;
        }
        ASSERT_EQ(path.count, c.result);
        EXPECT_EQ(path.entries[0].hex, to);
        EXPECT_EQ(path.entries[0].pathCost, c.steps);
        for (int32_t i = 1; i + 1 < path.count; ++i) {
            EXPECT_EQ(path.entries[i].hex, to - i);
            EXPECT_EQ(path.entries[i].pathCost, c.steps - i);
        }
        EXPECT_EQ(path.entries[path.count - 1].hex, HexAt(kRow, 2));  // the mover's own hex last
    }
}

TEST_F(MovementPathTest, AttackMarksWalkLikeTheirDirection) {
    Hexes[HexAt(kRow, 6)].moveMark += kAttackMark;
    MovePathList path;
    EXPECT_EQ(BuildMovePath(1, HexAt(kRow, 2), HexAt(kRow, 7), path), 6);
}

TEST_F(MovementPathTest, MarksThatLeadNowhereGiveNoPath) {
    ClearMoveRange();
    Hexes[HexAt(kRow, 9)].moveMark = 3;
    Hexes[HexAt(kRow, 9)].pathCost = 7;
    Hexes[HexAt(kRow, 8)].moveMark = 5;  // cheaper, but of another start direction
    Hexes[HexAt(kRow, 8)].pathCost = 6;
    MovePathList path;
    EXPECT_EQ(BuildMovePath(1, HexAt(kRow, 2), HexAt(kRow, 9), path), -2);
    EXPECT_EQ(path.count, 0);
    EXPECT_EQ(BuildMovePath(1, HexAt(kRow, 2), HexAt(kRow, 3), path), 2);  // next to the mover
}

}  // namespace
