/*
 * Starts and stops wave files through cached QSoundEffect objects and tracks on the waiter's clock
 * which file counts as current. Play stops the old sound, records the new file and its end time,
 * starts an effect if it can be heard, then waits in mode 2. CurrentSound lets that record lapse
 * by the clock.
 */
#include "platform/sound_service.h"

#include <QAudioDevice>
#include <QFile>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#include <algorithm>

#include "files/paths.h"
#include "platform/waiter.h"
#include "platform/wave_file.h"

bool HasAudioOutput() {
    return !QMediaDevices::defaultAudioOutput().isNull();
}

QtSoundService::QtSoundService(Waiter& waiter, bool audible) : waiter_(waiter), audible_(audible) {}

QtSoundService::~QtSoundService() = default;

QSoundEffect* QtSoundService::EffectFor(const std::filesystem::path& file) {
    // A new file gets a null entry here, which the reference then fills in place.
    std::unique_ptr<QSoundEffect>& effect = effects_[file];
    if (effect == nullptr) {
        effect = std::make_unique<QSoundEffect>();
        effect->setSource(QUrl::fromLocalFile(QFile::decodeName(file.native().c_str())));
    }
    return effect.get();
}

void QtSoundService::Play(const std::filesystem::path& file, int32_t mode, int32_t lengthMs) {
    Stop();
    if (FileExists(file)) {
        current_ = file;
        // Set even when nothing is heard; a negative length counts as 0, so the sound is over at
        // once.
        currentEndMs_ = waiter_.NowMs() + std::max<int32_t>(lengthMs, 0);
        if (audible_ && IsPlayableWaveFile(file)) {
            playing_ = EffectFor(file);
            playing_->play();  // a sound still loading starts when it is loaded
        }
    }
    if (mode == 2) waiter_.Wait(lengthMs);
}

void QtSoundService::Stop() {
    if (playing_ != nullptr) playing_->stop();
    playing_ = nullptr;
    current_.clear();
    currentEndMs_ = 0;
}

std::filesystem::path QtSoundService::CurrentSound() {
    // The effect itself is kept: its file may run past the table's length, and the next sound stops it.
    if (!current_.empty() && waiter_.NowMs() >= currentEndMs_) current_.clear();
    return current_;
}
