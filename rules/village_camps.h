#pragma once
// The village's camps and horse herds: the camp symbols, the alert line's pull and the end of a camp
// or herd.

#include <cstdint>

// The terrain symbol of a camp whose band has this readiness: 124 active (100 or more), 33 at 75,
// 24 at 50, 68 at 25, 8 for any other value.
int32_t CampSymbolForReadiness(int32_t readiness);

// The camp under the unit shows its band's readiness again; nothing when its hex holds no feature.
void UpdateCampSymbol(int32_t unit);

// Moves the alert line west to the hex's column when that lies west of it.
void PullAlertLine(int32_t hex);

// A camp or herd on a hex that no unit holds any more is destroyed: off the map, state destroyed, and a
// camp leaves its marker on the hex. Nothing while a unit stands there.
void DestroyFeature(int32_t hex);
