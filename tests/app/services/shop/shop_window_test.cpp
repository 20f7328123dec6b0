/*
 * Buys with gems in the shop and watches its video series, checking balances, cars and buttons
 * after each step. The profile is edited in place to reach the limits, such as a balance that just
 * covers the price or a garage with a single slot. The last test changes the remote configuration
 * while the shop is open and expects the tiles to follow.
 */
#include "core/remote/remote_config_manager.h"
#include "support/shop_game.h"

namespace torvane {
namespace {

using Shop = ShopGame;

TEST_F(Shop, CashAndTheSupercarCostTheirGemsOrAreRefused) {
    game.Tap("CASH");
    TapInList("cashPack2");
    game.Wait(1);
    EXPECT_EQ(Profile().softCurrency, 40'000);
    TapInList("cashPack3");
    game.WaitFor("Not enough gems");
    game.Tap("dialog-cancel");
    game.Wait(0.5);
    const size_t cars = Profile().cars.size();
    TapInList("carPack");
    // Only the 40 gems of cashPack2 are gone. The refused cash pack and the refused car cost
    // nothing.
    EXPECT_EQ(Profile().premiumCurrency, kGems - 40);

    // Exactly the price of the car, so a balance that just suffices must be accepted and end at 0.
    Profile().premiumCurrency = 1000;
    TapInList("carPack");
    EXPECT_EQ(Profile().premiumCurrency, 0);
    ASSERT_EQ(Profile().cars.size(), cars + 1);
    EXPECT_EQ(Profile().cars.back()->style, CarData::Style::Super);
}

TEST_F(Shop, TheSupercarCostsWhatItsGemsBuyInCashAndNeedsASlot) {
    Profile().premiumCurrency = 2000;
    Profile().GetGarageData(CarData::Style::Super)->slots = 1;
    const size_t cars = Profile().cars.size();
    game.Tap("CASH");
    TapInList("carPack");
    game.Tap("reward-claim");
    ASSERT_EQ(Profile().cars.size(), cars + 1);
    // The smallest cash pack sells $5,000 for 10 gems.
    EXPECT_EQ(Profile().cars.back()->paidValue, 500'000);

    TapInList("carPack");
    game.WaitFor("No empty slots");
    EXPECT_EQ(Profile().premiumCurrency, 1000);
    EXPECT_EQ(Profile().cars.size(), cars + 1);
}

TEST_F(Shop, EveryFifthVideoPaysOnceAndTheSeriesSurvivesARestart) {
    // The second round shows that claiming starts a new series from zero.
    for (int round = 1; round <= 2; ++round) {
        for (int video = 0; video < 5; ++video) {
            EXPECT_FALSE(game.CanTap("claim-series"));
            game.Tap("watch-series");
            Accept();
        }
        game.Restart();
        OpenShop();
        EXPECT_FALSE(game.CanTap("watch-series"));
        const Vec2 claim = game.Find("claim-series").value().point;
        // Both taps go to a point remembered beforehand, since the button may be gone by the
        // second one. Paying twice would add 32 gems instead of 16.
        game.Tap(claim);
        game.Tap(claim);
        EXPECT_EQ(Profile().premiumCurrency, kGems + 16 * round);
        game.Wait(1);
        EXPECT_FALSE(game.CanTap("sheet-decline")) << "the second tap should not start a video";
    }
}

TEST_F(Shop, ItsTilesFollowTheRemoteConfiguration) {
    // The first amount, 7, is the one the free gems tile shows, without the shop being reopened.
    ASSERT_TRUE(RemoteConfigManager::Instance().ApplyReply(R"({"response": {"gemAmounts": [7, 1, 2, 3, 4, 5, 6]}})"));
    EXPECT_TRUE(game.HasText("7 FREE GEMS"));
}

}  // namespace
}  // namespace torvane
