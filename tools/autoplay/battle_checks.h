#pragma once
// The checks the runner makes of the tables as play leaves them. Each failure names its check and
// what it found.

#include <string>
#include <vector>

struct CheckFailure {
    std::string check;   // the check's name
    std::string detail;  // what it found
};
using CheckFailures = std::vector<CheckFailure>;

// Every living unit stands on a hex of the map that names it back, and no hex names a unit that is not
// there; features and hexes agree the same way; every table count within its room; every battalion
// mode within 1 .. 4; no movement points below 0.
CheckFailures CheckBattleTables();

// Between two segments: all four run flags clear and the computer not moving.
CheckFailures CheckBetweenSegments();
