#include "platform/scene3d/rendered_picture.h"

#include <algorithm>
#include <functional>

#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "platform/graphics/painter.h"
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

constexpr Pixel kRed(255, 0, 0, 255), kBlue(0, 0, 255, 255);

class RenderedPictureTest : public testing::Test {
protected:
    Display display{Display::Kind::Offscreen, {200, 200}};
    Runtime runtime;
    World3D& world = Scenes().Kept().Add<World3D>();
    Camera& camera = world.Add<Camera>(Vec3(0, 0, -10));
    MeshNode& box = world.Add<MeshNode>(MeshBuilder().Paint(0xFF0000).Unlit().Box(Vec3(0), Vec3(3)).Build());
};

// All pictures are drawn through one target, each into the part that it needs.
TEST_F(RenderedPictureTest, ASmallPictureAfterALargeOneShowsOnlyItsOwnScene) {
    camera.background = Color::Hex(0x0000FF);
    camera.viewport = {0, 0, 200, 200};
    RenderedPicture withBox(camera);
    box.SetActive(false);
    camera.viewport = {0, 0, 100, 100};
    RenderedPicture empty(camera);

    const Bitmap frame = display.Capture([&](Painter& painter) {
        painter.DrawPicture(withBox, {0, 0, 200, 200});
        painter.DrawPicture(empty, {0, 0, 80, 80});
    });
    EXPECT_EQ(frame.At(100, 100), kRed);
    EXPECT_EQ(frame.At(190, 190), kBlue);
    for (const glm::ivec2 spot : {glm::ivec2(40, 40), glm::ivec2(5, 5), glm::ivec2(75, 75)}) {
        EXPECT_EQ(frame.At(spot.x, spot.y), kBlue) << spot.x << ", " << spot.y;
    }
}

// A print is kept as pixels, so what it drew leaves GL memory soon, while a live view's meshes stay.
TEST_F(RenderedPictureTest, APrintLetsItsMeshesGoAndDrawsThemAgainAtAnotherSize) {
    camera.viewport = {0, 0, 200, 200};
    RenderedPicture picture(camera);
    display.Capture([&](Painter& painter) { painter.DrawPicture(picture, {0, 0, 200, 200}); });
    EXPECT_EQ(SceneRenderer::MeshesInGlMemory(), 1);

    box.SetActive(false);
    world.Add<MeshNode>(MeshBuilder().Paint(0x0000FF).Unlit().Box(Vec3(0, -5, 0), Vec3(3)).Build());
    CameraFeed feed;
    for (int frame = 0; frame < 100; ++frame) {
        display.Capture([&](Painter& painter) { feed.Draw(painter, &camera, {0, 0, 200, 200}); });
    }
    EXPECT_EQ(SceneRenderer::MeshesInGlMemory(), 1);

    const Bitmap frame = display.Capture([&](Painter& painter) { painter.DrawPicture(picture, {0, 0, 100, 100}); });
    EXPECT_EQ(frame.At(50, 50), kRed);
    EXPECT_EQ(SceneRenderer::MeshesInGlMemory(), 2);
}

// A view that the interface cuts short draws only the part that shows, which is then as it is in the whole view, but
// for the smoothing of edges along the cut, which cannot see beyond it.
TEST_F(RenderedPictureTest, AFeedCutByAClipDrawsItsShownPartAsTheWholeViewShowsIt) {
    box.rotation = FromEuler({30, 40, 0});
    camera.background = Color::Hex(0x0000FF);
    constexpr Rect kWhole{0, 0, 200, 200}, kShown{0, 60, 200, 80};
    CameraFeed feed;
    const Bitmap whole = display.Capture([&](Painter& painter) { feed.Draw(painter, &camera, kWhole); });
    const Bitmap cut = display.Capture([&](Painter& painter) {
        painter.state.clip = kShown;
        feed.Draw(painter, &camera, kWhole);
    });

    int red = 0, differing = 0;
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 200; ++x) {
            const bool shown = kShown.Contains({x + 0.5f, y + 0.5f});
            const glm::ivec4 change = glm::abs(glm::ivec4(cut.At(x, y)) - glm::ivec4(whole.At(x, y)));
            if (shown) {
                red += cut.At(x, y) == kRed;
                const bool alongTheCut = y == 60 || y == 139;
                differing += !alongTheCut && std::max({change.r, change.g, change.b}) > 2;
            } else {
                EXPECT_TRUE(cut.At(x, y) != kRed && cut.At(x, y) != kBlue) << x << ", " << y;
            }
        }
    }
    EXPECT_GT(red, 1000);
    EXPECT_EQ(differing, 0);
}

// A mesh's solid parts are drawn together where their slots differ modulo four, each still in its own material.
TEST_F(RenderedPictureTest, EachPartOfAMeshWearsItsSlotsMaterialWhetherDrawnTogetherOrNot) {
    box.SetActive(false);
    camera.background = Color::Hex(0x000000);
    camera.viewport = {0, 0, 200, 200};
    const std::vector<Pixel> colors{{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 0, 255}};
    const std::vector<std::vector<int>> cases{{0, 1}, {1, 5}, {2, 6, 3}, {3, 2, 1, 0}, {4, 0}};
    for (const std::vector<int>& slots : cases) {
        MeshBuilder builder;
        const float width = 3.0f / static_cast<float>(slots.size());
        std::vector<Vec3> centers;
        for (std::size_t i = 0; i < slots.size(); ++i) {
            centers.emplace_back(1.5f - width * (static_cast<float>(i) + 0.5f), 0, 0);
            builder.Slot(slots[i]).Paint(0xFFFFFF).Unlit().Box(centers.back(), Vec3(width * 0.7f, 1, 1));
        }
        MeshNode& strip = world.Add<MeshNode>(builder.Build());
        for (std::size_t i = 0; i < slots.size(); ++i) {
            const Pixel c = colors[i];
            strip.MaterialAt(slots[i]).tint = Color{c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, 1};
        }
        CameraFeed feed;
        const Bitmap frame = display.Capture([&](Painter& painter) { feed.Draw(painter, &camera, {0, 0, 200, 200}); });
        for (std::size_t i = 0; i < slots.size(); ++i) {
            const Vec4 clip = camera.ViewProjection() * Vec4(centers[i], 1);
            const auto x = static_cast<int>((clip.x / clip.w * 0.5f + 0.5f) * 200);
            EXPECT_EQ(frame.At(x, 100), colors[i])
                << "slots " << fmt::format("{}", fmt::join(slots, ",")) << ", part " << i;
        }
        strip.SetActive(false);
    }
}

// Pictures are drawn with one sample a pixel and then smoothed as they are shown, in grey too: a slanted edge gets
// pixels between its two sides, also against a clear background, where they are partly covered, while what lies wholly
// inside is left as drawn.
TEST_F(RenderedPictureTest, SlantedEdgesAreSmoothedAndFlatPartsAreLeftAlone) {
    box.rotation = FromEuler({0, 0, 20});
    struct Case {
        Color background;
        bool grey;
        Pixel inside, outside;
    };
    const std::vector<Case> cases{{Color::Hex(0x0000FF), false, kRed, kBlue},
                                  {Color::Clear(), false, kRed, Pixel(0, 0, 0, 255)},
                                  {Color::Hex(0x0000FF), true, Pixel(76, 76, 76, 255), Pixel(29, 29, 29, 255)}};
    for (const Case& c : cases) {
        camera.background = c.background;
        CameraFeed feed;
        const Bitmap frame = display.Capture([&](Painter& painter) {
            painter.FillRect({0, 0, 200, 200}, Color::Black());
            painter.state.grey = c.grey;
            feed.Draw(painter, &camera, {0, 0, 200, 200});
        });
        const int low = std::min(c.inside.r, c.outside.r) + 8, high = std::max(c.inside.r, c.outside.r) - 8;
        int between = 0;
        for (int y = 0; y < 200; ++y) {
            for (int x = 0; x < 200; ++x) between += frame.At(x, y).r > low && frame.At(x, y).r < high;
        }
        const std::string name = fmt::format("background alpha {}, grey {}", c.background.a, c.grey);
        EXPECT_GT(between, 60) << name;
        EXPECT_LE(glm::distance(Vec4(frame.At(100, 100)), Vec4(c.inside)), 2) << name;
        EXPECT_LE(glm::distance(Vec4(frame.At(5, 5)), Vec4(c.outside)), 2) << name;
    }
}

// How much of each pixel of a `size` square the box's outline covers, worked out from its corners with many samples a
// pixel, or with one in the middle when `samples` is 1.
std::vector<float> CoverOfBox(const Camera& camera, const MeshNode& box, int size, int samples) {
    std::vector<Vec2> corners;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 local((corner & 1) ? 1.5f : -1.5f, (corner & 2) ? 1.5f : -1.5f, (corner & 4) ? 1.5f : -1.5f);
        const Vec4 clip = camera.ViewProjection() * box.WorldMatrix() * Vec4(local, 1);
        corners.emplace_back((clip.x / clip.w * 0.5f + 0.5f) * size, (0.5f - clip.y / clip.w * 0.5f) * size);
    }
    // The outline of a box is the hull of its corners: gift wrapping, from the leftmost.
    std::vector<Vec2> hull;
    std::size_t at = std::ranges::min_element(corners, {}, [](Vec2 p) { return p.x; }) - corners.begin();
    do {
        hull.push_back(corners[at]);
        std::size_t next = (at + 1) % corners.size();
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const Vec2 a = corners[next] - corners[at], b = corners[i] - corners[at];
            if (a.x * b.y - a.y * b.x < 0) next = i;
        }
        at = next;
    } while (corners[at] != hull.front() && hull.size() <= corners.size());
    const auto inside = [&](Vec2 p) {
        for (std::size_t i = 0; i < hull.size(); ++i) {
            const Vec2 a = hull[(i + 1) % hull.size()] - hull[i], b = p - hull[i];
            if (a.x * b.y - a.y * b.x < 0) return false;
        }
        return true;
    };
    std::vector<float> cover(std::size_t(size) * size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            int hits = 0;
            for (int sy = 0; sy < samples; ++sy) {
                for (int sx = 0; sx < samples; ++sx) {
                    hits += inside({x + (sx + 0.5f) / samples, y + (sy + 0.5f) / samples});
                }
            }
            cover[std::size_t(y) * size + x] = static_cast<float>(hits) / (samples * samples);
        }
    }
    return cover;
}

// Smoothed, an outline comes close to what it covers of each pixel, against a clear background too: much closer than
// one sample a pixel does, at the steep and the gentle slants alike, where a step runs for many pixels.
TEST_F(RenderedPictureTest, SmoothedOutlinesComeCloseToWhatTheyCoverOfEachPixel) {
    camera.viewport = {0, 0, 200, 200};
    for (const Color background : {Color::Hex(0x0000FF), Color::Clear()}) {
        camera.background = background;
        for (const float degrees : {3.0f, 10.0f, 20.0f, 33.0f, 45.0f}) {
            SCOPED_TRACE(fmt::format("background alpha {}, turned {} degrees", background.a, degrees));
            box.rotation = FromEuler({0, 0, degrees});
            CameraFeed feed;
            const Bitmap frame = display.Capture([&](Painter& painter) {
                painter.FillRect({0, 0, 200, 200}, Color::Black());
                feed.Draw(painter, &camera, {0, 0, 200, 200});
            });
            const std::vector<float> exact = CoverOfBox(camera, box, 200, 16),
                                     sampled = CoverOfBox(camera, box, 200, 1);
            double smoothedError = 0, sampledError = 0;
            int edge = 0;
            for (std::size_t i = 0; i < exact.size(); ++i) {
                if (exact[i] == sampled[i] && (exact[i] == 0 || exact[i] == 1)) continue;
                ++edge;
                smoothedError += std::abs(frame.pixels[i].r / 255.0 - exact[i]);
                sampledError += std::abs(sampled[i] - exact[i]);
            }
            ASSERT_GT(edge, 300);
            EXPECT_LT(smoothedError, 0.8 * sampledError);
        }
    }
}

// Under something opaque, a live picture is neither smoothed nor drawn; around it, it is as it is when all of it is.
TEST_F(RenderedPictureTest, AFeedLeavesOutWhatIsHiddenAndDrawsTheRestAsWhole) {
    camera.viewport = {0, 0, 200, 200};
    camera.background = Color::Hex(0x0000FF);
    box.rotation = FromEuler({0, 0, 20});
    const auto frame = [&](const Rect& hidden) {
        CameraFeed feed;
        return display.Capture([&](Painter& painter) {
            painter.FillRect({0, 0, 200, 200}, Color::Black());
            feed.Draw(painter, &camera, {0, 0, 200, 200}, 0, hidden);
        });
    };
    const Bitmap whole = frame({});
    const std::vector<std::pair<const char*, Rect>> cases{{"the middle of the foot", {30, 180, 140, 20}},
                                                          {"a hole over the box", {60, 60, 80, 80}},
                                                          {"all of it", {-10, -10, 300, 300}},
                                                          {"nothing", {}}};
    for (const auto& [what, hidden] : cases) {
        const Bitmap drawn = frame(hidden);
        int wrong = 0;
        for (int y = 0; y < 200; ++y) {
            for (int x = 0; x < 200; ++x) {
                const bool covered = hidden.Contains({x + 0.5f, y + 0.5f});
                wrong += drawn.At(x, y) != (covered ? Pixel(0, 0, 0, 255) : whole.At(x, y));
            }
        }
        EXPECT_EQ(wrong, 0) << what;
    }
}

// A print is smoothed once, when it is made, and laid exactly on the pixels it looks as the same scene does when it is
// smoothed as it is drawn, see-through or grey too.
TEST_F(RenderedPictureTest, APrintLaidOnItsPixelsLooksAsTheSceneSmoothedAsItIsDrawn) {
    box.rotation = FromEuler({0, 0, 20});
    camera.viewport = {0, 0, 160, 160};
    struct Case {
        Color background;
        bool grey;
    };
    const std::vector<Case> cases{{Color::Hex(0x0000FF), false}, {Color::Clear(), false}, {Color::Hex(0x0000FF), true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("background alpha {}, grey {}", c.background.a, c.grey));
        camera.background = c.background;
        const auto draw = [&](const std::function<void(Painter&)>& picture) {
            return display.Capture([&](Painter& painter) {
                painter.FillRect({0, 0, 200, 200}, Color::Hex(0x808080));
                painter.state.grey = c.grey;
                picture(painter);
            });
        };
        CameraFeed feed;
        const Bitmap live = draw([&](Painter& painter) { feed.Draw(painter, &camera, {20, 20, 160, 160}); });
        RenderedPicture print(camera);
        const Bitmap printed = draw([&](Painter& painter) { painter.DrawPicture(print, {20, 20, 160, 160}); });
        // Grey is worked out from the smoothed colours, which the print keeps in whole levels.
        int differing = 0;
        for (std::size_t i = 0; i < live.pixels.size(); ++i) {
            const glm::ivec4 difference = glm::abs(glm::ivec4(live.pixels[i]) - glm::ivec4(printed.pixels[i]));
            differing += std::max({difference.r, difference.g, difference.b, difference.a}) > 1;
        }
        EXPECT_EQ(differing, 0);
    }
}

}  // namespace
}  // namespace torvane
