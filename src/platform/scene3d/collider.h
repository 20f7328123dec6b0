// An invisible box that can be tapped through a SceneView. The thing that it stands for owns it.
#pragma once

#include "platform/scene3d/mesh.h"
#include "platform/scene3d/node3d.h"

namespace torvane {

class Collider : public Node3D {
public:
    // The name is the one that the driver lists.
    Collider(std::string name, Bounds box) : box(box) { SetName(std::move(name)); }

    Bounds box;
    // Takes taps even where the interface lies over it: a building that a lesson points at through the dimmer.
    bool throughInterface = false;
    // A finger went down on it and came up on it again. It may have dragged the camera in between.
    Event<> tapped;
};

}  // namespace torvane
