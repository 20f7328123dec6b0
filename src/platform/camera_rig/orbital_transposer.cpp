/*
 * Place turns the target's heading and the orbit angle into a yaw, then finds a pitch that clears
 * the obstacles in that direction. Heading and pitch are kept between frames for damping; an empty
 * heading, as after Reset, makes both take their goal at once.
 */
#include "platform/camera_rig/orbital_transposer.h"

#include <cmath>

#include "platform/camera_rig/damping.h"
#include "platform/scene3d/ray.h"

namespace torvane {
namespace {

constexpr float kHeadingDamping = 2.5f;
constexpr float kRecenterDamping = 1;
constexpr float kRiseDamping = 0.9f;
constexpr float kSinkDamping = 5;
constexpr float kSteepest = 78;
constexpr float kLookAhead = 4;  // metres

}  // namespace

void OrbitalTransposer::SetAngle(float degrees) {
    // Floor rather than truncation brings negative angles into range too: -30 becomes 330.
    angle = degrees - 360 * std::floor(degrees / 360);
}

void OrbitalTransposer::Steer(float input, float seconds) {
    // With a speed of 300, an input of 0.5 over 0.1 seconds turns 15 degrees as a share, but 150
    // degrees as a gain, whatever the time.
    SetAngle(angle + maxSpeed * (speedMode == SpeedMode::MaxSpeed ? std::clamp(input, -1.0f, 1.0f) * seconds : input));
}

Vec3 OrbitalTransposer::Place(Vec3 subject, Vec3 targetForward, float distance, float gameSeconds, float realSeconds) {
    const float targetHeading = glm::degrees(std::atan2(targetForward.x, targetForward.z));
    const bool snap = !heading;
    heading = snap ? targetHeading
                   : *heading + AngleBetween(*heading, targetHeading) * DampedShare(kHeadingDamping, gameSeconds);
    if (recenterToTargetHeading) SetAngle(angle + AngleBetween(angle, 0) * DampedShare(kRecenterDamping, realSeconds));
    const float yaw = *heading - angle;

    // The camera starts to climb before it has to, by looking ahead and giving obstacles a wide berth. Should that be
    // too slow, it jumps to the least pitch that shows the subject.
    const float wanted = std::max({restingPitch, PitchToSee(subject, yaw, distance, 1.8f),
                                   PitchToSee(subject + targetForward * kLookAhead, yaw, distance, 1.2f)});
    // Climbing closes its gap over five times as fast as sinking.
    pitch = snap ? wanted : Lerp(pitch, wanted, DampedShare(wanted > pitch ? kRiseDamping : kSinkDamping, realSeconds));
    pitch = std::max(pitch, PitchToSee(subject, yaw, distance, 0));
    return {pitch, yaw, 0};
}

float OrbitalTransposer::PitchToSee(Vec3 point, float yaw, float distance, float clearance) const {
    // The ray runs level from the point, against the direction of view.
    const Ray towardsCamera{point, {-std::sin(glm::radians(yaw)), 0, -std::cos(glm::radians(yaw))}};
    float steepest = 0;
    for (const Bounds& box : obstacles) {
        if (box.min.x > point.x + distance || box.max.x < point.x - distance || box.min.z > point.z + distance ||
            box.max.z < point.z - distance) {
            continue;
        }
        // The box is flattened to the ray's own height, so the ray meets it however high or low it
        // is. Its real top counts only in the angle: 6 metres above the point and 6 away needs 45
        // degrees, and a clearance of 1.8 raises that to about 55.
        const Bounds footprint{{box.min.x - clearance, point.y - 1, box.min.z - clearance},
                               {box.max.x + clearance, point.y + 1, box.max.z + clearance}};
        const std::optional<float> reach = towardsCamera.HitBox(footprint);
        if (reach && *reach > 0) steepest = std::max(steepest, std::atan2(box.max.y - point.y, *reach));
    }
    return std::min(glm::degrees(steepest), kSteepest);
}

}  // namespace torvane
