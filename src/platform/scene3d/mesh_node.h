// Shows a mesh, with a material for each of its slots. Its parent owns it.
#pragma once

#include <map>

#include "platform/scene3d/material.h"
#include "platform/scene3d/mesh.h"
#include "platform/scene3d/node3d.h"

namespace torvane {

class MeshNode : public Node3D {
public:
    explicit MeshNode(MeshRef mesh = nullptr, Vec3 position = Vec3(0), Vec3 eulerDegrees = Vec3(0))
        : Node3D(position, eulerDegrees), mesh(std::move(mesh)) {}

    // Plain white until it is changed.
    Material& MaterialAt(int slot = 0) { return materials[slot]; }

    void Submit(RenderList& list, const Mat4& worldMatrix) const override;

    // Null shows nothing.
    MeshRef mesh;

private:
    std::map<int, Material> materials;
};

}  // namespace torvane
