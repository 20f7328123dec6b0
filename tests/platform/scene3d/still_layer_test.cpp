#include "platform/scene3d/still_layer.h"

#include <algorithm>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "platform/graphics/painter.h"
#include "platform/graphics/picture.h"
#include "platform/host/display.h"
#include "platform/runtime/runtime.h"
#include "platform/scene3d/camera.h"
#include "platform/scene3d/camera_feed.h"
#include "platform/scene3d/mesh_builder.h"
#include "platform/scene3d/mesh_node.h"
#include "platform/scene3d/scene_renderer.h"
#include "platform/scene3d/world3d.h"

namespace torvane {
namespace {

constexpr Rect kView{0, 0, 160, 120};
constexpr int kWallLayer = 5;

// A lit street seen from above at a slant: boxes that stand, one that drives between them and stops for a while, a
// pane of glass in front of it, and a shadow under it.
class StillLayerTest : public testing::Test {
protected:
    StillLayerTest() {
        camera.position = {0, 14, -14};
        camera.LookAt(Vec3(0));
        camera.background = Color::Hex(0xBFE6F7);
        // The other view, a wall close in front of its camera, leaves depths that would hide the whole street.
        fromAbove.position = {1, 40, 0.5f};
        fromAbove.LookAt(Vec3(0));
        MeshNode& wall = world.Add<MeshNode>(MeshBuilder().Paint(0x35415F).Ground({0, 38, 0}, {80, 80}).Build());
        wall.layer = kWallLayer;
        camera.cullingMask &= ~MaskOf(kWallLayer);
        world.Add<MeshNode>(MeshBuilder().Paint(0x7A8194).Ground(Vec3(0), {30, 30}).Build());
        for (int i = -2; i <= 2; ++i) {
            standing.push_back(&world.Add<MeshNode>(
                MeshBuilder().Paint(0xE8A33D).Block(Vec3(4.0f * i, 0, 3), {2, 1.0f + i * i, 2}).Build()));
        }
        MeshNode& glass =
            world.Add<MeshNode>(MeshBuilder().Paint(0x9ADCF2).Block({0, 0, -2.5f}, {12, 2, 0.2f}).Build());
        glass.MaterialAt().tint = Color::White().WithAlpha(0.5f);
        car.Add<MeshNode>(MeshBuilder().ShadowRect({0, 0.05f, 0}, {2.2f, 4.4f}, 0.5f, 0.3f).Build());
    }

    // The frame drawn by a feed that has followed the scene, and by one that sees it for the first time. Views share
    // their depth buffer, so another is drawn in between.
    void ExpectAsIfDrawnAnew(int frame) {
        CameraFeed fresh, other;
        const Bitmap anew = display.Capture([&](Painter& painter) { fresh.Draw(painter, &camera, kView); });
        display.Capture([&](Painter& painter) { other.Draw(painter, &fromAbove, kView); });
        const Bitmap followed = display.Capture([&](Painter& painter) { feed.Draw(painter, &camera, kView); });
        int differing = 0;
        for (std::size_t i = 0; i < anew.pixels.size(); ++i) differing += followed.pixels[i] != anew.pixels[i];
        EXPECT_EQ(differing, 0) << "frame " << frame;
    }

    std::int64_t TrianglesOfOneFrame() {
        const std::int64_t before = SceneRenderer::WorkDone().triangles;
        display.Capture([&](Painter& painter) { feed.Draw(painter, &camera, kView); });
        return SceneRenderer::WorkDone().triangles - before;
    }

    Display display{Display::Kind::Offscreen, {160, 120}};
    Runtime runtime;
    World3D& world = Scenes().Kept().Add<World3D>();
    Camera& camera = world.Add<Camera>();
    Camera& fromAbove = world.Add<Camera>();
    std::vector<MeshNode*> standing;
    MeshNode& car = world.Add<MeshNode>(MeshBuilder().Paint(0x2F6FE0).Block(Vec3(0), {2, 1.4f, 4}).Build());
    CameraFeed feed;
};

// The car drives, stops long enough to join the layer, drives on; a box goes, another is moved; the camera turns.
TEST_F(StillLayerTest, EveryFrameIsTheOneThatDrawingEverythingGives) {
    for (int frame = 0; frame < 120; ++frame) {
        if (frame < 20 || (frame >= 60 && frame < 80)) car.position.x = -8 + 0.2f * static_cast<float>(frame % 60);
        if (frame == 70) standing[1]->SetActive(false);
        if (frame == 75) standing[3]->position.z += 1.5f;
        if (frame == 90) camera.position.x += 2;
        if (frame == 95) camera.LookAt(Vec3(0));
        ExpectAsIfDrawnAnew(frame);
    }
}

// The window draws the view again only around what changed, with what lies on it, and gives the pixels that drawing
// all of it gives: a box glows brighter and darker, as the town's landmarks do, and then stays as it is.
TEST_F(StillLayerTest, TheWindowDrawsTheViewAgainOnlyAroundWhatChanged) {
    // More of the street that stands still, so that the layer pays for itself while the box glows.
    for (const float x : {-6.0f, 6.0f}) {
        for (const float z : {-5.0f, 7.0f}) {
            world.Add<MeshNode>(MeshBuilder().Paint(0x6FA86A).Block({x, 0, z}, {2, 0.5f, 2}).Build());
        }
    }
    Painter* used = nullptr;
    const auto draw = [&](Painter& painter) {
        used = &painter;
        feed.Draw(painter, &camera, kView);
        painter.FillRect({50, 50, 60, 20}, Color::Black().WithAlpha(0.5f), 8);
    };
    float mostWhileGlowing = 0, mostWhileStill = 0;
    for (int frame = 0; frame < 100; ++frame) {
        const bool glowing = frame < 70;
        const float glow = glowing ? 0.1f * static_cast<float>(frame % 5) : 0;
        standing[2]->MaterialAt().emission = Color{glow, glow, glow};
        const Bitmap followed = display.Capture(draw);
        float redrawn = 0;
        for (const Rect& area : used->Redrawn()) redrawn += area.w * area.h;
        // Once the layer holds the street.
        if (frame >= 40 && glowing) mostWhileGlowing = std::max(mostWhileGlowing, redrawn);
        // Once the box has joined the layer too.
        if (frame >= 90) mostWhileStill = std::max(mostWhileStill, redrawn);
        display.Refresh();
        const Bitmap anew = display.Capture(draw);
        int differing = 0;
        for (std::size_t i = 0; i < anew.pixels.size(); ++i) differing += followed.pixels[i] != anew.pixels[i];
        EXPECT_EQ(differing, 0) << "frame " << frame;
    }
    EXPECT_GT(mostWhileGlowing, 0);
    EXPECT_LT(mostWhileGlowing, kView.w * kView.h / 4);
    EXPECT_EQ(mostWhileStill, 0);
}

// What lies on top is drawn again only inside the areas that changed, from one frame to the next and after another
// view drew into the depth they share: two boxes drive at either side of a see-through sheet over the street, which
// would be laid twice between them.
TEST_F(StillLayerTest, WhatLiesOnTopIsDrawnAgainOnlyWhereThePictureChanged) {
    // More of the street that stands still, so that the layer pays for itself while the boxes drive.
    for (const float x : {-6.0f, 6.0f}) {
        for (const float z : {-5.0f, 7.0f}) {
            world.Add<MeshNode>(MeshBuilder().Paint(0x6FA86A).Block({x, 0, z}, {2, 0.5f, 2}).Build());
        }
    }
    MeshNode& sheet = world.Add<MeshNode>(MeshBuilder().Paint(0xFFFFFF).Ground({0, 0.02f, 0}, {24, 24}).Build());
    sheet.MaterialAt().tint = Color::Hex(0x3050A0).WithAlpha(0.4f);
    MeshNode& left = world.Add<MeshNode>(MeshBuilder().Paint(0xE04040).Block(Vec3(0), {1, 1, 1}).Build());
    MeshNode& right = world.Add<MeshNode>(MeshBuilder().Paint(0x40E040).Block(Vec3(0), {1, 1, 1}).Build());
    // Sees only the sky, and leaves the farthest depth everywhere.
    Camera& sky = world.Add<Camera>(Vec3(0, -20, 0));
    sky.LookAt({0, -40, 0.1f});
    const auto drive = [&](int frame) {
        const float along = 0.12f * static_cast<float>(frame % 25);
        left.position = {-3, 0, -4 + along};
        right.position = {3, 0, -1 - along};
    };
    const auto shoot = [&](CameraFeed& feed, Camera& seen) {
        return display.Capture([&](Painter& painter) { feed.Draw(painter, &seen, kView); });
    };
    struct Case {
        const char* between;
        Camera* other;
    };
    for (const Case& test : {Case{"nothing", nullptr}, Case{"a view of the sky", &sky}}) {
        SCOPED_TRACE(std::string("drawn between frames: ") + test.between);
        CameraFeed followed;
        std::vector<Bitmap> frames;
        std::int64_t trianglesOfTheLastFrame = 0;
        for (int frame = 0; frame < 50; ++frame) {
            drive(frame);
            const std::int64_t before = SceneRenderer::WorkDone().triangles;
            frames.push_back(shoot(followed, camera));
            trianglesOfTheLastFrame = SceneRenderer::WorkDone().triangles - before;
            if (test.other) {
                CameraFeed other;
                shoot(other, *test.other);
            }
        }
        for (int frame = 30; frame < 50; ++frame) {
            drive(frame);
            CameraFeed fresh;
            const std::int64_t before = SceneRenderer::WorkDone().triangles;
            const Bitmap anew = shoot(fresh, camera);
            // The layer was in use.
            if (frame == 49) {
                EXPECT_LT(trianglesOfTheLastFrame, SceneRenderer::WorkDone().triangles - before);
            }
            int differing = 0;
            for (std::size_t i = 0; i < anew.pixels.size(); ++i) differing += frames[frame].pixels[i] != anew.pixels[i];
            EXPECT_EQ(differing, 0) << "frame " << frame;
        }
    }
}

// A sign of two slots, one of which blinks and at last turns to glass: the still slot joins the layer, the blinking one
// must stay out of it, or it would show through itself.
TEST_F(StillLayerTest, APartThatChangesStaysOutOfTheLayerWhileTheRestOfItsMeshJoins) {
    MeshNode& sign = world.Add<MeshNode>(MeshBuilder()
                                             .Paint(0xF2F2F2)
                                             .Block({3.5f, 0, 0}, {3, 2, 0.5f})
                                             .Slot(1)
                                             .Paint(0xFFFFFF)
                                             .Block({3.5f, 2, 0}, {3, 1.5f, 0.5f})
                                             .Build());
    for (int frame = 0; frame < 70; ++frame) {
        Material& blinking = sign.MaterialAt(1);
        blinking.tint = frame % 2 ? Color::Hex(0xE0402F) : Color::Hex(0x2FB0E0);
        if (frame >= 60) blinking.tint = blinking.tint.WithAlpha(0.4f);
        ExpectAsIfDrawnAnew(frame);
    }
}

TEST_F(StillLayerTest, AStillSceneDrawsOnlyWhatMovesOrIsSeeThrough) {
    const std::int64_t everything = TrianglesOfOneFrame();
    for (int frame = 0; frame < 40; ++frame) TrianglesOfOneFrame();
    EXPECT_LT(TrianglesOfOneFrame(), everything / 2);

    camera.position.x += 1;
    EXPECT_EQ(TrianglesOfOneFrame(), everything);
}

// A sign that shows a picture is drawn again only when it changes, or when its picture does.
TEST_F(StillLayerTest, ASignWithAPictureIsDrawnAgainOnlyWhenItsPictureChanges) {
    MeshNode& sign = world.Add<MeshNode>(MeshBuilder().Unlit().Panel({-5, 1.5f, -3}, {4, 2}).Build());
    sign.MaterialAt().picture = TextPlate("TORVANE", {64, 32}, Color::Hex(0xF2C94C));
    for (int frame = 0; frame < 40; ++frame) TrianglesOfOneFrame();
    EXPECT_EQ(TrianglesOfOneFrame(), 0);
    ExpectAsIfDrawnAnew(40);

    sign.MaterialAt().picture = TextPlate("GARAGE", {64, 32}, Color::Hex(0x56CCF2));
    EXPECT_GT(TrianglesOfOneFrame(), 0);
    EXPECT_EQ(TrianglesOfOneFrame(), 0);
    ExpectAsIfDrawnAnew(43);
}

// Dragged against the edge of the town, the camera moves in some frames and not in others: the layer would be drawn
// whole in each pause, at a cost above drawing everything once.
TEST_F(StillLayerTest, TheLayerWaitsForACameraThatHasStoppedForGood) {
    struct Case {
        const char* camera;
        std::function<bool(int)> movesIn;
        bool layerAtTheEnd;
    };
    const std::vector<Case> cases{
        {"stops for good", [](int frame) { return frame < 5; }, true},
        {"stops in every other frame", [](int frame) { return frame % 2 == 0; }, false},
        {"stops for three frames at a time", [](int frame) { return frame % 4 == 0; }, false},
        {"stops for nine frames at a time", [](int frame) { return frame % 10 == 0; }, false},
    };
    const StillLayer::Area viewport(0, 0, kView.w, kView.h);
    const Texture picture(static_cast<int>(kView.w), static_cast<int>(kView.h));
    for (const Case& test : cases) {
        SCOPED_TRACE(test.camera);
        StillLayer layer;
        int framesWithTheLayer = 0;
        bool layerAtTheEnd = false;
        for (int frame = 0; frame < 60; ++frame) {
            if (test.movesIn(frame)) camera.position.x += frame % 20 < 10 ? 0.1f : -0.1f;
            layerAtTheEnd = layer.PlanFor(RenderList(camera), viewport, {kView.w, kView.h}, picture).has_value();
            framesWithTheLayer += layerAtTheEnd;
        }
        EXPECT_EQ(layerAtTheEnd, test.layerAtTheEnd);
        if (!test.layerAtTheEnd) {
            EXPECT_EQ(framesWithTheLayer, 0);
        }
    }
}

}  // namespace
}  // namespace torvane
