#include "engine/audio/envelope.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

double NonNegative(double value) {
    return value > 0 ? value : 0;
}

}  // namespace

void ApplyEnvelope(std::vector<float>& samples, const Envelope& envelope, int sampleRate) {
    const double length = static_cast<double>(samples.size()) / sampleRate;
    double attack = NonNegative(envelope.attack);
    double release = NonNegative(envelope.release);
    if (attack + release > length && attack + release > 0) {
        const double fit = length / (attack + release);
        attack *= fit;
        release *= fit;
    }
    // exp(−decay × t), carried from sample to sample by one factor instead of an exp per sample.
    const double fallPerSample = std::exp(-NonNegative(envelope.decay) / sampleRate);
    double level = 1;
    for (std::size_t i = 0; i < samples.size(); ++i, level *= fallPerSample) {
        const double t = static_cast<double>(i) / sampleRate;
        double gain = level;
        if (t < attack) {
            gain *= t / attack;
        }
        // Measured to the end of the last sample, so the final sample is quiet but the fade never
        // reaches exactly 0 before the sound is over.
        const double untilEnd = length - t;
        if (untilEnd < release) {
            gain *= untilEnd / release;
        }
        samples[i] = static_cast<float>(samples[i] * std::clamp(gain, 0.0, 1.0));
    }
}

}  // namespace engine
