// The game's wait on the monotonic clock: it returns after its time, at once for none, and keeps the
// windows painted and the timers running while it waits.

#include "platform/waiter.h"

#include <QTest>
#include <QTimer>
#include <QWidget>

namespace {

class PaintCounter : public QWidget {
  public:
    int paints = 0;

  protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

}  // namespace

class WaiterTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void returnsAfterItsTime() {
        MonotonicWaiter waiter;
        const int64_t start = waiter.NowMs();
        waiter.Wait(40);
        QVERIFY(waiter.NowMs() - start >= 40);
    }

    void noTimeReturnsAtOnce() {
        MonotonicWaiter waiter;
        bool fired = false;
        QTimer::singleShot(0, this, [&fired] { fired = true; });
        for (const int32_t ms : {0, -1, -100000}) {
            const int64_t start = waiter.NowMs();
            waiter.Wait(ms);
            QVERIFY2(waiter.NowMs() - start < 20, qPrintable(QString::number(ms)));
        }
        // A wait that returns at once does not run the event loop either.
        QVERIFY(!fired);
    }

    void clockNeverGoesBack() {
        MonotonicWaiter waiter;
        int64_t last = waiter.NowMs();
        for (int i = 0; i < 1000; ++i) {
            const int64_t now = waiter.NowMs();
            QVERIFY(now >= last);
            last = now;
        }
    }

    // The window does not freeze: a pending repaint is drawn and a timer fires inside the wait.
    void repaintsAndRunsTimersWhileWaiting() {
        PaintCounter widget;
        widget.resize(50, 50);
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        QCoreApplication::processEvents();
        const int before = widget.paints;
        bool fired = false;
        QTimer::singleShot(10, this, [&fired] { fired = true; });
        widget.update();
        MonotonicWaiter().Wait(60);
        QVERIFY(fired);
        QVERIFY(widget.paints > before);
    }
};

QTEST_MAIN(WaiterTest)
#include "waiter_test.moc"
