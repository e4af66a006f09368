#include <string>
#include <vector>

#include "model/battle_state.h"
#include "model/fixed_numbers.h"
#include "model/hex_geometry.h"
#include "model/hexes.h"
#include "model/random.h"
#include "rules/battalion_orders.h"
#include "rules/replay_log.h"
#include "support/battalion_fixture.h"
#include "support/draw_count.h"

namespace {

std::vector<int32_t> MovedUnits(const std::vector<std::pair<int32_t, int32_t>>& moves) {
    std::vector<int32_t> units;
    for (const auto& [unit, hex] : moves) units.push_back(unit);
    return units;
}

class BattalionMovementOrdersTest : public BattalionTest {};

// The war band 7 at (4, 13) faces west. Leader 3 and unit 4 stand far from it; unit 5 stands within two
// hexes of it on the same side of the valley's edge, and does not pursue.
TEST_F(BattalionMovementOrdersTest, PursueTakesTheCommandInOrderTowardEachOnesNearestEnemy) {
    Leader(3, 4, 3);
    Trooper(4, 6, 3, 3);
    Trooper(5, 2, 12, 3);
    Band(7, 4, 13, 40);
    const int32_t before3 = UnitRange(3, 7);
    const int32_t before4 = UnitRange(4, 7);
    const uint64_t start = RandomState();

    BattalionPursue(3);

    EXPECT_EQ(MovedUnits(Moves()), (std::vector<int32_t>{3, 4}));
    EXPECT_LT(UnitRange(3, 7), before3);
    EXPECT_LT(UnitRange(4, 7), before4);
    EXPECT_EQ(Units[5].hex, HexAt(2, 12));
    EXPECT_EQ(DrawsSince(start), 0);
    // Each pursuer is selected, moved and selected again; the person's order ends on the leader.
    EXPECT_EQ(Selections(), (std::vector<int32_t>{3, 3, 3, 4, 4, 4, 3}));
}

TEST_F(BattalionMovementOrdersTest, TheWarBandsPursueAsOneAndNobodyIsSelectedAgain) {
    SideToMove = kSideWarriors;
    Band(1, 4, 13, 40);
    Band(2, 6, 14, 40);
    Trooper(5, 4, 3, 5).isLeader = 1;
    BattalionPursue(-1);
    EXPECT_EQ(MovedUnits(Moves()), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(Selections().back(), 2);
}

// On a 50 x 30 map hex 1125 is (22, 25). Leader 3 in column 10 makes for it; his battalion follows him.
TEST_F(BattalionMovementOrdersTest, RetreatTakesTheLeaderToHighGroundAndTheBattalionFollows) {
    BuildFixtureMap(50, 30);
    Leader(3, 20, 10);
    Trooper(4, 20, 8, 3);
    Trooper(5, 16, 9, 3);
    SelectedUnit = 3;
    const int32_t leaderFrom = Units[3].hex;

    BattalionRetreat(3);

    EXPECT_EQ(MovedUnits(Moves()), (std::vector<int32_t>{3, 4, 5}));
    EXPECT_LT(HexesBetween(Units[3].hex, kNorthHighGroundHex), HexesBetween(leaderFrom, kNorthHighGroundHex));
    // Each follower closes on where the leader now stands.
    EXPECT_LT(UnitRange(4, 3), HexesBetween(HexAt(20, 8), Units[3].hex));
    EXPECT_LT(UnitRange(5, 3), HexesBetween(HexAt(16, 9), Units[3].hex));
    EXPECT_EQ(Selections().back(), 3);
    EXPECT_FALSE(BattalionOrderRunning);
    EXPECT_TRUE(MoveMarksOn);
}

// On a 100 x 35 map the flight hex 3097 is (30, 97). Band 1 is on foot, band 2 mounted, band 6 on foot
// with one point left, which mounting spends; band 8 is still in its camp.
TEST_F(BattalionMovementOrdersTest, EscapeMountsEveryBandOnFootBeforeItRidesForTheFlightHex) {
    BuildFixtureMap(100, 35);
    ASSERT_EQ(HexAt(30, 97), kFleeHex);
    SideToMove = kSideWarriors;
    UnitRecord& onFoot = Band(1, 30, 86, 40);
    onFoot.symbol = 10;
    onFoot.dismounted = 1;
    Band(2, 28, 86, 40).symbol = 14;
    UnitRecord& tired = Band(6, 32, 86, 40);
    tired.symbol = 10;
    tired.dismounted = 1;
    tired.movePointsLeft = 1;
    Band(8, 26, 86, 40).readiness = 50;
    const int32_t from1 = onFoot.hex;

    BattalionRetreat(-1);

    EXPECT_EQ(MovedUnits(Moves()), (std::vector<int32_t>{1, 2}));
    EXPECT_LT(HexesBetween(Units[1].hex, kFleeHex), HexesBetween(from1, kFleeHex));
    for (const int32_t band : {1, 6}) {
        SCOPED_TRACE(band);
        EXPECT_EQ(Units[band].dismounted, 0);
        EXPECT_EQ(Units[band].symbol, 14);
    }
    EXPECT_EQ(Units[6].hex, HexAt(32, 86));
    EXPECT_EQ(Units[8].hex, HexAt(26, 86));
    // Band 1 mounts and then moves as a rider (sound 12, not 20 on foot).
    EXPECT_EQ(ui->CallsStartingWith("PlaySoundEffect"),
              (std::vector<std::string>{"PlaySoundEffect 32 1", "PlaySoundEffect 12 1", "PlaySoundEffect 12 1",
                                        "PlaySoundEffect 32 1"}));
}

// Unit 4 stands east of the leader, next to him by the stepping walk; units 5 and 6 close on him.
TEST_F(BattalionMovementOrdersTest, ToLeaderLeavesTheUnitsBesideTheLeaderWhereTheyAre) {
    Leader(3, 4, 8);
    Trooper(4, 4, 9, 3);
    Trooper(5, 4, 2, 3);
    Trooper(6, 8, 8, 3);
    SelectedUnit = 3;
    const int32_t before5 = UnitRange(5, 3);
    const int32_t before6 = UnitRange(6, 3);

    BattalionRegroup();

    EXPECT_EQ(MovedUnits(Moves()), (std::vector<int32_t>{5, 6}));
    EXPECT_EQ(Units[4].hex, HexAt(4, 9));
    EXPECT_LT(UnitRange(5, 3), before5);
    EXPECT_LT(UnitRange(6, 3), before6);
    EXPECT_EQ(Selections().back(), 3);
}

// The war bands close on their nearest leader; the leader band finds itself and steps off its own hex
// to a neighbour, which scores more than staying on the goal.
TEST_F(BattalionMovementOrdersTest, ToLeaderTakesEveryWarBandToItsNearestLeader) {
    SideToMove = kSideWarriors;
    Band(1, 4, 10, 40).isLeader = 1;
    Band(5, 4, 2, 40);
    Band(6, 8, 3, 40);
    Band(8, 2, 2, 40).readiness = 75;  // in camp
    const int32_t leaderFrom = Units[1].hex;

    BattalionRegroup();

    EXPECT_EQ(MovedUnits(Moves()), (std::vector<int32_t>{1, 5, 6}));
    EXPECT_NE(NeighbourDirection(leaderFrom, Units[1].hex), 0);
    EXPECT_LT(UnitRange(5, 1), HexesBetween(HexAt(4, 2), leaderFrom));
    EXPECT_EQ(Units[8].hex, HexAt(2, 2));
}

}  // namespace
