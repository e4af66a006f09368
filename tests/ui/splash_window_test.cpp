// The splash window: its timeline on a fake clock (pictures, sounds, the close), clicks that step
// through the pictures and the double click that closes it, missing pictures drawn black; a real
// modal showing driven by timers, and screenshots for a person to look at.

#include "ui/splash_window.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "model/battle_state.h"
#include "platform/pictures.h"
#include "support/recording_ui.h"
#include "window_support/fake_waiter.h"
#include "window_support/screenshots.h"

namespace {

const std::filesystem::path kGameDir = VARROWMARK_GAME_DIR;

QImage Picture(int n) {
    const std::string name = "sidx0" + std::to_string(n) + ".bmp";
    return LoadPictureFile(kGameDir / "sysbmps" / name).convertToFormat(QImage::Format_RGB32);
}

// The picture on the canvas: its number, 0 for an all-black canvas, -1 for anything else.
int PictureShown(const TSplash& splash) {
    const QImage canvas = splash.Canvas().convertToFormat(QImage::Format_RGB32);
    for (int n = 1; n <= 5; ++n) {
        if (canvas == Picture(n)) return n;
    }
    QImage black(canvas.size(), QImage::Format_RGB32);
    black.fill(Qt::black);
    return canvas == black ? 0 : -1;
}

int WindowSounds(const RecordingUi& ui) {
    return static_cast<int>(ui.CallsStartingWith("PlaySoundEffect 7 1").size());
}

QWidget* Image(TSplash& splash) {
    return splash.findChild<QWidget*>(QStringLiteral("Image1"));
}

// A double click as the system delivers it: a press and release, then a press that is also the
// double click, and its release (QTest's double click alone sends only the second press).
void DoubleClick(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton);
    QTest::mouseDClick(widget, Qt::LeftButton);
}

}  // namespace

class SplashWindowTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() {
        // The five pictures are ours, of the canvas's size, and differ from one another.
        for (int n = 1; n <= 5; ++n) {
            QCOMPARE(Picture(n).size(), QSize(434, 415));
            for (int m = 1; m < n; ++m) QVERIFY(Picture(n) != Picture(m));
        }
    }

    void timelineWithoutClicks() {
        struct Step {
            int64_t atMs;
            int picture;
            int sounds;
            bool open;
        };
        const Step kSteps[] = {
            {0, 1, 0, true},     {999, 1, 0, true},    {1000, 2, 1, true},  {5299, 2, 1, true},
            {5300, 3, 2, true},  {9600, 4, 3, true},   {13899, 4, 3, true}, {13900, 5, 4, true},
            {18199, 5, 4, true}, {18200, 5, 4, false},
        };
        RecordingUi ui;
        SoundOn = false;
        FakeWaiter clock;
        TSplash splash(nullptr, kGameDir, clock);
        splash.show();
        QVERIFY(SoundOn);
        QVERIFY(splash.ImageTimerOn());
        QCOMPARE(splash.ImageTimerInterval(), 1000);
        for (const Step& s : kSteps) {
            const QByteArray what = "at " + QByteArray::number(qlonglong(s.atMs));
            clock.now = s.atMs;
            splash.PollClock();
            QVERIFY2(PictureShown(splash) == s.picture, what);
            QVERIFY2(WindowSounds(ui) == s.sounds, what);
            QVERIFY2(splash.isVisible() == s.open, what);
        }
        QCOMPARE(splash.result(), 1);
        QVERIFY(!splash.ImageTimerOn());
        QCOMPARE(splash.SplashPictureNumber(), 6);
        // The closed window's clock does nothing more.
        clock.now = 40000;
        splash.PollClock();
        QCOMPARE(WindowSounds(ui), 4);
    }

    void clicksStepThroughThePictures() {
        RecordingUi ui;
        FakeWaiter clock;
        TSplash splash(nullptr, kGameDir, clock);
        splash.show();
        // A click shows the next picture at once, silently, and the timer runs on from its start.
        clock.now = 500;
        QTest::mouseClick(Image(splash), Qt::LeftButton);
        QCOMPARE(PictureShown(splash), 2);
        QCOMPARE(WindowSounds(ui), 0);
        clock.now = 1000;
        splash.PollClock();
        QCOMPARE(PictureShown(splash), 3);
        QCOMPARE(WindowSounds(ui), 1);
        // Two more clicks reach picture 5; further clicks leave it on show.
        for (int expected : {4, 5, 5, 5}) {
            QTest::mouseClick(Image(splash), Qt::LeftButton);
            QCOMPARE(PictureShown(splash), expected);
        }
        QCOMPARE(splash.SplashPictureNumber(), 7);
        QVERIFY(splash.isVisible());
        // The next tick closes the window without a sound.
        clock.now = 5300;
        splash.PollClock();
        QVERIFY(!splash.isVisible());
        QCOMPARE(splash.result(), 1);
        QCOMPARE(WindowSounds(ui), 1);
    }

    void fourQuickClicksThenTheTick() {
        RecordingUi ui;
        FakeWaiter clock;
        TSplash splash(nullptr, kGameDir, clock);
        splash.show();
        for (int expected : {2, 3, 4, 5}) {
            QTest::mouseClick(Image(splash), Qt::LeftButton);
            QCOMPARE(PictureShown(splash), expected);
        }
        clock.now = 1000;
        splash.PollClock();
        QVERIFY(!splash.isVisible());
        QCOMPARE(WindowSounds(ui), 0);
    }

    void aDoubleClickClosesAtAnyTime() {
        for (int64_t at : {0, 2000, 14000}) {
            RecordingUi ui;
            FakeWaiter clock;
            TSplash splash(nullptr, kGameDir, clock);
            splash.show();
            clock.now = at;
            splash.PollClock();
            const int32_t before = splash.SplashPictureNumber();
            DoubleClick(Image(splash));
            QVERIFY(!splash.isVisible());
            QCOMPARE(splash.result(), 1);
            QVERIFY(!splash.ImageTimerOn());
            // Its first press and release count as one click, the second as none.
            QCOMPARE(splash.SplashPictureNumber(), before + 1);
        }
    }

    void missingPicturesDrawBlack() {
        QTemporaryDir empty;
        RecordingUi ui;
        FakeWaiter clock;
        TSplash splash(nullptr, empty.path().toStdString(), clock);
        splash.show();
        QCOMPARE(PictureShown(splash), 0);
        clock.now = 1000;
        splash.PollClock();
        QCOMPARE(PictureShown(splash), 0);
        QCOMPARE(WindowSounds(ui), 1);
    }

    // The window's own loop and its own poll timer, the clock moved by a timer.
    void aRealShowingRunsItsTimeline() {
        RecordingUi ui;
        FakeWaiter clock;
        TSplash splash(nullptr, kGameDir, clock);
        bool shotTaken = false;
        QTimer mover;
        mover.setInterval(15);
        QObject::connect(&mover, &QTimer::timeout, [&] {
            if (!shotTaken && splash.isVisible()) {
                shotTaken = WriteScreenshot(splash, QStringLiteral("splash_picture_1"));
            }
            clock.now += 100;
            if (clock.now == 5500) WriteScreenshot(splash, QStringLiteral("splash_picture_3"));
        });
        mover.start();
        QCOMPARE(splash.ShowModal(), 1);
        QVERIFY(shotTaken);
        QCOMPARE(WindowSounds(ui), 4);
        QVERIFY(clock.now >= 18200 && clock.now < 19200);
    }

    void showSplashReturnsOnADoubleClick() {
        RecordingUi ui;
        FakeWaiter clock;
        QTimer::singleShot(50, [] {
            auto* splash = qobject_cast<TSplash*>(QApplication::activeModalWidget());
            QVERIFY(splash != nullptr);
            DoubleClick(Image(*splash));
        });
        ShowSplash(nullptr, kGameDir, clock);
        QCOMPARE(WindowSounds(ui), 0);
    }
};

QTEST_MAIN(SplashWindowTest)
#include "splash_window_test.moc"
