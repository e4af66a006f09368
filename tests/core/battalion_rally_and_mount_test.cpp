#include <string>
#include <vector>

#include "model/battle_state.h"
#include "model/random.h"
#include "rules/battalion_orders.h"
#include "rules/mounting.h"
#include "rules/replay_log.h"
#include "support/battalion_fixture.h"
#include "support/draw_count.h"

namespace {

// The cavalry's leader 3 at (4, 8), selected by a person; the war band 12 stands behind the cavalry's
// line at (6, 1), so that a unit left Ready or Disrupted turns to face it.
class RallyAllTest : public BattalionTest {
  protected:
    void SetUp() override {
        BattalionTest::SetUp();
        Leader(3, 4, 8);
        Band(12, 6, 1, 40);
        SelectedUnit = 3;
    }
    static UnitRecord& Disordered(int32_t unit, int32_t row, int32_t col, int32_t leader, int32_t status) {
        UnitRecord& u = Trooper(unit, row, col, leader);
        u.status = status;
        return u;
    }
};

TEST_F(RallyAllTest, EveryDisorderedUnitOfTheSideTriesOnceInUnitOrder) {
    Disordered(4, 4, 6, 3, kStatusDisrupted);
    Disordered(5, 2, 6, 3, kStatusDisrupted).rallyTried = 1;  // tried at the segment's start
    Disordered(6, 2, 8, 3, kStatusBroken);
    Disordered(7, 2, 10, 3, kStatusReady);
    Leader(10, 8, 12);
    Disordered(9, 8, 10, 10, kStatusRouted);  // of another battalion
    Disordered(11, 6, 10, 3, kStatusDisrupted).movePointsLeft = 0;
    Units[12].status = kStatusDisrupted;  // of the other side
    // Unit 9 (morale 70, Routed, Avg: 50) fails with 99 and, still Routed, does not turn.
    ArrangeDraws({{100, 0}, {100, 99}, {100, 0}});
    const uint64_t start = RandomState();

    RallyAllUnits();

    EXPECT_EQ(Events(), (std::vector<UnitEvent>{{4, kReplayRally},
                                                {4, kReplayFacingChange},
                                                {9, kReplayRally},
                                                {11, kReplayRally},
                                                {11, kReplayFacingChange}}));
    EXPECT_EQ(DrawsSince(start), 3);
    EXPECT_EQ(Units[4].movePointsLeft, 7);
    EXPECT_EQ(Units[11].movePointsLeft, 0);  // never below 0
    EXPECT_EQ(Units[5].movePointsLeft, 8);
    EXPECT_EQ(Units[5].status, kStatusDisrupted);
    ASSERT_FALSE(ui->CallsStartingWith("ShowStatusMessage").empty());
    EXPECT_EQ(ui->CallsStartingWith("ShowStatusMessage").front(), "ShowStatusMessage 17 0 0 0");
    EXPECT_EQ(Selections().back(), 3);

    // A second Rally All in the segment finds every unit tried.
    const int32_t logged = ReplayLogCount;
    const uint64_t again = RandomState();
    RallyAllUnits();
    EXPECT_EQ(ReplayLogCount, logged);
    EXPECT_EQ(DrawsSince(again), 0);
}

TEST_F(RallyAllTest, OnSideTwoOnlyALeaderWithACommandRalliesTheSide) {
    Disordered(4, 4, 6, 0, kStatusDisrupted);
    for (const int32_t selected : {0, 4}) {
        SCOPED_TRACE(selected);
        ui->Clear();
        SelectedUnit = selected;
        RallyAllUnits();
        EXPECT_TRUE(ui->calls.empty());
        EXPECT_EQ(Units[4].rallyTried, 0);
    }
}

TEST_F(RallyAllTest, OnSideOneTheActiveBandsRallyAsASegmentStep) {
    SideToMove = kSideWarriors;
    Disordered(4, 4, 6, 3, kStatusDisrupted);  // of the other side
    Units[12].status = kStatusRouted;
    Band(13, 8, 2, 40).status = kStatusDisrupted;
    Band(14, 8, 4, 40).status = kStatusBroken;
    UnitRecord& encamped = Band(15, 8, 6, 40);
    encamped.status = kStatusDisrupted;
    encamped.readiness = 50;

    RallyAllUnits();

    EXPECT_EQ(Events({kReplayRally}), (std::vector<UnitEvent>{{12, kReplayRally}, {13, kReplayRally}}));
    ASSERT_FALSE(watch->seen.empty());
    EXPECT_EQ(watch->seen.front().flags, (RunFlags{true, true, true}));
    EXPECT_EQ(CurrentRunFlags(), (RunFlags{false, false, true}));

    // Without an active band nothing is shown.
    Restart();
    SideToMove = kSideWarriors;
    Units[12].readiness = 75;
    Units[12].status = kStatusDisrupted;
    RallyAllUnits();
    EXPECT_TRUE(ui->CallsStartingWith("ShowStatusMessage").empty());
    EXPECT_EQ(ReplayLogCount, 0);
}

class BattalionMountTest : public RallyAllTest {};

// Leader 3 and units 4 and 6 are mounted, unit 5 dismounted; unit 6 has changed already this segment
// and unit 7 is on foot.
TEST_F(BattalionMountTest, MountOrDismountChangesEveryUnitNotSoAlreadyThatMayChange) {
    struct Case {
        int32_t mode;
        std::vector<int32_t> dismounted;  // units 3 .. 7 after the order
        std::vector<int32_t> pointsLeft;
    };
    const Case kCases[] = {
        {kDismount, {1, 1, 1, 0, 0}, {7, 7, 8, 8, 8}},
        {kMount, {0, 0, 0, 0, 0}, {8, 8, 7, 8, 8}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.mode);
        Restart();
        Trooper(4, 4, 6, 3);
        UnitRecord& onFoot = Trooper(5, 4, 4, 3);
        onFoot.dismounted = 1;
        onFoot.symbol = 30;
        Trooper(6, 4, 2, 3).mountChanged = 1;
        Trooper(7, 6, 2, 3).unitType = kTypeInfantry;

        SetBattalionMounted(3, c.mode);

        std::vector<int32_t> dismounted;
        std::vector<int32_t> pointsLeft;
        for (int32_t unit = 3; unit <= 7; ++unit) {
            dismounted.push_back(Units[unit].dismounted);
            pointsLeft.push_back(Units[unit].movePointsLeft);
        }
        EXPECT_EQ(dismounted, c.dismounted);
        EXPECT_EQ(pointsLeft, c.pointsLeft);
    }
}

}  // namespace
