/*
 * Checks the global battle state: the start-up values, the standing orders of both sides, the
 * statistics tables, who the computer plays for and the battalion modes. The tests work directly
 * on global variables. Those about defaults and clearing first fill the globals with other values,
 * then call the function and compare, so a value that was merely right beforehand cannot pass.
 */
#include "model/battle_state.h"

#include <gtest/gtest.h>

#include <array>

#include "support/fixture_map.h"

namespace {

class BattleStateTest : public BattleTest {};

// Settings as a battle may leave them, so that start-up has something to undo.
void ScrambleSettings() {
    // 77 is the start-up value of no slot. The settings below likewise differ from what
    // StartupSettings expects, and a setting added there needs a differing value here too.
    SetupOptions.fill(77);
    AIDisplayLevel = 1;
    PlayerDisplayLevel = 2;
    MessageDelay = 4000;
    LastTurn = 59;
    ZoomLevel = 0;
    SoundOn = false;
    MoraleModifier = {5, 5, 5};
    HighlightHex = 12;
    TargetHex = 13;
    TargetingMode = kTargetingFire;
    DialogParam = 1;
    SelectedUnit = 9;
    ComputerSide = kComputerBoth;
    FogOfWar = 0;
    AIStyle = kStyleCautious;
    VisibilityAlways = 1;
    PlayByEmail = 1;
}

TEST_F(BattleStateTest, StartupScenarioOptions) {
    ScrambleSettings();
    SetStartupState();
    // The array starts as zeros and only the first 18 slots are filled in, so the loop also
    // demands 0 in every slot from 18 on.
    std::array<int32_t, kSetupOptionSlots> expected{};
    // slot:     0  1     2  3   4   5   6   7   8  9 10 11  12 13 14 15  16 17
    const int32_t kFirst[] = {1, 0, 2000, 0, 30, 20, 50, 50, 50, 0, 0, 0, 10, 0, 0, 3, 15, 0};
    std::copy(std::begin(kFirst), std::end(kFirst), expected.begin());
    for (int32_t slot = 0; slot < kSetupOptionSlots; ++slot) {
        EXPECT_EQ(SetupOptions[slot], expected[slot]) << slot;
    }
    // These are the numbers of slots 15 and 16. No other slot holds 3 or 15, so an accessor
    // reading a neighbouring slot would be noticed.
    EXPECT_EQ(ClockHour(), 3);
    EXPECT_EQ(ClockMinute(), 15);
}

TEST_F(BattleStateTest, StartupSettings) {
    ScrambleSettings();
    SetStartupState();
    struct Case {
        const char* name;
        int32_t actual;
        int32_t expected;
    };
    // The table copies the settings as it is built, so it has to stand after SetStartupState;
    // built earlier it would hold the scrambled values.
    const Case kCases[] = {
        {"AIDisplayLevel", AIDisplayLevel, 3},
        {"PlayerDisplayLevel", PlayerDisplayLevel, 3},
        {"MessageDelay", MessageDelay, 1000},
        {"LastTurn", LastTurn, 46},
        {"ZoomLevel", ZoomLevel, 2},
        {"MoraleModifier side 1", MoraleModifier[1], 30},
        {"MoraleModifier side 2", MoraleModifier[2], 0},
        {"HighlightHex", HighlightHex, 63000},
        {"TargetingMode", TargetingMode, kTargetingNone},
        {"DialogParam", DialogParam, 0},
        {"SelectedUnit", SelectedUnit, 0},
        {"SoundOn", SoundOn, 1},
        // The set-up window's first choices: neither side, fog of war, Balanced, Upon Detection.
        {"ComputerSide", ComputerSide, kComputerNeither},
        {"FogOfWar", FogOfWar, 1},
        {"AIStyle", AIStyle, kStyleBalanced},
        {"VisibilityAlways", VisibilityAlways, 0},
        {"PlayByEmail", PlayByEmail, 0},
    };
    for (const Case& c : kCases) EXPECT_EQ(c.actual, c.expected) << c.name;
}

TEST_F(BattleStateTest, StandingOrderDefaultsOfBothSides) {
    // No default is 5, and the threshold of 3 differs from the default 8, so each of the nine
    // words must be written to pass.
    for (StandingOrdersRecord& r : StandingOrdersBySide) r = {5, 5, {5, 5, 5, 5, 5, 5}, 3, {5, 5}};
    SetStandingOrderDefaults();
    struct Case {
        int32_t side;
        std::array<int32_t, 9> words;  // the nine words saved games store
    };
    // The sides differ in two words: side 1 has maintainCommandRange 0 and orderWords[1] 1, side 2
    // the reverse.
    const Case kCases[] = {
        {1, {1, 0, 1, 1, 1, 1, 0, 0, 8}},
        {2, {1, 1, 1, 0, 1, 1, 0, 0, 8}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.side);
        const StandingOrdersRecord& r = StandingOrdersBySide[c.side];
        const std::array<int32_t, 9> words = {r.fireOnlyWithinEffectiveRange,
                                              r.maintainCommandRange,
                                              r.orderWords[0],
                                              r.orderWords[1],
                                              r.orderWords[2],
                                              r.orderWords[3],
                                              r.orderWords[4],
                                              r.orderWords[5],
                                              r.attackThreshold};
        EXPECT_EQ(words, c.words);
    }
}

TEST_F(BattleStateTest, ClearAllStatisticsClearsEveryTable) {
    // The order gives the table number in a failure message: 0 turn, 1 battle, 2 play by e-mail.
    StatisticsTable* const kTables[] = {&TurnStatistics, &BattleStatistics, &PbemStatistics};
    for (StatisticsTable* table : kTables) {
        for (auto& row : *table) row.fill(3);
    }
    ClearAllStatistics();
    for (int t = 0; t < 3; ++t) {
        for (int32_t row = 0; row < kStatisticsRows; ++row) {
            // Column 0 belongs to neither side, as sides are 1 and 2, yet it has to be cleared as
            // well.
            for (int32_t column = 0; column < 3; ++column) {
                EXPECT_EQ((*kTables[t])[row][column], 0)
                    << "table " << t << " row " << row << " column " << column;
            }
        }
    }
}

TEST_F(BattleStateTest, CountStatisticCountsInAllThreeTables) {
    // Only the battle table starts above zero. The two counts add 12 + 6 = 18, so it ends at 40 +
    // 18 = 58 while the other two, which must start at 0, end at 18.
    BattleStatistics[kStatMenDestroyed][2] = 40;  // earlier turns of the battle
    CountStatistic(kStatMenDestroyed, 2, 12);
    CountStatistic(kStatMenDestroyed, 2, 6);
    CountStatistic(kStatUnitsEscaped, 1, 1);

    struct Case {
        const char* name;
        const StatisticsTable& table;
        int32_t menDestroyedSide2;
    };
    const Case kCases[] = {
        {"turn", TurnStatistics, 18},
        {"battle", BattleStatistics, 58},
        {"play by e-mail", PbemStatistics, 18},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.table[kStatMenDestroyed][2], c.menDestroyedSide2);
        // The zeros show that a count touches neither the other side's column nor another row.
        EXPECT_EQ(c.table[kStatMenDestroyed][1], 0);
        EXPECT_EQ(c.table[kStatUnitsEscaped][1], 1);
        EXPECT_EQ(c.table[kStatUnitsEscaped][2], 0);
        EXPECT_EQ(c.table[kStatUnitsDestroyed][2], 0);
    }
}

TEST_F(BattleStateTest, ComputerPlaysItsSideOrBoth) {
    struct Case {
        int32_t computerSide;
        bool side1;
        bool side2;
    };
    const Case kCases[] = {
        {kComputerSide1, true, false},
        {kComputerSide2, false, true},
        {kComputerNeither, false, false},
        {kComputerBoth, true, true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.computerSide);
        ComputerSide = c.computerSide;
        EXPECT_EQ(ComputerPlays(1), c.side1);
        EXPECT_EQ(ComputerPlays(2), c.side2);
    }
}

TEST_F(BattleStateTest, BattalionModesOnlyForGroupsBelowTwenty) {
    // A known mode in every slot makes a stray write visible: the loop at the end expects groups 0
    // to 18 to be unchanged.
    BattalionAIState.fill(kModeScript);
    SetBattalionMode(19, kModeHold);
    // Group 19 is the last with a mode. Setting 20 or -1 must do nothing, and reading such a group
    // gives 0 instead of indexing outside the array.
    SetBattalionMode(20, kModeAttack);
    SetBattalionMode(-1, kModeAttack);
    EXPECT_EQ(BattalionAIState[19], kModeHold);
    EXPECT_EQ(BattalionMode(19), kModeHold);
    EXPECT_EQ(BattalionMode(0), kModeScript);
    EXPECT_EQ(BattalionMode(20), 0);
    EXPECT_EQ(BattalionMode(49), 0);
    EXPECT_EQ(BattalionMode(-1), 0);
    for (int32_t g = 0; g < 19; ++g) EXPECT_EQ(BattalionAIState[g], kModeScript) << g;
}

}  // namespace
