#include "platform/graphics/raster_cache.h"

#include <vector>

#include <gtest/gtest.h>

#include "platform/graphics/painter.h"
#include "platform/host/display.h"
#include "platform/runtime/runtime.h"

namespace torvane {
namespace {

RasterKey Print(int subject) {
    return {.kind = RasterKey::Kind::Render, .subject = static_cast<std::uint32_t>(subject), .size = 300};
}

// A screen's prints stay for a while after it has gone, but not those of every screen ever shown.
TEST(RasterCacheTest, KeepsTheLargeRastersLastSeenAndThoseInSight) {
    Display display{Display::Kind::Offscreen, {200, 200}};
    Runtime runtime;
    const Bitmap large(300, 300);
    constexpr int kPrints = 12;
    for (int subject = 0; subject < kPrints; ++subject) {
        display.Capture([&](Painter& painter) {
            painter.Rasters().Add(Print(subject), large);
            // The first is in sight all along.
            EXPECT_NE(painter.Rasters().Find(Print(0)), nullptr);
        });
    }
    display.Capture([](Painter& painter) { painter.Rasters().Find(Print(0)); });
    display.Capture([&](Painter& painter) {
        RasterCache& rasters = painter.Rasters();
        EXPECT_NE(rasters.Find(Print(0)), nullptr);
        EXPECT_NE(rasters.Find(Print(kPrints - 1)), nullptr);
        EXPECT_EQ(rasters.Find(Print(1)), nullptr);
        EXPECT_EQ(rasters.Find(Print(kPrints / 2)), nullptr);
    });
}

// Text and drawings that are in sight in every frame are rasterised once, however much of the atlas they take: emptied
// and filled again in each frame, it would cost a large phone tens of milliseconds a frame.
TEST(RasterCacheTest, WhatIsInSightIsRasterisedOnceAndTheAtlasGrowsOnlyAsFarAsItMust) {
    struct Case {
        const char* screen;
        std::vector<int> heights;
        int atlasHeight;
    };
    const std::vector<Case> cases{
        {"a small phone's text and icons", {20, 30, 40, 56, 96}, 1020},
        // Drawings twice as large, each height of shelf a band across the atlas.
        {"a large phone's", {24, 40, 56, 72, 104, 136, 168, 200, 232, 250}, 2040},
    };
    for (const Case& screen : cases) {
        SCOPED_TRACE(screen.screen);
        Display display{Display::Kind::Offscreen, {200, 200}};
        Runtime runtime;
        std::vector<int> addedInFrame;
        for (int frame = 0; frame < 6; ++frame) {
            display.Capture([&](Painter& painter) {
                RasterCache& rasters = painter.Rasters();
                int added = 0;
                for (std::size_t height = 0; height < screen.heights.size(); ++height) {
                    for (int copy = 0; copy < 6; ++copy) {
                        const RasterKey key{.kind = RasterKey::Kind::Drawing,
                                            .subject = static_cast<std::uint32_t>(height * 100 + copy),
                                            .size = screen.heights[height]};
                        if (rasters.Find(key)) continue;
                        const Raster& raster = rasters.Add(key, Bitmap(screen.heights[height], screen.heights[height]));
                        painter.DrawTexture(raster.region, {0, 0, 10, 10});
                        ++added;
                    }
                }
                addedInFrame.push_back(added);
            });
        }
        EXPECT_EQ(addedInFrame[0], static_cast<int>(screen.heights.size()) * 6);
        // The frame in which the atlas grew may have emptied it first.
        EXPECT_EQ(std::vector(addedInFrame.begin() + 2, addedInFrame.end()), std::vector<int>(4, 0));
        display.Capture([&](Painter& painter) { EXPECT_EQ(painter.Rasters().Atlas().Height(), screen.atlasHeight); });
    }
}

}  // namespace
}  // namespace torvane
