/*
 * Hands each part of a mesh in view to the render list, with a default material for slots that
 * were never given one.
 */
#include "platform/scene3d/mesh_node.h"

#include "platform/scene3d/render_list.h"

namespace torvane {

void MeshNode::Submit(RenderList& list, const Mat4& worldMatrix) const {
    if (!mesh || !list.CanSee(mesh->bounds, worldMatrix)) return;
    for (const MeshPart& part : mesh->parts) {
        const auto material = materials.find(part.slot);
        list.Add(mesh, part, worldMatrix, material == materials.end() ? Material{} : material->second);
    }
}

}  // namespace torvane
