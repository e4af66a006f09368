#include <utility>
#include <vector>

#include "model/battle_state.h"
#include "model/hexes.h"
#include "model/random.h"
#include "rules/battalion_orders.h"
#include "rules/losses.h"
#include "rules/movement.h"
#include "rules/replay_log.h"
#include "support/battalion_fixture.h"
#include "support/draw_count.h"

namespace {

using Moved = std::vector<std::pair<int32_t, int32_t>>;

// Leader 3 at (4, 6) with units 4 and 5; a person gives the order unless a test says otherwise.
class BattalionAdvanceTest : public BattalionTest {};

TEST_F(BattalionAdvanceTest, TheFrontColumnStepsFirstAndEveryUnitTurnsToTheLeadersFacing) {
    struct Case {
        const char* what;
        int32_t leaderSymbol;
        int32_t col4;  // unit 4, in row 6
        int32_t col5;  // unit 5, in row 4, facing against the leader
        Moved moved;   // in order
    };
    // Column order, not command order: 5 stands nearer the front than 4.
    const Case kCases[] = {
        {"east", 20, 2, 5, {{3, HexAt(4, 7)}, {5, HexAt(4, 6)}, {4, HexAt(6, 3)}}},
        {"west: the westmost column first",
         21,
         10,
         7,
         {{3, HexAt(4, 5)}, {5, HexAt(4, 6)}, {4, HexAt(6, 9)}}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        Restart();
        Leader(3, 4, 6).symbol = c.leaderSymbol;
        Trooper(4, 6, c.col4, 3).symbol = c.leaderSymbol;
        Trooper(5, 4, c.col5, 3).symbol = c.leaderSymbol ^ 1;
        const uint64_t start = RandomState();

        BattalionAdvance(4);  // a trooper's order is his leader's

        EXPECT_EQ(Moves(), c.moved);
        // Unit 5 turns (logged) before it steps; nobody else turns.
        EXPECT_EQ(Events({kReplayFacingChange}), (std::vector<UnitEvent>{{5, kReplayFacingChange}}));
        EXPECT_EQ(Units[5].symbol, c.leaderSymbol);
        EXPECT_EQ(DrawsSince(start), 0);
        // The person's order ends with the leader selected again.
        ASSERT_FALSE(Selections().empty());
        EXPECT_EQ(Selections().back(), 3);
        EXPECT_EQ(SelectedUnit, 3);
    }
}

TEST_F(BattalionAdvanceTest, ABlockedUnitStaysAndTheComputerStopsThere) {
    struct Case {
        const char* what;
        int32_t computer;
        int32_t leaderRow;
        int32_t leaderCol;
        bool blocker;  // a unit of another battalion ahead of the leader
        Moved moved;
    };
    const Case kCases[] = {
        // Unit 4 behind the leader finds him still in its way; unit 5 steps.
        {"a person's order moves every unit that can step", 0, 4, 6, true, {{5, HexAt(6, 3)}}},
        {"the computer's order ends at the first blocked unit", 1, 4, 6, true, {}},
        // East of the last column lies a border hex of the next row, never entered.
        {"the map's edge blocks", 0, 4, 15, false, {{5, HexAt(6, 3)}}},
        {"past the last hex there is no neighbour", 0, 9, 15, false, {{5, HexAt(6, 3)}}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        Restart();
        ComputerMoving = c.computer;
        Leader(3, c.leaderRow, c.leaderCol);
        Trooper(4, c.leaderRow, c.leaderCol - 1, 3);
        Trooper(5, 6, 2, 3);
        if (c.blocker) Trooper(6, 4, 7, 6).isLeader = 1;

        BattalionAdvance(3);

        EXPECT_EQ(Moves(), c.moved);
        EXPECT_EQ(Units[3].hex, HexAt(c.leaderRow, c.leaderCol));
    }
}

TEST_F(BattalionAdvanceTest, NoBattalionNoAdvance) {
    Trooper(4, 4, 4, 0);  // out of command
    Trooper(5, 6, 4, 4);  // answers to a unit that is no leader
    Units[4].isLeader = 0;
    for (const int32_t unit : {0, 4, 5}) {
        SCOPED_TRACE(unit);
        ui->Clear();
        BattalionAdvance(unit);
        EXPECT_TRUE(ui->calls.empty());
        EXPECT_EQ(ReplayLogCount, 0);
    }
}

// A unit destroyed while the battalion advances is taken off to hex 0, column 0, which an east-facing
// advance reaches last: it is not taken there, and the computer's advance does not stop at it.
TEST_F(BattalionAdvanceTest, AUnitDestroyedMeanwhileIsNotTaken) {
    ComputerMoving = 1;
    Leader(3, 4, 6);
    Trooper(4, 4, 3, 3);
    Trooper(5, 6, 0, 3);
    watch->AtFirstSelectionOf(3, [] { RemoveUnitFromMap(4, kRemovedDestroyed); });

    BattalionAdvance(3);

    EXPECT_EQ(Moves(), (Moved{{3, HexAt(4, 7)}, {5, HexAt(6, 1)}}));
    for (const int32_t unit : Selections()) EXPECT_NE(unit, 4);
}

// A unit pushed back after its step (as a retreat would) into a column still to come is not stepped
// again: a unit is taken once, from where it stood when the order began.
TEST_F(BattalionAdvanceTest, AUnitMovedMeanwhileIsNotTakenAgain) {
    Leader(3, 4, 6);
    Trooper(4, 4, 4, 3);
    watch->AtFirstSelectionOf(4, [] { PlaceUnitOnHex(3, HexAt(4, 2)); });

    BattalionAdvance(3);

    EXPECT_EQ(Moves(), (Moved{{3, HexAt(4, 7)}, {4, HexAt(4, 5)}}));
    EXPECT_EQ(Units[3].hex, HexAt(4, 2));
}

}  // namespace
