// One way of looking at the world, which a CameraBrain gives to the real camera while it is the one activated last.
// Its node stands on the point looked at and is turned the way the camera looks. Starts inactive; its parent owns it.
#pragma once

#include <optional>

#include "platform/camera_rig/composer.h"
#include "platform/camera_rig/orbital_transposer.h"
#include "platform/scene3d/node3d.h"

namespace torvane {

class CameraBrain;

// A view described by what it frames, so that a blend between a far and a near one keeps its subject in the picture.
struct CameraShot {
    Vec3 subject{0};
    float pitch = 0;
    float yaw = 0;
    float halfHeight = 5;  // of the picture at the subject, in metres
    float fieldOfView = 40;
    Vec2 lensShift{0};
};

class VirtualCamera : public Node3D {
public:
    struct Lens {
        float fieldOfView = 40;
        float orthographicSize = 5;
        Vec2 shift{0};  // as Camera::lensShift
    };

    explicit VirtualCamera(CameraBrain& brain, Vec3 subject = Vec3(0), Vec3 eulerDegrees = Vec3(0));

    // Moves after the target, if there is one; Snap does so without any damping.
    void Track(float gameSeconds, float realSeconds);
    void Snap();
    CameraShot Shot() const;

    Lens lens;
    // From the subject. Without one the camera stands wherever the field of view frames the orthographic size.
    std::optional<float> distance;

    Handle<Node3D> target;
    Composer composer;
    OrbitalTransposer orbit;

private:
    void OnEnable() override;

    Handle<CameraBrain> brain;
};

}  // namespace torvane
