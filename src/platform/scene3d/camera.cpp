/*
 * Turns a camera's lens settings and its place in the world into a matrix, and goes between canvas
 * points and world space in both directions. The matrix and the ray each apply the height scale
 * and the lens shift, so a change to one has to be made in the other too, or taps miss what the
 * picture shows. Picking casts that ray at the boxes of the colliders in the world above the
 * camera.
 */
#include "platform/scene3d/camera.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/scene3d/collider.h"
#include "platform/scene3d/world3d.h"

namespace torvane {

// With `narrowestAspect` 0.75 and a viewport of 1080 by 1920, the aspect is 0.5625 and the scale
// 1.33, which brings the half width to 0.75 of the unscaled half height.
float Camera::HeightScale() const {
    const float aspect = viewport.IsEmpty() ? 1 : viewport.w / viewport.h;
    return aspect < narrowestAspect ? narrowestAspect / aspect : 1;
}

Mat4 Camera::ViewProjection() const {
    const float aspect = viewport.IsEmpty() ? 1 : viewport.w / viewport.h;
    const float scale = HeightScale();
    const Vec2 half = Vec2(aspect, 1) * orthographicSize * scale;
    const float verticalView = 2 * std::atan(std::tan(glm::radians(fieldOfView) / 2) * scale);
    const Mat4 projection = orthographic ? glm::ortho(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                                         : glm::perspective(verticalView, aspect, nearClip, farClip);
    // Applied after the projection, in clip space, where the picture is 2 wide and 2 high at every
    // depth once divided by w.
    const Mat4 shift = glm::translate(Mat4(1), Vec3(2 * lensShift.x, -2 * lensShift.y, 0));
    const Vec3 eye = WorldPosition();
    const Quat heading = WorldRotation();
    return shift * projection * glm::translate(glm::lookAt(Vec3(0), heading * Vec3(0, 0, 1), heading * kUp), -eye);
}

std::optional<Vec2> Camera::WorldToScreen(Vec3 worldPoint) const {
    const Vec4 clip = ViewProjection() * Vec4(worldPoint, 1);
    // With a perspective camera this also drops points nearer than `nearClip`, and it keeps w
    // above zero for the division.
    if (clip.z < -clip.w) return std::nullopt;
    return viewport.Center() + Vec2(clip.x, -clip.y) / clip.w * viewport.Size() / 2.0f;
}

Ray Camera::ScreenToRay(Vec2 screenPoint) const {
    // Measured in half heights from where the camera looks; the camera's own +x is the picture's left.
    const Vec2 offset = (viewport.Center() + lensShift * viewport.Size() - screenPoint) /
                        std::max(viewport.h / 2, 1.0f) * HeightScale();
    const Quat heading = WorldRotation();
    if (orthographic) return {WorldPosition() + heading * Vec3(offset * orthographicSize, 0), Forward()};
    return {WorldPosition(), heading * glm::normalize(Vec3(offset * std::tan(glm::radians(fieldOfView) / 2), 1))};
}

std::vector<Collider*> Camera::Pick(Vec2 screenPoint) {
    World3D* world = FindAbove<World3D>();
    if (!world) return {};

    const Ray ray = ScreenToRay(screenPoint);
    std::vector<std::pair<float, Collider*>> hits;
    world->VisitActive([&](Node3D& node, const Mat4& worldMatrix) {
        auto* collider = dynamic_cast<Collider*>(&node);
        if (!collider || !(cullingMask & MaskOf(node.layer))) return;
        const Mat4 toLocal = glm::inverse(worldMatrix);
        // The direction is not normalized again: the same multiple of it then reaches the same
        // point on both rays, so hits in boxes of different scales can be compared.
        const Ray local{toLocal * Vec4(ray.origin, 1), toLocal * Vec4(ray.direction, 0)};
        if (const auto distance = local.HitBox(collider->box)) hits.emplace_back(*distance, collider);
    });
    std::ranges::stable_sort(hits, {}, &std::pair<float, Collider*>::first);

    std::vector<Collider*> colliders;
    colliders.reserve(hits.size());
    for (const auto& hit : hits) colliders.push_back(hit.second);
    return colliders;
}

Tween Camera::TweenFieldOfView(float degrees, float seconds) {
    const auto get = [this] { return fieldOfView; };
    const auto set = [this](float value) { fieldOfView = value; };
    return TweenTo(*this, get, set, degrees, seconds);
}

}  // namespace torvane
