#pragma once
// The search behind the movement range (ComputeMoveRange): one cheapest-first search over the hexes
// from the unit's hex, with a bucket queue over the costs 0 .. the unit's points. What it reads of a
// hex (ground cost, elevation, marker, unit, camp or herd, enemy zone) is gathered once per range,
// when the search first comes to the hex, so its work follows the range and not the map.
// movement_range.cpp holds the argument that it marks exactly what the rules' six floods mark.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/hexes.h"

// Marks the range of `unit` with its movePointsLeft: moveMark (the start direction, + kAttackMark
// where it could still attack) and pathCost of every hex reached. The unit stands on the map, and
// every hex holds 0 in both fields. True when a hex was reached. The hexes marked are remembered.
bool SearchMoveRange(int32_t unit);

// Sets moveMark and pathCost to 0 on the hexes the last search marked; on every hex when the hex
// array has been replaced since (NoteHexArrayChanged) or the map size has changed.
void ClearSearchedRange();

// Sets moveMark and pathCost of every hex to 0; nothing is marked afterwards.
void ClearWholeRange();

// The step from `fromHex` into `toHex` as the search prices it for `unit` with `mpsLeft` points: the
// points HexEntryCost gives, or 0 where HexEntryCost refuses. For the tests that hold the two together.
int32_t SearchStepCost(int32_t unit, int32_t mpsLeft, int32_t fromHex, int32_t toHex);

// The hexes whose moveMark is not 0, in number order: the last search's, none after a clear; nullptr
// when the hex array has been replaced since (then every hex must be looked at).
const std::vector<int32_t>* MarkedHexesInOrder();

// Calls visit(hex) for every hex whose moveMark is not 0, in number order. The computer's choosers
// look at the range this way instead of at every hex of the map; visit must not change the marks.
template <typename Visit>
void ForEachMarkedHex(Visit&& visit) {
    if (const std::vector<int32_t>* marked = MarkedHexesInOrder()) {
        for (const int32_t hex : *marked) visit(hex);
        return;
    }
    for (int32_t hex = 0; hex < HexCount; ++hex) {
        if (Hexes[static_cast<size_t>(hex)].moveMark != 0) visit(hex);
    }
}
