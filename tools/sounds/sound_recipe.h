#pragma once
// A sound's recipe, read from the readable text in data/sounds/: how long the file lasts and the
// voices layered in it. One line each; a word starting with '#' starts a comment:
//
//   length 1015                 the game's length for the sound, in ms (checked against its table)
//   lasts 300                   only for length 0: how long the file itself is (else 10 ms of silence)
//   peak -3                     the loudest sample, in dB of full scale (default -3)
//   drive 12                    dB pushed into a soft saturation before the echo, so that a short
//                               report carries as much weight as a held note at the same peak
//   echo delay 230 gain -9 repeats 2 lp 1500
//   <voice> key value ...       a voice: noise, tone, brass, pluck or metal
//
// Voice keys (times in ms, frequencies in Hz or note names, levels in dB). A curve is one value or
// breakpoints "value@ms,value@ms,...", in the voice's own time:
//   at 0,250,500  every 120  count 16   when the voice sounds: each `at`, repeated `count` times
//   jitter 5  vary 2  detune 30         per sounding: random shift of time, level and pitch (cents)
//   gain -6                             the voice's own peak, below the loudest possible
//   seed 7                              voices sharing a seed move together at each sounding
//   attack 1  hold 0  decay 100  len 0  release 5   envelope: linear rise, hold, fall of 60 dB over
//                                                   `decay`; cut at `len` (default attack+hold+decay)
//   lp, hp, bp (curves) and q           filters after the source
//   tone:  freq (curve)  wave sine|tri|saw|square  vib 5 vibdepth 20  trem 7 tremdepth 1  vowel a|e|i|o|u
//   brass: beat 150  bright 1  legato 0.9  vib  vibdepth  notes C5:1 G4:0.5 -:1 ...   (last key)
//   pluck: freq, bright (0 .. 1), decay (the string's 60 dB fall)
//   metal: freq, ratios 1,2.76,5.4 (the partials), decay (of the lowest partial)

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/sounds/sound_dsp.h"

enum class VoiceKind { Noise, Tone, Brass, Pluck, Metal };
enum class Waveform { Sine, Triangle, Saw, Square };

struct BrassNote {
    double frequency;  // 0: a rest
    double beats;
};

struct SoundVoice {
    VoiceKind kind = VoiceKind::Noise;
    int32_t line = 0;  // in the recipe, for messages

    std::vector<double> atMs{0.0};
    double everyMs = 0;
    int32_t count = 1;
    double jitterMs = 0;
    double varyDb = 0;
    double detuneCents = 0;
    double gainDb = 0;
    std::optional<uint64_t> seed;  // default: from the sound's code and the voice's place

    double attackMs = 1;
    double holdMs = 0;
    double decayMs = 100;
    double lengthMs = 0;  // 0: attack + hold + decay
    double releaseMs = 5;

    Curve lowPass, highPass, bandPass;
    double q = 2;  // of the band-pass

    Curve frequency;
    Waveform wave = Waveform::Sine;
    double vibratoHz = 0, vibratoCents = 0;
    double tremoloHz = 0, tremoloDepth = 0;
    char vowel = 0;

    double beatMs = 150;
    double bright = 1;
    double legato = 0.9;
    std::vector<BrassNote> notes;

    std::vector<double> ratios;
};

struct SoundEcho {
    double delayMs = 0;
    double gainDb = -10;
    int32_t repeats = 1;
    double lowPassHz = 2000;
};

struct SoundRecipe {
    int32_t lengthMs = -1;
    int32_t lastsMs = 0;
    double peakDb = -3;
    double driveDb = 0;
    std::optional<SoundEcho> echo;
    std::vector<SoundVoice> voices;
};

// The length of the silent file of a sound of length 0 that has no voices.
inline constexpr int32_t kSilentFileMs = 10;
inline constexpr int32_t kLongestSoundMs = 60000;

// Parses a whole recipe. False, with `error` as "line N: ...", on an unknown word, a key that the
// voice does not take, a value out of range, or a missing length.
bool ParseSoundRecipe(std::string_view text, SoundRecipe& out, std::string& error);

// How long the recipe's file lasts, in ms.
int32_t RecipeFileMs(const SoundRecipe& recipe);
