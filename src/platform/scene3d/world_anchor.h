// A widget that stays on a point of a 3D world, as a camera shows it. Its parent widget owns it. It has no size: place
// what it carries around it, such as a label above the point with At(anchor::kBottom).
#pragma once

#include "platform/widgets/widget.h"

namespace torvane {

class Camera;
class Node3D;

class WorldAnchor : public WidgetOf<WorldAnchor> {
public:
    WorldAnchor(Camera& camera, Vec3 worldPoint);
    // Follows a node, and is out of sight while that is inactive or gone.
    WorldAnchor(Camera& camera, Node3D& followed, Vec3 localPoint = Vec3(0));
    ~WorldAnchor() override;

    void SetPoint(Vec3 value) { point = value; }

private:
    void Awake() override;
    Routine FollowForever();
    void Follow();

    Handle<Camera> camera;
    std::optional<Handle<Node3D>> followed;
    Vec3 point;
};

}  // namespace torvane
