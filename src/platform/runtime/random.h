// A seedable generator whose state can be saved and restored. The game's own is Rng(); purely visual or sound
// effects keep a private one, so that drawing never changes how a run goes.
#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace torvane {

class Random {
public:
    using State = std::uint64_t;

    explicit Random(std::uint64_t seed = 0) : state(seed) {}

    void Seed(std::uint64_t seed) { state = seed; }
    State Save() const { return state; }
    void Restore(State saved) { state = saved; }

    // Uniform in [0, 1].
    float Value();
    // Uniform, both ends included.
    float Range(float min, float max);
    // Uniform, the upper end excluded; `min` when the range is empty.
    int Range(int min, int max);
    // Normally distributed, drawn again until it lies within [min, max].
    float Normal(float mean, float deviation, float min, float max);

    // One element of a list that is not empty.
    template <class List>
    auto& Pick(List& list) {
        return list[Range(0, static_cast<int>(std::size(list)))];
    }
    template <class List>
    void Shuffle(List& list) {
        for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) std::swap(list[i], list[Range(0, i + 1)]);
    }

private:
    std::uint64_t Next();

    State state;
};

// The running game's generator.
Random& Rng();

}  // namespace torvane
