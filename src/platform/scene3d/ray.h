// A half line through the world, for finding what lies under a finger.
#pragma once

#include <optional>

#include "platform/scene3d/mesh.h"

namespace torvane {

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};

    Vec3 At(float distance) const { return origin + direction * distance; }
    // Where it meets a plane; level ground by default.
    std::optional<Vec3> HitPlane(Vec3 pointOnPlane = Vec3(0), Vec3 normal = Vec3(0, 1, 0)) const;
    // How many times `direction` it takes to enter the box; 0 from inside.
    std::optional<float> HitBox(const Bounds& box) const;
};

}  // namespace torvane
