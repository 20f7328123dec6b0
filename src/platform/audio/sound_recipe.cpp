/*
 * Loads the instruments and the recipes of all clips, and checks them as they are read. Each
 * recipe's tracks are parsed and unrolled into one flat list of notes with absolute times, so
 * repeats and scatters no longer exist after loading. A mistake in an asset ends the loading with
 * an error that says what is wrong.
 */
#include "platform/audio/sound_recipe.h"

#include <cmath>
#include <random>

#include <fmt/format.h>

#include "platform/audio/note_pattern.h"
#include "platform/json/config.h"

namespace torvane {
namespace {

constexpr float kLongestClipSeconds = 180;

// Plays a track's pattern many times at chance moments and pitches, ever quieter: applause, crackling, coins.
struct Scatter {
    // With 0 the track is not scattered.
    int count = 0;
    float seconds = 0;
    float semitones = 0;

    JSON_FIELDS(count, seconds, semitones)
};

// One line of music for one instrument. A scatter wins over `at`, and `at` over `repeat`; the
// losing fields are ignored.
struct Track {
    std::string instrument;
    float gain = 1;
    float start = 0;
    float step = 0;
    std::string notes;               // see note_pattern.h
    std::vector<std::string> lines;  // the same, for a pattern too long for one line
    int repeat = 1;
    std::vector<float> at;  // in place of `repeat`: when each playing starts
    Scatter scatter;

    JSON_FIELDS(instrument, gain, start, step, notes, lines, repeat, at, scatter)
    void Validate(const JsonArchive& json) const {
        json.Require(step > 0, "step must be above 0");
        json.Require(start >= 0 && scatter.seconds >= 0 && std::ranges::all_of(at, [](float t) { return t >= 0; }),
                     "a time is negative");
    }
};

void AddTrack(const Track& track, std::vector<Note>& notes) {
    // The spaces put between the lines keep the last word of one from running into the first of
    // the next.
    const NotePattern pattern =
        ParseNotePattern(fmt::format("{} {}", track.notes, fmt::join(track.lines, " ")), track.step);
    const auto play = [&](float delay, float gain, float semitones) {
        for (const Note& note : pattern.notes) {
            // The three gains multiply, and 12 semitones double the frequency. The note keeps its
            // length whatever the shift in pitch.
            notes.push_back({track.instrument, track.start + delay + note.start, note.length,
                             note.frequency * std::exp2(semitones / 12), note.gain * track.gain * gain});
        }
    };
    if (track.scatter.count > 0) {
        // Seeded from the count alone, so a recipe yields the same notes at every load, and tracks
        // with equal counts draw the same numbers.
        std::minstd_rand source(static_cast<unsigned>(track.scatter.count) * 7919);
        const auto chance = [&] { return static_cast<float>(source()) * 0x1p-31f; };
        for (int i = 0; i < track.scatter.count; ++i) {
            // Each playing falls at a chance moment within its own equal share of the time. With a
            // count of 4 over 2 seconds, the third playing and a draw of 0.5 give a progress of
            // 0.625: a delay of 1.25 seconds and a gain of 0.4375.
            const float progress = (static_cast<float>(i) + chance()) / static_cast<float>(track.scatter.count);
            play(progress * track.scatter.seconds, 1 - 0.9f * progress, (2 * chance() - 1) * track.scatter.semitones);
        }
    } else if (!track.at.empty()) {
        for (const float delay : track.at) play(delay, 1, 0);
    } else {
        // Playings follow each other by the pattern's full length, so rests at its end are kept
        // between them.
        for (int i = 0; i < track.repeat; ++i) play(static_cast<float>(i) * pattern.seconds, 1, 0);
    }
}

}  // namespace

void MapJson(JsonArchive& json, Overtone& overtone) {
    // In the JSON an overtone is a bare list, read by position: ratio, gain, decay.
    std::array values{overtone.ratio, overtone.gain, overtone.decay};
    json.Map(values);
    overtone = {values[0], values[1], values[2]};
    json.Require(overtone.ratio > 0, "the ratio must be above 0");
}

void Instrument::Validate(const JsonArchive& json) const {
    json.Require(!overtones.empty() || noise > 0, "it has neither overtones nor noise");
    json.Require(attack > 0 && release > 0, "without an attack and a release it would click");
    json.Require(resonance > 0 && scoopTime > 0, "resonance and scoopTime must be above 0");
}

void SoundRecipe::Fields(JsonArchive& json) {
    // Needed only while reading; the recipe keeps just the notes made from them.
    std::vector<Track> tracks;
    JSON_EACH(json, seconds, peak, seamless, echo, echoDelay, tracks)
    json.Require(seconds > 0 && seconds <= kLongestClipSeconds, "seconds is out of range");
    json.Require(peak > 0 && peak < 1, "peak must lie between 0 and 1");
    json.Require(echoDelay > 0, "echoDelay must be above 0");
    try {
        for (const Track& track : tracks) AddTrack(track, notes);
    } catch (const std::runtime_error& error) {
        // Passes a word that cannot be read on as a JSON error, like the other checks here.
        json.Require(false, error.what());
    }
    json.Require(!notes.empty(), "it has no notes");
    // Only the start is checked, so a note may last beyond the clip's end.
    json.Require(std::ranges::all_of(notes, [&](const Note& note) { return note.start < seconds; }),
                 "a note starts after the clip's end");
}

SoundLibrary LoadSoundLibrary() {
    SoundLibrary library;
    // Loaded first, because every note of the recipes is checked against them.
    library.instruments = LoadAsset<decltype(library.instruments)>("sounds/instruments.json");
    for (const char* file : {"sounds/effects.json", "sounds/engines.json", "sounds/music.json"}) {
        for (auto& [name, recipe] : LoadAsset<decltype(library.recipes)>(file)) {
            for (const Note& note : recipe.notes) {
                if (library.instruments.contains(note.instrument)) continue;
                throw JsonError(fmt::format("{}: {}: there is no instrument \"{}\"", file, name, note.instrument));
            }
            recipe.name = name;
            // The three files share one set of names, and emplace reports a name already taken.
            // The message uses only `name`, as the recipe may have been moved from.
            if (!library.recipes.emplace(name, std::move(recipe)).second) {
                throw JsonError(fmt::format("{}: {}: another clip has this name", file, name));
            }
        }
    }
    return library;
}

}  // namespace torvane
