/*
 * Runs a timed slide show in a modal window. A Qt timer merely wakes the window every few
 * milliseconds; whether a step is due is decided by the waiter's clock against the stored start
 * time and interval. Ticks and clicks both advance one shared picture number, and the picture is
 * painted into the canvas that the image widget draws. The window closes when a tick moves the
 * number past the last picture, or on a double click.
 */
#include "ui/splash_window.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include "files/paths.h"
#include "model/battle_state.h"
#include "model/game_ui.h"
#include "model/sounds.h"
#include "platform/pictures.h"
#include "platform/waiter.h"
#include "ui/picture_panel.h"

namespace {

constexpr int kCanvasWidth = 434;
constexpr int kCanvasHeight = 415;
constexpr int32_t kFirstIntervalMs = 1000;
// Without clicks the pictures change at about 1.0, 5.3, 9.6 and 13.9 seconds, and the window
// closes at about 18.2.
constexpr int32_t kIntervalMs = 4300;
constexpr int32_t kPictureCount = 5;
// How often the window looks at the clock: well under the timeline's steps.
constexpr int kPollMs = 10;

// The fixed zero suits numbers of one digit: 3 gives "sidx03.bmp".
std::string PictureName(int32_t n) {
    return "sidx0" + std::to_string(n) + ".bmp";
}

}  // namespace

TSplashImage::TSplashImage(QWidget* parent) : QWidget(parent) {}

void TSplashImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    painter.drawImage(0, 0, canvas);
}

// Qt sends press, release, double click, release. The first release emits Clicked; the flag
// swallows the second, so a double click counts as one click.
void TSplashImage::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    if (doubleClickPending_) {
        doubleClickPending_ = false;
        return;
    }
    Q_EMIT Clicked();
}

void TSplashImage::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    doubleClickPending_ = true;
    Q_EMIT DoubleClicked();
}

// The path is copied but the waiter is kept by reference, so it must outlive the window. The poll
// timer is set up here and starts in FormActivate.
TSplash::TSplash(QWidget* parent, const std::filesystem::path& programDir, Waiter& waiter)
    : ModalForm(parent, 442, 426, Centre::Screen),
      programDir_(programDir),
      waiter_(waiter),
      timerIntervalMs_(kFirstIntervalMs) {
    setObjectName(QStringLiteral("Splash"));
    Panel1 = new TMy_Panel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(0, 0, 441, 425);
    Panel1->SetColor(Qt::black);
    Panel1->SetBevelWidth(4);
    Image1 = new TSplashImage(Panel1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(4, 4, kCanvasWidth, kCanvasHeight);
    Image1->canvas = QImage(kCanvasWidth, kCanvasHeight, QImage::Format_RGB32);
    Image1->canvas.fill(Qt::black);
    connect(Image1, &TSplashImage::Clicked, this, &TSplash::Image1Click);
    connect(Image1, &TSplashImage::DoubleClicked, this, &TSplash::Image1DblClick);
    poll_ = new QTimer(this);
    poll_->setObjectName(QStringLiteral("ImageTimer"));
    poll_->setInterval(kPollMs);
    connect(poll_, &QTimer::timeout, this, &TSplash::PollClock);
}

const QImage& TSplash::Canvas() const {
    return Image1->canvas;
}

void TSplash::FormActivate() {
    // The interval starts before the picture is loaded, so loading time counts towards it.
    SwitchTimer(true);
    SoundOn = true;
    ShowSplashImage(splashPictureNumber_);
}

void TSplash::PollClock() {
    // timerOn_ is checked because PollClock is public and can be called while the timer is off.
    if (timerOn_ && waiter_.NowMs() - timerStartMs_ >= timerIntervalMs_) ImgTimer();
}

// The next interval counts from this tick and not from when it was due, so a late poll delays the
// later pictures instead of bunching them.
void TSplash::ImgTimer() {
    SwitchTimer(false);
    timerIntervalMs_ = kIntervalMs;
    ++splashPictureNumber_;
    if (splashPictureNumber_ <= kPictureCount) {
        SwitchTimer(true);
        ShowSplashImage(splashPictureNumber_);
        Ui().PlaySoundEffect(kSoundWindowOpens, kSoundModeAsync);
        return;
    }
    done(kModalOk);
}

// The timer runs on untouched: two clicks in the first second show picture 3, and the tick at one
// second shows 4. Clicks past picture 5 still raise the number but leave the picture, until the
// next tick closes the window.
void TSplash::Image1Click() {
    ++splashPictureNumber_;
    ShowSplashImage(splashPictureNumber_);
}

void TSplash::Image1DblClick() {
    SwitchTimer(false);
    done(kModalOk);
}

void TSplash::ShowSplashImage(int32_t n) {
    if (n < 1 || n > kPictureCount) return;
    QImage& canvas = Image1->canvas;
    canvas.fill(Qt::black);
    // Unscaled from the top-left corner; a picture that cannot be read leaves the canvas black.
    const QImage picture = LoadPictureFile(FindNoCase(FindNoCase(programDir_, "sysbmps"), PictureName(n)));
    if (!picture.isNull()) {
        QPainter painter(&canvas);
        // Copies the pixels as they are instead of blending them over the black.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, picture);
    }
    // Paints before returning, so in ImgTimer the picture is up before its sound is requested.
    repaint();
}

// Switching on restarts the interval from now, even when the timer was already running.
void TSplash::SwitchTimer(bool on) {
    timerOn_ = on;
    if (on) {
        timerStartMs_ = waiter_.NowMs();
        poll_->start();
    } else {
        poll_->stop();
    }
}

void ShowSplash(QWidget* parent, const std::filesystem::path& programDir, Waiter& waiter) {
    TSplash splash(parent, programDir, waiter);
    splash.ShowModal();
}
