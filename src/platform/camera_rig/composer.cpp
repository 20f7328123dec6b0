/*
 * Smooths the target's velocity, then closes part of the gap between the aim and the point the
 * target should reach after `lookaheadTime`. Without a last target, the aim jumps to the target
 * and velocity restarts at 0.
 */
#include "platform/camera_rig/composer.h"

#include "platform/camera_rig/damping.h"

namespace torvane {

Vec3 Composer::Aim(Vec3 targetPosition, float seconds) {
    if (!lastTarget) {
        aim = targetPosition;
        velocity = Vec3(0);
    } else if (seconds > 0) {
        velocity = Lerp(velocity, (targetPosition - *lastTarget) / seconds, DampedShare(lookaheadSmoothing, seconds));
        const float sideways = DampedShare(horizontalDamping, seconds);
        aim += (targetPosition + velocity * lookaheadTime - aim) *
               Vec3(sideways, DampedShare(verticalDamping, seconds), sideways);
    }
    lastTarget = targetPosition;
    return aim + offset;
}

}  // namespace torvane
