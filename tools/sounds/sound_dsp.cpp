/*
 * Supplies noise, time-varying values, pitches and filtering as separate pieces. The noise source
 * and the filter carry state between calls, so the order of calls shapes the sound. SetCutoff must
 * come before the first Process: until then the coefficients are zero, and low-pass and band-pass
 * give only silence.
 */
#include "tools/sounds/sound_dsp.h"

#include <algorithm>
#include <cmath>
#include <numbers>

uint64_t SoundRng::Next() {
    uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

double SoundRng::Unit() {
    // The top 53 bits fit a double exactly, so the result never rounds up to 1.
    return static_cast<double>(Next() >> 11) * 0x1.0p-53;
}

double SoundRng::Bipolar() {
    return 2.0 * Unit() - 1.0;
}

double Curve::At(double ms) const {
    if (points.empty()) return 0;
    if (ms <= points.front().ms) return points.front().value;
    if (ms >= points.back().ms) return points.back().value;
    // The early returns guarantee a point after ms and one before it. Where two inner points share
    // a time, the later one wins at that instant, which makes a step.
    auto after = std::upper_bound(points.begin(), points.end(), ms,
                                  [](double t, const CurvePoint& p) { return t < p.ms; });
    const CurvePoint& b = *after;
    const CurvePoint& a = *(after - 1);
    const double span = b.ms - a.ms;
    const double f = span > 0 ? (ms - a.ms) / span : 1.0;
    // Halfway from 100 to 400 this gives 200, not 250. A zero or negative end has no usable ratio.
    if (a.value > 0 && b.value > 0) return a.value * std::pow(b.value / a.value, f);
    return a.value + (b.value - a.value) * f;
}

double DbToGain(double db) {
    return std::pow(10.0, db / 20.0);
}

std::optional<double> NoteFrequency(std::string_view name) {
    if (name.size() < 2 || name.size() > 3) return std::nullopt;
    static constexpr int kSemitoneOfLetter[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    const char letter = name[0];
    if (letter < 'A' || letter > 'G') return std::nullopt;
    int semitone = kSemitoneOfLetter[letter - 'A'];
    size_t at = 1;
    if (name.size() == 3) {
        if (name[1] == '#') {
            semitone += 1;
        } else if (name[1] == 'b') {
            semitone -= 1;
        } else {
            return std::nullopt;
        }
        at = 2;
    }
    if (name[at] < '0' || name[at] > '9') return std::nullopt;
    const int octave = name[at] - '0';
    // Octaves start at C, and A is semitone 9. C4 gives -9, about 261.6 Hz; Cb4 and B3 both give
    // -10.
    const int fromA4 = (octave - 4) * 12 + semitone - 9;
    return 440.0 * std::pow(2.0, fromA4 / 12.0);
}

void StateVariableFilter::SetCutoff(double hz, double sampleRate) {
    // The upper limit keeps tan short of its pole at half the sample rate.
    const double limited = std::clamp(hz, 10.0, 0.45 * sampleRate);
    const double g = std::tan(std::numbers::pi * limited / sampleRate);
    // k_ is fixed at construction, so an unchanged g_ means unchanged coefficients.
    if (g == g_) return;
    g_ = g;
    a1_ = 1.0 / (1.0 + g_ * (g_ + k_));
    a2_ = g_ * a1_;
    a3_ = g_ * a2_;
}

double StateVariableFilter::Process(double x) {
    const double v3 = x - ic2_;
    const double v1 = a1_ * ic1_ + a2_ * v3;
    const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2 * v1 - ic1_;
    ic2_ = 2 * v2 - ic2_;
    switch (mode_) {
        case Mode::LowPass:
            return v2;
        case Mode::HighPass:
            return x - k_ * v1 - v2;
        case Mode::BandPass:
            return k_ * v1;
    }
    return v2;
}
