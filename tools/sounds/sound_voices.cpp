/*
 * Turns one voice into samples in a fixed order: the source for its kind fills the buffer with its
 * loudness already shaped, the filters run over that, the last few ms are faded, and the result is
 * scaled to a peak of 1. VoiceLengthMs sets both the buffer's size and the point where the
 * envelope's release reaches zero. All random draws come from one generator seeded per call, so
 * changing how many a source takes, or in what order, changes the sound.
 */
#include "tools/sounds/sound_voices.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "tools/sounds/sound_wave_file.h"

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kLn1000 = 6.907755278982137;  // a fall of 60 dB
constexpr double kRate = kSoundSampleRate;
constexpr double kBrassTailMs = 60;
constexpr double kButterworthQ = 1.0 / std::numbers::sqrt2;
constexpr double kEndFadeMs = 3;  // after the filters, whose ringing the voice's own release does not cover

double MsAt(size_t frame) {
    return 1000.0 * static_cast<double>(frame) / kRate;
}

size_t FramesOf(double ms) {
    return static_cast<size_t>(std::max(0.0, std::round(ms * kRate / 1000.0)));
}

// Rise, hold, then the 60 dB fall (unless the source decays by itself), with a linear release into
// the cut so that no voice ends on a step.
double Envelope(const SoundVoice& v, double t, double lengthMs, bool decays) {
    double level = 1;
    // With an attack of 0 this test fails from t = 0 on, which also keeps the division from being
    // by zero.
    if (t < v.attackMs) {
        level = t / v.attackMs;
    } else if (decays && t > v.attackMs + v.holdMs) {
        // The level is 0.001 one decayMs after the hold: with attack 10, hold 20 and decay 100, at
        // t = 130.
        level = std::exp(-kLn1000 * (t - v.attackMs - v.holdMs) / v.decayMs);
    }
    // A sounding shorter than its release fades over its whole length. The release multiplies
    // whatever the attack or fall has reached: with length 200 and release 50, t = 175 halves it.
    const double release = std::min(v.releaseMs, lengthMs);
    if (release > 0 && t > lengthMs - release) level *= std::max(0.0, (lengthMs - t) / release);
    return level;
}

// The filters every voice may end with: high-pass, low-pass, band-pass, each following its curve.
class FilterChain {
public:
    // Keeps a reference to the voice, which must outlive the chain. A stage whose curve is not
    // given stays null and is skipped.
    FilterChain(const SoundVoice& v, double pitch) : voice_(v), pitch_(pitch) {
        using Mode = StateVariableFilter::Mode;
        if (v.highPass.Given())
            highPass_ = std::make_unique<StateVariableFilter>(Mode::HighPass, kButterworthQ);
        if (v.lowPass.Given()) lowPass_ = std::make_unique<StateVariableFilter>(Mode::LowPass, kButterworthQ);
        if (v.bandPass.Given()) bandPass_ = std::make_unique<StateVariableFilter>(Mode::BandPass, v.q);
    }

    // Call once per sample in time order, since the filters carry state from sample to sample. The
    // cutoffs are scaled by the pitch too, so a detuned sounding keeps its filters in the same
    // relation to its notes.
    double Process(double x, double t) {
        if (highPass_) {
            highPass_->SetCutoff(voice_.highPass.At(t) * pitch_, kRate);
            x = highPass_->Process(x);
        }
        if (lowPass_) {
            lowPass_->SetCutoff(voice_.lowPass.At(t) * pitch_, kRate);
            x = lowPass_->Process(x);
        }
        if (bandPass_) {
            bandPass_->SetCutoff(voice_.bandPass.At(t) * pitch_, kRate);
            x = bandPass_->Process(x);
        }
        return x;
    }

private:
    const SoundVoice& voice_;
    double pitch_;
    std::unique_ptr<StateVariableFilter> highPass_, lowPass_, bandPass_;
};

// Three formants of a sung vowel, with their levels; a voice has little above the third, so the
// rest is rolled off (which also keeps a high saw's folded harmonics out).
class VowelFilter {
public:
    // A letter outside the table leaves the bands null, so Process may be called only when
    // Active() is true.
    explicit VowelFilter(char vowel) {
        struct Formants {
            char vowel;
            double hz[3];
        };
        static constexpr Formants kVowels[] = {
            {'a', {800, 1150, 2900}}, {'e', {400, 1900, 2700}}, {'i', {300, 2200, 2950}},
            {'o', {450, 800, 2830}},  {'u', {325, 700, 2700}},
        };
        static constexpr double kLevels[3] = {1.0, 0.5, 0.25};
        for (const Formants& f : kVowels) {
            if (f.vowel != vowel) continue;
            for (int i = 0; i < 3; ++i) {
                bands_[i] = std::make_unique<StateVariableFilter>(StateVariableFilter::Mode::BandPass, 8.0);
                bands_[i]->SetCutoff(f.hz[i], kRate);
                levels_[i] = kLevels[i];
            }
        }
        rollOff_.SetCutoff(4500, kRate);
    }
    bool Active() const { return bands_[0] != nullptr; }
    double Process(double x) {
        double y = 0;
        for (int i = 0; i < 3; ++i) y += levels_[i] * bands_[i]->Process(x);
        return rollOff_.Process(y);
    }

private:
    std::unique_ptr<StateVariableFilter> bands_[3];
    StateVariableFilter rollOff_{StateVariableFilter::Mode::LowPass, kButterworthQ};
    double levels_[3] = {0, 0, 0};
};

// Softens the step of a saw or square wave where the phase wraps (polynomial band-limited step).
double PolyBlep(double phase, double step) {
    // The correction climbs from -1 at the wrap to 0 one step later, and from 0 to 1 over the step
    // before it. Subtracted from a saw, it brings both sides of the jump to 0: with step 0.01,
    // phase 0.995 gives 0.99 - 0.25 = 0.74.
    if (phase < step) {
        const double x = phase / step;
        return x + x - x * x - 1.0;
    }
    if (phase > 1.0 - step) {
        const double x = (phase - 1.0) / step;
        return x * x + x + x + 1.0;
    }
    return 0;
}

// Expects phase in [0, 1) and step in cycles per sample. The sine and triangle have no jump and
// need no correction.
double Oscillator(Waveform wave, double phase, double step) {
    switch (wave) {
        case Waveform::Sine:
            return std::sin(kTwoPi * phase);
        case Waveform::Triangle:
            return 4.0 * std::abs(phase - 0.5) - 1.0;
        case Waveform::Saw:
            return 2.0 * phase - 1.0 - PolyBlep(phase, step);
        case Waveform::Square: {
            // A square jumps twice a cycle, up at 0 and down at 0.5. Shifting the phase by half
            // puts the downward jump at a wrap, where PolyBlep can smooth it.
            const double half = std::fmod(phase + 0.5, 1.0);
            return (phase < 0.5 ? 1.0 : -1.0) + PolyBlep(phase, step) - PolyBlep(half, step);
        }
    }
    return 0;
}

// Noise takes no pitch; a detune reaches it only through the filter cutoffs.
void RenderNoise(const SoundVoice& v, double lengthMs, SoundRng& rng, std::vector<double>& out) {
    for (size_t i = 0; i < out.size(); ++i) out[i] = rng.Bipolar() * Envelope(v, MsAt(i), lengthMs, true);
}

void RenderTone(const SoundVoice& v, double lengthMs, double pitch, SoundRng& rng, std::vector<double>& out) {
    VowelFilter vowel(v.vowel);
    double phase = rng.Unit();
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = MsAt(i);
        double hz = v.frequency.At(t) * pitch;
        if (v.vibratoHz > 0)
            hz *= std::exp2(v.vibratoCents / 1200.0 * std::sin(kTwoPi * v.vibratoHz * t / 1000));
        // Half a cycle per sample is the highest frequency the rate can carry. The cap also keeps
        // the advanced phase below 1.5, so the single subtraction below is enough.
        const double step = std::min(0.5, hz / kRate);
        double x = Oscillator(v.wave, phase, step);
        phase += step;
        if (phase >= 1.0) phase -= 1.0;
        if (vowel.Active()) x = vowel.Process(x);
        if (v.tremoloHz > 0) {
            // The gain starts at 1 and only dips: a depth of 0.4 swings it between 1 and 0.6.
            x *= 1.0 - v.tremoloDepth * (0.5 - 0.5 * std::cos(kTwoPi * v.tremoloHz * t / 1000));
        }
        out[i] = x * Envelope(v, t, lengthMs, true);
    }
}

// A lip-buzzed horn by frequency modulation: the modulator runs at the note's own pitch and its depth
// follows the loudness, so a note brightens as it swells, with a small scoop up into the pitch.
void RenderBrass(const SoundVoice& v, double pitch, std::vector<double>& out) {
    double startMs = 0;
    for (const BrassNote& note : v.notes) {
        const double noteMs = note.beats * v.beatMs;
        // A note without a frequency is a rest: it only moves the start of the next one.
        if (note.frequency > 0) {
            const double soundMs = noteMs * v.legato;
            const size_t first = FramesOf(startMs);
            // The tail may run into the following note, which is why samples are added to the
            // buffer rather than assigned.
            const size_t last = std::min(out.size(), FramesOf(startMs + soundMs + kBrassTailMs));
            double phase = 0;
            for (size_t i = first; i < last; ++i) {
                const double t = MsAt(i - first);
                // Rises to 1 in 30 ms, then settles towards 0.8; at 70 ms it is about 0.87.
                double level = t < 30 ? t / 30 : 0.8 + 0.2 * std::exp(-(t - 30) / 40);
                if (t > soundMs) level *= std::exp(-(t - soundMs) / 15);
                // The exponential release alone would still stand near 2% when the tail ends, so
                // the last 10 ms are also drawn down to zero.
                if (t > soundMs + kBrassTailMs - 10)
                    level *= std::max(0.0, (soundMs + kBrassTailMs - t) / 10);
                // Starts 50 cents flat and closes in on the pitch; after 20 ms about 18 cents
                // remain.
                double hz = note.frequency * pitch * std::exp2(-50.0 / 1200 * std::exp(-t / 20));
                if (v.vibratoHz > 0 && t > 150) {
                    // Vibrato sets in at 150 ms and reaches full depth at 400 ms. Its sine is
                    // timed from 150 ms too, so the pitch does not jump when it starts.
                    const double depth = v.vibratoCents * std::min(1.0, (t - 150) / 250);
                    hz *= std::exp2(depth / 1200 * std::sin(kTwoPi * v.vibratoHz * (t - 150) / 1000));
                }
                phase += hz / kRate;
                phase -= std::floor(phase);
                const double index = v.bright * (1.0 + 3.0 * level);
                out[i] += level * std::sin(kTwoPi * phase + index * std::sin(kTwoPi * phase));
            }
        }
        startMs += noteMs;
    }
}

// A plucked string (Karplus-Strong): a burst of noise circulating in a delay of one period, each pass
// averaged and damped so that it falls 60 dB over the voice's decay.
void RenderPluck(const SoundVoice& v, double lengthMs, double pitch, SoundRng& rng,
                 std::vector<double>& out) {
    const double hz = v.frequency.At(0) * pitch;
    // The delay is a whole number of samples, so the pitch is rounded to fit: a period of 50.4
    // becomes 50. Two is the least that gives each sample a different neighbour to average with.
    const size_t period = std::max<size_t>(2, static_cast<size_t>(std::lround(kRate / hz)));
    // The string makes hz passes a second, and their gains must multiply to 0.001 over the decay:
    // 100 Hz for 1000 ms is 100 passes of about 0.933.
    const double loopGain = std::pow(10.0, -3.0 / (v.decayMs / 1000.0 * hz));
    std::vector<double> line(period);
    double smooth = 0;
    for (double& x : line) {
        // A low-pass over the noise: a lower bright gives a duller pluck, and the floor of 0.05
        // keeps the burst from vanishing at 0.
        smooth += std::max(0.05, v.bright) * (rng.Bipolar() - smooth);
        x = smooth;
    }
    size_t at = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        // line[next] is the sample that sounds next, also at the wrap, where slot 0 already holds
        // the new pass.
        const size_t next = at + 1 == period ? 0 : at + 1;
        const double y = line[at];
        line[at] = loopGain * 0.5 * (line[at] + line[next]);
        at = next;
        out[i] = y * Envelope(v, MsAt(i), lengthMs, false);
    }
}

// Struck metal: inharmonic partials, the higher ones dying sooner.
void RenderMetal(const SoundVoice& v, double lengthMs, double pitch, SoundRng& rng,
                 std::vector<double>& out) {
    const double base = v.frequency.At(0) * pitch;
    for (size_t p = 0; p < v.ratios.size(); ++p) {
        const double hz = base * v.ratios[p];
        // Partials close to half the sample rate are dropped, as above it they would fold back. A
        // dropped one draws no phase, so those after it get different ones.
        if (hz >= 0.45 * kRate) continue;
        const double level = 1.0 / (1.0 + static_cast<double>(p));
        // Relative to the first ratio: a partial at twice that ratio lasts about 0.62 of the
        // decay.
        const double decayMs = v.decayMs / std::pow(v.ratios[p] / v.ratios[0], 0.7);
        const double phase = rng.Unit();
        for (size_t i = 0; i < out.size(); ++i) {
            const double t = MsAt(i);
            out[i] += level * std::sin(kTwoPi * (phase + hz * t / 1000)) * std::exp(-kLn1000 * t / decayMs);
        }
    }
    for (size_t i = 0; i < out.size(); ++i) out[i] *= Envelope(v, MsAt(i), lengthMs, false);
}

}  // namespace

double VoiceLengthMs(const SoundVoice& voice) {
    if (voice.kind == VoiceKind::Brass) {
        double beats = 0;
        for (const BrassNote& note : voice.notes) beats += note.beats;
        // One tail is enough, as earlier notes release into the time of those that follow.
        return beats * voice.beatMs + kBrassTailMs;
    }
    if (voice.lengthMs > 0) return voice.lengthMs;
    return voice.attackMs + voice.holdMs + voice.decayMs;
}

std::vector<double> RenderVoiceOnce(const SoundVoice& voice, double pitch, uint64_t seed) {
    const double lengthMs = VoiceLengthMs(voice);
    // The zeros matter: brass and metal add their notes and partials onto them.
    std::vector<double> out(FramesOf(lengthMs), 0.0);
    SoundRng rng(seed);
    switch (voice.kind) {
        case VoiceKind::Noise:
            RenderNoise(voice, lengthMs, rng, out);
            break;
        case VoiceKind::Tone:
            RenderTone(voice, lengthMs, pitch, rng, out);
            break;
        case VoiceKind::Brass:
            RenderBrass(voice, pitch, out);
            break;
        case VoiceKind::Pluck:
            RenderPluck(voice, lengthMs, pitch, rng, out);
            break;
        case VoiceKind::Metal:
            RenderMetal(voice, lengthMs, pitch, rng, out);
            break;
    }
    FilterChain filters(voice, pitch);
    for (size_t i = 0; i < out.size(); ++i) out[i] = filters.Process(out[i], MsAt(i));
    const size_t fade = std::min(out.size(), FramesOf(kEndFadeMs));
    for (size_t i = 0; i < fade; ++i)
        out[out.size() - 1 - i] *= static_cast<double>(i) / static_cast<double>(fade);
    // Measured after the filters and the fade, since both change the peak. A silent buffer stays
    // as it is, which avoids dividing by zero.
    double peak = 0;
    for (double x : out) peak = std::max(peak, std::abs(x));
    if (peak > 0) {
        for (double& x : out) x /= peak;
    }
    return out;
}
