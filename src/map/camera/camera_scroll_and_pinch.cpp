/*
 * Turns fingers and scripted flights into a pan position and a zoom for the virtual camera.
 * Outside a flight, Update first follows the touches and then pulls the position back into the pan
 * window. FocusCamera tweens the same position through MoveTo, and Update stands aside until it
 * arrives.
 */
#include "map/camera/camera_scroll_and_pinch.h"

#include "map/camera/map_input.h"
#include "platform/camera_rig/virtual_camera.h"
#include "platform/runtime/registry.h"
#include "platform/scene3d/camera.h"

namespace torvane {
namespace {

// In the order of Building.
constexpr Vec2 kFocusTargets[] = {{-75.5f, -474}, {-127, -433}, {-47, -441.7f}, {-67, -518}};
constexpr Vec2 kPanMin{-128, -490}, kPanMax{-47, -414};
constexpr float kFlightSeconds = 30 * Clock::kFixedStep;
constexpr float kShortestDrag = 0.1f;

}  // namespace

void CameraScrollAndPinch::Awake() {
    ZoomTo(maxZoom);
    MoveTo(position);
}

void CameraScrollAndPinch::Update() {
    if (IsFocusing()) return;
    FollowTouches();
    KeepInsidePanWindow();
}

void CameraScrollAndPinch::FollowTouches() {
    const MapInput input = Hooks<MapInputHooks>().ReadInput();
    const std::vector<MapInput::Touch>& touches = input.touches;
    const bool free = movementEnabled && !isCameraBusy();
    if (free && input.pinch != 1) ZoomTo(virtualCamera.lens.orthographicSize / input.pinch);
    // Comes before the check of `free`, so that a finished drag is forgotten even while the camera
    // is busy.
    if (touches.empty()) {
        moving = false;
        totalSwipeDistance = 0;
        return;
    }
    if (!free) return;

    const auto first = GroundUnder(touches[0].position);
    // Both points are found with the camera as it stands now. A finger that goes from 10 to 12 on
    // the ground moves the camera by -2, which keeps the same spot under it.
    const auto firstBefore = GroundUnder(touches[0].position - touches[0].delta);
    if (!first || !firstBefore) return;
    if (const float length = glm::distance(*firstBefore, *first); length > kShortestDrag) {
        moving = true;
        position += *firstBefore - *first;
        totalSwipeDistance += length;
    }
    if (touches.size() < 2) return;

    moving = true;
    const auto second = GroundUnder(touches[1].position);
    const auto secondBefore = GroundUnder(touches[1].position - touches[1].delta);
    // Two fingers on one spot would make the divisor below zero. Otherwise, spreading from 10 to
    // 20 apart turns a size of 40 into 20.
    if (!second || !secondBefore || *first == *second) return;
    ZoomTo(virtualCamera.lens.orthographicSize * glm::distance(*firstBefore, *secondBefore) /
           glm::distance(*first, *second));
}

std::optional<Vec2> CameraScrollAndPinch::GroundUnder(Vec2 screenPoint) const {
    const std::optional<Vec3> hit = mainCamera.ScreenToRay(screenPoint).HitPlane();
    return hit ? std::optional(ToPanSpace({hit->x, hit->z})) : std::nullopt;
}

void CameraScrollAndPinch::KeepInsidePanWindow() {
    float& size = virtualCamera.lens.orthographicSize;
    size = std::max(size, minZoom);
    // With the default limits a size of 42 is halfway, (42 - 19.5) / 45 = 0.5, so half of each
    // adjustment widens the window. Equal limits would divide by zero and count as zoomed in.
    const float zoomedOut = maxZoom > minZoom ? Clamp01((size - minZoom) / (maxZoom - minZoom)) : 0;
    const Vec2 slack = Vec2(xAdjust, yAdjust) * (1 - zoomedOut);
    MoveTo(glm::clamp(position, kPanMin - slack, kPanMax + slack));
}

void CameraScrollAndPinch::MoveTo(Vec2 value) {
    position = value;
    virtualCamera.position = FromPanSpace(position);
}

void CameraScrollAndPinch::ZoomTo(float newZoom) {
    VirtualCamera::Lens& lens = virtualCamera.lens;
    lens.orthographicSize = std::clamp(newZoom, minZoom, maxZoom);
    // The angle grows from 3.6 at size 15 to 11.8 at size 49.4, and stays there beyond.
    lens.fieldOfView = 3.6f + 8.2f * Clamp01((lens.orthographicSize - 15) / 34.4f);
}

// A flight under way is dropped first, so that two never write the position at once. Without a new
// zoom, a running one goes on.
void CameraScrollAndPinch::FocusCamera(Building building, std::optional<float> newZoom) {
    flight.Kill();
    flight = TweenValue(*this, position, kFocusTargets[static_cast<int>(building)], kFlightSeconds, [this](Vec2 value) {
                 MoveTo(value);
             }).Eased(Ease::InOutSine);
    if (!newZoom) return;
    zoom.Kill();
    zoom = TweenValue(*this, virtualCamera.lens.orthographicSize, *newZoom, 1, [this](float size) { ZoomTo(size); });
}

}  // namespace torvane
