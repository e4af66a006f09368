#pragma once
// The tables every combat is rolled on. Close combat: die rows 0 .. 9 by odds columns 1 .. 12, a code
// for the attacker and one for the defender. Fire: die rows 0 .. 9 by fire columns 1 .. 7, a code for
// the target. Column 0 of each table is unused.
//
// Close-combat codes: 0 no loss; 1 .. 9 code x 3 men; 10 .. 99 (code - 10) x 3 men and a retreat;
// 100 and above every man present.
// Fire codes: 0 no loss; 1 .. 9 code x 3 men; 10 .. 13 (code - 10) x 3 men and a morale hit.

#include <cstdint>

inline constexpr int32_t kOddsColumns = 12;
inline constexpr int32_t kFireColumns = 7;
inline constexpr int32_t kDieRows = 10;

struct CloseCombatCell {
    int32_t attacker;
    int32_t defender;
};

extern const CloseCombatCell CloseCombatResults[kDieRows][kOddsColumns + 1];
extern const int32_t FireResults[kDieRows][kFireColumns + 1];
// The strength ratio each odds column stands for, "1/4" .. "7/1"; entry 0 is empty.
extern const char* const OddsLabels[kOddsColumns + 1];
