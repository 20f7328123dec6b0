#include "platform/graphics/raster_cache.h"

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

}  // namespace
}  // namespace torvane
