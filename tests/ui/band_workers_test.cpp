// The band workers: every band of a job is drawn once and the job is over when Run returns, however
// many threads share it, job after job, after the threads have gone to sleep and when they are
// woken ahead; the threads stop cleanly whatever they are doing.

#include "platform/band_workers.h"

#include <QTest>
#include <atomic>
#include <chrono>
#include <vector>

namespace {

// Longer than the threads spin for a job before they sleep.
constexpr auto kSleepingPause = std::chrono::milliseconds(8);

// Runs one job of `bands` bands and says whether each was drawn once by the time Run returned.
bool EachBandOnce(BandWorkers& workers, int bands) {
    std::vector<std::atomic<int>> calls(static_cast<size_t>(bands));
    workers.Run(bands, [&](int band) {
        // Some work, so that the threads overlap.
        volatile int spin = 0;
        for (int i = 0; i < 2000; ++i) spin = spin + i;
        calls[static_cast<size_t>(band)].fetch_add(1);
    });
    for (const std::atomic<int>& c : calls) {
        if (c.load() != 1) return false;
    }
    return true;
}

}  // namespace

class BandWorkersTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void everyBandIsDrawnOnceBeforeRunReturns() {
        struct Case {
            int helpers;
            int bands;
        };
        const Case kCases[] = {{0, 1}, {0, 5}, {1, 1}, {1, 2}, {3, 2}, {3, 8}, {3, 64}, {7, 3}};
        for (const Case& c : kCases) {
            BandWorkers workers(c.helpers);
            QCOMPARE(workers.Threads(), c.helpers + 1);
            for (int job = 0; job < 200; ++job) {
                QVERIFY2(EachBandOnce(workers, c.bands),
                         qPrintable(QStringLiteral("%1 helpers, %2 bands, job %3")
                                        .arg(c.helpers)
                                        .arg(c.bands)
                                        .arg(job)));
            }
        }
    }

    void aJobOfNoBandsCallsNothing() {
        BandWorkers workers(2);
        int calls = 0;
        workers.Run(0, [&](int) { ++calls; });
        QCOMPARE(calls, 0);
    }

    // Jobs come after the threads have gone to sleep, woken ahead or not.
    void jobsAfterThreadsSleptAreDrawnWhole() {
        BandWorkers workers(3);
        for (int job = 0; job < 12; ++job) {
            std::this_thread::sleep_for(kSleepingPause);
            if (job % 2 == 0) workers.Prepare();
            QVERIFY2(EachBandOnce(workers, 8), qPrintable(QStringLiteral("job %1").arg(job)));
        }
    }

    // The threads stop while spinning for a job, while asleep, and straight after being woken.
    void theThreadsStopWhateverTheyAreDoing() {
        {
            BandWorkers workers(3);
            QVERIFY(EachBandOnce(workers, 8));
        }
        {
            BandWorkers workers(3);
            QVERIFY(EachBandOnce(workers, 8));
            std::this_thread::sleep_for(kSleepingPause);
        }
        {
            BandWorkers workers(3);
            std::this_thread::sleep_for(kSleepingPause);
            workers.Prepare();
        }
        {
            BandWorkers workers(3);
        }
    }
};

QTEST_GUILESS_MAIN(BandWorkersTest)
#include "band_workers_test.moc"
