/*
 * Checks how a SceneView inside the canvas passes taps to colliders, how an anchor widget follows
 * a node, and which rows of the view are rendered when widgets cover it. The first fixture needs
 * no display and works through pointer events and the canvas's description of itself. The second
 * draws into an offscreen display and reads pixels. To learn what was really rendered, its tests
 * draw once with covers, switch off the camera and the covers, and draw again: the view then shows
 * its last picture.
 */
#include "platform/scene3d/scene_view.h"

#include <gtest/gtest.h>

#include "platform/graphics/painter.h"
#include "platform/host/display.h"
#include "platform/runtime/runtime.h"
#include "platform/scene3d/camera.h"
#include "platform/scene3d/collider.h"
#include "platform/scene3d/mesh_builder.h"
#include "platform/scene3d/mesh_node.h"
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
    // Centred on the origin, which the camera faces, so a tap in the middle of the view lands on
    // it.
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

    // Added after the view, this widget lies over all of it and takes the tap, so the box is
    // neither tapped nor listed as a target.
    layer.Add<Widget>().Fill().BlocksTouch();
    TapMiddle();
    EXPECT_EQ(taps, 1);
    EXPECT_TRUE(GetCanvas().Describe().targets.empty());

    box.throughInterface = true;
    TapMiddle();
    EXPECT_EQ(taps, 2);
    EXPECT_EQ(GetCanvas().Describe().targets.size(), 1u);

    // Switching input off wins over throughInterface: the count stays at 2.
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
    // The anchor moves when the runtime runs, so time must pass before its new place can be read.
    // It outlives its node and waits far to the left of the canvas.
    runtime.RunFor(0.1f);
    EXPECT_LT(marker.CanvasCenter().x, -1000);
}

class CoveredSceneViewTest : public testing::Test {
protected:
    Bitmap Frame() {
        GetCanvas().Resize(display.PixelSize());
        return display.Capture([](Painter& painter) { GetCanvas().Draw(painter); });
    }
    // Corners are given as fractions of the layer. Laying a widget over the view is not enough:
    // CoveredBy is what tells the view that it may leave out what the widget hides.
    Widget& Cover(Vec2 from, Vec2 to, float cornerRadius = 0, float alpha = 1) {
        Widget& cover =
            layer.Add<Widget>().Span(from, to).Background(Color::Hex(0x00FF00).WithAlpha(alpha), cornerRadius);
        view.CoveredBy(cover);
        return cover;
    }
    static bool IsRed(Pixel pixel) { return pixel.r > 200 && pixel.g < 50 && pixel.b < 50; }

    // A quarter of the canvas in each direction.
    Display display{Display::Kind::Offscreen, {270, 480}};
    Runtime runtime;
    World3D& world = Scenes().Kept().Add<World3D>();
    Camera& camera = world.Add<Camera>(Vec3(0, 0, -10));
    // Forty units high, it fills the middle column from top to bottom, so a pixel there that is
    // not red was not rendered or is covered. Unlit keeps the red free of shading.
    MeshNode& pillar = world.Add<MeshNode>(MeshBuilder().Paint(0xFF0000).Unlit().Box(Vec3(0), {3, 40, 3}).Build());
    CanvasLayer& layer = Scenes().Kept().Add<CanvasLayer>();
    SceneView& view = layer.Add<SceneView>(&camera).Fill();
};

// The sheet's round corners leave the view's foot open, and the bar below closes it.
TEST_F(CoveredSceneViewTest, RowsThatOpaqueCoversShutOffAreNotRenderedAndTheRestIsAsBefore) {
    const Bitmap open = Frame();
    Widget& top = Cover({0, 0}, {1, 0.1f});
    Widget& sheet = Cover({0, 0.5f}, {1, 1}, 40);
    Widget& bar = Cover({0, 0.85f}, {1, 1});
    const Bitmap covered = Frame();
    // The covers leave rows 48 to 240 of 480 open. The samples stay inside that band, on the
    // pillar and at both sides of it.
    for (int y = 60; y < 230; y += 10) {
        for (const int x : {20, 135, 250}) {
            const glm::ivec4 change = glm::abs(glm::ivec4(open.At(x, y)) - glm::ivec4(covered.At(x, y)));
            EXPECT_LE(std::max({change.r, change.g, change.b, change.a}), 1) << x << ", " << y;
        }
    }
    EXPECT_TRUE(IsRed(covered.At(135, 150)));

    // The last picture stays when the camera goes: it holds only what was rendered.
    camera.SetActive(false);
    for (Widget* cover : {&top, &sheet, &bar}) cover->SetActive(false);
    const Bitmap kept = Frame();
    EXPECT_TRUE(IsRed(kept.At(135, 150)));
    // These rows lay under the top cover, the sheet and the bar, in that order. The pillar would
    // be red in them had they been rendered.
    for (const int y : {20, 300, 460}) EXPECT_FALSE(IsRed(kept.At(135, y))) << y;
}

// Between a sheet's round corners the sheet hides the view, which is drawn only beside them there: the corners show it.
// Put under the view, the sheet shows where the view was left out.
TEST_F(CoveredSceneViewTest, BesideASheetsRoundCornersTheViewShowsAndBetweenThemItIsLeftOut) {
    world.Add<MeshNode>(MeshBuilder().Paint(0xFF0000).Unlit().Box(Vec3(0), {80, 80, 1}).Build());
    // Its corners are 10 pixels round here, and its top is row 240.
    Widget& sheet = Cover({0, 0.5f}, {1, 1}, 40);
    for (const bool under : {false, true}) {
        SCOPED_TRACE(under ? "under the view" : "over the view");
        sheet.SetSiblingIndex(under ? 0 : 1);
        const Bitmap frame = Frame();
        // The corner's circle has its centre 10 pixels in and 10 down. In row 241 it begins almost
        // 5 pixels from the side, so the two outermost pixels at either side belong to the view.
        for (const int x : {0, 1, 268, 269}) EXPECT_TRUE(IsRed(frame.At(x, 241))) << x;
        for (const int x : {20, 135, 250}) {
            EXPECT_TRUE(IsRed(frame.At(x, 238))) << x;
            // With the sheet underneath, a view drawn here would paint red over it, so pure green
            // proves that the view was left out.
            EXPECT_EQ(frame.At(x, 245), Pixel(0, 255, 0, 255)) << x;
        }
        // Below the corners' rows the view is not even rendered.
        EXPECT_EQ(frame.At(135, 300), Pixel(0, 255, 0, 255));
    }
}

TEST_F(CoveredSceneViewTest, CoversThatLetTheViewShowThroughOrLeaveItsSidesOpenHideNothing) {
    Widget& faint = Cover({0, 0.5f}, {1, 1}, 0, 0.5f);
    // It starts a tenth of the way across, so 27 pixels at the left stay open and its rows must
    // still be rendered.
    Widget& narrow = Cover({0.1f, 0}, {1, 0.4f});
    // The picture itself is not looked at; the call makes the view render while the covers are
    // there.
    Frame();
    camera.SetActive(false);
    faint.SetActive(false);
    narrow.SetActive(false);
    const Bitmap kept = Frame();
    for (const int y : {20, 300, 460}) EXPECT_TRUE(IsRed(kept.At(135, y))) << y;
}

}  // namespace
}  // namespace torvane
