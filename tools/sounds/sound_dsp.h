#pragma once
// The small signal pieces the sound voices are built from: a seeded noise source, breakpoint curves,
// note names, and a state-variable filter that stays stable while its cutoff moves.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// SplitMix64: the same seed gives the same noise on every machine.
class SoundRng {
public:
    explicit SoundRng(uint64_t seed) : state_(seed) {}
    uint64_t Next();
    // Uniform in [-1, 1).
    double Bipolar();
    // Uniform in [0, 1).
    double Unit();

private:
    uint64_t state_;
};

struct CurvePoint {
    double ms;
    double value;
};

// A value that follows breakpoints over a voice's time: held before the first and after the last,
// and between two points geometric when both are positive (so pitch glides evenly) else linear.
struct Curve {
    std::vector<CurvePoint> points;  // ascending ms; empty: not given

    bool Given() const { return !points.empty(); }
    double At(double ms) const;
    bool Constant() const { return points.size() <= 1; }
};

double DbToGain(double db);

// "A4" is 440 Hz; letters A to G, an optional '#' or 'b', an octave 0 to 9. Nothing for other text.
std::optional<double> NoteFrequency(std::string_view name);

// Topology-preserving state-variable filter (two poles). Set the cutoff before each sample when it moves.
class StateVariableFilter {
public:
    enum class Mode { LowPass, HighPass, BandPass };

    StateVariableFilter(Mode mode, double q) : mode_(mode), k_(1.0 / q) {}
    void SetCutoff(double hz, double sampleRate);
    // Band-pass output has unit gain at the centre.
    double Process(double x);

private:
    Mode mode_;
    double k_;
    double g_ = 0, a1_ = 0, a2_ = 0, a3_ = 0;
    double ic1_ = 0, ic2_ = 0;
};
