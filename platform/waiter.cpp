#include "platform/waiter.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <algorithm>
#include <chrono>
#include <thread>

namespace {

// Short enough that a repaint or a sound's end is noticed at once, long enough not to spin.
constexpr int64_t kSliceMs = 5;

}  // namespace

int64_t MonotonicWaiter::NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void MonotonicWaiter::Wait(int32_t ms) {
    if (ms <= 0) return;
    const int64_t end = NowMs() + ms;
    for (;;) {
        if (QCoreApplication::instance() != nullptr) {
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
        const int64_t left = end - NowMs();
        if (left <= 0) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(std::min(left, kSliceMs)));
    }
}
