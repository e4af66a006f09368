#pragma once
// A sound service that plays nothing and keeps what it was asked to play.

#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/sound_service.h"

struct PlayedSound {
    std::filesystem::path file;
    int32_t mode = 0;
    int32_t lengthMs = 0;
};

class RecordingSoundService : public SoundService {
  public:
    void Play(const std::filesystem::path& file, int32_t mode, int32_t lengthMs) override {
        played.push_back({file, mode, lengthMs});
    }
    void Stop() override { ++stops; }

    std::vector<PlayedSound> played;
    int stops = 0;
};
