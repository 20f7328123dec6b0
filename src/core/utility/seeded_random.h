// Seeds the game's generator for the length of a scope, for choices that must always come out the same, and then puts
// it back as it was.
#pragma once

#include "platform/runtime/random.h"

namespace torvane {

class SeededRandom {
public:
    explicit SeededRandom(int seed) { Rng().Seed(static_cast<std::uint32_t>(seed)); }
    SeededRandom(const SeededRandom&) = delete;
    SeededRandom& operator=(const SeededRandom&) = delete;
    ~SeededRandom() { Rng().Restore(saved); }

private:
    Random::State saved = Rng().Save();
};

}  // namespace torvane
