// Decides the point that a VirtualCamera looks at: a little ahead of a moving target, and smoothed. Part of the camera.
#pragma once

#include <optional>

#include "platform/runtime/math.h"

namespace torvane {

class Composer {
public:
    Vec3 Aim(Vec3 targetPosition, float seconds);
    void Reset() { lastTarget.reset(); }

    Vec3 offset{0};
    // All in seconds.
    float horizontalDamping = 0.1f;
    float verticalDamping = 0.1f;
    float lookaheadTime = 0.1f;
    float lookaheadSmoothing = 0.1f;

private:
    std::optional<Vec3> lastTarget;
    Vec3 velocity{0};
    Vec3 aim{0};
};

}  // namespace torvane
