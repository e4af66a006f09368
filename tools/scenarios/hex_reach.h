#pragma once
// The ground a unit could cover from where it stands, on the loaded map: every hex a move may enter
// (it has a move cost and holds no camp or herd) reached by steps that climb or drop one level at
// most, as the move rules allow. Units are not obstacles: they move.

#include <cstdint>
#include <vector>

// One flag per hex of the map; the start is always reached, whatever it holds.
std::vector<bool> ReachableHexes(int32_t start);

// True when a move may enter the hex.
bool IsEnterableHex(int32_t hex);
