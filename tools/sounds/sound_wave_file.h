#pragma once
// The game's wave files: RIFF/WAVE, PCM, 16-bit, mono, 22050 frames a second.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

inline constexpr int32_t kSoundSampleRate = 22050;
inline constexpr int32_t kWaveHeaderBytes = 44;

// The frames a sound of `ms` milliseconds holds, to the nearest frame (0 for 0 or less).
int32_t FramesForMs(int32_t ms);

// The whole file: the 44-byte header (RIFF, "fmt " of 16 bytes, "data") and the samples, little-endian.
std::vector<uint8_t> EncodeWave(std::span<const int16_t> samples);

struct WaveContents {
    int32_t formatTag = 0;  // 1: PCM
    int32_t channels = 0;
    int32_t sampleRate = 0;
    int32_t byteRate = 0;
    int32_t blockAlign = 0;
    int32_t bitsPerSample = 0;
    std::vector<int16_t> samples;  // only for 16-bit PCM
};

// Reads a RIFF/WAVE file chunk by chunk: false, with `error` saying why, when the RIFF frame, the
// "fmt " chunk or the "data" chunk is missing, short or inconsistent, or the data is not 16-bit PCM.
bool DecodeWave(std::span<const uint8_t> bytes, WaveContents& out, std::string& error);
