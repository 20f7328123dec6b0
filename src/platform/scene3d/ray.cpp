/*
 * Finds hits as multiples of `direction`, which need not have unit length.
 */
#include "platform/scene3d/ray.h"

#include <cmath>

namespace torvane {

std::optional<Vec3> Ray::HitPlane(Vec3 pointOnPlane, Vec3 normal) const {
    const float approach = glm::dot(direction, normal);
    if (std::abs(approach) < 1e-6f) return std::nullopt;
    // From height 10 along (0, -2, 0), ground at 0 gives -10 / -2 = 5.
    const float distance = glm::dot(pointOnPlane - origin, normal) / approach;
    if (distance < 0) return std::nullopt;
    return At(distance);
}

std::optional<float> Ray::HitBox(const Bounds& box) const {
    // Starting at 0 also rejects a box behind the origin, whose `leave` is negative.
    float enter = 0;
    float leave = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        // Dividing would give 0 / 0 for an origin level with a face.
        if (direction[axis] == 0) {
            if (origin[axis] < box.min[axis] || origin[axis] > box.max[axis]) return std::nullopt;
            continue;
        }
        const float toMin = (box.min[axis] - origin[axis]) / direction[axis];
        const float toMax = (box.max[axis] - origin[axis]) / direction[axis];
        enter = std::max(enter, std::min(toMin, toMax));
        leave = std::min(leave, std::max(toMin, toMax));
    }
    if (enter > leave) return std::nullopt;
    return enter;
}

}  // namespace torvane
