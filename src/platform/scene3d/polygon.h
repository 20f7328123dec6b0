// Plane geometry for the mesh builder.
#pragma once

#include <array>
#include <vector>

#include "platform/runtime/math.h"

namespace torvane {

// Points to the side from which the corners run counter-clockwise; its length is the polygon's area.
Vec3 AreaVector(const std::vector<Vec3>& corners);

// Cuts a simple, roughly flat polygon into triangles that keep its winding, given as indices into `corners`.
std::vector<std::array<int, 3>> Triangulate(const std::vector<Vec3>& corners);

}  // namespace torvane
