#pragma once
// A few threads that carry out one job over several bands of a picture at once. A redraw of a large
// map is bound by memory: one core waits on its stores, while the cores' own caches together keep up.
// Each band's pixels are drawn by one thread only, in the order the drawings were made, so the picture
// is the one a single thread would draw.
//
// Waking a sleeping thread can take longer than a redraw, so the threads are woken ahead (Prepare),
// spin for a while once woken, for the next job of the same redraw, and a job never waits for a
// thread that has not woken: the bands not yet taken are the caller's.

#include <array>
#include <atomic>
#include <cstdint>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

class BandWorkers {
  public:
    // `helpers` threads besides the calling one (none: every job runs on the caller).
    explicit BandWorkers(int helpers);
    ~BandWorkers();
    BandWorkers(const BandWorkers&) = delete;
    BandWorkers& operator=(const BandWorkers&) = delete;

    // The threads a job is shared among, the caller's included.
    int Threads() const { return static_cast<int>(helpers_.size()) + 1; }

    // Wakes the sleeping threads, for a job that is coming.
    void Prepare();

    // Calls job(band) once for every band from 0 to bands - 1, shared among the threads, and returns
    // when every call has returned. The job must not throw.
    void Run(int bands, const std::function<void(int)>& job);

  private:
    // A job, in one of two slots that take turns: a thread that comes late to a job reads the slot
    // only to find the job over, and the next job in the other slot.
    struct Slot {
        std::atomic<const std::function<void(int)>*> job{nullptr};
        std::atomic<int> bands{0};
        std::atomic<int> done{0};  // the bands drawn
    };

    void Serve();
    // Waits for a job after job `seen`; false when the threads are to stop.
    bool AwaitJob(uint32_t seen);
    // Takes bands of job `number` until none is left.
    void Work(uint32_t number);
    // Wakes the sleeping threads; without waiting for the lock unless `wait`.
    void WakeSleepers(bool wait);

    std::vector<std::thread> helpers_;
    std::mutex lock_;
    std::condition_variable wake_;
    std::array<Slot, 2> slots_;
    uint32_t jobs_ = 0;  // the caller's count of jobs
    // The job running and its next band to take, as job << 32 | band.
    std::atomic<uint64_t> ticket_{0};
    std::atomic<unsigned> alarms_{0};  // counts the wakings by Prepare
    std::atomic<int> sleeping_{0};
    std::atomic<bool> stopping_{false};
};

// The helpers for the map's redraws: as many as the processor runs at once, less the caller, and no
// more than memory is worth sharing among.
int MapDrawHelpers();
