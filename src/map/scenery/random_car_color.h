// The paint of a parked car, drawn anew each time the town is built.
#pragma once

#include <array>
#include <cstdint>

#include "platform/runtime/random.h"

namespace torvane {

inline std::uint32_t RandomCarColor() {
    constexpr std::array<std::uint32_t, 8> kColors{0xEF5350, 0x4C7FE8, 0xFFC53D, 0xF3F6FB,
                                                   0x32A8B9, 0xFF8A3D, 0x3DB54A, 0x9AA5BA};
    return Rng().Pick(kColors);
}

}  // namespace torvane
