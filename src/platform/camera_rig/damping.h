// Helpers for moving a camera smoothly.
#pragma once

#include <cmath>

namespace torvane {

// The share of a gap to close in `seconds`, such that a hundredth of it is left after `dampingSeconds`.
inline float DampedShare(float dampingSeconds, float seconds) {
    return dampingSeconds <= 0 ? 1 : 1 - std::pow(0.01f, seconds / dampingSeconds);
}

// The short way from one angle to another, in degrees.
inline float AngleBetween(float from, float to) {
    return std::remainder(to - from, 360.0f);
}

}  // namespace torvane
