/*
 * Checks how rewards look and when they pay: the number and flight of the coins, the turning light
 * wheels, and a claim's effect on the profile. The visual tests watch widgets on the effects layer
 * or the reward panel, while the claim test reads the balance before, after and across a restart.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "core/inventory/inventory_manager.h"
#include "driver/game_driver.h"
#include "ui/rewards/reward_helper.h"
#include "ui/rewards/reward_tile.h"
#include "ui/rewards/reward_window.h"
#include "ui/rewards/soft_currency_vfx.h"
#include "ui/windows/ui_manager.h"

namespace torvane {
namespace {

TEST(RewardTest, TheNumberOfCoinsFollowsTheAmount) {
    // The cases cover the limits of 1 and 20 and the drop from 20 coins at 4999 to 2 at 5000. From
    // there they fit one coin for each 2500, with halves going to the even number: 6250 is 2.5 and
    // gives 2, 8750 is 3.5 and gives 4.
    const std::vector<std::pair<int, int>> cases{{0, 1},    {3, 3},    {12, 1},   {63, 3},      {4999, 20},
                                                 {5000, 2}, {6250, 2}, {8750, 4}, {100000, 20}, {-100, 20}};
    for (const auto& [amount, coins] : cases) EXPECT_EQ(SoftCurrencyVFX::CoinsFor(amount), coins) << amount;
}

TEST(RewardTest, CoinsFlyAndLeaveWhileGameTimeStandsStill) {
    GameDriver game;
    game.StartReadyToPlay();
    Time().SetScale(0);
    const Widget& effects = UIManager::Instance().Layer(UiLayer::Effects);
    RewardHelper::ShowSoftCurrency(500, effects);
    game.Wait(0.3);
    EXPECT_EQ(effects.Children<Image>().size(), 20u);
    game.Wait(2);
    EXPECT_TRUE(effects.Children<Image>().empty());
}

TEST(RewardTest, TheLightWheelsOfThePanelAndTheTilesTurnOnceInFiveSeconds) {
    GameDriver game;
    game.StartReadyToPlay();
    RewardPanel& panel = RewardWindow::Instance().CreateCarPanel();
    panel.ShowCurrencyReward(30, RewardPanel::RewardType::PremiumCurrency);
    auto& tile = UIManager::Instance().Layer(UiLayer::Effects).Add<RewardTile>();
    tile.ShowReward(RewardTile::RewardType::Cash, nullptr, 500, 0);
    game.Wait(0.1);
    for (Widget* wheel : {panel.FindFirst<Widget>("light-wheel"), tile.FindFirst<Widget>("light-wheel")}) {
        ASSERT_NE(wheel, nullptr);
        const float before = wheel->Rotation();
        game.Wait(1);
        // One turn in five seconds is 72 degrees a second. Adding 360 keeps the difference
        // positive when the angle wraps: from 350 to 62 is -288, which becomes 72.
        EXPECT_NEAR(std::fmod(wheel->Rotation() - before + 360, 360.0f), 72, 1);
    }
}

TEST(RewardTest, AClaimPaysOnceWhenTheCoinsArriveAndSurvivesQuittingBeforeThat) {
    GameDriver game;
    game.StartReadyToPlay([](PlayerProfile& profile) { profile.premiumCurrency = 5; });
    const auto claimTwice = [&] {
        RewardWindow::Instance().ShowCurrencyReward(30, RewardPanel::RewardType::PremiumCurrency);
        const Vec2 button = game.Find("reward-claim").value().point;
        game.Tap(button);
        game.Tap(button);
    };
    claimTwice();
    // Nothing is paid at the tap itself; a second later the two taps have paid 30 once, 5 + 30 =
    // 35.
    EXPECT_EQ(InventoryManager::Profile().premiumCurrency, 5);
    game.Wait(1);
    EXPECT_EQ(InventoryManager::Profile().premiumCurrency, 35);

    claimTwice();
    // Quitting comes before the coins arrive, yet the next start has the full 35 + 30 = 65.
    game.Restart();
    EXPECT_EQ(InventoryManager::Profile().premiumCurrency, 65);
}

}  // namespace
}  // namespace torvane
