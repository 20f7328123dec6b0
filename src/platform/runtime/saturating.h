// Whole-number arithmetic that stops at a type's limits, so that a fortune never wraps around into a debt, a counter
// read from an edited save never turns negative, and a calendar set to any date never runs backwards.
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

template <std::signed_integral Number>
constexpr Number SaturatingSum(Number first, Number second) {
    using Limits = std::numeric_limits<Number>;
    Number sum = 0;
    if (__builtin_add_overflow(first, second, &sum)) return second > 0 ? Limits::max() : Limits::min();
    return sum;
}

template <std::signed_integral Number>
constexpr Number SaturatingProduct(Number first, Number second) {
    using Limits = std::numeric_limits<Number>;
    Number product = 0;
    if (__builtin_mul_overflow(first, second, &product))
        return (first < 0) == (second < 0) ? Limits::max() : Limits::min();
    return product;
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
