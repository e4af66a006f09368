#pragma once
// A list of units each paired with a value (the out-of-command units with their combat strengths),
// with room for every unit.

#include <array>
#include <cstdint>

#include "model/units.h"

struct UnitValueEntry {
    int32_t unit;
    int32_t value;
};

// Entries 1 .. count; entry 0 unused.
struct UnitValueListRecord {
    int32_t count = 0;
    std::array<UnitValueEntry, kUnitCapacity + 1> entries{};
};

inline UnitValueListRecord UnitValueList;

// Descending order of value by a selection sort: into each position from the first to the last but
// one goes the first entry of greatest value among the later positions, when its value is greater.
// Equal values may change places; fewer than two entries stay as they are.
void SortUnitValueList(UnitValueListRecord& list);
