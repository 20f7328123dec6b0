/*
 * Follows a target by asking the composer for the point to look at and the orbit for the angles,
 * and keeps both in the node's own transform, from which Shot reads them back.
 */
#include "platform/camera_rig/virtual_camera.h"

#include <cmath>

#include "platform/camera_rig/camera_brain.h"

namespace torvane {

VirtualCamera::VirtualCamera(CameraBrain& brain, Vec3 subject, Vec3 eulerDegrees)
    : Node3D(subject, eulerDegrees), brain(brain) {
    SetActive(false);
}

void VirtualCamera::OnEnable() {
    if (brain) brain->Prefer(*this);
}

void VirtualCamera::Track(float gameSeconds, float realSeconds) {
    if (!target) return;
    const Vec3 subject = composer.Aim(target->WorldPosition(), gameSeconds);
    SetWorldPosition(subject);
    SetWorldRotation(
        FromEuler(orbit.Place(subject, target->Forward(), distance.value_or(0), gameSeconds, realSeconds)));
}

void VirtualCamera::Snap() {
    composer.Reset();
    orbit.Reset();
    // No time needs to pass, because both helpers take their goal outright after a reset.
    Track(0, 0);
}

CameraShot VirtualCamera::Shot() const {
    const Vec3 euler = ToEuler(WorldRotation());
    // The brain inverts this to place the camera, so the distance is kept.
    const float halfHeight =
        distance ? *distance * std::tan(glm::radians(lens.fieldOfView / 2)) : lens.orthographicSize;
    return {WorldPosition(), euler.x, euler.y, halfHeight, lens.fieldOfView, lens.shift};
}

}  // namespace torvane
