/*
 * Counts draws by stepping the generator's own recurrence from a noted state until it meets the
 * current one.
 */
#include "support/draw_count.h"

#include "model/random.h"

int32_t DrawsSince(uint64_t start, int32_t limit) {
    const uint64_t now = RandomState();
    uint64_t state = start;
    for (int32_t n = 0; n <= limit; ++n) {
        if (state == now) return n;
        state = state * kRandomMultiplier + 1;
    }
    return -1;
}
