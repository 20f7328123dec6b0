// One podium of the show hall: where its car stands, where the tour stops to look at it, and its visitors. The car
// viewer owns it.
#pragma once

#include "platform/scene3d/mesh_node.h"

namespace torvane {

class MuseumCarSlot : public Node3D {
public:
    using Node3D::Node3D;

    // In the world.
    Vec3 CameraSlot() const;
    // Puts the figure on the next free place. Once all are taken, it brings back those who are there instead.
    void ShowPeople(const MeshRef& person);
    void HidePeople();

private:
    std::vector<MeshNode*> spawnedPeople;
};

}  // namespace torvane
