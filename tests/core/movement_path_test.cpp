#include "rules/movement_path.h"

#include <vector>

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

// Each step back takes the first neighbour in direction order (north-west, north-east, east,
// south-east, south-west, west) that is cheaper with the same start direction, or is the mover's hex.
TEST_F(MovementPathTest, StepsBackTakeTheFirstNeighbourInDirectionOrder) {
    // From (2, 10), an even row: north-east is (1, 10), east (2, 11).
    const int32_t dest = HexAt(kRow, 10);
    const int32_t northEast = HexAt(kRow - 1, 10);
    const int32_t east = HexAt(kRow, 11);
    const int32_t beyond = HexAt(kRow - 1, 11);  // next to both
    struct Case {
        const char* what;
        int32_t mover;
        std::vector<int32_t> cheaper;  // hexes of start direction 3 at cost 4
        std::vector<int32_t> path;
    };
    const Case kCases[] = {
        {"two cheaper hexes: north-east before east", beyond, {northEast, east}, {dest, northEast, beyond}},
        {"the mover's hex north-east before a cheaper hex east", northEast, {east}, {dest, northEast}},
        {"a cheaper hex north-east before the mover's hex east", east, {northEast}, {dest, northEast, east}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        ClearMoveRange();
        Hexes[dest].moveMark = 3;
        Hexes[dest].pathCost = 5;
        for (const int32_t hex : c.cheaper) {
            Hexes[hex].moveMark = 3;
            Hexes[hex].pathCost = 4;
        }
        MovePathList path;
        ASSERT_EQ(BuildMovePath(1, c.mover, dest, path), static_cast<int32_t>(c.path.size()));
        for (size_t i = 0; i < c.path.size(); ++i) EXPECT_EQ(path.entries[i].hex, c.path[i]) << "entry " << i;
    }
}

}  // namespace
