/*
 * Each LateUpdate finds the preferred virtual camera, lets it follow its target and writes its
 * shot to the real camera. When the preference changes, the shot last shown becomes the start of a
 * blend towards the new camera, whose shot is still read afresh every frame. Manual mode leaves
 * only the following to the caller; switches and blends still happen here.
 */
#include "platform/camera_rig/camera_brain.h"

#include <cmath>

#include "platform/camera_rig/damping.h"
#include "platform/scene3d/camera.h"

namespace torvane {
namespace {

constexpr float kDepthAroundSubject = 300;

CameraShot Blend(const CameraShot& from, const CameraShot& to, float turn, float t) {
    // Zooming by equal factors looks even. Moving in step with the picture's size keeps the nearer subject in view.
    const float halfHeight = from.halfHeight * std::pow(to.halfHeight / from.halfHeight, t);
    const float growth = to.halfHeight - from.halfHeight;
    // From 5 to 20, halfway in time gives a half height of 10, but only a third of the way
    // travelled. With nearly equal heights the division would be unstable, so time decides.
    const float travelled = std::abs(growth) > 0.01f ? (halfHeight - from.halfHeight) / growth : t;
    return {.subject = Lerp(from.subject, to.subject, travelled),
            .pitch = Lerp(from.pitch, to.pitch, t),
            .yaw = from.yaw + turn * t,
            .halfHeight = halfHeight,
            .fieldOfView = Lerp(from.fieldOfView, to.fieldOfView, t),
            .lensShift = Lerp(from.lensShift, to.lensShift, t)};
}

}  // namespace

void CameraBrain::Prefer(VirtualCamera& virtualCamera) {
    // A camera is listed once at most, so activating it again moves it to the end.
    std::erase_if(candidates, [&](const auto& other) { return !other || other == &virtualCamera; });
    candidates.emplace_back(virtualCamera);
}

VirtualCamera* CameraBrain::Preferred() const {
    for (auto it = candidates.rbegin(); it != candidates.rend(); ++it) {
        // Inactive cameras stay listed, so when the newest is switched off the one activated
        // before it takes over.
        if (*it && (*it)->IsActiveInHierarchy()) return it->Get();
    }
    return nullptr;
}

void CameraBrain::ManualUpdate() {
    if (live) live->Track(Time().GameDelta(), Time().RealDelta());
}

void CameraBrain::LateUpdate() {
    VirtualCamera* preferred = Preferred();
    if (preferred != live.Get()) {
        live = preferred;
        // `shown` may itself be a blended shot, so a switch in mid-blend goes on from there
        // without a jump.
        blendFrom = preferred ? shown : std::nullopt;
        blendElapsed = blendTurn = 0;
        if (preferred) preferred->Snap();
    } else if (updateMethod == UpdateMethod::Fixed) {
        ManualUpdate();
    }
    if (!preferred) return;

    CameraShot shot = preferred->Shot();
    blendElapsed += Time().RealDelta();
    // Ending the blend first also covers a duration of 0, for which smoothstep would divide by
    // zero.
    if (blendElapsed >= blendSeconds) blendFrom.reset();
    if (blendFrom) {
        // Carried from frame to frame, so that the blend keeps its way round when the target turns past the opposite.
        blendTurn += AngleBetween(blendFrom->yaw + blendTurn, shot.yaw);
        shot = Blend(*blendFrom, shot, blendTurn, glm::smoothstep(0.0f, blendSeconds, blendElapsed));
    }
    Apply(shot);
}

void CameraBrain::Apply(const CameraShot& shot) {
    shown = shot;
    const float distance = shot.halfHeight / std::tan(glm::radians(shot.fieldOfView / 2));
    camera.SetEuler({shot.pitch, shot.yaw, 0});
    camera.position = shot.subject - camera.rotation * Vec3(0, 0, distance);
    camera.orthographicSize = shot.halfHeight;
    camera.fieldOfView = shot.fieldOfView;
    camera.lensShift = shot.lensShift;
    // At a distance of 100 the near plane is at 20, at 1000 it is at 700; it stays in front of the
    // camera either way.
    camera.nearClip = std::max(distance * 0.2f, distance - kDepthAroundSubject);
    camera.farClip = distance + kDepthAroundSubject;
}

}  // namespace torvane
