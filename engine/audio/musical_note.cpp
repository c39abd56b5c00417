/*
 * Reads notes from text and turns note numbers into frequencies. Text is tried as a whole number
 * first and as letter, accidental and octave only if that fails; both routes end in the same range
 * check.
 */
#include "engine/audio/musical_note.h"

#include <charconv>
#include <cmath>

namespace engine {

namespace {

constexpr int kMaxMidiNote = 127;

std::optional<int> ParseInteger(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The number must fill the whole text, so "72x" is refused.
    if (error != std::errc() || stop != end || text.empty()) {
        return std::nullopt;
    }
    return value;
}

// Semitones above C of a note letter, either case.
std::optional<int> LetterSemitone(char letter) {
    switch (letter) {
        case 'C':
        case 'c':
            return 0;
        case 'D':
        case 'd':
            return 2;
        case 'E':
        case 'e':
            return 4;
        case 'F':
        case 'f':
            return 5;
        case 'G':
        case 'g':
            return 7;
        case 'A':
        case 'a':
            return 9;
        case 'B':
        case 'b':
            return 11;
        default:
            return std::nullopt;
    }
}

std::optional<int> ParseNoteName(std::string_view text) {
    const std::optional<int> semitone = text.empty() ? std::nullopt : LetterSemitone(text.front());
    if (!semitone) {
        return std::nullopt;
    }
    text.remove_prefix(1);
    int accidental = 0;
    // The letter is already gone, so a 'b' here can only mean flat: "bb3" is B flat, 58.
    if (!text.empty() && (text.front() == '#' || text.front() == 'b')) {
        accidental = text.front() == '#' ? 1 : -1;
        text.remove_prefix(1);
    }
    const std::optional<int> octave = ParseInteger(text);
    // MIDI spans the octaves -1 to 9; checking first also keeps the arithmetic below from overflowing.
    if (!octave || *octave < -1 || *octave > 9) {
        return std::nullopt;
    }
    // "F#4" gives 5 * 12 + 5 + 1 = 66. An accidental can still leave the MIDI range, as "Cb-1"
    // does with -1; ParseMidiNote rejects that.
    return (*octave + 1) * 12 + *semitone + accidental;
}

}  // namespace

std::optional<int> ParseMidiNote(std::string_view text) {
    std::optional<int> note = ParseInteger(text);
    if (!note) {
        note = ParseNoteName(text);
    }
    if (!note || *note < 0 || *note > kMaxMidiNote) {
        return std::nullopt;
    }
    return note;
}

double MidiNoteFrequency(double midiNote) {
    // Twelve notes double the frequency: 81 gives 880 Hz.
    return 440.0 * std::pow(2.0, (midiNote - 69.0) / 12.0);
}

}  // namespace engine
