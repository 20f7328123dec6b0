// Triangles in main memory: what a MeshBuilder makes and a MeshNode shows. A finished mesh never changes and is shared
// by everything that shows it; the renderer uploads it the first time it is really drawn.
//
// The world is right-handed with y up, in metres. Models face +z, so their own left is +x.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "platform/runtime/math.h"

namespace torvane {

// An axis-aligned box; empty until it includes a point.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    static Bounds Around(Vec3 center, Vec3 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    // One of the eight corners, by index 0 to 7.
    Vec3 Corner(int index) const {
        return {index & 1 ? max.x : min.x, index & 2 ? max.y : min.y, index & 4 ? max.z : min.z};
    }
    void Include(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
};

struct MeshVertex {
    Vec3 position{0};
    Vec3 normal{0};  // Zero for a surface that takes no light.
    Vec2 uv{0};
    Color color = Color::White();
};

// The triangles that share a material slot. See-through triangles are kept apart, since they are drawn last.
struct MeshPart {
    int slot = 0;
    bool translucent = false;
    std::vector<std::uint32_t> indices;  // Three to a triangle, counter-clockwise seen from outside.
};

struct Mesh {
    std::vector<MeshVertex> vertices;
    std::vector<MeshPart> parts;
    Bounds bounds;

    int TriangleCount() const {
        std::size_t indices = 0;
        for (const MeshPart& part : parts) indices += part.indices.size();
        return static_cast<int>(indices / 3);
    }
};

using MeshRef = std::shared_ptr<const Mesh>;

}  // namespace torvane
