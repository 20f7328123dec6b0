/*
 * Checks that sums, differences and products which would overflow stop at the nearest limit, and
 * that results which fit stay exact.
 */
#include "platform/runtime/saturating.h"

#include <gtest/gtest.h>

namespace torvane {
namespace {

constexpr int kMost = std::numeric_limits<int>::max(), kLeast = std::numeric_limits<int>::min();

TEST(Saturating, SumsAndProductsStopAtTheLimits) {
    const struct {
        int first, second, sum, product;
    } cases[] = {
        {2, 3, 5, 6},
        {kMost, 1, kMost, kMost},
        {kMost, kMost, kMost, kMost},
        {kLeast, -1, kLeast, kMost},
        {kLeast, kLeast, kLeast, kMost},
        {kMost, kLeast, -1, kLeast},
        {-kMost, 2, -kMost + 2, kLeast},
        {0, kLeast, kLeast, 0},
    };
    // kLeast times -1 is one more than kMost and so stops there, while kMost plus kLeast is
    // exactly -1 and stays untouched.
    for (const auto& [first, second, sum, product] : cases) {
        SCOPED_TRACE(testing::Message() << first << ", " << second);
        EXPECT_EQ(SaturatingSum(first, second), sum);
        EXPECT_EQ(SaturatingProduct(first, second), product);
        int total = first;
        AddSaturating(total, second);
        EXPECT_EQ(total, sum);
    }
    int counter = kMost;
    AddSaturating(counter, 1);
    // kLeast has no positive counterpart in int, so this cannot be worked out by negating it and
    // adding.
    SubtractSaturating(counter, kLeast);
    EXPECT_EQ(counter, kMost);
    std::int64_t cash = std::numeric_limits<std::int64_t>::min() + 1;
    SubtractSaturating(cash, 5);
    EXPECT_EQ(cash, std::numeric_limits<std::int64_t>::min());
}

}  // namespace
}  // namespace torvane
