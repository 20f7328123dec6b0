// Moves the map camera: one finger drags, two pinch, and scripted flights go to a building. The camera stays inside a
// window that widens as it zooms in. A child of the MapManager. Positions are in pan space (map_view.h).
#pragma once

#include <optional>

#include "map/town/map_view.h"
#include "platform/runtime/node.h"

namespace torvane {

class Camera;
class VirtualCamera;

class CameraScrollAndPinch : public Component {
public:
    enum class Building { Dealership, CarMarket, Museum, Port };

    // While `isCameraBusy`, as with a car in focus, fingers do nothing.
    CameraScrollAndPinch(Camera& mainCamera, VirtualCamera& virtualCamera, std::function<bool()> isCameraBusy)
        : mainCamera(mainCamera), virtualCamera(virtualCamera), isCameraBusy(std::move(isCameraBusy)) {}

    // Touch is ignored until the flight has arrived.
    void FocusCamera(Building building, std::optional<float> newZoom = std::nullopt);
    // Sets half the height of the view, in metres.
    void ZoomTo(float newZoom);
    // A shorter drag still counts as a tap.
    bool IsDragging() const { return moving && totalSwipeDistance >= 0.4f; }
    bool IsFocusing() const { return flight.IsPlaying(); }
    Vec2 Position() const { return position; }

    bool movementEnabled = false;
    bool moving = false;
    float totalSwipeDistance = 0;
    float minZoom = 19.5f;
    float maxZoom = 64.5f;
    // How much further the camera may pan when it is fully zoomed in.
    float xAdjust = 25.5f;
    float yAdjust = 76.5f;

private:
    void Awake() override;
    void Update() override;
    void FollowTouches();
    std::optional<Vec2> GroundUnder(Vec2 screenPoint) const;
    void KeepInsidePanWindow();
    void MoveTo(Vec2 value);

    Camera& mainCamera;
    VirtualCamera& virtualCamera;
    std::function<bool()> isCameraBusy;
    Vec2 position = kStartView;
    Tween flight, zoom;
};

}  // namespace torvane
