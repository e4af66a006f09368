#pragma once
// The clock the windows pace the battle by, and the wait that paces it. The game waits on a 64-bit
// monotonic millisecond clock; tests put in a fake one whose time moves only when it is waited on.

#include <cstdint>

class Waiter {
  public:
    virtual ~Waiter() = default;

    // Milliseconds since some fixed point; never goes back.
    virtual int64_t NowMs() = 0;
    // Returns after `ms` milliseconds; 0 or less returns at once.
    virtual void Wait(int32_t ms) = 0;
};

// The game's wait. While it waits the windows are repainted and timers run, but user input is held
// back until the wait is over, so no command can start inside a wait. It sleeps in short slices
// between the rounds of events so that it does not keep a core busy.
class MonotonicWaiter : public Waiter {
  public:
    int64_t NowMs() override;
    void Wait(int32_t ms) override;
};
