// The sound synthesis: wave files, the recipe reader, and the rendering's guarantees (exact length,
// level, no DC, clean ends, the same bytes from the same recipe).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "tools/sounds/sound_dsp.h"
#include "tools/sounds/sound_mix.h"
#include "tools/sounds/sound_recipe.h"
#include "tools/sounds/sound_table.h"
#include "tools/sounds/sound_wave_file.h"

namespace {

// A refused recipe fails the test but does not stop it: the caller then goes on with a default
// recipe, and the parser's message is in the log.
SoundRecipe Parse(const std::string& text) {
    SoundRecipe recipe;
    std::string error;
    EXPECT_TRUE(ParseSoundRecipe(text, recipe, error)) << error;
    return recipe;
}

// The fixed default seed keeps the noise the same from run to run, so limits tuned on one
// rendering hold for the next.
std::vector<int16_t> Render(const std::string& text, uint64_t seed = 1) {
    return RenderSound(Parse(text), seed);
}

// Loudest sample in [from, to), with `to` cut to the size; an empty range gives 0. Samples are
// widened before abs, so that -32768 would also have a positive counterpart.
int32_t PeakOf(const std::vector<int16_t>& samples, size_t from = 0, size_t to = SIZE_MAX) {
    int32_t peak = 0;
    for (size_t i = from; i < std::min(to, samples.size()); ++i)
        peak = std::max(peak, std::abs(int32_t{samples[i]}));
    return peak;
}

// Uses the same full scale of 32767 as RenderSound, so a recipe's 'peak' can be compared directly.
// Silence gives minus infinity.
double Db(double amplitude) {
    return 20 * std::log10(amplitude / 32767.0);
}

// Low byte first. The top byte is made unsigned before its shift, because a byte promoted to int
// and moved up 24 places could reach the sign bit.
uint32_t U32At(const std::vector<uint8_t>& b, size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}
uint32_t U16At(const std::vector<uint8_t>& b, size_t at) {
    return b[at] | b[at + 1] << 8;
}

// Checks the header field by field at its fixed offsets, then decodes the same bytes to show that
// the writer and the reader agree.
TEST(SoundWaveFileTest, HeaderIsPcmMono16BitAt22050) {
    const std::vector<int16_t> samples = {0, 1, -1, 32767, -32767, 1234};
    const std::vector<uint8_t> bytes = EncodeWave(samples);
    // Six samples of two bytes each after a 44-byte header.
    ASSERT_EQ(bytes.size(), 44u + 12u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
    // The RIFF size leaves out the tag and the size field themselves: 56 - 8 = 48.
    EXPECT_EQ(U32At(bytes, 4), bytes.size() - 8);
    EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(U32At(bytes, 16), 16u);
    EXPECT_EQ(U16At(bytes, 20), 1u);  // PCM
    EXPECT_EQ(U16At(bytes, 22), 1u);  // mono
    EXPECT_EQ(U32At(bytes, 24), 22050u);
    // Bytes per second: 22050 frames of 2 bytes.
    EXPECT_EQ(U32At(bytes, 28), 44100u);
    EXPECT_EQ(U16At(bytes, 32), 2u);
    EXPECT_EQ(U16At(bytes, 34), 16u);
    EXPECT_EQ(std::string(bytes.begin() + 36, bytes.begin() + 40), "data");
    EXPECT_EQ(U32At(bytes, 40), 12u);
    // Offsets 6 and 7 in the data hold the fourth sample, 32767 or 0x7fff; offsets 8 and 9 hold
    // the fifth, -32767.
    EXPECT_EQ(bytes[44 + 6], 0xff);  // -32767 is 0x8001, low byte first
    EXPECT_EQ(bytes[44 + 7], 0x7f);
    EXPECT_EQ(bytes[44 + 8], 0x01);
    EXPECT_EQ(bytes[44 + 9], 0x80);

    WaveContents read;
    std::string error;
    ASSERT_TRUE(DecodeWave(bytes, read, error)) << error;
    EXPECT_EQ(read.samples, samples);
    EXPECT_EQ(read.sampleRate, kSoundSampleRate);
    EXPECT_EQ(read.channels, 1);
}

// Each case harms one thing in a file that is otherwise good, so that a refusal can only come from
// that one check.
TEST(SoundWaveFileTest, DecodeRefusesDamagedFiles) {
    // 50 bytes in all: 44 of header and 6 of data. A cut to 47 therefore leaves one and a half
    // samples.
    const std::vector<uint8_t> good = EncodeWave(std::vector<int16_t>{5, 6, 7});
    struct Case {
        const char* what;
        size_t at;  // byte to change, or the size to cut to when `cut`
        uint8_t value;
        bool cut;
    };
    const Case kCases[] = {
        {"cut inside the header", 30, 0, true},
        {"cut inside the data", 47, 0, true},
        {"not RIFF", 0, 'X', false},
        {"not WAVE", 8, 'X', false},
        {"RIFF size wrong", 4, 0, false},
        {"fmt chunk renamed", 12, 'X', false},
        {"data chunk renamed", 36, 'X', false},
        {"8-bit", 34, 8, false},
        {"not PCM", 20, 3, false},
        {"byte rate wrong", 28, 0x45, false},
        {"data size odd", 40, 5, false},
        {"data past the end", 40, 200, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // A fresh copy for each case, so that the damage does not add up.
        std::vector<uint8_t> bytes = good;
        if (c.cut) {
            bytes.resize(c.at);
        } else {
            bytes[c.at] = c.value;
        }
        WaveContents read;
        std::string error;
        EXPECT_FALSE(DecodeWave(bytes, read, error));
        // A refusal must also give a reason.
        EXPECT_FALSE(error.empty());
    }
}

// At 22.05 frames to the millisecond, 323 ms is 7122.15 and goes down, 2316 ms is 51067.8 and goes
// up, and the half in 220.5 for 10 ms goes up to 221. A negative length counts as empty.
TEST(SoundWaveFileTest, FramesRoundToTheNearest) {
    struct Case {
        int32_t ms;
        int32_t frames;
    };
    const Case kCases[] = {{-5, 0},   {0, 0},      {1, 22},       {2, 44},
                           {10, 221}, {323, 7122}, {2316, 51068}, {7801, 172012}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.ms);
        EXPECT_EQ(FramesForMs(c.ms), c.frames);
    }
}

// Covers naturals, a sharp, a flat and the lowest octave, then near misses: a letter outside A to
// G, a missing octave, a wrong accidental, a small letter and a second octave digit.
TEST(SoundDspTest, NoteNames) {
    struct Case {
        const char* name;
        double hz;  // 0: not a note
    };
    const Case kCases[] = {{"A4", 440},      {"A3", 220},    {"C4", 261.626}, {"F#4", 369.994},
                           {"Bb3", 233.082}, {"C0", 16.352}, {"H4", 0},       {"A", 0},
                           {"C#", 0},        {"Cx4", 0},     {"c4", 0},       {"A44", 0}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const auto hz = NoteFrequency(c.name);
        if (c.hz == 0) {
            EXPECT_FALSE(hz.has_value());
        } else {
            ASSERT_TRUE(hz.has_value());
            // The table's frequencies are rounded to three decimals, hence the tolerance.
            EXPECT_NEAR(*hz, c.hz, 0.01);
        }
    }
}

// Between two positive values the curve moves by equal ratios: midway from 200 to 800 is 400,
// where a straight line would give 500. A ratio from 0 is impossible, so the second curve, which
// starts there, is expected to run straight.
TEST(SoundDspTest, CurvesHoldAtTheEndsAndGlideGeometrically) {
    const Curve glide{{{100, 200}, {300, 800}}};
    EXPECT_DOUBLE_EQ(glide.At(0), 200);
    EXPECT_NEAR(glide.At(200), 400, 1e-9);  // half way in time is half way in octaves
    EXPECT_DOUBLE_EQ(glide.At(1000), 800);
    const Curve level{{{0, 0}, {10, 1}}};
    EXPECT_DOUBLE_EQ(level.At(5), 0.5);
}

// One recipe that uses each kind of line and voice, to show that they can stand together and that
// values reach the right fields.
TEST(SoundRecipeTest, ReadsEveryKindOfLine) {
    const SoundRecipe r = Parse(
        "# a comment line\n"
        "length 1200   # the game's\n"
        "peak -4.5\n"
        "drive 6\n"
        "echo delay 250 gain -9 repeats 2 lp 1500\n"
        "noise at 0,40 every 100 count 3 jitter 5 vary 2 seed 9 attack 0.5 decay 40 hp 300 lp 6000\n"
        "tone freq 200@0,A4@100 wave saw vowel i vib 6 vibdepth 40 trem 7 tremdepth 0.5 bp 900 q 3\n"
        "pluck freq 110 bright 0.8 decay 200\n"
        "metal freq 2000 ratios 1,2.5 decay 30 gain -12\n"
        "brass beat 120 bright 1.2 legato 0.8 notes C5:1 F#4:0.5 -:1 Bb4:2\n");
    EXPECT_EQ(r.lengthMs, 1200);
    EXPECT_EQ(r.peakDb, -4.5);
    EXPECT_EQ(r.driveDb, 6);
    ASSERT_TRUE(r.echo.has_value());
    EXPECT_EQ(r.echo->repeats, 2);
    EXPECT_EQ(r.echo->delayMs, 250);
    ASSERT_EQ(r.voices.size(), 5u);

    const SoundVoice& noise = r.voices[0];
    EXPECT_EQ(noise.kind, VoiceKind::Noise);
    EXPECT_EQ(noise.line, 6);
    EXPECT_EQ(noise.atMs, (std::vector<double>{0, 40}));
    EXPECT_EQ(noise.count, 3);
    EXPECT_EQ(noise.seed, 9u);
    EXPECT_TRUE(noise.highPass.Given());
    // A filter that is not on the line must stay unset, not take a default.
    EXPECT_FALSE(noise.bandPass.Given());

    const SoundVoice& tone = r.voices[1];
    ASSERT_EQ(tone.frequency.points.size(), 2u);
    // The note A4 as a breakpoint value is resolved to its frequency.
    EXPECT_DOUBLE_EQ(tone.frequency.points[1].value, 440);
    EXPECT_EQ(tone.frequency.points[1].ms, 100);
    EXPECT_EQ(tone.wave, Waveform::Saw);
    EXPECT_EQ(tone.vowel, 'i');

    EXPECT_EQ(r.voices[3].ratios, (std::vector<double>{1, 2.5}));
    EXPECT_EQ(r.voices[3].gainDb, -12);

    const SoundVoice& brass = r.voices[4];
    ASSERT_EQ(brass.notes.size(), 4u);  // the sharp is a note, not a comment
    EXPECT_NEAR(brass.notes[1].frequency, 369.994, 0.01);
    EXPECT_EQ(brass.notes[1].beats, 0.5);
    EXPECT_EQ(brass.notes[2].frequency, 0);  // a rest
    EXPECT_EQ(brass.notes[3].beats, 2);
}

// Goes through the three outcomes of RecipeFileMs: the silent default, 'lasts', and a positive
// length.
TEST(SoundRecipeTest, LengthZeroFiles) {
    const SoundRecipe silent = Parse("length 0\n");
    EXPECT_EQ(RecipeFileMs(silent), kSilentFileMs);
    const SoundRecipe bow = Parse("length 0\nlasts 300\npluck freq 110\n");
    EXPECT_EQ(RecipeFileMs(bow), 300);
    EXPECT_EQ(RecipeFileMs(Parse("length 936\n")), 936);
}

// Each text breaks one rule. The expected error is only a piece of the message, so the wording
// around it may change; where the line number matters, the piece includes it.
TEST(SoundRecipeTest, RefusesBadRecipes) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case kCases[] = {
        {"", "no 'length'"},
        {"noise\n", "no 'length'"},
        {"length 100\nlength 100\n", "line 2: 'length' given twice"},
        {"length 100 200\n", "line 1: 'length' takes one value"},
        {"length 12.5\n", "whole number"},
        {"length 70000\n", "outside"},
        {"length -1\n", "outside"},
        {"length 100\nlasts 50\n", "'lasts' is only for a sound of length 0"},
        {"length 0\nnoise\n", "needs 'lasts'"},
        {"length 100\nhum freq 50\n", "line 2: unknown word 'hum'"},
        {"length 100\nnoise loud 3\n", "unknown key 'loud'"},
        {"length 100\npluck freq 100 wave saw\n", "a pluck voice takes no 'wave'"},
        {"length 100\nbrass attack 5 notes C4:1\n", "a brass voice takes no 'attack'"},
        {"length 100\nnoise gain 3\n", "'gain' 3 is outside"},
        {"length 100\nnoise decay\n", "'decay' has no value"},
        {"length 100\nnoise decay 5 decay 6\n", "'decay' given twice"},
        {"length 100\nnoise decay fast\n", "'decay' needs a number"},
        {"length 100\nnoise decay nan\n", "'decay' needs a number"},
        {"length 100\nnoise count 3\n", "'count' needs 'every'"},
        {"length 100\nnoise lp 20000\n", "outside 1 .. 10000"},
        {"length 100\nnoise lp 900@100,300@50\n", "forward in time"},
        {"length 100\nnoise lp 900,300@50\n", "value@ms"},
        {"length 100\ntone wave sine\n", "needs 'freq'"},
        {"length 100\ntone freq H4\n", "a frequency or a note"},
        {"length 100\ntone freq 100 wave buzz\n", "'wave' is sine"},
        {"length 100\ntone freq 100 vowel y\n", "'vowel' is one of"},
        {"length 100\nbrass beat 100\n", "needs 'notes'"},
        {"length 100\nbrass notes C4\n", "name:beats"},
        {"length 100\nbrass notes Q4:1\n", "'Q4' is not a note"},
        {"length 100\nbrass notes C4:0\n", "outside"},
        {"length 100\necho gain -6\n", "'echo' needs 'delay'"},
        {"length 100\necho delay 100 wet 3\n", "'echo' takes no 'wet'"},
        {"length 100\necho delay 100\necho delay 200\n", "'echo' given twice"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        SoundRecipe recipe;
        // A value that no case sets, so that a write to the caller's recipe would show.
        recipe.lengthMs = 4321;
        std::string error;
        EXPECT_FALSE(ParseSoundRecipe(c.text, recipe, error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        EXPECT_EQ(recipe.lengthMs, 4321);  // a refused recipe leaves the old one
    }
}

// The frame count must follow from the recipe's length alone, whether the voices end early, run
// over the end or start after it. The noises of 9000 ms outlast their files, so their tails have
// to be cut.
TEST(SoundRenderTest, FileLastsExactlyItsLength) {
    struct Case {
        const char* text;
        int32_t frames;
    };
    const Case kCases[] = {
        {"length 1\nnoise len 9000\n", 22},
        {"length 323\nnoise len 9000\n", 7122},
        {"length 2316\nnoise at 2000 len 9000\n", 51068},
        {"length 7801\nbrass beat 2000 notes C4:8\n", 172012},  // notes run past the end
        {"length 5000\nnoise at 6000\n", 110250},               // a voice after the end
        {"length 0\n", 221},
        {"length 0\nlasts 300\npluck freq 110\n", 6615},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Render(c.text).size(), static_cast<size_t>(c.frames));
    }
}

// The final scale alone must decide the peak, however many voices pile up and whether or not the
// drive has squeezed them.
TEST(SoundRenderTest, PeakAtTheRecipesLevelAndNeverPastFullScale) {
    struct Case {
        const char* text;
        double peakDb;
    };
    // Many voices at full gain, so the raw mix is far above full scale before it is scaled.
    const std::string kLoud =
        "noise every 20 count 40 decay 300\ntone freq 60 wave square len 900\n"
        "brass beat 100 notes C4:4 G4:4\nmetal freq 1000 decay 500\npluck freq 80 decay 900\n";
    // The first text has no 'peak' and so checks the default of -3. The last adds a strong drive,
    // which must change the sound but not the level.
    const std::string kLoudTexts[] = {"length 1000\n" + kLoud, "length 1000\npeak 0\n" + kLoud,
                                      "length 1000\npeak -12\ndrive 20\n" + kLoud};
    // The cases point into kLoudTexts, which has to stay alive as long as they do.
    const Case kCases[] = {
        {kLoudTexts[0].c_str(), -3}, {kLoudTexts[1].c_str(), 0}, {kLoudTexts[2].c_str(), -12}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        const std::vector<int16_t> samples = Render(c.text);
        // RenderSound clamps to -32767, so the one value without a positive counterpart must not
        // appear.
        EXPECT_EQ(*std::min_element(samples.begin(), samples.end()) > -32768, true);
        EXPECT_NEAR(Db(PeakOf(samples)), c.peakDb, 0.01);
    }
    // The voice starts 400 ms after the file ends, so the mix stays at zero and the early return
    // before the division by the peak is taken.
    const std::vector<int16_t> silent = Render("length 500\nnoise at 900\n");
    EXPECT_EQ(PeakOf(silent), 0);  // nothing sounds inside the file: no scale blows up
}

TEST(SoundRenderTest, NoDcAndSilentEnds) {
    // Pieces of very slow waves: all offset to one side before the DC is cut.
    const char* kTexts[] = {
        "length 1000\ntone freq 1 wave square hold 300 len 300\n",
        "length 2000\ntone freq 1 hold 700 len 700\nnoise decay 2000 lp 30\n",
        "length 1000\nnoise len 1000\n",
    };
    for (const char* text : kTexts) {
        SCOPED_TRACE(text);
        const std::vector<int16_t> samples = Render(text);
        double sum = 0;
        for (int16_t s : samples) sum += s;
        // The mean may be at most half a percent of full scale, about 164.
        EXPECT_LT(std::abs(sum / samples.size()), 0.005 * 32767);
        // Exactly zero, because both fades start from a factor of 0 at the outermost sample.
        EXPECT_EQ(samples.front(), 0);
        EXPECT_EQ(samples.back(), 0);
        // The fades are short and smooth: no step at either end.
        for (size_t i = 1; i < 10; ++i) EXPECT_LT(std::abs(samples[i] - samples[i - 1]), 8000) << i;
    }
}

// Uses all five kinds of voice along with jitter, level and pitch variation and an echo, so that
// anything random not tied to the seed would show as a difference.
TEST(SoundRenderTest, SameRecipeSameSamples) {
    const char* kText =
        "length 800\nnoise every 50 count 10 jitter 20 vary 3 decay 40\ntone freq 300 detune 50 vib 5 "
        "vibdepth 30\n"
        "pluck at 100 freq 150\nmetal at 300 freq 2000\nbrass at 400 notes C5:1 E5:1\necho delay 100\n";
    const std::vector<int16_t> first = Render(kText, 7);
    EXPECT_EQ(Render(kText, 7), first);
    // No voice here has a seed of its own, so a change of the sound's seed must be heard.
    EXPECT_NE(Render(kText, 8), first);
    EXPECT_NE(SoundSeedOfCode("33"), SoundSeedOfCode("34"));
}

// Renders two different voices in separate files and compares where they start. With equal seeds
// the first draw, the jitter, is the same, so both must shift by the same time.
TEST(SoundRenderTest, VoicesSharingASeedMoveTogether) {
    // Index of the first clearly audible sample, or the sample count if there is none. The very
    // short attacks below keep this close to the true start.
    auto onset = [](const std::string& voice) {
        const std::vector<int16_t> s = Render("length 500\n" + voice, 3);
        return std::find_if(s.begin(), s.end(), [](int16_t x) { return std::abs(x) > 100; }) - s.begin();
    };
    const auto crack = onset("noise at 100 jitter 80 seed 5 attack 0.1 decay 20 hp 2000\n");
    const auto thump = onset("tone at 100 jitter 80 seed 5 attack 0.1 decay 60 freq 120\n");
    // Five frames are about 0.2 ms, while the jitter can move a start by up to 80 ms, or 1764
    // frames, either way.
    EXPECT_NEAR(crack, thump, 5);
    // Differs from the thump in its seed only, so the gap has to come from there.
    const auto other = onset("tone at 100 jitter 80 seed 6 attack 0.1 decay 60 freq 120\n");
    EXPECT_GT(std::abs(other - thump), 5);
}

// The second tone has another wave and a vowel filter, so this also shows that 'gain' refers to
// the level after shaping and not to the raw source.
TEST(SoundRenderTest, AVoicesGainIsItsPeak) {
    // Two tones well apart in time: the second's gain sets its peak below the first.
    const std::vector<int16_t> s = Render(
        "length 1000\npeak -3\ntone at 50 freq 1000 attack 5 hold 100 decay 100\n"
        "tone at 600 freq 400 wave saw vowel a attack 5 hold 100 decay 100 gain -20\n");
    // The first tone is over by about 255 ms and the second starts at 600, so a split at 500 ms
    // keeps them apart.
    const double first = Db(PeakOf(s, 0, FramesForMs(500)));
    const double second = Db(PeakOf(s, FramesForMs(500)));
    EXPECT_NEAR(first, -3, 0.01);
    // The first tone is the loudest and sits at the recipe's peak of -3, which puts the second
    // near -23.
    EXPECT_NEAR(second - first, -20, 0.5);
}

// Estimates the frequency by counting sign changes. A cycle has two, so over exactly one second
// half the count is the frequency in Hz; for the glide it is the number of cycles, 600 / 1.386 or
// about 433.
TEST(SoundRenderTest, ToneSoundsAtItsFrequency) {
    struct Case {
        const char* voice;
        double hz;
    };
    // A glide from 200 to 800 Hz evenly in octaves over the second makes (800 - 200) / ln 4 cycles.
    const Case kCases[] = {{"tone freq 441 hold 1000 len 1000", 441},
                           {"tone freq A3 wave tri hold 1000 len 1000", 220},
                           {"tone freq 200@0,800@1000 wave saw hold 1000 len 1000", 600 / std::log(4.0)}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.voice);
        const std::vector<int16_t> s = Render(std::string("length 1000\n") + c.voice + "\n");
        // One full second, without which the count below would not read as Hz.
        ASSERT_EQ(s.size(), 22050u);
        int32_t crossings = 0;
        // Zero counts as not negative, so silent samples at the ends add no crossings among
        // themselves.
        for (size_t i = 1; i < s.size(); ++i) crossings += (s[i - 1] < 0) != (s[i] < 0);
        EXPECT_NEAR(crossings / 2.0, c.hz, 3);
    }
}

// Pins the table of files: how many there are, their order by code, and the lengths of chosen
// codes, including some that must be absent.
TEST(SoundTableTest, EveryFileCodeWithItsLength) {
    const std::vector<SoundFileEntry> files = GameSoundFiles();
    ASSERT_EQ(files.size(), 40u);
    EXPECT_TRUE(
        std::is_sorted(files.begin(), files.end(),
                       [](const SoundFileEntry& a, const SoundFileEntry& b) { return a.code < b.code; }));
    // Gives -1 for a missing code, which keeps it apart from a file that exists with length 0,
    // such as "38".
    auto lengthOf = [&](const std::string& code) {
        for (const SoundFileEntry& f : files) {
            if (f.code == code) return f.lengthMs;
        }
        return -1;
    };
    struct Case {
        const char* code;
        int32_t lengthMs;  // -1: no such file
    };
    const Case kCases[] = {
        {"02", 2316}, {"33", 2316}, {"34", 2316}, {"35", 2316},  // sound 2's four files
        {"42", 1886},                                            // sound 42's, though 39 plays it too
        {"38", 0},    {"14", 0},    {"06", 323},  {"46", 7801}, {"15", 3655}, {"00", -1},
        {"01", -1},   {"23", -1},   {"24", -1},   {"31", -1},   {"39", -1},   {"45", -1},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(lengthOf(c.code), c.lengthMs);
    }
    // The wave and the recipe share their stem, so one code leads to both.
    EXPECT_EQ(SoundWaveName("07"), "v207.wav");
    EXPECT_EQ(SoundRecipeName("07"), "v207.snd");
}

}  // namespace
