#pragma once
// The choices behind the war bands that act on their own: whether the bands flee the battle, and where
// a band out of control runs to.

#include <cstdint>

// Whether too many war bands are lost: those destroyed or escaped, in per cent (rounded down) of those
// that took part (status other than absent), above 40 for the Balanced style, 60 Aggressive, 20
// Cautious. No when no war band took part.
bool ShouldWarBandsEscape();

// A random hex of the selected unit's movement range (moveMark above 0) that holds no unit: one draw of
// 1 + (below 100) per such hex in hex order, the highest draw winning and the first on equal draws.
// 0 when there is none. The caller selects the band first, which computes its range.
int32_t PickRandomReachableHex();
