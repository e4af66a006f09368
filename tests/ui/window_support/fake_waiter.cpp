/*
 * Logs the wait, calls the hook, and only then moves the clock.
 */
#include "window_support/fake_waiter.h"

void FakeWaiter::Wait(int32_t ms) {
    waits.push_back(ms);
    if (onWait) onWait(ms);
    if (ms > 0) now += ms;
}
