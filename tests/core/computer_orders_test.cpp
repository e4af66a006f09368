// The computer's single orders to a battalion and the battalion's losses as its script counts them.

#include "ai/computer_orders.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "model/battle_state.h"
#include "model/weapons.h"
#include "support/computer_fixture.h"

namespace {

class ComputerOrdersTest : public ComputerTest {};

// Ready and Disrupted units count with their leader, whatever the leader's own state; routed, broken
// and fallen units of the battalion and other leaders' units do not.
TEST_F(ComputerOrdersTest, LossesCountOnlyTheUnitsInCommand) {
    PlaceTrooper(1, HexAt(4, 4), 3, 1).menLost = 1;
    PlaceTrooper(2, HexAt(4, 3), 3, 1).menLost = 2;
    UnitRecord& disrupted = PlaceTrooper(3, HexAt(5, 3), 3, 1);
    disrupted.status = kStatusDisrupted;
    disrupted.menLost = 4;
    UnitRecord& routed = PlaceTrooper(4, HexAt(5, 4), 3, 1);
    routed.status = kStatusRouted;
    routed.menLost = 8;
    UnitRecord& broken = PlaceTrooper(5, HexAt(3, 4), 3, 1);
    broken.status = kStatusBroken;
    broken.menLost = 16;
    PlaceTrooper(6, HexAt(3, 3), 3, 1).menLost = 32;
    TakeOffMap(6);
    PlaceTrooper(7, HexAt(6, 4), 3, 8).menLost = 64;
    PlaceTrooper(8, HexAt(6, 5), 3, 8);

    EXPECT_EQ(SumBattalionLosses(1), 7);
    EXPECT_EQ(SumBattalionLosses(8), 64);
    // A unit that leads nobody has no battalion.
    EXPECT_EQ(SumBattalionLosses(2), 0);

    Units[1].status = kStatusRouted;
    EXPECT_EQ(SumBattalionLosses(1), 7);
}

// Each round is one step forward and a volley; without rounds the leader is only selected.
TEST_F(ComputerOrdersTest, AdvanceAndFireStepsOnceARound) {
    for (const int32_t rounds : {-1, 0, 1, 2}) {
        SCOPED_TRACE(rounds);
        Restart();
        PlaceTrooper(1, HexAt(4, 4), 3, 1);
        PlaceTrooper(2, HexAt(4, 3), 3, 1);
        PlaceWarBand(9, HexAt(4, 20), kMissileNone);
        ui->Clear();

        AIBattalionAdvanceFire(1, rounds);

        EXPECT_EQ(ColumnOf(1), 4 + std::max(rounds, 0));
        EXPECT_EQ(ColumnOf(2), 3 + std::max(rounds, 0));
        ASSERT_FALSE(ui->calls.empty());
        EXPECT_EQ(ui->CallsStartingWith("ShowSelection").front(), "ShowSelection 1 1");
        if (rounds < 1) {
            EXPECT_EQ(ui->CallsStartingWith("ShowSelection").size(), 1u);
        }
    }
}

}  // namespace
