#include "engine/audio/oscillator.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {

// Correction that replaces a jump of height 2 at phase 0 by a smooth two-sample step.
double PolyBlep(double phase, double phaseStep) {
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

}  // namespace

// Triangle and saw are shifted to start at 0 and rise, as the sine does, so they begin without a jump.
float WaveSample(Waveform waveform, double phase, double phaseStep) {
    switch (waveform) {
        case Waveform::Sine:
            return static_cast<float>(std::sin(2.0 * std::numbers::pi * phase));
        case Waveform::Square: {
            const double naive = phase < 0.5 ? 1.0 : -1.0;
            const double fallPhase = std::fmod(phase + 0.5, 1.0);
            return static_cast<float>(naive + PolyBlep(phase, phaseStep) - PolyBlep(fallPhase, phaseStep));
        }
        case Waveform::Triangle:
            return static_cast<float>(4.0 * std::abs(std::fmod(phase + 0.75, 1.0) - 0.5) - 1.0);
        case Waveform::Saw: {
            const double shifted = std::fmod(phase + 0.5, 1.0);
            return static_cast<float>(2.0 * shifted - 1.0 - PolyBlep(shifted, phaseStep));
        }
    }
    return 0.0f;
}

}  // namespace engine
