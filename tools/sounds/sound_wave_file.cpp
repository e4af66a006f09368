/*
 * Converts between 16-bit samples and the bytes of a RIFF wave file, and lengths in ms into
 * frames. Numbers are written and read byte by byte, low byte first, so the host's byte order does
 * not matter. The writer puts out a fixed mono header followed by the samples; the reader walks
 * the chunks, takes the format before the data, and stops with a message at the first thing that
 * does not fit.
 */
#include "tools/sounds/sound_wave_file.h"

#include <cstring>

namespace {

void PutU16(std::vector<uint8_t>& out, uint32_t value) {
    out.push_back(static_cast<uint8_t>(value & 0xff));
    out.push_back(static_cast<uint8_t>((value >> 8) & 0xff));
}

void PutU32(std::vector<uint8_t>& out, uint32_t value) {
    PutU16(out, value & 0xffff);
    PutU16(out, value >> 16);
}

void PutTag(std::vector<uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

// The readers do not check bounds; DecodeWave tests the size before each use.
uint32_t GetU16(std::span<const uint8_t> bytes, size_t at) {
    return static_cast<uint32_t>(bytes[at]) | static_cast<uint32_t>(bytes[at + 1]) << 8;
}

uint32_t GetU32(std::span<const uint8_t> bytes, size_t at) {
    return GetU16(bytes, at) | GetU16(bytes, at + 2) << 16;
}

bool TagIs(std::span<const uint8_t> bytes, size_t at, const char* tag) {
    return std::memcmp(bytes.data() + at, tag, 4) == 0;
}

}  // namespace

int32_t FramesForMs(int32_t ms) {
    if (ms <= 0) return 0;
    // Adding 500 rounds to the nearest frame, and the 64-bit product cannot overflow before the
    // division.
    return static_cast<int32_t>((static_cast<int64_t>(ms) * kSoundSampleRate + 500) / 1000);
}

std::vector<uint8_t> EncodeWave(std::span<const int16_t> samples) {
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::vector<uint8_t> out;
    out.reserve(kWaveHeaderBytes + dataBytes);
    PutTag(out, "RIFF");
    // The size counts what follows this field: 4 bytes of WAVE, 24 of the fmt chunk and 8 of the
    // data chunk's header. For 100 samples that is 236, in a file of 244 bytes.
    PutU32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutU32(out, 16);
    PutU16(out, 1);  // PCM
    PutU16(out, 1);  // mono
    PutU32(out, kSoundSampleRate);
    PutU32(out, kSoundSampleRate * 2);
    PutU16(out, 2);
    PutU16(out, 16);
    PutTag(out, "data");
    PutU32(out, dataBytes);
    for (int16_t s : samples) PutU16(out, static_cast<uint16_t>(s));
    return out;
}

bool DecodeWave(std::span<const uint8_t> bytes, WaveContents& out, std::string& error) {
    // Clears earlier contents. After a failure the format fields may be filled in, but samples is
    // empty.
    out = WaveContents{};
    if (bytes.size() < 12 || !TagIs(bytes, 0, "RIFF") || !TagIs(bytes, 8, "WAVE")) {
        error = "not a RIFF/WAVE file";
        return false;
    }
    if (GetU32(bytes, 4) != bytes.size() - 8) {
        error = "the RIFF size does not match the file's size";
        return false;
    }
    bool haveFormat = false;
    size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const uint32_t size = GetU32(bytes, at + 4);
        const size_t body = at + 8;
        // The loop condition keeps body within the file, so this subtraction cannot wrap, whereas
        // adding a huge size to body might on a 32-bit size_t.
        if (size > bytes.size() - body) {
            error = "a chunk runs past the end of the file";
            return false;
        }
        if (TagIs(bytes, at, "fmt ")) {
            if (size < 16) {
                error = "the fmt chunk is short";
                return false;
            }
            out.formatTag = static_cast<int32_t>(GetU16(bytes, body));
            out.channels = static_cast<int32_t>(GetU16(bytes, body + 2));
            out.sampleRate = static_cast<int32_t>(GetU32(bytes, body + 4));
            out.byteRate = static_cast<int32_t>(GetU32(bytes, body + 8));
            out.blockAlign = static_cast<int32_t>(GetU16(bytes, body + 12));
            out.bitsPerSample = static_cast<int32_t>(GetU16(bytes, body + 14));
            haveFormat = true;
        } else if (TagIs(bytes, at, "data")) {
            if (!haveFormat) {
                error = "the data chunk comes before the fmt chunk";
                return false;
            }
            if (out.formatTag != 1 || out.bitsPerSample != 16 || out.channels < 1) {
                error = "the data is not 16-bit PCM";
                return false;
            }
            if (out.blockAlign != 2 * out.channels || out.byteRate != out.sampleRate * out.blockAlign) {
                error = "the fmt chunk's block size or byte rate is inconsistent";
                return false;
            }
            // The checks above leave blockAlign at 2 or more, so the remainder never divides by
            // zero.
            if (size % static_cast<uint32_t>(out.blockAlign) != 0) {
                error = "the data chunk holds a partial frame";
                return false;
            }
            // Counts samples, not frames; channels stay interleaved, so 400 bytes of stereo give
            // 200 samples for 100 frames.
            out.samples.resize(size / 2);
            for (size_t i = 0; i < out.samples.size(); ++i) {
                out.samples[i] = static_cast<int16_t>(GetU16(bytes, body + 2 * i));
            }
            // The first data chunk ends the reading; chunks after it are not looked at.
            return true;
        }
        at = body + size + (size & 1);  // chunks are padded to an even size
    }
    error = haveFormat ? "no data chunk" : "no fmt chunk";
    return false;
}
