/*
 * Checks the replay log of one segment and the snapshot of the map taken at its start. Events are
 * appended from slot 1 on and slot 0 stays empty, so ReplayLogCount is also the number of the last
 * entry. AppendReplayEvent hands back a pointer into the log, through which an outcome is filled
 * in later, or null once the log is full. Log and snapshot are globals, so they are cleared before
 * each test.
 */
#include "rules/replay_log.h"

#include <gtest/gtest.h>

#include "model/hexes.h"
#include "model/units.h"
#include "support/fixture_map.h"

namespace {

class ReplayLogTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        ClearReplayLog();
        ReplaySnapshot = {};
    }
};

TEST_F(ReplayLogTest, EventsAreNumberedFromOneInOrderAndLaterOutcomesFillTheirEntry) {
    ReplayLogEntry* move = AppendReplayEvent(3, kReplayMove, 41);
    ReplayLogEntry* combat = AppendReplayEvent(3, kReplayCloseCombat, NoHex, 7);
    ASSERT_NE(combat, nullptr);
    // The outcome is written through the pointer after the event was logged. It must land in slot
    // 2 and stay there when the next event is appended.
    combat->p3 = 12;
    combat->p4 = 6;
    combat->result = 1;
    LogUnitDestroyed(7, 42);

    ASSERT_EQ(ReplayLogCount, 3);
    EXPECT_EQ(move, &ReplayLog[1]);
    const ReplayLogEntry empty{};
    // Slots 0 and 4 are compared too, to catch a write before the first entry or past the third.
    const ReplayLogEntry kExpected[] = {
        empty,
        {3, kReplayMove, 41, 0, 0, 0, 0},
        {3, kReplayCloseCombat, NoHex, 7, 12, 6, 1},
        {7, kReplayUnitDestroyed, 42, 0, 0, 0, 0},
        empty,
    };
    for (int32_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const ReplayLogEntry& e = ReplayLog[i];
        const ReplayLogEntry& x = kExpected[i];
        EXPECT_EQ(e.unit, x.unit);
        EXPECT_EQ(e.kind, x.kind);
        EXPECT_EQ(e.p1, x.p1);
        EXPECT_EQ(e.p2, x.p2);
        EXPECT_EQ(e.p3, x.p3);
        EXPECT_EQ(e.p4, x.p4);
        EXPECT_EQ(e.result, x.result);
    }
}

TEST_F(ReplayLogTest, EventsPastTheRoomOfOneSegmentAreDropped) {
    for (int32_t i = 0; i < kReplayLogRoom; ++i)
        ASSERT_NE(AppendReplayEvent(1, kReplayRally, 0, 0, 0, 0, 1), nullptr);
    EXPECT_EQ(AppendReplayEvent(2, kReplayMove, 5), nullptr);
    // LogUnitDestroyed returns nothing to check, so the unchanged count and last entry show that
    // its event was dropped. Slot 0 shows that the log did not wrap round.
    LogUnitDestroyed(2, 5);
    EXPECT_EQ(ReplayLogCount, 1499);
    EXPECT_EQ(ReplayLog[1499].kind, kReplayRally);
    EXPECT_EQ(ReplayLog[0].kind, 0);
}

TEST_F(ReplayLogTest, SegmentStartClearsEverySlotAndSnapshotsEveryHex) {
    // A map of 4 by 3 has hexes 0 to 11, so slot 12 of the snapshot is the first one past it.
    BuildFixtureMap(4, 3);
    PlaceTestUnit(1, kSideWarriors, 5).symbol = 13;
    PlaceTestUnit(2, kSideCavalry, 11).symbol = 20;
    Hexes[5].stakes = 1003;
    Hexes[6].caltrops = 2;
    Hexes[7].marker = kMarkerUnitDestroyed;
    for (int32_t i = 0; i < 20; ++i) AppendReplayEvent(1, kReplayFire, 11, 2, 3, 4, 1);
    ReplaySnapshot[12] = {9, 9, 9, 9, 9};  // past this map, from a larger one

    ClearReplayLog();
    TakeReplaySnapshot();

    EXPECT_EQ(ReplayLogCount, 0);
    for (const ReplayLogEntry& e : ReplayLog) {
        // The fields joined by OR give 0 just when all of them are 0. Slot 0 is part of the loop.
        ASSERT_EQ(e.unit | e.kind | e.p1 | e.p2 | e.p3 | e.p4 | e.result, 0);
    }
    struct Case {
        int32_t hex;
        HexSnapshot snapshot;
    };
    // Each row gives unit, marker, caltrops, stakes and unit symbol. Hex 5 holds unit 1 with
    // symbol 13 and stakes 1003, and hex 12 must have lost its five nines.
    const Case kCases[] = {
        {0, {0, 0, 0, 0, 0}},   {5, {1, 0, 0, 1003, 13}},
        {6, {0, 0, 2, 0, 0}},   {7, {0, kMarkerUnitDestroyed, 0, 0, 0}},
        {11, {2, 0, 0, 0, 20}}, {12, {0, 0, 0, 0, 0}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.hex);
        const HexSnapshot& s = ReplaySnapshot[c.hex];
        EXPECT_EQ(s.unit, c.snapshot.unit);
        EXPECT_EQ(s.marker, c.snapshot.marker);
        EXPECT_EQ(s.caltrops, c.snapshot.caltrops);
        EXPECT_EQ(s.stakes, c.snapshot.stakes);
        EXPECT_EQ(s.unitSymbol, c.snapshot.unitSymbol);
    }
}

}  // namespace
