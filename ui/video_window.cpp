/*
 * Plays a short logo video in a modal window and makes sure that the window closes again. The end
 * of the video, a playing failure, a missing file, a left click and the time-out all lead to done,
 * which stops the clock and the player before the form closes. Player notices are deferred to the
 * event loop, while the click and the clock close directly. The free functions find the files and
 * decide whether the window is shown at all.
 */
#include "ui/video_window.h"

#include <QEvent>
#include <QMouseEvent>
#include <QTimer>

#include "files/paths.h"
#include "platform/waiter.h"
#include "ui/logo_video_player.h"
#include "ui/picture_panel.h"

namespace {

// How often the window looks at the clock for the time-out.
constexpr int kPollMs = 50;

std::filesystem::path SysbmpsFile(const std::filesystem::path& programDir, const char* name) {
    // The folder is looked up first and the file inside it second, both through FindNoCase, so the
    // case of either name on disk need not match.
    return FindNoCase(FindNoCase(programDir, "sysbmps"), name);
}

}  // namespace

TAVIPlay::TAVIPlay(QWidget* parent, const std::filesystem::path& programDir, LogoVideoPlayer& player,
                   Waiter& waiter, int32_t timeoutMs)
    : ModalForm(parent, 334, 214, Centre::Screen),
      programDir_(programDir),
      MediaPlayer1(player),
      waiter_(waiter),
      timeoutMs_(timeoutMs) {
    setObjectName(QStringLiteral("AVIPlay"));
    Panel2 = new TMy_Panel(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setGeometry(0, 0, 334, 214);
    Panel2->SetBevelOuter(TBevelCut::bvNone);
    Panel2->SetBorderWidth(1);
    Panel1 = new TMy_Panel(Panel2);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(6, 6, 320, 200);
    Panel1->SetColor(Qt::black);
    Panel1->SetBevelOuter(TBevelCut::bvNone);
    Panel1->SetBorderWidth(1);
    // The panel has no click handler here, so its mouse events are caught by eventFilter.
    Panel1->installEventFilter(this);
    poll_ = new QTimer(this);
    poll_->setInterval(kPollMs);
    connect(poll_, &QTimer::timeout, this, &TAVIPlay::PollClock);
    // Ended and Failed are handled alike: either way there is nothing more to show.
    connect(&MediaPlayer1, &LogoVideoPlayer::Ended, this, &TAVIPlay::MediaPlayer1Notify);
    connect(&MediaPlayer1, &LogoVideoPlayer::Failed, this, &TAVIPlay::MediaPlayer1Notify);
}

void TAVIPlay::FormActivate() {
    FormShow();
}

void TAVIPlay::FormShow() {
    // Taken before polling and playing begin, so the time spent opening the video counts towards
    // the time-out.
    startMs_ = waiter_.NowMs();
    poll_->start();
    const std::filesystem::path video = LogoVideoFile(programDir_);
    // A video that is not there closes the window at once, after the window's loop has begun.
    if (!FileExists(video)) {
        MediaPlayer1Notify();
        return;
    }
    MediaPlayer1.Play(video, Panel1);
}

void TAVIPlay::PollClock() {
    // With a start at 1000 ms and a limit of 20000, the first poll at 21000 or later closes the
    // window. Polls come every 50 ms, so the close may lag by about that much.
    if (isVisible() && waiter_.NowMs() - startMs_ >= timeoutMs_) done(kModalOk);
}

void TAVIPlay::MediaPlayer1Notify() {
    // A failure reported from inside Play comes before the window's loop runs: close from the loop.
    QTimer::singleShot(0, this, [this] {
        // By the time this runs a click or the clock may have closed the window already; the test
        // keeps it from being closed twice. Passing the window as the timer's context also drops
        // the call if the window has been destroyed.
        if (isVisible()) done(kModalOk);
    });
}

void TAVIPlay::Panel1Click() {
    done(kModalOk);
}

void TAVIPlay::done(int result) {
    // Polling ends first, so no late tick arrives for a closed window.
    poll_->stop();
    MediaPlayer1.Stop();
    ModalForm::done(result);
}

bool TAVIPlay::eventFilter(QObject* watched, QEvent* event) {
    // The release of the button counts, not the press. Other events go on to the base class.
    if (watched == Panel1 && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        Panel1Click();
        return true;
    }
    return ModalForm::eventFilter(watched, event);
}

std::filesystem::path LogoVideoMarker(const std::filesystem::path& programDir) {
    return SysbmpsFile(programDir, "xkel7.avi");
}

std::filesystem::path LogoVideoFile(const std::filesystem::path& programDir) {
    return SysbmpsFile(programDir, "zel.avi");
}

bool ShowLogoVideoIfPresent(QWidget* parent, const std::filesystem::path& programDir, Waiter& waiter,
                            LogoVideoPlayer& player, int32_t timeoutMs) {
    // Only the marker's presence matters here; it is not opened. The video itself may still be
    // missing, and the result is then true all the same.
    if (!FileExists(LogoVideoMarker(programDir))) return false;
    TAVIPlay window(parent, programDir, player, waiter, timeoutMs);
    window.ShowModal();
    return true;
}

bool ShowLogoVideoIfPresent(QWidget* parent, const std::filesystem::path& programDir, Waiter& waiter) {
    // Lives until the modal call returns, which the window needs because it holds only a reference
    // to the player.
    QtLogoVideoPlayer player;
    return ShowLogoVideoIfPresent(parent, programDir, waiter, player);
}
