// The bounds within which the economy works. What the game reads from outside, remote replies and saves alike, is held
// to these, well around the values that we ship: no price or pack gives away the bank, nothing lasts for months, and
// no car's value runs to billions.
#pragma once

namespace torvane::economy_limits {

inline constexpr int kMostCash = 100'000'000;  // A price, a pack or a gift in cash.
inline constexpr int kMostGems = 100'000;      // The same in gems.
inline constexpr int kLongestSeconds = 7 * 24 * 60 * 60;
inline constexpr int kLongestMinutes = kLongestSeconds / 60;
// Beyond these a save has been edited: no player buys ten thousand slots or keeps a car for two centuries.
inline constexpr int kMostSlots = 10'000;
inline constexpr int kOldestCar = 200;
inline constexpr int kLongestMileage = 10'000'000;

}  // namespace torvane::economy_limits
