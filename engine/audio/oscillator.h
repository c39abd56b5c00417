#pragma once

#include <cmath>
#include <numbers>

namespace engine {

enum class Waveform { Sine, Square, Triangle, Saw };

// sin(2π × `phase`) for a phase in cycles, 0 ≤ phase < 1, to within 1e-11: a polynomial, several times
// cheaper than std::sin and exact to well below what a float sample can hold.
inline double SineOfCycles(double phase) {
    double half = phase < 0.5 ? phase : phase - 1.0;  // -0.5 .. 0.5
    // Folded onto -0.25 .. 0.25, where the series converges fast: sin(π − x) = sin(x).
    if (half > 0.25) {
        half = 0.5 - half;
    } else if (half < -0.25) {
        half = -0.5 - half;
    }
    const double x = 2.0 * std::numbers::pi * half;
    const double x2 = x * x;
    // The odd Taylor terms to x^15, nested: the first left out is below 7e-12 at ±π/2.
    constexpr auto kTerm = [](double n) { return 1.0 / (n * (n + 1.0)); };
    double sum = 1.0 - x2 * kTerm(14);
    sum = 1.0 - x2 * kTerm(12) * sum;
    sum = 1.0 - x2 * kTerm(10) * sum;
    sum = 1.0 - x2 * kTerm(8) * sum;
    sum = 1.0 - x2 * kTerm(6) * sum;
    sum = 1.0 - x2 * kTerm(4) * sum;
    sum = 1.0 - x2 * kTerm(2) * sum;
    return x * sum;
}

// A phase plus less than one cycle, kept in 0..1 (the same value std::fmod(phase + step, 1) gives).
inline double AdvancedPhase(double phase, double step) {
    const double next = phase + step;
    return next >= 1.0 ? next - 1.0 : next;
}

namespace oscillator_detail {

// Correction that replaces a jump of height 2 at phase 0 by a smooth two-sample step.
inline double PolyBlep(double phase, double phaseStep) {
    if (phase < phaseStep) {
        const double t = phase / phaseStep;
        return t + t - t * t - 1.0;
    }
    if (phase > 1.0 - phaseStep) {
        const double t = (phase - 1.0) / phaseStep;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

}  // namespace oscillator_detail

// One sample of a wave in [-1, 1] at `phase` (cycles, 0 ≤ phase < 1) for an oscillator that advances
// `phaseStep` cycles per sample (frequency / sample rate, below one half). Square and saw are band-limited
// around their jumps (polyBLEP), which keeps high notes from sounding harsh. Triangle and saw are shifted
// to start at 0 and rise, as the sine does, so they begin without a jump.
inline float WaveSample(Waveform waveform, double phase, double phaseStep) {
    using oscillator_detail::PolyBlep;
    switch (waveform) {
        case Waveform::Sine:
            return static_cast<float>(SineOfCycles(phase));
        case Waveform::Square: {
            const double naive = phase < 0.5 ? 1.0 : -1.0;
            const double fallPhase = AdvancedPhase(phase, 0.5);
            return static_cast<float>(naive + PolyBlep(phase, phaseStep) - PolyBlep(fallPhase, phaseStep));
        }
        case Waveform::Triangle:
            return static_cast<float>(4.0 * std::abs(AdvancedPhase(phase, 0.75) - 0.5) - 1.0);
        case Waveform::Saw: {
            const double shifted = AdvancedPhase(phase, 0.5);
            return static_cast<float>(2.0 * shifted - 1.0 - PolyBlep(shifted, phaseStep));
        }
    }
    return 0.0f;
}

}  // namespace engine
