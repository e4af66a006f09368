#pragma once
// A clock that moves only when it is waited on: every wait is logged and adds its length to the time,
// and a hook can look at the windows while the wait "runs".

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/waiter.h"

class FakeWaiter : public Waiter {
  public:
    int64_t NowMs() override { return now; }
    void Wait(int32_t ms) override;

    int64_t now = 0;
    std::vector<int32_t> waits;           // every call, in order, as asked
    std::function<void(int32_t)> onWait;  // runs at the start of each wait
};
