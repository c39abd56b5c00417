#pragma once

namespace engine {

enum class Waveform { Sine, Square, Triangle, Saw };

// One sample of a wave in [-1, 1] at `phase` (cycles, 0..1) for an oscillator that advances `phaseStep`
// cycles per sample (frequency / sample rate). Square and saw are band-limited around their jumps
// (polyBLEP), which keeps high notes from sounding harsh.
float WaveSample(Waveform waveform, double phase, double phaseStep);

}  // namespace engine
