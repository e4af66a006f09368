/*
 * Compares the combat tables cell by cell with copies written out here, so a changed cell fails
 * with its die row and column. The model's tables are indexed by die row from 0 and by odds column
 * from 1, whereas the copies start at 0 in both directions, hence the column - 1 throughout.
 */
#include "model/combat_tables.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <type_traits>

namespace {

// The tables never change and need no filling before the first combat.
static_assert(std::is_const_v<std::remove_all_extents_t<decltype(CloseCombatResults)>>);
// remove_all_extents_t strips both array dimensions, so the check for const is made on the element
// type itself.
static_assert(std::is_const_v<std::remove_all_extents_t<decltype(FireResults)>>);

// Attacker/defender codes by die row 0 .. 9 (rows) and odds column 1 .. 12 (columns).
constexpr const char* kCloseCombat[kDieRows][kOddsColumns] = {
    {"100/0", "100/0", "13/0", "12/0", "12/0", "2/0", "2/0", "11/0", "0/0", "0/0", "0/0", "0/0"},
    {"100/0", "13/0", "12/0", "11/0", "12/0", "11/0", "11/0", "1/0", "0/0", "0/10", "0/10", "0/10"},
    {"100/0", "13/0", "11/0", "11/0", "2/0", "1/0", "11/0", "10/0", "10/0", "1/11", "1/11", "0/11"},
    {"100/0", "13/0", "11/0", "1/1", "11/0", "1/0", "1/0", "0/0", "0/10", "1/11", "0/1", "0/11"},
    {"100/0", "12/0", "11/10", "11/1", "1/0", "1/1", "1/1", "0/0", "1/1", "0/1", "0/11", "0/12"},
    {"13/0", "12/0", "11/1", "0/0", "1/0", "1/1", "1/1", "1/10", "1/11", "0/11", "0/2", "0/12"},
    {"13/0", "11/0", "0/0", "0/0", "10/0", "1/1", "1/1", "1/1", "1/11", "0/2", "0/12", "0/13"},
    {"13/0", "1/0", "0/10", "0/10", "11/1", "1/1", "1/1", "0/1", "0/11", "0/12", "0/13", "0/13"},
    {"12/0", "11/1", "1/1", "1/1", "1/1", "10/1", "10/1", "0/11", "0/11", "0/13", "0/13", "0/100"},
    {"13/1", "10/1", "0/11", "0/11", "1/1", "0/0", "0/0", "0/12", "0/12", "0/13", "0/100", "0/100"},
};

// The target's code by die row 0 .. 9 (rows) and fire column 1 .. 7 (columns).
// clang-format off
constexpr int32_t kFire[kDieRows][kFireColumns] = {
    { 0,  0,  0,  0,  0,  0, 10},
    { 0,  0,  0,  0,  0,  0,  1},
    { 0,  0,  0,  0,  0, 10,  1},
    { 0,  0,  0,  0,  0,  1, 11},
    { 0,  0,  0, 10, 10, 11, 11},
    { 0,  0, 10, 10,  1, 11, 11},
    { 0, 10, 10,  1,  1, 11, 12},
    {10, 10, 10,  1, 11, 11, 12},
    {10,  1,  1, 11, 11, 12, 13},
    { 1, 11, 11, 11, 12, 12, 13},
};
// clang-format on

constexpr const char* kOddsLabels[kOddsColumns] = {"1/4", "1/3", "1/2", "3/4", "1/1", "3/2",
                                                   "2/1", "3/1", "4/1", "5/1", "6/1", "7/1"};

// A cell such as "11/10" in row 4 of column 3 holds the attacker's code before the slash and the
// defender's after it.
TEST(CombatTablesTest, CloseCombatResultsCellByCell) {
    for (int32_t die = 0; die < kDieRows; ++die) {
        for (int32_t column = 1; column <= kOddsColumns; ++column) {
            SCOPED_TRACE(::testing::Message() << "die " << die << " column " << column);
            int32_t attacker = -1;
            int32_t defender = -1;
            // The ASSERT stops the test when a copied cell does not split into two numbers;
            // otherwise the starting values of -1 would be compared with the table.
            ASSERT_EQ(std::sscanf(kCloseCombat[die][column - 1], "%d/%d", &attacker, &defender), 2);
            EXPECT_EQ(CloseCombatResults[die][column].attacker, attacker);
            EXPECT_EQ(CloseCombatResults[die][column].defender, defender);
        }
    }
}

// Fire has one code per cell, because the table gives a result for the target and none for the
// unit that shoots.
TEST(CombatTablesTest, FireResultsCellByCell) {
    for (int32_t die = 0; die < kDieRows; ++die) {
        for (int32_t column = 1; column <= kFireColumns; ++column) {
            SCOPED_TRACE(::testing::Message() << "die " << die << " column " << column);
            EXPECT_EQ(FireResults[die][column], kFire[die][column - 1]);
        }
    }
}

TEST(CombatTablesTest, OddsLabels) {
    for (int32_t column = 1; column <= kOddsColumns; ++column) {
        SCOPED_TRACE(column);
        // EXPECT_STREQ compares the characters; comparing the two pointers would say nothing about
        // the text. Column 3 must read "1/2", which is entry 2 of the copy.
        EXPECT_STREQ(OddsLabels[column], kOddsLabels[column - 1]);
    }
}

}  // namespace
