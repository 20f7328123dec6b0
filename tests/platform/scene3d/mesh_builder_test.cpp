/*
 * Builds solids whose volumes are known by hand and compares them with the signed volume of their
 * triangles, so that one number vouches for a whole shape. Further tests cover how tints are baked
 * into vertex colours and how much the packed vertex formats may lose.
 */
#include "platform/scene3d/mesh_builder.h"

#include <functional>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

namespace torvane {
namespace {

// The volume that the triangles enclose: too small or negative if any is missing or faces inwards.
float Volume(const Mesh& mesh) {
    float volume = 0;
    for (const MeshPart& part : mesh.parts) {
        for (std::size_t i = 0; i < part.indices.size(); i += 3) {
            const MeshVertex& a = mesh.vertices[part.indices[i]];
            const Vec3 area = glm::cross(mesh.vertices[part.indices[i + 1]].position - a.position,
                                         mesh.vertices[part.indices[i + 2]].position - a.position);
            EXPECT_GT(glm::dot(area, Vec3(a.normal)), 0) << "the normal disagrees with the winding";
            // With the origin each triangle spans a tetrahedron, and the dot product is six times
            // its signed volume. What lies outside a closed mesh cancels out, wherever the mesh
            // stands.
            volume += glm::dot(area, a.position) / 6;
        }
    }
    return volume;
}

TEST(MeshBuilder, SolidsAreClosedAndFaceOutwardsEvenWhenMirrored) {
    // The L covers an area of 3. The point (0.5, 2) lies on a straight edge, a corner that turns
    // nothing.
    const MeshBuilder::Outline ell{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0.5f, 2}, {0, 2}};
    const MeshRef cube = MeshBuilder().Box({1, 1, 1}, {1, 1, 1}).Build();
    const struct {
        const char* name;
        std::function<void(MeshBuilder&)> add;
        float volume;
    } cases[] = {
        {"box",
         [](MeshBuilder& b) {
             b.Box({1, 2, 3}, {1, 2, 3});
         },
         6},
        {"bevelled to an octahedron",
         [](MeshBuilder& b) {
             // Bevels of 1 on a cube of side 2 meet in the middle of each face, leaving an
             // octahedron of radius 1 and volume 4/3.
             b.BevelledBox({1, 0, 0}, Vec3(2), 1);
         },
         4.0f / 3},
        {"concave profile", [&](MeshBuilder& b) { b.ExtrudeProfile(ell, -1, 1); }, 6},
        {"profile pulled backwards", [&](MeshBuilder& b) { b.ExtrudeProfile(ell, 1, -1); }, 6},
        {"concave plan", [&](MeshBuilder& b) { b.ExtrudePlan(ell, 1, 2); }, 3},
        {"doubled corners",
         [](MeshBuilder& b) {
             b.ExtrudePlan({{0, 0}, {0, 0}, {2, 0}, {2, 0}, {0, 2}, {0, 2}}, 1, 2);
         },
         2},
        {"cone",
         [](MeshBuilder& b) {
             // Four sides at radius 1 make a square base of area 2, and 2 * 3 / 3 = 2.
             b.Cone({0, 1, 0}, 1, 3, 4);
         },
         2},
        {"rod",
         [](MeshBuilder& b) {
             b.Rod({0, 0, 0}, {0, 3, 4}, 1, 4);
         },
         10},
        {"sphere",
         [](MeshBuilder& b) {
             b.Sphere({0, 0, 1}, 1, 4, 2);
         },
         4.0f / 3},
        {"roof",
         [](MeshBuilder& b) {
             b.GableRoof({0, 3, 0}, {4, 1, 2});
         },
         4},
        {"copy", [&](MeshBuilder& b) { b.Append(*cube); }, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MeshBuilder builder;
        // Mirrored adds the shape and its reflection, hence twice the volume below. A reflection
        // reverses the winding, so unless the triangles are turned back the two would cancel to 0.
        builder.Translate({3, 1, 2}).RotateY(30).Mirrored([&] { c.add(builder); });
        EXPECT_NEAR(Volume(*builder.Build()), 2 * c.volume, 1e-3f);
    }
}

TEST(MeshBuilder, BakingTintsEachSlotOnceAndKeepsShadowsApart) {
    MeshBuilder builder;
    builder.ShadowRect(Vec3(0), {2, 4}, 0.5f).Slot(1).Paint(Color{0.5f, 0.5f, 0.5f, 1}).Box(Vec3(0), Vec3(1));
    const MeshRef car = builder.Build();
    // The shadow's margin adds 0.5 on each side, so 2 by 4 becomes 3 by 5.
    EXPECT_EQ(car->bounds.Size(), Vec3(3, 1, 5));

    const MeshRef baked = builder.AppendTinted(*car, {Color::White(), Color{0.5f, 0, 1, 1}}).Build();
    ASSERT_EQ(baked->parts.size(), 2u);
    EXPECT_TRUE(baked->parts[0].translucent);
    EXPECT_EQ(baked->parts[1].slot, 0);
    // Paint of 0.5 times the slot's tint of 0.5 is 0.25; tinting twice would give 0.125.
    for (std::uint32_t index : baked->parts[1].indices)
        EXPECT_NEAR(Color(baked->vertices[index].color).r, 0.25f, 0.5f / 255);
}

TEST(MeshVertex, NormalsColoursAndPicturePlacesKeepWhatAFaceShows) {
    EXPECT_EQ(Vec3(PackedNormal(Vec3(0))), Vec3(0));
    for (const Vec3 normal : {Vec3(1, 0, 0), Vec3(0, -1, 0), glm::normalize(Vec3(-1, 2, -3)), Vec3(0, 0, -1)}) {
        EXPECT_LT(glm::distance(Vec3(PackedNormal(normal)), normal), 2.0f / 511) << normal.x << normal.y << normal.z;
    }
    const Color packed = PackedColor(Color{0.25f, 1.5f, -0.5f, 0.55f});
    EXPECT_NEAR(packed.r, 0.25f, 0.5f / 255);
    EXPECT_EQ(packed.g, 1);
    EXPECT_EQ(packed.b, 0);
    EXPECT_NEAR(packed.a, 0.55f, 0.5f / 255);
    // A picture's corners land on its edges exactly.
    EXPECT_EQ(Vec2(PackedUv(Vec2(0, 1))), Vec2(0, 1));
    // Places outside 0 to 1 are clamped, not wrapped, so a picture cannot repeat by running past
    // its edge.
    EXPECT_EQ(Vec2(PackedUv(Vec2(-0.5f, 2))), Vec2(0, 1));
    EXPECT_NEAR(Vec2(PackedUv(Vec2(0.3f))).x, 0.3f, 0.5f / 65535);
}

}  // namespace
}  // namespace torvane
