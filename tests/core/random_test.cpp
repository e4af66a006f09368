/*
 * Checks the random generator's 64-bit state and its 31-bit draws against worked values and a
 * second implementation, Step and DrawOf. On top of that it covers bounded draws, seeding from a
 * clock and the draw observer. State, clock and observer outlive a single call, so each test sets
 * the state it needs and the fixture resets state and clock afterwards.
 */
#include "model/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <ctime>
#include <utility>
#include <vector>

namespace {

// One step of the generator written out from its definition: the multiplier as its two 32-bit halves
// (346 and 20021), the products taken in 128-bit arithmetic and cut to 64 bits.
uint64_t Step(uint64_t state) {
    // A 64-bit state times 346 needs at most 73 bits, or 105 after the shift, so nothing is lost
    // before the final cut.
    const unsigned __int128 s = state;
    const unsigned __int128 next = ((s * 346u) << 32) + s * 20021u + 1u;
    return static_cast<uint64_t>(next);
}

// Bits 32 to 62 of a state.
uint32_t DrawOf(uint64_t state) { return static_cast<uint32_t>((state >> 32) % (1ull << 31)); }

class RandomTest : public ::testing::Test {
protected:
    void TearDown() override {
        SetSeedClock({});
        SetRandomState(0);
    }
};

TEST_F(RandomTest, DrawsFromAFixedState) {
    struct Case {
        uint64_t before;
        uint64_t after;
        uint32_t draw;
    };
    // Worked out apart from the game: state x 1486058704437 + 1 (mod 2^64), bits 32 to 62.
    const Case kCases[] = {
        {12345, 0x00412d0a0ebb59ceull, 4271370},
        {0x00412d0a0ebb59ceull, 0xd26ec3fe22265ba7ull, 1382990846},  // bit 63 set: not part of the draw
        {0xd26ec3fe22265ba7ull, 0x787de1bac1dddb94ull, 2021515706},
        {0x787de1bac1dddb94ull, 0x52b168c3bbd58da5ull, 1387358403},
        {0, 1, 0},
        {UINT64_MAX, 0xfffffea5ffffb1ccull, 2147483301},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.before);
        // The first four rows form a chain, but setting the state each time keeps one failure from
        // spoiling the next row.
        SetRandomState(c.before);
        EXPECT_EQ(NextRandom(), c.draw);
        EXPECT_EQ(RandomState(), c.after);
    }
}

TEST_F(RandomTest, LongSequenceFollowsTheDefinition) {
    uint64_t expected = 0x9e3779b97f4a7c15ull;
    SetRandomState(expected);
    for (int i = 0; i < 1000; ++i) {
        // The expected state advances first because a draw is taken from the new state, not the
        // old one.
        expected = Step(expected);
        ASSERT_EQ(NextRandom(), DrawOf(expected)) << "draw " << i;
        ASSERT_EQ(RandomState(), expected) << "draw " << i;
    }
}

TEST_F(RandomTest, RandomBelowIsTheDrawModuloN) {
    // A bound of 1 always yields 0 but still advances the state. With INT32_MAX the modulo changes
    // just the largest draw, 2147483647, to 0.
    const int32_t kBounds[] = {1, 2, 4, 5, 9, 10, 20, 99, 100, 300, INT32_MAX};
    uint64_t state = 12345;
    SetRandomState(state);
    for (int32_t n : kBounds) {
        SCOPED_TRACE(n);
        state = Step(state);
        EXPECT_EQ(RandomBelow(n), static_cast<int32_t>(DrawOf(state) % static_cast<uint32_t>(n)));
        EXPECT_EQ(RandomState(), state);
    }
}

TEST_F(RandomTest, RandomBelowNothingDrawsNothing) {
    for (int32_t n : {0, -1, -10, INT32_MIN}) {
        SCOPED_TRACE(n);
        SetRandomState(777);
        EXPECT_EQ(RandomBelow(n), 0);
        EXPECT_EQ(RandomState(), 777u);
    }
}

TEST_F(RandomTest, SeedsFromTheInjectedClock) {
    struct Case {
        int64_t seconds;
        uint64_t state;  // low 32 bits advanced once by low x 22695477 + 1, high 32 bits 0
    };
    const Case kCases[] = {
        {0, 1},
        {1000000000, 2224542209u},
        {1700000000, 1204741377u},
        {(1ll << 32) + 5, 5u * 22695477u + 1u},  // only the low 32 bits of the clock count
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.seconds);
        // All bits set beforehand show that seeding replaces the high half as well. A clock of
        // 2^32 + 5 counts as 5 and gives 113477386.
        SetRandomState(UINT64_MAX);
        SetSeedClock([&c] { return c.seconds; });
        SeedRandomFromClock();
        EXPECT_EQ(RandomState(), c.state);
    }
}

TEST_F(RandomTest, EmptyClockBringsBackTheSystemClock) {
    // This clock would seed state 1, so a clock that was not replaced would be noticed.
    SetSeedClock([] { return int64_t{0}; });
    SetSeedClock({});
    const auto seeded = [](std::time_t t) { return uint64_t{static_cast<uint32_t>(t) * 22695477u + 1u}; };
    // The second may change during seeding, so the times read before and after are both accepted.
    const std::time_t before = std::time(nullptr);
    SeedRandomFromClock();
    const std::time_t after = std::time(nullptr);
    EXPECT_TRUE(RandomState() == seeded(before) || RandomState() == seeded(after)) << RandomState();
}

TEST_F(RandomTest, TheObserverHearsEveryDrawBelowN) {
    std::vector<std::pair<int32_t, int32_t>> heard;
    SetDrawObserver([&heard](int32_t below, int32_t value) { heard.emplace_back(below, value); });
    SetRandomState(12345);
    const int32_t a = RandomBelow(10);
    const int32_t b = RandomBelow(1);
    RandomBelow(0);  // no draw
    const int32_t c = RandomBelow(100);
    // The observer holds a reference to the local list, so it must be removed before the test
    // returns. The draw that follows must go unheard.
    SetDrawObserver({});
    RandomBelow(100);
    EXPECT_EQ(heard, (std::vector<std::pair<int32_t, int32_t>>{{10, a}, {1, b}, {100, c}}));
    EXPECT_EQ(a, 4271370 % 10);
}

}  // namespace
