#pragma once
// The game's one random generator. Every draw sets state = state x M + 1 (mod 2^64) and yields bits
// 32 to 62 of the new state, so a battle replays exactly from its seed.

#include <cstdint>
#include <functional>

inline constexpr uint64_t kRandomMultiplier = 1486058704437ULL;  // high 32 bits 346, low 20021

// The next raw draw, 0 .. 2^31 - 1.
uint32_t NextRandom();

// A draw below n (the raw draw modulo n); 0 when n is 0 or less, without drawing.
int32_t RandomBelow(int32_t n);

// Told of every draw below n (n and the value given), so tests can pin the order of a rule's draws.
// An empty function stops it.
void SetDrawObserver(std::function<void(int32_t below, int32_t value)> observer);

uint64_t RandomState();
void SetRandomState(uint64_t state);

// Seeds from the clock: low 32 bits = the clock's seconds since 1970, high 32 bits 0, then the low
// 32 bits advanced once by low x 22695477 + 1 (mod 2^32).
void SeedRandomFromClock();

// The clock that seeding reads, in seconds since 1970. Replace it to replay a battle from a fixed
// seed; an empty function restores the system clock.
void SetSeedClock(std::function<int64_t()> clock);
