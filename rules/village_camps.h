#pragma once
// The village's camps and horse herds.

#include <cstdint>

// The camp under the unit shows its band's readiness again.
void UpdateCampSymbol(int32_t unit);
