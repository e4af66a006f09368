#pragma once
// The service that plays the game's wave files. There is one current sound: a new one replaces a
// sound still playing. A sound played to its end holds the caller for the sound's length, measured on
// the waiter, so a battle keeps the same pace with and without an audio device.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>

class QSoundEffect;
class Waiter;

class SoundService {
  public:
    virtual ~SoundService() = default;

    // mode 1 asynchronous (returns at once), 2 to its end (returns after lengthMs); any other mode
    // plays as 1. A file that is missing plays nothing, but still stops the sound that was playing
    // and still holds a mode-2 caller for lengthMs.
    virtual void Play(const std::filesystem::path& file, int32_t mode, int32_t lengthMs) = 0;
    // Stops the current sound.
    virtual void Stop() = 0;
};

// True when the system offers an audio output device.
bool HasAudioOutput();

// The service on Qt Multimedia. Without an audio device (`audible` false) it plays nothing and
// keeps only the timing; so it does with a file that is not a plain PCM wave file.
class QtSoundService : public SoundService {
  public:
    QtSoundService(Waiter& waiter, bool audible);
    ~QtSoundService() override;

    void Play(const std::filesystem::path& file, int32_t mode, int32_t lengthMs) override;
    void Stop() override;

    // The file of the sound now playing (heard or, silent, as it would be), empty when none: a sound
    // plays from its start for its length, until another replaces it or it is stopped.
    std::filesystem::path CurrentSound();
    bool Audible() const { return audible_; }

  private:
    QSoundEffect* EffectFor(const std::filesystem::path& file);

    Waiter& waiter_;
    bool audible_;
    // One effect per file, loaded at its first play and kept, so replaying a sound reads nothing.
    std::map<std::filesystem::path, std::unique_ptr<QSoundEffect>> effects_;
    QSoundEffect* playing_ = nullptr;
    std::filesystem::path current_;
    int64_t currentEndMs_ = 0;
};
