#include "platform/scene3d/scene_view.h"

#include <gtest/gtest.h>

#include "platform/runtime/runtime.h"
#include "platform/scene3d/camera.h"
#include "platform/scene3d/collider.h"
#include "platform/scene3d/world3d.h"
#include "platform/scene3d/world_anchor.h"
#include "platform/widgets/canvas.h"

namespace torvane {
namespace {

class SceneViewTest : public testing::Test {
protected:
    void TapMiddle() {
        GetCanvas().PointerDown({270, 480});
        GetCanvas().PointerUp({270, 480});
    }

    Runtime runtime;
    World3D& world = Scenes().Kept().Add<World3D>();
    Camera& camera = world.Add<Camera>(Vec3(0, 0, -10));
    Collider& box = world.Add<Collider>("box", Bounds{Vec3(-1), Vec3(1)});
    CanvasLayer& layer = Scenes().Kept().Add<CanvasLayer>();
    SceneView& view = layer.Add<SceneView>(&camera).Fill();
};

TEST_F(SceneViewTest, ACoveredColliderIsTappedAndListedOnlyWhenItTakesTapsThroughTheInterface) {
    int taps = 0;
    box.tapped.Subscribe(box, [&] { ++taps; });
    TapMiddle();
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(GetCanvas().Describe().targets.size(), 1u);

    layer.Add<Widget>().Fill().BlocksTouch();
    TapMiddle();
    EXPECT_EQ(taps, 1);
    EXPECT_TRUE(GetCanvas().Describe().targets.empty());

    box.throughInterface = true;
    TapMiddle();
    EXPECT_EQ(taps, 2);
    EXPECT_EQ(GetCanvas().Describe().targets.size(), 1u);

    GetCanvas().SetInputEnabled(false);
    TapMiddle();
    EXPECT_EQ(taps, 2);
}

TEST_F(SceneViewTest, AnAnchorFollowsItsNodeAndLeavesWithIt) {
    const auto& marker = layer.Add<WorldAnchor>(camera, box);
    box.position = {1, 2, 0};
    runtime.RunFor(0.1f);
    EXPECT_LT(glm::distance(marker.CanvasCenter(), *camera.WorldToScreen(box.position)), 0.5f);

    box.Destroy();
    runtime.RunFor(0.1f);
    EXPECT_LT(marker.CanvasCenter().x, -1000);
}

}  // namespace
}  // namespace torvane
