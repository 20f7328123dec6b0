#include "platform/graphics/painter.h"

#include <fstream>
#include <functional>
#include <initializer_list>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include "platform/host/display.h"
#include "platform/runtime/runtime.h"
#include "support/temporary_folder.h"

namespace torvane {
namespace {

constexpr Color kRed = Color::Hex(0xFF0000);
constexpr Pixel kRedPixel(255, 0, 0, 255);

class PainterTest : public testing::Test {
protected:
    Display display{Display::Kind::Offscreen, {200, 200}};
    Runtime runtime;
};

TEST_F(PainterTest, RoundsMirrorsAndClips) {
    const Bitmap frame = display.Capture([](Painter& painter) {
        painter.state.transform = {{-1, 0}, {0, 1}, {100, 0}};
        painter.FillRect({0, 0, 80, 80}, kRed, 30);
        painter.state = {.clip = {0, 100, 50, 100}};
        painter.FillRect({0, 100, 100, 100}, kRed);
    });
    EXPECT_EQ(frame.At(60, 40), kRedPixel);
    EXPECT_EQ(frame.At(20, 40), kRedPixel);
    EXPECT_NE(frame.At(19, 40), kRedPixel);
    EXPECT_NE(frame.At(22, 2), kRedPixel);
    EXPECT_EQ(frame.At(49, 150), kRedPixel);
    EXPECT_NE(frame.At(50, 150), kRedPixel);
}

TEST_F(PainterTest, AFrameThatOverflowsTheAtlasIsStillRight) {
    const auto draw = [](Painter& painter, bool flood) {
        painter.DrawText(TextLayout("Before", {}), {0, 0}, kRed);
        for (float size = 120; flood && size < 250; ++size) {
            for (const char* name : {"glyphs/plus", "glyphs/minus"}) {
                painter.DrawPicture(*Art(name), {0, 150, size, size});
            }
        }
        painter.FillRect({0, 100, 200, 100}, kRed);
        painter.DrawText(TextLayout("After", {}), {0, 50}, kRed);
    };
    const Bitmap calm = display.Capture([&](Painter& painter) { draw(painter, false); });
    EXPECT_TRUE(display.Capture([&](Painter& painter) { draw(painter, true); }).pixels == calm.pixels);
}

// The atlas starts small and grows in the second frame, or at once when the first fills it.
TEST_F(PainterTest, WhatIsInTheAtlasLooksTheSameOnceItHasGrown) {
    const auto draw = [](Painter& painter, bool flood) {
        painter.DrawText(TextLayout("Before", {}), {0, 0}, kRed);
        painter.DrawPicture(*Art("glyphs/plus"), {100, 0, 64, 64});
        for (float size = 120; flood && size < 200; ++size)
            painter.DrawPicture(*Art("glyphs/minus"), {0, 150, size, size});
        painter.DrawText(TextLayout("After", {}), {0, 50}, kRed);
    };
    const Bitmap small = display.Capture([&](Painter& painter) { draw(painter, false); });
    EXPECT_NE(small.At(130, 30), small.At(199, 199));
    EXPECT_TRUE(display.Capture([&](Painter& painter) { draw(painter, false); }).pixels == small.pixels);

    Display another{Display::Kind::Offscreen, {200, 200}};
    const auto flooded = [&](Display& display) {
        return display.Capture([&](Painter& painter) { draw(painter, true); });
    };
    EXPECT_TRUE(flooded(another).pixels == flooded(display).pixels);
}

// The first frame draws them through the atlas, later ones with draw calls of their own.
TEST_F(PainterTest, LargePlainAreasLookTheSameInTheFirstFrameAsLater) {
    const auto draw = [](Painter& painter) {
        painter.FillRect({0, 0, 200, 120}, Color::Hex(0x3366CC));
        painter.FillGradient({0, 20, 200, 150}, kRed.WithAlpha(0.6f), Color::Hex(0x22AA44).WithAlpha(0.3f));
        painter.FillRect({10, 10, 180, 180}, Color::Hex(0xFFCC00).WithAlpha(0.5f), 40);
    };
    const Bitmap first = display.Capture(draw);
    const Bitmap later = display.Capture(draw);
    ASSERT_EQ(first.pixels.size(), later.pixels.size());
    // The two ways of drawing round colours a step apart at most, which layers of blending can add up.
    int farthest = 0;
    for (std::size_t i = 0; i < first.pixels.size(); ++i) {
        const glm::ivec4 apart = glm::abs(glm::ivec4(first.pixels[i]) - glm::ivec4(later.pixels[i]));
        farthest = std::max({farthest, apart.r, apart.g, apart.b, apart.a});
    }
    EXPECT_LE(farthest, 2);
}

// What lies wholly under opaque rectangles drawn later is left out, and so is the clear under a window that they cover;
// nothing that shows may go with it.
TEST_F(PainterTest, WhatOpaqueRectanglesHideIsLeftOutAndAllElseShows) {
    constexpr Color kBlue = Color::Hex(0x2050D0), kGreen = Color::Hex(0x20A040);
    const Pixel blue = ToPixel(kBlue), green = ToPixel(kGreen), clear = ToPixel(Color::Hex(0x1F2A44));
    struct Probe {
        Vec2 at;
        std::optional<Pixel> pixel;  // Without one, as where the cover is not drawn.
    };
    struct Case {
        const char* frame;
        std::function<void(Painter&)> under;
        std::vector<Probe> probes;
    };
    const auto background = [](Painter& painter) { painter.FillRect({0, 0, 200, 200}, kRed); };
    const std::vector<Case> cases{
        {"a background half under the cover", background, {{{10, 10}, blue}, {{10, 150}, kRedPixel}}},
        {"one wholly under it and the rest",
         [&](Painter& painter) {
             background(painter);
             painter.FillRect({0, 100, 200, 100}, kGreen);
         },
         {{{10, 10}, blue}, {{10, 150}, green}, {{100, 100}, green}}},
        {"a row left open between two",
         [&](Painter& painter) {
             background(painter);
             painter.FillRect({0, 101, 200, 99}, kGreen);
         },
         {{{100, 100}, kRedPixel}, {{100, 101}, green}}},
        {"see-through on top of the background",
         [&](Painter& painter) {
             background(painter);
             painter.FillRect({0, 0, 200, 200}, Color::Hex(0xFFE040).WithAlpha(0.5f));
         },
         {{{10, 10}, blue}, {{10, 150}, std::nullopt}}},
        {"no background: the clear shows", [](Painter&) {}, {{{10, 150}, clear}}},
        {"a cover with round corners hides less",
         [&](Painter& painter) {
             background(painter);
             painter.FillRect({0, 100, 200, 100}, kGreen, 40);
         },
         {{{1, 198}, kRedPixel}, {{100, 150}, green}}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.frame);
        const auto draw = [&](bool covered) {
            // What the window held before must not show through where nothing is drawn.
            display.Capture([&](Painter& painter) { painter.FillRect({0, 0, 200, 200}, Color::Hex(0xFF00FF)); });
            return display.Capture([&](Painter& painter) {
                test.under(painter);
                // Small, and so drawn another way: the cover is a call of its own, as a window's parts are.
                painter.FillRect({190, 190, 4, 4}, Color::White().WithAlpha(0.5f));
                if (covered) painter.FillRect({0, 0, 200, 100}, kBlue);
            });
        };
        const Bitmap frame = draw(true), uncovered = draw(false);
        for (const Probe& probe : test.probes) {
            const int x = static_cast<int>(probe.at.x), y = static_cast<int>(probe.at.y);
            EXPECT_EQ(frame.At(x, y), probe.pixel.value_or(uncovered.At(x, y))) << x << ", " << y;
        }
        // Below the cover, the frame is the one drawn without it.
        int differing = 0;
        for (int y = 100; y < 200; ++y) {
            for (int x = 0; x < 200; ++x) differing += frame.At(x, y) != uncovered.At(x, y);
        }
        EXPECT_EQ(differing, 0);
    }
}

// Such textures get a spare row and column, which must not show.
TEST_F(PainterTest, APictureWithSidesOfPowersOfTwoFillsItsPlaceToTheEdges) {
    const Sprite plate = TextPlate("", {256, 128}, kRed);
    const Bitmap frame = display.Capture([&](Painter& painter) {
        painter.DrawPicture(*plate, {0, 0, 128, 64});
        painter.DrawPicture(*plate, {0, 100, 256, 128});
    });
    for (const glm::ivec2 inside : {glm::ivec2(0, 0), {127, 0}, {0, 63}, {127, 63}, {0, 199}, {199, 100}}) {
        EXPECT_EQ(frame.At(inside.x, inside.y), kRedPixel) << inside.x << ", " << inside.y;
    }
    for (const glm::ivec2 outside : {glm::ivec2(128, 30), {30, 64}}) {
        EXPECT_NE(frame.At(outside.x, outside.y), kRedPixel) << outside.x << ", " << outside.y;
    }
}

TEST_F(PainterTest, DrawsWithoutColourWhereAsked) {
    const Sprite plate = TextPlate("", {40, 40}, kRed);
    // The shader compiler is let go after the first frames, and the grey shader is only built when first needed.
    for (int frame = 0; frame < 2; ++frame) {
        display.Capture([&](Painter& painter) { painter.FillRect({0, 0, 40, 40}, kRed); });
    }
    const Bitmap frame = display.Capture([&](Painter& painter) {
        painter.state.grey = true;
        painter.DrawPicture(*plate, {100, 100, 40, 40});
        painter.FillRect({0, 0, 40, 40}, kRed);
    });
    for (const glm::ivec2 place : {glm::ivec2(120, 120), {20, 20}}) {
        const Pixel pixel = frame.At(place.x, place.y);
        EXPECT_GT(pixel.r, 40) << place.x;
        EXPECT_EQ(pixel.r, pixel.g) << place.x;
        EXPECT_EQ(pixel.g, pixel.b) << place.x;
    }
    EXPECT_EQ(frame.At(99, 120), frame.At(60, 60));
}

// An opaque 3D picture laid at full strength is drawn without blending; that must never show in its pixels.
TEST_F(PainterTest, AnOpaqueRoughPictureLooksAsASeeThroughOne) {
    Texture texture(16, 16);
    std::vector<Pixel> pixels(16 * 16, Pixel(0, 0, 255, 255));
    for (int i = 0; i < 16 * 16; ++i) {
        if (i % 16 < i / 16) pixels[i] = kRedPixel;
    }
    texture.Write(0, 0, 16, 16, pixels.data());
    struct Case {
        const char* name;
        float alpha, radius;
        Color tint = Color::White();
    };
    for (const Case& test : std::initializer_list<Case>{{"at full strength", 1, 0},
                                                        {"faded", 0.5f, 0},
                                                        {"tinted see-through", 1, 0, Color::White().WithAlpha(0.5f)},
                                                        {"with round corners", 1, 6}}) {
        const auto drawn = [&](bool opaque) {
            return display.Capture([&](Painter& painter) {
                painter.FillRect({0, 0, 200, 200}, Color::Hex(0x00FF00));
                painter.state.alpha = test.alpha;
                painter.DrawTexture({.texture = &texture, .rough = true, .opaque = opaque}, {20, 20, 16, 16}, test.tint,
                                    test.radius);
            });
        };
        const Bitmap seeThrough = drawn(false);
        EXPECT_NE(seeThrough.At(22, 33), seeThrough.At(33, 22)) << test.name;
        EXPECT_TRUE(drawn(true).pixels == seeThrough.pixels) << test.name;
    }
}

// Smoothing reads whole texels: where the brightness is even there is no edge, and a rough picture drawn larger than
// its texels shows each of them unblended, see-through or opaque.
TEST_F(PainterTest, ARoughPictureDrawnLargerShowsWholeTexelsWhereItsBrightnessIsEven) {
    // Alike in brightness to a level.
    const Pixel magenta(255, 0, 255, 255), green(0, 179, 0, 255);
    Texture texture(8, 8);
    std::vector<Pixel> checks(8 * 8);
    for (int i = 0; i < 8 * 8; ++i) checks[i] = (i % 8 + i / 8) % 2 == 0 ? magenta : green;
    texture.Write(0, 0, 8, 8, checks.data());
    for (const bool opaque : {false, true}) {
        const Bitmap frame = display.Capture([&](Painter& painter) {
            painter.FillRect({0, 0, 200, 200}, Color::Black());
            painter.DrawTexture({.texture = &texture, .rough = true, .opaque = opaque}, {20, 20, 40, 40});
        });
        int blended = 0;
        for (int y = 20; y < 60; ++y) {
            for (int x = 20; x < 60; ++x) blended += frame.At(x, y) != magenta && frame.At(x, y) != green;
        }
        EXPECT_EQ(blended, 0) << "opaque " << opaque;
        EXPECT_EQ(frame.At(22, 22), magenta) << "opaque " << opaque;
        EXPECT_EQ(frame.At(27, 22), green) << "opaque " << opaque;
    }
}

// Each run has drawings of its own, which the painter has not seen.
TEST_F(PainterTest, AForeseenDrawingLooksAsOneMadeInPlace) {
    const auto firstFrame = [&](bool foresee) {
        Runtime fresh;
        const Sprite logo = Art("brand/logo");
        if (foresee) logo->Foresee({300, 150}, nullptr);
        Bitmap frame = display.Capture([&](Painter& painter) { painter.DrawPicture(*logo, {0, 0, 300, 150}); }, false);
        runtime.MakeCurrent();
        return frame;
    };
    const Bitmap inPlace = firstFrame(false);
    EXPECT_NE(inPlace.At(100, 50), inPlace.At(199, 199));
    EXPECT_TRUE(firstFrame(true).pixels == inPlace.pixels);
}

// A frame is drawn again only where it differs from the last one, or where a texture that it shows changed, and gives
// the pixels that drawing all of it gives.
TEST_F(PainterTest, AFrameIsDrawnOnlyWhereItChangedAndLooksAsIfDrawnWhole) {
    // A picture laid exactly on its pixels is copied; a rough one is smoothed as it is drawn, with texels as far as
    // the smoothing reaches along an edge: here, one across the middle.
    Texture plain(32, 32), rough(64, 64);
    std::vector<Pixel> halves(64 * 64);
    for (int i = 0; i < 64 * 64; ++i) halves[i] = i / 64 < 32 ? Pixel(250, 250, 250, 255) : Pixel(10, 10, 10, 255);
    plain.Write(0, 0, 32, 32, halves.data());
    rough.Write(0, 0, 64, 64, halves.data());
    const std::vector<Pixel> white(8 * 8, Pixel(255, 255, 255, 255)), grey(8 * 8, Pixel(128, 128, 128, 255));
    struct Scene {
        Vec2 box{10, 10};
        std::string label = "Torvane";
        float veil = 0;
    } scene;
    struct Step {
        const char* change;
        std::function<void()> make;
        // Where the frame must be drawn again, in window pixels, and at most how many pixels it may draw.
        Rect changed;
        float mostRedrawn;
    };
    const std::vector<Step> steps{
        {"nothing", [] {}, {}, 0},
        {"a box moves",
         [&] {
             scene.box = {14, 12};
         },
         {10, 10, 24, 22},
         64 * 32},
        {"the label", [&] { scene.label = "Garage"; }, {96, 0, 104, 64}, 128 * 64},
        {"texels of a copied picture", [&] { plain.Write(4, 4, 8, 8, white.data()); }, {124, 160, 8, 8}, 8 * 8},
        {"texels of a smoothed picture", [&] { rough.Write(24, 28, 8, 8, grey.data()); }, {44, 148, 8, 8}, 64 * 64},
        {"a veil over all but a corner", [&] { scene.veil = 0.5f; }, {0, 0, 190, 190}, 200 * 200},
        {"more changes of a smoothed picture than it keeps",
         [&] {
             for (int change = 0; change < 9; ++change) rough.Write(0, 0, 8, 8, white.data());
         },
         {20, 176, 8, 8},
         64 * 64},
    };
    Painter* used = nullptr;
    const auto frame = [&](Painter& painter) {
        used = &painter;
        painter.FillRect({0, 0, 200, 200}, Color::Hex(0x203050));
        painter.FillRect(Rect::Between(scene.box, scene.box + 20.0f), Color::Hex(0x30C060).WithAlpha(0.7f), 6);
        painter.DrawText(TextLayout(scene.label, {}), {100, 10}, Color::White());
        painter.DrawTexture({.texture = &plain, .uv = {0, 1, 1, -1}, .opaque = true}, {120, 140, 32, 32});
        painter.DrawTexture({.texture = &rough, .uv = {0, 1, 1, -1}, .rough = true, .opaque = true}, {20, 120, 64, 64});
        if (scene.veil > 0) painter.FillRect({0, 0, 190, 190}, Color::Black().WithAlpha(scene.veil));
    };
    display.Capture(frame);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.change);
        const Bitmap before = display.Capture(frame);
        step.make();
        const Bitmap after = display.Capture(frame);
        float redrawn = 0;
        for (const Rect& area : used->Redrawn()) redrawn += area.w * area.h;
        EXPECT_LE(redrawn, step.mostRedrawn);
        display.Refresh();
        const Bitmap whole = display.Capture(frame);
        int differing = 0, changedElsewhere = 0;
        for (int y = 0; y < 200; ++y) {
            for (int x = 0; x < 200; ++x) {
                differing += after.At(x, y) != whole.At(x, y);
                changedElsewhere += after.At(x, y) != before.At(x, y) && !step.changed.Inset(-6).Contains({x, y});
            }
        }
        EXPECT_EQ(differing, 0);
        // The steps change what they say they change.
        EXPECT_EQ(changedElsewhere, 0);
        EXPECT_EQ(before.pixels != after.pixels, !step.changed.IsEmpty());
    }
}

// Each kind of shape lies where it is drawn after the window has changed its size, whichever size it was made at.
TEST_F(PainterTest, EveryKindOfShapeLiesInPlaceAfterTheWindowChangesItsSize) {
    Texture picture(16, 16);
    const std::vector<Pixel> white(16 * 16, Pixel(255, 255, 255, 255));
    picture.Write(0, 0, 16, 16, white.data());
    struct Case {
        const char* shape;
        std::function<void(Painter&)> draw;
    };
    const Rect place{20, 20, 16, 16};
    const std::vector<Case> cases{
        {"a fill", [&](Painter& painter) { painter.FillRect(place, kRed); }},
        {"a see-through fill", [&](Painter& painter) { painter.FillRect(place, kRed.WithAlpha(0.99f)); }},
        {"a picture", [&](Painter& painter) { painter.DrawTexture({.texture = &picture}, place); }},
        {"a rough picture",
         [&](Painter& painter) { painter.DrawTexture({.texture = &picture, .rough = true}, place); }},
        {"an opaque rough picture",
         [&](Painter& painter) { painter.DrawTexture({.texture = &picture, .rough = true, .opaque = true}, place); }},
        {"a grey rough picture",
         [&](Painter& painter) {
             painter.state.grey = true;
             painter.DrawTexture({.texture = &picture, .rough = true}, place);
         }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.shape);
        // Made at one size, each kind of program is then used at another.
        Painter painter;
        for (const Vec2 size : {Vec2(200, 200), Vec2(120, 160), Vec2(200, 200)}) {
            painter.BeginFrame(size, Color::Black());
            test.draw(painter);
            painter.EndFrame(true);
            Pixel inside, outside;
            glReadPixels(28, static_cast<int>(size.y) - 29, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &inside);
            glReadPixels(44, static_cast<int>(size.y) - 45, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &outside);
            EXPECT_GT(inside.r, 120) << size.x;
            EXPECT_EQ(outside, Pixel(0, 0, 0, 255)) << size.x;
        }
    }
}

// A frame that would give the pixels of the last one drawn is not drawn again; any change to it, or to the pixels
// of a texture that it shows, is.
TEST_F(PainterTest, DrawsAFrameOnlyWhenItsPixelsWouldChange) {
    Painter painter;
    Texture texture(2, 2);
    const std::vector<Pixel> green(4, Pixel(0, 255, 0, 255));
    struct Case {
        const char* name;
        std::function<void()> change;
        bool force, drawn;
        Color background = Color::White(), rect = kRed;
    };
    Color background, rect;
    const std::vector<Case> cases{
        {"the same frame", [] {}, false, false},
        {"a shape of another colour", [] {}, false, true, Color::White(), Color::Hex(0x0000FF)},
        {"another background", [] {}, false, true, Color::Black()},
        {"a texture drawn into", [&] { texture.Write(0, 0, 2, 2, green.data()); }, false, true},
        {"a frame that must be drawn", [] {}, true, true},
        {"after the window lost its pixels", [&] { painter.ForgetShown(); }, false, true},
    };
    const auto frame = [&](bool force) {
        painter.BeginFrame({200, 200}, background);
        painter.FillRect({10, 10, 50, 50}, rect);
        painter.DrawTexture({.texture = &texture}, {100, 100, 20, 20});
        return painter.EndFrame(force);
    };
    // The atlas grows in the second frame.
    frame(true);
    for (const Case& test : cases) {
        background = Color::White();
        rect = kRed;
        frame(true);
        test.change();
        background = test.background;
        rect = test.rect;
        EXPECT_EQ(frame(test.force), test.drawn) << test.name;
    }
}

TEST_F(PainterTest, DecodesSoundPicturesOnly) {
    const TemporaryFolder folder;
    Bitmap red(8, 4);
    std::ranges::fill(red.pixels, kRedPixel);
    ASSERT_TRUE(WritePng(red, folder.Path() / "red.png"));
    const std::string png = (std::ostringstream() << std::ifstream(folder.Path() / "red.png").rdbuf()).str();

    const Sprite picture = DecodePicture(png);
    ASSERT_TRUE(picture);
    const Bitmap frame = display.Capture([&](Painter& painter) { painter.DrawPicture(*picture, {0, 0, 80, 40}); });
    EXPECT_EQ(frame.At(40, 20), kRedPixel);

    std::string huge = png;
    huge[17] = 1;
    for (const std::string& bad : {huge, png.substr(0, 40), std::string("<svg/>"), std::string()}) {
        EXPECT_FALSE(DecodePicture(bad));
    }
}

TEST_F(PainterTest, WritesJpegsThatReadBackCloseToTheFrame) {
    const TemporaryFolder folder;
    Bitmap red(16, 8);
    std::ranges::fill(red.pixels, kRedPixel);
    ASSERT_TRUE(WriteJpeg(red, folder.Path() / "red.jpg", 90));
    const std::string jpeg = (std::ostringstream() << std::ifstream(folder.Path() / "red.jpg").rdbuf()).str();
    const Bitmap read = DecodeBitmap(jpeg);
    ASSERT_EQ(read.width, 16);
    ASSERT_EQ(read.height, 8);
    for (int channel = 0; channel < 4; ++channel) EXPECT_NEAR(read.At(5, 3)[channel], kRedPixel[channel], 4);

    EXPECT_FALSE(WriteJpeg(red, folder.Path() / "missing" / "red.jpg", 90));
}

}  // namespace
}  // namespace torvane
