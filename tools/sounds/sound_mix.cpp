/*
 * Sums the soundings of a recipe's voices into one buffer of doubles and turns it into 16-bit
 * samples. RenderSound sizes the buffer from the recipe's length and passes it through the other
 * steps in place; none of them resizes it, so the sample count is fixed from the start. The drive
 * runs before the echo so that the repeats carry the saturated sound, and the scale comes last
 * because the earlier passes can all move the peak.
 */
#include "tools/sounds/sound_mix.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/sounds/sound_dsp.h"
#include "tools/sounds/sound_voices.h"
#include "tools/sounds/sound_wave_file.h"

namespace {

constexpr double kRate = kSoundSampleRate;
constexpr double kFadeInMs = 2;
constexpr double kFadeOutMs = 20;
constexpr double kDcPole = 0.995;  // about 18 Hz

int64_t FrameAt(double ms) {
    return std::llround(ms * kRate / 1000.0);
}

uint64_t Mix(uint64_t a, uint64_t b) {
    return SoundRng(a * 0x100000001b3ULL ^ b).Next();
}

void AddVoice(const SoundVoice& voice, uint64_t voiceSeed, std::vector<double>& mix) {
    SoundRng hits(voiceSeed);
    const double gain = DbToGain(voice.gainDb);
    int32_t hit = 0;
    for (double at : voice.atMs) {
        for (int32_t n = 0; n < voice.count; ++n, ++hit) {
            // Three draws are made for each sounding, in this order, even when the amounts are
            // zero. Voices with one seed therefore stay in step whatever keys they use; a skipped
            // or reordered draw would break that.
            const double jitter = voice.jitterMs * hits.Bipolar();
            const double level = gain * DbToGain(voice.varyDb * hits.Bipolar());
            const double pitch = std::exp2(voice.detuneCents * hits.Bipolar() / 1200.0);
            const std::vector<double> once = RenderVoiceOnce(voice, pitch, Mix(voiceSeed, hit + 1));
            // Clamped at 0 because jitter can pull an early sounding before the file's start,
            // which would index below the buffer.
            const int64_t start = FrameAt(std::max(0.0, at + n * voice.everyMs + jitter));
            const int64_t size = static_cast<int64_t>(mix.size());
            for (int64_t i = 0; i < static_cast<int64_t>(once.size()) && start + i < size; ++i) {
                mix[start + i] += level * once[i];
            }
        }
    }
}

// Repeats of the whole mix, each later one duller and quieter, as off the bluffs across a valley.
void AddEcho(const SoundEcho& echo, std::vector<double>& mix) {
    const std::vector<double> dry = mix;
    std::vector<double> tap = dry;
    const double smoothing = 1.0 - std::exp(-2.0 * std::numbers::pi * echo.lowPassHz / kRate);
    const int64_t delay = FrameAt(echo.delayMs);
    for (int32_t r = 1; r <= echo.repeats; ++r) {
        double first = 0, second = 0;  // two poles, so that the bounce loses its crack
        // The tap is filtered in place on each pass, so repeat r has gone through the two poles r
        // times.
        for (double& x : tap) {
            first += smoothing * (x - first);
            second += smoothing * (first - second);
            x = second;
        }
        const double gain = DbToGain(echo.gainDb * r);
        const int64_t shift = delay * r;
        for (int64_t i = shift; i < static_cast<int64_t>(mix.size()); ++i) mix[i] += gain * tap[i - shift];
    }
}

double Peak(const std::vector<double>& mix) {
    double peak = 0;
    for (double x : mix) peak = std::max(peak, std::abs(x));
    return peak;
}

// Soft saturation: the peaks are rounded off and the body of the sound comes up under them.
void Drive(double driveDb, std::vector<double>& mix) {
    const double peak = Peak(mix);
    if (driveDb <= 0 || peak == 0) return;
    // Dividing by the peak makes the drive independent of how loud the mix is. At 12 dB the gain
    // is about 4: the peak becomes tanh(4) = 0.999, a sample at a tenth of it tanh(0.4) = 0.38.
    const double gain = DbToGain(driveDb) / peak;
    for (double& x : mix) x = std::tanh(gain * x);
}

void RemoveDc(std::vector<double>& mix) {
    double lastIn = 0, lastOut = 0;
    for (double& x : mix) {
        const double y = x - lastIn + kDcPole * lastOut;
        lastIn = x;
        lastOut = y;
        x = y;
    }
}

void FadeEnds(std::vector<double>& mix) {
    const size_t n = mix.size();
    // A quarter of the file at most, so the two fades never overlap: 22 frames get 5 at each end.
    const size_t in = std::min<size_t>(n / 4, static_cast<size_t>(FrameAt(kFadeInMs)));
    const size_t out = std::min<size_t>(n / 4, static_cast<size_t>(FrameAt(kFadeOutMs)));
    for (size_t i = 0; i < in; ++i) {
        mix[i] *= 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / static_cast<double>(in));
    }
    for (size_t i = 0; i < out; ++i) {
        mix[n - 1 - i] *=
            0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / static_cast<double>(out));
    }
}

}  // namespace

uint64_t SoundSeedOfCode(std::string_view code) {
    uint64_t hash = 0xcbf29ce484222325ULL;  // FNV-1a
    for (char c : code) hash = (hash ^ static_cast<uint8_t>(c)) * 0x100000001b3ULL;
    return hash;
}

std::vector<int16_t> RenderSound(const SoundRecipe& recipe, uint64_t seed) {
    std::vector<double> mix(static_cast<size_t>(FramesForMs(RecipeFileMs(recipe))), 0.0);
    for (size_t v = 0; v < recipe.voices.size(); ++v) {
        const SoundVoice& voice = recipe.voices[v];
        // A voice's own seed ignores both the sound's seed and the voice's place, so equal seeds
        // match across voices.
        AddVoice(voice, voice.seed ? Mix(*voice.seed, 0) : Mix(seed, v + 1), mix);
    }
    Drive(recipe.driveDb, mix);
    if (recipe.echo) AddEcho(*recipe.echo, mix);
    RemoveDc(mix);
    FadeEnds(mix);

    const double peak = Peak(mix);
    std::vector<int16_t> samples(mix.size(), 0);
    if (peak == 0) return samples;
    const double scale = DbToGain(recipe.peakDb) * 32767.0 / peak;
    for (size_t i = 0; i < mix.size(); ++i) {
        samples[i] = static_cast<int16_t>(std::clamp<long>(std::lround(mix[i] * scale), -32767, 32767));
    }
    return samples;
}
