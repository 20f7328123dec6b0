/*
 * Steers the map's camera with made-up touches and checks where it ends up, how far it zooms and
 * what it looks at. The fixture is itself the source of input: Frame sets the touches, runs one
 * frame in which the controller reads them, and clears them again. Positions on screen are in
 * pixels of a 1080 by 1920 display.
 */
#include <gtest/gtest.h>

#include "map/buildings/interactive_building.h"
#include "map/camera/camera_scroll_and_pinch.h"
#include "map/camera/map_input.h"
#include "platform/camera_rig/camera_brain.h"
#include "platform/json/config.h"
#include "platform/runtime/runtime.h"
#include "platform/scene3d/camera.h"
#include "platform/scene3d/world3d.h"

namespace torvane {
namespace {

using Building = CameraScrollAndPinch::Building;
constexpr Vec2 kMiddle{540, 960};

class MapCameraTest : public testing::Test, public MapInputHooks, public Owner {
protected:
    MapCameraTest() {
        ConnectHooks<MapInputHooks>(*this);
        camera.orthographic = true;
        view.SetActive(true);
        controller.movementEnabled = true;
        runtime.RunFor(0.1);
    }

    MapInput ReadInput() const override { return input; }
    void Frame(MapInput value) {
        input = std::move(value);
        runtime.RunFrame(1.0 / 60);
        // Otherwise the same drag would be applied again in each frame of a later RunFor.
        input = {};
    }
    void Drag(Vec2 by) { Frame({.touches = {{kMiddle + by, by}}}); }
    // One finger rests while the other moves from 100 to 200 pixels away from it, so the gap
    // doubles.
    void Spread() { Frame({.touches = {{kMiddle, {0, 0}}, {kMiddle + Vec2(200, 0), {100, 0}}}}); }
    void ExpectAt(Vec2 place) const { EXPECT_NEAR(glm::distance(controller.Position(), place), 0, 0.01); }

    MapInput input;
    bool busy = false;
    // Members are made in this order: the runtime before the scenes are asked for a world, and the
    // camera before the view and controller that refer to it.
    Runtime runtime;
    World3D& world = Scenes().Kept().Add<World3D>();
    Camera& camera = world.Add<Camera>();
    VirtualCamera& view =
        world.Add<VirtualCamera>(camera.Add<CameraBrain>(camera), Vec3(0), Vec3(kMapPitch, kMapYaw, 0));
    // Reads the field at each call, so a test can change busy at any time.
    CameraScrollAndPinch& controller = world.Add<CameraScrollAndPinch>(camera, view, [this] { return busy; });
};

TEST_F(MapCameraTest, TheGroundFollowsTheFingerAndAShortDragStaysATap) {
    const Vec2 dealership = *camera.WorldToScreen(Vec3(0));
    Drag({4, 0});
    EXPECT_FALSE(controller.IsDragging());
    Drag({96, 80});
    EXPECT_TRUE(controller.IsDragging());
    // The ground has moved by both drags together, so the 4 pixels that still counted as a tap are
    // not lost.
    EXPECT_NEAR(glm::distance(*camera.WorldToScreen(Vec3(0)), dealership + Vec2(100, 80)), 0, 0.5);
    Frame({});
    EXPECT_EQ(controller.totalSwipeDistance, 0);
}

TEST_F(MapCameraTest, ThePanWindowWidensWithTheZoom) {
    // Far more than the map allows, so the camera stops in a corner of its pan window, which is
    // what is compared.
    Drag({9000, -9000});
    ExpectAt({-128, -490});
    Frame({.pinch = 100});
    EXPECT_EQ(view.lens.orthographicSize, 19.5f);
    Drag({-9000, 9000});
    ExpectAt({-21.5f, -337.5f});
    controller.ZoomTo(100);
    // No touch is needed: the frame alone brings the camera from its old corner to that of the
    // window for the new zoom.
    Frame({});
    ExpectAt({-47, -414});
    EXPECT_FLOAT_EQ(view.lens.fieldOfView, 11.8f);
}

TEST_F(MapCameraTest, APinchZoomsUnlessTheCameraIsBusy) {
    busy = true;
    Spread();
    EXPECT_EQ(view.lens.orthographicSize, 64.5f);
    busy = false;
    Spread();
    // The gap between the fingers doubled, so the visible size halves, from 64.5 to 32.25.
    EXPECT_NEAR(view.lens.orthographicSize, 64.5 / 2, 0.01);
}

TEST_F(MapCameraTest, FlightsIgnoreTouchAndEndOnTheirBuilding) {
    const TownConfig& plan = Config<TownConfig>();
    AddInteractiveBuildings(world, plan);
    for (const auto& [building, name] : {std::pair{Building::Museum, "museum"},
                                         {Building::CarMarket, "car market"},
                                         {Building::Dealership, "bartering"}}) {
        controller.FocusCamera(building, 49);
        // Comes in mid-flight and must not push the camera off course; the pick below would then
        // miss the building.
        Drag({500, 0});
        EXPECT_FALSE(controller.moving);
        runtime.RunFor(1.1);
        // Where the lessons put their highlight.
        const auto hits = camera.Pick({1080 * 0.55f, 1920 * 0.45f});
        ASSERT_FALSE(hits.empty()) << name;
        EXPECT_EQ(hits[0]->Name(), name);
    }
    controller.FocusCamera(Building::Port, 17);
    runtime.RunFor(1.1);
    ExpectAt({-67, -518});
    EXPECT_LT(glm::distance(*camera.WorldToScreen(plan.harbour.boxes[0]), kMiddle), 100);
}

}  // namespace
}  // namespace torvane
