// All that a camera sees at one moment, culled and sorted for drawing. It keeps its meshes alive and refers to no node,
// so it can be drawn long after the scene has changed.
#pragma once

#include <array>
#include <vector>

#include "platform/scene3d/material.h"
#include "platform/scene3d/mesh.h"
#include "platform/scene3d/node3d.h"

namespace torvane {

class Camera;

class RenderList {
public:
    struct Item {
        MeshRef mesh;
        const MeshPart* part;
        Mat4 worldMatrix;
        Material material;
        bool blended;
        // Whether it lies level, as shadows do.
        bool flat;
        float depth;
    };

    // `drawn` is the part of the camera's viewport that will be drawn, in fractions of it from the top left; what
    // lies wholly outside it is left out.
    explicit RenderList(Camera& camera, const Rect& drawn = {0, 0, 1, 1});

    bool CanSee(const Bounds& bounds, const Mat4& worldMatrix) const;
    void Add(const MeshRef& mesh, const MeshPart& part, const Mat4& worldMatrix, const Material& material);
    int TriangleCount() const;

    Mat4 viewProjection;
    Vec3 eye;
    Quat cameraRotation;
    Color background;
    Lighting lighting;
    // In drawing order.
    std::vector<Item> items;

private:
    std::array<Vec4, 6> frustum;
};

}  // namespace torvane
