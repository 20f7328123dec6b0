// The little people who stand among the cars: visitors, and the harbour's captain. They are dressed in
// assets/models/people.json, face +z and stand on y = 0, about 1.75 m tall. Callers keep the meshes they build.
#pragma once

#include <vector>

#include "platform/scene3d/mesh.h"

namespace torvane {

struct CaptainMeshes {
    MeshRef body;
    // His right arm, hanging down from the origin. Placed at `shoulder`, a turn of about -140 degrees about z raises
    // it.
    MeshRef arm;
    Vec3 shoulder{0};
};

std::vector<MeshRef> BuildVisitors();
CaptainMeshes BuildCaptain();

}  // namespace torvane
