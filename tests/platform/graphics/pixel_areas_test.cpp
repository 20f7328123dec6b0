/*
 * Checks Grown against a picture painted pixel by pixel. For each case the test marks the pixels
 * within 5 of a given area, cut off at the picture's edge, then counts how often the returned
 * areas cover each pixel. The two must be equal, so neither a gap nor an overlap passes.
 */
#include "platform/graphics/pixel_areas.h"

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

namespace torvane {
namespace {

// Each pixel within reach of a changed area is drawn again once: the areas grown to that reach overlap where things
// that changed lie close together.
TEST(PixelAreas, GrownAreasCoverEachPixelWithinReachOnce) {
    using Area = PixelArea;
    constexpr glm::ivec2 kUsed{64, 48};
    struct Case {
        const char* areas;
        std::vector<Area> given;
    };
    const std::vector<Case> cases{
        {"none", {}},
        {"one in the middle", {{20, 20, 8, 8}}},
        {"two side by side", {{8, 8, 8, 8}, {16, 8, 8, 8}}},
        {"two that overlap once grown", {{8, 8, 8, 8}, {20, 12, 8, 16}}},
        {"a corner cut off", {{0, 40, 16, 8}}},
        {"the whole picture", {{0, 0, kUsed.x, kUsed.y}}},
        {"a ring of small ones", {{8, 8, 8, 8}, {24, 8, 8, 8}, {40, 8, 8, 8}, {8, 24, 8, 8}, {40, 24, 8, 8}}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.areas);
        std::vector<int> wanted(kUsed.x * kUsed.y), got(kUsed.x * kUsed.y);
        for (const Area& area : test.given) {
            for (int y = std::max(area.y - 5, 0); y < std::min(area.y + area.w + 5, kUsed.y); ++y) {
                for (int x = std::max(area.x - 5, 0); x < std::min(area.x + area.z + 5, kUsed.x); ++x) {
                    // Set, not counted: a pixel near two given areas is still wanted once. For
                    // {20, 20, 8, 8} this marks x and y from 15 to 32.
                    wanted[y * kUsed.x + x] = 1;
                }
            }
        }
        for (const Area& area : Grown(test.given, 5, kUsed)) {
            for (int y = area.y; y < area.y + area.w; ++y) {
                // Counted, so two returned areas that share a pixel give 2 there and fail the
                // comparison.
                for (int x = area.x; x < area.x + area.z; ++x) ++got[y * kUsed.x + x];
            }
        }
        EXPECT_EQ(got, wanted);
    }
}

}  // namespace
}  // namespace torvane
