#pragma once
// The player behind the video window: it opens a video file, plays it on a surface widget and says
// when the play has ended or failed. The game's player is Qt Multimedia's; tests put in a fake one.

#include <QObject>
#include <filesystem>

class QWidget;

// Chooses Qt Multimedia's FFmpeg backend unless QT_MEDIA_BACKEND already names one: the GStreamer
// backend of Qt 6.4 crashes on making a player where GStreamer's playback plugins are not installed.
// Must run before the first use of Qt Multimedia (the sound service's included).
void PreferFfmpegMediaBackend();

class LogoVideoPlayer : public QObject {
    Q_OBJECT

  public:
    // Opens `file` and starts playing it on `surface`, which it fills. A file that cannot be opened or
    // played is reported by Failed(), possibly before Play returns.
    virtual void Play(const std::filesystem::path& file, QWidget* surface) = 0;
    // Stops the play and closes the file; no signal follows. Stopping a stopped player does nothing.
    virtual void Stop() = 0;

  Q_SIGNALS:
    void Ended();
    void Failed();
};

// On QMediaPlayer and QVideoWidget; the sound goes to the default audio output when there is one.
class QtLogoVideoPlayer : public LogoVideoPlayer {
    Q_OBJECT

  public:
    explicit QtLogoVideoPlayer(QObject* parent = nullptr);
    ~QtLogoVideoPlayer() override;

    void Play(const std::filesystem::path& file, QWidget* surface) override;
    void Stop() override;

  private:
    class Impl;
    Impl* impl_ = nullptr;
};
