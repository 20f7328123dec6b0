#include <gmock/gmock.h>

#include "driver/game_driver.h"

namespace torvane {
namespace {

constexpr const char* kNothingYet = "Nothing to show for these two weeks yet.";

// A new player has cash in the wallet and nothing else: only the wallet's chart has a line to show.
TEST(StatsCharts, AChartWithNothingToShowSaysSoOverItsFlatLine) {
    GameDriver game;
    game.StartReadyToPlay();
    game.Tap("stats");
    game.Tap("Charts");
    game.Wait(0.5);
    EXPECT_TRUE(game.HasText("Wallet balance"));
    EXPECT_FALSE(game.HasText(kNothingYet));
    for (const char* chart : {"Sales", "Profit", "Cars"}) {
        game.Tap(chart);
        game.Wait(0.5);
        EXPECT_TRUE(game.HasText(kNothingYet)) << chart;
    }
    game.Tap("Wallet");
    game.Wait(0.5);
    EXPECT_FALSE(game.HasText(kNothingYet));
    EXPECT_THAT(game.Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace torvane
