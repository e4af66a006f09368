#include "platform/band_workers.h"

#include <algorithm>
#include <chrono>

namespace {

// How long a woken thread spins for a job before it sleeps again: a redraw's drawings are gathered
// and carried out within this.
constexpr auto kSpin = std::chrono::milliseconds(3);

void Pause() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#else
    std::this_thread::yield();
#endif
}

}  // namespace

BandWorkers::BandWorkers(int helpers) {
    for (int i = 0; i < helpers; ++i) helpers_.emplace_back([this] { Serve(); });
}

BandWorkers::~BandWorkers() {
    {
        const std::lock_guard<std::mutex> hold(lock_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : helpers_) t.join();
}

void BandWorkers::WakeSleepers(bool wait) {
    if (sleeping_.load() == 0) return;
    std::unique_lock<std::mutex> hold(lock_, std::defer_lock);
    if (wait) {
        hold.lock();
    } else if (!hold.try_lock()) {
        // A helper is waking or going to sleep: the bands it does not take are the caller's.
        return;
    }
    ++alarms_;
    wake_.notify_all();
}

void BandWorkers::Prepare() {
    WakeSleepers(true);
}

void BandWorkers::Work(uint32_t number) {
    Slot& slot = slots_[number & 1];
    uint64_t ticket = ticket_.load();
    for (;;) {
        if (static_cast<uint32_t>(ticket >> 32) != number) return;
        // Read before the band is taken: the slot is this job's as long as the ticket is.
        const std::function<void(int)>* job = slot.job.load();
        const auto band = static_cast<int>(ticket & 0xFFFFFFFFu);
        if (band >= slot.bands.load()) return;
        if (!ticket_.compare_exchange_weak(ticket, ticket + 1)) continue;
        (*job)(band);
        slot.done.fetch_add(1);
        ticket = ticket_.load();
    }
}

void BandWorkers::Run(int bands, const std::function<void(int)>& job) {
    if (bands <= 0) return;
    if (helpers_.empty() || bands == 1) {
        for (int band = 0; band < bands; ++band) job(band);
        return;
    }
    const uint32_t number = ++jobs_;
    Slot& slot = slots_[number & 1];
    slot.job = &job;
    slot.bands = bands;
    slot.done = 0;
    ticket_ = uint64_t{number} << 32;  // publishes the job
    WakeSleepers(false);
    Work(number);
    // Only bands already taken are left, and short: spin until the helpers have drawn theirs.
    while (slot.done.load() != bands) Pause();
}

bool BandWorkers::AwaitJob(uint32_t seen) {
    const auto running = [&] { return static_cast<uint32_t>(ticket_.load() >> 32) != seen; };
    for (;;) {
        const auto until = std::chrono::steady_clock::now() + kSpin;
        do {
            for (int i = 0; i < 64; ++i) {
                if (stopping_.load()) return false;
                if (running()) return true;
                Pause();
            }
        } while (std::chrono::steady_clock::now() < until);
        std::unique_lock<std::mutex> hold(lock_);
        ++sleeping_;
        const unsigned alarms = alarms_.load();
        wake_.wait(hold, [&] { return stopping_.load() || running() || alarms_.load() != alarms; });
        --sleeping_;
    }
}

void BandWorkers::Serve() {
    uint32_t seen = 0;
    while (AwaitJob(seen)) {
        seen = static_cast<uint32_t>(ticket_.load() >> 32);
        Work(seen);
    }
}

int MapDrawHelpers() {
    const auto cores = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(cores - 1, 0, 3);
}
