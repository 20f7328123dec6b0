// Decides from where a VirtualCamera looks at its target: from an angle around it, measured from straight behind, and
// from high enough to see over whatever stands in between. Part of the camera.
#pragma once

#include <optional>
#include <span>

#include "platform/scene3d/mesh.h"

namespace torvane {

class OrbitalTransposer {
public:
    // How Steer reads its input: as a share of `maxSpeed` degrees a second, or as that many times `maxSpeed` degrees.
    enum class SpeedMode { MaxSpeed, InputValueGain };

    // Degrees, from 0 up to 360.
    float Angle() const { return angle; }
    void SetAngle(float degrees);
    void Steer(float input, float seconds);

    // The camera's Euler angles for this frame.
    Vec3 Place(Vec3 subject, Vec3 targetForward, float distance, float gameSeconds, float realSeconds);
    void Reset() { heading.reset(); }

    SpeedMode speedMode = SpeedMode::MaxSpeed;
    float maxSpeed = 300;
    bool recenterToTargetHeading = false;
    float restingPitch = 30;
    // Must outlive the camera.
    std::span<const Bounds> obstacles;

private:
    float PitchToSee(Vec3 point, float yaw, float distance, float clearance) const;

    float angle = 0;
    std::optional<float> heading;
    float pitch = 0;
};

}  // namespace torvane
