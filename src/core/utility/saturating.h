// Whole-number arithmetic that stops at a type's limits, so that a fortune never wraps around into a debt.
#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <limits>

namespace torvane {

constexpr int SaturateToInt(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

// Drops the fraction. Unlike a cast it is defined for every value; NaN gives 0.
constexpr int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    return value == value ? static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max())) : 0;
}

template <std::signed_integral Total>
constexpr void AddSaturating(Total& total, std::int64_t amount) {
    using Limits = std::numeric_limits<Total>;
    if (__builtin_add_overflow(total, amount, &total)) total = amount > 0 ? Limits::max() : Limits::min();
}

template <std::signed_integral Total>
constexpr void SubtractSaturating(Total& total, std::int64_t amount) {
    using Limits = std::numeric_limits<Total>;
    if (__builtin_sub_overflow(total, amount, &total)) total = amount > 0 ? Limits::min() : Limits::max();
}

}  // namespace torvane
