#pragma once
// What the order of battle lists of one side: its living units in number order, fifteen columns
// each. Under fog of war an enemy that has not fought a close combat keeps its class, morale, combat,
// fire and ammunition to itself.

#include <cstdint>
#include <string>
#include <vector>

#include "ui/report_table.h"

struct OrderOfBattleColumn {
    const char* header;
    int width;  // pixels, as designed
};
inline constexpr int kOrderOfBattleColumns = 15;
extern const OrderOfBattleColumn kOrderOfBattleColumnTable[kOrderOfBattleColumns];

// The side's name followed by " Order of Battle ".
std::string OrderOfBattleTitle(int32_t side);

struct OrderOfBattleList {
    std::vector<int32_t> units;  // the unit of each row, first row first
    ReportTable rows;            // one row of fifteen texts per unit
};

// The units of `side` whose status is at least 1.
OrderOfBattleList ListOrderOfBattle(int32_t side);

// The fifteen texts of one unit's row.
ReportRow OrderOfBattleRow(int32_t unit);
