/*
 * Runs a camera brain that follows whichever virtual camera is active, and checks where the real
 * camera ends up. The fixture starts settled on a fixed wide view; each test then activates a
 * second camera that orbits a target, and lets frames pass, since the camera moves only as they
 * run.
 */
#include <gtest/gtest.h>

#include "platform/camera_rig/camera_brain.h"
#include "platform/runtime/runtime.h"
#include "platform/scene3d/camera.h"
#include "platform/scene3d/world3d.h"

namespace torvane {
namespace {

class CameraRigTest : public testing::Test {
protected:
    CameraRigTest() {
        wide.lens = {.fieldOfView = 12, .orthographicSize = 60};
        // The members above the constructor body's work are built in the order declared below,
        // each from the ones before it.
        wide.SetActive(true);
        close.target = target;
        close.distance = 30;
        runtime.RunFor(0.1);
    }

    Runtime runtime;
    World3D& world = Scenes().Kept().Add<World3D>();
    Camera& camera = world.Add<Camera>();
    CameraBrain& brain = camera.Add<CameraBrain>(camera);
    Node3D& target = world.Add<Node3D>(Vec3(20, 0, -10));
    VirtualCamera& wide = world.Add<VirtualCamera>(brain, Vec3(0), Vec3(36, 135, 0));
    VirtualCamera& close = world.Add<VirtualCamera>(brain);
};

TEST_F(CameraRigTest, BlendsToTheCameraActivatedLastAndBack) {
    EXPECT_FALSE(brain.IsBlending()) << "the first camera is cut to";
    const Vec3 home = camera.position;

    close.SetActive(true);
    EXPECT_TRUE(brain.IsBlending());
    while (brain.IsBlending()) {
        runtime.RunFrame(1.0 / 60);
        // Checked in every frame of the blend, as a path between two good views could still lose
        // the target on the way.
        ASSERT_TRUE(camera.viewport.Contains(camera.WorldToScreen(target.position).value()));
    }
    EXPECT_NEAR(glm::distance(camera.position, target.position), 30, 0.01);
    EXPECT_LT(camera.position.z, target.position.z) << "behind the target";

    // Destroying the active camera must hand control back to the wide one, which was never
    // deactivated.
    close.Destroy();
    runtime.RunFor(2);
    EXPECT_NEAR(glm::distance(camera.position, home), 0, 0.01);
}

TEST_F(CameraRigTest, ManualUpdatesHoldTheOrbitUntilAsked) {
    close.SetActive(true);
    runtime.RunFor(2);
    const Vec3 before = camera.position;
    brain.updateMethod = CameraBrain::UpdateMethod::Manual;
    close.orbit.SetAngle(-180);
    runtime.RunFor(1);
    EXPECT_EQ(camera.position, before);
    // Until this call the new angle has no effect; afterwards the camera stands on the target's
    // other side.
    brain.ManualUpdate();
    runtime.RunFor(0.1);
    EXPECT_GT(camera.position.z, target.position.z);
}

TEST_F(CameraRigTest, TheOrbitClimbsOverAnObstacleAndComesDownAgain) {
    const Bounds tower[] = {Bounds::Around(target.position + Vec3(10, 8, 0), {8, 16, 8})};
    close.orbit.obstacles = tower;
    close.SetActive(true);
    runtime.RunFor(2);
    for (int frame = 0; frame < 180; ++frame) {
        // 180 frames of 2 degrees take the orbit once around, from 0 to 358, and so past the
        // tower.
        close.orbit.SetAngle(static_cast<float>(frame) * 2);
        runtime.RunFrame(1.0 / 60);
        const Vec3 roof = target.position + kUp * 0.1f;
        ASSERT_FALSE((Ray{roof, camera.position - roof}.HitBox(tower[0]))) << close.orbit.Angle();
    }
    runtime.RunFor(8);
    EXPECT_NEAR(camera.Euler().x, close.orbit.restingPitch, 0.5);
}

}  // namespace
}  // namespace torvane
