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

// A unit vector in 10 signed bits an axis, as GL reads GL_INT_2_10_10_10_REV: finer than any flat face shows.
class PackedNormal {
public:
    PackedNormal(Vec3 normal = Vec3(0));
    operator Vec3() const;
    // GL's copy keeps the material slot of a vertex's part, modulo kTaggedSlots, in the two bits above the axes.
    static constexpr int kTaggedSlots = 4;
    PackedNormal WithSlot(int slot) const;
    bool operator==(const PackedNormal&) const = default;

private:
    std::uint32_t bits = 0;
};

// 8 bits a channel, in which the colours were picked to begin with.
class PackedColor {
public:
    PackedColor(Color color = Color::White());
    operator Color() const;
    bool operator==(const PackedColor&) const = default;

private:
    glm::u8vec4 channels;
};

// A place in a picture, from 0 to 1 across and down, in 16 bits an axis: the ends are exact, and between them it is
// finer than any picture's texels.
class PackedUv {
public:
    PackedUv(Vec2 uv = Vec2(0));
    operator Vec2() const;
    bool operator==(const PackedUv&) const = default;

private:
    glm::u16vec2 steps;
};

// 24 bytes, laid out as GL memory takes it, since towns and cars have hundreds of thousands.
struct MeshVertex {
    Vec3 position{0};
    PackedNormal normal;  // Zero for a surface that takes no light.
    PackedUv uv;
    PackedColor color;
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
