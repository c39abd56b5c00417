#pragma once

#include <optional>
#include <string_view>

namespace engine {

// The MIDI number of a note written as a name ("C5", "F#4", "Bb3", "c-1"; A4 = 69, C4 = 60) or as a
// MIDI number ("72"). Empty when the text is neither or the note lies outside MIDI's 0..127.
std::optional<int> ParseMidiNote(std::string_view text);

// Equal temperament tuned to A4 = 440 Hz. Fractional numbers give the pitches between the keys.
double MidiNoteFrequency(double midiNote);

}  // namespace engine
