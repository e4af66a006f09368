/*
 * Tests what makes up a unit's morale score and what a rally attempt does with the check.
 * MoraleCheck gives only pass or fail, so the score is found from outside: a search finds a random
 * seed that gives a chosen first roll, and the test watches where a pass turns into a failure. The
 * rally tests set a unit up for one outcome, call RallyUnit and read the unit, the replay log and
 * the recorded interface calls. All of this works on global battle state, so the cases reset what
 * they read afterwards.
 */
#include "rules/morale.h"

#include <array>
#include <string>

#include "model/battle_state.h"
#include "model/hexes.h"
#include "model/random.h"
#include "rules/replay_log.h"
#include "support/fixture_map.h"

namespace {

// A seed whose first roll below 100 comes out as `roll`.
uint64_t SeedForFirstRoll(int32_t roll) {
    // Seeds spread over the whole state: small neighbouring seeds give alike first draws.
    for (uint64_t k = 1;; ++k) {
        // The product wraps modulo 2^64; as the multiplier is odd, different values of k still
        // give different seeds.
        const uint64_t seed = k * 0x9E3779B97F4A7C15ULL;
        SetRandomState(seed);
        // This draw has already moved the generator on, so the caller must set the returned seed
        // again before the roll it wants. A roll outside 0 to 99 would keep the loop running for
        // ever.
        if (RandomBelow(100) == roll) return seed;
    }
}

class MoraleTest : public BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        // HexAt depends on the map's width, so the map must stand before a test places units: 12
        // columns by 10 rows.
        BuildFixtureMap(12, 10);
        ClearReplayLog();
        BattleRunning = true;
        SideToMove = kSideCavalry;
        GarryOwenShown() = 1;
    }

    // The check passes at a roll equal to `score` and fails at one above: so the score is exactly it.
    static void ExpectScore(int32_t unit, int32_t score) {
        ASSERT_GE(score, 0);
        // Both score and score + 1 must be possible rolls, or the seed search would not end; hence
        // 98 at the top. A failed ASSERT leaves only this helper, and the calling test goes on.
        ASSERT_LE(score, 98);
        SetRandomState(SeedForFirstRoll(score));
        EXPECT_EQ(MoraleCheck(unit), 1) << "at a roll of " << score;
        SetRandomState(SeedForFirstRoll(score + 1));
        EXPECT_EQ(MoraleCheck(unit), 0) << "at a roll of " << score + 1;
    }
};

// Taken together the rows give the terms: 10 per point of leader rating, -10 without a leader, -10
// for Average and -20 for Poor, -10 for Routed and -20 for Broken, +30 in last stand. Disrupted
// costs nothing. Poor, Routed and leaderless at morale 70 is 70 - 20 - 10 - 10 = 30.
TEST_F(MoraleTest, CheckScoresByClassStatusLeaderAndArmyMorale) {
    struct Case {
        const char* what;
        int32_t side;
        int32_t morale;
        int32_t unitClass;
        int32_t status;
        int32_t unitType;
        int32_t leaderRating;  // of the commanding leader; below -5 none
        int32_t score;
    };
    constexpr int32_t kNone = -99;
    // clang-format off
    const Case kCases[] = {
        {"Crack, leader rated 1", kSideCavalry, 60, kClassCrack, kStatusReady, kTypeCavalry, 1, 70},
        {"Crack, leader rated -1", kSideCavalry, 60, kClassCrack, kStatusDisrupted, kTypeCavalry, -1, 50},
        {"Crack, no leader", kSideCavalry, 60, kClassCrack, kStatusReady, kTypeCavalry, kNone, 50},
        {"Hero, leader rated 0", kSideCavalry, 60, kClassHero, kStatusReady, kTypeCavalry, 0, 60},
        {"Avg", kSideCavalry, 60, kClassAverage, kStatusReady, kTypeCavalry, 0, 50},
        {"Poor", kSideCavalry, 60, kClassPoor, kStatusReady, kTypeCavalry, 0, 40},
        {"Routed", kSideCavalry, 60, kClassCrack, kStatusRouted, kTypeCavalry, 0, 50},
        {"Broken", kSideCavalry, 60, kClassCrack, kStatusBroken, kTypeCavalry, 0, 40},
        {"Poor, Routed, no leader", kSideCavalry, 70, kClassPoor, kStatusRouted, kTypeCavalry, kNone, 30},
        {"in last stand", kSideCavalry, 40, kClassAverage, kStatusReady, kTypeLastStand, 0, 60},
        // A war band counts half against its side's average: (61 + (61 + 80 + 0) / 3) / 2 = 54.
        {"a war band", kSideWarriors, 61, kClassCrack, kStatusReady, kTypeCavalry, 0, 54},
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // Wipes the records, so that no status, rating or morale of the case before enters this
        // one's score or average.
        Units = {};
        UnitRecord& u = PlaceTestUnit(1, c.side, HexAt(4, 4));
        u.morale = c.morale;
        u.unitClass = c.unitClass;
        u.status = c.status;
        u.unitType = c.unitType;
        UnitRecord& leader = PlaceTestUnit(2, c.side, HexAt(4, 5));
        leader.isLeader = 1;
        leader.leaderRating = c.leaderRating;
        // Cavalry rows must not feel this 80: averaged like a war band, the first row would come
        // to (60 + 46) / 2 + 10 = 63 instead of 70.
        leader.morale = 80;
        u.commandingLeader = c.leaderRating == kNone ? 0 : 2;
        PlaceTestUnit(3, c.side, HexAt(4, 6)).morale = 0;  // destroyed: counts in the average with 0
        Units[3].status = kStatusDestroyed;
        PlaceTestUnit(4, c.side, HexAt(4, 7)).status = kStatusAbsent;  // absent: not counted
        ExpectScore(1, c.score);
    }
}

// Morale 0, Poor and Broken would put the score far below zero, so the pass can come only from
// being a leader. The unchanged generator state proves that no number was drawn.
TEST_F(MoraleTest, LeadersPassWithoutARoll) {
    UnitRecord& u = PlaceTestUnit(1, kSideCavalry, HexAt(4, 4));
    u.isLeader = 1;
    u.morale = 0;
    u.unitClass = kClassPoor;
    u.status = kStatusBroken;
    SetRandomState(99);
    EXPECT_EQ(MoraleCheck(1), 1);
    EXPECT_EQ(RandomState(), 99u);
}

// The two Routed rows differ from a unit that may rally only in the earlier try or the missing
// point, so each shows that one condition refuses by itself.
TEST_F(MoraleTest, RallyNeedsADisorderedUnitWithAPointAndNoTryYet) {
    struct Case {
        const char* what;
        int32_t status;
        int32_t rallyTried;
        int32_t pointsLeft;
        bool can;
    };
    const Case kCases[] = {
        {"Disrupted", kStatusDisrupted, 0, 1, true}, {"Broken", kStatusBroken, 0, 4, true},
        {"Ready", kStatusReady, 0, 4, false},        {"tried already", kStatusRouted, 1, 4, false},
        {"no point left", kStatusRouted, 0, 0, false}, {"destroyed", kStatusDestroyed, 0, 4, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        UnitRecord& u = PlaceTestUnit(1, kSideCavalry, HexAt(4, 4));
        u.status = c.status;
        u.rallyTried = c.rallyTried;
        u.movePointsLeft = c.pointsLeft;
        EXPECT_EQ(CanRally(1), c.can);
    }
}

class RallyTest : public MoraleTest {
  protected:
    // A unit that passes at any roll (score 100 or more) or fails at any (score below 0).
    static UnitRecord& Rallier(int32_t side, int32_t status, bool passes) {
        UnitRecord& u = PlaceTestUnit(1, side, HexAt(4, 4));
        u.status = status;
        // The failing unit has 5 - 20 for Poor - 10 for no leader = -25 before its status counts,
        // and no roll is that low.
        u.unitClass = passes ? kClassHero : kClassPoor;
        u.morale = passes ? 99 : 5;
        u.commandingLeader = passes ? 2 : 0;
        UnitRecord& leader = PlaceTestUnit(2, side, HexAt(6, 6));
        leader.isLeader = 1;
        leader.leaderRating = 1;
        u.movePointsLeft = 3;
        u.shown = 1;
        return u;
    }
};

TEST_F(RallyTest, APassLiftsTheStatusOneStep) {
    struct Case {
        int32_t side;
        int32_t status;
        int32_t after;
        int32_t sound;
    };
    const Case kCases[] = {
        {kSideCavalry, kStatusDisrupted, kStatusReady, 26},
        {kSideCavalry, kStatusRouted, kStatusDisrupted, 26},
        {kSideWarriors, kStatusBroken, kStatusRouted, 22},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.status);
        // Log entries count from 1; clearing makes this case's attempt entry 1.
        ClearReplayLog();
        ui->Clear();
        UnitRecord& u = Rallier(c.side, c.status, true);
        RallyUnit(1, true);
        EXPECT_EQ(u.status, c.after);
        EXPECT_EQ(u.rallyTried, 1);
        EXPECT_EQ(u.movePointsLeft, 2);
        ASSERT_EQ(ReplayLogCount, 1);
        EXPECT_EQ(ReplayLog[1].kind, kReplayRally);
        EXPECT_EQ(ReplayLog[1].result, 1);
        EXPECT_TRUE(ui->Called("ShowStatusMessage 12 0 0 " + std::to_string(c.sound)));
        EXPECT_TRUE(ui->Called("SetControlEnabled SB_Rally 0"));
        // A rally that lifts the status leaves the selection alone, even though the call asked for
        // reselecting.
        EXPECT_TRUE(ui->CallsStartingWith("ShowSelection").empty());
    }
}

// The log keeps the result of the check, not of the rally: with morale 30 the check passes and 1
// is logged, yet the unit stays Routed and gets the same message and sound as after a failure.
TEST_F(RallyTest, AFailureOrAPassWithoutMoraleLeavesTheStatusAndSelectsTheUnit) {
    struct Case {
        const char* what;
        bool passes;
        int32_t morale;
        bool reselect;
        int32_t result;
    };
    const Case kCases[] = {
        {"failed, the Rally command", false, 5, true, 0},
        {"failed, a rally step", false, 5, false, 0},
        {"passed with morale 30", true, 30, true, 1},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        ClearReplayLog();
        ui->Clear();
        // Cleared so that the selection and highlight found below must come from this call of
        // RallyUnit.
        SelectedUnit = 0;
        HighlightHex = NoHex;
        UnitRecord& u = Rallier(kSideCavalry, kStatusRouted, c.passes);
        u.morale = c.morale;
        if (c.passes) Units[2].leaderRating = 8;  // still a sure pass: 30 + 80 - 10
        RallyUnit(1, c.reselect);
        EXPECT_EQ(u.status, kStatusRouted);
        EXPECT_EQ(ReplayLog[1].result, c.result);
        EXPECT_EQ(SelectedUnit, 1);
        EXPECT_EQ(HighlightHex, u.hex);
        // The flag decides only whether the selection is displayed; SelectedUnit and HighlightHex
        // are set either way.
        EXPECT_EQ(ui->Called("ShowSelection 1 1"), c.reselect);
        EXPECT_TRUE(ui->Called("ScrollToUnit 1 1"));
        EXPECT_TRUE(ui->Called("RefreshMap"));
        EXPECT_TRUE(ui->Called("ShowStatusMessage 13 0 0 13"));
        EXPECT_TRUE(ui->Called("SetControlEnabled SB_Rally 0"));
    }
}

// CanRally refuses a unit without points, so RallyUnit is called directly here. The points must
// stay at 0 and not become -1.
TEST_F(RallyTest, AHiddenUnitRalliesInSilenceAndNeverGoesBelowNoPoints) {
    UnitRecord& u = Rallier(kSideCavalry, kStatusDisrupted, false);
    u.shown = 0;
    u.movePointsLeft = 0;
    RallyUnit(1, false);
    EXPECT_EQ(u.movePointsLeft, 0);
    EXPECT_TRUE(ui->CallsStartingWith("ShowStatusMessage").empty());
    EXPECT_FALSE(ui->Called("RefreshMap"));
}

}  // namespace
