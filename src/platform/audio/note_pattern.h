// The notation of a recipe's tracks. Words are separated by spaces and each lasts one step:
//   C4, F#3, Bb5   a note          C4+E4+G4   a chord        A2*0.5   at half the volume
//   -              hold the last   .          a rest         |        a bar line, which takes no time
#pragma once

#include <string_view>
#include <vector>

#include "platform/audio/sound_recipe.h"

namespace torvane {

struct NotePattern {
    std::vector<Note> notes;  // without an instrument
    float seconds = 0;
};

// Throws a std::runtime_error that quotes the first word it cannot read.
NotePattern ParseNotePattern(std::string_view text, float stepSeconds);

}  // namespace torvane
