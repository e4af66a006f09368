/*
 * Checks how the turn and AIStyle steer the computer's battle phase, attack threshold and fitness
 * to attack. The tests set the global state directly, fix the coming rolls with ArrangeDraws where
 * a roll matters, and compare generator states to count the draws a call used. That count is part
 * of the expected behaviour, because a stray draw would shift every later random result.
 */
#include "rules/ai_style.h"

#include <cstdint>

#include "model/battle_state.h"
#include "model/random.h"
#include "support/combat_fixture.h"
#include "support/draw_count.h"

namespace {

class AIStyleTest : public CombatTest {};

TEST_F(AIStyleTest, PhasesAndTheLateBattleOverTurnsAndStyles) {
    // LastTurn 46: the phases begin at turns 1, 10, 19, 29 and 38. Only an Aggressive AIStyle itself
    // makes phase 4 late; the style is never drawn here.
    struct Case {
        int32_t turn;
        int32_t phase;
        bool lateBalanced;
        bool lateAggressive;
        bool lateCautious;
    };
    // The rows sit on both sides of each phase boundary, such as 9 and 10 or 37 and 38. Turn 58
    // lies beyond LastTurn and stays in phase 5.
    const Case kCases[] = {
        {1, 1, false, false, false},  {9, 1, false, false, false},  {10, 2, false, false, false},
        {18, 2, false, false, false}, {19, 3, false, false, false}, {28, 3, false, false, false},
        {29, 4, false, true, false},  {37, 4, false, true, false},  {38, 5, true, true, true},
        {46, 5, true, true, true},    {58, 5, true, true, true},
    };
    // The turns in the table hold only for this battle length, so another value stops the test at
    // once.
    ASSERT_EQ(LastTurn, 46);
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.turn);
        Turn = c.turn;
        const uint64_t start = RandomState();
        EXPECT_EQ(GetBattlePhase(), c.phase);
        AIStyle = kStyleBalanced;
        EXPECT_EQ(IsLateBattleAI(), c.lateBalanced);
        AIStyle = kStyleAggressive;
        EXPECT_EQ(IsLateBattleAI(), c.lateAggressive);
        AIStyle = kStyleCautious;
        EXPECT_EQ(IsLateBattleAI(), c.lateCautious);
        // Covers all four calls above, including the one under the Balanced style.
        EXPECT_EQ(DrawsSince(start), 0);
    }
}

TEST_F(AIStyleTest, ABalancedStyleIsDrawnAtEveryCall) {
    // One draw below 100: under 51 Cautious, else Aggressive; the threshold follows the style.
    struct Case {
        int32_t style;
        int32_t roll;  // -1 no draw
        int32_t effective;
        int32_t threshold;
    };
    // Rolls 50 and 51 pin the boundary between the two drawn styles, 0 and 99 the ends of the
    // range.
    const Case kCases[] = {
        {kStyleBalanced, 0, kStyleCautious, 9},
        {kStyleBalanced, 50, kStyleCautious, 9},
        {kStyleBalanced, 51, kStyleAggressive, 7},
        {kStyleBalanced, 99, kStyleAggressive, 7},
        {kStyleAggressive, -1, kStyleAggressive, 7},
        {kStyleCautious, -1, kStyleCautious, 9},
        {7, -1, 7, 8},  // a style of no meaning keeps the middle threshold
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.style << " " << c.roll);
        AIStyle = c.style;
        const int32_t draws = c.roll < 0 ? 0 : 1;
        if (c.roll >= 0) ArrangeDraws({{100, c.roll}});
        // Read after ArrangeDraws, so that only draws made by the call under test are counted.
        uint64_t start = RandomState();
        EXPECT_EQ(GetEffectiveAIStyle(), c.effective);
        EXPECT_EQ(DrawsSince(start), draws);

        // The first call has used up the arranged roll, so the second needs its own.
        if (c.roll >= 0) ArrangeDraws({{100, c.roll}});
        start = RandomState();
        EXPECT_EQ(GetAIAttackThreshold(), c.threshold);
        EXPECT_EQ(DrawsSince(start), draws);
    }
}

TEST_F(AIStyleTest, AFixedGeneratorStateGivesARecordedSequenceOfStyles) {
    // From state 20240625 the draws below 100 are 0, 25, 69, 34, 33, 53.
    AIStyle = kStyleBalanced;
    // Compared with 51, the draws 0 and 25 give Cautious, 69 Aggressive, 34 and 33 Cautious, 53
    // Aggressive.
    const int32_t kStyles[] = {kStyleCautious, kStyleCautious, kStyleAggressive,
                               kStyleCautious, kStyleCautious, kStyleAggressive};
    SetRandomState(20240625);
    for (const int32_t s : kStyles) EXPECT_EQ(GetEffectiveAIStyle(), s);
    // Back to the same state, so the thresholds must follow the same six draws as the styles did.
    SetRandomState(20240625);
    for (const int32_t s : kStyles) EXPECT_EQ(GetAIAttackThreshold(), s == kStyleAggressive ? 7 : 9);
    EXPECT_EQ(DrawsSince(20240625), 6);
}

TEST_F(AIStyleTest, APersonsAttackThresholdIsTheStandingOrderOfTheSideToMove) {
    AIStyle = kStyleBalanced;
    // Neither 3 nor 10 is a threshold the computer's styles give (7, 8 or 9), so a mix-up of the
    // two sources would show.
    StandingOrdersBySide[1].attackThreshold = 3;
    StandingOrdersBySide[2].attackThreshold = 10;
    const uint64_t start = RandomState();
    SideToMove = 1;
    EXPECT_EQ(AttackThreshold(), 3);
    SideToMove = 2;
    EXPECT_EQ(AttackThreshold(), 10);
    EXPECT_EQ(DrawsSince(start), 0);

    // With the computer moving, side 2's standing order of 10 no longer counts: the roll of 80
    // makes the style Aggressive, hence 7.
    ComputerMoving = 1;
    ArrangeDraws({{100, 80}});
    EXPECT_EQ(AttackThreshold(), 7);
}

TEST_F(AIStyleTest, FitnessToAttackFollowsTheEffectiveStyle) {
    struct Case {
        int32_t style;
        int32_t status;
        int32_t fatigue;
        bool fit;
    };
    // Cautious accepts a Ready unit with fatigue 1 but not 2, and no Disrupted one. Aggressive
    // accepts a Disrupted unit with fatigue 2, but refuses fatigue 3 and a routed unit.
    const Case kCases[] = {
        {kStyleCautious, kStatusReady, 1, true},     {kStyleCautious, kStatusDisrupted, 0, false},
        {kStyleCautious, kStatusReady, 2, false},    {kStyleAggressive, kStatusDisrupted, 2, true},
        {kStyleAggressive, kStatusRouted, 0, false}, {kStyleAggressive, kStatusReady, 3, false},
    };
    UnitRecord& u = PlaceFighter(3, kSideCavalry, HexAt(4, 4), 0, 0);
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.style << " " << c.status << " " << c.fatigue);
        AIStyle = c.style;
        u.status = c.status;
        u.fatigue = c.fatigue;
        EXPECT_EQ(IsFitToAttackAI(3), c.fit);
    }
    // Balanced: drawn at the call.
    AIStyle = kStyleBalanced;
    // A Disrupted unit without fatigue is fit only under Aggressive, so the answer reveals which
    // style was drawn: 51 gives true, 50 false.
    u.status = kStatusDisrupted;
    u.fatigue = 0;
    ArrangeDraws({{100, 51}});
    EXPECT_TRUE(IsFitToAttackAI(3));
    ArrangeDraws({{100, 50}});
    EXPECT_FALSE(IsFitToAttackAI(3));
}

}  // namespace
