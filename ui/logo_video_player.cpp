/*
 * Plays one video at a time on Qt Multimedia. Each Play first stops the last one and makes a new
 * media player, but keeps the video widget while the surface is the same. The `playing` flag
 * decides whether the player's callbacks may emit Ended or Failed: Play sets it and Stop clears
 * it.
 */
#include "ui/logo_video_player.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QPointer>
#include <QUrl>
#include <QVideoWidget>

#include "platform/sound_service.h"

void PreferFfmpegMediaBackend() {
    // A variable that is set but empty counts as unset and is overwritten.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "ffmpeg");
}

class QtLogoVideoPlayer::Impl {
  public:
    QMediaPlayer* player = nullptr;
    // A child of the player and deleted with it; null without an audio output.
    QAudioOutput* audio = nullptr;
    // Made on the surface, which owns it and may go first.
    QPointer<QVideoWidget> video;
    bool playing = false;
};

QtLogoVideoPlayer::QtLogoVideoPlayer(QObject* parent) : impl_(new Impl) {
    setParent(parent);
}

QtLogoVideoPlayer::~QtLogoVideoPlayer() {
    // Stop works through impl_, so it must run before the delete.
    Stop();
    delete impl_;
}

void QtLogoVideoPlayer::Play(const std::filesystem::path& file, QWidget* surface) {
    Stop();
    Impl& m = *impl_;
    if (m.video == nullptr || m.video->parentWidget() != surface) {
        m.video = new QVideoWidget(surface);
        m.video->setObjectName(QStringLiteral("LogoVideo"));
        // Clicks go to the surface, which closes the window.
        m.video->setAttribute(Qt::WA_TransparentForMouseEvents);
        m.video->setGeometry(surface->contentsRect());
        m.video->show();
    }
    m.player = new QMediaPlayer(this);
    if (HasAudioOutput()) {
        m.audio = new QAudioOutput(m.player);
        m.player->setAudioOutput(m.audio);
    }
    m.player->setVideoOutput(m.video);
    // Set before the source is opened, so that a failure reported during setSource still gets
    // through.
    m.playing = true;
    connect(m.player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        if (!impl_->playing) return;
        if (status == QMediaPlayer::EndOfMedia) Q_EMIT Ended();
        if (status == QMediaPlayer::InvalidMedia) Q_EMIT Failed();
    });
    connect(m.player, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error error, const QString&) {
        if (impl_->playing && error != QMediaPlayer::NoError) Q_EMIT Failed();
    });
    if (!m.player->isAvailable()) {
        Q_EMIT Failed();
        return;
    }
    m.player->setSource(QUrl::fromLocalFile(QString::fromStdString(file.string())));
    m.player->play();
}

void QtLogoVideoPlayer::Stop() {
    Impl& m = *impl_;
    // Cleared before the player is touched: stopping it and emptying its source can change its
    // status, and the callbacks must then stay silent.
    m.playing = false;
    if (m.player == nullptr) return;
    m.player->stop();
    m.player->setSource(QUrl());
    m.player->setVideoOutput(nullptr);
    m.player->setAudioOutput(nullptr);
    // Deleted later: Stop may run inside one of the player's own signals.
    m.player->deleteLater();
    m.player = nullptr;
    m.audio = nullptr;
}
