// The material slots of the generated models. A vertex colour multiplies its slot's material, so the
// paint slot takes the car's paint and the other slots stay white.
#pragma once

namespace torvane {

constexpr int kFixedSlot = 0;
constexpr int kPaintSlot = 1;
constexpr int kFrontLightsSlot = 2;
constexpr int kRearLightsSlot = 3;
constexpr int kCarSlotCount = 4;

// Showroom is for pictures and close-ups; Town is for cars seen by the dozen from above.
enum class CarDetail { Showroom, Town };

}  // namespace torvane
