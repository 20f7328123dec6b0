// Turns one recipe into mono samples, a small step at a time, so that the Mixer (its owner) can spread a long clip
// over many frames. The same recipe always gives the same samples.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "platform/audio/sound_recipe.h"

namespace torvane {

constexpr int kSampleRate = 32000;

class Synthesiser {
public:
    // Both must outlive the synthesiser.
    Synthesiser(const SoundLibrary& library, const SoundRecipe& recipe);

    // Does about a millisecond of work at most: one note, or one block of a pass over the whole clip.
    void Step();
    bool IsDone() const { return samples.size() == length; }
    const std::vector<int16_t>& Samples() const { return samples; }

private:
    void AddNote(const Note& note);
    void MixIn(const std::vector<float>& sound, float startSeconds, float gain);
    void MeasureBlock();
    void ConvertBlock();

    const SoundLibrary& library;
    const SoundRecipe& recipe;
    const size_t length;
    // Not the game's generator: whether there is a sound card must not change how a seeded game plays.
    std::minstd_rand noiseSource;
    std::vector<float> mix;
    std::vector<int16_t> samples;
    size_t notesAdded = 0;
    size_t measured = 0;
    float loudest = 1e-6f;
};

}  // namespace torvane
