/*
 * Orders one cavalry unit along a one-row corridor and checks the unit record, the hexes, the
 * replay log and the recorded screen calls that result. A test places the mover, adds what else
 * stands in the corridor and only then calls Ready, because the range computed there decides which
 * hexes an order may reach and what it costs. MoveUnitToHex is held to that range, to facing and
 * to the longest path that can be walked, while PlaceUnitOnHex works without a range, a price or a
 * log entry.
 */
#include "rules/movement.h"

#include <string>
#include <vector>

#include "model/battle_state.h"
#include "model/hexes.h"
#include "rules/movement_range.h"
#include "rules/replay_log.h"
#include "support/fixture_map.h"

namespace {

// Leaves room for fourteen steps east of column 2, one more than a path can hold.
constexpr int32_t kWidth = 24;
constexpr int32_t kHeight = 5;
constexpr int32_t kRow = 2;

// A corridor: row 2 open between cliffs. The mover is unit 1 of the cavalry, selected, its range
// computed by each test once the corridor is furnished.
class MoveOrderTest : public BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        BuildCorridorMap(kWidth, kHeight, kRow);
        BattleRunning = true;
        SideToMove = kSideCavalry;
        GarryOwenShown() = 1;
        ClearReplayLog();
    }

    // Does not empty a hex the unit stood on before, so a test that places the mover a second time
    // clears that hex itself.
    static UnitRecord& Mover(int32_t col, int32_t symbol) {
        UnitRecord& u = PlaceTestUnit(1, kSideCavalry, HexAt(kRow, col));
        u.symbol = symbol;
        u.movePointsLeft = 20;
        u.turnStartHex = u.hex;
        return u;
    }
    // Must come after the last change to units or hexes, since the marks are not refreshed until
    // the next range. Emptying the ui list last leaves only the calls made by the order under
    // test.
    void Ready() {
        SelectedUnit = 1;
        ComputeMoveRange(1);
        ui->Clear();
    }
    // The log counts from 1, so entry ReplayLogCount is the newest.
    static std::vector<int32_t> EventKinds() {
        std::vector<int32_t> kinds;
        for (int32_t i = 1; i <= ReplayLogCount; ++i) kinds.push_back(ReplayLog[i].kind);
        return kinds;
    }
    static std::string Redraw(int32_t col) { return "RedrawHex " + std::to_string(HexAt(kRow, col)); }
};

TEST_F(MoveOrderTest, TheMoverWalksItsPathPassingAFriendAndPaysForIt) {
    UnitRecord& u = Mover(2, 20);
    u.shown = 1;
    PlaceTestUnit(2, kSideCavalry, HexAt(kRow, 4));
    PlaceTestUnit(3, kSideWarriors, HexAt(kRow, 10));  // in sight once the mover arrives
    Ready();
    const int32_t to = HexAt(kRow, 6);
    // Columns 3, 5 and 6 cost 1 each and the friend's hex at column 4 costs 2, which makes 5; the
    // same 5 is later taken from the 20 points.
    ASSERT_EQ(Hexes[to].pathCost, 5);

    MoveUnitToHex(1, to);

    EXPECT_EQ(u.hex, to);
    EXPECT_EQ(Hexes[to].unit, 1);
    EXPECT_EQ(Hexes[HexAt(kRow, 4)].unit, 2);  // the friend is back on its hex
    EXPECT_EQ(Hexes[HexAt(kRow, 2)].unit, 0);
    EXPECT_EQ(u.movePointsLeft, 15);
    EXPECT_EQ(u.moved, 1);
    EXPECT_EQ(SelectedUnit, 1);
    EXPECT_EQ(HighlightHex, to);
    EXPECT_EQ(Units[3].detected, 1);
    EXPECT_EQ(Hexes[HexAt(kRow, 7)].zoc[kSideCavalry], 1);  // the zones follow the mover
    EXPECT_EQ(Hexes[HexAt(kRow, 3)].zoc[kSideCavalry], 0);
    EXPECT_NE(Hexes[HexAt(kRow, 7)].moveMark, 0);           // and so does its new range
    ASSERT_EQ(ReplayLogCount, 1);
    EXPECT_EQ(ReplayLog[1].kind, kReplayMove);
    EXPECT_EQ(ReplayLog[1].unit, 1);
    EXPECT_EQ(ReplayLog[1].p1, to);
    EXPECT_TRUE(ui->Called("PlaySoundEffect 12 1"));

    // Each of the four steps redraws the hex left, then the hex entered, and shows the map once,
    // so a step can be seen before the next begins.
    const std::vector<std::string> walk = {
        Redraw(2), Redraw(3), "BlitMapView", Redraw(3), Redraw(4), "BlitMapView",
        Redraw(4), Redraw(5), "BlitMapView", Redraw(5), Redraw(6), "BlitMapView",
    };
    // The ui also records other calls, such as the sound, so only the drawing calls are kept, in
    // their order.
    std::vector<std::string> drawn;
    for (const std::string& call : ui->calls) {
        if (call.rfind("RedrawHex", 0) == 0 || call == "BlitMapView") drawn.push_back(call);
    }
    EXPECT_EQ(drawn, walk);
}

TEST_F(MoveOrderTest, AMoveOfMoreThanTwoColumnsTurnsTheUnitTowardItFirst) {
    struct Case {
        const char* what;
        int32_t symbol;
        int32_t toCol;
        std::vector<int32_t> kinds;
    };
    // The turn depends on column distance and facing together: from column 10 facing west, column
    // 13 is three away and turns the unit, column 12 is two away and does not.
    const Case kCases[] = {
        {"facing west, three columns east", 21, 13, {kReplayFacingChange, kReplayMove}},
        {"facing west, two columns east", 21, 12, {kReplayMove}},
        {"facing east, three columns east", 20, 13, {kReplayMove}},
        {"facing east, three columns west", 20, 7, {kReplayFacingChange, kReplayMove}},
        {"facing west, four columns west", 21, 6, {kReplayMove}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        ClearReplayLog();
        // The previous case left unit 1 named on its destination, which would otherwise block or
        // raise the price of this case's corridor.
        for (int32_t col = 0; col < kWidth; ++col) Hexes[HexAt(kRow, col)].unit = 0;
        Mover(10, c.symbol);
        Ready();
        MoveUnitToHex(1, HexAt(kRow, c.toCol));
        EXPECT_EQ(EventKinds(), c.kinds);
        EXPECT_EQ(ReplayLog[ReplayLogCount].p1, HexAt(kRow, c.toCol));
        const bool turned = c.kinds.size() == 2;
        // The two facings differ in the lowest bit, so 20 and 21 turn into each other.
        EXPECT_EQ(Units[1].symbol, turned ? (c.symbol ^ 1) : c.symbol);
        EXPECT_EQ(Units[1].hex, HexAt(kRow, c.toCol));
    }
}

// BuildMovePath gives no path for fourteen steps, so the unit appears at its goal with no hex
// redrawn on the way, yet still pays 14 of its 20 points.
TEST_F(MoveOrderTest, FourteenStepsArePlacedDirectlyAtTheSamePrice) {
    UnitRecord& u = Mover(2, 20);
    Ready();
    const int32_t to = HexAt(kRow, 16);
    MoveUnitToHex(1, to);
    EXPECT_EQ(u.hex, to);
    EXPECT_EQ(Hexes[to].unit, 1);
    EXPECT_EQ(Hexes[HexAt(kRow, 2)].unit, 0);
    EXPECT_EQ(u.movePointsLeft, 6);
    EXPECT_TRUE(ui->CallsStartingWith("RedrawHex").empty());
    EXPECT_EQ(EventKinds(), std::vector<int32_t>{kReplayMove});

    // Thirteen steps are walked.
    Mover(2, 20);
    // Column 16 still names unit 1 from the first move and has to be emptied before the new range
    // is computed.
    Hexes[to].unit = 0;
    Ready();
    MoveUnitToHex(1, HexAt(kRow, 15));
    EXPECT_EQ(ui->CallsStartingWith("BlitMapView").size(), 13u);
}

TEST_F(MoveOrderTest, OrdersToOccupiedUnmarkedOrFromOffTheMapChangeNothing) {
    UnitRecord& u = Mover(2, 20);
    // Four points reach the friend's hex at a cost of 3, so that order fails because the hex is
    // occupied, not because it is unmarked.
    u.movePointsLeft = 4;
    PlaceTestUnit(2, kSideCavalry, HexAt(kRow, 4));
    Ready();
    MoveUnitToHex(1, HexAt(kRow, 4));   // a friend stands there
    MoveUnitToHex(1, HexAt(kRow, 12));  // out of range
    MoveUnitToHex(1, NoHex);
    EXPECT_EQ(u.hex, HexAt(kRow, 2));
    EXPECT_EQ(u.movePointsLeft, 4);
    EXPECT_EQ(Hexes[HexAt(kRow, 4)].unit, 2);

    // Takes the unit off the map by hand while column 3 keeps its mark, so only the missing
    // position can stop this order.
    Hexes[u.hex].unit = 0;
    u.status = kStatusDestroyed;
    u.hex = 0;
    MoveUnitToHex(1, HexAt(kRow, 3));
    EXPECT_EQ(u.hex, 0);
    EXPECT_EQ(Hexes[HexAt(kRow, 3)].unit, 0);
    EXPECT_EQ(ReplayLogCount, 0);
    EXPECT_TRUE(ui->calls.empty());
}

TEST_F(MoveOrderTest, PlacementMovesWithoutCostOrLog) {
    UnitRecord& u = Mover(2, 20);
    PlaceTestUnit(2, kSideCavalry, HexAt(kRow, 9));
    ui->Clear();
    PlaceUnitOnHex(1, HexAt(kRow, 5));
    EXPECT_EQ(u.hex, HexAt(kRow, 5));
    EXPECT_EQ(Hexes[HexAt(kRow, 5)].unit, 1);
    EXPECT_EQ(Hexes[HexAt(kRow, 2)].unit, 0);
    EXPECT_EQ(u.movePointsLeft, 20);
    EXPECT_EQ(u.moved, 0);
    EXPECT_EQ(ReplayLogCount, 0);
    // The whole list is compared, so a sound or a second map update would fail here too.
    EXPECT_EQ(ui->calls, (std::vector<std::string>{Redraw(2), Redraw(5), "BlitMapView"}));

    PlaceUnitOnHex(1, HexAt(kRow, 9));  // occupied: refused
    EXPECT_EQ(u.hex, HexAt(kRow, 5));
    EXPECT_EQ(Hexes[HexAt(kRow, 9)].unit, 2);
}

}  // namespace
