/*
 * Keeps a widget centred on a world point, or on a point in a node's own space, by projecting it
 * through the camera in a routine that waking starts and that repeats at the end of each frame.
 */
#include "platform/scene3d/world_anchor.h"

#include "platform/scene3d/camera.h"

namespace torvane {
namespace {

constexpr Vec2 kOutOfSight{-100000, -100000};

}  // namespace

WorldAnchor::WorldAnchor(Camera& camera, Vec3 worldPoint) : camera(&camera), point(worldPoint) {}

WorldAnchor::WorldAnchor(Camera& camera, Node3D& followed, Vec3 localPoint)
    : camera(&camera), followed(&followed), point(localPoint) {}

WorldAnchor::~WorldAnchor() = default;

void WorldAnchor::Awake() {
    Size(0, 0).Floating();
    StartRoutine(FollowForever());
}

Routine WorldAnchor::FollowForever() {
    while (true) {
        // Cameras move as late as LateUpdate; any earlier and the widget would trail the picture by a frame.
        co_await EndOfFrame();
        if (IsActiveInHierarchy()) Follow();
        co_await NextFrame();
    }
}

void WorldAnchor::Follow() {
    std::optional<Vec2> onCanvas;
    // A followed node that is gone still leaves `followed` set, so neither branch runs and the
    // widget goes out of sight, instead of `point` being read as a world position.
    if (camera && !followed) {
        onCanvas = camera->WorldToScreen(point);
    } else if (camera && *followed && (*followed)->IsActiveInHierarchy()) {
        onCanvas = camera->WorldToScreen((*followed)->ToWorld(point));
    }
    SetCanvasCenter(onCanvas.value_or(kOutOfSight));
}

}  // namespace torvane
