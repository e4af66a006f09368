// The computer's segment: the war bands' orders, the cavalry's leaders in unit order by their
// battalion's state, the side panel and ComputerMoving, and the draws it makes.

#include "ai/computer_segment.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "ai/auto_face.h"
#include "ai/battalion_modes.h"
#include "model/battle_state.h"
#include "model/fixed_numbers.h"
#include "model/random.h"
#include "model/unit_queries.h"
#include "model/weapons.h"
#include "rules/battalion_orders.h"
#include "rules/replay_log.h"
#include "support/computer_fixture.h"

namespace {

using Event = std::tuple<int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t>;

// What a segment left: the draws, the replay log and where every unit stands, facing which way.
struct Outcome {
    DrawRecord draws;
    std::vector<Event> events;
    std::vector<std::tuple<int32_t, int32_t, int32_t, int32_t>> units;  // hex, symbol, status, menLost
};

constexpr uint64_t kSeed = 4711;

class ComputerSegmentTest : public ComputerTest {
  protected:
    // Plays `play` on the battle `arrange` builds, from a fixed seed.
    Outcome Play(const std::function<void()>& arrange, const std::function<void()>& play) {
        Restart();
        arrange();
        ClearReplayLog();
        SetRandomState(kSeed);
        Outcome outcome;
        outcome.draws = RecordDraws(play);
        for (int32_t i = 1; i <= ReplayLogCount; ++i) {
            const ReplayLogEntry& e = ReplayLog[i];
            outcome.events.emplace_back(e.unit, e.kind, e.p1, e.p2, e.p3, e.p4, e.result);
        }
        for (int32_t u = 1; u <= UnitCount; ++u) {
            outcome.units.emplace_back(Units[u].hex, Units[u].symbol, Units[u].status, Units[u].menLost);
        }
        return outcome;
    }

    // The segment against the orders the rules give for it, called one by one on the same battle.
    void ExpectSegmentPlays(const std::function<void()>& arrange, const std::function<void()>& orders) {
        const Outcome segment = Play(arrange, [] { RunComputerSegment(); });
        const Outcome expected = Play(arrange, orders);
        EXPECT_EQ(segment.draws, expected.draws);
        EXPECT_EQ(segment.events, expected.events);
        EXPECT_EQ(segment.units, expected.units);
        // The battle gave the orders something to do.
        EXPECT_FALSE(segment.draws.empty());
        EXPECT_FALSE(segment.events.empty());
    }

    static int32_t CountEvents(int32_t unit, int32_t kind) {
        int32_t n = 0;
        for (int32_t i = 1; i <= ReplayLogCount; ++i) {
            if (ReplayLog[i].unit == unit && ReplayLog[i].kind == kind) ++n;
        }
        return n;
    }
};

// --- The segment's frame ----------------------------------------------------------------------------

TEST_F(ComputerSegmentTest, ThePanelIsOffWhileTheComputerPlays) {
    for (const int32_t side : {kSideWarriors, kSideCavalry}) {
        SCOPED_TRACE(side);
        Restart();
        SideToMove = side;
        PlaceWarBand(1, HexAt(4, 4), kMissileRepeater);
        PlaceTrooper(2, HexAt(4, 8), kGroupScouts, 2);
        ui->Clear();

        RunComputerSegment();

        ASSERT_FALSE(ui->calls.empty());
        EXPECT_EQ(ui->calls.front(), "SetControlEnabled SB_Pnl 0");
        EXPECT_EQ(ui->calls.back(), "SetControlEnabled SB_Pnl 1");
        EXPECT_EQ(ui->CallsStartingWith("SetControlEnabled SB_Pnl").size(), 2u);
        EXPECT_EQ(ComputerMoving, 0);
    }
}

// --- The war bands ------------------------------------------------------------------------------

// Before any band has left its camp the cavalry is announced once in the battle, and the encamped
// bands fire.
TEST_F(ComputerSegmentTest, WithNoBandOutOfCampTheChargersAreAnnouncedOnce) {
    const auto arrange = [] {
        SideToMove = kSideWarriors;
        PlaceWarBand(1, HexAt(4, 4), kMissileRepeater).readiness = 50;
        PlaceTrooper(2, HexAt(4, 6), 3, 2);
    };
    for (const int32_t shown : {0, 1}) {
        SCOPED_TRACE(shown);
        Restart();
        arrange();
        ChargersShown() = shown;

        RunComputerSegment();

        EXPECT_EQ(ui->Called("ShowMsgBox The Chargers Are Here!!!|1 41 3000 114"), shown == 0);
        EXPECT_EQ(ChargersShown(), 1);
        EXPECT_EQ(CountEvents(1, kReplayFire), 1);
    }
    ExpectSegmentPlays(arrange, [] { BattalionFire(); });
}

// A routed band out of its camp is an active band: there is no announcement, and the bands play on.
TEST_F(ComputerSegmentTest, ARoutedActiveBandIsNoEmptyField) {
    SideToMove = kSideWarriors;
    ChargersShown() = 0;
    PlaceWarBand(1, HexAt(4, 4), kMissileRepeater).status = kStatusRouted;
    PlaceTrooper(2, HexAt(4, 12), 3, 2);

    RunComputerSegment();

    EXPECT_TRUE(ui->CallsStartingWith("ShowMsgBox").empty());
    EXPECT_EQ(ChargersShown(), 0);
}

// The bands pursue, fire, attack and face the enemy.
TEST_F(ComputerSegmentTest, TheBandsPursueFireAttackAndFace) {
    const auto arrange = [] {
        SideToMove = kSideWarriors;
        PlaceWarBand(1, HexAt(4, 4), kMissileRepeater).symbol = 10;
        PlaceWarBand(3, HexAt(6, 9), kMissileBow);
        PlaceWarBand(4, HexAt(2, 20), kMissileBow).symbol = 10;
        PlaceTrooper(5, HexAt(4, 12), 3, 5);
        PlaceTrooper(6, HexAt(5, 11), 3, 5).symbol = 21;
    };
    ExpectSegmentPlays(arrange, [] {
        BattalionPursue(-1);
        BattalionFire();
        BattalionAttack(-1);
        AutoFaceEnemies();
    });
}

// Once too many bands are lost they fire, flee and fire again: no pursuit, no attack, no facing step.
TEST_F(ComputerSegmentTest, BandsThatEscapeFireFleeAndFireAgain) {
    const auto arrange = [] {
        SideToMove = kSideWarriors;
        for (const int32_t lost : {1, 2, 3}) {
            PlaceWarBand(lost, HexAt(1, lost), kMissileNone);
            TakeOffMap(lost);
        }
        UnitRecord& band = PlaceWarBand(4, HexAt(4, 8), kMissileRepeater);
        band.dismounted = 1;
        band.symbol = 10;  // the enemy is behind it
        PlaceTrooper(5, HexAt(4, 6), 3, 5).dismounted = 1;
    };
    ExpectSegmentPlays(arrange, [] {
        BattalionFire();
        BattalionRetreat(-1);
        BattalionFire();
    });

    Play(arrange, [] { RunComputerSegment(); });
    // The flight mounts the band; it faces as it did.
    EXPECT_EQ(Units[4].dismounted, 0);
    EXPECT_EQ(GetFacing(4), kFacingEast);
    EXPECT_EQ(CountEvents(4, kReplayCloseCombat), 0);
}

// --- The cavalry --------------------------------------------------------------------------------

// Each living cavalry leader plays his battalion's mode in unit order; a state no mode knows, a fallen
// leader and the other side's leader play nothing; the facing step closes the segment.
TEST_F(ComputerSegmentTest, EachLeaderPlaysHisBattalionsMode) {
    const auto arrange = [] {
        CavalryDisposition() = 2;
        UnitRecord& bandLeader = PlaceWarBand(1, HexAt(4, 12), kMissileRepeater);
        bandLeader.isLeader = 1;
        bandLeader.group = 4;  // the number of a battalion in attack mode
        PlaceWarBand(2, HexAt(7, 14), kMissileBow);
        PlaceTrooper(3, HexAt(4, 6), 4, 3);
        PlaceTrooper(4, HexAt(5, 6), 4, 3);
        PlaceTrooper(5, HexAt(2, 9), 5, 5);
        PlaceTrooper(6, HexAt(7, 18), 6, 6).symbol = 21;
        PlaceTrooper(7, HexAt(8, 8), 7, 7);
        PlaceTrooper(8, HexAt(1, 4), 8, 8);
        TakeOffMap(8);
        SetBattalionMode(4, kModeAttack);
        SetBattalionMode(5, kModeDefendHighGround);
        SetBattalionMode(6, kModeHold);
        SetBattalionMode(7, 0);
        SetBattalionMode(8, kModeAttack);
    };
    ExpectSegmentPlays(arrange, [] {
        AIBattalionAttackMode(3);
        AIBattalionDefendMode(5);
        AIBattalionHoldMode(6);
        AutoFaceEnemies();
    });
}

// The state is read for each leader when his turn comes: the second leader of a group finds it handed
// to the defence by the first, and defends without the bugle.
TEST_F(ComputerSegmentTest, TwoLeadersOfOneGroupShareItsState) {
    Turn = 6;
    PlaceTrooper(1, HexAt(4, 4), kGroupValley, 1);
    PlaceTrooper(2, HexAt(7, 4), kGroupValley, 2);
    PlaceWarBand(9, HexAt(4, 20), kMissileNone);

    RunComputerSegment();

    EXPECT_EQ(BattalionMode(kGroupValley), kModeDefendHighGround);
    EXPECT_EQ(ui->CallsStartingWith("PlaySoundEffect 43").size(), 1u);
}

// Two quiet leaders of the scouts' group both advance: the script does not change the state.
TEST_F(ComputerSegmentTest, TwoLeadersOnTheScriptBothPlayIt) {
    CavalryDisposition() = 3;
    PlaceTrooper(1, HexAt(4, 4), kGroupScouts, 1);
    PlaceTrooper(2, HexAt(7, 4), kGroupScouts, 2);
    PlaceWarBand(9, HexAt(4, 20), kMissileNone);

    RunComputerSegment();

    EXPECT_EQ(ColumnOf(1), 7);
    EXPECT_EQ(ColumnOf(2), 7);
    EXPECT_EQ(BattalionMode(kGroupScouts), kModeScript);
}

// A leader of a group beyond the modes' room plays nothing, but his units face the enemy at the end;
// the units of a battalion on its script do not.
TEST_F(ComputerSegmentTest, AGroupBeyondTheModesWaitsButFaces) {
    CavalryDisposition() = 2;
    PlaceTrooper(1, HexAt(4, 10), 25, 1);
    PlaceTrooper(2, HexAt(6, 10), 3, 2);
    PlaceWarBand(9, HexAt(5, 4), kMissileNone);
    ui->Clear();

    const DrawRecord draws = RecordDraws([] { RunComputerSegment(); });

    EXPECT_TRUE(draws.empty());
    EXPECT_EQ(Units[1].hex, HexAt(4, 10));
    EXPECT_EQ(GetFacing(1), kFacingWest);
    EXPECT_EQ(GetFacing(2), kFacingEast);
    EXPECT_EQ(ReplayLogCount, 1);
}

}  // namespace
