// The built sound folder: every file the game's sound table names is there, readable, as long as
// its sound, at a safe level, and byte for byte what its recipe makes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "files/file_bytes.h"
#include "tools/sounds/sound_mix.h"
#include "tools/sounds/sound_recipe.h"
#include "tools/sounds/sound_table.h"
#include "tools/sounds/sound_wave_file.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSoundDir = VARROWMARK_SOUND_DIR;
const fs::path kRecipeDir = VARROWMARK_SOUND_RECIPES;

// Sounds of length 0 that the game still plays (the bow) get a short audible file; the others silence.
const std::set<std::string> kPlayedWithoutLength = {"38"};

struct LoadedWave {
    std::vector<uint8_t> bytes;
    WaveContents contents;
};

// A failure is recorded without ending the test, and the false return lets the caller go on to the
// next sound, so one run lists every bad file. The raw bytes are kept beside the decoded contents
// for the size and byte comparisons.
bool Load(const std::string& code, LoadedWave& out) {
    const fs::path path = kSoundDir / SoundWaveName(code);
    if (!ReadFileBytes(path, out.bytes)) {
        ADD_FAILURE() << path << " is missing";
        return false;
    }
    std::string error;
    if (!DecodeWave(out.bytes, out.contents, error)) {
        ADD_FAILURE() << path << ": " << error;
        return false;
    }
    return true;
}

TEST(SoundFolderTest, EveryFileLastsItsSoundsLength) {
    for (const SoundFileEntry& entry : GameSoundFiles()) {
        SCOPED_TRACE(entry.code);
        LoadedWave wave;
        if (!Load(entry.code, wave)) continue;
        const WaveContents& w = wave.contents;
        EXPECT_EQ(w.channels, 1);
        EXPECT_EQ(w.sampleRate, kSoundSampleRate);
        EXPECT_EQ(w.bitsPerSample, 16);
        // Each 16-bit mono sample takes two bytes, so an extra chunk after the samples would make
        // the file too long.
        EXPECT_EQ(wave.bytes.size(), kWaveHeaderBytes + 2 * w.samples.size());  // nothing but the samples
        const double ms = 1000.0 * static_cast<double>(w.samples.size()) / kSoundSampleRate;
        int32_t peak = 0;
        // Widened before abs, because the magnitude of -32768 does not fit in 16 bits.
        for (int16_t s : w.samples) peak = std::max(peak, std::abs(int32_t{s}));
        if (entry.lengthMs > 0) {
            EXPECT_EQ(w.samples.size(), static_cast<size_t>(FramesForMs(entry.lengthMs)));
            EXPECT_EQ(std::lround(ms), entry.lengthMs);
            EXPECT_GT(peak, 0) << "silent";
        } else if (kPlayedWithoutLength.count(entry.code) != 0) {
            EXPECT_GE(ms, 100);
            EXPECT_LE(ms, 500);
            EXPECT_GT(peak, 0) << "silent";
        } else {
            // A peak of 0 means that every sample is zero; a file with no samples passes as well.
            EXPECT_LE(ms, 50);
            EXPECT_EQ(peak, 0);
        }
    }
}

TEST(SoundFolderTest, LevelsAreSafe) {
    for (const SoundFileEntry& entry : GameSoundFiles()) {
        SCOPED_TRACE(entry.code);
        LoadedWave wave;
        if (!Load(entry.code, wave)) continue;
        const std::vector<int16_t>& s = wave.contents.samples;
        // front, back and the mean below all need at least one sample.
        if (s.empty()) continue;
        int32_t peak = 0;
        double sum = 0;
        for (int16_t x : s) {
            EXPECT_NE(x, -32768);
            peak = std::max(peak, std::abs(int32_t{x}));
            sum += x;
        }
        // Silence has no level in decibels: log10(0) is minus infinity and would fail the lower
        // bound. Whether a sound may be silent is decided by the length test.
        if (peak == 0) continue;
        const double peakDb = 20 * std::log10(peak / 32767.0);
        // In sample values the two bounds let the peak lie between about 8231 and 23465.
        EXPECT_LE(peakDb, -2.9);
        EXPECT_GE(peakDb, -12);
        // The mean may stray from zero by less than about 164 steps.
        EXPECT_LT(std::abs(sum / s.size()), 0.005 * 32767) << "DC offset";
        // Starting and ending on zero avoids a click where the sound cuts in or out.
        EXPECT_EQ(s.front(), 0);
        EXPECT_EQ(s.back(), 0);
    }
}

// Catches leftovers, such as the file of a code since dropped from the table. Missing files are
// left to the tests that call Load, and files with another extension are ignored.
TEST(SoundFolderTest, HoldsNoOtherWaveFile) {
    std::set<std::string> expected;
    for (const SoundFileEntry& entry : GameSoundFiles()) expected.insert(SoundWaveName(entry.code));
    for (const auto& item : fs::directory_iterator(kSoundDir)) {
        if (item.path().extension() != ".wav") continue;
        EXPECT_EQ(expected.count(item.path().filename().string()), 1u) << item.path();
    }
}

TEST(SoundFolderTest, EachFileIsWhatItsRecipeMakes) {
    for (const SoundFileEntry& entry : GameSoundFiles()) {
        SCOPED_TRACE(entry.code);
        std::vector<uint8_t> text;
        // A recipe that cannot be read or parsed ends the whole test here, while a wave that fails
        // to load only skips to the next sound.
        ASSERT_TRUE(ReadFileBytes(kRecipeDir / SoundRecipeName(entry.code), text));
        SoundRecipe recipe;
        std::string error;
        ASSERT_TRUE(ParseSoundRecipe(std::string(text.begin(), text.end()), recipe, error)) << error;
        EXPECT_EQ(recipe.lengthMs, entry.lengthMs);
        LoadedWave wave;
        if (!Load(entry.code, wave)) continue;
        // The seed comes from the code, so the noise repeats exactly. Any change to the recipe,
        // the rendering or the encoding that alters a byte fails here until the folder is built
        // again.
        EXPECT_TRUE(EncodeWave(RenderSound(recipe, SoundSeedOfCode(entry.code))) == wave.bytes);
    }
}

}  // namespace
