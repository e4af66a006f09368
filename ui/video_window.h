#pragma once
// The video window: plays the logo video "zel.avi" of "sysbmps" before the splash, when the marker
// file "xkel7.avi" lies beside it. It closes at the end of the video or on a click, and also when
// the video cannot be opened or played or runs past a time-out, so the logo never holds the
// start-up. The player and the clock of the time-out are seams a test replaces.

#include <cstdint>
#include <filesystem>

#include "platform/modal_form.h"

class LogoVideoPlayer;
class QTimer;
class TMy_Panel;
class Waiter;

// The longest the logo may play before its window closes by itself.
inline constexpr int32_t kLogoVideoTimeoutMs = 20000;

class TAVIPlay : public ModalForm {
    Q_OBJECT

  public:
    // `programDir` holds "sysbmps"; `player` and `waiter` are not owned.
    TAVIPlay(QWidget* parent, const std::filesystem::path& programDir, LogoVideoPlayer& player,
             Waiter& waiter, int32_t timeoutMs = kLogoVideoTimeoutMs);

    // Looks at the clock: past the time-out the play stops and the window closes. The window's poll
    // timer calls it; a test may call it after moving a fake clock.
    void PollClock();

    // Every close stops the player first.
    void done(int result) override;

  protected:
    void FormActivate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void FormShow();
    void MediaPlayer1Notify();
    void Panel1Click();

    std::filesystem::path programDir_;
    LogoVideoPlayer& MediaPlayer1;
    Waiter& waiter_;
    int32_t timeoutMs_;
    int64_t startMs_ = 0;

    TMy_Panel* Panel2;
    TMy_Panel* Panel1;
    QTimer* poll_;
};

// The path of the marker file and of the video.
std::filesystem::path LogoVideoMarker(const std::filesystem::path& programDir);
std::filesystem::path LogoVideoFile(const std::filesystem::path& programDir);

// When the marker file exists, plays the logo video modally over `parent` on Qt Multimedia and
// returns true once its window has closed; without the marker shows nothing and returns false.
bool ShowLogoVideoIfPresent(QWidget* parent, const std::filesystem::path& programDir, Waiter& waiter);
// The same with a given player (tests).
bool ShowLogoVideoIfPresent(QWidget* parent, const std::filesystem::path& programDir, Waiter& waiter,
                            LogoVideoPlayer& player, int32_t timeoutMs = kLogoVideoTimeoutMs);
