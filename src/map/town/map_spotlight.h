// Points a lesson at something in the town: a hole in the guide's dimmer, a hand, and a place that takes taps through
// the interface while nothing else does. The lesson owns it.
#pragma once

#include "map/camera/camera_scroll_and_pinch.h"

namespace torvane {

class Collider;
class Widget;

class MapSpotlight : public Owner {
public:
    // Flies the camera there and lights the target a second later. `holeX` is a share of the screen's width.
    void Focus(CameraScrollAndPinch::Building building, float zoom, Collider& target, float holeX);
    void RemoveHand();
    void SwitchOff();
    bool IsOn() const { return static_cast<bool>(lit); }

private:
    void Light(Collider& target, Vec2 hole);

    Handle<Collider> lit;
    Handle<Widget> cover;
};

}  // namespace torvane
