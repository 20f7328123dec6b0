/*
 * Runs campaigns, car shows and timed offers past their ends, partly while the game is away or
 * reloaded, and checks what a second start or a further tick then does.
 */
#include <gtest/gtest.h>

#include "support/core_game.h"

namespace torvane {
namespace {

TEST(TimedRecords, ASecondCampaignExtendsOnlyOneThatStillRuns) {
    CoreGame game;
    CampaignData& campaign = game.Profile().campaignData;
    campaign.PurchaseCampaign(300);
    game.Away(200);
    campaign.PurchaseCampaign(300);
    // 200 of the 300 seconds have passed, so 100 are left and the new 300 are added to them.
    EXPECT_EQ(campaign.timeLeftInSeconds, 400);
    // One second more than the 400 left, so the next purchase starts afresh with its own 60.
    game.Away(401);
    campaign.PurchaseCampaign(60);
    EXPECT_EQ(campaign.durationInSeconds, 60);
    EXPECT_EQ(campaign.timeLeftInSeconds, 60);
}

TEST(TimedRecords, AShowEndsWhileClosedAndBlocksTheNextUntilClaimed) {
    CoreGame game;
    game.Profile().carShowData.StartCarShow(100, 3);
    game.Away(101);
    game.Reload();
    CarShowData& show = game.Profile().carShowData;
    show.CalculateRemainingCampaignTime();
    // Has no effect while the reward of 3 from the ended show is unclaimed; the same call works
    // after ClaimReward.
    show.StartCarShow(100, 9);
    EXPECT_FALSE(show.isActive);
    EXPECT_EQ(show.reward, 3);
    show.ClaimReward();
    show.StartCarShow(100, 9);
    EXPECT_TRUE(show.isActive);
}

TEST(TimedRecords, AnOfferIsSoldAtZeroAndUpATickLater) {
    AdvertisementData offer{.isTimedOffer = true, .timeLeft = 1};
    const Owner owner;
    int timesUp = 0;
    offer.TimeIsUp.Subscribe(owner, [&] { ++timesUp; });
    // Takes the time from 1 to 0, which already counts as sold; the event comes with the next
    // update.
    offer.UpdateTime();
    EXPECT_TRUE(offer.IsSold());
    EXPECT_EQ(timesUp, 0);
    offer.UpdateTime();
    EXPECT_EQ(timesUp, 1);
}

}  // namespace
}  // namespace torvane
