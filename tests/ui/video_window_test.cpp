// The logo video window: shown only with the marker file; closed at the end of the video, on a
// failure to open or play it, past its time-out and on a click, the player stopped before the window
// closes; and Qt Multimedia's player on a missing and on an undecodable video.

#include "ui/video_window.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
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

// A short Motion-JPEG AVI of `frames` frames of 320 x 200 at 10 frames a second, written here so
// that the real player has a video it can play to its end.
QByteArray ShortAvi(int frames) {
    auto u32 = [](QByteArray& out, quint32 v) {
        for (int i = 0; i < 4; ++i) out.append(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    auto u16 = [](QByteArray& out, quint16 v) {
        out.append(static_cast<char>(v & 0xff));
        out.append(static_cast<char>(v >> 8));
    };
    auto chunk = [&](const char* id, const QByteArray& body) {
        QByteArray out(id, 4);
        u32(out, static_cast<quint32>(body.size()));
        out += body;
        if (body.size() % 2 != 0) out.append('\0');
        return out;
    };
    auto list = [&](const char* kind, const QByteArray& body) { return chunk("LIST", QByteArray(kind, 4) + body); };
    const int width = 320, height = 200;
    QList<QByteArray> jpegs;
    for (int n = 0; n < frames; ++n) {
        QImage frame(width, height, QImage::Format_RGB32);
        frame.fill(QColor(40 + 20 * n, 30, 20));
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        frame.save(&buffer, "JPEG");
        jpegs << buffer.data();
    }
    QByteArray avih;
    for (quint32 v : {100000u, 0u, 0u, 0x10u, quint32(frames), 0u, 1u, 0u, quint32(width), quint32(height), 0u, 0u,
                      0u, 0u}) {
        u32(avih, v);
    }
    QByteArray strh("vidsMJPG", 8);
    for (quint32 v : {0u}) u32(strh, v);
    u16(strh, 0);
    u16(strh, 0);
    for (quint32 v : {0u, 1u, 10u, 0u, quint32(frames), 0u, 0xffffffffu, 0u}) u32(strh, v);
    for (quint16 v : {quint16(0), quint16(0), quint16(width), quint16(height)}) u16(strh, v);
    QByteArray strf;
    u32(strf, 40);
    u32(strf, width);
    u32(strf, height);
    u16(strf, 1);
    u16(strf, 24);
    strf += QByteArray("MJPG", 4);
    for (quint32 v : {quint32(width * height * 3), 0u, 0u, 0u, 0u}) u32(strf, v);
    QByteArray movi;
    QByteArray index;
    for (const QByteArray& jpeg : jpegs) {
        u32(index, 0x63643030);  // "00dc"
        u32(index, 0x10);        // a key frame
        u32(index, static_cast<quint32>(movi.size() + 4));
        u32(index, static_cast<quint32>(jpeg.size()));
        movi += chunk("00dc", jpeg);
    }
    const QByteArray hdrl = list("hdrl", chunk("avih", avih) + list("strl", chunk("strh", strh) + chunk("strf", strf)));
    return chunk("RIFF", QByteArray("AVI ", 4) + hdrl + list("movi", movi) + chunk("idx1", index));
}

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

    // Qt Multimedia plays a short video to its end, and the window closes then, long before the
    // time-out.
    void qtPlayerPlaysAVideoToItsEnd() {
        ProgramFolder folder({{QStringLiteral("xkel7.avi"), "marker"}, {QStringLiteral("zel.avi"), ShortAvi(8)}});
        QtLogoVideoPlayer player;
        QSignalSpy ended(&player, &LogoVideoPlayer::Ended);
        QSignalSpy failed(&player, &LogoVideoPlayer::Failed);
        MonotonicWaiter clock;
        QElapsedTimer took;
        took.start();
        QVERIFY(ShowLogoVideoIfPresent(nullptr, folder.Path(), clock, player, 15000));
        QCOMPARE(ended.count(), 1);
        QCOMPARE(failed.count(), 0);
        QVERIFY2(took.elapsed() < 10000, qPrintable(QString::number(took.elapsed())));
        // It played: an eight-frame video at ten frames a second lasts most of a second.
        QVERIFY2(took.elapsed() >= 500, qPrintable(QString::number(took.elapsed())));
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
