/*
 * Pins down when the war bands give up the battle and how a random destination is picked from a
 * movement range. The first test sets bands by status and a playing style, then asks for the
 * verdict; the others fill the moveMark values in Hexes, by hand or by selecting a unit, and check
 * both the chosen hex and the random draws spent. Marks, units and AIStyle are globals, so they
 * must be in place before the query runs.
 */
#include "rules/uncontrolled_bands.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/battle_state.h"
#include "model/hexes.h"
#include "model/random.h"
#include "model/weapons.h"
#include "rules/movement_range.h"
#include "rules/selection.h"
#include "support/combat_fixture.h"
#include "support/draw_recorder.h"

namespace {

class UncontrolledBandsTest : public CombatTest {
  protected:
    // War bands off the map with the given statuses, numbered from 1, and one cavalry unit after them.
    static void PlaceBands(const std::vector<int32_t>& statuses) {
        int32_t unit = 0;
        for (const int32_t status : statuses) PlaceTestUnit(++unit, kSideWarriors, NoHex).status = status;
        // This lost unit must stay out of the count: beside two ready bands it would make 1 lost
        // of 3, enough for Cautious to flee.
        PlaceTestUnit(++unit, kSideCavalry, NoHex).status = kStatusDestroyed;
    }
};

TEST_F(UncontrolledBandsTest, TheBandsFleeWhenTooManyAreLost) {
    constexpr int32_t kGone = kStatusDestroyed;
    constexpr int32_t kOut = kStatusEscaped;
    constexpr int32_t kOk = kStatusReady;
    constexpr int32_t kAway = kStatusAbsent;
    struct Case {
        const char* what;
        int32_t style;
        std::vector<int32_t> statuses;
        bool escape;
    };
    // Destroyed and escaped bands are the lost ones, measured against the bands that took part.
    // Balanced flees at 5 of 10 but not at 4, Cautious at 1 of 4 but not 1 of 5, Aggressive at 2
    // of 3 but not 6 of 10. Counting the three absent bands would turn 5 of 10 into 5 of 13 and
    // flip that row.
    const Case kCases[] = {
        {"Balanced, 4 of 10", kStyleBalanced, {kGone, kOut, kGone, kOut, kOk, kOk, kOk, kOk, kOk, kOk}, false},
        {"Balanced, 5 of 10", kStyleBalanced, {kGone, kOut, kGone, kOut, kGone, kOk, kOk, kOk, kOk, kOk}, true},
        {"absent bands count for nothing",
         kStyleBalanced,
         {kAway, kAway, kGone, kOut, kGone, kOut, kGone, kOk, kOk, kOk, kOk, kOk, kAway},
         true},
        {"a band not in play takes part", kStyleBalanced, {kGone, kGone, kStatusNotInPlay, kOk, kStatusBroken}, false},
        {"Balanced, 2 of 4", kStyleBalanced, {kGone, kGone, kOk, kStatusRouted}, true},
        {"Aggressive, 6 of 10", kStyleAggressive, {kGone, kGone, kGone, kGone, kGone, kGone, kOk, kOk, kOk, kOk},
         false},
        {"Aggressive, 2 of 3", kStyleAggressive, {kGone, kOut, kOk}, true},
        {"Cautious, 1 of 5", kStyleCautious, {kGone, kOk, kOk, kOk, kOk}, false},
        {"Cautious, 1 of 4", kStyleCautious, {kGone, kOk, kOk, kOk}, true},
        {"no band lost", kStyleCautious, {kOk, kOk}, false},
        {"no band took part", kStyleCautious, {kAway, kAway}, false},
        {"no war band at all", kStyleCautious, {}, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        Restart();
        AIStyle = c.style;
        PlaceBands(c.statuses);
        EXPECT_EQ(ShouldWarBandsEscape(), c.escape);
    }
}

TEST_F(UncontrolledBandsTest, TheRandomHexIsTheHighestDrawAmongTheFreeHexesOfTheRange) {
    struct Case {
        const char* what;
        int32_t first;
        int32_t second;
        int32_t hex;
    };
    const Case kCases[] = {
        {"the later hex draws higher", 40, 70, 9},
        {"the earlier hex draws higher", 70, 40, 5},
        {"equal draws: the first hex", 50, 50, 5},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        Restart();
        Hexes[5].moveMark = 3;
        Hexes[9].moveMark = 4 + kAttackMark;
        Hexes[12].moveMark = -2;  // reached, not settled
        Hexes[14].moveMark = 2;
        // An occupied hex is not free, so hex 14 drops out despite its positive mark and two
        // candidates remain, 5 and 9.
        PlaceTestUnit(1, kSideWarriors, 14);
        // Draws are scripted from zero, so 40 is a raw 39. The first goes to hex 5, the lower
        // number, which also keeps a tie.
        ArrangeDraws({{100, c.first - 1}, {100, c.second - 1}});
        DrawRecorder draws;
        EXPECT_EQ(PickRandomReachableHex(), c.hex);
        EXPECT_EQ(draws.draws, (std::vector<RecordedDraw>{{100, c.first - 1}, {100, c.second - 1}}));
    }
}

TEST_F(UncontrolledBandsTest, WithoutAFreeHexInRangeThereIsNoneAndNoDraw) {
    Hexes[14].moveMark = 2;
    PlaceTestUnit(1, kSideWarriors, 14);
    DrawRecorder draws;
    EXPECT_EQ(PickRandomReachableHex(), 0);
    EXPECT_TRUE(draws.draws.empty());
}

TEST_F(UncontrolledBandsTest, TheSelectedBandsRangeGivesOneDrawPerFreeHex) {
    SideToMove = kSideWarriors;
    PlaceFighter(3, kSideWarriors, HexAt(4, 4), kMissileBow, kCombatWarClub).movePointsLeft = 2;
    SelectUnit(3, 0);
    int32_t reachable = 0;
    for (int32_t hex = 0; hex < HexCount; ++hex) {
        if (Hexes[hex].moveMark > 0 && Hexes[hex].unit == 0) ++reachable;
    }
    // More than six free hexes means the range reaches past the direct neighbours.
    ASSERT_GT(reachable, 6);
    DrawRecorder draws;
    const int32_t hex = PickRandomReachableHex();
    EXPECT_EQ(draws.Belows(), std::vector<int32_t>(reachable, 100));
    ASSERT_TRUE(IsMapHex(hex));
    EXPECT_GT(Hexes[hex].moveMark, 0);
    EXPECT_EQ(Hexes[hex].unit, 0);
}

}  // namespace
