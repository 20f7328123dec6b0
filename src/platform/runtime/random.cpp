#include "platform/runtime/random.h"

#include <cmath>

#include "platform/runtime/math.h"

namespace torvane {

// SplitMix64. The standard distributions differ between libraries, and a car's seed must mean the same everywhere.
std::uint64_t Random::Next() {
    std::uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

float Random::Value() {
    return static_cast<float>(Next() >> 40) / static_cast<float>(0xFFFFFF);
}

float Random::Range(float min, float max) {
    return std::clamp(Lerp(min, max, Value()), std::min(min, max), std::max(min, max));
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float Random::Normal(float mean, float deviation, float min, float max) {
    // A range far out in a tail would otherwise never be hit.
    constexpr int kMostDraws = 1000;
    for (int draw = 0; draw < kMostDraws; ++draw) {
        const float radius = std::sqrt(-2 * std::log(std::max(Value(), 1e-9f)));
        const float value = mean + deviation * radius * std::cos(2 * kPi * Value());
        if (value >= min && value <= max) return value;
    }
    return std::max(min, std::min(mean, max));
}

}  // namespace torvane
