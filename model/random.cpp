/*
 * Advances one 64-bit state shared by all draws, so each draw shifts the ones after it, and
 * restoring a saved state repeats the draws that followed it.
 */
#include "model/random.h"

#include <ctime>
#include <utility>

namespace {

uint64_t state = 0;
std::function<int64_t()> seedClock;
std::function<void(int32_t, int32_t)> drawObserver;

int64_t ReadSeedClock() {
    if (seedClock) return seedClock();
    return static_cast<int64_t>(std::time(nullptr));
}

}  // namespace

uint32_t NextRandom() {
    state = state * kRandomMultiplier + 1;
    return static_cast<uint32_t>((state >> 32) & 0x7FFFFFFFu);
}

int32_t RandomBelow(int32_t n) {
    // Leaves the state alone, so an empty choice does not shift later draws.
    if (n <= 0) return 0;
    const auto value = static_cast<int32_t>(NextRandom() % static_cast<uint32_t>(n));
    if (drawObserver) drawObserver(n, value);
    return value;
}

void SetDrawObserver(std::function<void(int32_t, int32_t)> observer) { drawObserver = std::move(observer); }

uint64_t RandomState() { return state; }

void SetRandomState(uint64_t newState) { state = newState; }

void SeedRandomFromClock() {
    uint32_t low = static_cast<uint32_t>(ReadSeedClock());
    // Unsigned arithmetic wraps at 32 bits; a clock of 2 gives 45390955.
    low = low * 22695477u + 1u;
    state = low;
}

void SetSeedClock(std::function<int64_t()> clock) { seedClock = std::move(clock); }
