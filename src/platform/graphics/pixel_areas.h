// Rectangles of whole pixels, as the parts of a picture that changed and must be drawn again.
#pragma once

#include <span>
#include <vector>

#include "platform/runtime/math.h"

namespace torvane {

// x, y, width and height.
using PixelArea = glm::ivec4;

// The areas grown by `reach` on every side and cut to the `used` part, from 0, 0 to it, as rectangles that do not
// overlap, so that no pixel of them is worked on twice.
std::vector<PixelArea> Grown(std::span<const PixelArea> areas, int reach, glm::ivec2 used);

}  // namespace torvane
