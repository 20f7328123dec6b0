/*
 * Follows the two prices of a haggle from try to try, with StartTry before each Decide: first with
 * fixed odds, where the steps can be worked out, then over 2000 haggles with the shipped odds.
 */
#include "map/haggling/haggle.h"

#include <gtest/gtest.h>

#include "map/haggling/haggling_config.h"
#include "platform/json/config.h"
#include "platform/runtime/runtime.h"

namespace torvane {
namespace {

using enum Haggle::Answer;

TEST(Haggle, PricesCloseInByAStepAndTheLastTryIsNeverCountered) {
    Runtime runtime;
    // No refusals and certain counters take chance out of the answers.
    const HagglingConfig alwaysCounters{.refuseProbability = {0, 0, 0, 0, 0}, .continueProbability = {1, 1, 1, 1, 1}};
    Haggle haggle(alwaysCounters, 10'000, false);
    const int firstOffer = haggle.PlayersPrice();
    EXPECT_EQ(haggle.ClientsPrice(), 11'000);
    EXPECT_NEAR(firstOffer, 6750, 250);

    for (int i = 0; i < 4; ++i) {
        haggle.StartTry();
        EXPECT_EQ(haggle.Decide(), CounterOffer);
    }
    // The client came down four times. A step of 660, for instance, leaves the price at 8,360.
    const int step = (11'000 - haggle.ClientsPrice()) / 4;
    EXPECT_NEAR(step, 660, 110);
    EXPECT_EQ(haggle.PlayersPrice(), firstOffer + 3 * step);

    // The fifth try is accepted although its odds of a counter are 1 as well, and a further try
    // changes nothing.
    for (int i = 0; i < 2; ++i) {
        haggle.StartTry();
        EXPECT_EQ(haggle.Outlook(), 1);
        EXPECT_EQ(haggle.Decide(), Acceptance);
        EXPECT_EQ(haggle.ClientsPrice(), haggle.PlayersPrice());
    }
}

TEST(Haggle, WithTheShippedOddsEveryEndHappensAndBargainingNeverRaisesThePrice) {
    Runtime runtime;
    int accepted = 0;
    for (int i = 0; i < 2000; ++i) {
        Haggle haggle(Config<HagglingConfig>(), 25'000, false);
        Haggle::Answer answer = CounterOffer;
        while (answer == CounterOffer) {
            haggle.StartTry();
            // Has to be checked before Decide, as an acceptance makes the two prices equal.
            ASSERT_LT(haggle.PlayersPrice(), haggle.ClientsPrice());
            answer = haggle.Decide();
        }
        accepted += answer == Acceptance;
    }
    // Between 40% and 70% of the haggles, wide enough for chance.
    EXPECT_GT(accepted, 800);
    EXPECT_LT(accepted, 1400);
}

}  // namespace
}  // namespace torvane
