/*
 * Watches rewarded videos to the end or breaks them off, and checks in the profile that only the
 * finished ones pay. The first test goes through the shop's button, the second calls the game's
 * hook directly to reach each kind of reward.
 */
#include "services/purchases/ads_manager.h"

#include "core/cars/car_generators.h"
#include "platform/services/ads/local_rewarded_video.h"
#include "support/shop_game.h"

namespace torvane {
namespace {

using Videos = ShopGame;

TEST_F(Videos, PayOnlyWhenWatchedToTheEnd) {
    game.Tap("video");
    // After four seconds the video cannot be accepted yet, so declining is the way out, and it
    // must pay nothing.
    game.Wait(4);
    EXPECT_FALSE(game.CanTap("sheet-accept"));
    game.Tap("sheet-decline");
    Service<LocalRewardedVideo>().SetHasVideos(false);
    game.Tap("video");
    game.Wait(1);
    EXPECT_FALSE(game.CanTap("sheet-decline"));
    EXPECT_EQ(Profile().premiumCurrency, kGems);

    Service<LocalRewardedVideo>().SetHasVideos(true);
    game.Tap("video");
    Accept();
    EXPECT_EQ(Profile().premiumCurrency, kGems + 2);
    EXPECT_EQ(Profile().rewardedAdsSeenTotal, 1);
}

TEST_F(Videos, SpeedUpClientsRefreshTheMarketAndRefundACar) {
    const auto watch = [&](AdRewardType type, int refund = 0) {
        Hooks<RewardedAdHooks>().ShowRewardedAd(type, refund);
        Accept();
    };
    watch(AdRewardType::ClientSpeedUp);
    watch(AdRewardType::ClientSpeedUp);
    EXPECT_TRUE(Profile().currentClient);
    EXPECT_EQ(Profile().campaignData.durationInSeconds, 600);
    // Two videos of one kind share a single entry with a count of 2.
    ASSERT_EQ(Profile().rewardedAdCompletions.size(), 1u);
    EXPECT_EQ(Profile().rewardedAdCompletions[0].count, 2);

    const std::vector<AdvertisementPtr> offers = InventoryManager::Instance().GetCurrentAdvertisements();
    watch(AdRewardType::AuctionsRefresh);
    EXPECT_NE(InventoryManager::Instance().GetCurrentAdvertisements(), offers);

    const CarPtr car = Utility::GetRandomInitialCar();
    car->paidValue = 4000;
    InventoryManager::Instance().AddCar(car);
    watch(AdRewardType::Refund, 500);
    // The refund comes off the price paid, 4000 - 500 = 3500, and goes to the player's cash.
    EXPECT_EQ(car->paidValue, 3500);
    EXPECT_EQ(Profile().softCurrency, 20'500);
}

}  // namespace
}  // namespace torvane
