#pragma once
// Hex geometry over hex numbers: neighbours, the fixed stepping walk and the ranges built on it.
// Rows are horizontal and odd rows are shifted half a hex to the right. Directions:
// 1 north-west, 2 north-east, 3 east, 4 south-east, 5 south-west, 6 west.
//
// Every range of the game is measured with the stepping walk, which is not the true hex distance.

#include <array>
#include <cstdint>

#include "model/hexes.h"
#include "model/map_shape.h"
#include "model/units.h"

// The distance of a walk or range that has an end off the map: farther than any range the rules test.
inline constexpr int32_t kFarDistance = 9999;

struct RowCol {
    int32_t row;
    int32_t col;
};

// Inline with the row table: the line of sight and the fire line ask it for every pair of units.
inline RowCol HexToRowCol(int32_t hex) {
    if (MapWidth <= 0) return {0, 0};
    if (IsMapHex(hex)) {
        const HexPlace p = PlaceOfHex(hex);
        return {p.row, p.col};
    }
    const auto h = static_cast<uint32_t>(hex);
    const auto w = static_cast<uint32_t>(MapWidth);
    return {static_cast<int32_t>(h / w), static_cast<int32_t>(h % w)};
}

// The neighbour of `hex` in `direction` (any number other than 1 .. 5 is west), or -1 when that
// number is not a hex of the map. The column is not tested: west of column 0 is the last hex of the
// row above (border hexes cost 0 and are never entered).
int32_t NeighbourHex(int32_t direction, int32_t hex);

// The six neighbours, element d - 1 for direction d, NoHex where NeighbourHex gives -1.
using NeighbourList = std::array<int32_t, 6>;
NeighbourList ListNeighbours(int32_t hex);

// The first direction whose neighbour of a is b; 0 when b is not next to a.
int32_t NeighbourDirection(int32_t a, int32_t b);

// Steps of the stepping walk from a to b, minus one: 0 for the same hex and for four of the six
// neighbours. kFarDistance when either end is not a hex of the map.
int32_t HexesBetween(int32_t a, int32_t b);

// The hexes a walk steps onto, in order, b last and a not included.
struct HexLine {
    int32_t count = 0;
    std::array<int32_t, kHexCapacity> hexes;
};

// Fills `line` with the walk from a to b and returns steps - 1; for the same or adjacent hexes the
// line is empty and the result 0; with an end off the map the line is empty and the result kFarDistance.
int32_t TraceHexLine(int32_t a, int32_t b, HexLine& line);

// What TraceHexLine returns, without walking the line: for a test of range before the walk.
int32_t HexLineSteps(int32_t a, int32_t b);

// 0 for the same hex, 1 for adjacent hexes, else HexesBetween.
int32_t HexRange(int32_t a, int32_t b);

// 0 for the same unit, else HexesBetween of the units' hexes; kFarDistance when either unit is not
// living on the map.
int32_t UnitRange(int32_t u, int32_t v);

// True when the unit exists, is living and stands on a hex of the map. Inline: asked for every pair
// of units.
inline bool IsUnitOnMap(int32_t unit) {
    return IsUnitNumber(unit) && IsLiving(Units[unit]) && IsMapHex(Units[unit].hex);
}
