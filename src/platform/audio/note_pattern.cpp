/*
 * Reads the words of a pattern from left to right, turning names into frequencies and the count of
 * steps into start times. With steps of 0.5 seconds, "C4 - . E4" gives C4 from 0 for 1 second, E4
 * from 1.5 for 0.5, and a pattern of 2 seconds.
 */
#include "platform/audio/note_pattern.h"

#include <charconv>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace torvane {
namespace {

[[noreturn]] void Reject(std::string_view word) {
    throw std::runtime_error("\"" + std::string(word) + "\" is not a note");
}

float FrequencyOf(std::string_view name) {
    // A letter's position is its semitones above C, with spaces for the notes between: E is 4, F
    // is 5, A is 9.
    constexpr std::string_view kScale = "C D EF G A B";
    if (name.size() < 2 || name.size() > 3) Reject(name);
    const size_t degree = kScale.find(name.front());
    const int octave = name.back() - '0';
    if (degree == std::string_view::npos || octave < 0 || octave > 8) Reject(name);

    // C4 gives 0 - 9 + 0 = -9, about 261.6 Hz; F3 gives -16, and its sharp -15.
    int semitonesFromA4 = static_cast<int>(degree) - 9 + (octave - 4) * 12;
    if (name.size() == 3) {
        if (name[1] != '#' && name[1] != 'b') Reject(name);
        semitonesFromA4 += name[1] == '#' ? 1 : -1;
    }
    return 440 * std::exp2(static_cast<float>(semitonesFromA4) / 12);
}

void AddChord(const std::string& word, float start, float length, std::vector<Note>& notes) {
    const size_t star = word.find('*');
    float gain = 1;
    if (star != std::string::npos) {
        const char* end = word.data() + word.size();
        const auto result = std::from_chars(word.data() + star + 1, end, gain);
        // The number must reach the end of the word, so "A2*0.5x" is rejected.
        if (result.ec != std::errc() || result.ptr != end) Reject(word);
    }
    std::istringstream names(word.substr(0, star));
    for (std::string name; std::getline(names, name, '+');) {
        notes.push_back({.start = start, .length = length, .frequency = FrequencyOf(name), .gain = gain});
    }
}

}  // namespace

NotePattern ParseNotePattern(std::string_view text, float stepSeconds) {
    NotePattern pattern;
    size_t firstSounding = 0;
    int steps = 0;
    std::istringstream words{std::string(text)};
    for (std::string word; words >> word;) {
        if (word == "|") continue;
        if (word == "-") {
            for (size_t i = firstSounding; i < pattern.notes.size(); ++i) pattern.notes[i].length += stepSeconds;
        } else {
            // A rest adds no notes, so this then points past the end and a "-" after it lengthens
            // nothing.
            firstSounding = pattern.notes.size();
            if (word != ".") AddChord(word, static_cast<float>(steps) * stepSeconds, stepSeconds, pattern.notes);
        }
        ++steps;
    }
    pattern.seconds = static_cast<float>(steps) * stepSeconds;
    return pattern;
}

}  // namespace torvane
