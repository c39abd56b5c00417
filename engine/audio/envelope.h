#pragma once

#include <vector>

namespace engine {

// The loudness shape of a generated sound, in seconds: a linear fade in over `attack`, a linear fade out
// over the last `release`, and between them an exponential fall of `decay` per second (0 holds the level;
// 3 to 8 turns a held tone into a pluck or a bell). Fades that do not fit the sound are shortened in
// proportion; negative values count as 0.
struct Envelope {
    double attack = 0.005;
    double release = 0.02;
    double decay = 0;
};

// Multiplies `samples` (at `sampleRate` per second) by the envelope's gain.
void ApplyEnvelope(std::vector<float>& samples, const Envelope& envelope, int sampleRate);

}  // namespace engine
