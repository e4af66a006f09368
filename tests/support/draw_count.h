#pragma once
// Counts what the game's generator drew: a test notes RandomState() before an order and asks after it
// how many draws lie between, so that one draw more or less fails.

#include <cstdint>

// The draws made since the generator stood at `start`, or -1 when it is not reached within `limit`.
int32_t DrawsSince(uint64_t start, int32_t limit = 100000);
