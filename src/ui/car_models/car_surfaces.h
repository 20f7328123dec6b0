// The finishes that all cars share.
#pragma once

#include "ui/car_models/shape.h"

namespace torvane::finish {

// White leaves the paint slot's colour as it is. The next two darken whatever paint the car has:
// 0xCF / 0xFF keeps about 81% of its red and green.
constexpr Surface kPaint{Color::Hex(0xFFFFFF), kPaintSlot};
constexpr Surface kShadedPaint{Color::Hex(0xCFCFD6), kPaintSlot};
constexpr Surface kSeam{Color::Hex(0x8A8A96), kPaintSlot};
constexpr Surface kHeadLamp{Color::Hex(0xF7EFCB), kFrontLightsSlot};
constexpr Surface kTailLamp{Color::Hex(0xD81F30), kRearLightsSlot};
// Without a slot these fall to kFixedSlot, so a change of the car's paint leaves them alone.
constexpr Surface kIndicator{Color::Hex(0xFFA726)};
constexpr Surface kGlass{Color::Hex(0x31527D)};
constexpr Surface kGlint{Color::Hex(0x6490C0)};
constexpr Surface kPlastic{Color::Hex(0x363D4E)};
constexpr Surface kLiner{Color::Hex(0x4A5163)};
constexpr Surface kShadow{Color::Hex(0x171B27)};
constexpr Surface kTyre{Color::Hex(0x262A36)};
constexpr Surface kTyreWall{Color::Hex(0x323745)};
constexpr Surface kWhite{Color::Hex(0xF6F7FA)};
constexpr Surface kTimber{Color::Hex(0xD9A562)};
constexpr Surface kDarkTimber{Color::Hex(0x8E5630)};

}  // namespace torvane::finish
