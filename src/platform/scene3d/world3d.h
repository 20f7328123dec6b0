// The root of one 3D world: a camera shows what shares a World3D with it, and nothing else. A scene owns it.
#pragma once

#include "platform/scene3d/material.h"
#include "platform/scene3d/node3d.h"

namespace torvane {

class World3D : public Node3D {
public:
    Lighting lighting;
};

}  // namespace torvane
