// The logo video window: shown only with the marker file; closed at the end of the video, on a
// failure to open or play it, past its time-out and on a click, the player stopped before the window
// closes; and Qt Multimedia's player on a missing and on an undecodable video.

#include "ui/video_window.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVideoWidget>

#include "platform/waiter.h"
#include "ui/logo_video_player.h"
#include "window_support/fake_waiter.h"

namespace {

// Before any player is made, as the game does at start-up.
const bool kBackendChosen = (PreferFfmpegMediaBackend(), true);

// A player that plays nothing: it logs its calls, with whether the window was still open at each,
// and can fail at once.
class FakePlayer : public LogoVideoPlayer {
  public:
    void Play(const std::filesystem::path& file, QWidget* surface) override {
        played = file;
        this->surface = surface;
        log << QStringLiteral("play");
        if (failAtOnce) Q_EMIT Failed();
    }
    void Stop() override {
        const QWidget* window = surface == nullptr ? nullptr : surface->window();
        log << (window != nullptr && window->isVisible() ? QStringLiteral("stop open")
                                                         : QStringLiteral("stop"));
    }
    void End() { Q_EMIT Ended(); }
    void Fail() { Q_EMIT Failed(); }

    bool failAtOnce = false;
    std::filesystem::path played;
    QWidget* surface = nullptr;
    QStringList log;
};

// A program folder with sysbmps/ holding the given files, each with the given bytes.
struct ProgramFolder {
    QTemporaryDir dir;
    explicit ProgramFolder(const QMap<QString, QByteArray>& files) {
        QDir(dir.path()).mkpath(QStringLiteral("sysbmps"));
        for (auto it = files.begin(); it != files.end(); ++it) {
            QFile out(dir.filePath(QStringLiteral("sysbmps/") + it.key()));
            if (out.open(QIODevice::WriteOnly)) out.write(it.value());
        }
    }
    std::filesystem::path Path() const { return dir.path().toStdString(); }
};

const QMap<QString, QByteArray> kMarkerAndVideo = {{QStringLiteral("xkel7.avi"), "marker"},
                                                   {QStringLiteral("zel.avi"), "RIFF"}};

TAVIPlay* OpenVideoWindow() {
    return qobject_cast<TAVIPlay*>(QApplication::activeModalWidget());
}

}  // namespace

class VideoWindowTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void noMarkerNoWindow() {
        ProgramFolder folder({{QStringLiteral("zel.avi"), "RIFF"}});
        FakePlayer player;
        FakeWaiter clock;
        QVERIFY(!ShowLogoVideoIfPresent(nullptr, folder.Path(), clock, player));
        QVERIFY(player.log.isEmpty());
    }

    void theMarkerPlaysTheLogoVideo() {
        // The marker found without regard to letter case, as the game's files are.
        ProgramFolder folder({{QStringLiteral("XKEL7.AVI"), "marker"}, {QStringLiteral("zel.avi"), "RIFF"}});
        FakePlayer player;
        FakeWaiter clock;
        QTimer::singleShot(30, [&] {
            TAVIPlay* window = OpenVideoWindow();
            QVERIFY(window != nullptr);
            QCOMPARE(window->size(), QSize(334, 214));
            QVERIFY(player.surface != nullptr);
            QCOMPARE(player.surface->objectName(), QStringLiteral("Panel1"));
            QCOMPARE(player.surface->geometry(), QRect(6, 6, 320, 200));
            player.End();
        });
        QVERIFY(ShowLogoVideoIfPresent(nullptr, folder.Path(), clock, player));
        QCOMPARE(QString::fromStdString(player.played.filename().string()), QStringLiteral("zel.avi"));
        QCOMPARE(player.log, QStringList({"play", "stop open"}));
    }

    void everyWayOutStopsThePlayerFirst() {
        enum class Way { End, ErrorLater, ErrorAtOnce, TimeOut, Click };
        struct Case {
            const char* name;
            Way way;
        };
        const Case kCases[] = {{"end", Way::End},
                               {"error while playing", Way::ErrorLater},
                               {"error on opening", Way::ErrorAtOnce},
                               {"time-out", Way::TimeOut},
                               {"click", Way::Click}};
        for (const Case& c : kCases) {
            ProgramFolder folder(kMarkerAndVideo);
            FakePlayer player;
            player.failAtOnce = c.way == Way::ErrorAtOnce;
            FakeWaiter clock;
            TAVIPlay window(nullptr, folder.Path(), player, clock, 5000);
            bool stillOpenAfterAWhile = false;
            QTimer::singleShot(40, &window, [&] {
                stillOpenAfterAWhile = window.isVisible();
                switch (c.way) {
                    case Way::End:
                        player.End();
                        break;
                    case Way::ErrorLater:
                        player.Fail();
                        break;
                    case Way::ErrorAtOnce:
                        break;
                    case Way::TimeOut:
                        clock.now = 4999;
                        window.PollClock();
                        QVERIFY2(window.isVisible(), c.name);
                        clock.now = 5000;
                        break;
                    case Way::Click: {
                        QWidget* panel = window.findChild<QWidget*>(QStringLiteral("Panel1"));
                        QTest::mouseClick(panel, Qt::LeftButton, {}, QPoint(100, 100));
                        break;
                    }
                }
            });
            // A window that did not close holds the test only until this, and fails it.
            QTimer::singleShot(3000, &window, [&] { window.done(99); });
            QCOMPARE(window.ShowModal(), 1);
            QVERIFY2(stillOpenAfterAWhile == (c.way != Way::ErrorAtOnce), c.name);
            QVERIFY2(player.log.value(0) == QStringLiteral("play"), c.name);
            QVERIFY2(player.log.value(1) == QStringLiteral("stop open"), c.name);
        }
    }

    void aClickOnTheVideoItselfCloses() {
        ProgramFolder folder(kMarkerAndVideo);
        QtLogoVideoPlayer player;
        FakeWaiter clock;
        TAVIPlay window(nullptr, folder.Path(), player, clock, 5000);
        QTimer::singleShot(40, &window, [&] {
            QVideoWidget* video = window.findChild<QVideoWidget*>();
            if (video != nullptr)
                QTest::mouseClick(video, Qt::LeftButton, {}, QPoint(50, 50));
            else
                window.done(1);
        });
        QTimer::singleShot(3000, &window, [&] { window.done(99); });
        QCOMPARE(window.ShowModal(), 1);
    }

    void aMissingVideoClosesAtOnce() {
        ProgramFolder folder({{QStringLiteral("xkel7.avi"), "marker"}});
        FakePlayer player;
        FakeWaiter clock;
        QElapsedTimer took;
        took.start();
        QVERIFY(ShowLogoVideoIfPresent(nullptr, folder.Path(), clock, player));
        QVERIFY(player.log.value(0) != QStringLiteral("play"));
        QVERIFY(took.elapsed() < 2000);
    }

    // Qt Multimedia on files it cannot play: the window closes on the player's error or, at the
    // latest, at the time-out, and start-up goes on.
    void qtPlayerOnFilesItCannotPlay() {
        struct Case {
            const char* name;
            QMap<QString, QByteArray> files;
        };
        QByteArray cut =
            "RIFF\x10\x00\x00\x00"
            "AVI LIST";
        const Case kCases[] = {
            {"missing", {{QStringLiteral("xkel7.avi"), "marker"}}},
            {"undecodable", {{QStringLiteral("xkel7.avi"), "marker"}, {QStringLiteral("zel.avi"), cut}}},
            {"not a video",
             {{QStringLiteral("xkel7.avi"), "marker"},
              {QStringLiteral("zel.avi"), QByteArray(5000, '\x5a')}}},
        };
        for (const Case& c : kCases) {
            ProgramFolder folder(c.files);
            QtLogoVideoPlayer player;
            MonotonicWaiter clock;
            QElapsedTimer took;
            took.start();
            QVERIFY2(ShowLogoVideoIfPresent(nullptr, folder.Path(), clock, player, 2000), c.name);
            QVERIFY2(took.elapsed() < 4000, c.name);
        }
    }
};

QTEST_MAIN(VideoWindowTest)
#include "video_window_test.moc"
