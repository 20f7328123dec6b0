// What a clip is made from: instruments, and tracks of notes that they play. The recipes in assets/sounds are read
// into these records once, by the Mixer, which owns them.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/json/json.h"

namespace torvane {

// One sine wave of an instrument's tone, written as [ratio, gain, decay].
struct Overtone {
    float ratio = 1;  // to the note's frequency
    float gain = 1;
    float decay = 0;  // seconds in which it falls to 1/e; 0 holds it
};

// Times are seconds, pitch changes semitones.
struct Instrument {
    std::vector<Overtone> overtones;
    float noise = 0;      // gain of a band of noise around the note's frequency
    float resonance = 1;  // how narrow that band is
    float attack = 0.003f;
    float decay = 0;          // as for an overtone, but of the whole sound
    float release = 0.02f;    // the fade after the note's end
    float scoop = 0;          // the note starts this far off its pitch...
    float scoopTime = 0.03f;  // ...and settles on it this fast
    float sweep = 0;          // the pitch moves this far over the note's length
    float vibrato = 0;
    float vibratoRate = 5;

    JSON_FIELDS(overtones, noise, resonance, attack, decay, release, scoop, scoopTime, sweep, vibrato, vibratoRate)
    void Validate(const JsonArchive& json) const;
};

void MapJson(JsonArchive& json, Overtone& overtone);

struct Note {
    std::string instrument;
    float start = 0;
    float length = 0;
    float frequency = 440;
    float gain = 1;
};

struct SoundRecipe {
    std::string name;
    float seconds = 0;
    float peak = 0.6f;      // the loudest sample, as a share of full scale
    bool seamless = false;  // what rings past the end is heard at the start, so that the clip loops without a click
    float echo = 0;         // gain of the first reflection
    float echoDelay = 0.09f;
    std::vector<Note> notes;

    void Fields(JsonArchive& json);
};

struct SoundLibrary {
    std::map<std::string, Instrument, std::less<>> instruments;
    std::map<std::string, SoundRecipe, std::less<>> recipes;
};

// Throws an error that names the file and the entry when something is wrong.
SoundLibrary LoadSoundLibrary();

}  // namespace torvane
