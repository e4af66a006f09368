#pragma once
// The village's camps and horse herds.

#include <cstdint>

// The camp under the unit shows its band's readiness again.
void UpdateCampSymbol(int32_t unit);

// Moves the alert line west to the hex's column when that lies west of it.
void PullAlertLine(int32_t hex);

// A camp or herd on a hex that no unit holds any more is destroyed: off the map, state destroyed, and a
// camp leaves its marker on the hex. Nothing while a unit stands there.
void DestroyFeature(int32_t hex);
