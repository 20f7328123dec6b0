#include "platform/scene3d/render_list.h"

#include <algorithm>
#include <tuple>

#include "platform/scene3d/camera.h"
#include "platform/scene3d/world3d.h"

namespace torvane {
namespace {

constexpr float kFlatHeight = 0.05f;

// Solid things go nearest first, which spares shading what they hide. Shadows follow, since they lie under everything
// else that is see-through, and the rest goes farthest first so that it blends properly.
auto DrawingOrder(const RenderList::Item& item) {
    const int pass = !item.blended ? 0 : item.flat ? 1 : 2;
    return std::tuple(pass, item.blended ? -item.depth : item.depth);
}

// Stretches the drawn part of the view over the whole of clip space, so that the frustum's sides pass along its edges.
Mat4 CropTo(const Rect& drawn) {
    const Vec2 low(2 * drawn.x - 1, 1 - 2 * drawn.Max().y), high(2 * drawn.Max().x - 1, 1 - 2 * drawn.y);
    const Vec2 scale = 2.0f / glm::max(high - low, 1e-6f), center = (low + high) / 2.0f;
    Mat4 crop(1);
    crop[0][0] = scale.x;
    crop[1][1] = scale.y;
    crop[3][0] = -scale.x * center.x;
    crop[3][1] = -scale.y * center.y;
    return crop;
}

}  // namespace

RenderList::RenderList(Camera& camera, const Rect& drawn)
    : viewProjection(camera.ViewProjection()),
      eye(camera.WorldPosition()),
      cameraRotation(camera.WorldRotation()),
      background(camera.background) {
    const Mat4 rows = glm::transpose(CropTo(drawn) * viewProjection);
    frustum = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
               rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};

    World3D* world = camera.FindAbove<World3D>();
    if (!world) return;
    lighting = world->lighting;
    if (camera.orthographic) lighting.hazeEnd = 0;
    world->VisitActive([&](const Node3D& node, const Mat4& worldMatrix) {
        if (camera.cullingMask & MaskOf(node.layer)) node.Submit(*this, worldMatrix);
    });
    std::ranges::stable_sort(items, {}, DrawingOrder);
}

bool RenderList::CanSee(const Bounds& bounds, const Mat4& worldMatrix) const {
    if (bounds.IsEmpty()) return false;
    const Vec4 center(bounds.Center(), 1);
    const Vec3 half = bounds.Size() / 2.0f;
    return std::ranges::all_of(frustum, [&](Vec4 plane) {
        const Vec4 local = plane * worldMatrix;
        return glm::dot(local, center) + glm::dot(glm::abs(Vec3(local)), half) >= 0;
    });
}

void RenderList::Add(const MeshRef& mesh, const MeshPart& part, const Mat4& worldMatrix, const Material& material) {
    if (material.tint.a <= 0) return;
    const Vec3 center = worldMatrix * Vec4(mesh->bounds.Center(), 1);
    items.push_back({.mesh = mesh,
                     .part = &part,
                     .worldMatrix = worldMatrix,
                     .material = material,
                     .blended = part.translucent || material.tint.a < 1 || material.picture,
                     .flat = mesh->bounds.Size().y < kFlatHeight,
                     .depth = glm::dot(center - eye, cameraRotation * Vec3(0, 0, 1))});
}

int RenderList::TriangleCount() const {
    std::size_t indices = 0;
    for (const Item& item : items) indices += item.part->indices.size();
    return static_cast<int>(indices / 3);
}

}  // namespace torvane
