#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "model/battle_state.h"
#include "model/hexes.h"
#include "model/random.h"
#include "model/weapons.h"
#include "rules/battalion_orders.h"
#include "rules/replay_log.h"
#include "support/battalion_fixture.h"
#include "support/draw_recorder.h"

namespace {

struct FireEvent {
    int32_t unit;
    int32_t kind;
    int32_t target;  // p2 of a fire, 0 for a turn
    bool operator==(const FireEvent&) const = default;
};

void PrintTo(const FireEvent& e, std::ostream* os) {
    *os << "{" << e.unit << " " << e.kind << " " << e.target << "}";
}

std::vector<FireEvent> FiresAndTurns() {
    std::vector<FireEvent> events;
    for (int32_t i = 1; i <= ReplayLogCount; ++i) {
        const ReplayLogEntry& e = ReplayLog[i];
        if (e.kind == kReplayFire) events.push_back({e.unit, e.kind, e.p2});
        if (e.kind == kReplayFacingChange) events.push_back({e.unit, e.kind, 0});
    }
    return events;
}

// Leader 3 at (4, 6) and unit 4 at (8, 6) face east with carbines (range 5, half range 2); unit 5 has no
// missile weapon. The war band 7 stands ahead of the leader at (4, 8); the war band 8 behind unit 4 at
// (8, 4). Every other target is beyond half range, which a person's standing order keeps to.
class BattalionFireTest : public BattalionTest {
  protected:
    void SetUp() override {
        BattalionTest::SetUp();
        Leader(3, 4, 6);
        Trooper(4, 8, 6, 3);
        Trooper(5, 6, 6, 3).missileWeapon = kMissileNone;
        SelectedUnit = 3;
    }
    void PlaceTargets() {
        Band(7, 4, 8, 40);
        Band(8, 8, 4, 40).symbol = 14;
    }
};

TEST_F(BattalionFireTest, EachMissileUnitFiresAtItsChoiceAndTurnsBackAfterFiringBehind) {
    PlaceTargets();
    BattalionFire();

    EXPECT_EQ(FiresAndTurns(), (std::vector<FireEvent>{{3, kReplayFire, 7},
                                                       {4, kReplayFacingChange, 0},
                                                       {4, kReplayFire, 8},
                                                       {4, kReplayFacingChange, 0}}));
    EXPECT_EQ(Units[4].symbol, 20);
    // Selected before and after the turn, not again by the fire; the order ends on the leader.
    EXPECT_EQ(Selections(), (std::vector<int32_t>{3, 3, 4, 4, 3}));
    ASSERT_FALSE(ui->calls.empty());
    EXPECT_EQ(ui->calls.front(), "PlaySoundEffect 6 2");
    EXPECT_TRUE(ui->CallsStartingWith("ShowStatusMessage 33").empty());
}

TEST_F(BattalionFireTest, NoTargetsFoundOnlyForAPersonAndOnlyWhenNobodyFired) {
    struct Case {
        const char* what;
        int32_t computer;
        int32_t selected;
        std::vector<std::string> shown;  // sound 6 and the status messages, in order
        std::vector<int32_t> selections;
    };
    const Case kCases[] = {
        {"a person", 0, 3, {"PlaySoundEffect 6 2", "ShowStatusMessage 33 0 0 13"}, {3}},
        {"the computer", 1, 3, {}, {}},
        // Nobody to give the order to: it ends at once, with the message but no selection.
        {"no leader selected", 0, 0, {"PlaySoundEffect 6 2", "ShowStatusMessage 33 0 0 13"}, {}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        Restart();
        ComputerMoving = c.computer;
        SelectedUnit = c.selected;
        BattalionFire();
        std::vector<std::string> shown;
        for (const std::string& call : ui->calls) {
            if (call == "PlaySoundEffect 6 2" || call.rfind("ShowStatusMessage", 0) == 0)
                shown.push_back(call);
        }
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(Selections(), c.selections);
        EXPECT_EQ(ReplayLogCount, 0);
    }
}

// The war bands, facing west: band 1 at (4, 10) and band 6 far off at (8, 14) are active, band 2 at
// (8, 9) is still in its camp. Each band has one trooper within its bow's range of 2: band 1 the trooper 5
// at (4, 8), band 2 the trooper 4 at (8, 7); the leader stands far off.
class WarBandFireTest : public BattalionFireTest {
  protected:
    void SetUp() override {
        BattalionFireTest::SetUp();
        SideToMove = kSideWarriors;
        StandingOrdersBySide[kSideWarriors].fireOnlyWithinEffectiveRange = 0;
        PlaceUnitAt(3, HexAt(1, 1));
        PlaceUnitAt(4, HexAt(8, 7));
        PlaceUnitAt(5, HexAt(4, 8));
        Units[5].missileWeapon = kMissileCarbine;
        Band(1, 4, 10, 40);
        Band(2, 8, 9, 40).readiness = 50;
        Band(6, 8, 14, 40);
        SelectedUnit = 0;
    }
};

TEST_F(WarBandFireTest, TheActiveBandsFireAndThenTheEncampedOnes) {
    BattalionFire();
    EXPECT_EQ(FiresAndTurns(), (std::vector<FireEvent>{{1, kReplayFire, 5}, {2, kReplayFire, 4}}));
    // The band without a target is passed over silently; a band in camp is never selected; nobody is
    // selected again at the end.
    EXPECT_EQ(Selections(), (std::vector<int32_t>{1, 1}));
    EXPECT_TRUE(ui->CallsStartingWith("ShowStatusMessage 33").empty());
}

// The computer's band may dismount to fire at a dismounted trooper: one draw from 1 to 99 after the
// choice of target (an aggressive computer draws no style; the bow draws no misfire; the choice draws
// one term), above 50 it dismounts, unless the trooper stands in the valley.
TEST_F(WarBandFireTest, TheComputersBandMayDismountToFireAtADismountedTrooper) {
    struct Case {
        const char* what;
        int32_t computer;
        bool targetDismounted;
        bool valley;
        int32_t roll;  // the draw below 99
        bool drawn;
        bool dismounts;
    };
    const Case kCases[] = {
        {"a roll of 51 dismounts", 1, true, false, 50, true, true},
        {"a roll of 50 does not", 1, true, false, 49, true, false},
        {"never in the valley", 1, true, true, 98, true, false},
        {"a mounted target draws nothing", 1, false, false, 98, false, false},
        {"a person's band draws nothing", 0, true, false, 98, false, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        Restart();
        ComputerMoving = c.computer;
        AIStyle = kStyleAggressive;
        Units[6].hex = 0;  // leave one firer
        Hexes[HexAt(8, 14)].unit = 0;
        Units[6].status = kStatusDestroyed;
        Units[2].status = kStatusDestroyed;
        Hexes[HexAt(8, 9)].unit = 0;
        if (c.targetDismounted) {
            Units[5].dismounted = 1;
            Units[5].symbol = 30;
        }
        // The band on the valley's ground as well, so that it sees the trooper there.
        if (c.valley) {
            for (const int32_t col : {8, 9, 10}) Hexes[HexAt(4, col)].layers[0] = kTerrainValley;
        }
        ArrangeDraws({{5, -1}, {99, c.roll}});
        DrawRecorder draws;

        BattalionFire();

        const std::vector<int32_t> belows = draws.Belows();
        EXPECT_EQ(std::count(belows.begin(), belows.end(), 99), c.drawn ? 1 : 0);
        EXPECT_EQ(Units[1].dismounted, c.dismounts ? 1 : 0);
        EXPECT_EQ(FiresAndTurns(), (std::vector<FireEvent>{{1, kReplayFire, 5}}));
    }
}

// The computer plays the cavalry, Balanced. The whole record of the order and every draw, in order:
// any change of what is drawn, how often or when fails here.
TEST_F(BattalionFireTest, TheComputersFireDrawsAndLogsInTheRulesOrder) {
    PlaceTargets();
    ComputerMoving = 1;
    AIStyle = kStyleBalanced;
    SetRandomState(20240625);
    DrawRecorder draws;

    BattalionFire();

    std::vector<std::vector<int32_t>> log;
    for (int32_t i = 1; i <= ReplayLogCount; ++i) {
        const ReplayLogEntry& e = ReplayLog[i];
        log.push_back({e.unit, e.kind, e.p1, e.p2, e.p3, e.p4, e.result});
    }
    EXPECT_EQ(log, (std::vector<std::vector<int32_t>>{
                       {3, kReplayFire, HexAt(4, 8), 7, 8, 0, 0},
                       {4, kReplayFacingChange, 0, 0, 0, 0, 0},
                       {4, kReplayFire, HexAt(8, 4), 8, 8, 0, 0},
                       {4, kReplayFacingChange, 0, 0, 0, 0, 0},
                   }));
    // clang-format off
    EXPECT_EQ(draws.draws, (std::vector<RecordedDraw>{
        // Leader 3: the style (Cautious: half range), then for band 7, the only unit it may fire at in
        // either facing, the projection's misfire roll and the score's term.
        {100, 0}, {100, 25}, {5, 4},
        // The shot: the die, the varied loss, the misfire roll, the two flashes of the fire line, and the
        // way back of the band hit (drawn though a Ready unit stays put) among its three free hexes.
        {10, 4}, {2, 1}, {100, 53}, {100, 93}, {300, 252}, {300, 170}, {3, 1},
        // Unit 4: the style (Aggressive: any range), then band 8 behind it, the only unit it may fire at;
        // its shot as the leader's, between its two turns.
        {100, 77}, {100, 75}, {5, 2},
        {10, 6}, {2, 0}, {100, 99}, {100, 73}, {300, 26}, {300, 54}, {2, 1},
    }));
    // clang-format on
}

}  // namespace
