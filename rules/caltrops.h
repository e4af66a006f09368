#pragma once
// Caltrops sown on a hex strike the first unit that retreats onto it, and are used up.

#include <cstdint>

// 10 to 29 % of the living unit's men (at least 1), logged and shown with message 10; may destroy it.
// Nothing on a hex whose caltrops are used up.
void ApplyCaltropsLosses(int32_t unit);
