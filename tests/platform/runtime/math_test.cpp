/*
 * Checks that cutting a hole out of a rectangle leaves the expected number of parts, then probes a
 * grid of points to see that the parts neither overlap nor leave a gap.
 */
#include "platform/runtime/math.h"

#include <gtest/gtest.h>

namespace torvane {
namespace {

// Whatever the hole, the parts cover exactly what lies outside it, once.
TEST(RectTest, WhatLiesOutsideAHoleIsCoveredOnceByAtMostFourParts) {
    const Rect whole{10, 20, 100, 50};
    struct Case {
        const char* what;
        Rect hole;
        std::size_t parts;
    };
    const std::vector<Case> cases{
        {"apart", {200, 20, 10, 10}, 1},         {"touching", {110, 20, 10, 10}, 1},
        {"in the middle", {40, 30, 20, 10}, 4},  {"a notch in the foot", {30, 60, 40, 20}, 3},
        {"across the top", {0, 0, 200, 30}, 1},  {"a corner", {0, 0, 20, 30}, 2},
        {"over all of it", {0, 0, 200, 200}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<Rect> parts = whole.Without(c.hole);
        EXPECT_EQ(parts.size(), c.parts);
        // The corners are whole numbers, so probing at halves, 100 by 50 points, never lands on an
        // edge shared by two parts.
        for (float y = 20.5f; y < 70; y += 1) {
            for (float x = 10.5f; x < 110; x += 1) {
                const Vec2 point(x, y);
                const auto inParts =
                    std::ranges::count_if(parts, [&](const Rect& part) { return part.Contains(point); });
                // Stops at the first wrong point, where EXPECT_EQ could report thousands.
                ASSERT_EQ(inParts, c.hole.Contains(point) ? 0 : 1) << x << ", " << y;
            }
        }
    }
    EXPECT_TRUE(Rect{}.Without({0, 0, 10, 10}).empty());
}

}  // namespace
}  // namespace torvane
