/*
 * Runs ResetUnitsForSegment on small hand-placed battles and checks what a side's units look like
 * when its segment starts. Each test places units, sets the fields the reset reads, calls it for
 * one side and then reads the global tables Units, Features and Hexes. The reset reseeds the
 * random generator from the seed clock, which the fixture pins, so even results that depend on
 * draws repeat. Tables of cases take one rule at a time; Restart() comes before each case's setup.
 */
#include "rules/segment_reset.h"

#include <cstdint>
#include <string>

#include "model/battle_state.h"
#include "model/features.h"
#include "model/hexes.h"
#include "model/random.h"
#include "model/units.h"
#include "model/weapons.h"
#include "support/combat_fixture.h"
#include "support/draw_count.h"

namespace {

// Which value is used does not matter, only that it stays the same: the reset seeds from it and
// the tests replay the same draws.
constexpr int64_t kClock = 1'700'000'000;

// A segment start with the seed clock fixed, so that the reseed gives the same draws every time.
class SegmentResetTest : public CombatTest {
  protected:
    void SetUp() override {
        CombatTest::SetUp();
        // Set after the base SetUp(), so nothing done there can put another clock in its place
        // before the test runs.
        SetSeedClock([] { return kClock; });
    }
    void TearDown() override {
        // An empty function takes the fixed clock out again, so tests that run later do not
        // inherit it.
        SetSeedClock({});
        CombatTest::TearDown();
    }

    // A cavalry company that held its ground under its own command: nothing in the reset draws for it.
    static UnitRecord& Company(int32_t unit, int32_t row, int32_t col) {
        UnitRecord& u = PlaceFighter(unit, kSideCavalry, HexAt(row, col), kMissileCarbine, kCombatRevolver);
        // With a leader of its own the company gets the fixed morale rise and keeps its full
        // points; without one, draws and a loss of two points come in.
        u.isLeader = 1;  // commands itself
        return u;
    }
};

// The recovery adds up from parts. Cavalry get 1, plus 1 if not attacked, plus 1 if they stood: 4
// falls to 3, 2 or 1. War bands start from 2 instead, so a rested band recovers 2 + 1 + 1 = 4.
// With fatigue 1 that would give -3, and the reset stops at 0.
TEST_F(SegmentResetTest, FatigueRecoversBySideRestAndStillnessNeverBelowZero) {
    struct Case {
        const char* what;
        int32_t side;
        int32_t fatigue;
        int32_t attacked;
        int32_t pointsLeft;  // of 8
        int32_t want;
    };
    const Case kCases[] = {
        {"cavalry that fought and moved", kSideCavalry, 4, 1, 3, 3},
        {"cavalry that moved", kSideCavalry, 4, 0, 3, 2},
        {"cavalry that stood and was not attacked", kSideCavalry, 4, 0, 8, 1},
        {"war band that fought and moved", kSideWarriors, 4, 1, 3, 2},
        {"war band that rested", kSideWarriors, 4, 0, 8, 0},
        {"a little fatigue does not go below 0", kSideWarriors, 1, 0, 8, 0},
        {"no fatigue stays none", kSideCavalry, 0, 0, 8, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        Restart();
        UnitRecord& u = PlaceFighter(1, c.side, HexAt(4, 4), kMissileCarbine, kCombatRevolver);
        u.isLeader = 1;
        u.morale = 500;  // passes the war band's self-control test
        u.fatigue = c.fatigue;
        u.attacked = c.attacked;
        // Stillness is read from the points left: 8 of 8 means the unit stood, 3 of 8 that it
        // moved. The moved mark is not set here.
        u.movePointsLeft = c.pointsLeft;
        ResetUnitsForSegment(c.side);
        EXPECT_EQ(Units[1].fatigue, c.want);
    }
}

// Under a leader morale rises by 5, by 5 more without losses and by 5 more if the unit stood. The
// class cap is applied after the rise: a Poor unit at 68 would reach 83 and ends at 70, a Crack
// one at 95 would reach 110 and ends at 99. A Poor unit at 90 also comes down to 70, so the reset
// can lower morale.
TEST_F(SegmentResetTest, MoraleRecoversUnderALeaderAndIsCappedByClass) {
    struct Case {
        const char* what;
        int32_t unitClass;
        int32_t morale;
        int32_t turnLosses;
        int32_t pointsLeft;  // of 8
        int32_t want;
    };
    const Case kCases[] = {
        {"no losses, not moved: +15", kClassAverage, 50, 0, 8, 65},
        {"losses: +10", kClassAverage, 50, 6, 8, 60},
        {"losses and moved: +5", kClassAverage, 50, 6, 2, 55},
        {"Poor stops at 70", kClassPoor, 68, 0, 8, 70},
        {"Avg stops at 80", kClassAverage, 78, 0, 8, 80},
        {"Crack stops at 99", kClassCrack, 95, 0, 8, 99},
        {"Hero has no cap", kClassHero, 95, 0, 8, 110},
        {"above the cap already comes down to it", kClassPoor, 90, 6, 2, 70},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        Restart();
        UnitRecord& u = Company(1, 4, 4);
        u.unitClass = c.unitClass;
        u.morale = c.morale;
        u.turnLosses = c.turnLosses;
        u.movePointsLeft = c.pointsLeft;
        ResetUnitsForSegment(kSideCavalry);
        EXPECT_EQ(Units[1].morale, c.want);
    }
}

// Without a leader the fixed steps give way to draws: one RandomBelow(5) for having no losses and
// one for having stood. The test repeats the draws from the same seed and checks both the sum and
// how many were taken, since a wasted draw would shift each later result.
TEST_F(SegmentResetTest, WithoutALeaderMoraleRisesByTwoDrawsBelowFive) {
    struct Case {
        const char* what;
        int32_t turnLosses;
        int32_t pointsLeft;
        int32_t draws;
    };
    const Case kCases[] = {
        {"no losses and not moved: two draws", 0, 8, 2},
        {"losses: only the draw for standing", 6, 8, 1},
        {"moved: only the draw for no losses", 0, 3, 1},
        {"losses and moved: none", 6, 3, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        Restart();
        UnitRecord& u = PlaceFighter(1, kSideCavalry, HexAt(4, 4), kMissileCarbine, kCombatRevolver);
        u.commandingLeader = 0;
        u.morale = 40;
        u.turnLosses = c.turnLosses;
        u.movePointsLeft = c.pointsLeft;
        ResetUnitsForSegment(kSideCavalry);
        // Kept before the generator is reseeded below, as it marks how far the reset itself has
        // drawn.
        const uint64_t after = RandomState();

        SeedRandomFromClock();
        const uint64_t seeded = RandomState();
        int32_t expected = 40;
        for (int32_t i = 0; i < c.draws; ++i) expected += RandomBelow(5);
        EXPECT_EQ(Units[1].morale, expected);
        // The replay above moved the generator, so the state the reset left is put back before the
        // draws since the seed are counted.
        SetRandomState(after);
        EXPECT_EQ(DrawsSince(seeded), c.draws);
    }
}

TEST_F(SegmentResetTest, PointsAndMarksOfTheSegmentAreRestored) {
    UnitRecord& u = Company(1, 4, 4);
    u.movePointsLeft = 1;
    u.moved = 1;
    u.attacked = 1;
    u.shotsFired = 2;
    u.gaveReactionFire = 1;
    u.drewReactionFire = 1;
    u.chargeMark = 1;
    u.fireMark = -1;
    u.rallyTried = 1;
    u.turnLosses = 9;
    u.mountChanged = 1;
    // A hex other than the one the company stands on, so that the check for row 4, column 4 proves
    // the reset wrote it.
    u.turnStartHex = HexAt(1, 1);
    u.uncontrolled = 1;
    u.defenderMark = 1;
    // The two sides get different values on the same hex; reading the wrong side's zone would give
    // 1 instead of 7.
    Hexes[u.hex].zoc[kSideWarriors] = 7;
    Hexes[u.hex].zoc[kSideCavalry] = 1;
    // A band of the side that is not moving, used to tell apart what is cleared for both sides
    // from what is restored for the moving side only.
    UnitRecord& band = PlaceFighter(2, kSideWarriors, HexAt(8, 12), kMissileBow, kCombatWarClub);
    band.uncontrolled = 1;
    band.defenderMark = 1;
    band.movePointsLeft = 2;
    band.rallyTried = 1;
    PlaceTestFeature(1, kFeatureCamp, HexAt(0, 0)).attackMark = 1;
    BattalionOrderRunning = true;

    ResetUnitsForSegment(kSideCavalry);

    const UnitRecord& r = Units[1];
    EXPECT_EQ(r.movePointsLeft, 8);
    EXPECT_EQ(r.moved + r.attacked + r.shotsFired + r.gaveReactionFire + r.drewReactionFire + r.chargeMark +
                  r.fireMark + r.rallyTried + r.turnLosses + r.mountChanged,
              0);
    EXPECT_EQ(r.turnStartHex, HexAt(4, 4));
    EXPECT_EQ(r.turnStartZoc, 7) << "the war bands' zone on its hex";
    EXPECT_EQ(r.commandingLeader, 1);
    // Every unit loses the uncontrolled and defender marks; only the moving side is reset further.
    EXPECT_EQ(Units[2].uncontrolled + Units[2].defenderMark, 0);
    EXPECT_EQ(Units[2].movePointsLeft, 2);
    EXPECT_EQ(Units[2].rallyTried, 1);
    EXPECT_EQ(Features[1].attackMark, 0);
    EXPECT_FALSE(BattalionOrderRunning);
}

// A living company would get its points back and lose at least 1 of its 3 fatigue, so both values
// standing still shows that the reset passed over it.
TEST_F(SegmentResetTest, UnitsNotLivingAreLeftAsTheyAre) {
    UnitRecord& dead = Company(1, 4, 4);
    dead.status = kStatusDestroyed;
    dead.movePointsLeft = 0;
    dead.fatigue = 3;
    ResetUnitsForSegment(kSideCavalry);
    EXPECT_EQ(Units[1].movePointsLeft, 0);
    EXPECT_EQ(Units[1].fatigue, 3);
}

// Morale of -200 and 500 puts the outcome beyond the reach of the draw. Leaders and encamped bands
// keep all 7 points even at -200.
TEST_F(SegmentResetTest, AWarBandThatLosesItsNerveGoesOutOfControlWithHalfItsPoints) {
    struct Case {
        const char* what;
        int32_t morale;
        int32_t isLeader;
        int32_t readiness;
        int32_t wantUncontrolled;
        int32_t wantPoints;
    };
    const Case kCases[] = {
        {"fails", -200, 0, kReadinessActive, 1, 3},  // 7 points halved, rounded down
        {"passes", 500, 0, kReadinessActive, 0, 7},
        {"a leader passes whatever", -200, 1, kReadinessActive, 0, 7},
        {"an encamped band takes no test", -200, 0, 75, 0, 7},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        Restart();
        // Set again after Restart(), so the case does not depend on whether the restart keeps the
        // clock.
        SetSeedClock([] { return kClock; });
        UnitRecord& band = PlaceFighter(1, kSideWarriors, HexAt(4, 4), kMissileBow, kCombatWarClub);
        band.movePoints = 7;
        band.morale = c.morale;
        band.isLeader = c.isLeader;
        band.readiness = c.readiness;
        ResetUnitsForSegment(kSideWarriors);
        EXPECT_EQ(Units[1].uncontrolled, c.wantUncontrolled);
        EXPECT_EQ(Units[1].movePointsLeft, c.wantPoints);
    }
}

// The loss comes off the restored points and stops at 0: 8 gives 6, 2 gives 0, and 1 gives 0
// rather than -1.
TEST_F(SegmentResetTest, CavalryOutOfCommandLoseTwoPointsButNeverGoBelowNone) {
    struct Case {
        int32_t movePoints;
        int32_t want;
    };
    const Case kCases[] = {{8, 6}, {2, 0}, {1, 0}, {0, 0}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::to_string(c.movePoints) + " points");
        Restart();
        SetSeedClock([] { return kClock; });
        UnitRecord& u = PlaceFighter(1, kSideCavalry, HexAt(4, 4), kMissileCarbine, kCombatRevolver);
        u.commandingLeader = 0;
        u.movePoints = c.movePoints;
        ResetUnitsForSegment(kSideCavalry);
        EXPECT_EQ(Units[1].commandingLeader, 0);
        EXPECT_EQ(Units[1].movePointsLeft, c.want);
    }
}

TEST_F(SegmentResetTest, CampsShowTheirBandsReadiness) {
    struct Case {
        int32_t readiness;  // -1: the camp is empty
        int32_t symbol;
    };
    // An empty camp shows the same symbol as one whose band is at 100. A readiness other than 100,
    // 75, 50 or 25 falls to symbol 8, as 0 and 60 do.
    const Case kCases[] = {{-1, 124}, {100, 124}, {75, 33}, {50, 24}, {25, 68}, {0, 8}, {60, 8}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.readiness);
        Restart();
        SetSeedClock([] { return kClock; });
        PlaceTestFeature(1, kFeatureCamp, HexAt(3, 3)).symbol = 1;
        PlaceTestFeature(2, kFeatureHerd, HexAt(3, 5)).symbol = 1;
        if (c.readiness >= 0) PlaceTestUnit(1, kSideWarriors, HexAt(3, 3)).readiness = c.readiness;
        // The cavalry's reset is run although the bands are warriors: camp symbols are brought up
        // to date whichever side is about to move.
        ResetUnitsForSegment(kSideCavalry);
        EXPECT_EQ(Features[1].symbol, c.symbol);
        EXPECT_EQ(Features[2].symbol, 1) << "a herd keeps its symbol";
    }
}

TEST_F(SegmentResetTest, TheGeneratorIsSeededFromTheClockFirst) {
    UnitRecord& u = PlaceFighter(1, kSideCavalry, HexAt(4, 4), kMissileCarbine, kCombatRevolver);
    u.commandingLeader = 0;
    u.morale = 40;
    // The two runs start from different generator states, 1 and 987654321. Equal morale and equal
    // end states are possible only if the reset seeds before its first draw.
    SetRandomState(1);
    ResetUnitsForSegment(kSideCavalry);
    const int32_t first = Units[1].morale;
    const uint64_t after = RandomState();

    Units[1].morale = 40;
    // The first reset left the company 6 of its 8 points, as it is out of command. Left so, it
    // would count as having moved and the second run would take one draw fewer.
    Units[1].movePointsLeft = Units[1].movePoints;
    SetRandomState(987654321);
    ResetUnitsForSegment(kSideCavalry);
    EXPECT_EQ(Units[1].morale, first);
    EXPECT_EQ(RandomState(), after);
}

}  // namespace
