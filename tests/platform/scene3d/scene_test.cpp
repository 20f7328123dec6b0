/*
 * Checks the 3D scene classes by their results: node transforms, projection and rays, picking, the
 * list of things to draw, and particles. Each test starts with a fresh world and a camera ten
 * units in front of the origin, looking along +z, so a node at z = 0 lies at depth 10. The tests
 * add nodes, set the camera's fields, then question the camera or a RenderList built from it. Only
 * the particle test lets time run.
 */
#include <gtest/gtest.h>

#include "platform/runtime/runtime.h"
#include "platform/scene3d/camera.h"
#include "platform/scene3d/collider.h"
#include "platform/scene3d/mesh_builder.h"
#include "platform/scene3d/mesh_node.h"
#include "platform/scene3d/particles3d.h"
#include "platform/scene3d/render_list.h"
#include "platform/scene3d/world3d.h"

namespace torvane {
namespace {

class Scene3D : public testing::Test {
protected:
    // Members are built in the order they stand: the runtime exists before Scenes() is called, and
    // the world before its camera is added.
    Runtime runtime;
    World3D& world = Scenes().Kept().Add<World3D>();
    Camera& camera = world.Add<Camera>(Vec3(0, 0, -10));
};

TEST_F(Scene3D, ANodeKeepsItsPlaceWhenMovedBetweenTurnedAndScaledParents) {
    Node3D& parent = world.Add<Node3D>(Vec3(10, 0, 0), Vec3(0, 90, 0));
    parent.scale = Vec3(2);
    // The plain Component in between must not break the chain of transforms. The offset (0, 0, 1)
    // is doubled to (0, 0, 2), turned by the yaw of 90 to (2, 0, 0) and moved to (12, 0, 0).
    Node3D& child = parent.Add<Component>().Add<Node3D>(Vec3(0, 0, 1), Vec3(20, 30, 40));
    EXPECT_LT(glm::distance(child.WorldPosition(), Vec3(12, 0, 0)), 1e-4f);

    child.SetParentInPlace(world.Add<Node3D>(Vec3(1, 2, 3), Vec3(15, -70, 5)));
    EXPECT_LT(glm::distance(child.WorldPosition(), Vec3(12, 0, 0)), 1e-4f);
    // The yaw is applied last, so the parent's 90 adds to the child's 30 while 20 and 40 stay as
    // they were.
    EXPECT_LT(glm::distance(ToEuler(child.WorldRotation()), Vec3(20, 120, 40)), 1e-2f);
}

TEST_F(Scene3D, TheRayThroughAProjectedPointLeadsBackToIt) {
    camera.position = {8, 20, -15};
    camera.LookAt({1, 0, 1});
    camera.viewport = {40, 200, 1000, 700};
    EXPECT_LT(glm::distance(*camera.WorldToScreen({1, 0, 1}), camera.viewport.Center()), 0.1f);

    camera.lensShift = {0.1f, -0.2f};
    for (bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        const Vec3 point(3, 0, -2);
        // The point lies on the ground, y = 0, where HitPlane without an argument must find it
        // again. A lens shift applied in only one of the two directions would part them.
        EXPECT_LT(glm::distance(*camera.ScreenToRay(*camera.WorldToScreen(point)).HitPlane(), point), 1e-3f);
        // A point behind the camera gives an empty optional, not a mirrored position.
        EXPECT_FALSE(camera.WorldToScreen(camera.position - camera.Forward()));
    }
}

TEST_F(Scene3D, ANarrowViewportKeepsTheWidthAndTheRaysStillMeetTheirPoints) {
    camera.LookAt({0, 0, 0});
    camera.narrowestAspect = 0.5f;
    camera.orthographicSize = 5;
    camera.fieldOfView = 2 * glm::degrees(std::atan(0.5f));  // also 5 high above the middle at the target
    const Vec3 rightEdge(-2.5f, 0, 0);                       // the camera's +x is the picture's left
    for (bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        for (const Rect viewport : {Rect{0, 0, 500, 1000}, Rect{0, 0, 500, 1500}, Rect{0, 0, 900, 1000}}) {
            camera.viewport = viewport;
            const Vec2 seen = *camera.WorldToScreen(rightEdge);
            // At 1:2 and narrower the reference half width reaches the edge; a wider screen sees more at the sides.
            const float expectedX = viewport.w / viewport.h <= 0.5f ? viewport.w : viewport.w / 2 + viewport.h / 4;
            EXPECT_NEAR(seen.x, expectedX, 0.5f) << orthographic << " " << viewport.h;
            const Ray ray = camera.ScreenToRay(seen);
            // With a unit direction, the length of the cross product is the point's distance from
            // the ray's line.
            EXPECT_LT(glm::length(glm::cross(rightEdge - ray.origin, glm::normalize(ray.direction))), 1e-3f);
        }
    }
}

TEST_F(Scene3D, PickingFindsVisibleCollidersNearestFirst) {
    const auto add = [&](float z, Vec3 size) {
        Collider& collider = world.Add<Collider>("box", Bounds::Around(Vec3(0), size));
        collider.position.z = z;
        return &collider;
    };
    Collider* far = add(5, Vec3(1));
    // Six units long in z and set off to x = 2, it misses the middle of the view until the yaw
    // lays its length along x, from -1 to 5. It is added after the farther box, so the order of
    // adding cannot pass for nearest first.
    Collider* turned = add(0, {1, 1, 6});
    turned->position.x = 2;
    turned->SetYaw(90);
    add(-20, Vec3(1));
    add(-2, Vec3(1))->SetActive(false);
    add(-3, Vec3(1))->layer = 12;
    camera.cullingMask = ~MaskOf(12);

    EXPECT_EQ(camera.Pick(camera.viewport.Center()), (std::vector{turned, far}));
    EXPECT_TRUE(camera.Pick({0, 0}).empty());
}

TEST_F(Scene3D, OnlyWhatIsInViewIsListedAndSeeThroughThingsComeLastFromTheBack) {
    const MeshRef cube = MeshBuilder().Box(Vec3(0), Vec3(1)).Build();
    const auto add = [&](Vec3 at, float alpha = 1) -> MeshNode& {
        MeshNode& node = world.Add<MeshNode>(cube, at);
        node.MaterialAt().tint.a = alpha;
        return node;
    };
    add({0, 0, 1}, 0.5f);
    add({0, 0, 2}, 0.5f);
    add({0, 0, 4});
    // Its centre is far to the side, but at sixty times the width it reaches from x = 0 to 60 and
    // so into the view. The next cube, at normal size, stays outside.
    add({30, 0, 3}).scale.x = 60;
    add({30, 0, 0});
    add({0, 0, -20});
    add({0, 0, 0}).SetActive(false);
    add({0, 0, 0}).layer = 3;
    camera.cullingMask = MaskOf(0);

    std::vector<float> depths;
    for (const RenderList::Item& item : RenderList(camera).items) depths.push_back(item.worldMatrix[3].z);
    // Opaque items come first, here 3 before 4 although 4 was added earlier. The see-through ones
    // follow from back to front, so that each blends over what lies behind it.
    EXPECT_EQ(depths, (std::vector<float>{3, 4, 2, 1}));
}

// A view that is partly covered lists only what the uncovered part shows.
TEST_F(Scene3D, WhatLiesWhollyOutsideTheDrawnPartOfTheViewIsLeftOut) {
    const MeshRef cube = MeshBuilder().Box(Vec3(0), Vec3(1)).Build();
    // On screen, a grid of three by three with a good way between the cubes.
    std::vector<Vec3> places;
    for (const float x : {-1.5f, 0.0f, 1.5f}) {
        for (const float y : {-2.5f, 0.0f, 2.5f}) places.push_back({x, y, 0});
    }
    for (const Vec3 place : places) world.Add<MeshNode>(cube, place);

    // Each part's edges pass between the cubes.
    for (const Rect drawn : {Rect{0, 0, 1, 1}, Rect{0, 0, 0.3f, 1}, Rect{0.3f, 0, 0.4f, 1}, Rect{0, 0, 1, 0.3f},
                             Rect{0, 0.7f, 1, 0.3f}, Rect{0.3f, 0.3f, 0.4f, 0.4f}}) {
        std::vector<Vec3> expected;
        for (const Vec3 place : places) {
            // The drawn part is in fractions of the viewport, so the projected centre is brought
            // to the same range.
            const Vec2 at = (*camera.WorldToScreen(place) - camera.viewport.Min()) / camera.viewport.Size();
            if (drawn.Contains(at)) expected.push_back(place);
        }
        std::vector<Vec3> listed;
        for (const RenderList::Item& item : RenderList(camera, drawn).items) listed.emplace_back(item.worldMatrix[3]);
        const auto byPlace = [](Vec3 v) { return std::tuple(v.x, v.y, v.z); };
        std::ranges::sort(expected, {}, byPlace);
        std::ranges::sort(listed, {}, byPlace);
        // An empty expectation would let a list that drops everything pass.
        EXPECT_FALSE(expected.empty());
        EXPECT_EQ(listed, expected) << "drawn part at " << drawn.x << ", " << drawn.y;
    }
}

TEST_F(Scene3D, APoofRemovesItselfAndLeavesTheGamesGeneratorAlone) {
    const Random::State before = Rng().Save();
    const Handle<Particles3D> poof = world.Add<Particles3D>(ParticleStyle3D::Poof());
    poof->PlayOnce();
    runtime.RunFor(0.3);
    // Nothing else in this world has triangles, so a count above zero comes from the poof.
    EXPECT_GT(RenderList(camera).TriangleCount(), 0);
    runtime.RunFor(1);
    EXPECT_FALSE(poof);
    EXPECT_EQ(Rng().Save(), before);
}

}  // namespace
}  // namespace torvane
